#pragma once
// The rules of the solution page's family ticks and option panels, over plain values.
#include <QString>
#include <array>

// Whether the rated voltage text suits a family (1..5): air conditioners and air-to-water
// exchangers above 115 V, air-to-air exchangers at 230 V exactly, the others any.
bool familyAcceptsVoltage(int family, const QString &voltageText);
// The four families a tick of `family` unticks, in their order.
std::array<int, 4> familiesUntickedBy(int family);

// The air-conditioner options: range Chk_ClimatizadorTipo, material
// Chk_Material_Intercambiador2, certification Chk_Certificacion2 (-1: none chosen).
struct AirConditionerOptions
{
    int range = 0;
    std::array<bool, 2> materialEnabled{true, true};
    int material = 0;
    std::array<bool, 2> certificationEnabled{true, true};
    int certification = 0;
};
// A range chosen (0 normal, 1 slim, 2 outdoor), with the material rule it sets off.
void chooseAirConditionerRange(AirConditionerOptions &options, int range);
// A material chosen (0 painted steel, 1 stainless steel).
void chooseAirConditionerMaterial(AirConditionerOptions &options, int material);

// The fan options bound to the degree of protection.
struct FanProtectionOptions
{
    int filter = -1;                                      // chk_ventilador2, -1 none
    std::array<bool, 4> filterEnabled{true, true, true, true};
    bool hoodShown = false;                               // Label16 and Lst_TipoCapoIP55
    bool colourShown = true;                              // SSFrame4
};
// Chk_IP(ip) chosen: 0 IP 54, 1 IP 55.
void chooseProtection(FanProtectionOptions &options, int ip);

// The water-temperature check on leaving Fld_Temperatura_Agua.
struct WaterTemperatureCheck
{
    QString text;       // the field's text afterwards
    int message = 0;    // 0 none, 69 bad number, 262 out of range
    bool refocus = false;
};
WaterTemperatureCheck checkWaterTemperature(const QString &text, bool fahrenheit);
