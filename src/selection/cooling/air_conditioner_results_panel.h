#pragma once
// The results window as the air-conditioner output writes it.
#include "selection/cooling/air_conditioner_window.h"

#include <QHash>
#include <QPointer>

class frm_resultados;
class QWidget;

class AirConditionerResultsPanel : public AirConditionerWindow
{
public:
    explicit AirConditionerResultsPanel(frm_resultados &window);

    void setCaption(const QString &control, const QString &caption) override;
    QString text(const QString &box) const override;
    void setText(const QString &box, const QString &text) override;
    void setShown(const QString &control, bool shown) override;
    void addToolTip(const QString &control, const QString &tip) override;
    void selectTab(int index) override;
    Drawing *drawing() override;

private:
    QWidget *child(const QString &name) const;

    QPointer<frm_resultados> m_window;
    QHash<QString, QString> m_carriers; // hidden carrier boxes the window does not have
    // Controls the window does not know by name are looked up by object name; a control that
    // does not exist is left alone.
};
