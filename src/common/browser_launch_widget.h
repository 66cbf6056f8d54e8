#pragma once
// Opening a web address from the windows.
#include <QString>

class QWidget;

// Opens the address in Firefox or Chrome when one is installed, else through the desktop's
// default handler; when nothing opens it, shows the message of the given number and the
// address.
void AbrirFirefoxOrChrome(QWidget *owner, const QString &address, int messageNumber);
