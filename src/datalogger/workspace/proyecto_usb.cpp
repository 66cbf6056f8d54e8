/*
 * Holds the global record of the stored analysis, builds blank records and tells whether a record
 * names a logger.
 */
#include "datalogger/workspace/proyecto_usb.h"

ProyectoUSB_Datos ProyectoUSB;
qint16 USB_ModoDialogo = 0;

ProyectoUSB_Datos newProyectoUSB(qint32 tipoProyecto)
{
    ProyectoUSB_Datos data;
    data.FECHAGUARDADO = DateTime::now();
    data.TIPO_PROYECTO2 = tipoProyecto;
    data.ESGRADOSCENTIGRADOS = -1;
    data.FECHAINICIO = DateTime::noDate();
    data.FECHAFINAL = DateTime::noDate();
    data.HORAINICIO = DateTime::noDate();
    data.HORAFINAL = DateTime::noDate();
    return data;
}

bool hasStoredAnalysis(const ProyectoUSB_Datos &record)
{
    const auto chosen = [](const QString &entry) {
        const QString text = entry.trimmed();
        // After trimming, a blank entry or an exact, case-sensitive NO means no logger; one chosen
        // list is enough.
        return !text.isEmpty() && text != QLatin1String("NO");
    };
    return chosen(record.USB_INTERNO) || chosen(record.USB_EXTERNO);
}
