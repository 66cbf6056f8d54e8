#pragma once
// Catalogue tables that hold a tree (TREEVIEW_*): one node a row, hung under the row named by
// PARENTID, with its picture number, its expanded state and texts in the user's language. The
// rows are read into a plain model that a TreeList then shows.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Form keys of the two trees of the main window.
inline const QString EnclosureTreeFormKey = QStringLiteral("FRM_PRINCIPAL_NEWDESIGN");
inline const QString EquipmentTreeFormKey = QStringLiteral("FRM_PRINCIPAL_NEWDESIGN_POTENCIA_DISIPADA");

// One column of the tree.
struct CatalogueTreeColumn
{
    QString fieldName;
    QString caption;
    int kind = 0;              // 4 date, 5 yes/no, 6 spin editor, 7 pick list, 10 time, 11 currency, 0 other
    int alignment = -1;        // 1 right, 2 centred, -1 not set
    bool visible = true;
    double minimum = 0;        // spin editor
    double maximum = 0;
    QStringList pickItems;     // pick list
    int width = -1;            // component width units, -1 not set
    QString fontFace;          // empty: the tree's font
};

// One node: its row's ID, the index of its parent node (-1 at the top), its picture number,
// whether the row asked for it to be open, and one text per column.
struct CatalogueTreeNode
{
    QVariant id;
    int parent = -1;
    int imageIndex = 0;
    bool expanded = false;
    QStringList cells;
};

struct CatalogueTree
{
    QList<CatalogueTreeColumn> columns;
    QList<CatalogueTreeNode> nodes;   // parents before their children
    QList<int> toExpand;              // nodes marked EXPANDED, in load order
    // The first failure of the load ("" when none).
    QString failure;
    QString openFailure; // the text of the failure that stopped the load
    int failureNumber = 0; // and its number
    // Whether it was the file that failed.
    bool openFailed() const;
    QStringList refusedPhotos; // photo names of the rows that are no plain file names, once each

    int columnOf(const QString &fieldName) const;
};

// The column a catalogue field of the given type code gives (3 whole number, 5 number,
// 202 text; the other codes of older files are kept).
CatalogueTreeColumn Tipo_Columna_Campo(int fieldType);

// Reads "SELECT * FROM <table> <clauses>" with `values` bound into a tree model, with the extra
// set-up of the form key. A failure never throws: a file that cannot be read gives an empty
// model with `openFailed()`; a broken row or column loads as far as it can and the first failure
// is kept in `failure`.
CatalogueTree readCatalogueTree(const QString &cataloguePath, const QString &table,
                                const QString &clauses, const QVariantList &values,
                                const QString &formKey);

// The text of the message shown when a table of the catalogue file cannot be read.
QString catalogueTreeOpenFailureText(const QString &cataloguePath);

// The text with its first brace reference "{n;...}" replaced by text n of the string table.
// Without "{" the text comes back unchanged, and also when the "}" is missing; a number not
// above 0 gives the empty text. A reference that cannot be read (no ";", ";" before "{", a
// number out of range) gives the empty text and its reason in `failure`.
QString expandBraceReference(const QString &text, QString *failure);
// The same; a failure is shown in a box with its text.
QString Expandir_Texto_Llaves(const QString &text);
