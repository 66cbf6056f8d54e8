#pragma once
// The one host of its kind that the main window installs for the code that needs it:
// nullptr while no window has installed one.
template <class Host>
Host *&installedHost()
{
    static Host *host = nullptr;
    return host;
}
