#pragma once
// The picture of a chart (any widget) as the export writes it.
#include <QImage>

class QWidget;

// The widget drawn at its size, also when hidden; an empty picture for no widget.
QImage chartPicture(QWidget *chart);
