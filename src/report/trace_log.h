#pragma once
// The trace log Log.txt in the data folder: one entry per event, appended, never read back.
#include <QString>

// Appends "<local date and time>:<message>" and a line end to Log.txt. The file is opened
// and closed for each entry; a failure loses that entry and is not reported.
void Escribir_Log(const QString &message);

// Deletes Log.txt so that the next entry starts it afresh; a failure is ignored.
void restartTraceLog();

// The file the entries go to.
QString traceLogFile();
