#pragma once
// What the logger workspace needs of the design window it belongs to: page 1's balance for
// report page 9 (LoggerReportBalance) and the calls below. Without a design window each does
// nothing.
#include "common/installed_host.h"
#include "datalogger/report/hand_over.h"
#include "datalogger/report/logger_report.h"

#include <QtGlobal>

class QWidget;

class LoggerWorkspaceHost : public LoggerReportBalance
{
public:
    // The window the workspace is loaded into; nullptr without one.
    virtual QWidget *workspaceParent() const = 0;
    // lst_modo_colocacion; -1 without one.
    virtual qint16 mountingMode() const = 0;
    // Pb_Aceptar's copy into the design's temperature and power pages.
    virtual void handOverResults(const HandOverSource &source) = 0;
};

// The host of the program's workspace, set once by the design window (nullptr: none).
inline LoggerWorkspaceHost *loggerWorkspaceHost() { return installedHost<LoggerWorkspaceHost>(); }
inline void setLoggerWorkspaceHost(LoggerWorkspaceHost *host) { installedHost<LoggerWorkspaceHost>() = host; }
