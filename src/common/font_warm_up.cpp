#include "common/font_warm_up.h"

#include <dlfcn.h>

FontWarmUp::FontWarmUp()
{
    // The font library is already loaded by the GUI library; without it there is nothing to do.
    using InitFunction = int (*)();
    if (auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit")))
        m_thread = std::thread([init] { init(); });
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
