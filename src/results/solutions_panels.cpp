/*
 * Holds the one registered panel pointer, not owned; passing nullptr withdraws it.
 */
#include "results/solutions_panels.h"

namespace {
SolutionsPanels *installed = nullptr;
}

SolutionsPanels::~SolutionsPanels() = default;

SolutionsPanels *solutionsPanels()
{
    return installed;
}

void setSolutionsPanels(SolutionsPanels *panels)
{
    installed = panels;
}
