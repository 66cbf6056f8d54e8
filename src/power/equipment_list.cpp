/*
 * Turns the equipment tree into the flat list that gets stored, and a stored list back into cell
 * writes. On the way out, listedEquipmentLines walks the tree and builds one record for each
 * listed line, and storeEquipmentList copies the records into slots 1 to 80 and sets the count. On
 * the way back, equipmentWriteBack finds the line of each record through equipmentLineOfRecord and
 * returns the writes in order. It leaves the tree untouched, so the caller has to apply them in
 * that order.
 */
#include "power/equipment_list.h"

#include "common/error_box.h"
#include "common/failure.h"
#include "common/number_text.h"

#include <QHash>

#include <algorithm>

std::array<Equipo_Potencia, MaxEquipos + 1> Lista_Equipos;
qint16 Numero_Equipos = 1;

QList<EquipmentListLine> listedEquipmentLines(const EquipmentTree &tree, const QString &simultaneityText,
                                              const std::function<void(const Failure &)> &report)
{
    QList<EquipmentListLine> lines;
    qint16 simultaneity = 0;
    try {
        // An unreadable simultaneity is reported once and stays 0, and the lines are still listed
        // with it.
        simultaneity = treeWhole16(simultaneityText);
    } catch (...) {
        if (report)
            report(currentFailure());
    }
    const std::function<void(int)> visit = [&](int node) {
        if (!tree.isLine(node)) {
            for (int child : tree.node(node).children)
                visit(child);
            return;
        }
        // The line is appended as the last step, so a failure anywhere before leaves no
        // half-filled entry and the walk goes on with the next node.
        try {
            EquipmentListLine line;
            line.node = node;
            line.values = equipmentLineValues(tree, node);
            if (!isListedLine(line.values))
                return;
            const EquipmentLineValues &v = line.values;
            Equipo_Potencia &r = line.record;
            r.TIPO = qint16(v.kind);
            r.MODELO = v.model;
            r.CANTIDAD = v.quantity;
            r.SIMULTANEIDAD = simultaneity;
            // An empty voltage leaves VOLTAJE at 0, which equipmentWriteBack takes as "no voltage"
            // and does not write.
            if ((v.kind == 4 || v.kind == 5) && !v.voltage.isEmpty())
                r.VOLTAJE = treeWhole16(v.voltage);
            // The record keeps whole numbers only, so a fraction in the power is rounded away here
            // while line.values keeps it.
            if (v.kind == 12 || v.kind == 13 || v.kind == 19)
                r.CANTIDAD2 = toInt32(v.power);
            if (v.kind == 19) {
                const QString text = tree.text(node, EquipmentField::Texto);
                r.DESCRIPCION = text.isEmpty() ? QStringLiteral(" ") : text;
            }
            line.description = equipmentLineDescription(tree, node, v);
            lines.append(line);
        } catch (...) {
            if (report)
                report(currentFailure());
        }
    };
    for (int top : tree.topLevel())
        visit(top);
    return lines;
}

bool isLineBeyondTheList(const QList<EquipmentListLine> &lines, int node)
{
    // The refused node need not be the last in the list: an edit in the middle of the tree can
    // push the count from 80 to 81. So membership is tested, not position.
    if (lines.size() <= MaxEquipos)
        return false;
    return std::any_of(lines.begin(), lines.end(), [node](const EquipmentListLine &line) { return line.node == node; });
}

int storeEquipmentList(const QList<EquipmentListLine> &lines, std::array<Equipo_Potencia, MaxEquipos + 1> &list,
                       qint16 &count)
{
    // With 83 lines, 80 are kept, count becomes 81 and 3 is returned. Slots past the kept ones
    // still hold their earlier records, so readers must go by count.
    const int kept = int(qMin<qsizetype>(lines.size(), MaxEquipos));
    for (int i = 0; i < kept; ++i)
        list[i + 1] = lines.at(i).record;
    count = qint16(kept + 1);
    return int(lines.size()) - kept;
}

QString equipmentReportLineText(const EquipmentListLine &line)
{
    return QString::number(line.values.quantity) + u' ' + line.description;
}

int equipmentLineOfRecord(const EquipmentTree &tree, const Equipo_Potencia &record)
{
    const QString kind = QString::number(record.TIPO);
    for (int top : tree.topLevel()) {
        // Each top node offers its first group of the kind. If the model is not below that group,
        // the search goes on with the next top node.
        const int group = findEquipmentNode(tree, top, kind, QStringLiteral("Texto_IdPanel"));
        if (group < 0)
            continue;
        // The mark for a missing model is not looked up as a Qty_Id but goes straight to the
        // fallback below, which also serves a type 14 model that the group does not have.
        int line = record.TIPO == 14 && record.MODELO == ModeloNoGuardado
            ? -1 : findEquipmentNode(tree, group, QString::number(record.MODELO), QStringLiteral("Qty_Id"));
        if (line < 0 && record.TIPO == 14) {
            // Older files keep no model for small devices: the group's first line stands for them.
            line = group;
            while (!tree.isLine(line))
                line = tree.node(line).children.first();
        }
        if (line >= 0)
            return line;
    }
    return -1;
}

EquipmentWriteBack equipmentWriteBack(const EquipmentTree &tree, std::span<const Equipo_Potencia> records)
{
    EquipmentWriteBack result;
    // By line: the record given first and where its quantity is written.
    QHash<int, std::pair<Equipo_Potencia, qsizetype>> given;
    for (const Equipo_Potencia &r : records) {
        // Values outside 1 to 100 are passed over. Among several valid ones the last record
        // decides.
        if (r.SIMULTANEIDAD > 0 && r.SIMULTANEIDAD <= 100)
            result.simultaneity = QString::number(r.SIMULTANEIDAD);
        const int line = equipmentLineOfRecord(tree, r);
        if (line < 0) {
            ++result.skipped;
            continue;
        }
        // Older files' small devices without a model all stand on one line: read as before.
        const auto before = r.MODELO == ModeloNoGuardado ? given.end() : given.find(line);
        // Records without a stored model never count as repeats, so each adds its own write and
        // the last quantity stands.
        if (before != given.end()) {
            Equipo_Potencia &first = before->first;
            const bool ownPower = r.TIPO == 12 || r.TIPO == 13 || r.TIPO == 19;
            // Quantities 3 and 2 for one line become a single write of "5". Types with their own
            // power or text are added up only when both agree, because one line can show just one
            // power.
            if (!ownPower || (first.CANTIDAD2 == r.CANTIDAD2 && first.DESCRIPCION == r.DESCRIPCION)) {
                first.CANTIDAD += r.CANTIDAD;
                result.writes[before->second].text = QString::number(first.CANTIDAD);
                if ((r.TIPO == 4 || r.TIPO == 5) && r.VOLTAJE != 0 && tree.node(line).parent >= 0)
                    result.writes.append({tree.node(line).parent, EquipmentField::Coeficiente_Tension,
                                          QString::number(r.VOLTAJE) + QStringLiteral(" V")});
                continue;
            }
            ++result.repeated;
        }
        // The size is taken before the append, so it is the index of the Qty write that follows. A
        // later repeat uses it to change that text in place.
        given.insert(line, {r, result.writes.size()});
        result.writes.append({line, EquipmentField::Qty, QString::number(r.CANTIDAD)});
        switch (r.TIPO) {
        case 4:
        case 5:
            // A record without a voltage leaves the group's voltage as it is.
            if (r.VOLTAJE != 0 && tree.node(line).parent >= 0)
                result.writes.append({tree.node(line).parent, EquipmentField::Coeficiente_Tension,
                                      QString::number(r.VOLTAJE) + QStringLiteral(" V")});
            break;
        case 12:
        case 13:
            result.writes.append({line, EquipmentField::Potencia, QString::number(r.CANTIDAD2)});
            break;
        case 19:
            result.writes.append({line, EquipmentField::Potencia, QString::number(r.CANTIDAD2)});
            result.writes.append({line, EquipmentField::Texto, r.DESCRIPCION});
            break;
        default:
            break;
        }
    }
    return result;
}
