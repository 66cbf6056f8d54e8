#include "common/browser_launch_widget.h"

#include "common/external_programs.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"

#include <QDesktopServices>
#include <QUrl>

void AbrirFirefoxOrChrome(QWidget *owner, const QString &address, int messageNumber)
{
    runGuarded([&] {
        const bool opened = ExternalPrograms::openAddress(
            address, ExternalPrograms::findOnPath, ExternalPrograms::startDetached, [](const QString &a) {
                const QUrl url = QUrl::fromUserInput(a);
                return url.isValid() && !a.trimmed().isEmpty() && QDesktopServices::openUrl(url);
            });
        if (!opened)
            Prompts::instance().message(Cargar_Texto(messageNumber), programTitle, Prompts::Icon::Exclamation);
    }, [](const Failure &f) { showErrorBox(QStringLiteral("AbrirFirefoxOrChrome"), f); });
}
