/*
 * Keeps one pointer to the viewer's host, null until set.
 */
#include "report/report_viewer_host.h"

namespace {
ReportViewerHost *g_host = nullptr;
}

ReportViewerHost *reportViewerHost()
{
    return g_host;
}

void setReportViewerHost(ReportViewerHost *host)
{
    g_host = host;
}
