#include "selection/heating/heater_panel.h"

#include "common/window_embedding_widget.h"
#include "selection/heating/heater_panel_state.h"

#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/heater_page_rules.h"
#include "selection/heating/heater_state.h"
#include "thermal/calculation_results.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char *const tilePictures[5] = {"", "resistencia03", "resistencia01", "resistencia02", "resistencia05"};
const char *const operationPictures[5] = {"", "resistencias_funcionamiento_1", "resistencias_funcionamiento_2",
                                          "resistencias_funcionamiento_4", "resistencias_funcionamiento_5"};

// A picture of the bmp folder; a missing one gives an empty picture and stops nothing.
QPixmap bmp(const QString &name)
{
    return QPixmap(ProgramPaths::resolve(QStringLiteral("\\bmp\\") + name + QStringLiteral(".jpg")));
}
} // namespace

Frm_ResistenciasCalefactoras::~Frm_ResistenciasCalefactoras()
{
    Pagina_Calefactoras_Visible = 0;
}

Frm_ResistenciasCalefactoras::Frm_ResistenciasCalefactoras(QWidget *area) : QFrame(area)
{
    setObjectName(QStringLiteral("Frm_ResistenciasCalefactoras"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("Frm_ResistenciasCalefactoras, QGroupBox { background: white; }"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    MyFrame_ResistenciasCalefactoras = new QGroupBox(Cargar_Texto(251), this);
    MyFrame_ResistenciasCalefactoras->setStyleSheet(
        QStringLiteral("QGroupBox { font: bold 12pt; color: rgb(0, 155, 62); }"));
    outer->addWidget(MyFrame_ResistenciasCalefactoras);
    auto *main = new QGridLayout(MyFrame_ResistenciasCalefactoras);

    MyFrame2 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9053), MyFrame_ResistenciasCalefactoras);
    MyFrame2->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 149, 48); font: normal; }"));
    auto *risk = new QGridLayout(MyFrame2);
    MyFrame1 = new QLabel(u' ' + Cargar_Texto(9052), MyFrame2);
    MyFrame1->setStyleSheet(QStringLiteral("color: rgb(0, 149, 48); font-weight: bold;"));
    Lbl_PotenciaTotal = new QLabel(MyFrame2);
    Lbl_PotenciaTotal->setObjectName(QStringLiteral("Lbl_PotenciaTotal"));
    Lbl_PotenciaTotal->setAlignment(Qt::AlignCenter);
    Lbl_PotenciaTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    prpMenu = new QTreeWidget(MyFrame2);
    prpMenu->setObjectName(QStringLiteral("prpMenu"));
    prpMenu->setColumnCount(2);
    prpMenu->setHeaderHidden(true);
    prpMenu->setRootIsDecorated(false);
    prpMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    prpMenu->setFixedHeight(4 * 20 + 6);
    prpMenu->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    prpMenu->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    const char *icons[4] = {"iconohumedad16x16", "iconotemperatura116x16", "iconotemperatura216x16",
                            "iconotemperatura316x16"};
    for (int r = 0; r < 4; ++r) {
        auto *item = new QTreeWidgetItem(prpMenu, {Cargar_Texto(9054 + 2 * r), Cargar_Texto(9055 + 2 * r)});
        item->setData(0, Qt::UserRole, QStringLiteral("General%1").arg(r));
        item->setIcon(0, QIcon(bmp(QLatin1String(icons[r]))));
        item->setToolTip(0, Cargar_Texto(9054 + 2 * r));
    }
    risk->addWidget(MyFrame1, 0, 1, Qt::AlignRight);
    risk->addWidget(Lbl_PotenciaTotal, 0, 2);
    risk->addWidget(prpMenu, 1, 0, 1, 3);
    risk->setColumnStretch(0, 1);
    main->addWidget(MyFrame2, 0, 0, 1, 2);

    MyFrame3 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9070), MyFrame_ResistenciasCalefactoras);
    auto *tiles = new QGridLayout(MyFrame3);
    for (int t = 1; t <= 4; ++t) {
        auto *tile = new QToolButton(MyFrame3);
        tile->setObjectName(QStringLiteral("C1Elastic_2_2_%1").arg(t));
        tile->setFixedSize(67, 67);
        tile->setIconSize(QSize(61, 61));
        tile->setToolTip(Cargar_Texto(9074 + t));
        connect(tile, &QToolButton::clicked, this, [this, t] { chooseTile(t); });
        C1Elastic_2_2[t] = tile;
        Lbl_Calefactoras[t - 1] = new QLabel(Cargar_Texto(9070 + t), MyFrame3);
        Lbl_Calefactoras[t - 1]->setWordWrap(true);
        Lbl_Calefactoras[t - 1]->setStyleSheet(QStringLiteral("color: rgb(98, 100, 105);"));
        tiles->addWidget(tile, 0, t - 1, Qt::AlignCenter);
        tiles->addWidget(Lbl_Calefactoras[t - 1], 1, t - 1, Qt::AlignTop | Qt::AlignHCenter);
    }
    main->addWidget(MyFrame3, 1, 0);
    Pix5 = new QLabel(MyFrame_ResistenciasCalefactoras);
    Pix5->setObjectName(QStringLiteral("Pix5"));
    Pix5->setScaledContents(true);
    Pix5->setFixedSize(92, 123);
    main->addWidget(Pix5, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    MyFrame4 = new QGroupBox(QStringLiteral("  ") + Cargar_Texto(9090), MyFrame_ResistenciasCalefactoras);
    auto *control = new QVBoxLayout(MyFrame4);
    chooser = new ControlChooserWidget(ControlChooserWidget::Kind::DropDown, MyFrame4);
    control->addWidget(chooser);
    main->addWidget(MyFrame4, 2, 0, 1, 2);
    main->setColumnStretch(0, 1);

    if (area) {
        dockForm(this, area, true);
        area->show();
    }
    Pagina_Calefactoras_Visible = -1;
}

void Frm_ResistenciasCalefactoras::Form_Load(const HeaterPageInputs &inputs)
{
    Tipo_Calefactora = 0;
    const auto number = [](const QString &text) {
        double value = 0;
        runGuarded([&] { value = leadingNumber(text); }, [](const Failure &) {});
        return value;
    };
    const double te = number(inputs.fld_te_min);
    const HeaterPageDecisions d = heaterPageDecisions(
        te, number(inputs.fld_Humedad), number(inputs.fld_tension),
        [&] { return inputs.normalCase ? inputs.normalCase() : 0.0; },
        [&] { return inputs.humidCase ? inputs.humidCase() : 0.0; }, localeDecimalSeparator().at(0));

    for (int r = 1; r <= 4; ++r) {
        QTreeWidgetItem *item = prpMenu->topLevelItem(r - 1);
        const QColor colour = d.risks.Riesgo[r] ? QColor(246, 246, 246) : QColor(159, 160, 164);
        for (int c = 0; c < 2; ++c) {
            item->setBackground(c, colour);
            item->setForeground(c, d.risks.Riesgo[r] ? QColor(Qt::black) : QColor(Qt::white));
        }
        item->setCheckState(0, d.risks.Riesgo[r] ? Qt::Checked : Qt::Unchecked);
    }

    m_valid = d.valid;
    for (int t = 1; t <= 4; ++t) {
        QToolButton *tile = C1Elastic_2_2[t];
        tile->setEnabled(d.valid[t]);
        const QString picture = QLatin1String(tilePictures[t]) + (d.valid[t] ? QString() : QStringLiteral("b"));
        tile->setIcon(QIcon(bmp(picture)));
        tile->setStyleSheet(d.valid[t] ? QString() : QStringLiteral("QToolButton { color: rgb(255, 0, 0); }"));
    }
    Ninguna_Gama_Valida = d.tile == 0;
    if (d.tile)
        chooseTile(d.tile);
    if (d.messages.noValidRange)
        Prompts::instance().message(Cargar_Texto(9112), programTitle);

    Potencia_Calefaccion = d.power.P;
    Lbl_PotenciaTotal->setText(d.label);
    if (d.messages.noHeatingNeeded)
        Prompts::instance().message(Cargar_Texto(9102), programTitle);
    const bool hide = d.messages.hideFrames();
    MyFrame3->setVisible(!hide);
    MyFrame4->setVisible(!hide);
    Pix5->setVisible(!hide);
    if (!d.messages.noHeatingNeeded)
        chooser->load({Idioma, true, te});
}

void Frm_ResistenciasCalefactoras::chooseTile(int tile)
{
    if (tile < 1 || tile > 4 || !m_valid[tile])
        return;
    for (int t = 1; t <= 4; ++t)
        C1Elastic_2_2[t]->setStyleSheet(t == tile ? QStringLiteral("QToolButton { background: rgb(0, 149, 48); }")
                                                  : (m_valid[t] ? QStringLiteral("QToolButton { background: white; }")
                                                                : QStringLiteral("QToolButton { color: rgb(255, 0, 0); }")));
    Tipo_Calefactora = qint16(heaterTypeOfTile(tile));
    const QPixmap picture = bmp(QLatin1String(operationPictures[tile]));
    if (!picture.isNull())
        Pix5->setPixmap(picture);
}
