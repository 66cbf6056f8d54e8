/*
 * Keeps one replaceable alert handler, which logs a warning until another is set; setting one
 * returns the previous, so a caller can put it back.
 */
#include "report/report_alerts.h"

#include <QDebug>

namespace {
ReportAlertHandler &handler()
{
    static ReportAlertHandler h = [](const QString &text) { qWarning().noquote() << text; };
    return h;
}
bool handlerSet = false;
} // namespace

bool reportAlertHandlerSet() { return handlerSet; }

ReportAlertHandler setReportAlertHandler(ReportAlertHandler h)
{
    ReportAlertHandler old = handler();
    handler() = std::move(h);
    handlerSet = true;
    return old;
}

void showReportAlert(const QString &text)
{
    // An empty handler drops the text.
    if (handler())
        handler()(text);
}
