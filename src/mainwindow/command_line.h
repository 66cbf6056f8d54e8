#pragma once
// The main program's command line: one word or the path of a project file.
#include <QString>
#include <QStringList>
#include <functional>

struct StartRequest
{
    enum class Kind {
        None,        // nothing asked: the new design project of the start-up stays
        NewProject,  // "NUEVO", "NUEVO0".."NUEVO6", "DEBUG": a new project without the chooser
        NewThenOpen, // "ABRIR": a new project, then the Open dialog
        OpenFile,    // the path of an existing file: read as the project at once
    };
    Kind kind = Kind::None;
    int projectKind = 1; // for NewProject: 2..5 for "NUEVO2".."NUEVO5", else 1
    QString path;        // for OpenFile
};

// The command-line text from the program's arguments (without the program itself): the
// arguments joined by single blanks, so that a path given unquoted in several pieces comes
// back whole; a text wrapped in double quotes loses them. A relative path of an existing file
// comes back absolute, from the current folder.
QString commandLineText(const QStringList &arguments);

// What a command-line text asks for. The words are compared exactly, letter case included;
// any other non-empty text is a project path when fileExists says so, else it is ignored.
StartRequest parseCommandLine(const QString &text, const std::function<bool(const QString &)> &fileExists);

// The real file test: an existing file (not a folder).
bool isExistingFile(const QString &path);
