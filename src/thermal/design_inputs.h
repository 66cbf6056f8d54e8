#pragma once
// What the balance routines and the general report page read of the main window's input
// controls, as the controls show it (texts, list indexes, option states, captions).
#include "thermal/dissipated_power.h"

#include <QString>
#include <QtGlobal>

struct DesignInputs
{
    // Project data page.
    QString fld_cliente, fld_responsable, fld_proyecto, fld_lugar, fld_fecha;
    bool Chk_TipoProyecto0 = true;     // indoor installation chosen
    bool Chk_AreaInstalacion0 = true;  // public area chosen
    QString Chk_TipoProyecto0Caption, Chk_TipoProyecto1Caption;
    QString Chk_AreaInstalacion0Caption, Chk_AreaInstalacion1Caption;
    QString MyFrame_1_1_1Caption, MyFrame_1_1_2Caption;
    int Lst_metros_pulgadas = 0;       // 0 metres and millimetres, else feet and inches
    QString fld_tension, fld_frecuencia;

    // Enclosure page.
    qint16 lst_modo_colocacion = -1;   // installation mode, -1 while none is chosen
    QString lst_modo_colocacionText;   // the entry shown
    bool heavyDuty = false;            // a heavy-duty range is chosen

    // Temperature page (the °C fields hold °C whatever scale is shown).
    int Lst_Tipo_Temperatura = 0;      // 0 °C, else °F
    QString fld_te_max, fld_te_min, fld_td_max, fld_td_min;
    QString fld_te_max_Fahrenheit, fld_te_min_Fahrenheit, fld_td_max_Fahrenheit, fld_td_min_Fahrenheit;
    QString fld_h, Fld_h_Pies, fld_Humedad, Fld_Radiacion;
    QString Label6_7Caption;           // the humidity label
    QString Label6_11Caption;          // the radiation label

    // Dissipated-power page.
    DissipatedPowerInputs power;
};
