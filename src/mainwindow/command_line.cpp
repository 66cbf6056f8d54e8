/*
 * Reduces the program's arguments to one text and sorts that text into a start request: a known
 * word, an existing file or nothing.
 */
#include "mainwindow/command_line.h"

#include <QFileInfo>

QString commandLineText(const QStringList &arguments)
{
    QString text = arguments.join(u' ');
    // The size check keeps a lone quote character from counting as both ends; a text of just two
    // quotes becomes empty.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    // A relative path is taken from the folder the program was started in: the start-up
    // moves to the program's folder before it reads the file.
    const QFileInfo file(text);
    // Asking the parser, not only the disk, leaves a word such as ABRIR unchanged even if a file
    // of that name exists.
    if (file.isRelative() && parseCommandLine(text, isExistingFile).kind == StartRequest::Kind::OpenFile)
        text = file.absoluteFilePath();
    return text;
}

StartRequest parseCommandLine(const QString &text, const std::function<bool(const QString &)> &fileExists)
{
    StartRequest request;
    static const QStringList newWords = {
        QStringLiteral("NUEVO"),  QStringLiteral("DEBUG"),  QStringLiteral("NUEVO0"),
        QStringLiteral("NUEVO1"), QStringLiteral("NUEVO2"), QStringLiteral("NUEVO3"),
        QStringLiteral("NUEVO4"), QStringLiteral("NUEVO5"), QStringLiteral("NUEVO6")};
    if (newWords.contains(text)) {
        request.kind = StartRequest::Kind::NewProject;
        if (text.size() == 6 && text.startsWith(QLatin1String("NUEVO"))) {
            const int digit = text.at(5).digitValue();
            // NUEVO3 gives kind 3, while NUEVO0, NUEVO1 and NUEVO6 keep the default of 1.
            if (digit >= 2 && digit <= 5)
                request.projectKind = digit;
        }
        return request;
    }
    if (text == QLatin1String("ABRIR")) {
        request.kind = StartRequest::Kind::NewThenOpen;
        return request;
    }
    if (!text.isEmpty() && fileExists && fileExists(text)) {
        request.kind = StartRequest::Kind::OpenFile;
        request.path = text;
    }
    return request;
}

bool isExistingFile(const QString &path)
{
    return QFileInfo(path).isFile();
}
