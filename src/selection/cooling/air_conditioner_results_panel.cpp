#include "selection/cooling/air_conditioner_results_panel.h"

#include "enclosure/drawing_view.h"
#include "results/results_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {
bool isFrame(const QString &name)
{
    static const QStringList frames{"Text1", "Text4_1", "Text6_1", "Text6_1x", "Fld_Temperatura"};
    return frames.contains(name);
}
bool isBox(const QString &name)
{
    static const QStringList boxes{"text2", "Text3", "Text4", "Text5", "text5_1", "Text6", "Text6x", "fld_auxiliar1",
                                   "fld_auxiliar2"};
    return boxes.contains(name);
}
} // namespace

AirConditionerResultsPanel::AirConditionerResultsPanel(frm_resultados &window) : m_window(&window) {}

QWidget *AirConditionerResultsPanel::child(const QString &name) const
{
    return m_window ? m_window->findChild<QWidget *>(name) : nullptr;
}

void AirConditionerResultsPanel::setCaption(const QString &control, const QString &caption)
{
    if (!m_window)
        return;
    if (isFrame(control)) {
        m_window->setCaption(control, caption);
    } else if (auto *label = qobject_cast<QLabel *>(child(control))) {
        label->setText(caption);
    } else if (auto *button = qobject_cast<QAbstractButton *>(child(control))) {
        button->setText(caption);
    }
}

QString AirConditionerResultsPanel::text(const QString &box) const
{
    if (m_window && isBox(box))
        return m_window->text(box);
    return m_carriers.value(box);
}

void AirConditionerResultsPanel::setText(const QString &box, const QString &text)
{
    if (m_window && isBox(box))
        m_window->setText(box, text);
    else
        m_carriers.insert(box, text);
}

void AirConditionerResultsPanel::setShown(const QString &control, bool shown)
{
    if (!m_window)
        return;
    if (isFrame(control) || isBox(control))
        m_window->setShown(control, shown);
    else if (QWidget *w = child(control))
        w->setVisible(shown);
}

void AirConditionerResultsPanel::addToolTip(const QString &control, const QString &tip)
{
    if (QWidget *w = child(control))
        w->setToolTip(tip);
}

void AirConditionerResultsPanel::selectTab(int index)
{
    // The results sit on one scrolled page: its results part is shown from the top.
    if (QWidget *tab = child(QStringLiteral("Pb_Boton2(%1)").arg(index))) {
        if (auto *button = qobject_cast<QAbstractButton *>(tab))
            button->click();
    } else if (m_window && m_window->Scroll_Resultados) {
        m_window->Scroll_Resultados->verticalScrollBar()->setValue(0);
    }
}

Drawing *AirConditionerResultsPanel::drawing() { return m_window && m_window->VDPro1 ? &m_window->VDPro1->drawing() : nullptr; }
