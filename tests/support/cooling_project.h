#pragma once
// An indoor project that needs cooling: 800 W in a special steel enclosure 1000 x 600 x 400,
// 30 °C outside, 35 °C wanted inside, 230 V 50 Hz.
#include "common/texts.h"
#include "enclosure/enclosure_page.h"
#include "inputs/power_page.h"
#include "inputs/project_data_page.h"
#include "inputs/temperature_page.h"
#include "mainwindow/main_window.h"
#include "project/project_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

inline void fillCoolingProject(Frm_Principal_NewDesign &w)
{
    w.projectDataPage->Chk_TipoProyecto[0]->setChecked(true);
    w.projectDataPage->fld_tension->setText(QStringLiteral("230"));
    w.projectDataPage->fld_frecuencia->setText(QStringLiteral("50"));
    w.projectDataPage->fld_intensidad->setText(QStringLiteral("10"));
    w.enclosurePage()->lst_modo_colocacion->setCurrentIndex(0);
    Armarios[0] = Armario{};
    Armarios[0].ALTO = 1000;
    Armarios[0].ANCHO = 600;
    Armarios[0].PROFUNDO = 400;
    Armarios[0].MATERIAL = QStringLiteral("CHAPA ACERO");
    Numero_Armarios = 1;
    TemperaturePage *t = w.temperaturePage();
    t->fld_te_max->setText(QStringLiteral("30"));
    t->fld_td_max->setText(QStringLiteral("35"));
    t->fld_te_min->setText(QStringLiteral("10"));
    t->fld_td_min->setText(QStringLiteral("5"));
    t->fld_h->setText(QStringLiteral("0"));
    t->fld_Humedad->setText(QStringLiteral("50"));
    w.powerPage()->chk_conocida->setChecked(true);
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("800"));
}

// The cooling project turned cold: 50 W in the edition's sheet steel, 20 °C and the given
// minimum outside, 10 °C wanted at least, 80 % humidity: a project that takes heaters.
inline void fillHeaterProject(Frm_Principal_NewDesign &w, const QString &outsideMinimum = QStringLiteral("-3"))
{
    fillCoolingProject(w);
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
    TemperaturePage *t = w.temperaturePage();
    t->fld_te_max->setText(QStringLiteral("20"));
    t->fld_te_min->setText(outsideMinimum);
    t->fld_td_min->setText(QStringLiteral("10"));
    t->fld_Humedad->setText(QStringLiteral("80"));
    w.powerPage()->fld_pd_conocida->setText(QStringLiteral("50"));
}

// The cooling project outdoors with one heavy-duty ZRTHD enclosure 1500 x 800 x 600 of the
// given material, 25 °C outside: a set that takes fan boxes.
inline void fillFanBoxProject(Frm_Principal_NewDesign &w, const QString &material = QStringLiteral("CHAPA ACERO"))
{
    fillCoolingProject(w);
    w.projectDataPage->Chk_TipoProyecto[1]->setChecked(true);
    w.temperaturePage()->fld_te_max->setText(QStringLiteral("25"));
    Armarios[0] = Armario{};
    Armarios[0].REFERENCIA = QStringLiteral("ZHA150.080.060");
    Armarios[0].ALTO = 1500;
    Armarios[0].ANCHO = 800;
    Armarios[0].PROFUNDO = 600;
    Armarios[0].MATERIAL = material;
    Armarios[0].FAMILIA = QStringLiteral("ZRTHD");
    Armarios[0].ARMARIOS_CORRECTION = QStringLiteral("ZRTHD");
    Numero_Armarios = 1;
}
