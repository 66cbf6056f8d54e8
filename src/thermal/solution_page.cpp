/*
 * Builds the solution page and turns its clicks into the state of its panels. A tile click colours
 * the tiles and ticks the family's box; a change of a box goes through familyCheckClick to
 * tickFamily or untickFamily, which show, hide, load or delete the panels. A tick the voltage
 * allows unticks the other four families, so untickFamily can run nested inside tickFamily. For
 * the option rules, handlers read the buttons into a plain struct, apply the rule and write it
 * back. Calculations are reached through optional hooks. build() must run before the methods that
 * touch a widget.
 */
#include "thermal/solution_page.h"

#include "common/deferred_picture_widget.h"
#include "common/error_box.h"
#include "common/input_helpers.h"
#include "common/mouse_pointer_widget.h"
#include "common/number_text.h"
#include "common/prompts.h"
#include "common/safety_coefficient_dialog.h"
#include "common/texts.h"
#include "common/units.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"
#include "selection/heating/heater_panel.h"
#include "selection/heating/heater_panel_state.h"
#include "selection/ventilation/fan_box.h"
#include "selection/ventilation/fan_box_panel.h"
#include "thermal/calculation_results.h"
#include "thermal/page_hook.h"
#include "thermal/solution_families.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

using namespace PageParts;

// With buildNow false only the frame and its object name are set up; the widget members are filled
// by a later build().
SolutionPage::SolutionPage(QWidget *parent, bool buildNow) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(5)"));
    if (buildNow)
        build();
}

void SolutionPage::build()
{
    // A second call does nothing, so widgets and connections are made just once; doubled
    // connections would run each handler twice.
    if (m_built)
        return;
    m_built = true;
    constexpr int PW = 15300, PH = 9800;
    const int headingWidth = PW - 250;

    Shape1 = frame(this, QStringLiteral("Shape1"), -1, 50, 50, headingWidth, 600);
    Label15 = label(Shape1, QStringLiteral("Label15"), 51, 150, 120, headingWidth - 250, 360);
    QFont heading = Label15->font();
    heading.setBold(true);
    Label15->setFont(heading);
    Picture1 = picture(Shape1, QStringLiteral("Picture1"), headingWidth - 650, 90, 480, 480);
    setPictureWhenShown(Picture1, [this] { return style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(28, 28); });
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->hide();

    // The tiles: four cooling and ventilation families, then the heaters.
    const int tilesTop = 50 + 600 + 50;
    const int tilesHeight = 3350;
    const int tileWidth = 2750, tileHeight = 1650, tileTop = 520;
    // Four tiles with a gap of 100 before, between and after them: 4 * 2750 + 5 * 100 = 11500. The
    // heater frame gets the rest, 15050 - 11500 - 50 = 3500.
    const int fourWidth = 4 * tileWidth + 5 * 100;
    MyFrame5_2 = frame(this, QStringLiteral("MyFrame5_2"), -1, 50, tilesTop, fourWidth, tilesHeight);
    MyFrame5_3 = frame(this, QStringLiteral("MyFrame5_3"), -1, 50 + fourWidth + 50, tilesTop, headingWidth - fourWidth - 50, tilesHeight);
    Lbl_Titulo[0] = label(MyFrame5_2, indexed(QStringLiteral("Lbl_Titulo"), 0), 8805, 100, 20, fourWidth - 200, 480);
    Lbl_Titulo[1] = label(MyFrame5_3, indexed(QStringLiteral("Lbl_Titulo"), 1), 8806, 100, 20, headingWidth - fourWidth - 50 - 200, 480);
    for (int k = 0; k < 2; ++k) {
        QFont f = Lbl_Titulo[k]->font();
        f.setBold(true);
        Lbl_Titulo[k]->setFont(f);
    }
    // The message lines under the tiles.
    Lbl_Titulo[2] = label(MyFrame5_2, indexed(QStringLiteral("Lbl_Titulo"), 2), -1, 100, 2760, fourWidth - 200, 540);
    Lbl_Titulo[3] = label(MyFrame5_3, indexed(QStringLiteral("Lbl_Titulo"), 3), -1, 100, 2760, headingWidth - fourWidth - 50 - 200, 540);
    for (int k = 2; k < 4; ++k) {
        Lbl_Titulo[k]->setWordWrap(true);
        Lbl_Titulo[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Lbl_Titulo[k]->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        // Small enough that the longest advice takes at most three lines in the narrow frame.
        QFont f = Lbl_Titulo[k]->font();
        f.setPixelSize(11);
        Lbl_Titulo[k]->setFont(f);
    }

    // Row i describes family i + 1. The pointers to members let one loop create the widgets and
    // store them under their own names, so the row order must match tile(), familyCheck() and the
    // SolutionFamily values.
    struct Family { PictureTile **tile; const char *tileName; QCheckBox **check; const char *checkName; int text; const char *picture; };
    const Family families[5] = {
        {&C1Elastic_5_2_1, "C1Elastic_5_2_1", &chk_ventilador, "chk_ventilador", 52, "\\bmp\\ventiladores_malverton.jpg"},
        {&C1Elastic_5_2_2, "C1Elastic_5_2_2", &chk_climatizacion, "chk_climatizacion", 55, "\\bmp\\climatizadores.jpg"},
        {&C1Elastic_5_2_3, "C1Elastic_5_2_3", &chk_inter_aire, "chk_inter_aire", 53, "\\bmp\\IntercambiadoresAire.jpg"},
        {&C1Elastic_5_2_4, "C1Elastic_5_2_4", &chk_inter_agua, "chk_inter_agua", 54, "\\bmp\\IntercambiadoresAgua.jpg"},
        {&C1Elastic_5_2_5, "C1Elastic_5_2_5", &chk_calefactoras, "chk_calefactoras", 251, "\\bmp\\Resistencias.jpg"},
    };
    for (int i = 0; i < 5; ++i) {
        const Family &family = families[i];
        QWidget *row = i < 4 ? static_cast<QWidget *>(MyFrame5_2) : MyFrame5_3;
        // The first four stand side by side at 100, 2950, 5800 and 8650; the heater tile is
        // centred in its own frame at (3500 - 2750) / 2 = 375.
        const int left = i < 4 ? 100 + i * (tileWidth + 100) : (headingWidth - fourWidth - 50 - tileWidth) / 2;
        auto *tile = new PictureTile(row);
        tile->setObjectName(QString::fromLatin1(family.tileName));
        place(tile, left, tileTop, tileWidth, tileHeight);
        tile->setPictureFile(QString::fromLatin1(family.picture));
        tile->setBottomMargin(32);
        *family.tile = tile;
        *family.check = check(row, QString::fromLatin1(family.checkName), family.text, left, tileTop + tileHeight + 40, tileWidth, 520);
        Lbl_Productos[i] = label(tile, indexed(QStringLiteral("Lbl_Productos"), i), -1, 60, tileHeight - 480, tileWidth - 120, 450);
        Lbl_Productos[i]->setText((*family.check)->text());
        Lbl_Productos[i]->setAlignment(Qt::AlignCenter);
        // The caption lies on the tile and would take the mouse itself; this lets the click
        // through to the tile below it.
        Lbl_Productos[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(tile, &PictureTile::clicked, this, [this, i] { C1Elastic_5_2_Click(i + 1); });
        // Any change of a family box replaces the family the open file held.
        connect(*family.check, &QCheckBox::toggled, this, [] { Aparato_Leido = 0; });
        // Qt calls slots in the order of their connection, so Aparato_Leido is already 0 when this
        // handler starts.
        connect(*family.check, &QCheckBox::toggled, this, [this, i] { familyCheckClick(i + 1); });
    }

    // The options of the families share one rectangle below the tiles.
    const int optionsTop = tilesTop + tilesHeight + 50;
    // The area starts at 4100 and is 5600 high. Panels overlap here, so what the user sees depends
    // on which of them are hidden.
    const int optionsHeight = PH - optionsTop - 100;

    SSFrame_Ventiladores = frame(this, QStringLiteral("SSFrame_Ventiladores"), 52, 50, optionsTop, fourWidth, optionsHeight);
    SSFrame3 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame3"), 7000, 100, 400, 3600, 1750);
    for (int k = 0; k < 4; ++k)
        chk_ventilador2[k] = option(SSFrame3, indexed(QStringLiteral("chk_ventilador2"), k), 7001 + k, 150, 400 + k * 320, 3300);
    SSFrame4 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame4"), 7005, 100, 2250, 3600, 1150);
    const QColor ralColours[2] = {QColor(181, 176, 161), QColor(203, 208, 204)};  // RAL 7032, RAL 7035
    for (int k = 0; k < 2; ++k) {
        Chk_Color[k] = option(SSFrame4, indexed(QStringLiteral("Chk_Color"), k), 7006 + k, 150, 420 + k * 320, 2100);
        auto *swatch = new QToolButton(SSFrame4);
        swatch->setObjectName(indexed(QStringLiteral("Image_Color"), k));
        swatch->setAutoRaise(true);
        place(swatch, 2400, 400 + k * 320, 900, 300);
        QPixmap colour(52, 16);
        colour.fill(ralColours[k]);
        // The default pen adds a pixel to the width and height, so 51 by 15 outlines the full 52
        // by 16 picture. The temporary painter ends with this statement, before the pixmap is
        // handed to the icon.
        QPainter(&colour).drawRect(0, 0, 51, 15);
        swatch->setIcon(colour);
        swatch->setIconSize(colour.size());
        swatch->setFocusPolicy(Qt::NoFocus);
        connect(swatch, &QToolButton::clicked, this, [this, k] { Image_Color_Click(k); });
        Image_Color[k] = swatch;
    }
    SSFrame4->hide();
    SSFrame6 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame6"), 8090, 3800, 400, 3800, 1750);
    Chk_IP[0] = option(SSFrame6, indexed(QStringLiteral("Chk_IP"), 0), 8091, 150, 400, 1600);
    Chk_IP[1] = option(SSFrame6, indexed(QStringLiteral("Chk_IP"), 1), 8092, 1900, 400, 1600);
    Label16 = label(SSFrame6, QStringLiteral("Label16"), 8093, 150, 750, 3500, 450);
    Lst_TipoCapoIP55 = list(SSFrame6, QStringLiteral("Lst_TipoCapoIP55"), 150, 1230, 3500);
    Label16->hide();
    Lst_TipoCapoIP55->hide();
    SSFrame7 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame7"), 8600, 7700, 400, 3700, 1750);
    Lst_CoeficienteSeguridad = list(SSFrame7, QStringLiteral("Lst_CoeficienteSeguridad"), 150, 450, 3400);
    Pb_CoeficienteSeguridad = button(SSFrame7, QStringLiteral("Pb_CoeficienteSeguridad"), 8602, 150, 1000, 3400);
    SSFrame8 = frame(SSFrame_Ventiladores, QStringLiteral("SSFrame8"), 8500, 7700, 2250, 3700, 1150);
    Pb_SistemaControl[0] = button(SSFrame8, indexed(QStringLiteral("Pb_SistemaControl"), 0), 8500, 150, 450, 3400);
    SSFrame_Ventiladores->hide();

    SSFrame_Climatizadores = frame(this, QStringLiteral("SSFrame_Climatizadores"), 55, 50, optionsTop, fourWidth, optionsHeight);
    SSFrame_Climatizadores01 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores01"), 9707, 100, 400, 3600, 1500);
    for (int k = 0; k < 3; ++k)
        Chk_ClimatizadorTipo[k] = option(SSFrame_Climatizadores01, indexed(QStringLiteral("Chk_ClimatizadorTipo"), k), 9708 + k, 150, 400 + k * 320, 3300);
    SSFrame_Climatizadores02 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores02"), 9701, 3800, 400, 3600, 1200);
    Chk_Material_Intercambiador2[0] = option(SSFrame_Climatizadores02, indexed(QStringLiteral("Chk_Material_Intercambiador2"), 0), 9702, 150, 400, 3300);
    Chk_Material_Intercambiador2[1] = option(SSFrame_Climatizadores02, indexed(QStringLiteral("Chk_Material_Intercambiador2"), 1), 9703, 150, 720, 3300);
    SSFrame_Climatizadores03 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame_Climatizadores03"), 9704, 7500, 400, 3900, 1200);
    Chk_Certificacion2[0] = option(SSFrame_Climatizadores03, indexed(QStringLiteral("Chk_Certificacion2"), 0), 9705, 150, 400, 3600);
    Chk_Certificacion2[1] = option(SSFrame_Climatizadores03, indexed(QStringLiteral("Chk_Certificacion2"), 1), 9706, 150, 720, 3600);
    Lbl_Unidad = label(SSFrame_Climatizadores, QStringLiteral("Lbl_Unidad"), 6850, 3800, 1715, 1800, 500);
    Lst_Unidad = list(SSFrame_Climatizadores, QStringLiteral("Lst_Unidad"), 5600, 1800, 1800);
    SSFrame9 = frame(SSFrame_Climatizadores, QStringLiteral("SSFrame9"), 8500, 7500, 1800, 3900, 1150);
    Pb_SistemaControl[1] = button(SSFrame9, indexed(QStringLiteral("Pb_SistemaControl"), 1), 8500, 150, 450, 3600);
    SSFrame_Climatizadores->hide();

    SSFrame_Intercambiadores_Aire_Agua = frame(this, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua"), 9700, 50, optionsTop, fourWidth, optionsHeight);
    QWidget *water = SSFrame_Intercambiadores_Aire_Agua;
    SSFrame_Intercambiadores_Aire_Agua01 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua01"), 9701, 100, 400, 3250, 1200);
    Chk_Material_Intercambiador[0] = option(SSFrame_Intercambiadores_Aire_Agua01, indexed(QStringLiteral("Chk_Material_Intercambiador"), 0), 9702, 150, 400, 3000);
    Chk_Material_Intercambiador[1] = option(SSFrame_Intercambiadores_Aire_Agua01, indexed(QStringLiteral("Chk_Material_Intercambiador"), 1), 9703, 150, 720, 3000);
    SSFrame_Intercambiadores_Aire_Agua02 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua02"), 9704, 3450, 400, 3250, 1200);
    Chk_Certificacion[0] = option(SSFrame_Intercambiadores_Aire_Agua02, indexed(QStringLiteral("Chk_Certificacion"), 0), 9705, 150, 400, 3000);
    Chk_Certificacion[1] = option(SSFrame_Intercambiadores_Aire_Agua02, indexed(QStringLiteral("Chk_Certificacion"), 1), 9706, 150, 720, 3000);
    SSFrame_Intercambiadores_Aire_Agua03 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua03"), 109, 6800, 400, 4600, 1200);
    Fld_Temperatura_Agua = field(SSFrame_Intercambiadores_Aire_Agua03, QStringLiteral("Fld_Temperatura_Agua"), 150, 500, 1500);
    Fld_Temperatura_Agua->setText(QStringLiteral("20"));
    Fld_Temperatura_Agua->installEventFilter(this);
    SSFrame_Intercambiadores_Aire_Agua04 = frame(water, QStringLiteral("SSFrame_Intercambiadores_Aire_Agua04"), 261, 100, 1700, fourWidth - 200, 1150);
    for (int k = 0; k < 12; ++k) {
        // Two rows of six: k = 7 gives column 1 and row 1, at 150 + 1850 = 2000 across and 400 +
        // 330 = 730 down.
        Chk_Caudal[k] = option(SSFrame_Intercambiadores_Aire_Agua04, indexed(QStringLiteral("Chk_Caudal"), k), -1,
                               150 + (k % 6) * 1850, 400 + (k / 6) * 330, 1750);
    }
    // Three members of the flow group that are never shown; one of them holds the group's
    // choice until the user picks a flow.
    chk_100 = option(SSFrame_Intercambiadores_Aire_Agua04, QStringLiteral("chk_100"), -1, 150, 1100, 1000);
    chk_200 = option(SSFrame_Intercambiadores_Aire_Agua04, QStringLiteral("chk_200"), -1, 150, 1100, 1000);
    chk_300 = option(SSFrame_Intercambiadores_Aire_Agua04, QStringLiteral("chk_300"), -1, 150, 1100, 1000);
    chk_100->setText(QStringLiteral("100 l/h"));
    chk_200->setText(QStringLiteral("200 l/h"));
    chk_300->setText(QStringLiteral("300 l/h"));
    for (QRadioButton *hidden : {chk_100, chk_200, chk_300})
        hidden->hide();
    chk_200->setChecked(true);
    water->hide();

    SSFrame_Resistencias = frame(this, QStringLiteral("SSFrame_Resistencias"), 4024, 50 + fourWidth + 50, optionsTop,
                                 headingWidth - fourWidth - 50, 1800);
    for (int k = 0; k < 4; ++k)
        Chk_Resistencia[k] = option(SSFrame_Resistencias, indexed(QStringLiteral("Chk_Resistencia"), k), k < 3 ? 6900 + k : -1,
                                    150, 400 + k * 320, headingWidth - fourWidth - 50 - 300);
    Chk_Resistencia[3]->hide();
    SSFrame_Resistencias->hide();

    Picture_Resistencias_Calefactoras = new QFrame(this);
    Picture_Resistencias_Calefactoras->setObjectName(QStringLiteral("Picture_Resistencias_Calefactoras"));
    place(Picture_Resistencias_Calefactoras, 50, optionsTop, headingWidth, optionsHeight);
    Picture_Resistencias_Calefactoras->hide();
    // Created after the option panels, so Qt stacks it above them: while shown it covers the whole
    // options area. Both the fan box panel and the heater panel are put in it.
    Picture_Fanbox = new QFrame(this);
    Picture_Fanbox->setObjectName(QStringLiteral("Picture_Fanbox"));
    place(Picture_Fanbox, 50, optionsTop, headingWidth, optionsHeight);
    Picture_Fanbox->hide();

    // Chosen before the connections below, so the starting state is set without running a rule.
    Chk_ClimatizadorTipo[0]->setChecked(true);
    Chk_Material_Intercambiador2[0]->setChecked(true);
    Chk_Certificacion2[0]->setChecked(true);
    Chk_Material_Intercambiador[0]->setChecked(true);
    Chk_Certificacion[0]->setChecked(true);

    connect(Pb_CoeficienteSeguridad, &QPushButton::clicked, this,
            [this] { Frm_CoeficienteSeguridad::open(Lst_CoeficienteSeguridad, window()); });
    for (int k = 0; k < 3; ++k)
        connect(Chk_ClimatizadorTipo[k], &QRadioButton::toggled, this, [this, k](bool on) {
            // toggled is raised by the button that loses the choice as well as by the one that
            // gains it; without this test the rule would also run with the old index.
            if (on)
                trapped("Chk_ClimatizadorTipo_Click", [&] { Chk_ClimatizadorTipo_Click(k); });
        });
    for (int k = 0; k < 2; ++k) {
        connect(Chk_Material_Intercambiador2[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                trapped("Chk_Material_Intercambiador2_Click", [&] { Chk_Material_Intercambiador2_Click(k); });
        });
        connect(Chk_IP[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                trapped("Chk_IP_Click", [&] { Chk_IP_Click(k); });
        });
        connect(Pb_SistemaControl[k], &QPushButton::clicked, this,
                [this, k] { trapped("Pb_SistemaControl_Click", [&] { Pb_SistemaControl_Click(k); }); });
    }
}

void SolutionPage::setMessageLine(int line, const QString &text)
{
    if (line != 2 && line != 3)
        return;
    QLabel *label = Lbl_Titulo[std::size_t(line)];
    label->setText(text);
    QFont font = label->font();
    for (int pixels = 11; pixels >= 8; --pixels) {
        font.setPixelSize(pixels);
        label->setFont(font);
        if (label->heightForWidth(label->width()) <= label->height())
            break;
    }
}

// Family numbers run from 1 to 5; outside that range the result is null, which C1Elastic_5_2_Click
// tests before it uses the tile.
PictureTile *SolutionPage::tile(int number) const
{
    switch (number) {
    case 1: return C1Elastic_5_2_1;
    case 2: return C1Elastic_5_2_2;
    case 3: return C1Elastic_5_2_3;
    case 4: return C1Elastic_5_2_4;
    case 5: return C1Elastic_5_2_5;
    default: return nullptr;
    }
}

QCheckBox *SolutionPage::familyCheck(int number) const
{
    switch (number) {
    case 1: return chk_ventilador;
    case 2: return chk_climatizacion;
    case 3: return chk_inter_aire;
    case 4: return chk_inter_agua;
    case 5: return chk_calefactoras;
    default: return nullptr;
    }
}

// Colours the chosen tile, resets the others and ticks the box; the panels follow from the box's
// toggled signal. Setting the colours here keeps them right even when the box is already ticked
// and raises no signal.
void SolutionPage::C1Elastic_5_2_Click(int number)
{
    // A family the edition hides is not offered: its tile chooses nothing.
    if (!tile(number) || familyCheck(number)->isHidden())
        return;
    tile(number)->setBackgroundColor(chosenTileColor);
    for (int other = 1; other <= 5; ++other)
        if (other != number)
            tile(other)->setBackgroundColor(tileColor);
    // Ticking, never toggling: an already ticked box raises no change.
    familyCheck(number)->setChecked(true);
}

// Runs a handler and shows an error box under the handler's name if anything is thrown. Qt does
// not support exceptions leaving a slot or an event filter, so a handler that can fail has to be
// called through here.
void SolutionPage::trapped(const char *handler, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        showErrorBox(QString::fromLatin1(handler), currentFailure());
    }
}

// Runs for a change made by the user and for one made in code. When tickFamily unticks another
// family, this is entered again for that one inside the first call; a failure there is shown there
// and the outer tick goes on.
void SolutionPage::familyCheckClick(int family)
{
    static const char *const names[5] = {"chk_ventilador_Click", "chk_climatizacion_Click", "chk_inter_aire_Click",
                                         "chk_inter_agua_Click", "chk_calefactoras_Click"};
    QCheckBox *box = familyCheck(family);
    if (!box)
        return;
    trapped(names[family - 1], [&] {
        if (box->isChecked()) {
            // Ticked by its box or by its tile, the family's tile shows the choice.
            tile(family)->setBackgroundColor(chosenTileColor);
            tickFamily(family);
        }
        else
            untickFamily(family);
    });
}

void SolutionPage::untickFamily(int family)
{
    switch (family) {
    case FamilyFans:
        // Each panel is hidden on its own, so fanBoxDecision has to show each one again, not just
        // the outer frame.
        for (QWidget *panel : {static_cast<QWidget *>(SSFrame_Ventiladores), static_cast<QWidget *>(SSFrame7),
                               static_cast<QWidget *>(SSFrame6), static_cast<QWidget *>(SSFrame3),
                               static_cast<QWidget *>(SSFrame4), static_cast<QWidget *>(SSFrame8)})
            panel->hide();
        tile(1)->setBackgroundColor(tileColor);
        // While the flag holds -1 the panel is deleted, not hidden. The guarded pointer turns null
        // with it, so the next tick that admits a fan box builds a new panel.
        if (Pagina_Fanbox_Visible == -1)
            delete fanBoxPanel.data();
        break;
    case FamilyAirConditioners:
        SSFrame_Climatizadores->hide();
        tile(2)->setBackgroundColor(tileColor);
        break;
    case FamilyAirToAir:
    case FamilyAirToWater:
        // Only the tile changes here; the water options are hidden by hideOthersAndUntick once
        // another family is ticked.
        tile(family)->setBackgroundColor(tileColor);
        break;
    case FamilyHeaters:
        SSFrame_Resistencias->hide();
        SSFrame9->hide();
        if (Pagina_Calefactoras_Visible == -1)
            delete heaterPanel.data();
        tile(5)->setBackgroundColor(tileColor);
        break;
    default:
        break;
    }
}

void SolutionPage::hideOthersAndUntick(int family)
{
    if (family != FamilyAirToWater)
        SSFrame_Intercambiadores_Aire_Agua->hide();
    if (family != FamilyAirConditioners && family != FamilyAirToWater)
        SSFrame_Climatizadores->hide();
    // Only boxes that are ticked raise a signal here, and each of those runs untickFamily at once,
    // so the old family's panels are taken down before this loop ends.
    for (int other : familiesUntickedBy(family))
        familyCheck(other)->setChecked(false);
    if (family != FamilyHeaters) {
        SSFrame_Resistencias->hide();
        SSFrame9->hide();
    }
    PonerFotosyTexto(4);
}

// Checks the voltage first, then switches the page over to the family. It is called with the box
// already ticked, so a refusal has to untick it again.
void SolutionPage::tickFamily(int family)
{
    Pb_SistemaControl[0]->setEnabled(family == FamilyFans);
    Pb_SistemaControl[1]->setEnabled(family == FamilyHeaters);
    const QString voltage = hooks.voltageText ? hooks.voltageText() : QString();
    // The refusal comes before hideOthersAndUntick, so a family ticked earlier keeps its tick. At
    // 115 V families 2, 3 and 4 are refused: 115 > 115 and 115 == 230 are both false.
    if (!familyAcceptsVoltage(family, voltage)) {
        Prompts::instance().message(Cargar_Texto(4110), QString());
        familyCheck(family)->setChecked(false);
        if (family == FamilyAirConditioners)
            SSFrame_Climatizadores->hide();
        else if (family == FamilyAirToWater)
            SSFrame_Intercambiadores_Aire_Agua->hide();
        return;
    }
    switch (family) {
    case FamilyFans:
        hideOthersAndUntick(family);
        fanBoxDecision();
        break;
    case FamilyAirConditioners:
        hideOthersAndUntick(family);
        // With all three ranges enabled the loop below passes 2, 1 and 0. Range 2 sets material 1,
        // range 1 brings back material 0 with certification 1, and range 0 ends on certification 0
        // with both materials and both certifications enabled.
        SSFrame_Climatizadores->show();
        // The lowest enabled range ends chosen; each choice on the way applies its rules.
        for (int range : {2, 1, 0})
            if (Chk_ClimatizadorTipo[range]->isEnabled())
                Chk_ClimatizadorTipo[range]->setChecked(true);
        break;
    case FamilyAirToAir:
        hideOthersAndUntick(family);
        break;
    case FamilyAirToWater:
        if (leadingNumber(voltage) == 400)
            Chk_Certificacion[0]->setChecked(true);
        Chk_Certificacion[0]->setEnabled(true);
        SSFrame_Intercambiadores_Aire_Agua->show();
        for (QWidget *panel : {SSFrame_Intercambiadores_Aire_Agua01, SSFrame_Intercambiadores_Aire_Agua02,
                               SSFrame_Intercambiadores_Aire_Agua03, SSFrame_Intercambiadores_Aire_Agua04})
            panel->show();
        SSFrame_Climatizadores->hide();
        // Takes the choice over from the hidden chk_200, so one of the twelve visible flows is
        // chosen. Flow 3 is not among those disabled below.
        Chk_Caudal[3]->setChecked(true);
        hideOthersAndUntick(family);
        for (int k : {9, 10, 11})
            Chk_Caudal[k]->setEnabled(false);
        Chk_Certificacion[1]->setEnabled(false);
        break;
    case FamilyHeaters:
        hideOthersAndUntick(family);
        setBusyPointer();
        if (hooks.wallExchange)
            hooks.wallExchange();
        // Set after the wall exchange and before the panel is loaded, so loadHeaterPanel starts
        // with no dissipated power. A later calculation that needs the project's own figure has to
        // have it worked out again.
        Potencia_Disipada = 0;
        setNormalPointer();
        SSFrame_Resistencias->hide();
        SSFrame9->hide();
        // The heater panel is created inside Picture_Fanbox, and a child of a hidden widget stays
        // invisible, so this frame has to be shown too.
        Picture_Fanbox->show();
        loadHeaterPanel()->show();
        break;
    default:
        break;
    }
}

// Returns the heater panel, creating it on first use and again after untickFamily has deleted it.
// The hook runs only for a new panel, so one that is still there is not loaded a second time.
Frm_ResistenciasCalefactoras *SolutionPage::loadHeaterPanel()
{
    if (!heaterPanel) {
        heaterPanel = new Frm_ResistenciasCalefactoras(Picture_Fanbox);
        if (hooks.heaterPageLoad)
            hooks.heaterPageLoad(*heaterPanel);
    }
    return heaterPanel;
}

// Chooses between the fan box panel and the plain fan options; without the admitsFanBox hook the
// plain fans are taken. The tag property on chk_ventilador, FANBOX or NORMAL, records the outcome.
void SolutionPage::fanBoxDecision()
{
    if (hooks.admitsFanBox && hooks.admitsFanBox()) {
        SSFrame_Ventiladores->hide();
        if (hooks.thermalBalance)
            hooks.thermalBalance();
        chk_ventilador->setProperty("tag", QStringLiteral("FANBOX"));
        Picture_Fanbox->show();
        if (!fanBoxPanel)
            fanBoxPanel = new Frm_Ventiladores_Fanbox(Picture_Fanbox);
        fanBoxPanel->show();
        return;
    }
    for (QWidget *panel : {static_cast<QWidget *>(SSFrame_Ventiladores), static_cast<QWidget *>(SSFrame7),
                           static_cast<QWidget *>(SSFrame6), static_cast<QWidget *>(SSFrame3),
                           static_cast<QWidget *>(SSFrame4), static_cast<QWidget *>(SSFrame8)})
        panel->show();
    Chk_IP[0]->setChecked(true);
    chk_ventilador2[0]->setChecked(true);
    Chk_Color[1]->setChecked(true);
    if (hooks.plainFanTemplate)
        hooks.plainFanTemplate();
    // This frame covers the fan options and may still be up from the heaters or the fan box.
    Picture_Fanbox->hide();
    chk_ventilador->setProperty("tag", QStringLiteral("NORMAL"));
}

// Takes the current buttons as plain values for the rules. A group without a choice gives -1, for
// which setAirConditionerOptions leaves the group as it is.
AirConditionerOptions SolutionPage::airConditionerOptions() const
{
    AirConditionerOptions o;
    auto chosen = [](const auto &group) {
        for (int k = 0; k < int(group.size()); ++k)
            if (group[k]->isChecked())
                return k;
        return -1;
    };
    o.range = chosen(Chk_ClimatizadorTipo);
    o.material = chosen(Chk_Material_Intercambiador2);
    o.certification = chosen(Chk_Certificacion2);
    for (int k = 0; k < 2; ++k) {
        o.materialEnabled[k] = Chk_Material_Intercambiador2[k]->isEnabled();
        o.certificationEnabled[k] = Chk_Certificacion2[k]->isEnabled();
    }
    return o;
}

// Writes a rule's result back to the buttons. The range is not written, since the rules leave it
// at the button that is already chosen.
void SolutionPage::setAirConditionerOptions(const AirConditionerOptions &o)
{
    for (int k = 0; k < 2; ++k) {
        Chk_Material_Intercambiador2[k]->setEnabled(o.materialEnabled[k]);
        Chk_Certificacion2[k]->setEnabled(o.certificationEnabled[k]);
    }
    // The rules ran already: the choices are written without running them again.
    const QSignalBlocker material0(Chk_Material_Intercambiador2[0]), material1(Chk_Material_Intercambiador2[1]);
    if (o.material >= 0)
        Chk_Material_Intercambiador2[o.material]->setChecked(true);
    if (o.certification >= 0)
        Chk_Certificacion2[o.certification]->setChecked(true);
}

// The rule may move the other groups as well: choosing range 2 with material 0 ends on material 1
// and certification 0, with material 0 and certification 1 disabled.
void SolutionPage::Chk_ClimatizadorTipo_Click(int index)
{
    AirConditionerOptions o = airConditionerOptions();
    chooseAirConditionerRange(o, index);
    setAirConditionerOptions(o);
}

// The range read from the buttons decides the effect: material 1 moves certification to 1 at range
// 1 and leaves it alone at ranges 0 and 2.
void SolutionPage::Chk_Material_Intercambiador2_Click(int index)
{
    AirConditionerOptions o = airConditionerOptions();
    chooseAirConditionerMaterial(o, index);
    setAirConditionerOptions(o);
}

// Only the chosen filter is read beforehand; the enabled states start from the struct's defaults,
// and chooseProtection sets those of 1 to 3. Choosing index 1 with filter 2 set ends on filter 0,
// the only one left enabled.
void SolutionPage::Chk_IP_Click(int index)
{
    FanProtectionOptions o;
    for (int k = 0; k < 4; ++k)
        if (chk_ventilador2[k]->isChecked())
            o.filter = k;
    chooseProtection(o, index);
    if (o.filter >= 0)
        chk_ventilador2[o.filter]->setChecked(true);
    for (int k = 0; k < 4; ++k)
        chk_ventilador2[k]->setEnabled(o.filterEnabled[k]);
    Label16->setVisible(o.hoodShown);
    Lst_TipoCapoIP55->setVisible(o.hoodShown);
    SSFrame4->setVisible(o.colourShown);
}

void SolutionPage::Image_Color_Click(int index)
{
    Chk_Color[index]->setChecked(true);
    Chk_Color[index]->setFocus();
}

// Both buttons lead to the same chooser, so the index is unused; without the hook nothing happens.
void SolutionPage::Pb_SistemaControl_Click(int)
{
    if (hooks.controlDeviceChooser)
        hooks.controlDeviceChooser();
}

// Checks and corrects the field when it is left. In °C, 45 shows text 262, puts 30 into the field
// and asks for the focus again. The corrected value lies within the range, so leaving the field
// once more passes without a message.
void SolutionPage::Fld_Temperatura_Agua_LostFocus()
{
    const bool fahrenheit = hooks.fahrenheit && hooks.fahrenheit();
    const WaterTemperatureCheck check = checkWaterTemperature(Fld_Temperatura_Agua->text(), fahrenheit);
    if (check.message == 69) {
        Prompts::instance().message(Cargar_Texto(69), Cargar_Texto(62));
    } else if (check.message == 262) {
        QString text = Cargar_Texto(262);
        if (fahrenheit)
            Convertir_Texto_Celsius_a_Fahrenheit(text);
        Prompts::instance().message(text, Cargar_Texto(263), Prompts::Icon::Information);
    }
    Fld_Temperatura_Agua->setText(check.text);
    // Queued, because the focus is still moving away while FocusOut is handled and a call made now
    // could be undone by that move. With the field as context, the call is dropped if the field
    // has been destroyed.
    if (check.refocus)
        QTimer::singleShot(0, Fld_Temperatura_Agua, [field = Fld_Temperatura_Agua] { field->setFocus(); });
    setNormalPointer();
}

bool SolutionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Fld_Temperatura_Agua) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Queued until the mouse press that gave the focus is done, as the press would place
            // the cursor and drop the selection.
            QTimer::singleShot(0, Fld_Temperatura_Agua, [field = Fld_Temperatura_Agua] { field->selectAll(); });
            break;
        case QEvent::FocusOut:
            trapped("Fld_Temperatura_Agua_LostFocus", [this] { Fld_Temperatura_Agua_LostFocus(); });
            break;
        case QEvent::KeyPress: {
            // Returning true below swallows the key, so a minus sign or a decimal point cannot be
            // typed. Pasted text can still hold them, and checkWaterTemperature deals with it when
            // the field is left.
            const int ascii = keyAsciiCode(*static_cast<QKeyEvent *>(event));
            // Control keys and the editing shortcuts pass; typed characters only as digits.
            if (ascii >= 32 && Filtrar_Tecla(qint16(ascii), QStringLiteral("0123456789"), -1) == 0)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
