/*
 * Builds the panel that sizes three fan-box architectures for the current enclosure set, shows
 * them as tiles and records the chosen one. Inputs are read from the main window by widget name,
 * pass through the airflow calculation and sizeFanBoxes, and end in showSizing, which fills the
 * tiles and preselects one. The choice lives in Arquitectura_Fanbox and the sizing in m_sizing;
 * the report uses both without sizing again, so refreshForRun has to come before it when inputs
 * may have changed. The free report function reaches the loaded panel through s_instance.
 */
#include "selection/ventilation/fan_box_panel.h"

#include "common/catalogue.h"
#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/tool_tip_widget.h"
#include "common/window_embedding_widget.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"
#include "report/report_pages.h"
#include "report/report_viewer_window.h"
#include "results/results_window.h"
#include "results/solutions_panel.h"
#include "selection/selection_fields_host.h"
#include "selection/ventilation/airflow.h"
#include "selection/ventilation/fan_box.h"
#include "selection/ventilation/fan_box_report.h"
#include "thermal/calculation_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace PageParts;

namespace {
// Tile backgrounds: green marks the chosen architecture, white the others.
const QColor kChosen(0, 149, 48);
const QColor kOther(255, 255, 255);
const QColor kUnavailableText(255, 0, 0);
const QColor kText(98, 100, 105);

// Set by the constructor and cleared by the destructor; it does not own the panel.
Frm_Ventiladores_Fanbox *s_instance = nullptr;

// Gives an empty text when the main window or the named field does not exist, so callers need no
// null check.
QString fieldText(const char *name)
{
    const QWidget *main = selectionFieldsWindow();
    const auto *field = main ? main->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
    return field ? field->text() : QString();
}

// The caller picks the value for a list that is not there, because 0 is a real index: the sizing
// passes -1, which setFreeSides rejects, and the report passes 0.
int listIndex(const char *name, int missing)
{
    const QWidget *main = selectionFieldsWindow();
    const auto *list = main ? main->findChild<QComboBox *>(QLatin1String(name)) : nullptr;
    return list ? list->currentIndex() : missing;
}

QString listText(const char *name)
{
    const QWidget *main = selectionFieldsWindow();
    const auto *list = main ? main->findChild<QComboBox *>(QLatin1String(name)) : nullptr;
    return list ? list->currentText() : QString();
}

QString labelText(const char *name)
{
    const QWidget *main = selectionFieldsWindow();
    const auto *label = main ? main->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// A failure of the load: its text alone, with the critical-stop icon.
void showLoadFailure(const Failure &failure)
{
    Prompts::instance().message(failure.description(), programTitle, Prompts::Icon::Critical);
}

// A plain grey card in place of a picture that cannot be read.
QPixmap placeholderPicture(const QSize &size)
{
    // An invalid size, one with a negative side, falls back to 270 x 279.
    QPixmap picture(size.isValid() ? size : QSize(270, 279));
    picture.fill(QColor(238, 240, 241));
    QPainter painter(&picture);
    painter.setPen(QColor(190, 196, 200));
    // The outline of a QRect is drawn one pixel past its right and bottom edges, so the rectangle
    // shrinks by 1 to keep the border inside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
} // namespace

Frm_Ventiladores_Fanbox::Frm_Ventiladores_Fanbox(QWidget *area) : QFrame(area), m_area(area)
{
    s_instance = this;
    setObjectName(QStringLiteral("Frm_Ventiladores_Fanbox"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, kText);
    setPalette(colours);
    resize(960, 446);

    MyFrame3 = frame(this, QStringLiteral("MyFrame3"), 9851, 30, 30, 8730, 4875);
    C1Elastic_2_2 = panel(MyFrame3, QStringLiteral("C1Elastic_2_2"), 90, 300, 8340, 2790);
    static const int tileLeft[3] = {60, 2910, 5730};
    for (int n = 0; n < 3; ++n) {
        auto *tile = new PictureTile(C1Elastic_2_2);
        tile->setObjectName(QStringLiteral("C1Elastic_2_2_%1").arg(n + 1));
        place(tile, tileLeft[n], 120, 2505, 2505);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setEnabled(false);   // until a sizing says the architecture fits
        // n is captured by value, since the loop variable is gone when the click comes; tile index
        // 0 to 2 becomes architecture 1 to 3.
        connect(tile, &PictureTile::clicked, this, [this, n] {
            runGuarded([&] { chooseArchitecture(n + 1); }, showLoadFailure);
        });
        C1Elastic_2_2_[n] = tile;
    }
    // Down to the frame's foot: the longest description has five lines.
    static const int labelPlace[3][4] = {{240, 3120, 2475, 1700}, {3060, 3150, 2475, 1670}, {5910, 3150, 2475, 1700}};
    for (int n = 0; n < 3; ++n) {
        QLabel *text = label(MyFrame3, indexed(QStringLiteral("Lbl_Calefactoras"), n), 0, labelPlace[n][0],
                             labelPlace[n][1], labelPlace[n][2], labelPlace[n][3]);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setAttribute(Qt::WA_TranslucentBackground);
        Lbl_Calefactoras[n] = text;
    }
    Pix5 = picture(this, QStringLiteral("Pix5"), 9300, 390, 4050, 4185);
    // Scales whatever picture is set to the label's own size.
    Pix5->setScaledContents(true);

    // The load.
    runGuarded([&] {
        // The tooltip object has to exist before the sizing step, because showSizing calls it for
        // each tile.
        mclsToolTip = new clsToolTip(this);
        mclsToolTip->Create(this);
        mclsToolTip->setMaxTipWidth(240);
        mclsToolTip->setDelayTime(2, 20000);
        mclsToolTip->setToolTipHeader(QString());
    }, showLoadFailure);
    runGuarded([&] { PonerMensajes(); }, showLoadFailure);
    // Cleared before the sizing, which sets it again through the preselection; if the sizing fails
    // on the way, the choice stays at 0.
    Arquitectura_Fanbox = 0;
    runGuarded([&] { CalculoVentiladoresFanbox_VariosArmarios(); }, showLoadFailure);
    runGuarded([&] {
        if (m_area) {
            m_area->show();
            dockForm(this, m_area, true);
        }
    }, showLoadFailure);
    setNormalPointer();
    Pagina_Fanbox_Visible = -1;
}

Frm_Ventiladores_Fanbox::~Frm_Ventiladores_Fanbox()
{
    // A newer panel may already have registered itself; its pointer must survive the end of this
    // one.
    if (s_instance == this)
        s_instance = nullptr;
    Pagina_Fanbox_Visible = 0;
}

Frm_Ventiladores_Fanbox *Frm_Ventiladores_Fanbox::instance()
{
    return s_instance;
}

void Frm_Ventiladores_Fanbox::PonerMensajes()
{
    setWindowTitle(Cargar_Texto(9850));
    MyFrame3->setCaption(Cargar_Texto(9851));
    // Each label joins two consecutive texts on separate lines: 9852 and 9853 for the first, 9854
    // and 9855 for the second, 9856 and 9857 for the third.
    for (int n = 0; n < 3; ++n)
        Lbl_Calefactoras[n]->setText(Cargar_Texto(9852 + 2 * n) + QStringLiteral("\r\n") + Cargar_Texto(9853 + 2 * n));
}

void Frm_Ventiladores_Fanbox::CalculoVentiladoresFanbox_VariosArmarios()
{
    // Emptied first, so a failure further down cannot leave the previous set's sizing for the
    // report.
    m_sizing = FanBoxSizing();
    // The key is stored before the catalogue is read. After a failed sizing, refreshForRun
    // therefore tries again when an input changes, not at each run.
    m_inputs = familyPanelInputsKey();
    // The range of the set's first enclosure picks the pictures.
    m_family = Numero_Armarios > 0 ? Armarios[0].ARMARIOS_CORRECTION : QString();
    // Safety index 0 means factor 1.0: the sizing works on the airflow without a margin.
    const double V = Calcular_Caudal_Necesario(fieldText("fld_h"), fieldText("fld_td_max"), fieldText("fld_te_max"), 0);
    QStringList references;
    for (int i = 0; i < Numero_Armarios && i < int(Armarios.size()); ++i)
        references.append(Armarios[i].REFERENCIA);
    const Catalogue catalogue(Ruta_Base_Datos());
    if (!catalogue.isOpen())
        throw Failure(Catalogue::OpenFailed, QStringLiteral("Catalogue"), catalogue.errorText());
    const FanBoxAirflows airflows = readFanBoxAirflows(catalogue);
    const QList<FanBoxEnclosure> set = readFanBoxEnclosures(catalogue, references);
    m_sizing = sizeFanBoxes(set, listIndex("lst_modo_colocacion", -1), V, airflows);
    // These failures did not stop the sizing; they are told first, and the tiles are filled all
    // the same.
    for (const Failure &failure : m_sizing.failures)
        Prompts::instance().message(failure.description(), programTitle);
    showSizing(m_sizing, m_family);
}

// Copies the sizing and family into the panel, then redraws the tiles from fanBoxTiles. The load
// passes the panel's own members, so both assignments must stand being given themselves.
void Frm_Ventiladores_Fanbox::showSizing(const FanBoxSizing &sizing, const QString &family)
{
    m_sizing = sizing;
    m_family = family;
    const FanBoxTiles tiles = fanBoxTiles(sizing, family, Cargar_Texto(276));
    for (int n = 0; n < 3; ++n) {
        PictureTile *tile = C1Elastic_2_2_[n];
        const FanBoxTile &state = tiles.tiles[n];
        // The old tooltip goes first: after a new sizing a tile may have no airflow to show, and
        // then it gets none.
        mclsToolTip->RemoveTool(tile);
        if (!state.toolTip.isEmpty())
            mclsToolTip->AddTool(tile, state.toolTip);
        // A family without a picture code gives an empty name, and the tile keeps the picture it
        // has. A name that cannot be loaded gets the grey card instead.
        if (!state.picture.isEmpty()) {
            const QPixmap picture = programPicture(state.picture);
            tile->setPicture(picture.isNull() ? placeholderPicture(tile->size()) : picture);
        }
        tile->setEnabled(state.enabled);
        tile->setTextColor(state.enabled ? kText : kUnavailableText);
        // All tiles return to white here; chooseArchitecture then colours the preselected one.
        tile->setBackgroundColor(kOther);
    }
    if (tiles.preselected != 0) {
        chooseArchitecture(tiles.preselected);
    } else {
        if (!m_quiet)
            Prompts::instance().message(Cargar_Texto(9858), programTitle, Prompts::Icon::Critical);
        Arquitectura_Fanbox = 0;
    }
}

// Compares the present inputs with the key of the last sizing and, when they differ, sizes again
// without the none-fits message. Failures of the sizing itself are still shown.
bool Frm_Ventiladores_Fanbox::refreshForRun()
{
    if (m_inputs == familyPanelInputsKey())
        return false;
    // Saved because the new sizing overwrites the choice with its own preselection.
    const qint16 kept = Arquitectura_Fanbox;
    Arquitectura_Fanbox = 0;
    m_quiet = true;
    runGuarded([&] { CalculoVentiladoresFanbox_VariosArmarios(); }, showLoadFailure);
    m_quiet = false;
    // A choice other than 0 proves that the sizing got as far as showSizing; after an earlier
    // failure the tiles would still carry the old enabled states. Example: 3 was chosen, the new
    // sizing preselects 1 and tile 3 is enabled, so 3 is chosen again.
    if (kept >= 1 && kept <= 3 && Arquitectura_Fanbox != 0 && C1Elastic_2_2_[kept - 1]->isEnabled())
        chooseArchitecture(kept);
    return true;
}

void Frm_Ventiladores_Fanbox::chooseArchitecture(int n)
{
    for (int i = 0; i < 3; ++i)
        C1Elastic_2_2_[i]->setBackgroundColor(i == n - 1 ? kChosen : kOther);
    // Recorded before the picture is looked up, so the choice also counts for a family that has no
    // large picture.
    Arquitectura_Fanbox = qint16(n);
    const QString large = fanBoxLargePicture(n, fanBoxPictureCode(m_family));
    if (large.isEmpty())
        return;
    const QPixmap picture = programPicture(large);
    Pix5->setPixmap(picture.isNull() ? placeholderPicture(Pix5->size()) : picture);
}

// Gathers the choice, the stored sizing and the main window's texts into plain inputs, and passes
// the window-bound actions as callbacks, so that fanBoxReport itself needs neither this panel nor
// the main window.
void Frm_Ventiladores_Fanbox::Calculo_Ventiladores_FANBOX_Informe()
{
    FanBoxReportInputs in;
    in.architecture = Arquitectura_Fanbox;
    in.sizing = m_sizing;
    in.Lst_Tension = listText("Lst_Tension");
    in.Lst_Tipo_Temperatura = listIndex("Lst_Tipo_Temperatura", 0);
    in.Label15 = labelText("Label15");
    in.cataloguePath = Ruta_Base_Datos();

    FanBoxReportServices services;
    services.loadTemplate = [](Workbook &grid) { return loadReportTemplate(grid, fanBoxTemplate()); };
    services.captions = [] { frm_ver::instance()->poner_mensajes_excel(7.1); };
    // Hides the controls for changing the solution; without a solutions panel there is nothing to
    // hide.
    services.hideRecalculation = [] {
        ResultsSolutionsPanel *panel = frm_resultados::instance()->Panel_Soluciones;
        if (!panel)
            return;
        panel->SSFrame_Medidas->hide();
        panel->SSFrame_Soluciones->hide();
        panel->Pb_NumeroClimatizadores->hide();
        for (QPushButton *button : panel->Pb_CalculoVoltaje)
            button->hide();
        panel->Label1->hide();
    };
    fanBoxReport(in, *frm_resultados::instance(), reportGrids().fpSpread7, services);
}

qint16 Calculo_Ventiladores_FANBOX_Informe(FamilyArguments &)
{
    // Only a loaded panel holds a sizing; the run calls this branch only then.
    if (Frm_Ventiladores_Fanbox *panel = Frm_Ventiladores_Fanbox::instance())
        runStep(QStringLiteral("Calculo_Ventiladores_FANBOX_Informe"), [&] { panel->Calculo_Ventiladores_FANBOX_Informe(); });
    return 0;
}
