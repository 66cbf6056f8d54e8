/*
 * Shows the data-logger page by clicking tab 7 in code.
 */
#include "report/report_tab_view.h"

#include "report/report_viewer_window.h"

void selectDataloggerReportPage()
{
    frm_ver::instance()->Pb_Boton2_Click(7);
}
