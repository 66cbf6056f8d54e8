#pragma once
// What the results window and its solutions panel need of the window they belong to.
#include "common/installed_host.h"

class QWidget;

class ResultsHost
{
public:
    virtual ~ResultsHost() = default;
    // False only when there is no design window to work on.
    virtual bool hasDesignWindow() const = 0;
    // Chk_TipoProyecto(0); true when the project-data page is missing.
    virtual bool isIndoorProject() const = 0;
    // Lst_Tension: selects the voltage (or runs its click when it is already selected);
    // false when the list has no such entry.
    virtual bool selectVoltage(int index) = 0;
    // Lst_metros_pulgadas; 0 without one.
    virtual int lengthUnitsIndex() const = 0;
    // Picture_Resultados, where the results window docks; nullptr without one.
    virtual QWidget *resultsContainer() const = 0;
    // Enabled, shown and given the focus again when the results window is refused its close.
    virtual void bringBack() = 0;
};

// The host of the program's results window, set once by the design window (nullptr: none).
inline ResultsHost *resultsHost() { return installedHost<ResultsHost>(); }
inline void setResultsHost(ResultsHost *host) { installedHost<ResultsHost>() = host; }
