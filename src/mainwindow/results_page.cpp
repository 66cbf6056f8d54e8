/*
 * Builds two framed areas of equal size on the same spot of the page, so showing one calls for
 * hiding the other.
 */
#include "mainwindow/results_page.h"

#include "common/page_parts_widget.h"

ResultsPage::ResultsPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(6)"));
    constexpr int PW = 15300, PH = 9800;
    Picture_USB = new QFrame(this);
    Picture_USB->setObjectName(QStringLiteral("Picture_USB"));
    Picture_USB->setFrameShape(QFrame::StyledPanel);
    PageParts::place(Picture_USB, 50, 50, PW - 100, PH - 100);
    // Created after Picture_USB, so it lies on top while both are visible.
    Picture_Resultados = new QFrame(this);
    Picture_Resultados->setObjectName(QStringLiteral("Picture_Resultados"));
    Picture_Resultados->setFrameShape(QFrame::StyledPanel);
    PageParts::place(Picture_Resultados, 50, 50, PW - 100, PH - 100);
}
