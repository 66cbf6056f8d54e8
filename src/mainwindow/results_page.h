#pragma once
// Page 6 of the wizard: where the results window, or in a data-logger test the data-logger
// workspace, is docked.
#include <QFrame>

class ResultsPage : public QFrame
{
    Q_OBJECT
public:
    explicit ResultsPage(QWidget *parent = nullptr);

    QFrame *Picture_Resultados = nullptr;
    QFrame *Picture_USB = nullptr;
};
