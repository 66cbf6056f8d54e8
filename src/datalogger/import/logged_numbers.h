#pragma once
// Logged numbers and the daily window: how a sample's texts become values and whether a
// sample belongs to the analysis.
#include "common/date_time.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// How the loggers' numbers are read: the temperature unit the window names and the user's
// decimal separator (SeparadorDecimal).
struct LoggedNumberFormat
{
    bool fahrenheit = false;
    QString separadorDecimal = QStringLiteral(".");
    bool humedadRequerida = false; // the test uses humidity and dew point: a sample must hold both
};

struct LoggedNumber
{
    double value = 0;
    bool overflow = false; // the text holds a number beyond the range of a double (value 0)
    bool empty = true;     // the text is empty or blank
    bool number = false;   // the text begins with a number
};

// What a logger can record: temperatures and dew points in degrees Celsius (once converted),
// relative humidity in percent.
inline constexpr double kLoggedTemperatureMin = -100, kLoggedTemperatureMax = 200;
inline constexpr double kLoggedHumidityMin = 0, kLoggedHumidityMax = 100;

// One logged number: its first "." (else its first ",", else the locale's separator when that
// is none of ";", "." and ",") is the decimal point, the text read by the leading-number rule,
// a temperature converted from Fahrenheit when the format says so, rounded to two decimals
// (halves away from zero). Empty or blank texts give 0 unconverted; letters give 0.
LoggedNumber ConvierteTextoADouble(QByteArrayView text, bool esTemperatura, const LoggedNumberFormat &format);
// The common form of a logged number, "[-]digits[.digits]" with "." or "," and at most twelve
// digits, two of them decimals, and nothing around it: read straight, as it is its own
// two-decimal rounding. False for any other text.
inline bool plainLoggedNumber(QByteArrayView text, double &value)
{
    if (text.isEmpty() || text.size() > 17)
        return false;
    const char *p = text.data();
    const char *const end = p + text.size();
    const bool negative = *p == '-';
    p += negative;
    qint64 digits = 0;
    const char *const whole = p;
    while (p < end && unsigned(*p - '0') <= 9)
        digits = digits * 10 + (*p++ - '0');
    qsizetype count = p - whole, decimals = 0;
    if (p < end && (*p == '.' || *p == ',')) {
        const char *const fraction = ++p;
        while (p < end && unsigned(*p - '0') <= 9)
            digits = digits * 10 + (*p++ - '0');
        decimals = p - fraction;
        count += decimals;
    }
    if (p != end || count == 0 || count > 12 || decimals > 2)
        return false;
    static constexpr double kPowers[] = {1, 10, 100};
    const double v = double(digits) / kPowers[decimals];
    value = (negative ? -v : v) + 0.0;
    return true;
}
LoggedNumber ConvierteTextoADouble(const QString &text, bool esTemperatura, const LoggedNumberFormat &format);

// The analysis period and the daily window: the values of DTPicker1 (0) to (3).
struct AnalysisWindow
{
    DateTime inicio = DateTime::noDate();
    DateTime final_ = DateTime::noEnd();
    DateTime horaInicio;                         // time of day used
    DateTime horaFinal = DateTime(86399.0 / 86400.0);

    // The same in whole seconds, for checking many samples.
    struct Bounds
    {
        qint64 start = 0, end = 0;
        int fromSecond = 0, toSecond = 0;
    };
    Bounds bounds() const;
};

// Seconds on one time line from the zero date-time, and back.
qint64 secondsOf(const DateTime &value);
DateTime dateTimeOfSeconds(qint64 seconds);
// Whole seconds of a time of day (0..86399).
int secondOfDay(const DateTime &value);

// A sample at `seconds` (its time of day `timeOfDay` in seconds) lies in the closed period and
// in the closed daily window, compared in whole seconds.
bool ComprovarIntervaloFechasCorrecto(qint64 seconds, int timeOfDay, const AnalysisWindow &window);
inline bool ComprovarIntervaloFechasCorrecto(qint64 seconds, int timeOfDay, const AnalysisWindow::Bounds &b)
{
    return seconds >= b.start && seconds <= b.end && timeOfDay >= b.fromSecond && timeOfDay <= b.toSecond;
}
bool ComprovarIntervaloFechasCorrecto(const DateTime &fechaFicheroCompleta, const DateTime &horaFichero,
                                      const AnalysisWindow &window);

// Reads the date and time fields of sample lines. Dates go through DateTime::parse, each
// distinct text once; times of the plain form h:mm[:ss] are read directly, others through
// DateTime::parse. None when the text is no date (no time of day).
class SampleTimeReader
{
public:
    std::optional<qint64> dayNumber(QByteArrayView text);  // days from the zero date
    static std::optional<int> timeOfDay(QByteArrayView text); // seconds since midnight

private:
    QByteArray m_lastText;
    std::optional<qint64> m_lastDay;
    bool m_haveLast = false;
};
