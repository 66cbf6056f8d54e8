#pragma once
// A failed step: the number, source and text that the error boxes show.
#include <QString>
#include <exception>

class Failure : public std::exception
{
public:
    Failure(int number, QString source, QString description)
        : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
          m_what(m_description.toUtf8())
    {
    }

    int number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The common failures of the number conversions.
    static Failure overflow() { return Failure(6, QStringLiteral("Vetrisol"), QStringLiteral("Overflow")); }
    static Failure typeMismatch() { return Failure(13, QStringLiteral("Vetrisol"), QStringLiteral("Type mismatch")); }
    static Failure divisionByZero() { return Failure(11, QStringLiteral("Vetrisol"), QStringLiteral("Division by zero")); }

private:
    int m_number;
    QString m_source;
    QString m_description;
    QByteArray m_what;
};
