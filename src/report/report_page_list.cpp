/*
 * Builds the list of report pages to show and moves through it. inicio numbers the pages in use
 * from 1 and ties each to a tab; posicionar turns such a position into a page, shows that page's
 * grid and marks its tab. The tab and arrow handlers all end in posicionar and rely on the
 * positions and total that inicio stored as text, so inicio has to run first.
 */
#include "report/report_page_list.h"

#include "common/number_text.h"
#include "report/report_state.h"
#include "report/sheet_services.h"

#include <algorithm>

namespace {
// A number stored as text, read the usual way; 0 when it does not fit.
int numberIn(const QString &text)
{
    try {
        return toInt16(leadingNumber(text));
    } catch (...) {
        return 0;
    }
}

// With pages 1, 3 and 8 in use, the third call gets count 2: pagina[3] becomes "8", and tabTag[6]
// becomes "3". Entry 0 of pagina is never written.
void addPage(ReportPageList &list, int &count, int page, int tab)
{
    const int position = count + 1;
    list.pagina[position] = QString::number(page);
    list.tabTag[tab] = QString::number(position);
    count = position;
    list.tabVisible[tab] = true;
}

void show(ReportPageList &list, int position, ReportGrids &grids)
{
    list.fld_numero1 = QString::number(position);
    PageList::posicionar(list, qint16(position), grids);
}
} // namespace

// The lowest visible grid wins. There is no grid 8, and 0 means that none is shown.
int ReportPageList::shownGrid() const
{
    for (int g : {1, 2, 3, 4, 5, 6, 7, 9})
        if (gridVisible[g])
            return g;
    return 0;
}

namespace PageList {
void inicio(ReportPageList &list, const PageListInputs &in, ReportGrids &grids)
{
    list.fld_numero1 = QStringLiteral("1");
    // Hiding the tabs is enough to retire an earlier build: old tags may remain, but posicionar
    // ignores those of hidden tabs.
    list.tabVisible.fill(false);
    // The list never ends up empty: page 1 is left out only when Informe_Datalogger is 1, and that
    // same flag adds page 9 below.
    int count = 0;
    // A test's report is its analysis page: the design's project-data page, which a test
    // does not fill, is left out once the analysis page is there.
    if (!(in.testProject && Informe_Datalogger == 1))
        addPage(list, count, 1, 0);

    if (in.chk_desconocida && leadingNumber(in.fld_pd_desconocida) > 0)
        addPage(list, count, 2, 1);
    if (Informe_Ventiladores == 1) {
        if (in.chk_ventilador_tag != QLatin1String("FANBOX")) {
            // Only the fan-box report sets the second picture; a plain fan report never
            // shows what an earlier fan-box run left there.
            Dibujo_Ventilador_2.clear();
            QString lateral = QStringLiteral("LATERAL");
            cargar_esquema_fpSpread(Dibujo_Ventilador, lateral, grids.fpSpread7, 4);
            if (!Dibujo_Ventilador_2.isEmpty()) {
                QString techo = QStringLiteral("TECHO");
                cargar_esquema_fpSpread(Dibujo_Ventilador_2, techo, grids.fpSpread7, 4);
            }
        }
        // Fan-box reports get the page too; only the drawing above is skipped for them.
        addPage(list, count, 3, 2);
    }
    if (Informe_Climatizadores == 1)
        addPage(list, count, 4, 3);
    // Page numbers and tabs run apart from here: no page 5 is listed, so page 6 belongs to tab 4
    // and page 7 to tab 5.
    if (Informe_Intercambiador_Agua == 1)
        addPage(list, count, 6, 4);
    if (Informe_Intercambiador_Aire == 1)
        addPage(list, count, 7, 5);
    if (Informe_Resistencias == 1)
        addPage(list, count, 8, 6);
    if (Informe_Datalogger == 1)
        addPage(list, count, 9, 7);
    list.fld_total1 = QString::number(count);
    if (list.pagina[1] != QLatin1String("1")) {
        posicionar(list, 1, grids); // the test's analysis page stands first
        return;
    }
    list.gridVisible[1] = true;
    // On the first build the tabs had no positions when position 1 was shown: mark its tab.
    if (std::none_of(list.tabCurrent.begin(), list.tabCurrent.end(), [](bool c) { return c; }))
        list.tabCurrent[0] = true;
}

void posicionar(ReportPageList &list, qint16 numero_pagina, ReportGrids &grids)
{
    int page = 0;
    // A position outside the array, or an entry that cannot be read, leaves 0 and falls back to
    // page 1.
    if (numero_pagina >= 0 && numero_pagina < qint16(list.pagina.size()))
        page = numberIn(list.pagina[numero_pagina]);
    if (page == 0)
        page = 1;
    for (int g : {1, 2, 3, 4, 5, 6, 7, 9})
        list.gridVisible[g] = false;
    // A result of 0 means no grid for the page, and all of them stay hidden.
    if (const int g = reportGridOfPage(page))
        list.gridVisible[g] = true;
    if (page == 4)
        inicializar_fpSpread(grids.fpSpread3);
    // Puts each grid's selection back to the first cell. A failing grid is passed over so that the
    // others and the tab marks still get their turn.
    for (Workbook *grid : grids.pageGrids()) {
        try {
            grid->sheet().selectBlock(1, 1, 1, 1);
        } catch (...) {
        }
    }
    // Compares positions, not page numbers, so a fallback to page 1 does not mark tab 0 by itself.
    for (int i = 0; i < 8; ++i)
        list.tabCurrent[i] = list.tabVisible[i] && numberIn(list.tabTag[i]) == numero_pagina;
}

void Pb_Boton2_Click(ReportPageList &list, qint16 index, ReportGrids &grids)
{
    if (index < 0 || index > 7)
        return;
    // posicionar works these marks out again and keeps one only for a visible tab whose tag is the
    // position.
    for (int i = 0; i < 8; ++i)
        list.tabCurrent[i] = i == index;
    list.fld_numero1 = list.tabTag[index];
    posicionar(list, qint16(numberIn(list.fld_numero1)), grids);
}

void pb_first1_Click(ReportPageList &list, ReportGrids &grids) { show(list, 1, grids); }

void pb_previous1_Click(ReportPageList &list, ReportGrids &grids)
{
    const int position = numberIn(list.fld_numero1);
    if (position > 1)
        show(list, position - 1, grids);
}

// Does nothing on the last page: with a total of 3, position 2 moves to 3 and position 3 stays.
void pb_next1_Click(ReportPageList &list, ReportGrids &grids)
{
    const int position = numberIn(list.fld_numero1);
    if (numberIn(list.fld_total1) > position)
        show(list, position + 1, grids);
}

void pb_last1_Click(ReportPageList &list, ReportGrids &grids) { show(list, numberIn(list.fld_total1), grids); }

QList<int> listedPages(const ReportPageList &list)
{
    QList<int> pages;
    const int count = numberIn(list.fld_total1);
    // Stops at the total, since entries beyond it may come from a longer, earlier list.
    for (int k = 1; k <= count && k < int(list.pagina.size()); ++k)
        pages.append(numberIn(list.pagina[k]));
    return pages;
}
} // namespace PageList
