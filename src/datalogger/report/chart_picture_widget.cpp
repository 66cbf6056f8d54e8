/*
 * Renders a widget into an image, polishing its style first if that has not happened.
 */
#include "datalogger/report/chart_picture_widget.h"

#include <QWidget>

QImage chartPicture(QWidget *chart)
{
    if (!chart)
        return QImage();
    if (!chart->testAttribute(Qt::WA_WState_Polished))
        chart->ensurePolished();
    return chart->grab().toImage();
}
