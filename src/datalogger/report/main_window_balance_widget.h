#pragma once
// Page 1's work for report page 9, done by the main window's balance.
#include "datalogger/report/logger_report.h"

class MainWindowBalance : public LoggerReportBalance
{
public:
    void calculoSuperficie() override;
    void calculosIniciales() override;
};
