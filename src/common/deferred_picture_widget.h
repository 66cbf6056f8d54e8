#pragma once

#include <QPixmap>
#include <functional>

class QLabel;

// Gives a label its picture when the label is first shown: a page that is not on show reads
// and decodes no picture while the program starts.
void setPictureWhenShown(QLabel *label, std::function<QPixmap()> read, bool scaled = false);
