/*
 * Carries the selection's writes to the results window. Captions, visibility and texts are first
 * tried through the window's own methods; when these throw a Failure, captions and visibility go
 * to a child widget found by name, and texts are kept in m_carriers, where text() finds them
 * again. Tooltips and the tab change use the child lookup directly.
 */
#include "selection/cooling/air_conditioner_results_panel.h"

#include "enclosure/drawing_view.h"
#include "common/failure.h"
#include "results/results_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Runs a write on the window's named controls; false when the window has no such control.
bool onNamed(const std::function<void()> &write)
{
    try {
        write();
        // Only Failure means a missing control; other exceptions pass through to the caller.
        return true;
    } catch (const Failure &) {
        return false;
    }
}
} // namespace

AirConditionerResultsPanel::AirConditionerResultsPanel(frm_resultados &window) : m_window(&window) {}

QWidget *AirConditionerResultsPanel::child(const QString &name) const
{
    return m_window ? m_window->findChild<QWidget *>(name) : nullptr;
}

void AirConditionerResultsPanel::setCaption(const QString &control, const QString &caption)
{
    if (!m_window || onNamed([&] { m_window->setCaption(control, caption); }))
        return;
    if (auto *label = qobject_cast<QLabel *>(child(control))) {
        label->setText(caption);
    } else if (auto *button = qobject_cast<QAbstractButton *>(child(control))) {
        button->setText(caption);
    }
}

QString AirConditionerResultsPanel::text(const QString &box) const
{
    // The kept text is the fallback: it is overwritten only if the window's read succeeds, and an
    // unknown box gives an empty string.
    QString text = m_carriers.value(box);
    if (m_window)
        onNamed([&] { text = m_window->text(box); });
    return text;
}

void AirConditionerResultsPanel::setText(const QString &box, const QString &text)
{
    if (!m_window || !onNamed([&] { m_window->setText(box, text); }))
        m_carriers.insert(box, text);
}

void AirConditionerResultsPanel::setShown(const QString &control, bool shown)
{
    if (!m_window || onNamed([&] { m_window->setShown(control, shown); }))
        return;
    if (QWidget *w = child(control))
        w->setVisible(shown);
}

void AirConditionerResultsPanel::addToolTip(const QString &control, const QString &tip)
{
    if (QWidget *w = child(control))
        w->setToolTip(tip);
}

void AirConditionerResultsPanel::selectTab(int index)
{
    if (QWidget *tab = child(QStringLiteral("Pb_Boton2(%1)").arg(index))) {
        // A click runs the button's connected slots as a user's press would, so the window changes
        // the tab itself.
        if (auto *button = qobject_cast<QAbstractButton *>(tab))
            button->click();
    }
}

Drawing *AirConditionerResultsPanel::drawing() { return m_window && m_window->VDPro1 ? &m_window->VDPro1->drawing() : nullptr; }
