#pragma once
// Readable Qt values in test failure messages.
#include "report/sheet.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const Block &b, std::ostream *os)
{
    *os << "(" << b.col << "," << b.row << ")-(" << b.col2 << "," << b.row2 << ")";
}
