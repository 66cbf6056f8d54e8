/*
 * Translates Qt key events into numeric codes, and filters and trims text. A typed character goes
 * through keyAsciiCode, whose result Filtrar_Tecla can pass or turn into 0; virtualKeyCode names
 * the key itself. The two kinds of code must not be mixed: 46 is "." as a character but Delete as
 * a key.
 */
#include "common/input_helpers.h"

#include "common/ini_file.h"

#include <QKeyEvent>

int keyAsciiCode(const QKeyEvent &event)
{
    // These keys are decided by the key and not by the event's text, so both Enter keys give 13.
    switch (event.key()) {
    case Qt::Key_Backspace: return KeyCode::Backspace;
    case Qt::Key_Tab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Enter;
    case Qt::Key_Escape: return KeyCode::Escape;
    default: break;
    }
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c < 128)
        return int(c);
    // Beyond ASCII, the character's code in the edition's code page; 0 when it has none.
    bool ok = false;
    const QByteArray ansi = IniFile::encodeAnsi(text, &ok);
    // Without the unsigned cast a byte such as 0xE9 could come out as -23 instead of 233.
    return ok && ansi.size() == 1 ? int(static_cast<unsigned char>(ansi.at(0))) : 0;
}

int virtualKeyCode(int qtKey)
{
    // The ranges rely on Qt numbering these keys in sequence: Key_B gives 66 and Key_F5 gives 116.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return KeyCode::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Enter;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return KeyCode::Delete;
    default: return 0;
    }
}

int virtualKeyCode(const QKeyEvent &event)
{
    // Keypad 5 gives 101, where the 5 of the main keyboard gives 53. Other keypad keys use the
    // common table.
    if (event.modifiers() & Qt::KeypadModifier) {
        const int key = event.key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + (key - Qt::Key_0); // the number pad's own codes
    }
    return virtualKeyCode(event.key());
}

// Capitals serve only the comparison; the code comes back as typed. With "ABC" allowed, 97 ("a")
// returns 97.
qint16 Filtrar_Tecla(qint16 keyAscii, const QString &allowed, qint16 backspace)
{
    if (keyAscii <= 0)
        return 0;
    QString set = allowed.toUpper();
    if (backspace != 0)
        set += QChar(KeyCode::Backspace);
    const QString key = QString(QChar(char16_t(keyAscii))).toUpper();
    return set.contains(key) ? keyAscii : qint16(0);
}

QString Quitar_Espacios(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString Devolver_Texto(const QString &text)
{
    return text;
}
