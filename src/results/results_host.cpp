/*
 * Holds the pointer to the current results host, without owning it.
 */
#include "results/results_host.h"

namespace {
ResultsHost *g_host = nullptr;
}

ResultsHost *resultsHost()
{
    return g_host;
}

void setResultsHost(ResultsHost *host)
{
    g_host = host;
}
