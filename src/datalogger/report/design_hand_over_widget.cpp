/*
 * Writes handed-over results into the fields of the temperature and power pages and then runs the
 * check that goes with each field. The caller asks for the scale, sets texts and calls leave for
 * the fields it wrote. Both page pointers are borrowed and must outlive this object.
 */
#include "datalogger/report/design_hand_over_widget.h"

#include "inputs/input_field_widget.h"
#include "inputs/power_checks.h"
#include "inputs/power_page.h"
#include "inputs/temperature_page.h"
#include "common/page_parts_widget.h"

#include <QComboBox>
#include <QLineEdit>

DesignPagesHandOver::DesignPagesHandOver(TemperaturePage *temperatures, PowerPage *power)
    : m_temperatures(temperatures), m_power(power)
{
}

bool DesignPagesHandOver::showsCelsius() const
{
    return m_temperatures->Lst_Tipo_Temperatura->currentIndex() == 0;
}

void DesignPagesHandOver::setText(Field field, const QString &text)
{
    // Each Field value needs a case here: target stays null without one and is dereferenced after
    // the switch.
    QLineEdit *target = nullptr;
    switch (field) {
    case Field::OutsideMax: target = m_temperatures->fld_te_max; break;
    case Field::OutsideMin: target = m_temperatures->fld_te_min; break;
    case Field::OutsideMaxF: target = m_temperatures->fld_te_max_Fahrenheit; break;
    case Field::OutsideMinF: target = m_temperatures->fld_te_min_Fahrenheit; break;
    case Field::Humidity: target = m_temperatures->fld_Humedad; break;
    case Field::Power: target = m_power->fld_pd_desconocida2; break;
    }
    target->setText(text);
}

void DesignPagesHandOver::leave(Field field)
{
    switch (field) {
    case Field::OutsideMax: m_temperatures->fld_te_max_LostFocus(); break;
    case Field::OutsideMin: m_temperatures->fld_te_min_LostFocus(); break;
    case Field::OutsideMaxF: m_temperatures->fld_te_max_fahrenheit_LostFocus(); break;
    case Field::OutsideMinF: m_temperatures->fld_te_min_Fahrenheit_LostFocus(); break;
    case Field::Humidity: m_temperatures->fld_Humedad_LostFocus(); break;
    case Field::Power:
        // The check reads the text just written, so setText must come first; its outcome is
        // applied to that same field, with an empty callback.
        InputFields::apply(Inputs::knownPowerCheck(m_power->fld_pd_desconocida2->text()),
                           m_power->fld_pd_desconocida2, nullptr, [] {});
        break;
    }
}

void DesignPagesHandOver::hideStabilisedTemperatures()
{
    m_power->showStabilisedTemperatures(false);
}
