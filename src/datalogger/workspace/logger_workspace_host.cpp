/*
 * Keeps one program-wide host pointer, null until set, and never deletes it.
 */
#include "datalogger/workspace/logger_workspace_host.h"

namespace {
LoggerWorkspaceHost *g_host = nullptr;
}

LoggerWorkspaceHost *loggerWorkspaceHost()
{
    return g_host;
}

void setLoggerWorkspaceHost(LoggerWorkspaceHost *host)
{
    g_host = host;
}
