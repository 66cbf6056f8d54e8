/*
 * Fills the position list, captions and tooltips of the host's page from the shared position
 * texts, entry k matching tile k; without a host or page it does nothing.
 */
#include "enclosure/installation_positions_panel.h"

#include "enclosure/enclosure_page.h"
#include "enclosure/enclosure_page_host.h"
#include "common/page_parts_widget.h"
#include "project/family_tiles.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void Cargar_Modos_Colocacion()
{
    EnclosurePageHost *host = enclosurePageHost();
    EnclosurePage *page = host ? host->enclosurePage() : nullptr;
    if (!page)
        return;
    // Clearing and refilling move the current index, which would otherwise signal a choice nobody
    // made.
    const QSignalBlocker quiet(page->lst_modo_colocacion);
    page->lst_modo_colocacion->clear();
    for (int k = 0; k <= 6; ++k)
        page->lst_modo_colocacion->addItem(positionShortText(k));
    // The first entry added to an empty combo box becomes current, so the selection is removed
    // afterwards.
    page->lst_modo_colocacion->setCurrentIndex(-1);
    for (int k = 0; k <= 6; ++k) {
        page->Lbl_Modo_Colocacion[k]->setText(positionShortText(k));
        page->C1Elastic_Modo_Colocacion[k]->setToolTip(positionLongText(k));
        page->Chk_Modo_Colocacion[k]->setText(QString());
    }
}
