#pragma once
// A window of its own holding the fields a selection reads by name, handed over as its host.
#include "selection/selection_fields_host.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

class FakeSelectionFields : public SelectionFieldsHost
{
public:
    QWidget window;
    const QWidget *fieldsWindow() const override { return &window; }
    void addField(const char *name, const QString &text)
    {
        auto *field = new QLineEdit(text, &window);
        field->setObjectName(QLatin1String(name));
    }
    void addTick(const char *name)
    {
        auto *button = new QRadioButton(&window);
        button->setObjectName(QLatin1String(name));
        button->setAutoExclusive(false);
        button->setChecked(true);
    }
};
