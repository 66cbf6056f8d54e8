#pragma once

#include <QPixmap>
#include <functional>

class QLabel;

// Gives a label its picture when the label is first shown: a page that is not on show reads
// and decodes no picture while the program starts.
void setPictureWhenShown(QLabel *label, std::function<QPixmap()> read, bool scaled = false);

class QWidget;

// Runs the work at once when the widget is on show, else when it is first shown; work handed
// over while an earlier one is waiting replaces it (only the last one matters); no work
// cancels the waiting one.
void runWhenShown(QWidget *widget, std::function<void()> work);
