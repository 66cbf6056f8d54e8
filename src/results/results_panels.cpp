/*
 * Holds the registered results panels, without owning them, and raises the failure for unknown
 * control names.
 */
#include "results/results_panels.h"

#include "common/failure.h"

namespace {
ResultsPanels *g_panels = nullptr;
}

ResultsPanels::~ResultsPanels()
{
    // A panel that has since been replaced leaves its successor registered.
    if (g_panels == this)
        g_panels = nullptr;
}

ResultsPanels *resultsPanels() { return g_panels; }

void setResultsPanels(ResultsPanels *panels) { g_panels = panels; }

void unknownResultsControl(const QString &name)
{
    throw Failure(340, QStringLiteral("Vetrisol"), QStringLiteral("Control array element '%1' doesn't exist").arg(name));
}
