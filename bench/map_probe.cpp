// map_probe PROGRAM [ARGS...]: starts PROGRAM on the X display of $DISPLAY and prints
// "MAP_MS <ms> PEAK_KIB <kib>": the milliseconds from the start to the MapNotify of the
// program's first top-level window at least 200 px wide, and the program's peak resident size
// one second after that. Then it ends the program. What a user sees of a start: the window.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

long peakKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_probe: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double mappedAt = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (mappedAt < 0 && msSince(start) < 30000) {
        while (mappedAt < 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect
                || event.xmap.event != DefaultRootWindow(display))
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= 200)
                mappedAt = msSince(start);
        }
        if (mappedAt < 0 && waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "map_probe: %s ended before showing a window\n", argv[1]);
            return 1;
        }
        poll(&connection, 1, 20);
    }
    if (mappedAt < 0) {
        kill(child, SIGKILL);
        std::fprintf(stderr, "map_probe: no window within 30 s\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long peak = peakKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("MAP_MS %.1f PEAK_KIB %ld\n", mappedAt, peak);
    XCloseDisplay(display);
    return 0;
}
