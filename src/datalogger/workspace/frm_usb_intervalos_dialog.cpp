/*
 * Shows the recording intervals of two loggers in two tables and lets the user pick a row in them.
 * Clicks go to m_chooser, which holds the selection, and refresh copies it back to the tables and
 * the OK button. Accepting or rejecting hands the caller's window values to the chooser; they and
 * the analysis state are held by reference, so both must outlive the dialog.
 */
#include "datalogger/workspace/frm_usb_intervalos_dialog.h"

#include "common/texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Frm_USB_Intervalos::Frm_USB_Intervalos(VentanaLoggers &ventana, AnalisisUSB &state, QWidget *parent)
    : QDialog(parent), m_ventana(ventana), m_state(state), m_chooser(ventana, IntervalosInterno, IntervalosExterno)
{
    setObjectName(QStringLiteral("Frm_USB_Intervalos"));
    setWindowTitle(Cargar_Texto(10121));
    auto *layout = new QVBoxLayout(this);
    const std::array<int, 2> titles{10027, 10028};
    // Index 0 is IntervalosInterno and 1 is IntervalosExterno, the order in which m_chooser was
    // given them; k must mean the same in both.
    const std::array<const IntervalosLogger *, 2> tables{&IntervalosInterno, &IntervalosExterno};
    for (int k = 0; k < 2; ++k) {
        Lbl_Intervalos[std::size_t(k)] = new QLabel(Cargar_Texto(titles[std::size_t(k)]), this);
        auto *list = new QTableWidget(this);
        list->setObjectName(QStringLiteral("Lst_Intervalos(%1)").arg(k));
        list->setColumnCount(3);
        list->setHorizontalHeaderLabels({Cargar_Texto(10212), Cargar_Texto(10213), Cargar_Texto(10214)});
        list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const IntervalosLogger &t = *tables[std::size_t(k)];
        list->setRowCount(t.NumIntervalos);
        // Intervals count from 1 and table rows from 0, hence n - 1 here and row + 1 in the click
        // handler.
        for (int n = 1; n <= t.NumIntervalos; ++n) {
            const QStringList texts = intervalRowTexts(*t.intervalo(n));
            for (int c = 0; c < 3 && c < texts.size(); ++c)
                list->setItem(n - 1, c, new QTableWidgetItem(texts.at(c)));
        }
        connect(list, &QTableWidget::cellClicked, this, [this, k](int row, int) {
            m_chooser.clickRow(k, row + 1);
            refresh();
        });
        Lst_Intervalos[std::size_t(k)] = list;
        // A table that is not needed is still built and merely hidden, so refresh can use both
        // pointers without a test.
        Lbl_Intervalos[std::size_t(k)]->setVisible(m_chooser.shown(k));
        list->setVisible(m_chooser.shown(k));
        layout->addWidget(Lbl_Intervalos[std::size_t(k)]);
        layout->addWidget(list);
    }
    auto *buttons = new QHBoxLayout;
    Pb_Aceptar = new QPushButton(Cargar_Texto(1005), this);
    Pb_Aceptar->setObjectName(QStringLiteral("Pb_Aceptar"));
    Pb_Cancelar = new QPushButton(Cargar_Texto(198), this);
    Pb_Cancelar->setObjectName(QStringLiteral("Pb_Cancelar"));
    buttons->addStretch();
    buttons->addWidget(Pb_Aceptar);
    buttons->addWidget(Pb_Cancelar);
    layout->addLayout(buttons);
    connect(Pb_Aceptar, &QPushButton::clicked, this, [this] {
        // The choice is written before accept ends exec, so the caller finds it in place.
        m_chooser.accept(m_ventana, m_state, IntervalosInterno, IntervalosExterno);
        accept();
    });
    connect(Pb_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Tied to the rejected signal rather than the button, so Esc and closing the window also run
    // the chooser's cancel.
    connect(this, &QDialog::rejected, this, [this] { m_chooser.cancel(m_ventana); });
    resize(620, 380);
    refresh();
}

void Frm_USB_Intervalos::refresh()
{
    // selectRow does not emit cellClicked, so this does not call itself. A row below 1 leaves the
    // table as it is.
    for (int k = 0; k < 2; ++k) {
        const int row = m_chooser.selectedRow(k);
        if (row >= 1)
            Lst_Intervalos[std::size_t(k)]->selectRow(row - 1);
    }
    Pb_Aceptar->setEnabled(m_chooser.acceptEnabled());
}
