/*
 * Keeps the pages' host in one pointer, null until set.
 */
#include "project/project_pages_host.h"

namespace {
ProjectPagesHost *theHost = nullptr;
}

ProjectPagesHost *projectPagesHost()
{
    return theHost;
}

void setProjectPagesHost(ProjectPagesHost *host)
{
    theHost = host;
}
