#pragma once
// Warning and alarm states of the samples: tests 3 and 4 judge the inside temperature, test 5
// the inside humidity and, on its own, the dew point against the wall temperature.
#include "datalogger/import/analysis_state.h"
#include "datalogger/import/result_tables.h"

// The test limits read from Fld_Tid, Fld_Tmax, Fld_Tp and Fld_Tc.
struct LimitesPrueba
{
    double tid = 35;
    double tmax = 40;
    double tp = 60;
    double tc = 35;
    IncidentLimits textos{QStringLiteral("40"), QStringLiteral("35")};
};

// Reads a limit field's text by the leading-number rule (0 when no number).
double limitValue(const QString &text);
LimitesPrueba limitesDe(const QString &tid, const QString &tmax, const QString &tp, const QString &tc);

// One evaluated inside sample. The overheating timer is the time the temperature has stayed
// above the warning band's floor (Tid in test 3, Tc + 5 in test 4, 60 % in test 5), this
// sample included; it restarts below the floor. Episodes live in the state, so a stretch
// that crosses files is one incident from its first alarm sample. Tests 1 and 2: nothing.
void EvaluarEstadoMuestra(AnalisisUSB &state, qint32 tipoProyecto, const LimitesPrueba &limites,
                          const DateTime &fecha, double ti, double hi, double di, double tw);

// Records the stretches still in alarm after the last sample of a run.
void cerrarEpisodiosAbiertos(AnalisisUSB &state, qint32 tipoProyecto, const LimitesPrueba &limites);
