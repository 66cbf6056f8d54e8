/*
 * Builds the page as one framed panel, 15200 by 9700, set in by 50 on each side, and names it for
 * lookup by object name.
 */
#include "mainwindow/reports_page.h"

#include "common/page_parts_widget.h"

ReportsPage::ReportsPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(7)"));
    constexpr int PW = 15300, PH = 9800;
    Picture_Informes = new QFrame(this);
    Picture_Informes->setObjectName(QStringLiteral("Picture_Informes"));
    Picture_Informes->setFrameShape(QFrame::StyledPanel);
    PageParts::place(Picture_Informes, 50, 50, PW - 100, PH - 100);
}
