#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the platform starts, so
// that the first text measured does not wait for it. wait() before the first window is built.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    void wait();

private:
    std::thread m_thread;
};
