#pragma once
// The user's regional settings for numbers and for dates written as numbers. An edition makes
// its own language the default locale (month names, Qt's dialogs); numbers and the short
// numeric dates keep the regional settings the program started with.
#include <QLocale>

namespace RegionalLocale {
// The regional settings: those kept by keep(), else the default locale (QLocale()).
QLocale get();
// Keeps the locale as the regional settings, whatever the default locale becomes after.
void keep(const QLocale &locale);
// Back to following the default locale.
void reset();
} // namespace RegionalLocale
