/*
 * Shows two groups of three options and turns the chosen pair into a margin, which goes to the
 * caller's list only when the button is pressed. open() disables the main window, and each way out
 * (button, close event, done(), destructor) passes through enableMainWindow(), which can run
 * repeatedly without harm. The dialog deletes itself on closing, so a pointer from open() must not
 * be used after that.
 */
#include "common/safety_coefficient_dialog.h"

#include "common/safety_coefficient.h"
#include "common/texts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

Frm_CoeficienteSeguridad *Frm_CoeficienteSeguridad::open(QComboBox *list, QWidget *mainWindow)
{
    auto *dialog = new Frm_CoeficienteSeguridad(list, mainWindow);
    if (mainWindow)
        mainWindow->setEnabled(false);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

Frm_CoeficienteSeguridad::Frm_CoeficienteSeguridad(QComboBox *list, QWidget *mainWindow)
    // No parent: a child of the disabled main window would be disabled with it.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_list(list), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Frm_CoeficienteSeguridad"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(580, 227); // 8700 x 3405 twips
    if (mainWindow) {
        // Creates the native window now; before that windowHandle() is null and no transient
        // parent could be set. That link ties the dialog to the main window in place of a QWidget
        // parent.
        winId();
        if (windowHandle() && mainWindow->window()->windowHandle())
            windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
        const QRect owner = mainWindow->window()->frameGeometry();
        // Puts the dialog's centre on the main window's centre.
        move(owner.center() - rect().center());
    }

    // The buttons are children of their own group box, so Qt makes them exclusive within that
    // group and the two groups stay independent.
    auto makeGroup = [this](const char *name, int left, QRadioButton *options[3], const char *optionName) {
        auto *frame = new QGroupBox(this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setGeometry(left, 12, 270, 150);
        for (int i = 0; i < 3; ++i) {
            options[i] = new QRadioButton(frame);
            options[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(optionName)).arg(i));
            options[i]->setGeometry(20, 30 + i * 36, 230, 28);
            // clicked() comes from the user and not from setChecked(), so the constructor can
            // check options without recalculating each time.
            connect(options[i], &QRadioButton::clicked, this, [this] { Calcular_Coeficiente(); });
        }
        // With one option checked from the start, each group always has an answer.
        options[0]->setChecked(true);
        return frame;
    };
    Frame1 = makeGroup("Frame1", 12, Option1, "Option1");
    Frame2 = makeGroup("Frame2", 298, Option2, "Option2");
    pb_aceptar = new QPushButton(this);
    pb_aceptar->setObjectName(QStringLiteral("pb_aceptar"));
    pb_aceptar->setGeometry(450, 180, 118, 34);
    pb_aceptar->setDefault(true);
    connect(pb_aceptar, &QPushButton::clicked, this, &Frm_CoeficienteSeguridad::pb_aceptar_Click);

    setWindowTitle(Cargar_Texto(8601));
    Frame1->setTitle(Cargar_Texto(8604));
    Option1[0]->setText(Cargar_Texto(8605));
    Option1[1]->setText(Cargar_Texto(8606));
    Option1[2]->setText(Cargar_Texto(8607));
    Frame2->setTitle(Cargar_Texto(8608));
    Option2[0]->setText(Cargar_Texto(8609));
    Option2[1]->setText(Cargar_Texto(8610));
    Option2[2]->setText(Cargar_Texto(8611));
    pb_aceptar->setText(Cargar_Texto(1005));
    // The assistant starts from the margin the list shows.
    int filterOption = 0;
    int pollutionOption = 0;
    // A list entry stands for ten times its index: entry 4 is 40, whose first pair is (1,0), 10 +
    // 30. Entry 0 has no pair, so the first options stay checked and the caption shows 30 %.
    if (list && list->currentIndex() >= 0
        && safetyOptionsFor(list->currentIndex() * 10, filterOption, pollutionOption)) {
        Option1[filterOption]->setChecked(true);
        Option2[pollutionOption]->setChecked(true);
    }
    Calcular_Coeficiente();
}

// Covers a dialog deleted without being closed, which would otherwise leave the main window
// disabled.
Frm_CoeficienteSeguridad::~Frm_CoeficienteSeguridad()
{
    enableMainWindow();
}

int Frm_CoeficienteSeguridad::Calcular_Coeficiente()
{
    // Gives the index of the checked button, or -1, which safetyMargin() counts as 0.
    auto chosen = [](QRadioButton *const options[3]) {
        for (int i = 0; i < 3; ++i)
            if (options[i]->isChecked())
                return i;
        return -1;
    };
    const int margin = safetyMargin(chosen(Option1), chosen(Option2));
    setWindowTitle(Cargar_Texto(8600) + QStringLiteral(": ") + QString::number(margin) + u'%');
    return margin;
}

void Frm_CoeficienteSeguridad::pb_aceptar_Click()
{
    const int margin = Calcular_Coeficiente();
    // m_list and m_mainWindow are QPointers and turn null if their widget is destroyed while the
    // dialog is open, hence the checks.
    if (m_list)
        m_list->setCurrentIndex(safetyListIndex(margin));
    // Enabled before it is activated, because a disabled widget cannot take the keyboard focus.
    enableMainWindow();
    if (m_mainWindow) {
        m_mainWindow->activateWindow();
        m_mainWindow->setFocus();
    }
    close();
}

void Frm_CoeficienteSeguridad::enableMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void Frm_CoeficienteSeguridad::closeEvent(QCloseEvent *event)
{
    enableMainWindow();
    QDialog::closeEvent(event);
}

// Escape gets here through reject() without a close event, so closeEvent() alone would not be
// enough.
void Frm_CoeficienteSeguridad::done(int result)
{
    enableMainWindow();
    QDialog::done(result);
}
