/*
 * Holds one optional locale for the whole process; while it is empty, get() reads the current
 * default locale at each call.
 */
#include "common/regional_locale.h"

#include <optional>

namespace RegionalLocale {
namespace {
std::optional<QLocale> &kept()
{
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

QLocale get()
{
    return kept() ? *kept() : QLocale();
}

void keep(const QLocale &locale)
{
    kept() = locale;
}

void reset()
{
    kept().reset();
}
} // namespace RegionalLocale
