/*
 * Builds the Spanish error text of a failure and turns standard exceptions into Failure values.
 */
#include "common/step_errors.h"

QString standardErrorText(const QString &procedure, const Failure &failure)
{
    return QStringLiteral("Error en '") + procedure + QStringLiteral("' # ") + QString::number(failure.number())
        + QStringLiteral(" fue generado por ") + failure.source() + u'\r' + failure.description();
}

Failure asFailure(const std::exception &error)
{
    // A Failure caught as std::exception keeps its number and source; others get 0.
    if (const auto *failure = dynamic_cast<const Failure *>(&error))
        return *failure;
    return Failure(0, QStringLiteral("Vetrisol"), QString::fromUtf8(error.what()));
}
