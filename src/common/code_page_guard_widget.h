#pragma once
// Text boxes whose text goes into files in the edition's code page: a typed or pasted
// character that the code page cannot hold is refused at once, with one message, instead of
// being stored as "?" later.
#include <QString>

class QLineEdit;
class QWidget;

// Guards the box.
void guardCodePage(QLineEdit *box);
// Guards every text box inside the widget.
void guardCodePageOfBoxes(QWidget *widget);

// True when the text holds a printable character the code page cannot hold.
bool isRefusedByCodePage(const QString &text);
// The message for characters refused (one message for all of them).
void tellCharactersRefused(const QString &characters);
