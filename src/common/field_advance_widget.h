#pragma once
// Enter, Up and Down in a text field move to the next control.
#include <QString>

// When the key is Enter, Up or Down and the focused control is a text box, sends it a Tab
// keystroke; then lets pending window events run. The caller tag has no effect.
void Tecla_Siguiente_Campo(int key, const QString &callerTag);
