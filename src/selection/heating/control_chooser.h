#pragma once
// The thermostat and hygrostat chooser: six cascading lists over the CONTROL table. One model
// per window; the windows show its lists and forward the user's choices.
#include "common/catalogue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// One CONTROL row as the lists compare it: positions 1..15 as text (string numbers replaced by
// their texts); a Null stays null.
struct ControlRow
{
    std::array<QString, 16> cell;
    std::array<bool, 16> null{};
};

// Reads CONTROL once, by position, every offered row in ID order (Russian edition: only rows
// with a Russian description). Throws a Failure when the table cannot be read.
QList<ControlRow> Cargar_Tabla_Control(const Catalogue &catalogue, int idioma);

class ControlChooser
{
public:
    struct Options
    {
        int idioma = 1;            // language index; 6 picks the second temperature scale
        bool frostDefault = false; // heater page: one probe preselected below 0 °C
        double teMin = 0;          // minimum outside temperature, °C
    };

    ControlChooser() = default;
    ControlChooser(QList<ControlRow> rows, Options options);

    // Refills list level - 1 (levels 1..6) and selects in it, running the next level at once;
    // level 7 writes the reference and the two device texts. Other levels do nothing.
    void Filtrar_Listas_Control(int Nivel);
    // The user selected entry `index` of list `list` (0..5): the levels below run again.
    void choose(int list, int index);

    const QStringList &entries(int list) const { return m_entries.at(list); }
    int selected(int list) const { return m_selected.at(list); }
    QString text(int list) const;
    const QString &reference() const { return m_reference; }
    // File name of the device picture in the bmp folder; empty when the device has none.
    const QString &picture() const { return m_picture; }
    int rowCount() const { return int(m_rows.size()); }

    // Told after each refill of a list (the window shows the entries and the selection).
    std::function<void(int list)> listChanged;
    // Told when the device text matches no known device (the picture stays as it was).
    std::function<void()> pictureMissing;

private:
    void refill(int k);
    void select(int k, const QString &previous, const QString &fallback);
    void writeReference();
    bool rowMatches(const ControlRow &row, int lists) const;

    QList<ControlRow> m_rows;
    Options m_options;
    std::array<QStringList, 6> m_entries;
    std::array<int, 6> m_selected{-1, -1, -1, -1, -1, -1};
    QString m_reference;
    QString m_picture;
};
