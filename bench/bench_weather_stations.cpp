// The weather map's catalogue work: the station file of 10,000 stations written at each
// opening of the window (target: within 50 ms), and one station lookup (within 1 ms).
#include "common/catalogue.h"
#include "inputs/weather_map.h"
#include "inputs/weather_station_lookup.h"

#include <QDir>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int stationCount = 10000;

// A catalogue holding only KORBANE, with generated stations (two rows for every tenth code).
const QString &stationCatalogue()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("stations.sqlite"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-stations"));
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE KORBANE (CODE TEXT COLLATE NOCASE, NAME TEXT, LATITUDE REAL, "
                                  "LONGITUDE REAL, MAXTEMP REAL, MINTEMP REAL, MAXRELATIVEHUMIDITY REAL, MAXGHR REAL, "
                                  "ALTITUDE REAL, CONTINENT INTEGER)"));
            q.exec(QStringLiteral("CREATE INDEX ix_korbane ON KORBANE(CODE)"));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO KORBANE VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int i = 0; i < stationCount; ++i) {
                for (int row = 0; row < (i % 10 == 0 ? 2 : 1); ++row) {
                    q.addBindValue(QStringLiteral("ST%1").arg(i, 5, 10, QLatin1Char('0')));
                    q.addBindValue(QStringLiteral("Station \"%1\" <%2>").arg(i).arg(row));
                    q.addBindValue(-60.0 + (i % 1200) * 0.1);
                    q.addBindValue(-180.0 + (i * 7 % 3600) * 0.1);
                    q.addBindValue(20.0 + i % 25 + row);
                    q.addBindValue(-30.0 + i % 30 - row);
                    q.addBindValue(50.0 + i % 50);
                    q.addBindValue(700.0 + i % 400);
                    q.addBindValue(double(i % 3000));
                    q.addBindValue(i % 6);
                    q.exec();
                }
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-stations"));
        return file;
    }();
    return path;
}

void writeStationFile(benchmark::State &state)
{
    const Catalogue catalogue(stationCatalogue());
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("stations.js"));
    for (auto _ : state) {
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(WeatherMap::stationScript(WeatherMap::readStations(catalogue)));
        benchmark::DoNotOptimize(file.commit());
    }
    state.counters["stations"] = stationCount;
}
BENCHMARK(writeStationFile)->Unit(benchmark::kMillisecond);

void lookUpOneStation(benchmark::State &state)
{
    const Catalogue catalogue(stationCatalogue());
    int i = 0;
    for (auto _ : state) {
        StationValues values;
        benchmark::DoNotOptimize(Buscar_Datos_Estacion(
            catalogue, QStringLiteral("ST%1").arg((i += 37) % stationCount, 5, 10, QLatin1Char('0')), values));
    }
}
BENCHMARK(lookUpOneStation)->Unit(benchmark::kMicrosecond);

} // namespace
