#include "thermal/design_window_host.h"

namespace {
DesignWindowHost *installedHost = nullptr;
} // namespace

DesignWindowHost::~DesignWindowHost() = default;

DesignWindowHost *designWindowHost() { return installedHost; }

void setDesignWindowHost(DesignWindowHost *host) { installedHost = host; }
