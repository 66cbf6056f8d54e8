#pragma once
// Text boxes whose text goes into files in the edition's code page: a typed, pasted or dropped
// character that the code page cannot hold is refused as it comes in, with one message naming
// it. The text already in a box (one read from another edition's project) is left as it is.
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
