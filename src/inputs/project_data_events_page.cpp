// The events of the project-data page's controls: what each field, option and list does.
#include "inputs/project_data_page.h"

#include "common/choice_controls_widget.h"
#include "common/error_box.h"
#include "common/mouse_pointer_widget.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "inputs/continent_map_panel.h"
#include "inputs/input_field_widget.h"
#include "inputs/project_data_page_host.h"
#include "inputs/project_data_rules.h"
#include "inputs/temperature_page.h"
#include "enclosure/enclosure_page.h"
#include "common/page_parts_widget.h"
#include "common/window_rules.h"
#include "project/company_logo.h"
#include "inputs/company_logo_panel.h"
#include "enclosure/enclosure_colours_panel.h"
#include "report/report_viewer_window.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
// Dynamic property in which convertUnitCaptions keeps a widget's metric caption while it shows
// inches. Setting it to an invalid QVariant removes it.
constexpr const char *metricCaptionProperty = "vetrisolMetricCaption";

// The TIPO of the enclosure tree's current node; none without a current node.
std::optional<QString> currentEnclosureKind(const ProjectDataPageHost *host)
{
    // The enclosure page, before it is filled, has no node.
    if (!host || !host->pagesBuilt() || !host->enclosurePage()->dxTreeList2)
        return std::nullopt;
    TreeList *tree = host->enclosurePage()->dxTreeList2;
    QTreeWidgetItem *node = host->enclosurePage()->Nodo_Armario_Seleccionado;
    // No selection gives nullopt, which is not the same as an empty TIPO: callers test for a kind
    // before they use it.
    if (!node)
        return std::nullopt;
    return tree->value(node, QStringLiteral("TIPO")).toString();
}

// Accepts null, so a control that a page has not made is passed over.
void setShown(QWidget *widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

// The kinds of widget handled here, in setCaptionOf and in the filter of convertUnitCaptions have
// to agree; a kind missing here reads as an empty caption.
QString captionOf(QWidget *widget)
{
    if (auto *frame = qobject_cast<PageFrame *>(widget))
        return frame->caption();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return QString();
}

void setCaptionOf(QWidget *widget, const QString &caption)
{
    if (auto *frame = qobject_cast<PageFrame *>(widget))
        frame->setCaption(caption);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(caption);
}

// Every caption of the window that carries a length unit, in the units chosen; each keeps
// its metric text to come back to.
void convertUnitCaptions(QWidget *root, bool imperial)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!qobject_cast<PageFrame *>(widget) && !qobject_cast<QLabel *>(widget)
            && !qobject_cast<QAbstractButton *>(widget))
            continue;
        const QVariant stored = widget->property(metricCaptionProperty);
        // Back to metric, only widgets with a stored text are touched; for the others there is
        // nothing to restore.
        if (!imperial) {
            if (stored.isValid()) {
                setCaptionOf(widget, stored.toString());
                widget->setProperty(metricCaptionProperty, QVariant());
            }
            continue;
        }
        // Starts from the stored metric text when there is one, so choosing inches twice converts
        // the original again and not the result of the first conversion.
        const QString metric = stored.isValid() ? stored.toString() : captionOf(widget);
        if (const std::optional<QString> caption = Inputs::imperialCaption(metric)) {
            widget->setProperty(metricCaptionProperty, metric);
            setCaptionOf(widget, *caption);
        }
    }
}
} // namespace

void ProjectDataPage::attachBehaviour()
{
    for (QLineEdit *header : {fld_cliente, fld_responsable, fld_proyecto, fld_lugar})
        new InputField(header, QString());
    auto *date = new InputField(fld_fecha, QString());
    date->selectOnEntry = false;
    date->onLeave = [this] { fld_fecha_LostFocus(); };
    (new InputField(fld_intensidad, QStringLiteral("0123456789")))->onLeave = [this] { fld_intensidad_LostFocus(); };

    for (int k = 0; k < 2; ++k) {
        connect(Chk_TipoProyecto[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Chk_TipoProyecto_Click(k);
        });
        connect(Chk_AreaInstalacion[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Chk_AreaInstalacion_Click(k);
        });
    }
    // currentIndexChanged also comes when code changes or empties a list, with -1 for no entry, so
    // the handlers must cope with that position.
    connect(Lst_metros_pulgadas, &QComboBox::currentIndexChanged, this, [this] { Lst_metros_pulgadas_Click(); });
    connect(Lst_Tension, &QComboBox::currentIndexChanged, this, [this] { Lst_Tension_Click(); });
    connect(Lst_Frecuencia, &QComboBox::currentIndexChanged, this, [this] { Lst_Frecuencia_Click(); });
    connect(MyButton_Importar_Logo, &QPushButton::clicked, this, [this] { MyButton_Importar_Logo_Click(); });
}

void ProjectDataPage::fld_fecha_LostFocus()
{
    InputFields::apply(Inputs::dateCheck(fld_fecha->text()), fld_fecha, nullptr, nullptr);
}

// The number passed is ignored: the state is read from Chk_TipoProyecto[0].
// Inputs::installationView turns it, with the kind of the selected enclosure, into one set of
// decisions; this page takes its share at once, the enclosure and temperature pages take theirs
// once they are built, and the layout and default enclosure follow at the end.
void ProjectDataPage::Chk_TipoProyecto_Click(int)
{
    ProjectDataPageHost *w = m_host;
    if (!w)
        return;
    const bool indoor = Chk_TipoProyecto[0]->isChecked();
    const std::optional<QString> kind = currentEnclosureKind(w);
    const Inputs::InstallationView view = Inputs::installationView(indoor, kind, kind && EsArmarioHeavyDutySeleccionado());

    setOptionChecked(Chk_TipoProyecto[1], view.outdoorOption);
    setShown(MyFrame_1_1_2, view.areaGroup);
    // The other pages take the view as it is now, at once or once they are filled.
    w->whenPagesBuilt([w, view, indoor] {
        // This may run after the method has returned, so view and indoor are copies; the host is a
        // plain pointer and has to outlive the call.
        EnclosurePage *enclosure = w->enclosurePage();
        TemperaturePage *temperature = w->temperaturePage();
        setShown(temperature->Fld_Radiacion, view.radiation);
        setShown(temperature->Label6[11], view.radiation);
        if (auto *head = w->windowRoot()->findChild<QLabel *>(QStringLiteral("Label6(12)")))
            head->setText(Inputs::tableText(view.headText));
        setShown(enclosure->Label12[2], view.colourCaption);
        setShown(enclosure->MyFrame1_b, view.colourFrame);
        if (indoor) {
            for (QTreeWidget *list : enclosure->PropertiesListColors)
                setShown(list, false);
        }
        if (!indoor)
            Colocar_Mapa_Continentes(temperature, WindowRules::twips(temperature->Pb_Internet->width()) - 600);
        for (QWidget *map : {static_cast<QWidget *>(temperature->Pb_Internet), static_cast<QWidget *>(temperature->Lbl_Internet),
                             static_cast<QWidget *>(temperature->MyFrame_3_3_1)})
            setShown(map, view.map);
        setShown(temperature->DescriptionBox1, view.scaleHelp);
        setShown(temperature->Image_Temperature, view.scaleHelp);
        // Widgets that share a parent are stacked in order of creation; raise() puts the picture
        // above those that overlap it.
        if (view.scaleHelp)
            temperature->Image_Temperature->raise();
        // The default replaces what was typed; its twin follows.
        temperature->fld_td_max->setText(view.tdMax);
        // Leaves only this function object; the method makes the same test again for its own
        // remaining steps.
        if (!view.relayout)
            return;
        switch (view.colourSource) {
        case Inputs::InstallationView::ColourSource::SpecialMaterial:
            ColoresArmarioVisualizar(enclosure->lst_material->currentText(), enclosure->PropertiesListColors[0],
                                     enclosure->PropertiesListColors[1]);
            break;
        case Inputs::InstallationView::ColourSource::MaterialLabel:
            ColoresArmarioVisualizar(enclosure->fld_material->text(), enclosure->PropertiesListColors[0],
                                     enclosure->PropertiesListColors[1]);
            break;
        case Inputs::InstallationView::ColourSource::None:
            break;
        }
        // No value leaves the four controls as they are. True shows fld_material and lst_material,
        // false the two Outdoor ones, so this step does not show both pairs together.
        if (view.catalogueMaterial) {
            setShown(enclosure->fld_material, *view.catalogueMaterial);
            setShown(enclosure->lst_material, *view.catalogueMaterial);
            setShown(enclosure->Fld_Material_Outdoor, !*view.catalogueMaterial);
            setShown(enclosure->Lst_Material_Outdoor, !*view.catalogueMaterial);
        }
        if (view.mapFrame)
            setShown(temperature->MyFrame3_3, *view.mapFrame);
    });
    // From here on the other pages may not have taken the view yet, as they may still be waiting
    // to be built.
    if (!view.relayout)
        return;
    if (view.indoorTool)
        w->showInstallationViewTool(*view.indoorTool);
    w->layOutWindow();
    Seleccionar_Armario_Por_Defecto();
}

void ProjectDataPage::Chk_AreaInstalacion_Click(int)
{
    // Exactly one area: the private one when the public one is not chosen.
    setOptionChecked(Chk_AreaInstalacion[1], !Chk_AreaInstalacion[0]->isChecked());
    Seleccionar_Armario_Por_Defecto();
}

void ProjectDataPage::Lst_metros_pulgadas_Click()
{
    // Shows the controls of the chosen unit on the enclosure and temperature pages and sets their
    // captions. It captures nothing and takes all it needs as arguments, so that a copy can run
    // after this method has ended.
    const auto convert = [](ProjectDataPageHost *w, bool imperial, bool special, bool pagesFilled) {
        EnclosurePage *enclosure = w->enclosurePage();
        TemperaturePage *temperature = w->temperaturePage();
        struct Pair { QWidget *metric; QWidget *inches; };
        const Pair lists[] = {{enclosure->Lst_Alto1, enclosure->Lst_Alto1_Pulgadas},
                              {enclosure->Lst_Ancho1, enclosure->Lst_Ancho1_Pulgadas},
                              {enclosure->Lst_Profundo1, enclosure->Lst_Profundo1_Pulgadas}};
        const Pair sizes[] = {{enclosure->fld_alto2, enclosure->Fld_Alto2_Pulgadas},
                              {enclosure->fld_ancho2, enclosure->Fld_Ancho2_Pulgadas},
                              {enclosure->fld_profundo2, enclosure->Fld_Profundo2_Pulgadas}};
        // A special enclosure uses the size fields, others the lists. The visibility of the set
        // not in use is left alone.
        for (const Pair &pair : special ? sizes : lists) {
            pair.metric->setVisible(!imperial);
            pair.inches->setVisible(imperial);
        }
        if (imperial) {
            // Both sets are moved, also the one out of use, so each inch control lies where its
            // metric twin is.
            for (const Pair &pair : lists)
                pair.inches->move(pair.metric->pos());
            for (const Pair &pair : sizes)
                pair.inches->move(pair.metric->pos());
            temperature->Fld_h_Pies->move(temperature->fld_h->pos());
        }
        temperature->fld_h->setVisible(!imperial);
        temperature->Fld_h_Pies->setVisible(imperial);

        // The other captions with a unit first, then the ones named here from their texts.
        if (!pagesFilled)
            for (int page = 2; page <= 5; ++page)
                convertUnitCaptions(w->pagePanel(page), imperial);
        const QStringList captions = Inputs::dimensionCaptions(imperial);
        // Pairs captions with labels by position: captions[0] goes to Label11[7], captions[3] to
        // Label11[1]. dimensionCaptions must give at least six texts in this order.
        const int labels[6] = {7, 8, 9, 1, 2, 3};
        for (int k = 0; k < 6; ++k)
            if (QLabel *label = enclosure->Label11[labels[k]]) {
                // The text is set anew for either unit, so a metric text kept from the general
                // conversion would only be stale.
                label->setProperty(metricCaptionProperty, QVariant());
                label->setText(captions[k]);
            }
        if (QLabel *altitude = temperature->Label6[2]) {
            altitude->setProperty(metricCaptionProperty, QVariant());
            altitude->setText(Inputs::altitudeCaption(imperial));
        }
    };
    const QString stepName = QStringLiteral("Lst_Metros_Pulgadas_Click");
    runStep(stepName, [this, &convert, &stepName] {
        ProjectDataPageHost *w = m_host;
        const int position = Lst_metros_pulgadas->currentIndex();
        // -1, no entry chosen, is neither unit and changes nothing.
        if (!w || (position != 0 && position != 1))
            return;
        const bool imperial = position == 1;
        const std::optional<QString> kind = currentEnclosureKind(w);
        // Outer blanks and case do not count: " Especial " is special too. Without a selection the
        // enclosure counts as not special.
        const bool special = kind && kind->trimmed().compare(QLatin1String("ESPECIAL"), Qt::CaseInsensitive) == 0;
        // The captions of the window as it is now; the pages not filled yet follow once they are.
        const bool pagesFilled = w->pagesBuilt();
        // With the pages already built this reaches their captions too; otherwise convert does
        // pages 2 to 5 itself, which is what pagesFilled tells it.
        convertUnitCaptions(w->windowRoot(), imperial);
        // convert and stepName are captured by value, since their originals are gone if the pages
        // are built later. For the same reason the work has its own runStep: the outer one has
        // ended by then.
        w->whenPagesBuilt([w, imperial, special, pagesFilled, convert, stepName] {
            runStep(stepName, [&] { convert(w, imperial, special, pagesFilled); });
        });
    });
}

// Asks for a picture, has it rescaled into the logo and gives the result to the reports. Success
// is judged by the logo file, not by the absence of a failure.
void ProjectDataPage::MyButton_Importar_Logo_Click()
{
    QString path;
    const bool chosen = runStep(QStringLiteral("MyButton_Importar_Logo_Click"), [&path] {
        Prompts::FileRequest request;
        request.title = Cargar_Texto(9302);
        request.filter = Cargar_Texto(9303);
        request.folder = ProgramPaths::programFolder();
        path = Prompts::instance().openFileName(request);
    });
    if (!chosen || path.isEmpty()) {
        setNormalPointer();
        return;
    }
    if (!QFileInfo(path).isFile())
        return;
    auto quiet = [](const Failure &) {};
    // A picture that cannot be read leaves the logo as it was and goes no further.
    const QString before = logoFileToRead();
    // Taken before the rescaling, for comparison afterwards. If there was no logo file yet, the
    // time is invalid and differs from that of a new file.
    const QDateTime stamp = QFileInfo(before).lastModified();
    runGuarded([&] { Reescalar_Pictures(path, picOriginal, picResized); }, quiet);
    const QString logo = logoFileToRead();
    // The same path with the same time means nothing was written. A logo of 10:00 that is now of
    // 10:05 goes on, and so does a different path whatever its time.
    if (!QFileInfo(logo).isFile() || (logo == before && QFileInfo(logo).lastModified() == stamp))
        return;
    runGuarded([&logo] {
        frm_ver *viewer = frm_ver::instance();
        viewer->CargarNuevoLogoEnInformes(logo, viewer->fpSpread8);
    }, quiet);
}

void ProjectDataPage::Lst_Tension_Click()
{
    // A position without a voltage leaves fld_tension alone. Visibility is decided below from the
    // field's text, not the position, so it fits the voltage that stays.
    if (const std::optional<QString> voltage = Inputs::voltageOfPosition(Lst_Tension->currentIndex()))
        fld_tension->setText(*voltage);
    const bool shown = Inputs::frequencyShown(fld_tension->text());
    Lst_Frecuencia->setVisible(shown);
    setShown(Label6[6], shown);
}

void ProjectDataPage::Lst_Frecuencia_Click()
{
    // With no entry chosen the last frequency stays in its field.
    if (Lst_Frecuencia->currentIndex() >= 0)
        fld_frecuencia->setText(Lst_Frecuencia->currentText());
}

void ProjectDataPage::fld_intensidad_LostFocus()
{
    // The last argument lets apply bring this page forward; the host is tested when that happens,
    // not now.
    InputFields::apply(Inputs::currentCheck(fld_intensidad->text()), fld_intensidad, nullptr, [this] {
        if (m_host)
            m_host->showProjectDataPage();
    });
}
