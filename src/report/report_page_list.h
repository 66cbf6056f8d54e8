#pragma once
// The viewer's page list and navigation as plain state: which page each list position holds,
// the position on show, the tabs' tags, visibility and style, and the grid on show. The
// viewer window applies this state to its controls.
#include "report/report_pages.h"

#include <QString>

#include <array>

struct ReportPageList
{
    std::array<QString, 9> pagina;          // slot k: page id at list position k (slot 0 unused)
    QString fld_numero1;                     // position on show
    QString fld_total1;                      // number of listed pages
    std::array<QString, 8> tabTag;           // list position of each tab's page
    std::array<bool, 8> tabVisible{true, true, true, true, true, true, true, false};
    std::array<bool, 8> tabCurrent{true, false, false, false, false, false, false, false};  // bold caption
    std::array<bool, 10> gridVisible{false, true};  // by fpSpread number (1..9); fpSpread1 at first

    // The first visible page grid in the order 1, 2, 3, 4, 5, 6, 7, 9; 0 when none is.
    int shownGrid() const;
};

// What the list reads from the main window.
struct PageListInputs
{
    bool chk_desconocida = false;            // power estimated from the equipment list
    QString fld_pd_desconocida;              // estimated power, W
    QString chk_ventilador_tag;              // "FANBOX" after a fan-box tick
    bool testProject = false;                // a data-logger test (project kinds 2 to 5)
};

namespace PageList {
// Builds the list from the present flags (the report state) and places the fan diagrams on
// fpSpread7 for a plain fan report. Makes fpSpread1 visible; restyles no tab, except that
// the first tab is marked current when no tab is.
void inicio(ReportPageList &list, const PageListInputs &inputs, ReportGrids &grids);
// Shows the page at a list position; an empty or unreadable slot shows page 1.
void posicionar(ReportPageList &list, qint16 numero_pagina, ReportGrids &grids);
void Pb_Boton2_Click(ReportPageList &list, qint16 index, ReportGrids &grids);
void pb_first1_Click(ReportPageList &list, ReportGrids &grids);
void pb_previous1_Click(ReportPageList &list, ReportGrids &grids);
void pb_next1_Click(ReportPageList &list, ReportGrids &grids);
void pb_last1_Click(ReportPageList &list, ReportGrids &grids);
// The page ids of positions 1..count, as listed.
QList<int> listedPages(const ReportPageList &list);
} // namespace PageList
