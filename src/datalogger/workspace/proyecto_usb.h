#pragma once
// The data-logger analysis stored with the project; its fields carry the project-file keys.
#include "common/date_time.h"

#include <QString>
#include <QtGlobal>

struct ProyectoUSB_Datos
{
    DateTime FECHAGUARDADO;
    qint32 TIPO_PROYECTO2 = 0;
    qint16 ESGRADOSCENTIGRADOS = 0; // -1: the loggers' values are in °C
    QString USB_INTERNO;
    QString USB_INTERNO_SERIAL;
    QString USB_EXTERNO;
    QString USB_EXTERNO_SERIAL;
    DateTime FECHAINICIO;
    DateTime FECHAFINAL;
    DateTime HORAINICIO;
    DateTime HORAFINAL;
    qint16 ESCALCULOMEDIO = 0; // -1: the average power is handed over
    qint32 TID = 0;
    qint32 TMAX = 0;
    qint32 TP = 0;
    qint32 TC = 0;
    qint32 TD_MAX = 0;
    qint32 TD_MIN = 0;
    qint32 TE_MAX = 0;
    qint32 TE_MIN = 0;
    qint32 HUMEDAD = 0;
    qint32 POWER_MAX = 0;
    qint32 POWER_MIN = 0;
    // The verdict (0 none, 1 green, 2 amber, 3 red), its time at risk in seconds, and the
    // period shown (days and the sample step), so that a reopened test shows them again.
    qint32 VEREDICTO = 0;
    qint32 TIEMPO_RIESGO = 0;
    qint32 DIAS = 0;
    qint32 PASO = 0;
    // The inside relative humidity of the humidity test (kind 5), %.
    qint32 HUMEDAD_INTERIOR = 0;
    // Read from a project file and not yet shown again by the workspace (not stored).
    bool pendiente = false;
};

// The record holds an analysis: a logger was chosen when it was stored.
bool hasStoredAnalysis(const ProyectoUSB_Datos &record);

extern ProyectoUSB_Datos ProyectoUSB;
// -1 while the data-logger window is shown as a dialog; 0 when it is docked.
extern qint16 USB_ModoDialogo;

// The record of a new project: stored now, of the given type, in °C, no loggers, no dates.
ProyectoUSB_Datos newProyectoUSB(qint32 tipoProyecto);
