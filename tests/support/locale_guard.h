#pragma once
// Sets the default locale (and, when asked, the C library's) for one scope and puts the
// previous one back.
#include <QLocale>
#include <clocale>
#include <string>

class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale, const char *cLocale = nullptr)
    {
        QLocale::setDefault(locale);
        if (cLocale) {
            m_cPrevious = std::setlocale(LC_ALL, nullptr);
            std::setlocale(LC_ALL, cLocale);
            m_restoreC = true;
        }
    }
    ~LocaleGuard()
    {
        QLocale::setDefault(m_previous);
        if (m_restoreC)
            std::setlocale(LC_ALL, m_cPrevious.c_str());
    }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale m_previous;
    std::string m_cPrevious;
    bool m_restoreC = false;
};
