/*
 * Puts option buttons and lists into a given state from code, including states a user cannot click
 * to.
 */
#include "common/choice_controls_widget.h"

#include <QAbstractButton>
#include <QComboBox>

void setOptionChecked(QAbstractButton *button, bool on)
{
    if (!button || button->isChecked() == on)
        return;
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is lifted for
    // this call.
    if (!on && button->autoExclusive()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(on);
}

void fillList(QComboBox *list, const QStringList &entries)
{
    // Filling a list chooses nothing: no change handler runs.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(-1);
}
