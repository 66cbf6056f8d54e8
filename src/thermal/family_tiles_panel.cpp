/*
 * Brings the picture, enabled state and text colour of the family tiles into line with the tick
 * boxes of the solution page. The window and page come from the host, and the enclosure case is
 * worked out once from the project state. Each family then gets a look from these, which is
 * applied to its tile. Tiles change one after another, so a missing picture at family 3 leaves
 * tiles 1 and 2 already updated.
 */
#include "thermal/family_tiles_panel.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/page_parts_widget.h"
#include "common/program_paths.h"
#include "project/family_tiles.h"
#include "project/project_state.h"
#include "thermal/design_window_host.h"
#include "thermal/solution_page.h"

#include <QCheckBox>
#include <QAbstractButton>

void Actualizar_Imagenes_Familias()
{
    DesignWindowHost *host = designWindowHost();
    QWidget *window = host ? host->window() : nullptr;
    SolutionPage *page = window ? host->solutionPage() : nullptr;
    const auto *indoorOption = window ? window->findChild<QAbstractButton *>(QStringLiteral("Chk_TipoProyecto(0)")) : nullptr;
    if (!page || !indoorOption)
        return;
    const bool indoor = indoorOption->isChecked();
    const bool fanBox = EsCasoArmarioOutdoor2(Numero_Armarios, Armarios, indoor, Ruta_Base_Datos()) != 0;
    for (int family = 1; family <= 5; ++family) {
        // A family the edition hides (its box hidden) is not offered: its tile is off.
        const bool offered = !page->familyCheck(family)->isHidden();
        FamilyTileLook look = familyTileLook(family, offered && page->familyCheck(family)->isEnabled(), fanBox);
        // Without this a hidden family would count as refused and its tile could turn red.
        if (!offered)
            look.markImpossible = false;
        const QPixmap picture = PageParts::programPicture(look.picture);
        // Tested before the tile is touched, so the failing family keeps its former look.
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
