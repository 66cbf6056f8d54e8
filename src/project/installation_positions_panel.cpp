/*
 * Fills the installation position controls of the enclosure page and restyles the five family
 * tiles of the solution page. Both functions reach their pages through projectPagesHost() and
 * return without doing anything while a page they need is absent. The tiles take their state from
 * the tick boxes of the solution page and from the project data, so they must be refreshed after
 * either changes.
 */
#include "project/installation_positions_panel.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/program_paths.h"
#include "enclosure/enclosure_page.h"
#include "common/page_parts_widget.h"
#include "inputs/project_data_page.h"
#include "thermal/solution_page.h"
#include "project/family_tiles.h"
#include "project/project_pages_host.h"
#include "project/project_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void Cargar_Modos_Colocacion()
{
    ProjectPagesHost *host = projectPagesHost();
    EnclosurePage *page = host ? host->enclosurePage() : nullptr;
    if (!page)
        return;
    // Clearing and refilling the list would otherwise report index changes to whoever listens;
    // signals stay blocked until the function returns.
    const QSignalBlocker quiet(page->lst_modo_colocacion);
    page->lst_modo_colocacion->clear();
    for (int k = 0; k <= 6; ++k)
        page->lst_modo_colocacion->addItem(positionShortText(k));
    // A combo box selects its first item by itself when it was empty, so the selection is taken
    // away again after the filling.
    page->lst_modo_colocacion->setCurrentIndex(-1);
    for (int k = 0; k <= 6; ++k) {
        page->Lbl_Modo_Colocacion[k]->setText(positionShortText(k));
        page->C1Elastic_Modo_Colocacion[k]->setToolTip(positionLongText(k));
        page->Chk_Modo_Colocacion[k]->setText(QString());
    }
}

void Actualizar_Imagenes_Familias()
{
    ProjectPagesHost *host = projectPagesHost();
    SolutionPage *page = host ? host->solutionPage() : nullptr;
    ProjectDataPage *data = host ? host->projectDataPage() : nullptr;
    if (!page || !data)
        return;
    const bool indoor = data->Chk_TipoProyecto[0]->isChecked();
    const bool fanBox = EsCasoArmarioOutdoor2(Numero_Armarios, Armarios, indoor, Ruta_Base_Datos()) != 0;
    for (int family = 1; family <= 5; ++family) {
        // A family the edition hides (its box hidden) is not offered: its tile is off.
        const bool offered = !page->familyCheck(family)->isHidden();
        FamilyTileLook look = familyTileLook(family, offered && page->familyCheck(family)->isEnabled(), fanBox);
        if (!offered)
            look.markImpossible = false;
        // A picture that cannot be loaded throws before this tile is touched: earlier families
        // already have their new look, later ones keep the old.
        const QPixmap picture = PageParts::programPicture(look.picture);
        if (picture.isNull())
            throw Failure(53, QStringLiteral("Vetrisol"),
                          QStringLiteral("File not found: ") + ProgramPaths::resolve(look.picture));
        PictureTile *tile = page->tile(family);
        tile->setPicture(picture);
        tile->setEnabled(look.enabled);
        // Red exactly while the family is refused; else the page's colour.
        tile->setTextColor(look.markImpossible ? QColor(255, 0, 0) : QColor());
    }
}
