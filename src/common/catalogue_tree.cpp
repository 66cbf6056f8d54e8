/*
 * Loads the rows of one catalogue query into a CatalogueTree: columns, nodes that name their
 * parent by index, and the first failure text met. readCatalogueTree drives the rest: it runs the
 * query, turns result fields into tree columns, applies the settings chosen by the form key, then
 * builds the nodes in row order. The columns must be complete before the first node, because a
 * node's cells match them by position. Per-row helpers then rewrite cells in place, some through
 * expandBraceReference. A failed query returns a tree without nodes, while problems passed to
 * FailureNote leave the load running.
 */
#include "common/catalogue_tree.h"

#include "common/catalogue.h"
#include "common/failure.h"
#include "common/number_text.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/texts.h"

#include <QDir>
#include <QHash>
#include <cmath>

bool CatalogueTree::openFailed() const
{
    return failureNumber == Catalogue::OpenFailed;
}

// Searches the tree's own columns, not the result's: ID, PARENTID, IMAGEINDEX and EXPANDED are
// kept out of them, so asking for one of those gives -1.
int CatalogueTree::columnOf(const QString &fieldName) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Of the codes the catalogue gives (3, 5 and 202), only 3 has a case here; 5 and 202 take the
// default, kind 0.
CatalogueTreeColumn Tipo_Columna_Campo(int fieldType)
{
    CatalogueTreeColumn column;
    switch (fieldType) {
    case 7: column.kind = 4; column.alignment = 2; break;                     // date
    case 11: column.kind = 5; break;                                          // yes/no
    case 6: column.kind = 11; column.alignment = 1; break;                    // currency
    case 128: column.kind = 6; column.minimum = 0; column.maximum = 255; column.alignment = 1; break;
    case 3: column.kind = 6; column.minimum = 0; column.maximum = 10000; column.alignment = 1; break;
    case 201: column.kind = 6; column.minimum = -2147483648.0; column.maximum = 2147483647.0; column.alignment = 1; break;
    case 134: column.kind = 10; column.alignment = 2; break;                  // time
    default: column.kind = 0; break;
    }
    return column;
}

QString catalogueTreeOpenFailureText(const QString &cataloguePath)
{
    // A file that opened but whose table cannot be read is a damaged catalogue.
    return Cargar_Texto(31474).arg(QDir::toNativeSeparators(cataloguePath));
}

// Replaces the first {number;...} by the numbered text and keeps what surrounds it: "A {424;x} B"
// becomes "A ", text 424, " B". Later references stay as written. Text without "{" or without "}"
// comes back unchanged. A failure gives the empty text and is described in `failure`, which may be
// null.
QString expandBraceReference(const QString &text, QString *failure)
{
    const qsizetype open = text.indexOf(u'{');
    if (open < 0)
        return text;
    const qsizetype semicolon = text.indexOf(u';');
    const qsizetype close = text.indexOf(u'}');
    if (close < 0)
        return text;
    // The first ";" of the whole text counts, so "a;b{424;x}" fails too, because its first ";"
    // stands before the brace.
    if (semicolon < 0 || semicolon < open) {
        if (failure)
            *failure = QStringLiteral("Invalid procedure call or argument: ") + text;
        return QString();
    }
    const double number = roundHalfEven(leadingNumber(text.mid(open + 1, semicolon - open - 1)));
    // Checked before the conversion to int below; 32767 is the highest number accepted.
    if (number > 32767) {
        if (failure)
            *failure = QStringLiteral("Overflow: ") + text;
        return QString();
    }
    // Zero or a negative number empties the whole text, including the parts around the braces, and
    // reports no failure.
    if (number <= 0)
        return QString();
    return text.left(open) + Cargar_Texto(int(number)) + text.mid(close + 1);
}

// Shows a failure to the user at once; the row set-up calls expandBraceReference itself, so that a
// load notes the failure instead of opening a message for each row.
QString Expandir_Texto_Llaves(const QString &text)
{
    QString failure;
    const QString result = expandBraceReference(text, &failure);
    if (!failure.isEmpty())
        Prompts::instance().message(failure, QString(), Prompts::Icon::None, Prompts::Buttons::Ok);
    return result;
}

namespace {

bool isTreeField(const QString &name)
{
    for (const char *field : {"ID", "PARENTID", "IMAGEINDEX", "EXPANDED"})
        if (name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isDigitName(const QString &name)
{
    return name.size() == 1 && name.at(0) >= u'0' && name.at(0) <= u'9';
}

// Keeps the first failure of a load.
struct FailureNote
{
    // Bound to the failure text of the tree being loaded, so a note must not outlive that tree.
    QString &first;
    void operator()(const QString &text) const
    {
        if (first.isEmpty())
            first = text;
    }
};

// Runs after all columns exist and before any row is read. A missing column is noted and skipped,
// and the others are still set up.
void setUpEquipmentColumns(CatalogueTree &tree, const FailureNote &note)
{
    for (CatalogueTreeColumn &column : tree.columns)
        column.fontFace = QStringLiteral("MS Sans Serif");
    static const QStringList shown = {QStringLiteral("Texto"), QStringLiteral("Qty"), QStringLiteral("Potencia"),
                                      QStringLiteral("Coeficiente_Simultaneidad"), QStringLiteral("Coeficiente_Tension")};
    // Starts at 1, so the first column keeps the visibility it already has. Names are compared
    // with exact case here, unlike in columnOf.
    for (int p = 1; p < tree.columns.size(); ++p)
        tree.columns[p].visible = shown.contains(tree.columns.at(p).fieldName);

    // The pointer goes into tree.columns and holds only while no column is added or removed.
    auto column = [&](const char *field) -> CatalogueTreeColumn * {
        const int p = tree.columnOf(QLatin1String(field));
        if (p < 0) {
            note(QStringLiteral("Column not found: ") + QLatin1String(field));
            return nullptr;
        }
        return &tree.columns[p];
    };
    if (CatalogueTreeColumn *c = column("Texto")) {
        c->width = 2500;
        c->caption = Cargar_Texto(424);
    }
    if (CatalogueTreeColumn *c = column("Coeficiente_Simultaneidad")) {
        c->kind = 6;
        c->maximum = 100;
        c->minimum = 0;
        c->alignment = 2;
        c->width = 500;
        c->caption = Cargar_Texto(423);
        // Undoes the face given to all columns at the top of this function; the visibility set
        // from `shown` is likewise overridden just below.
        c->fontFace.clear();
        c->visible = false;
    }
    if (CatalogueTreeColumn *c = column("Coeficiente_Tension")) {
        c->kind = 7;
        c->pickItems = {QStringLiteral("24 V"), QStringLiteral("115 V"), QStringLiteral("230 V"), QStringLiteral("400 V")};
        c->alignment = 2;
        c->width = 700;
        c->caption = Cargar_Texto(439);
        c->fontFace.clear();
        c->visible = false;
    }
    for (const auto &[field, width, caption] : {std::tuple{"Qty", 700, 425}, std::tuple{"Potencia", 500, 455}}) {
        if (CatalogueTreeColumn *c = column(field)) {
            c->kind = 6;
            c->maximum = 100000;
            c->minimum = 0;
            c->alignment = 2;
            c->width = width;
            c->caption = Cargar_Texto(caption);
        }
    }
}

// A missing column and an empty cell both give the empty text, so callers that must tell them
// apart use columnOf.
QString cell(const CatalogueTree &tree, const CatalogueTreeNode &node, const QString &field)
{
    const int p = tree.columnOf(field);
    return p >= 0 ? node.cells.at(p) : QString();
}

// Does nothing when the column is missing. The node's cells must already have one entry per tree
// column.
void setCell(const CatalogueTree &tree, CatalogueTreeNode &node, const QString &field, const QString &text)
{
    const int p = tree.columnOf(field);
    if (p >= 0)
        node.cells[p] = text;
}

// Fills Descripcion from the language column of SUBFAMILIA when TIPO is exactly "ARMARIO", else
// from that of FAMILIA. An empty source cell empties Descripcion too; a missing source column is
// noted and leaves it as read.
void setUpEnclosureRow(const CatalogueTree &tree, CatalogueTreeNode &node, const FailureNote &note)
{
    const bool range = cell(tree, node, QStringLiteral("TIPO")) == QLatin1String("ARMARIO");
    const QString language = Nombre_Campo_Idioma(range ? QStringLiteral("SUBFAMILIA") : QStringLiteral("FAMILIA"));
    const int source = tree.columnOf(language);
    if (source < 0)
        note(QStringLiteral("Column not found: ") + language);
    else
        setCell(tree, node, QStringLiteral("Descripcion"), node.cells.at(source));
}

// A photo is a file of bmp/ itself: a name with folder parts is refused when it is shown, and
// the load names it.
void notePhoto(CatalogueTree &tree, const CatalogueTreeNode &node, const QString &field)
{
    const QString photo = cell(tree, node, field).trimmed();
    if (!photo.isEmpty() && !ProgramPaths::isPlainFileName(photo) && !tree.refusedPhotos.contains(photo))
        tree.refusedPhotos.append(photo);
}

// A row with its own Texto can have it replaced by the text numbered in Texto_IdString; a row
// without one takes its expanded Descripcion.
void setUpEquipmentRow(const CatalogueTree &tree, CatalogueTreeNode &node, const FailureNote &note)
{
    auto expanded = [&](const QString &text) {
        QString failure;
        const QString result = expandBraceReference(text, &failure);
        if (!failure.isEmpty())
            note(failure);
        return result;
    };
    const QString texto = cell(tree, node, QStringLiteral("Texto"));
    if (!texto.isEmpty()) {
        const double id = roundHalfEven(leadingNumber(cell(tree, node, QStringLiteral("Texto_IdString"))));
        // Outside 1 to 32767 the Texto read from the table stays: "424" loads text 424, "0"
        // changes nothing.
        if (id > 0 && id <= 32767)
            setCell(tree, node, QStringLiteral("Texto"), Cargar_Texto(int(id)));
        for (const QString field : {QStringLiteral("Qty"), QStringLiteral("Potencia")}) {
            const QString value = cell(tree, node, field);
            // Plain values skip the expansion; a reference that fails leaves the cell empty.
            if (value.contains(u'{'))
                setCell(tree, node, field, expanded(value));
        }
    } else {
        setCell(tree, node, QStringLiteral("Texto"), expanded(cell(tree, node, QStringLiteral("Descripcion"))));
    }
    // Whatever value is stored, a filled cell becomes "230 V"; an empty one stays empty.
    if (!cell(tree, node, QStringLiteral("Coeficiente_Tension")).isEmpty())
        setCell(tree, node, QStringLiteral("Coeficiente_Tension"), QStringLiteral("230 V"));
}

} // namespace

CatalogueTree readCatalogueTree(const QString &cataloguePath, const QString &table, const QString &clauses,
                                const QVariantList &values, const QString &formKey)
{
    CatalogueTree tree;
    const FailureNote note{tree.failure};
    CatalogueResult result;
    QList<CatalogueColumn> fields;
    try {
        const Catalogue catalogue(cataloguePath);
        // The constructor reports a bad file through isOpen() instead of throwing, so it is turned
        // into a Failure here and one handler serves both opening and querying.
        if (!catalogue.isOpen())
            throw Failure(Catalogue::OpenFailed, QStringLiteral("Vetrisol"), catalogue.errorText());
        result = catalogue.select(table, clauses, values);
        fields = result.isEmpty() ? QList<CatalogueColumn>() : result.columns().list();
    } catch (const Failure &failure) {
        tree.failureNumber = failure.number();
        tree.failure = tree.openFailed() ? catalogueTreeOpenFailureText(cataloguePath) : failure.description();
        // Keeps the original description, since `failure` may hold the user's message instead.
        tree.openFailure = failure.description();
        return tree;
    }
    // A query without rows is no failure, but the tree then has no columns either.
    if (result.isEmpty())
        return tree;

    // Columns, in table order, and where each table column goes.
    QList<int> position(fields.size(), -1);
    // These are positions in the result, while `position` maps a result field to its tree column,
    // or -1. Fields ID, PARENTID, Texto, IMAGEINDEX, Qty give -1, -1, 0, -1, 1.
    int id = -1, parentId = -1, image = -1, expanded = -1;
    for (int i = 0; i < fields.size(); ++i) {
        const QString &name = fields.at(i).name;
        if (isTreeField(name)) {
            const QString upper = name.toUpper();
            (upper == QLatin1String("ID") ? id : upper == QLatin1String("PARENTID") ? parentId
             : upper == QLatin1String("IMAGEINDEX") ? image : expanded) = i;
            continue;
        }
        CatalogueTreeColumn column = Tipo_Columna_Campo(fields.at(i).typeCode);
        column.fieldName = name;
        column.caption = name;
        column.visible = !isDigitName(name);
        position[i] = int(tree.columns.size());
        tree.columns.append(column);
    }
    if (formKey == EnclosureTreeFormKey) {
        for (int p = 0; p < tree.columns.size(); ++p) {
            CatalogueTreeColumn &column = tree.columns[p];
            const bool description = column.fieldName == QLatin1String("Descripcion");
            // The first column keeps the visibility set above, whatever its name.
            if (p > 0)
                column.visible = description;
            // The header shows the edition's word, not the field's name.
            if (description)
                column.caption = Cargar_Texto(9924);
        }
    } else if (formKey == EquipmentTreeFormKey) {
        setUpEquipmentColumns(tree, note);
    }
    // The load goes on: without PARENTID or ID every node stays at the top.
    if (id < 0 || parentId < 0 || image < 0 || expanded < 0)
        note(QStringLiteral("Tree columns missing in ") + table);

    // Nodes. A parent is found among the rows loaded before; a row whose parent comes later,
    // is missing or is empty stays at the top.
    QHash<QString, int> nodeOfId;
    tree.nodes.reserve(result.size());
    // Remembers the last parent looked up, so consecutive rows with the same parent share one
    // outcome, even a failed one. With ID/PARENTID rows 5/7, 7/7, 8/7 all three stay at the top,
    // although 7 is loaded before 8. A different or null parent in between causes a new lookup.
    QVariant previousParent;
    bool hasPrevious = false;
    int previousOutcome = -1;
    for (const CatalogueRow &row : result) {
        CatalogueTreeNode node;
        node.cells = QStringList(tree.columns.size(), QString());
        if (parentId >= 0 && !row.isNull(parentId)) {
            const QVariant parent = row.value(parentId);
            if (!hasPrevious || parent != previousParent) {
                previousOutcome = nodeOfId.value(row.text(parentId), -1);
                previousParent = parent;
                hasPrevious = true;
            }
            node.parent = previousOutcome;
        } else {
            hasPrevious = false;
        }
        if (id >= 0)
            node.id = row.value(id);
        if (image >= 0) {
            // The node keeps its default image; the message names the row by its ID, or by its
            // first field when there is no ID column.
            if (row.isNull(image) || row.text(image).trimmed().isEmpty())
                note(QStringLiteral("Invalid use of Null: IMAGEINDEX of ID ") + row.text(qMax(id, 0)));
            else
                node.imageIndex = int(row.number(image));
        }
        // Any text but "0" or blank expands the node, so "1" and "-1" both do; Null keeps the
        // default.
        if (expanded >= 0 && !row.isNull(expanded))
            node.expanded = row.text(expanded).trimmed() != QLatin1String("0") && !row.text(expanded).trimmed().isEmpty();
        for (int i = 0; i < fields.size(); ++i)
            if (position.at(i) >= 0 && !row.isNull(i))
                node.cells[position.at(i)] = row.text(i);
        // Needs the cells filled above, since these steps read and rewrite them.
        if (formKey == EnclosureTreeFormKey) {
            setUpEnclosureRow(tree, node, note);
            notePhoto(tree, node, QStringLiteral("FOTO"));
        } else if (formKey == EquipmentTreeFormKey) {
            setUpEquipmentRow(tree, node, note);
            notePhoto(tree, node, QStringLiteral("Foto"));
        }
        const int index = int(tree.nodes.size());
        if (node.expanded)
            tree.toExpand.append(index);
        // Entered only after the row's own parent was looked up, so a row can't become its own
        // parent. With duplicate IDs the first row keeps the children.
        if (id >= 0 && !nodeOfId.contains(row.text(id)))
            nodeOfId.insert(row.text(id), index);
        tree.nodes.append(std::move(node));
    }
    return tree;
}
