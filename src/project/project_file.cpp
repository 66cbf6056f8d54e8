/*
 * Turns a project into the sections and keys of its INI text and back. Saving gathers the window's
 * controls and a ProjectModel into an IniFile, encodes it and hands the bytes to
 * saveFileReplacing. Loading takes two steps: loadProjectFile goes from bytes to keys, then
 * readProjectFile from keys to controls and model, with Reader taking the sections in a fixed
 * order and asking the window to redraw through runAction. Empty boxes travel as the marker -100,
 * so that a required key is still present. A missing required key or a count out of bounds ends
 * the reading by an exception, which readProjectFile turns into one message and false.
 */
#include "project/project_file.h"

#include "common/catalogue.h"
#include "common/date_time.h"
#include "common/failure.h"
#include "common/ini_file.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/project_file_errors.h"
#include "common/texts.h"
#include "common/units.h"
#include "common/text_cut.h"
#include "project/enclosure_colours.h"
#include "project/new_project_defaults.h"
#include "project/project_state.h"
#include "project/project_values.h"

#include <QFile>
#include <QLocale>
#include <cmath>

// Takes a snapshot of the global project state, so that a save or a read can work on a model
// instead of on the globals. The leading :: is needed: the members have the same names and would
// hide the globals.
ProjectModel ProjectModel::current()
{
    ProjectModel model;
    model.Tipo_Proyecto = ::Tipo_Proyecto;
    model.Armarios = ::Armarios;
    model.Numero_Armarios = ::Numero_Armarios;
    model.K_Usuario = ::K_Usuario;
    model.Rocio1 = ::Rocio1;
    model.Rocio2 = ::Rocio2;
    model.Ti_Medida = ::Ti_Medida;
    model.Te_Medida = ::Te_Medida;
    model.Lista_Equipos = ::Lista_Equipos;
    model.Numero_Equipos = ::Numero_Equipos;
    model.ProyectoUSB = ::ProyectoUSB;
    model.Aparato_Leido = ::Aparato_Leido;
    model.Color_Armario = ::Color_Armario;
    model.Colores_Sin_Lista = ::Colores_Sin_Lista;
    return model;
}

// The way back from current(): the globals take the model's values. Color_Armario is not among
// them, so that global keeps the value it had. A new field that must survive a read has to be
// copied here as well as in current().
void ProjectModel::makeCurrent() const
{
    ::Tipo_Proyecto = this->Tipo_Proyecto;
    ::Armarios = this->Armarios;
    ::Numero_Armarios = this->Numero_Armarios;
    ::K_Usuario = this->K_Usuario;
    ::Rocio1 = this->Rocio1;
    ::Rocio2 = this->Rocio2;
    ::Ti_Medida = this->Ti_Medida;
    ::Te_Medida = this->Te_Medida;
    ::Lista_Equipos = this->Lista_Equipos;
    ::Numero_Equipos = this->Numero_Equipos;
    ::ProyectoUSB = this->ProyectoUSB;
    ::Aparato_Leido = this->Aparato_Leido;
    ::Colores_Sin_Lista = this->Colores_Sin_Lista;
}

namespace {

const QString PROJECTO = QStringLiteral("PROJECTO");
const QString TEMPERATURA = QStringLiteral("TEMPERATURA");
const QString PERDIDA = QStringLiteral("PERDIDA");
const QString ARMARIO = QStringLiteral("ARMARIO");
const QString APARATO = QStringLiteral("APARATO");
const QString USB = QStringLiteral("USB");
// Stands for an empty box. A required key with an empty value ends the reading, so emptiness needs
// a text of its own. The price is that a box really holding -100 comes back empty.
const QString EmptyMarker = QStringLiteral("-100");

// Equipment-line keys by type code, in the order the writer writes them.
QStringList lineKeys(int tipo)
{
    // The writer and the reader both take their keys from this table, so a change here alters the
    // file in both directions. The empty list of the default case is how they recognise a type
    // they don't know; a new type code needs a case here before its lines are saved.
    switch (tipo) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 11:
    case 15: case 16: case 17: case 18:
        return {QStringLiteral("MODELO"), QStringLiteral("CANTIDAD"), QStringLiteral("SIMULTANEIDAD")};
    case 4: case 5:
        return {QStringLiteral("MODELO"), QStringLiteral("CANTIDAD"), QStringLiteral("VOLTAJE"),
                QStringLiteral("SIMULTANEIDAD")};
    case 12: case 13:
        return {QStringLiteral("MODELO"), QStringLiteral("CANTIDAD"), QStringLiteral("CANTIDAD2"),
                QStringLiteral("SIMULTANEIDAD")};
    case 14:
        return {QStringLiteral("MODELO"), QStringLiteral("CANTIDAD"), QStringLiteral("SIMULTANEIDAD")};
    case 19:
        return {QStringLiteral("MODELO"), QStringLiteral("CANTIDAD"), QStringLiteral("CANTIDAD2"),
                QStringLiteral("DESCRIPCION"), QStringLiteral("SIMULTANEIDAD")};
    default:
        return {};
    }
}

// Quantities and whole powers are 32-bit (the tree takes up to 100000), the others 16-bit.
qint32 lineField(const Equipo_Potencia &line, const QString &key)
{
    // Any key not named here yields SIMULTANEIDAD. DESCRIPCION is text, so the caller has to
    // handle it before it gets here, or the number of another field would be written under that
    // key.
    if (key == QLatin1String("MODELO")) return line.MODELO;
    if (key == QLatin1String("CANTIDAD")) return line.CANTIDAD;
    if (key == QLatin1String("CANTIDAD2")) return line.CANTIDAD2;
    if (key == QLatin1String("VOLTAJE")) return line.VOLTAJE;
    return line.SIMULTANEIDAD;
}

// The counterpart of lineField, with the same last branch: an unnamed key lands in SIMULTANEIDAD.
// Each value goes through the conversion that fits the width of its field, 32 bits for the two
// quantities and 16 for the rest.
void setLineField(Equipo_Potencia &line, const QString &key, double value)
{
    if (key == QLatin1String("CANTIDAD"))
        line.CANTIDAD = toInt32(value);
    else if (key == QLatin1String("CANTIDAD2"))
        line.CANTIDAD2 = toInt32(value);
    else if (key == QLatin1String("MODELO"))
        line.MODELO = toInt16(value);
    else if (key == QLatin1String("VOLTAJE"))
        line.VOLTAJE = toInt16(value);
    else
        line.SIMULTANEIDAD = toInt16(value);
}

// A box that holds nothing but spaces counts as empty and gives the marker. Other text is returned
// as it stands, with its spaces; the trimmed copy serves the test alone.
QString boxText(const ProjectValues &controls, const QString &control)
{
    const QString text = controls.text(control);
    return Quitar_Espacios(text).isEmpty() ? EmptyMarker : text;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Trimmed so that a value whose general text is blank leaves an empty key, which readUsb passes
// over.
QString dateTimeText(const DateTime &value)
{
    return value.generalText().trimmed();
}

// Upper-case texts 63..66 of the running edition.
QStringList materialNames()
{
    return NewProject::materialEntries();
}

// The code is 63 plus the place of the name in the running edition's list: the third name gives
// "65". A material of the user's own is not in the list and gives "63", so the code alone can't
// bring such a material back.
QString materialCode(const QString &material)
{
    const QStringList names = materialNames();
    for (int i = 0; i < names.size(); ++i)
        if (material == names.at(i))
            return QString::number(63 + i);
    return QStringLiteral("63");
}

QString selectedKey(const ProjectValues &controls, const QString &list)
{
    // A list without a selected item stores an empty colour.
    return controls.currentText(list);
}

} // namespace

// Writes a double in plain digits with a point and no exponent, to 15 significant digits. That
// hides binary noise: 0.1 + 0.2 is written as "0.3", not as 0.30000000000000004.
QString projectDecimalText(double value)
{
    // An infinite or undefined value has no digits to write. The exception gives up the whole text
    // before any byte of the file is produced.
    if (!std::isfinite(value))
        throw Failure::overflow();
    // Zero is taken out first because its logarithm is minus infinity, which can't be turned into
    // a digit count.
    if (value == 0)
        return QStringLiteral("0");
    // The digits before the point, zero or negative for fractions. 1234.5 has 4, which leaves 11
    // decimals; 0.05 has -1, which gives 16 decimals and so still 15 significant digits. From 16
    // whole digits on the difference would be negative, and the clamp holds it at 0.
    const int wholeDigits = int(std::floor(std::log10(std::fabs(value)))) + 1;
    const int decimals = std::clamp(15 - wholeDigits, 0, 40);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only behind a point. Without this test a whole number written with no decimals
    // would lose its own zeros. The point goes too once nothing follows it: "1200.00000000000"
    // ends as "1200".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A tiny negative number, such as -1e-50, has only zeros within 40 decimals and would be left
    // as "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// Tells whether a stored text counts as a number: either isNumericText accepts it or it reads as a
// number with a decimal point. The second test lets a file be read whatever decimal sign the
// system uses.
bool isProjectFileNumber(const QString &text)
{
    if (isNumericText(text))
        return true;
    QLocale c = QLocale::c();
    // With group separators refused, "1,234" is not quietly taken here for one thousand two
    // hundred and thirty-four.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    c.toDouble(text.trimmed(), &ok);
    return ok;
}

// Fills the sections from the controls and the model; nothing reaches the disk here. The model is
// not const because a Tipo_Proyecto of 0 is raised to 1 in it as well as in the file. Numbers
// shown in boxes are stored as the text of the box, those kept in the model as formatted numbers.
// Keys that the reader requires must be written in every case, with the marker if need be.
void writeProjectFile(const ProjectValues &controls, ProjectModel &model, IniFile &file)
{
    // PROJECTO
    file.setValue(PROJECTO, QStringLiteral("CLIENTE"), boxText(controls, QStringLiteral("fld_cliente")));
    file.setValue(PROJECTO, QStringLiteral("RESPONSABLE"), boxText(controls, QStringLiteral("fld_responsable")));
    file.setValue(PROJECTO, QStringLiteral("PROYECTO"), boxText(controls, QStringLiteral("fld_proyecto")));
    file.setValue(PROJECTO, QStringLiteral("FECHA"), boxText(controls, QStringLiteral("fld_fecha")));
    file.setValue(PROJECTO, QStringLiteral("LUGAR"), boxText(controls, QStringLiteral("fld_lugar")));
    file.setValue(PROJECTO, QStringLiteral("TIPOPROYECTO"),
                  flagText(controls.isChecked(QStringLiteral("Chk_TipoProyecto(1)"))));
    // This key is tested on button 0 and the one before it on button 1. With neither button
    // ticked, TIPOPROYECTO therefore gets "0" and AREAINSTALACION gets "1".
    file.setValue(PROJECTO, QStringLiteral("AREAINSTALACION"),
                  controls.isChecked(QStringLiteral("Chk_AreaInstalacion(0)")) ? QStringLiteral("0")
                                                                               : QStringLiteral("1"));

    // TEMPERATURA
    const auto rocio = [](double value) { return value == 0 ? EmptyMarker : generalNumberText(value); };
    // Any index other than 0, an empty selection included, is stored as "1".
    file.setValue(TEMPERATURA, QStringLiteral("ESCALA"),
                  controls.index(QStringLiteral("Lst_Tipo_Temperatura")) == 0 ? QStringLiteral("0")
                                                                              : QStringLiteral("1"));
    file.setValue(TEMPERATURA, QStringLiteral("TE_MAX"), boxText(controls, QStringLiteral("fld_te_max")));
    file.setValue(TEMPERATURA, QStringLiteral("TE_MIN"), boxText(controls, QStringLiteral("fld_te_min")));
    file.setValue(TEMPERATURA, QStringLiteral("TD_MAX"), boxText(controls, QStringLiteral("fld_td_max")));
    file.setValue(TEMPERATURA, QStringLiteral("TD_MIN"), boxText(controls, QStringLiteral("fld_td_min")));
    file.setValue(TEMPERATURA, QStringLiteral("H"), boxText(controls, QStringLiteral("fld_h")));
    file.setValue(TEMPERATURA, QStringLiteral("HUMEDAD"), boxText(controls, QStringLiteral("fld_Humedad")));
    // A dew point of 0 means that there is none. It is stored as the marker, which the reader
    // turns back into 0.
    file.setValue(TEMPERATURA, QStringLiteral("ROCIO1"), rocio(model.Rocio1));
    file.setValue(TEMPERATURA, QStringLiteral("ROCIO2"), rocio(model.Rocio2));
    file.setValue(TEMPERATURA, QStringLiteral("RADIACION"), boxText(controls, QStringLiteral("Fld_Radiacion")));
    file.setValue(TEMPERATURA, QStringLiteral("TENSION"), boxText(controls, QStringLiteral("fld_tension")));
    file.setValue(TEMPERATURA, QStringLiteral("FRECUENCIA"), boxText(controls, QStringLiteral("fld_frecuencia")));
    file.setValue(TEMPERATURA, QStringLiteral("INTENSIDAD"), boxText(controls, QStringLiteral("fld_intensidad")));

    // PERDIDA
    QString method;
    QString powerBox;
    // The method decides which of the three power boxes is saved under PD, and the boxes of the
    // other two methods are not stored. Method 3 is also the fallback when neither of the first
    // two options is ticked.
    if (controls.isChecked(QStringLiteral("chk_conocida"))) {
        method = QStringLiteral("1");
        powerBox = QStringLiteral("fld_pd_conocida");
    } else if (controls.isChecked(QStringLiteral("chk_desconocida"))) {
        method = QStringLiteral("0");
        powerBox = QStringLiteral("fld_pd_desconocida");
    } else {
        method = QStringLiteral("3");
        powerBox = QStringLiteral("fld_pd_desconocida2");
    }
    file.setValue(PERDIDA, QStringLiteral("CONOCIDA"), method);
    file.setValue(PERDIDA, QStringLiteral("PD"), boxText(controls, powerBox));
    if (method == QLatin1String("3")) {
        file.setValue(PERDIDA, QStringLiteral("TI"), projectDecimalText(model.Ti_Medida));
        file.setValue(PERDIDA, QStringLiteral("TE"), projectDecimalText(model.Te_Medida));
    }
    if (method != QLatin1String("1")) {
        // Numero_Equipos is one more than the number of lines, since the lines sit at 1 to
        // Numero_Equipos - 1. The largest allowed value thus makes MaxEquipos the last index. The
        // check has to come before the loop, which indexes the list with it.
        if (model.Numero_Equipos > MaxEquipos + 1)
            throw Failure(9, QStringLiteral("Vetrisol"), QStringLiteral("Subscript out of range"));
        // Lines of no known type are left out and the sections numbered without gaps.
        QList<const Equipo_Potencia *> lines;
        for (int i = 1; i < model.Numero_Equipos; ++i)
            if (!lineKeys(model.Lista_Equipos[i].TIPO).isEmpty())
                lines.append(&model.Lista_Equipos[i]);
        // Keeps the convention of one more than the lines, counted after the unknown types were
        // dropped. With Numero_Equipos 4 and one of the three lines unknown, NUMERO is 3 and the
        // sections are POTENCIA_1 and POTENCIA_2. A gap in the sections would stop the reader,
        // which requires a TIPO in each.
        file.setValue(PERDIDA, QStringLiteral("NUMERO"), generalNumberText(double(lines.size() + 1)));
        for (int n = 0; n < lines.size(); ++n) {
            Equipo_Potencia line = *lines.at(n);
            const QString section = QStringLiteral("POTENCIA_%1").arg(n + 1);
            file.setValue(section, QStringLiteral("TIPO"), QString::number(line.TIPO));
            // The keys depend on the type, so a field that the type doesn't use is not stored,
            // even if the line holds a value in it.
            for (const QString &key : lineKeys(line.TIPO)) {
                if (key == QLatin1String("DESCRIPCION"))
                    file.setValue(section, key, line.DESCRIPCION);
                else
                    file.setValue(section, key, QString::number(lineField(line, key)));
            }
        }
    }

    // ARMARIO
    file.setValue(ARMARIO, QStringLiteral("CONOCER"), QStringLiteral("2"));
    // The count is brought within the array before it is stored, so that the number in the file
    // agrees with the enclosures written below it.
    const int count = std::clamp<int>(model.Numero_Armarios, 0, MaxArmarios);
    file.setValue(ARMARIO, QStringLiteral("NUMEROREFERENCIAS"), QString::number(count));
    for (int i = 0; i < count; ++i) {
        const Armario &a = model.Armarios[i];
        const QString n = QString::number(i);
        file.setValue(ARMARIO, QStringLiteral("MATERIAL_") + n, a.MATERIAL);
        // Stored beside the name because the name depends on the language. An edition that doesn't
        // find the name in its own list takes its material from this code.
        file.setValue(ARMARIO, QStringLiteral("MATERIAL2_") + n, materialCode(a.MATERIAL));
        file.setValue(ARMARIO, QStringLiteral("REFERENCIA_") + n, a.REFERENCIA);
        file.setValue(ARMARIO, QStringLiteral("ALTO_") + n, projectDecimalText(a.ALTO));
        file.setValue(ARMARIO, QStringLiteral("ANCHO_") + n, projectDecimalText(a.ANCHO));
        file.setValue(ARMARIO, QStringLiteral("PROFUNDO_") + n, projectDecimalText(a.PROFUNDO));
        file.setValue(ARMARIO, QStringLiteral("FAMILIA_") + n, a.FAMILIA);
        file.setValue(ARMARIO, QStringLiteral("CONJUNTOARMARIOS_") + n, flagText(a.CONJUNTOARMARIOS != 0));
        file.setValue(ARMARIO, QStringLiteral("ARMARIOS_CORRECTION_") + n, a.ARMARIOS_CORRECTION);
    }
    // The text shows whether a position is chosen, the index is what gets stored. Without a choice
    // the marker is written, as the reader requires this key.
    const QString position = QStringLiteral("lst_modo_colocacion");
    file.setValue(ARMARIO, QStringLiteral("TIPO_SITUACION"),
                  Quitar_Espacios(controls.currentText(position)).isEmpty()
                      ? EmptyMarker
                      : QString::number(controls.index(position)));
    for (int list = 0; list < 2; ++list) {
        // A colour kept from a file that the shown list lacks is written back as it came.
        const QString control = QStringLiteral("PropertiesListColors(%1)").arg(list);
        // Three sources in order: the entry selected in the list, then the project's colour if the
        // list is on show, then the text kept from the file if the list has no entries at all. If
        // none applies, the key is stored empty, which the reader accepts for colours.
        QString colour = selectedKey(controls, control);
        if (colour.isEmpty() && controls.has(control) && controls.isVisible(control))
            colour = model.Color_Armario;
        // A list without entries (no catalogue) offered no choice: the file's colour stays.
        if (colour.isEmpty() && controls.items(control).isEmpty())
            colour = model.Colores_Sin_Lista[list];
        file.setValue(ARMARIO, QStringLiteral("COLOR%1").arg(list), colour);
    }
    // The coefficient of a special enclosure of the user's own material (older readers skip it).
    if (model.K_Usuario > 0)
        file.setValue(ARMARIO, QStringLiteral("K_USUARIO"), projectDecimalText(model.K_Usuario));

    // APARATO: the family read from the file until a family box changes, else the ticks.
    QString family = QStringLiteral("NINGUNO");
    const char *families[] = {"chk_ventilador", "chk_climatizacion", "chk_inter_aire", "chk_inter_agua",
                              "chk_calefactoras"};
    // There is no break, so with several boxes ticked the last one wins. A ticked
    // chk_climatizacion alone gives "2".
    for (int i = 0; i < 5; ++i)
        if (controls.isChecked(QLatin1String(families[i])))
            family = QString::number(i + 1);
    // The family read from the file goes before the ticks, because reading leaves the boxes
    // unticked and the save would otherwise replace it with NINGUNO. A value outside 1 to 5 leaves
    // the ticks in charge.
    if (model.Aparato_Leido >= 1 && model.Aparato_Leido <= 5)
        family = QString::number(model.Aparato_Leido);
    file.setValue(APARATO, QStringLiteral("APARATO"), family);

    // USB
    if (model.Tipo_Proyecto == 0)
        model.Tipo_Proyecto = 1;
    const ProyectoUSB_Datos &usb = model.ProyectoUSB;
    file.setValue(USB, QStringLiteral("TIPO_PROYECTO"), QString::number(model.Tipo_Proyecto));
    file.setValue(USB, QStringLiteral("FECHAGUARDADO"), dateTimeText(usb.FECHAGUARDADO));
    file.setValue(USB, QStringLiteral("TIPO_PROYECTO2"), QString::number(usb.TIPO_PROYECTO2));
    // The flags of this struct hold -1 for true, while the file holds "1". The comparison is with
    // exactly -1; readUsb turns any number but 0 back into -1.
    file.setValue(USB, QStringLiteral("ESGRADOSCENTIGRADOS"), flagText(usb.ESGRADOSCENTIGRADOS == -1));
    file.setValue(USB, QStringLiteral("USB_INTERNO"), Quitar_Espacios(usb.USB_INTERNO));
    file.setValue(USB, QStringLiteral("USB_INTERNO_SERIAL"), Quitar_Espacios(usb.USB_INTERNO_SERIAL));
    file.setValue(USB, QStringLiteral("USB_EXTERNO"), Quitar_Espacios(usb.USB_EXTERNO));
    file.setValue(USB, QStringLiteral("USB_EXTERNO_SERIAL"), Quitar_Espacios(usb.USB_EXTERNO_SERIAL));
    file.setValue(USB, QStringLiteral("FECHAINICIO"), dateTimeText(usb.FECHAINICIO));
    file.setValue(USB, QStringLiteral("FECHAFINAL"), dateTimeText(usb.FECHAFINAL));
    file.setValue(USB, QStringLiteral("HORAINICIO"), dateTimeText(usb.HORAINICIO));
    file.setValue(USB, QStringLiteral("HORAFINAL"), dateTimeText(usb.HORAFINAL));
    file.setValue(USB, QStringLiteral("ESCALCULOMEDIO"), flagText(usb.ESCALCULOMEDIO == -1));
    // Several of these keys, such as TD_MAX and HUMEDAD, also occur in TEMPERATURA. They are
    // separate values, kept apart by the section.
    const std::pair<const char *, qint32> numbers[] = {
        {"TID", usb.TID}, {"TMAX", usb.TMAX}, {"TP", usb.TP}, {"TC", usb.TC},
        {"TD_MAX", usb.TD_MAX}, {"TD_MIN", usb.TD_MIN}, {"TE_MAX", usb.TE_MAX},
        {"TE_MIN", usb.TE_MIN}, {"HUMEDAD", usb.HUMEDAD}, {"POWER_MAX", usb.POWER_MAX},
        {"POWER_MIN", usb.POWER_MIN}, {"VEREDICTO", usb.VEREDICTO}, {"TIEMPO_RIESGO", usb.TIEMPO_RIESGO},
        {"DIAS", usb.DIAS}, {"PASO", usb.PASO}, {"HUMEDAD_INTERIOR", usb.HUMEDAD_INTERIOR}};
    for (const auto &[key, value] : numbers)
        file.setValue(USB, QLatin1String(key), QString::number(value));
}

// Builds the whole text in memory and encodes it before the target is touched, so an exception
// while the values are gathered leaves the file on disk alone. The result is whatever
// saveFileReplacing reports for the write.
ProjectWriteResult saveProjectFile(const QString &path, const ProjectValues &controls,
                                   ProjectModel &model, SaveWriteStep write)
{
    IniFile file;
    writeProjectFile(controls, model, file);
    // The code page goes into the file, so that another edition reads the accents right.
    const QByteArray ansi = IniFile::ansiCodePage();
    // Set before toText, because the key has to be part of the text that is encoded.
    file.setValue(PROJECTO, QLatin1String(projectCodePageKey), codePageNumber(ansi));
    bool representable = true;
    // A character outside the code page, say a Cyrillic letter under 1252, clears the flag. The
    // bytes are then discarded and the whole text is encoded again as UTF-8. The key has to change
    // with them, or the file would name one encoding and hold another.
    QByteArray bytes = IniFile::encodeAnsi(file.toText(), &representable);
    if (!representable) {
        file.setValue(PROJECTO, QLatin1String(projectCodePageKey), QStringLiteral("65001"));
        bytes = file.toText().toUtf8();
    }
    return saveFileReplacing(path, bytes, write);
}

// The number stored in the file for an encoding name, compared without regard to case. Names other
// than the two tested give 1252. loadProjectFile accepts exactly these three numbers, so a new one
// has to be added in both places.
QString codePageNumber(const QByteArray &codePage)
{
    const QByteArray lower = codePage.toLower();
    if (lower == "windows-1251")
        return QStringLiteral("1251");
    if (lower == "utf-8")
        return QStringLiteral("65001");
    return QStringLiteral("1252");
}

// Reads the bytes, checks them and parses them into keys; what the keys mean is left to
// readProjectFile. On false the refusal holds a text to show when the file is too large or isn't
// text. When it can't be opened the refusal is left as it was, so the caller should start with an
// empty one. The passed IniFile is emptied first, even if the file is refused.
bool loadProjectFile(const QString &path, IniFile &file, QString *refusal)
{
    file = IniFile();
    const auto refuse = [&](const QString &cause) {
        if (refusal)
            *refusal = cause;
        return false;
    };
    // The limit is kept in bytes and shown in whole megabytes, hence the division.
    const auto tooLarge = [&] { return refuse(Cargar_Texto(31477).arg(IniFile::MaxFileSize / (1024 * 1024))); };
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    if (source.size() > IniFile::MaxFileSize)
        return tooLarge();
    // One byte more than the limit is asked for. The size seen above may no longer hold, if the
    // file is still growing, and the extra byte shows it without reading an endless file into
    // memory.
    const QByteArray bytes = source.read(IniFile::MaxFileSize + 1);
    if (bytes.size() > IniFile::MaxFileSize)
        return tooLarge();
    // A file with a UTF-16 byte-order mark (a Windows editor's "Unicode") holds a NUL in every
    // byte pair of ASCII: it is read as the mark says, whatever code page it names.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const QString text = IniFile::decode(bytes);
        // Once decoded, proper UTF-16 text has no NUL characters left; one that remains means that
        // the content isn't text.
        if (text.contains(QChar(0)))
            return refuse(Cargar_Texto(31478));
        file.parse(text);
        return true;
    }
    // A project file is text in any of its code pages: a NUL byte is in none.
    if (bytes.contains('\0'))
        return refuse(Cargar_Texto(31478));
    // Digits survive any decoding: the key read first tells how to read the rest. A file
    // without it (earlier versions) is read in the edition's code page, or as UTF-8.
    file.parse(IniFile::decode(bytes));
    // The first parse serves to get at this key. If it names a known page, the same bytes are
    // decoded and parsed again with it; any other value keeps the first result.
    const QString page = file.value(PROJECTO, QLatin1String(projectCodePageKey)).trimmed();
    if (page == QLatin1String("1252") || page == QLatin1String("1251") || page == QLatin1String("65001"))
        file.parse(IniFile::decode(bytes, page.toLatin1()));
    return true;
}

// ---------------------------------------------------------------------------------------
// Reading

namespace {

// The reading stops here: a required key is missing or a value is out of bounds.
struct Unreadable
{
};

// One pass over a parsed file. It writes straight into the caller's controls and model as it goes,
// so when it throws, what was read up to then stays there. It holds references to the file, the
// controls and the model, which must outlive it; readProjectFile uses it as a temporary.
class Reader
{
public:
    Reader(const IniFile &file, ProjectValues &controls, ProjectModel &model, const QString &catalogue)
        : m_file(file), m_controls(controls), m_model(model), m_catalogue(catalogue)
    {
    }

    void run();

private:
    // The text of a key together with its length after the cut. A count of 0 means absent or
    // empty, and most optional keys are tested by it.
    struct Value
    {
        QString text;
        int count = 0;
    };

    // The default stands in for an absent key only: a key that is present but empty gives empty
    // text. At most buffer - 1 characters are kept, so the usual 255 keeps 254.
    Value read(const QString &section, const QString &key, const QString &missing = QString(),
               int buffer = 255) const
    {
        Value v;
        v.text = m_file.contains(section, key) ? m_file.value(section, key) : missing;
        v.text = leftWholeCharacters(v.text, buffer - 1);
        v.count = int(v.text.size());
        return v;
    }
    // Ends the whole reading when the text is empty. A default of one space lets an absent key
    // pass, since its length is 1, while a key that is present and empty still fails.
    Value required(const QString &section, const QString &key, const QString &missing = QString(),
                   int buffer = 255) const
    {
        const Value v = read(section, key, missing, buffer);
        if (v.count == 0)
            throw Unreadable();
        return v;
    }
    // Compares by value and not letter by letter, so the marker is known by its number however the
    // text writes it.
    static bool isMarker(const QString &text) { return leadingNumber(text) == -100; }
    static QString unmarked(const QString &text, const QString &empty = QString())
    {
        return isMarker(text) ? empty : text;
    }
    // Rounds down, also below zero: 2.7 gives 2, but -0.5 gives -1 and so fails the range checks
    // that follow its use.
    static double wholePart(const QString &text) { return std::floor(leadingNumber(text)); }

    // Fills a box, empties it when it holds no number ("box check") and writes its twin.
    void numberBox(const QString &section, const QString &key, const QString &box,
                   const QString &twin = QString(), double (*toTwin)(double) = nullptr);
    void selectOption(const QString &base, int chosen, int count);
    // The catalogue's name of a reference's range in the edition's language ("" when the
    // catalogue lacks the reference).
    QString catalogueRangeName(const QString &referencia) const;

    void readHeader();
    void readTemperatures();
    void readPower();
    void readEnclosures();
    void readLayout0();
    void readLayout1();
    void readLayout2();
    void readFamily();
    void readUsb();

    const IniFile &m_file;
    ProjectValues &m_controls;
    ProjectModel &m_model;
    QString m_catalogue;
};

// Takes two lookups: the reference leads to the number of its range in ARMARIOS, and that number
// to the range's name in TREEVIEW_ARMARIOS. The field for the name is chosen by language through
// Nombre_Campo_Idioma.
QString Reader::catalogueRangeName(const QString &referencia) const
{
    if (referencia.isEmpty())
        return QString();
    const QString range = Buscar_Valor_Tabla(m_catalogue, QStringLiteral("ARMARIOS"), QStringLiteral("Referencia"),
                                             referencia, false, QStringLiteral("ID_SUBFAMILIA"), false)
                              .toString();
    return Buscar_Valor_Tabla(m_catalogue, QStringLiteral("TREEVIEW_ARMARIOS"), QStringLiteral("ID_ENCLOSURE"), range,
                              false, Nombre_Campo_Idioma(QStringLiteral("FAMILIA")), false)
        .toString();
}

void Reader::numberBox(const QString &section, const QString &key, const QString &box,
                       const QString &twin, double (*toTwin)(double))
{
    // TD_MAX is the one key here that may be absent; the others end the reading.
    const Value v = required(section, key, key == QLatin1String("TD_MAX") ? QStringLiteral(" ") : QString());
    QString text = unmarked(v.text);
    // Text that is no number is dropped, while blank text is passed on as it is. A bad number
    // therefore costs the user one box and not the whole project.
    if (!Quitar_Espacios(text).isEmpty() && !isProjectFileNumber(text))
        text.clear();
    m_controls.setText(box, text);
    // The twin shows the same quantity in the other unit, as a whole number. Halves go to the even
    // neighbour: 72.5 becomes 72 and 73.5 becomes 74. For an empty box the twin is not touched.
    if (toTwin && !Quitar_Espacios(text).isEmpty()) {
        const double converted = roundHalfEven(toTwin(leadingNumber(text)));
        m_controls.setText(twin, QString::number(toInt32(converted))); // absurd values fail the read
    }
}

// Treats the numbered controls base(0) to base(count - 1) as one group. With base
// Chk_TipoProyecto, chosen 1 and count 2 it ticks Chk_TipoProyecto(1) and then clears
// Chk_TipoProyecto(0).
void Reader::selectOption(const QString &base, int chosen, int count)
{
    // The chosen one is ticked before the others are cleared, so at no moment is the group without
    // a choice.
    m_controls.setChecked(QStringLiteral("%1(%2)").arg(base).arg(chosen), true);
    for (int i = 0; i < count; ++i)
        if (i != chosen)
            m_controls.setChecked(QStringLiteral("%1(%2)").arg(base).arg(i), false);
}

// The five texts are required, though an empty one passes as the marker. The two options that
// follow are not, and fall back to the first button.
void Reader::readHeader()
{
    const QString keys[] = {QStringLiteral("CLIENTE"), QStringLiteral("RESPONSABLE"),
                            QStringLiteral("PROYECTO"), QStringLiteral("LUGAR"), QStringLiteral("FECHA")};
    const QString boxes[] = {QStringLiteral("fld_cliente"), QStringLiteral("fld_responsable"),
                             QStringLiteral("fld_proyecto"), QStringLiteral("fld_lugar"),
                             QStringLiteral("fld_fecha")};
    for (int i = 0; i < 5; ++i) {
        // An absent project name passes as a space; the other four keys have no such default.
        const QString missing = keys[i] == QLatin1String("PROYECTO") ? QStringLiteral(" ") : QString();
        m_controls.setText(boxes[i], unmarked(required(PROJECTO, keys[i], missing).text));
    }
    // A date that can't be understood, or an empty one, is replaced by today's, so the box holds a
    // date once the header is read.
    if (!DateTime::isDateText(m_controls.text(QStringLiteral("fld_fecha"))))
        m_controls.setText(QStringLiteral("fld_fecha"), NewProject::todayText());

    Value type = read(PROJECTO, QStringLiteral("TIPOPROYECTO"));
    // Absent and 0 select the first button, any other number the second. Text without a leading
    // number is meant to count as 0 in the same way.
    selectOption(QStringLiteral("Chk_TipoProyecto"), type.count == 0 || leadingNumber(type.text) == 0 ? 0 : 1, 2);
    Value area = read(PROJECTO, QStringLiteral("AREAINSTALACION"));
    selectOption(QStringLiteral("Chk_AreaInstalacion"), area.count == 0 || leadingNumber(area.text) == 0 ? 0 : 1, 2);
}

// Fills the boxes of the page and, through numberBox, their twins in Fahrenheit and feet. The
// boxes hold Celsius and metres whatever ESCALA says: the scale sets the list and converts nothing
// here.
void Reader::readTemperatures()
{
    const Value scale = read(TEMPERATURA, QStringLiteral("ESCALA"));
    m_controls.setIndex(QStringLiteral("Lst_Tipo_Temperatura"),
                        scale.count == 0 || leadingNumber(scale.text) == 0 ? 0 : 1);
    numberBox(TEMPERATURA, QStringLiteral("TE_MAX"), QStringLiteral("fld_te_max"),
              QStringLiteral("fld_te_max_Fahrenheit"), Celsius_a_Fahrenheit);
    numberBox(TEMPERATURA, QStringLiteral("TE_MIN"), QStringLiteral("fld_te_min"),
              QStringLiteral("fld_te_min_Fahrenheit"), Celsius_a_Fahrenheit);
    numberBox(TEMPERATURA, QStringLiteral("TD_MAX"), QStringLiteral("fld_td_max"),
              QStringLiteral("fld_td_max_Fahrenheit"), Celsius_a_Fahrenheit);
    numberBox(TEMPERATURA, QStringLiteral("TD_MIN"), QStringLiteral("fld_td_min"),
              QStringLiteral("fld_td_min_Fahrenheit"), Celsius_a_Fahrenheit);
    numberBox(TEMPERATURA, QStringLiteral("H"), QStringLiteral("fld_h"), QStringLiteral("Fld_h_Pies"),
              Metros_a_Pies);
    m_controls.setText(QStringLiteral("fld_Humedad"), unmarked(read(TEMPERATURA, QStringLiteral("HUMEDAD")).text));

    const auto dewPoint = [this](const QString &key) {
        // Absent, not a number and the marker all give 0, the model's value for no dew point. The
        // number test keeps stray text from being taken for a temperature.
        const Value v = read(TEMPERATURA, key);
        if (v.count == 0 || !isProjectFileNumber(v.text) || isMarker(v.text))
            return 0.0;
        return leadingNumber(v.text);
    };
    m_model.Rocio1 = dewPoint(QStringLiteral("ROCIO1"));
    m_model.Rocio2 = dewPoint(QStringLiteral("ROCIO2"));

    // Voltage: the range of the number chooses the entry and the nominal voltage.
    const QString tension = unmarked(required(TEMPERATURA, QStringLiteral("TENSION")).text);
    m_controls.setText(QStringLiteral("fld_tension"), tension);
    // The ranges are tried in order and the first that fits wins. 220 falls in 115 to 230, so
    // entry 3 is selected and the box shows "230"; 400 falls in the last one and selects entry 4.
    // The value 115 fits two ranges and takes the earlier, "115". If none fits, as with 500, the
    // box keeps the file's text and the list its selection.
    const double volts = leadingNumber(tension);
    struct Range { double low, high; const char *text; };
    const Range ranges[] = {{1, 24, "24"}, {25, 48, "48"}, {49, 115, "115"}, {115, 230, "230"}, {231, 450, "400"}};
    for (int i = 0; i < 5; ++i) {
        if (volts >= ranges[i].low && volts <= ranges[i].high) {
            m_controls.setIndex(QStringLiteral("Lst_Tension"), i);
            m_controls.setText(QStringLiteral("fld_tension"), QLatin1String(ranges[i].text));
            break;
        }
    }

    // Frequency: the list is refilled and takes 50 or, for any other number, 60.
    const QString frequency = unmarked(required(TEMPERATURA, QStringLiteral("FRECUENCIA")).text);
    m_controls.setText(QStringLiteral("fld_frecuencia"), frequency);
    if (!Quitar_Espacios(frequency).isEmpty()) {
        if (!isProjectFileNumber(frequency)) {
            m_controls.setText(QStringLiteral("fld_frecuencia"), QString());
        } else {
            // The entries go in before the index, which refers to them. An empty frequency skips
            // this and leaves the list as it was.
            m_controls.setItems(QStringLiteral("Lst_Frecuencia"), NewProject::frequencyEntries());
            m_controls.setIndex(QStringLiteral("Lst_Frecuencia"), leadingNumber(frequency) == 50 ? 0 : 1);
        }
    }

    numberBox(TEMPERATURA, QStringLiteral("INTENSIDAD"), QStringLiteral("fld_intensidad"));

    QString radiation = unmarked(read(TEMPERATURA, QStringLiteral("RADIACION")).text);
    if (!Quitar_Espacios(radiation).isEmpty() && !isProjectFileNumber(radiation))
        radiation.clear();
    m_controls.setText(QStringLiteral("Fld_Radiacion"), radiation);
}

// CONOCIDA tells which of the three methods the file uses, and the method decides which keys have
// to exist. Method 1 needs PD alone, method 0 PD and the equipment list, and method 3 requires
// none of its keys. Any other whole number matches no branch and leaves the controls as they were.
void Reader::readPower()
{
    const Value methodValue = required(PERDIDA, QStringLiteral("CONOCIDA"));
    const QString trimmed = Quitar_Espacios(methodValue.text);
    // Text that is no number counts as method 0, which then requires the equipment list.
    const double method = isProjectFileNumber(trimmed) ? wholePart(trimmed) : 0;
    const auto chooseMethod = [this](const QString &on) {
        // Ticks the wanted option first and clears the others in a second pass, the same order as
        // in selectOption.
        for (const char *name : {"chk_conocida", "chk_desconocida", "chk_desconocida2"}) {
            if (on == QLatin1String(name))
                m_controls.setChecked(on, true);
        }
        for (const char *name : {"chk_conocida", "chk_desconocida", "chk_desconocida2"}) {
            if (on != QLatin1String(name))
                m_controls.setChecked(QLatin1String(name), false);
        }
    };
    if (method == 1) {
        chooseMethod(QStringLiteral("chk_conocida"));
        QString pd = unmarked(required(PERDIDA, QStringLiteral("PD")).text);
        if (!Quitar_Espacios(pd).isEmpty() && !isProjectFileNumber(pd))
            pd.clear();
        m_controls.setText(QStringLiteral("fld_pd_conocida"), pd);
    } else if (method == 0) {
        chooseMethod(QStringLiteral("chk_desconocida"));
        const QString zero = QStringLiteral("0");
        // In this method an empty or unusable power becomes "0", not an empty box as in method 1.
        QString pd = unmarked(required(PERDIDA, QStringLiteral("PD")).text, zero);
        if (!Quitar_Espacios(pd).isEmpty() && !isProjectFileNumber(pd))
            pd = zero;
        m_controls.setText(QStringLiteral("fld_pd_desconocida"), pd);
        // The list has to be in the model before the tree is built from it, and the tree before
        // the grid. With Numero_Equipos at 1 there are no lines, and the grid step is left out.
        readEquipmentList(m_file, m_model);
        m_controls.runAction(QLatin1String(ProjectFileAction::EquipmentTreeFromList), -1);
        if (m_model.Numero_Equipos > 1)
            m_controls.runAction(QLatin1String(ProjectFileAction::EquipmentGridFromTree), -1);
    } else if (method == 3) {
        chooseMethod(QStringLiteral("chk_desconocida2"));
        m_controls.setText(QStringLiteral("fld_pd_desconocida2"),
                           unmarked(read(PERDIDA, QStringLiteral("PD")).text, QStringLiteral("0")));
        // These two are kept in the model and not in boxes of their own, and writeProjectFile
        // stores them again for this method only.
        m_model.Ti_Medida = leadingNumber(read(PERDIDA, QStringLiteral("TI")).text);
        m_model.Te_Medida = leadingNumber(read(PERDIDA, QStringLiteral("TE")).text);
    }
}

// Reads the numbered keys, the layout that saving writes. Each enclosure is brought into this
// edition's terms, with its material and range names translated and its dimensions made positive,
// and is then compared with the first one. Only the name of the range and the first enclosure's
// correction come from the catalogue; the dimensions are the file's.
void Reader::readLayout2()
{
    const double count = leadingNumber(read(ARMARIO, QStringLiteral("NUMEROREFERENCIAS")).text);
    // Checked before the loop, because the count indexes the array of enclosures. Zero is allowed
    // and leaves the project without any.
    const qint16 n = toInt16(count);
    if (n < 0 || n > MaxEnclosuresInBasket)
        throw Unreadable();
    m_model.Numero_Armarios = n;
    const QStringList names = materialNames();
    // A file that holds the user's coefficient keeps the material text of its special
    // enclosure, which then takes that coefficient; the code in MATERIAL2_ is for older readers.
    const Value k = read(ARMARIO, QStringLiteral("K_USUARIO"));
    // The coefficient has to be a number above zero. Otherwise an unknown material name is
    // replaced by way of its code, as for any other enclosure.
    const bool ownMaterial = k.count > 0 && isProjectFileNumber(k.text) && leadingNumber(k.text) > 0;
    for (int i = 0; i < n; ++i) {
        const QString suffix = QString::number(i);
        Armario &a = m_model.Armarios[i];
        a.MATERIAL = read(ARMARIO, QStringLiteral("MATERIAL_") + suffix).text;
        // An enclosure without a reference is a special one. It alone may keep a material that
        // this edition's list doesn't hold.
        const bool special = read(ARMARIO, QStringLiteral("REFERENCIA_") + suffix).text.isEmpty();
        if (!names.contains(a.MATERIAL) && !(ownMaterial && special)) {
            const QString code = read(ARMARIO, QStringLiteral("MATERIAL2_") + suffix).text;
            // Finds the place that belongs to the code, the reverse of materialCode: "65" gives 2
            // and so the third name. A missing or unknown code stays at 0, the first name.
            int chosen = 0;
            for (int k = 0; k < 4; ++k)
                if (code == QString::number(63 + k))
                    chosen = k;
            a.MATERIAL = names.at(chosen);
        }
        a.REFERENCIA = read(ARMARIO, QStringLiteral("REFERENCIA_") + suffix).text;
        const Value alto = read(ARMARIO, QStringLiteral("ALTO_") + suffix);
        const Value ancho = read(ARMARIO, QStringLiteral("ANCHO_") + suffix);
        const Value profundo = read(ARMARIO, QStringLiteral("PROFUNDO_") + suffix);
        // An enclosure announced but not described is not in the file.
        if (alto.count == 0 && ancho.count == 0 && profundo.count == 0)
            throw Unreadable();
        a.ALTO = leadingNumber(alto.text);
        a.ANCHO = leadingNumber(ancho.text);
        a.PROFUNDO = leadingNumber(profundo.text);
        a.FAMILIA = read(ARMARIO, QStringLiteral("FAMILIA_") + suffix).text;
        // The range as the catalogue names it in this edition's language, as the material: a
        // file saved in another edition holds that edition's name.
        if (const QString range = catalogueRangeName(a.REFERENCIA); !range.isEmpty())
            a.FAMILIA = range;
        // The file's "1" becomes -1, the model's value for true; any other text gives 0.
        a.CONJUNTOARMARIOS = read(ARMARIO, QStringLiteral("CONJUNTOARMARIOS_") + suffix).text == QLatin1String("1") ? -1 : 0;
        a.ARMARIOS_CORRECTION = read(ARMARIO, QStringLiteral("ARMARIOS_CORRECTION_") + suffix).text;
        // The negated test also catches a value that isn't a number. It runs before the comparison
        // with the first enclosure, so that both sides have been through the same correction: a
        // height of 0 and one of 1 count as equal.
        for (double *d : {&a.ALTO, &a.ANCHO, &a.PROFUNDO})
            if (!(*d > 0))
                *d = 1;
        // A suite shares the height, depth and material of its first enclosure, as the basket
        // builds it; the stored values are compared, so no catalogue is needed.
        const Armario &first = m_model.Armarios[0];
        // The width is left out on purpose of the rule: it may differ within a suite. The
        // materials can be compared as text because the names were translated above, even if the
        // file comes from another language.
        if (i > 0 && (a.ALTO != first.ALTO || a.PROFUNDO != first.PROFUNDO || a.MATERIAL != first.MATERIAL))
            throw Unreadable();
    }
    m_controls.runAction(QLatin1String(ProjectFileAction::RedrawBasket), -1);

    Armario &first = m_model.Armarios[0];
    if (n > 0 && !first.REFERENCIA.isEmpty()) {
        const double family = Buscar_Valor_Tabla(m_catalogue, QStringLiteral("ARMARIOS"),
                                                 QStringLiteral("Referencia"), first.REFERENCIA, false,
                                                 QStringLiteral("ID_SUBFAMILIA"), true)
                                  .toDouble();
        // Back to whole digits for the next lookup, which takes the value as text: 1040.0 becomes
        // "1040".
        const QString familyText = QString::number(qint64(family));
        // Without a catalogue the file's correction stays.
        if (Catalogue(m_catalogue).isOpen())
            first.ARMARIOS_CORRECTION = Buscar_Valor_Tabla(m_catalogue, QStringLiteral("TREEVIEW_ARMARIOS"),
                                                       QStringLiteral("ID_ENCLOSURE"), familyText, false,
                                                       QStringLiteral("ARMARIOS_CORRECTION"), false)
                                        .toString();
        if (family >= 1035 && family <= 1092)
            m_controls.showMessage(10207);
    }
}

// "The enclosure %1 of this project is not in the catalogue ..."
constexpr int kEnclosureNotInCatalogueText = 31354;

// Reads a file that stores just the reference of one enclosure. Its dimensions, material, range
// and correction are all looked up in the catalogue, so unlike layout 2 this one can't describe an
// enclosure without it.
void Reader::readLayout1()
{
    const Value model = read(ARMARIO, QStringLiteral("MODELO"));
    // Without a reference there is no enclosure to describe: the set stays empty.
    if (model.count == 0)
        return;
    Armario &a = m_model.Armarios[0];
    a.REFERENCIA = model.text;
    const QString family = Buscar_Valor_Tabla(m_catalogue, QStringLiteral("ARMARIOS"),
                                              QStringLiteral("Referencia"), a.REFERENCIA, false,
                                              QStringLiteral("ID_SUBFAMILIA"), false)
                               .toString();
    // An empty or zero range means that the reference was not found. The enclosure is cleared and
    // the count set to 0, so no half-filled entry is left, and the reading of the project goes on.
    if (family.isEmpty() || family == QLatin1String("0")) {
        // Told at once, so that the file is not saved over unawares without its enclosure.
        m_controls.showMessage(kEnclosureNotInCatalogueText, a.REFERENCIA);
        a = Armario();
        m_model.Numero_Armarios = 0;
        return;
    }
    const double familyNumber = leadingNumber(family);
    if (familyNumber >= 1035 && familyNumber <= 1092)
        m_controls.showMessage(10207);
    m_model.Numero_Armarios = 1;
    // A dimension that is missing or not positive becomes 1, the same floor as in the other two
    // layouts.
    const auto dimension = [&](const char *field) {
        const double value = Buscar_Valor_Tabla(m_catalogue, QStringLiteral("ARMARIOS"),
                                                QStringLiteral("Referencia"), a.REFERENCIA, false,
                                                QLatin1String(field), true)
                                 .toDouble();
        return value > 0 ? value : 1.0;
    };
    a.ALTO = dimension("ALTO");
    a.ANCHO = dimension("ANCHO");
    a.PROFUNDO = dimension("PROFUNDO");
    // Looks up one field of the range found above. The fields for the material and the name are
    // chosen by language, the other two are the same for every language.
    const auto familyField = [&](const QString &field) {
        return Buscar_Valor_Tabla(m_catalogue, QStringLiteral("TREEVIEW_ARMARIOS"),
                                  QStringLiteral("ID_ENCLOSURE"), family, false, field, false)
            .toString();
    };
    a.MATERIAL = familyField(Nombre_Campo_Idioma(QStringLiteral("MATERIAL")));
    a.FAMILIA = familyField(Nombre_Campo_Idioma(QStringLiteral("FAMILIA")));
    a.CONJUNTOARMARIOS = familyField(QStringLiteral("CONJUNTOS")) == QLatin1String("SI") ? -1 : 0;
    a.ARMARIOS_CORRECTION = familyField(QStringLiteral("ARMARIOS_CORRECTION"));
    m_controls.runAction(QLatin1String(ProjectFileAction::RedrawBasket), -1);
}

// Reads one enclosure described by its own dimensions and material, without a reference. The
// values go into the boxes first, and the model is then filled from the boxes and the material
// list, so the order of the steps matters.
void Reader::readLayout0()
{
    const QString boxes[] = {QStringLiteral("fld_alto2"), QStringLiteral("fld_ancho2"),
                             QStringLiteral("fld_profundo2")};
    const QString keys[] = {QStringLiteral("ALTO"), QStringLiteral("ANCHO"), QStringLiteral("PROFUNDO")};
    const QString twins[] = {QStringLiteral("Fld_Alto2_Pulgadas"), QStringLiteral("Fld_Ancho2_Pulgadas"),
                             QStringLiteral("Fld_Profundo2_Pulgadas")};
    for (int i = 0; i < 3; ++i) {
        QString text = unmarked(required(ARMARIO, keys[i]).text);
        if (!Quitar_Espacios(text).isEmpty() && !isProjectFileNumber(text))
            text.clear();
        m_controls.setText(boxes[i], text);
    }

    const QString material = required(ARMARIO, QStringLiteral("MATERIAL")).text;
    const QString materialList = QStringLiteral("lst_material");
    bool ownMaterial = false;
    // With the marker or with text that is no number, the material lists keep the selection they
    // had.
    if (!isMarker(material) && isProjectFileNumber(Quitar_Espacios(material))) {
        const double entry = wholePart(Quitar_Espacios(material));
        if (entry < 0 || entry > MaxMaterialIndex)
            throw Unreadable();
        // Entry 4 is a material of the user's own: no entry of the list names it.
        ownMaterial = entry == MaxMaterialIndex;
        // An entry beyond the end of the list gives -1, no selection. With a list of 4 entries, 3
        // selects the last one, while 4 is the user's own material and selects none.
        const int index = ownMaterial || entry >= m_controls.items(materialList).size() ? -1 : int(entry);
        // Set to 1 around the two selections and back to 0 afterwards, so that they aren't handled
        // as clicks by the user. The two calls belong together.
        m_controls.runAction(QLatin1String(ProjectFileAction::IgnoreMaterialClick), 1);
        m_controls.setIndex(materialList, index);
        m_controls.setIndex(QStringLiteral("Lst_Material_Outdoor"), index);
        m_controls.runAction(QLatin1String(ProjectFileAction::IgnoreMaterialClick), 0);
    }
    // The coefficient is read only for the user's own material; for a listed one the model keeps
    // the value it had.
    if (ownMaterial)
        m_model.K_Usuario = leadingNumber(read(ARMARIO, QStringLiteral("K")).text);

    // The inch boxes are filled from the millimetre boxes just written, and the decimal comma is
    // turned into a point. An empty box leaves its twin alone.
    for (int i = 0; i < 3; ++i) {
        const QString text = m_controls.text(boxes[i]);
        if (!Quitar_Espacios(text).isEmpty()) {
            QString inches = plainNumberText(Milimetros_a_Pulgadas(leadingNumber(text)));
            m_controls.setText(twins[i], Coma_a_Punto(inches));
        }
    }

    m_model.Numero_Armarios = 1;
    Armario &a = m_model.Armarios[0];
    // Taken from the list and not from the file, so it has to come after the index is set. With no
    // selection it is whatever currentText gives for an empty choice.
    a.MATERIAL = m_controls.currentText(materialList);
    double *dims[] = {&a.ALTO, &a.ANCHO, &a.PROFUNDO};
    for (int i = 0; i < 3; ++i) {
        const QString text = m_controls.text(boxes[i]);
        bool ok = false;
        // The box is read by the regional rules first and, if that fails, by those of the file.
        // What is still no number, or isn't positive, becomes 1.
        double value = regionalNumber(text, &ok);
        if (!ok)
            value = isProjectFileNumber(text) ? leadingNumber(text) : 0;
        *dims[i] = value > 0 ? value : 1;
    }
    // Emptied so that nothing of an enclosure held here before remains: an empty reference is what
    // marks this one as special.
    a.REFERENCIA.clear();
    a.FAMILIA.clear();
    a.CONJUNTOARMARIOS = 0;
    a.ARMARIOS_CORRECTION.clear();
    m_controls.runAction(QLatin1String(ProjectFileAction::RedrawBasket), -1);
}

// CONOCER selects one of three ways to read the enclosures. The position and the colours come
// after it for all three, because the choice of the colour list depends on the enclosures just
// read.
void Reader::readEnclosures()
{
    const Value layoutValue = required(ARMARIO, QStringLiteral("CONOCER"), QString(), 5);
    const QString trimmed = Quitar_Espacios(layoutValue.text);
    // Text that is no number counts as layout 0. A number other than 0, 1 and 2 reads no
    // enclosure, and the position and the colours are still taken.
    const double layout = isProjectFileNumber(trimmed) ? wholePart(trimmed) : 0;
    if (layout == 2)
        readLayout2();
    else if (layout == 1)
        readLayout1();
    else if (layout == 0)
        readLayout0();

    if (m_model.Numero_Armarios > 0)
        m_controls.runAction(QLatin1String(ProjectFileAction::DrawEnclosures), -1);

    const Value position = required(ARMARIO, QStringLiteral("TIPO_SITUACION"));
    const QString positionText = Quitar_Espacios(position.text);
    if (!isMarker(position.text) && isProjectFileNumber(positionText)) {
        // The list and the buttons show the same position and are set together. The buttons run
        // from 0 to MaxPosition, hence the count of one more.
        const double entry = wholePart(positionText);
        if (entry < 0 || entry > MaxPosition)
            throw Unreadable();
        m_controls.setIndex(QStringLiteral("lst_modo_colocacion"), int(entry));
        selectOption(QStringLiteral("Chk_Modo_Colocacion"), int(entry), MaxPosition + 1);
    }

    QString unlisted[2]; // a colour the file names that its list does not hold
    bool emptyList[2] = {false, false};
    for (int list = 0; list < 2; ++list) {
        const Value colour = read(ARMARIO, QStringLiteral("COLOR%1").arg(list));
        const QString control = QStringLiteral("PropertiesListColors(%1)").arg(list);
        // A list without entries offers nothing to match, so the file's text is kept in
        // Colores_Sin_Lista, from where the save writes it back. For a list that has entries the
        // kept text is cleared, so that none from an earlier file is left.
        emptyList[list] = m_controls.items(control).isEmpty();
        m_model.Colores_Sin_Lista[list] = emptyList[list] ? colour.text : QString();
        if (colour.count == 0)
            continue;
        // The last match is taken if a name occurs twice in the list. A colour that isn't found is
        // remembered, unless it is blank or the marker, and it is decided below whether to tell
        // the user.
        const int match = int(m_controls.items(control).lastIndexOf(colour.text));
        if (match >= 0)
            m_controls.setIndex(control, match);
        else if (!Quitar_Espacios(colour.text).isEmpty() && !isMarker(colour.text))
            unlisted[list] = colour.text;
    }
    if (layout == 2) {
        // Read here for layout 2 alone; readLayout0 has taken its coefficient from the key K.
        const Value k = read(ARMARIO, QStringLiteral("K_USUARIO"));
        if (k.count > 0 && isProjectFileNumber(k.text))
            m_model.K_Usuario = leadingNumber(k.text);
    }
    // The colour the file names becomes the project's colour: the list of the first
    // enclosure's material, else the first visible list.
    int colourList = -1;
    // With enclosures the material of the first one picks the list. Without any, the first list on
    // show is taken, and -1 remains if neither is visible. An unknown colour in the list not
    // picked causes no message.
    if (m_model.Numero_Armarios > 0) {
        colourList = colourListOfMaterial(m_model.Armarios[0].MATERIAL);
    } else {
        for (int list = 0; list < 2 && colourList < 0; ++list)
            if (m_controls.isVisible(QStringLiteral("PropertiesListColors(%1)").arg(list)))
                colourList = list;
    }
    if (colourList >= 0 && !unlisted[colourList].isEmpty()) {
        // Kept as the file names it, with no entry of the list pretending to be it.
        m_controls.setIndex(QStringLiteral("PropertiesListColors(%1)").arg(colourList), -1);
        m_model.colourNotInList = unlisted[colourList];
        // A list without entries: the catalogue's own message has told why.
        if (!emptyList[colourList])
            m_controls.showMessage(31100);
    }
    // Comes last, once the selection and colourNotInList are settled. The argument is the number
    // of the list, or -1 for none.
    m_controls.runAction(QLatin1String(ProjectFileAction::ColourOfFile), colourList);
}

void Reader::readFamily()
{
    // Kept only so that Save writes back what was read; the family boxes stay unticked.
    const QString family = required(APARATO, QStringLiteral("APARATO"), QString(), 25).text;
    // Cleared before the search, so that NINGUNO or any unknown text leaves 0 and not the family
    // of the project read before. The comparison is on the exact text: " 2" is not taken for 2.
    m_model.Aparato_Leido = 0;
    for (qint16 number = 1; number <= 5; ++number)
        if (family == QString::number(number))
            m_model.Aparato_Leido = number;
}

// Every key of this section is optional, so a file without it still loads, as project type 1. A
// value that can't be used is passed over and the field keeps what it had.
void Reader::readUsb()
{
    const Value type = read(USB, QStringLiteral("TIPO_PROYECTO"));
    // The type ends up from 1 to 5. Zero, negative numbers, those above 5 and plain text all give
    // 1, and so does a small fraction such as 0.2, through the max.
    qint32 tipo = 1;
    if (type.count > 0 && isProjectFileNumber(type.text)) {
        const double number = leadingNumber(type.text);
        if (number > 0 && number <= 5)
            tipo = std::max<qint32>(1, toInt32(number));
    }
    m_model.Tipo_Proyecto = tipo;
    m_controls.runAction(QLatin1String(ProjectFileAction::ProjectTypeScreens), tipo);
    // The stored TIPO_PROYECTO2 is not read: the field follows the type settled above.
    m_model.ProyectoUSB.TIPO_PROYECTO2 = tipo;
    const std::pair<const char *, qint32 *> inputs[] = {{"TID", &m_model.ProyectoUSB.TID},
                                                         {"TMAX", &m_model.ProyectoUSB.TMAX},
                                                         {"TP", &m_model.ProyectoUSB.TP},
                                                         {"TC", &m_model.ProyectoUSB.TC}};
    for (const auto &[key, field] : inputs) {
        const Value v = read(USB, QLatin1String(key));
        if (v.count > 0 && isProjectFileNumber(v.text))
            *field = toInt32(leadingNumber(v.text));
    }
    // The rest of the stored analysis, so that the workspace shows it again; a key that is
    // missing or unreadable keeps the new project's value.
    ProyectoUSB_Datos &usb = m_model.ProyectoUSB;
    // An absent or empty key leaves the field as it was, so clearing a field can't be told from
    // leaving it out.
    const auto text = [&](const char *key, QString &field) {
        const Value v = read(USB, QLatin1String(key));
        if (v.count > 0)
            field = v.text.trimmed();
    };
    text("USB_INTERNO", usb.USB_INTERNO);
    text("USB_INTERNO_SERIAL", usb.USB_INTERNO_SERIAL);
    text("USB_EXTERNO", usb.USB_EXTERNO);
    text("USB_EXTERNO_SERIAL", usb.USB_EXTERNO_SERIAL);
    const std::pair<const char *, DateTime *> dates[] = {{"FECHAGUARDADO", &usb.FECHAGUARDADO},
                                                         {"FECHAINICIO", &usb.FECHAINICIO},
                                                         {"FECHAFINAL", &usb.FECHAFINAL},
                                                         {"HORAINICIO", &usb.HORAINICIO},
                                                         {"HORAFINAL", &usb.HORAFINAL}};
    for (const auto &[key, field] : dates) {
        const Value v = read(USB, QLatin1String(key));
        if (v.count > 0)
            if (const auto value = DateTime::parse(v.text))
                *field = *value;
    }
    const std::pair<const char *, qint16 *> flags[] = {{"ESGRADOSCENTIGRADOS", &usb.ESGRADOSCENTIGRADOS},
                                                        {"ESCALCULOMEDIO", &usb.ESCALCULOMEDIO}};
    for (const auto &[key, field] : flags) {
        const Value v = read(USB, QLatin1String(key));
        // Any number but 0 becomes -1, the value that the writer tests for, so a "1" in the file
        // is written back as "1".
        if (v.count > 0 && isProjectFileNumber(v.text))
            *field = leadingNumber(v.text) != 0 ? qint16(-1) : qint16(0);
    }
    const std::pair<const char *, qint32 *> results[] = {
        {"TD_MAX", &usb.TD_MAX}, {"TD_MIN", &usb.TD_MIN}, {"TE_MAX", &usb.TE_MAX}, {"TE_MIN", &usb.TE_MIN},
        {"HUMEDAD", &usb.HUMEDAD}, {"POWER_MAX", &usb.POWER_MAX}, {"POWER_MIN", &usb.POWER_MIN},
        {"VEREDICTO", &usb.VEREDICTO}, {"TIEMPO_RIESGO", &usb.TIEMPO_RIESGO}, {"DIAS", &usb.DIAS}, {"PASO", &usb.PASO},
        {"HUMEDAD_INTERIOR", &usb.HUMEDAD_INTERIOR}};
    for (const auto &[key, field] : results) {
        const Value v = read(USB, QLatin1String(key));
        // The bound keeps numbers that don't fit 32 bits away from the conversion. Such a result
        // is passed over and doesn't end the reading of an otherwise good project.
        const double number = v.count > 0 && isProjectFileNumber(v.text) ? leadingNumber(v.text) : 0;
        if (v.count > 0 && isProjectFileNumber(v.text) && std::fabs(number) < 2147483647.0)
            *field = toInt32(number);
    }
    // Set at the end, because hasStoredAnalysis is given the whole struct and needs the fields
    // filled in above.
    usb.pendiente = hasStoredAnalysis(usb);
}

void Reader::run()
{
    readHeader();
    readTemperatures();
    readPower();
    readEnclosures();
    readFamily();
    readUsb();
    // The length unit isn't stored in the file. It follows the language of the running edition,
    // also for a project saved in another one.
    m_controls.setIndex(QStringLiteral("Lst_metros_pulgadas"), NewProject::lengthUnitIndex(Idioma));
}

} // namespace

// Fills Lista_Equipos from the POTENCIA_ sections and sets Numero_Equipos. It throws when a needed
// key is missing or the count is out of bounds. The exception type is local to this file, so a
// caller elsewhere can catch it only with catch (...).
void readEquipmentList(const IniFile &file, ProjectModel &model)
{
    const auto read = [&file](const QString &section, const QString &key) {
        const QString text = file.contains(section, key) ? leftWholeCharacters(file.value(section, key), 254) : QString();
        if (text.isEmpty())
            throw Unreadable();
        return text;
    };
    const QString numero = read(PERDIDA, QStringLiteral("NUMERO"));
    const double value = leadingNumber(numero);
    // The marker stands for an empty list, which by the convention of one more than the lines is
    // the count 1. Four lines are stored as 5.
    const qint16 count = value == -100 ? qint16(1) : toInt16(value);
    // Has to come before the loop: the count is the bound for the indexes into Lista_Equipos.
    if (count < 0 || count > MaxEquipos + 1)
        throw Unreadable();
    model.Numero_Equipos = count;
    for (int i = 1; i < count; ++i) {
        const QString section = QStringLiteral("POTENCIA_%1").arg(i);
        Equipo_Potencia &line = model.Lista_Equipos[i];
        // Cleared first, so that fields the new type doesn't use hold no values of an earlier
        // line.
        line = Equipo_Potencia();
        const double tipo = leadingNumber(read(section, QStringLiteral("TIPO")));
        line.TIPO = toInt16(tipo);
        // A type that is not whole or not known is no error: the line keeps its place and the next
        // one is read. The save leaves out lines of unknown type.
        if (tipo != std::floor(tipo) || lineKeys(int(tipo)).isEmpty())
            continue;
        // DESCRIPCION may be missing and is then empty. The other keys of the type are required,
        // apart from the MODELO of type 14.
        for (const QString &key : lineKeys(line.TIPO)) {
            if (key == QLatin1String("DESCRIPCION"))
                line.DESCRIPCION = leftWholeCharacters(file.value(section, key), 254);
            else if (line.TIPO == 14 && key == QLatin1String("MODELO") && !file.contains(section, key))
                line.MODELO = ModeloNoGuardado; // older files: the first line of the group
            else
                setLineField(line, key, leadingNumber(read(section, key)));
        }
    }
}

// Applies a parsed file to the controls and the model. On false both may be partly filled, since
// Reader writes as it goes; the caller has to start a new project and not go on with them.
bool readProjectFile(const IniFile &file, ProjectValues &controls, ProjectModel &model,
                     const QString &cataloguePath)
{
    // Reset before the reading and again after a good one, so that no mark of an earlier error
    // carries over into the next.
    Error_Fichero_Mostrado = QStringLiteral("NO");
    try {
        // The catch takes every exception, those of the conversions and lookups as well as
        // Unreadable, so none gets through to the caller from the reading.
        Reader(file, controls, model, cataloguePath).run();
    } catch (...) {
        // A missing key, a count out of bounds or a value that fails: one box, a new project.
        Mensaje_Error_Abrir();
        return false;
    }
    Error_Fichero_Mostrado = QStringLiteral("NO");
    return true;
}
