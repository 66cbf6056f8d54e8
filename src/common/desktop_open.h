#pragma once
// Opening a file or an address with the desktop's own program for it (a PDF reader, the
// browser). Tests put an opener of their own in its place.
#include <QString>
#include <QUrl>

#include <functional>

// No program could open a document or page ("%1" is the file or address).
inline constexpr int kDocumentNotOpenedText = 31356;

namespace Desktop {
using Opener = std::function<bool(const QUrl &)>;
// Opens the file or address; false when the desktop could not.
bool open(const QUrl &url);
// Replaces the desktop's opener; an empty one puts it back.
void setOpener(Opener opener);
// Opens the document or page (with opener, else the desktop's); when no program could open
// it, one message says so: failureText with "%1" for the file (native separators) or the
// address. False when it was not opened.
bool openOrSay(const QUrl &url, const QString &failureText, const QString &title, const Opener &opener = {});
} // namespace Desktop
