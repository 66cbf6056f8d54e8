#pragma once
// Enclosure colours: the catalogue's colours per kind of material, and which of the two
// colour lists (0 steel, 1 polyester) a material shows.
#include <QColor>
#include <QList>
#include <QString>

// The item data role under which a colour list's item holds its colour's key (color_ral),
// as the project's file reads the lists.
inline constexpr int ColourKeyRole = Qt::UserRole;

// One colour of a colour list.
struct ColourItem
{
    QString key;        // color_ral, e.g. "RAL 7035"
    QString caption;    // color_name, text 9990 for the "No color" row
    QColor value;       // swatch RGB(color_r, color_g, color_b)
    double data = 0;    // solar_coeficient
    QString secondText; // color_ral, text 9990 for the "No color" row
    bool selected = false; // the "RAL 7035" row
    bool unpainted = false; // the "No color" row
};

// Kind of material of a material text (trimmed, exact case): 1 for texts 63 and 64 in
// capitals, 2 for text 65, 3 for text 66 and any other text.
int materialKind(const QString &material);

// The colour items of a material's kind, in ORDEN order. A failing step is reported in the
// standard box under "ColoresArmarioCargar" and the next row is still added.
QList<ColourItem> colourItemsFor(const QString &material, const QString &cataloguePath);

// Which lists are visible for a material, given how many items each holds.
struct ColourListsShown
{
    bool list0 = false;
    bool list1 = false;
};
ColourListsShown colourListsShown(const QString &material, int itemsInList0, int itemsInList1);

// The list (0 or 1) that holds the colours of an enclosure's material, -1 for kind 3.
int colourListOfMaterial(const QString &material);
