/*
 * Keeps one plain pointer to the host, null until set, never deleted here.
 */
#include "enclosure/enclosure_page_host.h"

namespace {
EnclosurePageHost *theHost = nullptr;
}

EnclosurePageHost *enclosurePageHost()
{
    return theHost;
}

void setEnclosurePageHost(EnclosurePageHost *host)
{
    theHost = host;
}
