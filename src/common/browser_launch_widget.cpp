#include "common/browser_launch_widget.h"

#include "common/desktop_open.h"
#include "common/external_programs.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <QUrl>

void AbrirFirefoxOrChrome(QWidget *owner, const QString &address, int messageNumber)
{
    runGuarded([&] {
        // The message names the address.
        const auto browsers = [&address](const QUrl &) {
            return ExternalPrograms::openAddress(
                address, ExternalPrograms::findOnPath, ExternalPrograms::startDetached, [](const QString &a) {
                    const QUrl url = QUrl::fromUserInput(a);
                    return url.isValid() && !a.trimmed().isEmpty() && Desktop::open(url);
                });
        };
        Desktop::openOrSay(QUrl::fromUserInput(address), Cargar_Texto(messageNumber) + QStringLiteral("\r\n%1"),
                           programTitle, browsers);
    }, [](const Failure &f) { showErrorBox(QStringLiteral("AbrirFirefoxOrChrome"), f); });
}
