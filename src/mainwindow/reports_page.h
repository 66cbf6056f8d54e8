#pragma once
// Page 7 of the wizard: where the report viewer is docked.
#include <QFrame>

class ReportsPage : public QFrame
{
    Q_OBJECT
public:
    explicit ReportsPage(QWidget *parent = nullptr);

    QFrame *Picture_Informes = nullptr;
};
