/*
 * Holds the out-of-line definition of the host interface's virtual destructor.
 */
#include "thermal/design_window_host.h"

DesignWindowHost::~DesignWindowHost() = default;
