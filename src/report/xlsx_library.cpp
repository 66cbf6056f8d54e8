/*
 * Loads the spreadsheet library at run time and hands out a table of its functions. The first call
 * does the work under a once flag; its outcome, table or problem text, serves later calls, so a
 * failed load is not retried.
 */
#include "report/xlsx_library.h"

#include "common/failure.h"

#include <QString>

#include <dlfcn.h>
#include <mutex>

static_assert(sizeof(VETRISOL_XLSXWRITER_LIBRARY) > 1, "the library's name is set by the build");

const XlsxLibrary &xlsxLibrary()
{
    static XlsxLibrary library;
    static QString problem;
    static std::once_flag once;
    std::call_once(once, [] {
        void *handle = dlopen(VETRISOL_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            problem = QString::fromLocal8Bit(dlerror());
            return;
        }
        // Filled aside and copied to `library` only when complete, so a missing function leaves no
        // half-filled table. The handle stays open because the pointers need the library mapped.
        XlsxLibrary found;
#define VETRISOL_XLSX_RESOLVE(name)                                                               \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, #name));                    \
    if (!found.name) {                                                                            \
        problem = QStringLiteral(VETRISOL_XLSXWRITER_LIBRARY ": no " #name);                      \
        return;                                                                                   \
    }
        VETRISOL_XLSX_FUNCTIONS(VETRISOL_XLSX_RESOLVE)
#undef VETRISOL_XLSX_RESOLVE
        library = found;
    });
    if (!problem.isEmpty())
        throw Failure(75, QStringLiteral("Vetrisol"), QStringLiteral("The workbook library could not be loaded: ") + problem);
    return library;
}
