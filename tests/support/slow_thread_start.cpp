// Preloaded into a program under test: after starting one of the process's first two threads
// the starting thread waits 20 ms, and the new thread stays 100 ms longer once its work is
// done. The new thread's first work thus runs ahead of what the starting thread does next,
// and the new thread is still there when that is done: a start-up race made all but certain.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <ctime>

namespace {
struct Work
{
    void *(*start)(void *);
    void *argument;
};

void pause(long milliseconds)
{
    const timespec time{0, milliseconds * 1000 * 1000};
    nanosleep(&time, nullptr);
}

void *runThenStay(void *work)
{
    const Work w = *static_cast<Work *>(work);
    delete static_cast<Work *>(work);
    void *result = w.start(w.argument);
    pause(100);
    return result;
}
} // namespace

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                              void *argument)
{
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static std::atomic<int> created{0};
    const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (created.fetch_add(1) >= 2)
        return real(thread, attributes, start, argument);
    auto *work = new Work{start, argument};
    const int result = real(thread, attributes, runThenStay, work);
    if (result != 0) {
        delete work;
        return result;
    }
    pause(20);
    return result;
}
