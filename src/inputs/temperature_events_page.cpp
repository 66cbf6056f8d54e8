// The events of the temperature page's controls: what each field, option and list does.
#include "inputs/temperature_page.h"

#include "common/deferred_picture_widget.h"
#include "common/mouse_pointer_widget.h"
#include "common/program_paths.h"
#include "common/units.h"
#include "datalogger/workspace/frm_usb_info_dialog.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "inputs/datalogger_buttons.h"
#include "inputs/input_field_widget.h"
#include "inputs/site_checks.h"
#include "inputs/station_window_exchange.h"
#include "inputs/temperature_checks.h"
#include "inputs/temperature_page_host.h"
#include "common/page_parts_widget.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using Inputs::TemperatureField;

// The host is looked up when the function is called, not when it is made, so a host set or cleared
// in between is respected.
std::function<void()> TemperaturePage::pageForward()
{
    return [this] {
        if (m_host)
            m_host->showTemperaturePage();
    };
}

// Gives the fields their key rules and leave checks, links the twins and connects the scale
// controls. It makes new behaviours and connections at each call, so a second call would make the
// handlers run twice.
void TemperaturePage::attachBehaviour()
{
    // Runs over the enum by number: 0 to 3 are the Celsius fields, 4 to 7 their Fahrenheit twins.
    // The lambda copies which, so each field keeps its own.
    for (int k = 0; k < 8; ++k) {
        const auto which = TemperatureField(k);
        auto *behaviour = new InputField(temperatureField(which), QStringLiteral("-0123456789"));
        behaviour->onLeave = [this, which] { temperatureLostFocus(which); };
        if (which == TemperatureField::te_max_Fahrenheit)
            behaviour->helpText = nullptr;
    }
    // Each pair is linked once, from its Celsius side, with one conversion for each direction.
    for (int k = 0; k < 4; ++k) {
        const auto celsius = TemperatureField(k);
        const auto fahrenheit = Inputs::twinOf(celsius);
        InputFields::linkTwins(
            temperatureField(celsius), temperatureField(fahrenheit),
            [celsius](const QString &text) { return Inputs::twinText(celsius, text); },
            [fahrenheit](const QString &text) { return Inputs::twinText(fahrenheit, text); });
    }

    (new InputField(fld_Humedad, QStringLiteral("0123456789")))->onLeave = [this] { fld_Humedad_LostFocus(); };
    (new InputField(fld_h, QStringLiteral("-0123456789")))->onLeave = [this] { fld_h_LostFocus(); };
    auto *feet = new InputField(Fld_h_Pies, QString());
    feet->keyRule = [](const QString &text, qint16 key) { return Inputs::feetKey(text, key); };
    // Made from the metre field's help text at each request, so there is only one text to
    // maintain.
    feet->helpText = [this] {
        QString text = InputFields::registeredHelpText(fld_h);
        return Convertir_Texto_Metros_a_Pies(text);
    };
    feet->onLeave = [this] { Fld_h_Pies_LostFocus(); };
    (new InputField(Fld_Radiacion, QStringLiteral("0123456789")))->onLeave = [this] { Fld_Radiacion_LostFocus(); };
    InputFields::linkTwins(fld_h, Fld_h_Pies, Inputs::feetText, Inputs::metresText);

    connect(Lst_Tipo_Temperatura, &QComboBox::currentIndexChanged, this, [this] { Lst_Tipo_Temperatura_Click(); });
    // A change of option toggles two buttons, one off and one on; only the one switched on may
    // choose the scale.
    for (int k = 0; k < 2; ++k)
        connect(Chk_Temperatura[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Chk_Temperatura_Click(k);
        });

    connect(Pb_USB[0], &QPushButton::clicked, this, [] {
        FrmUsbOpener opener;
        runDataloggerButton(0, opener);
    });
    setPictureWhenShown(Image_USB[0], [] {
        return QPixmap(ProgramPaths::resolve(QStringLiteral("\\bmp\\datalogger_steps.png")));
    }, true);
}

// The one place where the enum meets the controls. Its order is also used for arithmetic by twinOf
// and partnerOf, so a new field needs care in both.
QLineEdit *TemperaturePage::temperatureField(TemperatureField field) const
{
    switch (field) {
    case TemperatureField::te_max: return fld_te_max;
    case TemperatureField::te_min: return fld_te_min;
    case TemperatureField::td_max: return fld_td_max;
    case TemperatureField::td_min: return fld_td_min;
    case TemperatureField::te_max_Fahrenheit: return fld_te_max_Fahrenheit;
    case TemperatureField::te_min_Fahrenheit: return fld_te_min_Fahrenheit;
    case TemperatureField::td_max_Fahrenheit: return fld_td_max_Fahrenheit;
    case TemperatureField::td_min_Fahrenheit: return fld_td_min_Fahrenheit;
    }
    return nullptr;
}

// Shared by all eight fields. The check only reads texts and returns its verdict; apply then gets
// the box and the twin to act on. Without a host the installation counts as not indoor, so a
// refused highest inside temperature in Celsius falls back to 45.
void TemperaturePage::temperatureLostFocus(TemperatureField field)
{
    QLineEdit *box = temperatureField(field);
    QLineEdit *partner = temperatureField(Inputs::partnerOf(field));
    QLineEdit *twin = temperatureField(Inputs::twinOf(field));
    const Inputs::FieldCheck check = Inputs::temperatureLeaveCheck(
        field, box->text(), partner->text(), m_host && m_host->indoorInstallation(), InputFields::askTemperatureQuestion);
    InputFields::apply(check, box, twin, pageForward());
}

void TemperaturePage::fld_te_max_LostFocus() { temperatureLostFocus(TemperatureField::te_max); }
void TemperaturePage::fld_te_min_LostFocus() { temperatureLostFocus(TemperatureField::te_min); }
void TemperaturePage::fld_te_max_fahrenheit_LostFocus() { temperatureLostFocus(TemperatureField::te_max_Fahrenheit); }
void TemperaturePage::fld_te_min_Fahrenheit_LostFocus() { temperatureLostFocus(TemperatureField::te_min_Fahrenheit); }

// Goes one way only, from Celsius to Fahrenheit and from metres to feet, since the Celsius and
// metre fields hold the values of record. Call it after those fields were filled by code, or the
// twins go on showing the old values.
void TemperaturePage::syncTwinsFromRecord()
{
    for (int k = 0; k < 4; ++k) {
        const auto celsius = TemperatureField(k);
        InputFields::setMirror(temperatureField(Inputs::twinOf(celsius)),
                               Inputs::twinText(celsius, temperatureField(celsius)->text()));
    }
    InputFields::setMirror(Fld_h_Pies, Inputs::feetText(fld_h->text()));
}

// The option buttons and the list set each other. Comparing the index first ends the round: button
// 1 sets the list to 1, whose handler finds button 1 already checked. The count keeps an index
// that the list does not have from being set.
void TemperaturePage::Chk_Temperatura_Click(int Index)
{
    if (Lst_Tipo_Temperatura->currentIndex() != Index && Index < Lst_Tipo_Temperatura->count())
        Lst_Tipo_Temperatura->setCurrentIndex(Index);
}

// Shows the fields of the chosen scale and resets the water temperature. It also runs when code
// changes the index, so the water text then loses what was typed. With no entry chosen (-1) the
// fields stay as they are.
void TemperaturePage::Lst_Tipo_Temperatura_Click()
{
    const int scale = Lst_Tipo_Temperatura->currentIndex();
    if (scale == 0 || scale == 1) {
        for (int k = 0; k < 4; ++k) {
            QLineEdit *celsius = temperatureField(TemperatureField(k));
            QLineEdit *fahrenheit = temperatureField(Inputs::twinOf(TemperatureField(k)));
            // Both fields of a pair share one place on the page, so the Fahrenheit one is moved
            // there before it is shown.
            if (scale == 1)
                fahrenheit->move(celsius->pos());
            celsius->setVisible(scale == 0);
            fahrenheit->setVisible(scale == 1);
        }
        if (!Chk_Temperatura[scale]->isChecked())
            Chk_Temperatura[scale]->setChecked(true);
    }
    // The fields above work without a host; only the water temperature needs one.
    if (!m_host)
        return;
    const Inputs::WaterTemperature water = Inputs::waterTemperatureReset(scale == 0 ? 0 : 1);
    m_host->setWaterTemperature(water.title, water.text);
}

// The check reads the minimum outside temperature as well, so that field should be settled before
// this runs. There is no twin, hence the nullptr.
void TemperaturePage::fld_Humedad_LostFocus()
{
    setBusyPointer();
    const Inputs::HumidityCheck check = Inputs::humidityCheck(fld_Humedad->text(), fld_te_min->text());
    InputFields::apply(check, fld_Humedad, nullptr, pageForward());
    if (check.setsDewPoints) {
        // No dew point is computed: both come out 0.
        Rocio1 = 0;
        Rocio2 = 0;
    }
    setNormalPointer();
}

// Metres and feet each name the other as twin, so the arguments here and in Fld_h_Pies_LostFocus
// mirror each other.
void TemperaturePage::fld_h_LostFocus()
{
    InputFields::apply(Inputs::altitudeCheck(fld_h->text()), fld_h, Fld_h_Pies, pageForward());
}

void TemperaturePage::Fld_h_Pies_LostFocus()
{
    InputFields::apply(Inputs::feetCheck(Fld_h_Pies->text()), Fld_h_Pies, fld_h, pageForward());
}

void TemperaturePage::Fld_Radiacion_LostFocus()
{
    InputFields::apply(Inputs::radiationCheck(Fld_Radiacion->text()), Fld_Radiacion, nullptr,
                       pageForward());
}

// Copies a station's values into the page and then runs the same checks as if each field had been
// left by hand. A choice that copies nothing leaves fields and location text alone.
void TemperaturePage::takeStation(const StationWindow::Choice &choice)
{
    if (!choice.copies)
        return;
    // The pointers refer to texts inside choice, which outlives this function's use of them.
    const std::pair<const QString *, QLineEdit *> pairs[] = {{&choice.fld_te_max, fld_te_max},
                                                             {&choice.fld_te_min, fld_te_min},
                                                             {&choice.fld_Humedad, fld_Humedad},
                                                             {&choice.Fld_Radiacion, Fld_Radiacion},
                                                             {&choice.fld_h, fld_h}};
    // An empty text means the station gives no such value, and what the field held stays. Its
    // check below runs all the same.
    for (const auto &[from, to] : pairs) {
        if (!from->isEmpty())
            to->setText(*from);
    }
    Texto_Ubicacion = choice.caption;
    // The values are all in place first, so that a correct pair is never measured against the
    // old partner; the checks then keep the twins in step or give their messages.
    fld_te_max_LostFocus();
    // Comes before the humidity check, which reads this field's text and so gets the minimum after
    // its own check.
    fld_te_min_LostFocus();
    fld_Humedad_LostFocus();
    Fld_Radiacion_LostFocus();
    fld_h_LostFocus();
}
