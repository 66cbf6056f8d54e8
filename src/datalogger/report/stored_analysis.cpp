/*
 * Turns the workspace's texts into an analysis record, keeps that record in the global
 * ProyectoUSB, and turns stored limits back into texts. storeAnalysis goes through
 * storedAnalysisFromFields, while limitsFromRecord works on whatever record it is given.
 */
#include "datalogger/report/stored_analysis.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "report/report_state.h"

namespace {

// An unreadable text becomes 0, which limitText later takes as no stored limit.
qint32 storedNumber(const QString &text)
{
    return toInt32(leadingNumber(text));
}

// A stored 18 gives "18"; a stored 0 or -5 leaves the current text as it is.
QString limitText(qint32 stored, const QString &current)
{
    return stored > 0 ? QString::number(stored) : current;
}

} // namespace

ProyectoUSB_Datos storedAnalysisFromFields(const WorkspaceFields &f, qint32 tipoProyecto,
                                           const DateTime &now)
{
    ProyectoUSB_Datos r;
    r.FECHAGUARDADO = now;
    r.TIPO_PROYECTO2 = tipoProyecto;
    // Yes is stored as -1 and no as 0, here and in ESCALCULOMEDIO.
    r.ESGRADOSCENTIGRADOS = f.celsius ? -1 : 0;
    r.USB_INTERNO = f.usbInterno;
    r.USB_INTERNO_SERIAL = f.usbInternoSerial;
    r.USB_EXTERNO = f.usbExterno;
    r.USB_EXTERNO_SERIAL = f.usbExternoSerial;
    r.FECHAINICIO = f.fechaInicio;
    r.FECHAFINAL = f.fechaFinal;
    r.HORAINICIO = f.horaInicio;
    r.HORAFINAL = f.horaFinal;
    r.ESCALCULOMEDIO = f.average ? -1 : 0;
    r.TID = storedNumber(f.tid);
    r.TMAX = storedNumber(f.tmax);
    r.TP = storedNumber(f.tp);
    r.TC = storedNumber(f.tc);
    r.TD_MAX = storedNumber(f.tdMax);
    r.TD_MIN = storedNumber(f.tdMin);
    r.TE_MAX = storedNumber(f.teMax);
    r.TE_MIN = storedNumber(f.teMin);
    r.HUMEDAD = storedNumber(f.humedad);
    r.POWER_MAX = storedNumber(f.powerMax);
    r.POWER_MIN = storedNumber(f.powerMin);
    r.VEREDICTO = f.light;
    // These are numbers already, so only the conversion to 32 bits remains, and it can fail too.
    r.TIEMPO_RIESGO = toInt32(f.timeAtRisk);
    r.DIAS = toInt32(f.days);
    r.PASO = f.step;
    r.HUMEDAD_INTERIOR = storedNumber(f.humedad2);
    return r;
}

std::optional<Failure> storeAnalysis(const WorkspaceFields &fields, qint32 tipoProyecto)
{
    try {
        // The record is built in a local first, so a Failure thrown here leaves both globals
        // unchanged.
        ProyectoUSB_Datos record = storedAnalysisFromFields(fields, tipoProyecto, DateTime::now());
        ProyectoUSB = record;
        Informe_Datalogger = 1;
    } catch (const Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

LimitTexts limitsFromRecord(const ProyectoUSB_Datos &record, const LimitTexts &current)
{
    return {limitText(record.TID, current.tid), limitText(record.TMAX, current.tmax),
            limitText(record.TP, current.tp), limitText(record.TC, current.tc)};
}
