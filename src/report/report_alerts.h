#pragma once
// Message boxes of the report services. The core only hands the text on; the report viewer
// installs the handler that shows it (tests install their own).
#include <QString>

#include <functional>

using ReportAlertHandler = std::function<void(const QString &text)>;

// Sets the handler and returns the previous one.
ReportAlertHandler setReportAlertHandler(ReportAlertHandler handler);
void showReportAlert(const QString &text);
// True once a handler other than the default (which only logs) was set.
bool reportAlertHandlerSet();
