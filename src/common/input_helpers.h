#pragma once
// Keystroke filter, trimming and the text pass-through shared by every window.
#include <QString>
#include <QtGlobal>

class QKeyEvent;

// Key codes as the windows pass them: the character code of a typed key (Backspace 8,
// Enter 13) and the key codes of a key released (Enter 13, Up 38, Down 40).
namespace KeyCode {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
} // namespace KeyCode

// The character code of a typed key (key-press handlers): the typed character's code in
// the edition's code page, Backspace 8, Tab 9, Enter 13, Escape 27; 0 for any other key
// and for a character the code page cannot hold.
int keyAsciiCode(const QKeyEvent &event);
// The key code of a key pressed or released (key-down and key-up handlers): Enter 13,
// the arrows 37-40, digits 48-57, letters 65-90 and the other keys' usual codes; 0 when
// the key has none.
int virtualKeyCode(int qtKey);
int virtualKeyCode(const QKeyEvent &event);

// The key code when its character (in capitals) is in the allowed set (in capitals), or
// Backspace (8) when the flag is set (-1); otherwise 0, which cancels the key.
qint16 Filtrar_Tecla(qint16 keyAscii, const QString &allowed, qint16 backspace);

// The text without blanks (the space character only) at either end.
QString Quitar_Espacios(const QString &text);

// The text unchanged.
QString Devolver_Texto(const QString &text);
