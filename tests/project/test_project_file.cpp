// The project file: writer, reader of the three enclosure layouts, files of earlier versions,
// and damaged files.
#include "project_test_support.h"
#include "../support/print_qt.h"
#include "../support/locale_guard.h"
#include "../support/small_disk.h"

#include "common/number_text.h"
#include "common/scripted_prompts.h"
#include "common/catalogue.h"
#include "project/project_file_window.h"
#include "project/project_state.h"
#include "thermal/heat_transfer.h"
#include "../common/catalogue_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace ProjectTest;

namespace {

// Fixture for reading and writing project files without a window. The reader fills plain controls
// and a model, which the tests then compare; message boxes go to a script instead of the screen.
// controls and model hold the result of the latest readText or readFixture, so a test that reads
// several times must check each result before the next read.
class ProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadSpanishTexts();
        // This global outlives a test: a refused file leaves "SI" in it. It is emptied here so
        // that each test starts as if no open error had been shown yet.
        Error_Fichero_Mostrado.clear();
        // A refused open asks for the project to be reset through this callback. Counting the
        // calls lets a test check that a failure resets once and a good read not at all.
        setProjectResetAfterOpenError([this] { ++resets; });
    }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, which is destroyed after the test. Left in
        // place, the next refused open would write into a dead object.
        setProjectResetAfterOpenError({});
        // The call is static, so what it releases is shared by the tests. One test reads from a
        // catalogue of its own in a temporary folder, and nothing of it may carry over to the
        // next.
        Catalogue::releaseConnections();
    }

    // Reads a file's text into a new project; true when it was read.
    bool readText(const QString &text, const QString &catalogue = sampleCatalogue())
    {
        IniFile file;
        file.parse(text);
        // Both targets start as a new project on each read. A value left from an earlier read in
        // the same test could otherwise satisfy an expectation the file did not meet, and the
        // change log would hold the entries of both reads.
        controls = newControls();
        model = newModel();
        return readProjectFile(file, controls, model, catalogue);
    }
    bool readFixture(const QString &name)
    {
        IniFile file;
        file.load(fixture(name));
        controls = newControls();
        model = newModel();
        return readProjectFile(file, controls, model, sampleCatalogue());
    }
    // Gives a fixture as text, so that withKey can change one key of it and readText can read the
    // result. The fixture on disk is never altered by this.
    static QString fixtureText(const QString &name) { return IniFile::decode(fileBytes(fixture(name))); }

    int messageBoxes() const { return prompts.count(ScriptedPrompts::Kind::Message); }
    // Lists the arguments with which the reader asked for one window action, in order and with
    // repeats. The reader only logs such requests among the changes of the controls, with the
    // argument in index. An empty list means that the action was not asked for.
    QList<int> actions(const QString &name) const
    {
        QList<int> arguments;
        for (const auto &c : controls.changes())
            if (c.kind == ProjectValues::Kind::Action && c.control == name)
                arguments.append(c.index);
        return arguments;
    }

    ScriptedPrompts prompts;
    // It takes prompts by reference, so it has to stand after it: members are built in this order
    // and destroyed in reverse, and the script therefore outlives the scope that uses it.
    ScopedPrompts scope{prompts};
    ProjectValues controls;
    ProjectModel model;
    int resets = 0;
};

// The text of a file with one key of one section replaced (or, with a null value, removed).
QString withKey(const QString &text, const QString &section, const QString &key, const QString &value)
{
    QStringList out;
    QString current;
    bool done = false;
    // Accepts both line endings, whatever a fixture was saved with. Without the two-character form
    // a CR would stay at the end of each line and be doubled when the lines are joined with CRLF.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n"));
    for (const QString &line : text.split(lineEnd)) {
        const QString t = line.trimmed();
        // A header such as "[ARMARIO]" becomes ARMARIO: the first character is skipped and the
        // length is two less. The name applies to the lines that follow until the next header.
        if (t.startsWith(u'['))
            current = t.mid(1, t.size() - 2);
        // Only the first match is changed, with section and key compared without regard to case.
        // The same key in another section is left alone, and a key the text does not hold is not
        // added: the text then comes back with the same lines.
        if (!done && current.compare(section, Qt::CaseInsensitive) == 0
            && t.section(u'=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0 && t.contains(u'=')) {
            done = true;
            // Null and empty differ here. QString() drops the line, while an empty literal writes
            // "TE_MIN=" with nothing behind it; the damaged files need both. A value may also
            // contain a line break, which adds further keys after this one.
            if (!value.isNull())
                out.append(key + u'=' + value);
            continue;
        }
        out.append(line);
    }
    return out.join(QStringLiteral("\r\n"));
}

// A project with every kind of value: two enclosures, an equipment list, colours, families.
void fillFullProject(ProjectValues &c, ProjectModel &m)
{
    c.setText(QStringLiteral("fld_cliente"), QStringLiteral("Compañía Eléctrica del Sur"));
    // The spaces around the name are there on purpose. They reach the file as typed and are gone
    // after reading, so the round trip expects "José Müller"; the three blanks of fld_lugar come
    // back as an empty text for the same reason.
    c.setText(QStringLiteral("fld_responsable"), QStringLiteral("  José Müller "));
    c.setText(QStringLiteral("fld_proyecto"), QStringLiteral("Subestación Nº 2"));
    c.setText(QStringLiteral("fld_fecha"), QStringLiteral("14/03/2019"));
    c.setText(QStringLiteral("fld_lugar"), QStringLiteral("   "));
    c.setChecked(QStringLiteral("Chk_TipoProyecto(1)"), true);
    c.setChecked(QStringLiteral("Chk_AreaInstalacion(0)"), false);
    c.setChecked(QStringLiteral("Chk_AreaInstalacion(1)"), true);
    c.setText(QStringLiteral("fld_te_max"), QStringLiteral("40"));
    c.setText(QStringLiteral("fld_te_min"), QStringLiteral("-5"));
    c.setText(QStringLiteral("fld_td_max"), QStringLiteral("35.5"));
    c.setText(QStringLiteral("fld_h"), QStringLiteral("1000"));
    c.setText(QStringLiteral("fld_Humedad"), QStringLiteral("80"));
    c.setText(QStringLiteral("Fld_Radiacion"), QStringLiteral("1100"));
    c.setIndex(QStringLiteral("Lst_Tension"), 4);
    c.setText(QStringLiteral("fld_tension"), QStringLiteral("400"));
    c.setText(QStringLiteral("fld_intensidad"), QString());
    c.setText(QStringLiteral("fld_pd_desconocida"), QStringLiteral("850"));
    m.Rocio1 = 12.5;
    m.Numero_Equipos = 4;
    // The values are type, model, quantity, second quantity, voltage, simultaneity and
    // description. The three lines differ in the fields they use: the first has a voltage, the
    // second a quantity of 6, the third a second quantity of 150 and a text of its own.
    m.Lista_Equipos[1] = {4, 2, 3, 0, 1, 80, QString()};
    m.Lista_Equipos[2] = {14, 0, 6, 0, 0, 100, QString()};
    m.Lista_Equipos[3] = {19, 0, 1, 150, 0, 90, QStringLiteral("Variador de frecuencia")};
    m.Numero_Armarios = 2;
    // Both enclosures have the same material, height of 2000 and depth of 400, because the reader
    // refuses a suite in which these differ. The widths are free, and 600.5 checks that a fraction
    // survives.
    m.Armarios[0] = {QStringLiteral("SF200.080.040"), 2000, 800, 400, QStringLiteral("CHAPA ACERO"),
                     QStringLiteral("Armarios de pie"), -1, QStringLiteral("SF")};
    m.Armarios[1] = {QStringLiteral("SF200.060.040"), 2000, 600.5, 400, QStringLiteral("CHAPA ACERO"),
                     QStringLiteral("Armarios de pie"), -1, QStringLiteral("SF")};
    c.setIndex(QStringLiteral("lst_modo_colocacion"), 3);
    c.setChecked(QStringLiteral("Chk_Modo_Colocacion(1)"), false);
    c.setChecked(QStringLiteral("Chk_Modo_Colocacion(3)"), true);
    c.setIndex(QStringLiteral("PropertiesListColors(0)"), 1);
    c.setChecked(QStringLiteral("chk_climatizacion"), true);
    c.setChecked(QStringLiteral("chk_calefactoras"), true);
    m.Tipo_Proyecto = 3;
    m.ProyectoUSB.FECHAGUARDADO = DateTime::fromDate(QDate(2024, 5, 6), QTime(9, 30, 15));
    // The same type as Tipo_Proyecto above. The round trip expects 3 in both places after reading,
    // and the screens of type 3 to be asked for.
    m.ProyectoUSB.TIPO_PROYECTO2 = 3;
    m.ProyectoUSB.USB_INTERNO = QStringLiteral("  Interior 1 ");
    m.ProyectoUSB.USB_INTERNO_SERIAL = QStringLiteral("A-1001");
    m.ProyectoUSB.FECHAINICIO = DateTime::fromDate(QDate(2024, 4, 1));
    m.ProyectoUSB.ESCALCULOMEDIO = -1;
    m.ProyectoUSB.TID = 30;
    m.ProyectoUSB.TMAX = 45;
    m.ProyectoUSB.TP = 2;
    m.ProyectoUSB.TC = 7;
    m.ProyectoUSB.POWER_MAX = 640;
}

// Writes to memory only, for tests that look at the text and not at the disk. The model is not
// const because the writer can correct it: a project type of 0 is written as 1 and is also 1 in
// the model afterwards.
QString writtenText(const ProjectValues &c, ProjectModel &m)
{
    IniFile file;
    writeProjectFile(c, m, file);
    return file.toText();
}

} // namespace

TEST_F(ProjectFile, equipmentListRoundTripKeepsLargeQuantitiesSmallDevicesAndEightyLines)
{
    ProjectValues written = newControls();
    ProjectModel source = newModel();
    fillFullProject(written, source);
    // A full list: 80 lines in slots 1 to 80, so the count that goes into the file is 81. An
    // off-by-one in the writer or the reader would lose the last line or refuse the file.
    source.Numero_Equipos = MaxEquipos + 1;
    for (int i = 1; i <= MaxEquipos; ++i)
        source.Lista_Equipos[i] = {7, qint16(i), i, 0, 0, 80, QString()};
    // 40000 does not fit in a signed 16-bit number, whose largest value is 32767. This line checks
    // the first quantity and the next one the second, since each has its own key in the file.
    source.Lista_Equipos[1] = {14, 3, 40000, 0, 0, 80, QString()};
    source.Lista_Equipos[2] = {12, 2, 2, 40000, 0, 80, QString()};
    // The last slot gets a type that carries a second quantity and a description, so that the end
    // of the list is checked with more than the plain fields.
    source.Lista_Equipos[MaxEquipos] = {19, 1, 1, 150, 0, 80, QStringLiteral("Variador")};
    IniFile file;
    file.parse(writtenText(written, source));
    // Trimmed because this count is written with a blank in front of positive numbers, as in
    // "NUMERO= 2".
    EXPECT_EQ(file.value(QStringLiteral("PERDIDA"), QStringLiteral("NUMERO")).trimmed(), QStringLiteral("81"));
    EXPECT_EQ(file.value(QStringLiteral("POTENCIA_1"), QStringLiteral("MODELO")), QStringLiteral("3"));
    EXPECT_EQ(file.value(QStringLiteral("POTENCIA_1"), QStringLiteral("CANTIDAD")), QStringLiteral("40000"));
    EXPECT_EQ(file.value(QStringLiteral("POTENCIA_2"), QStringLiteral("CANTIDAD2")), QStringLiteral("40000"));

    ProjectModel read = newModel();
    // The list is read on its own, without the rest of the file, so a failure here points at the
    // equipment lines and not at another section.
    readEquipmentList(file, read);
    ASSERT_EQ(read.Numero_Equipos, MaxEquipos + 1);
    for (int i = 1; i <= MaxEquipos; ++i) {
        const Equipo_Potencia &a = read.Lista_Equipos[i];
        const Equipo_Potencia &b = source.Lista_Equipos[i];
        // Comparing the fields as one tuple reports a line once, whichever field differs. The line
        // number in the message is needed because the loop runs through 80 of them.
        EXPECT_EQ(std::tie(a.TIPO, a.MODELO, a.CANTIDAD, a.CANTIDAD2, a.SIMULTANEIDAD, a.DESCRIPCION),
                  std::tie(b.TIPO, b.MODELO, b.CANTIDAD, b.CANTIDAD2, b.SIMULTANEIDAD, b.DESCRIPCION))
            << "line " << i;
    }
}

TEST_F(ProjectFile, roundTripRestoresControlsAndModel)
{
    // Spanish writes decimals with a comma. The test runs under it so that numbers such as 12.5
    // and 600.5 come back unchanged only if the file format does not depend on the user's
    // settings.
    LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Spain)};
    ProjectValues written = newControls();
    ProjectModel source = newModel();
    fillFullProject(written, source);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("proyecto.CLI"));
    ASSERT_EQ(saveProjectFile(path, written, source), ProjectWriteResult::Written);

    IniFile file;
    ASSERT_TRUE(file.load(path));
    controls = newControls();
    model = newModel();
    ASSERT_TRUE(readProjectFile(file, controls, model, sampleCatalogue()));
    EXPECT_EQ(messageBoxes(), 0);

    // Some of these boxes, such as fld_td_min and fld_frecuencia, are not set by fillFullProject.
    // They check that the values of a new project also survive the file.
    for (const char *box : {"fld_cliente", "fld_proyecto", "fld_fecha", "fld_te_max", "fld_te_min",
                            "fld_td_max", "fld_td_min", "fld_h", "fld_Humedad", "Fld_Radiacion",
                            "fld_tension", "fld_frecuencia", "fld_pd_desconocida"})
        EXPECT_EQ(controls.text(QLatin1String(box)), written.text(QLatin1String(box))) << box;
    EXPECT_EQ(controls.text(QStringLiteral("fld_responsable")), QStringLiteral("José Müller"));
    EXPECT_EQ(controls.text(QStringLiteral("fld_lugar")), QString());
    EXPECT_EQ(controls.text(QStringLiteral("fld_intensidad")), QString());
    // This box was not filled in before saving: the reader works it out from the Celsius value.
    // 35.5 x 1.8 + 32 = 95.9, which rounds to 96.
    EXPECT_EQ(controls.text(QStringLiteral("fld_td_max_Fahrenheit")), QStringLiteral("96"));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_TipoProyecto(1)")));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_AreaInstalacion(1)")));
    // fillFullProject does not touch this option, so it is the choice a new project starts with,
    // and it must still be the one after reading.
    EXPECT_TRUE(controls.isChecked(QStringLiteral("chk_desconocida")));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Tension")), 4);
    EXPECT_EQ(controls.index(QStringLiteral("lst_modo_colocacion")), 3);
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_Modo_Colocacion(3)")));
    EXPECT_FALSE(controls.isChecked(QStringLiteral("Chk_Modo_Colocacion(1)")));
    EXPECT_EQ(controls.currentText(QStringLiteral("PropertiesListColors(0)")), QStringLiteral("RAL 7032"));
    // The colour the file names becomes the project's colour once the lists are set.
    EXPECT_EQ(actions(QLatin1String(ProjectFileAction::ColourOfFile)), QList<int>{0});

    EXPECT_EQ(model.Rocio1, 12.5);
    EXPECT_EQ(model.Rocio2, 0);
    EXPECT_EQ(model.Tipo_Proyecto, 3);
    EXPECT_EQ(model.Numero_Armarios, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(model.Armarios[i].REFERENCIA, source.Armarios[i].REFERENCIA);
        EXPECT_EQ(model.Armarios[i].ANCHO, source.Armarios[i].ANCHO);
        EXPECT_EQ(model.Armarios[i].MATERIAL, source.Armarios[i].MATERIAL);
        EXPECT_EQ(model.Armarios[i].FAMILIA, source.Armarios[i].FAMILIA);
        EXPECT_EQ(model.Armarios[i].CONJUNTOARMARIOS, -1);
        EXPECT_EQ(model.Armarios[i].ARMARIOS_CORRECTION, QStringLiteral("SF"));
    }
    EXPECT_EQ(model.Numero_Equipos, 4);
    for (int i = 1; i < 4; ++i) {
        const Equipo_Potencia &a = model.Lista_Equipos[i];
        const Equipo_Potencia &b = source.Lista_Equipos[i];
        EXPECT_EQ(std::tie(a.TIPO, a.MODELO, a.CANTIDAD, a.CANTIDAD2, a.VOLTAJE, a.SIMULTANEIDAD, a.DESCRIPCION),
                  std::tie(b.TIPO, b.MODELO, b.CANTIDAD, b.CANTIDAD2, b.VOLTAJE, b.SIMULTANEIDAD, b.DESCRIPCION))
            << "line " << i;
    }
    EXPECT_EQ(model.ProyectoUSB.TIPO_PROYECTO2, 3);
    EXPECT_EQ(model.ProyectoUSB.TID, 30);
    EXPECT_EQ(model.ProyectoUSB.TC, 7);
    EXPECT_EQ(actions(QLatin1String(ProjectFileAction::ProjectTypeScreens)), QList<int>{3});
}

// Values are cut at 254 code units, never inside a character: a character outside the Basic
// Multilingual Plane (two units) that straddles the cut is left out whole, and what is read
// saves and reads back as it is.
TEST_F(ProjectFile, longTextsAreCutAtTheLastWholeCharacter)
{
    // Written as bytes so that the test does not depend on the encoding of this source file. The
    // character takes a high and a low surrogate in a QString, and the cut must not part them.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\xA5"); // two UTF-16 code units
    struct Case
    {
        int before;   // BMP characters before the emoji
        int expected; // code units read back
    };
    // With 252 characters in front, the pair ends exactly at 254 and is kept. With 253 it would
    // end at 255, so it is dropped whole and 253 units remain. With 254 the limit is reached
    // before the pair starts.
    const Case cases[] = {{252, 254}, {253, 253}, {254, 254}};
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        const QString text = QString(c.before, u'\u00e9') + emoji;
        ProjectValues written = newControls();
        ProjectModel source = newModel();
        fillFullProject(written, source);
        written.setText(QStringLiteral("fld_cliente"), text);
        // The same text goes into an equipment description, which lies in another section and is
        // read by other code than the customer box. Both have to cut at the same place.
        source.Lista_Equipos[3].DESCRIPCION = text;
        QString expected = text.left(c.expected);
        // A check of the table itself: an expected text that ended in half a pair would make the
        // test demand the very error it looks for.
        ASSERT_FALSE(expected.back().isHighSurrogate());

        QString path = dir.filePath(QStringLiteral("first.CLI"));
        // The first pass saves the long text and the second saves what was read from it. The
        // expected text is the same both times, so a text that has been cut once does not get
        // shorter with each save.
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(saveProjectFile(path, written, source), ProjectWriteResult::Written);
            IniFile file;
            ASSERT_TRUE(file.load(path));
            controls = newControls();
            model = newModel();
            ASSERT_TRUE(readProjectFile(file, controls, model, sampleCatalogue()));
            EXPECT_EQ(controls.text(QStringLiteral("fld_cliente")), expected) << "pass " << pass;
            EXPECT_EQ(model.Lista_Equipos[3].DESCRIPCION, expected) << "pass " << pass;
            // Saved again as read: the same text comes back.
            written.setText(QStringLiteral("fld_cliente"), controls.text(QStringLiteral("fld_cliente")));
            source.Lista_Equipos[3].DESCRIPCION = model.Lista_Equipos[3].DESCRIPCION;
            path = dir.filePath(QStringLiteral("second.CLI"));
        }
    }
    EXPECT_EQ(messageBoxes(), 0);
}

TEST_F(ProjectFile, writesTheGoldenFileByteForByte)
{
    LocaleGuard locale{QLocale(QLocale::Spanish, QLocale::Spain)};
    ProjectValues c = newControls();
    ProjectModel m = newModel();
    fillFullProject(c, m);
    // The moment of saving differs on each run, so the line that holds it is masked on both sides
    // before the comparison.
    m.ProyectoUSB.FECHAGUARDADO = DateTime::now();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("golden.CLI"));
    ASSERT_EQ(saveProjectFile(path, c, m), ProjectWriteResult::Written);

    // VETRISOL_UPDATE_GOLDEN=1 writes the file anew after a deliberate change of the format.
    if (qEnvironmentVariableIsSet("VETRISOL_UPDATE_GOLDEN")) {
        // QFile::copy does not replace an existing file, so the old one has to go first. In such a
        // run the comparison below is between the new file and its own copy; the difference has to
        // be judged from the changed fixture.
        QFile::remove(fixture(QStringLiteral("golden_full.cli")));
        QFile::copy(path, fixture(QStringLiteral("golden_full.cli")));
    }
    // Latin-1 maps each byte to one character and back, so the masking changes no other byte and
    // the comparison stays exact. The pattern stops before the CR, which keeps the line ending of
    // the masked line under test.
    const auto normalised = [](QByteArray bytes) {
        static const QRegularExpression saved(QStringLiteral("FECHAGUARDADO=[^\r]*"));
        return QString::fromLatin1(bytes).replace(saved, QStringLiteral("FECHAGUARDADO=<date>")).toLatin1();
    };
    EXPECT_EQ(normalised(fileBytes(path)), normalised(fileBytes(fixture(QStringLiteral("golden_full.cli")))));
}

TEST_F(ProjectFile, writerEncodesValuesAsStored)
{
    // German also uses a decimal comma. The boxes must be written as typed, "35,5" included, while
    // numbers held by the model are written with a point.
    LocaleGuard locale{QLocale(QLocale::German, QLocale::Germany)};
    ProjectValues c = newControls();
    ProjectModel m = newModel();
    c.setText(QStringLiteral("fld_cliente"), QStringLiteral(" 12 "));
    c.setText(QStringLiteral("fld_te_max"), QStringLiteral("35,5"));
    c.setText(QStringLiteral("fld_h"), QStringLiteral("-100"));
    c.setChecked(QStringLiteral("chk_desconocida"), false);
    c.setChecked(QStringLiteral("chk_desconocida2"), true);
    c.setText(QStringLiteral("fld_pd_desconocida2"), QStringLiteral("300"));
    // No entry is chosen in these two lists, and they are stored differently: the colour as an
    // empty value, the position as -100.
    c.setIndex(QStringLiteral("PropertiesListColors(0)"), -1);
    c.setIndex(QStringLiteral("lst_modo_colocacion"), -1);
    m.Ti_Medida = 35.25;
    m.Te_Medida = -2;
    m.Rocio2 = 0.5;
    // A type outside the known ones. The writer stores 1 and corrects the model as well, so that
    // the file and the open project agree after the save.
    m.Tipo_Proyecto = 0;
    // A line of no known type is left out; the next one takes its section number.
    m.Numero_Equipos = 3;
    // Type 20 is not one the writer knows. The count of 3 means two lines; one is dropped, so
    // NUMERO becomes 2 and the line of type 7 moves up from the second place to section
    // POTENCIA_1.
    m.Lista_Equipos[1] = {20, 1, 1, 0, 0, 100, QString()};
    m.Lista_Equipos[2] = {7, 3, 2, 0, 0, 80, QString()};
    m.Numero_Armarios = 1;
    // "Madera" is a material without a code of its own. It is written with code 63, that of steel
    // sheet, beside its name.
    m.Armarios[0] = {QString(), 600.5, 400, 250, QStringLiteral("Madera"), QString(), 0, QString()};
    m.K_Usuario = 6.5;

    const QString text = writtenText(c, m);
    IniFile f;
    f.parse(text);
    // Looks for a whole line, with the line breaks on both sides. Without them "PD=300" would also
    // be found inside a longer key or a longer number, and "H=-100" at the end of another key.
    const auto line = [&text](const QString &entry) { return text.contains(QStringLiteral("\r\n") + entry + QStringLiteral("\r\n")); };
    EXPECT_TRUE(line(QStringLiteral("CLIENTE= 12 ")));        // untrimmed box text
    EXPECT_TRUE(line(QStringLiteral("RESPONSABLE=-100")));    // empty box
    EXPECT_TRUE(line(QStringLiteral("TE_MAX=35,5")));         // as typed
    EXPECT_TRUE(line(QStringLiteral("H=-100")));
    EXPECT_TRUE(line(QStringLiteral("ROCIO1=-100")));
    // The dew points are written with a blank in place of the plus sign and without the zero
    // before the point: 0.5 gives " .5". The measured temperatures further down have neither
    // peculiarity, as "TI=35.25" shows.
    EXPECT_TRUE(line(QStringLiteral("ROCIO2= .5")));
    EXPECT_TRUE(line(QStringLiteral("CONOCIDA=3")));
    EXPECT_TRUE(line(QStringLiteral("PD=300")));
    EXPECT_TRUE(line(QStringLiteral("TI=35.25")));            // "." whatever the locale
    EXPECT_TRUE(line(QStringLiteral("TE=-2")));
    EXPECT_TRUE(line(QStringLiteral("NUMERO= 2")));
    EXPECT_EQ(f.value(QStringLiteral("POTENCIA_1"), QStringLiteral("TIPO")), QStringLiteral("7"));
    EXPECT_FALSE(f.sections().contains(QStringLiteral("POTENCIA_2")));
    EXPECT_TRUE(line(QStringLiteral("ALTO_0=600.5")));
    EXPECT_TRUE(line(QStringLiteral("MATERIAL2_0=63")));
    EXPECT_TRUE(line(QStringLiteral("REFERENCIA_0=")));
    EXPECT_TRUE(line(QStringLiteral("CONJUNTOARMARIOS_0=0")));
    EXPECT_TRUE(line(QStringLiteral("TIPO_SITUACION=-100")));
    EXPECT_TRUE(line(QStringLiteral("COLOR0=")));              // no colour chosen: empty, the save goes on
    EXPECT_TRUE(line(QStringLiteral("K_USUARIO=6.5")));
    EXPECT_TRUE(line(QStringLiteral("APARATO=NINGUNO")));
    EXPECT_TRUE(line(QStringLiteral("TIPO_PROYECTO=1")));
    EXPECT_EQ(m.Tipo_Proyecto, 1);
    // Compares the complete list in order, so a section that is added, lost or moved fails here
    // even if no single line was checked for it.
    EXPECT_EQ(f.sections(), (QStringList{QStringLiteral("PROJECTO"), QStringLiteral("TEMPERATURA"),
                                          QStringLiteral("PERDIDA"), QStringLiteral("POTENCIA_1"),
                                          QStringLiteral("ARMARIO"), QStringLiteral("APARATO"),
                                          QStringLiteral("USB")}));

    // Known power: no equipment list, whatever the list holds.
    c.setChecked(QStringLiteral("chk_desconocida2"), false);
    c.setChecked(QStringLiteral("chk_conocida"), true);
    // parse replaces what f held from the first text. The three checks that follow rely on it,
    // since that text did contain the keys and the section they expect to be absent.
    f.parse(writtenText(c, m));
    EXPECT_FALSE(f.contains(QStringLiteral("PERDIDA"), QStringLiteral("NUMERO")));
    EXPECT_FALSE(f.contains(QStringLiteral("PERDIDA"), QStringLiteral("TI")));
    EXPECT_FALSE(f.sections().contains(QStringLiteral("POTENCIA_1")));
}

TEST_F(ProjectFile, readsLayoutTwoFileOfEarlierVersion)
{
    ASSERT_TRUE(readFixture(QStringLiteral("layout2_two_enclosures.cli")));
    EXPECT_EQ(messageBoxes(), 0);
    EXPECT_EQ(controls.text(QStringLiteral("fld_cliente")), QStringLiteral("Compañía Eléctrica del Sur"));
    EXPECT_EQ(controls.text(QStringLiteral("fld_lugar")), QStringLiteral("Almería"));
    // The boxes in other units are worked out by the reader: 40 °C gives 104 °F, -5 °C gives 23
    // °F, and 1000 m gives 3280.8 feet, rounded to 3281.
    EXPECT_EQ(controls.text(QStringLiteral("fld_te_max_Fahrenheit")), QStringLiteral("104"));
    EXPECT_EQ(controls.text(QStringLiteral("fld_te_min_Fahrenheit")), QStringLiteral("23"));
    EXPECT_EQ(controls.text(QStringLiteral("Fld_h_Pies")), QStringLiteral("3281"));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Tension")), 4);
    EXPECT_EQ(model.Rocio1, 12.5);
    EXPECT_EQ(model.Numero_Equipos, 4);
    EXPECT_EQ(model.Lista_Equipos[1].VOLTAJE, 1);
    EXPECT_EQ(model.Lista_Equipos[2].MODELO, ModeloNoGuardado); // kind 14 saved without its model
    EXPECT_EQ(model.Lista_Equipos[2].CANTIDAD, 6);
    EXPECT_EQ(model.Lista_Equipos[3].DESCRIPCION, QStringLiteral("Variador de frecuencia"));
    EXPECT_EQ(actions(QLatin1String(ProjectFileAction::EquipmentGridFromTree)).size(), 1);
    EXPECT_EQ(model.Numero_Armarios, 2);
    // The correction range of the first enclosure comes from the catalogue again.
    EXPECT_EQ(model.Armarios[0].ARMARIOS_CORRECTION, QStringLiteral("SF"));
    EXPECT_EQ(model.Armarios[1].ANCHO, 600);
    EXPECT_EQ(controls.currentText(QStringLiteral("PropertiesListColors(0)")), QStringLiteral("RAL 7032"));
    EXPECT_EQ(controls.index(QStringLiteral("lst_modo_colocacion")), 3);
    EXPECT_EQ(model.Tipo_Proyecto, 1);

    // The basket is redrawn and the set drawn before the position and colours are read.
    QStringList order;
    // changes() keeps the order in which the reader did things. Actions are taken whole and of the
    // controls only two, so that the list stays short and does not fail when an unrelated box is
    // read earlier or later.
    for (const auto &change : controls.changes())
        if (change.kind == ProjectValues::Kind::Action
            || change.control == QLatin1String("lst_modo_colocacion")
            || change.control == QLatin1String("PropertiesListColors(0)"))
            order.append(change.control);
    // The order matters when the changes are replayed in the window: the tree is built from the
    // list before the grid is built from the tree, and the enclosures have to be drawn before a
    // position and a colour are applied to them.
    EXPECT_EQ(order, (QStringList{QLatin1String(ProjectFileAction::EquipmentTreeFromList),
                                  QLatin1String(ProjectFileAction::EquipmentGridFromTree),
                                  QLatin1String(ProjectFileAction::RedrawBasket),
                                  QLatin1String(ProjectFileAction::DrawEnclosures),
                                  QStringLiteral("lst_modo_colocacion"),
                                  QStringLiteral("PropertiesListColors(0)"),
                                  QLatin1String(ProjectFileAction::ColourOfFile),
                                  QLatin1String(ProjectFileAction::ProjectTypeScreens)}));
}

TEST_F(ProjectFile, readsLayoutOneCatalogueReference)
{
    // This layout names one enclosure by its catalogue reference. Dimensions, material, range and
    // correction are looked up, which is why the test needs the sample catalogue to hold
    // SF180.080.040.
    ASSERT_TRUE(readFixture(QStringLiteral("layout1_catalogue_reference.cli")));
    EXPECT_EQ(messageBoxes(), 0);
    EXPECT_EQ(controls.text(QStringLiteral("fld_responsable")), QString());
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_TipoProyecto(0)")));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("chk_conocida")));
    EXPECT_EQ(controls.text(QStringLiteral("fld_pd_conocida")), QStringLiteral("1200"));
    EXPECT_EQ(controls.text(QStringLiteral("Fld_Radiacion")), QString());
    ASSERT_EQ(model.Numero_Armarios, 1);
    const Armario &a = model.Armarios[0];
    EXPECT_EQ(a.REFERENCIA, QStringLiteral("SF180.080.040"));
    EXPECT_EQ(std::tie(a.ALTO, a.ANCHO, a.PROFUNDO), std::make_tuple(1800.0, 800.0, 400.0));
    EXPECT_EQ(a.MATERIAL, QStringLiteral("CHAPA ACERO"));
    EXPECT_EQ(a.FAMILIA, QStringLiteral("Armarios de pie"));
    EXPECT_EQ(a.CONJUNTOARMARIOS, -1);
    EXPECT_EQ(a.ARMARIOS_CORRECTION, QStringLiteral("SF"));
    // No USB section: a design project.
    EXPECT_EQ(model.Tipo_Proyecto, 1);

    // A reference the catalogue lacks leaves an empty set and no drawing.
    ASSERT_TRUE(readText(withKey(fixtureText(QStringLiteral("layout1_catalogue_reference.cli")),
                                 QStringLiteral("ARMARIO"), QStringLiteral("MODELO"), QStringLiteral("ZZ999"))));
    // An unknown reference is not a damaged file: the read succeeds and the rest of the project is
    // there, only without an enclosure.
    EXPECT_EQ(model.Numero_Armarios, 0);
    EXPECT_TRUE(actions(QLatin1String(ProjectFileAction::DrawEnclosures)).isEmpty());
    // The user is told which reference was not found.
    QList<ProjectValues::Change> told;
    for (const auto &c : controls.changes())
        if (c.kind == ProjectValues::Kind::Message)
            told << c;
    // The reader shows nothing itself. It logs the message as a change, with the number of the
    // text in index and the reference in text, so the box comes up only when the changes are
    // replayed.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].index, 31354);
    EXPECT_EQ(told[0].text, QStringLiteral("ZZ999"));
    ProjectValues sink;
    // Replaying just the logged message into an empty set of controls is enough to bring up the
    // box, and shows that the number and the reference are put together properly.
    replayChanges(told, sink);
    ASSERT_EQ(messageBoxes(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains(QLatin1String("ZZ999 "))) << prompts.texts()[0].toStdString();
}

TEST_F(ProjectFile, readsLayoutZeroSpecialEnclosure)
{
    ASSERT_TRUE(readFixture(QStringLiteral("layout0_special_enclosure.cli")));
    EXPECT_EQ(messageBoxes(), 0);
    EXPECT_EQ(controls.text(QStringLiteral("fld_cliente")), QStringLiteral("Bodegas Añón"));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Tipo_Temperatura")), 1);
    // Halves go to the even neighbour: 32.5 °C is 90.5 °F and becomes 90, not 91.
    EXPECT_EQ(controls.text(QStringLiteral("fld_te_max_Fahrenheit")), QStringLiteral("90")); // 90.5 to even
    EXPECT_EQ(controls.text(QStringLiteral("fld_td_max_Fahrenheit")), QStringLiteral("96"));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Tension")), 3);
    EXPECT_EQ(controls.text(QStringLiteral("fld_tension")), QStringLiteral("230"));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Frecuencia")), 1);
    EXPECT_TRUE(controls.isChecked(QStringLiteral("chk_desconocida2")));
    EXPECT_EQ(controls.text(QStringLiteral("fld_pd_desconocida2")), QStringLiteral("420"));
    EXPECT_EQ(model.Ti_Medida, 41.5);
    EXPECT_EQ(model.Te_Medida, 24);
    EXPECT_EQ(model.Numero_Equipos, 1); // the list is not read with this method
    EXPECT_EQ(controls.text(QStringLiteral("fld_alto2")), QStringLiteral("1200"));
    // The inch boxes keep one decimal: 800 mm / 25.4 = 31.496, shown as 31.5.
    EXPECT_EQ(controls.text(QStringLiteral("Fld_Ancho2_Pulgadas")), QStringLiteral("31.5"));
    EXPECT_EQ(controls.currentText(QStringLiteral("lst_material")), QStringLiteral("POLYESTER"));
    EXPECT_EQ(controls.index(QStringLiteral("Lst_Material_Outdoor")), 2);
    ASSERT_EQ(model.Numero_Armarios, 1);
    EXPECT_EQ(model.Armarios[0].MATERIAL, QStringLiteral("POLYESTER"));
    EXPECT_EQ(model.Armarios[0].PROFUNDO, 300);
    EXPECT_TRUE(model.Armarios[0].REFERENCIA.isEmpty());
    EXPECT_EQ(controls.index(QStringLiteral("lst_modo_colocacion")), 0);
    // The argument works as a switch, 1 for on and 0 for off. While it is on, setting the material
    // list from the file is not taken for a choice of the user; a missing 0 would leave the list
    // ignoring real clicks.
    EXPECT_EQ(actions(QLatin1String(ProjectFileAction::IgnoreMaterialClick)), (QList<int>{1, 0}));

    // The user's own material keeps the coefficient typed for it; a missing height becomes 1 mm.
    QString text = withKey(fixtureText(QStringLiteral("layout0_special_enclosure.cli")), QStringLiteral("ARMARIO"),
                           QStringLiteral("MATERIAL"), QStringLiteral("4"));
    // The coefficient goes in directly behind the material, where the fixture has no such key. The
    // added line ends are plain LF; the withKey call that follows turns them into CRLF like the
    // rest.
    text.replace(QStringLiteral("MATERIAL=4"), QStringLiteral("MATERIAL=4\nK=6.5\nALTO=-100"));
    text = withKey(text, QStringLiteral("ARMARIO"), QStringLiteral("ALTO"), QString());
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.K_Usuario, 6.5);
    EXPECT_EQ(controls.index(QStringLiteral("lst_material")), -1);
    EXPECT_EQ(controls.text(QStringLiteral("fld_alto2")), QString());
    // The box stays empty, because the file gives no height, but the model gets 1 instead of 0 so
    // that a size is never zero in the calculation.
    EXPECT_EQ(model.Armarios[0].ALTO, 1);
    EXPECT_EQ(messageBoxes(), 0);
}

TEST_F(ProjectFile, readerRulesForSingleKeys)
{
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    struct Case
    {
        const char *section;
        const char *key;
        const char *value; // nullptr: the key is removed
        const char *control;
        const char *expected;
    };
    // Three kinds of "no value" are told apart. A stored -100 empties a text box, but only when it
    // is the whole value, so "ABC -100 SA" stays. A missing optional key gives a single blank. A
    // lost power that cannot be read becomes "0". The old voltage 220 is turned into 230, while
    // other numbers are kept even if the list does not offer them.
    const Case cases[] = {
        {"PROJECTO", "CLIENTE", "-100", "fld_cliente", ""},
        {"PROJECTO", "CLIENTE", "ABC -100 SA", "fld_cliente", "ABC -100 SA"},
        {"PROJECTO", "PROYECTO", nullptr, "fld_proyecto", " "},
        {"TEMPERATURA", "TD_MAX", nullptr, "fld_td_max", " "},
        {"TEMPERATURA", "TE_MAX", "calor", "fld_te_max", ""},
        {"TEMPERATURA", "TE_MAX", "25", "fld_te_max_Fahrenheit", "77"},
        {"TEMPERATURA", "TE_MAX", "25.5", "fld_te_max", "25.5"},    // "." in any locale
        {"TEMPERATURA", "TENSION", "220", "fld_tension", "230"},
        {"TEMPERATURA", "TENSION", "115", "fld_tension", "115"},
        {"TEMPERATURA", "TENSION", "24.5", "fld_tension", "24.5"},
        {"TEMPERATURA", "TENSION", "500", "fld_tension", "500"},
        {"TEMPERATURA", "FRECUENCIA", "-100", "fld_frecuencia", ""},
        {"TEMPERATURA", "FRECUENCIA", "Hz", "fld_frecuencia", ""},
        {"TEMPERATURA", "INTENSIDAD", "mucha", "fld_intensidad", ""},
        {"PERDIDA", "PD", "-100", "fld_pd_desconocida", "0"},
        {"PERDIDA", "PD", "vatios", "fld_pd_desconocida", "0"},
    };
    // A decimal comma and no "." grouping: the user's format alone would refuse "25.5".
    LocaleGuard locale{QLocale(QLocale::French, QLocale::France)};
    // Makes sure the locale does what the case needs. If this system's French settings accepted
    // "25.5", the row with the decimal point would pass without testing anything.
    ASSERT_FALSE(isNumericText(QStringLiteral("25.5")));
    for (const Case &c : cases) {
        // A null pointer in the table turns into a null string, which makes withKey remove the
        // key. An empty text would leave the key there without a value, which is another case.
        const QString value = c.value ? QString::fromUtf8(c.value) : QString();
        ASSERT_TRUE(readText(withKey(base, QLatin1String(c.section), QLatin1String(c.key), value)))
            << c.key << "=" << (c.value ? c.value : "(missing)");
        EXPECT_EQ(controls.text(QLatin1String(c.control)), QString::fromUtf8(c.expected))
            << c.key << "=" << (c.value ? c.value : "(missing)");
    }
    EXPECT_EQ(messageBoxes(), 0);

    // Reads the base file with one key changed and returns the chosen entry of one list. It is
    // kept apart from the table above because a list can fall back to a default while its text box
    // keeps the value from the file.
    const auto indexAfter = [&](const char *section, const char *key, const char *value, const char *control) {
        EXPECT_TRUE(readText(withKey(base, QLatin1String(section), QLatin1String(key),
                                     value ? QString::fromUtf8(value) : QString())));
        return controls.index(QLatin1String(control));
    };
    EXPECT_EQ(indexAfter("TEMPERATURA", "TENSION", "220", "Lst_Tension"), 3);
    // 24.5 V is not in the list, so the list shows the entry of a new project, while the table
    // above expects the box to keep 24.5.
    EXPECT_EQ(indexAfter("TEMPERATURA", "TENSION", "24.5", "Lst_Tension"), NewProject::VoltageIndex);
    EXPECT_EQ(indexAfter("TEMPERATURA", "FRECUENCIA", "55", "Lst_Frecuencia"), 1);
    EXPECT_EQ(indexAfter("ARMARIO", "TIPO_SITUACION", "-100", "lst_modo_colocacion"), NewProject::PositionIndex);
    // A colour the list lacks leaves no entry pretending to be it (the window keeps the file's name).
    EXPECT_EQ(indexAfter("ARMARIO", "COLOR0", "RAL 1234", "PropertiesListColors(0)"), -1);
    EXPECT_EQ(indexAfter("ARMARIO", "COLOR0", "No color", "PropertiesListColors(0)"), 6);
    EXPECT_TRUE(readText(withKey(base, QStringLiteral("PROJECTO"), QStringLiteral("TIPOPROYECTO"), QString())));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_TipoProyecto(0)")));
    // Missing and -100 are not the same here: without the key the first option is checked, with
    // -100 the second.
    EXPECT_TRUE(readText(withKey(base, QStringLiteral("PROJECTO"), QStringLiteral("TIPOPROYECTO"), QStringLiteral("-100"))));
    EXPECT_TRUE(controls.isChecked(QStringLiteral("Chk_TipoProyecto(1)")));
    // There is no 31 February, so the reader puts today's date in the box instead of refusing the
    // file.
    EXPECT_TRUE(readText(withKey(base, QStringLiteral("PROJECTO"), QStringLiteral("FECHA"), QStringLiteral("31/02/2020"))));
    EXPECT_EQ(controls.text(QStringLiteral("fld_fecha")), NewProject::todayText());

    // No power option for an unknown method, and PD is not read.
    EXPECT_TRUE(readText(withKey(base, QStringLiteral("PERDIDA"), QStringLiteral("CONOCIDA"), QStringLiteral("2"))));
    EXPECT_FALSE(controls.isChecked(QStringLiteral("chk_conocida")));
    // The reader chooses no option for this method, so the one that a new project starts with
    // remains checked.
    EXPECT_TRUE(controls.isChecked(QStringLiteral("chk_desconocida")));
    EXPECT_EQ(controls.text(QStringLiteral("fld_pd_desconocida")), QString());

    // Project types: 5 stays, anything else is a design project.
    const auto typeOf = [&](const char *value) {
        EXPECT_TRUE(readText(withKey(base, QStringLiteral("USB"), QStringLiteral("TIPO_PROYECTO"),
                                     value ? QLatin1String(value) : QString())));
        return model.Tipo_Proyecto;
    };
    EXPECT_EQ(typeOf("5"), 5);
    EXPECT_EQ(typeOf("7"), 1);
    EXPECT_EQ(typeOf("0"), 1);
    EXPECT_EQ(typeOf("datos"), 1);
    EXPECT_EQ(typeOf(nullptr), 1);
    EXPECT_TRUE(readText(withKey(base, QStringLiteral("USB"), QStringLiteral("TID"), QStringLiteral("mucho"))));
    EXPECT_EQ(model.ProyectoUSB.TID, 0);
}

TEST_F(ProjectFile, layoutTwoMaterialsFollowTheRunningEdition)
{
    // The first enclosure alone: a suite shares the material and height of its first.
    const QString base = withKey(fixtureText(QStringLiteral("layout2_two_enclosures.cli")), QStringLiteral("ARMARIO"),
                                 QStringLiteral("NUMEROREFERENCIAS"), QStringLiteral("1"));
    // Each enclosure stores its material twice, as a word and as a code. The word wins if this
    // edition knows it, so POLYESTER stays even with code 63. Otherwise the code decides: "STEEL
    // SHEET" with 66 becomes ALUMINIO. Without a code the foreign word falls to steel sheet.
    const auto materialAfter = [&](const QString &material, const QString &code) {
        QString text = withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL_0"), material);
        text = withKey(text, QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL2_0"), code);
        EXPECT_TRUE(readText(text));
        return model.Armarios[0].MATERIAL;
    };
    EXPECT_EQ(materialAfter(QStringLiteral("STEEL SHEET"), QStringLiteral("63")), QStringLiteral("CHAPA ACERO"));
    EXPECT_EQ(materialAfter(QStringLiteral("STEEL SHEET"), QStringLiteral("66")), QStringLiteral("ALUMINIO"));
    EXPECT_EQ(materialAfter(QStringLiteral("STEEL SHEET"), QString()), QStringLiteral("CHAPA ACERO"));
    EXPECT_EQ(materialAfter(QStringLiteral("POLYESTER"), QStringLiteral("63")), QStringLiteral("POLYESTER"));
    // The word of older Spanish files is read by its code.

    QString text = withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("ALTO_0"), QStringLiteral("0"));
    text = withKey(text, QStringLiteral("ARMARIO"), QStringLiteral("CONJUNTOARMARIOS_0"), QStringLiteral("0"));
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.Armarios[0].ALTO, 1);
    EXPECT_EQ(model.Armarios[0].CONJUNTOARMARIOS, 0);

    // The coefficient of the user's own material comes back; older files have none.
    text = withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("COLOR1"), QStringLiteral("RAL 7035\r\nK_USUARIO=6.5"));
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.K_Usuario, 6.5);
    ASSERT_TRUE(readText(base));
    EXPECT_EQ(model.K_Usuario, 0);

    // Zero enclosures is a valid file, unlike a count that does not match what is described. The
    // set stays empty and no drawing is asked for.
    ASSERT_TRUE(readText(withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("NUMEROREFERENCIAS"), QStringLiteral("0"))));
    EXPECT_EQ(model.Numero_Armarios, 0);
    EXPECT_TRUE(actions(QLatin1String(ProjectFileAction::DrawEnclosures)).isEmpty());
}

TEST_F(ProjectFile, specialEnclosureOfOwnMaterialKeepsItsCoefficientAfterReopening)
{
    ProjectValues c = newControls();
    ProjectModel m = newModel();
    m.Numero_Armarios = 1;
    // The empty reference marks an enclosure that is not from the catalogue. That decides how the
    // material is read back: with no reference the word MADERA is kept, although the code stored
    // beside it is the one for steel.
    m.Armarios[0] = {QString(), 1200, 600, 300, QStringLiteral("MADERA"), QString(), 0, QString()};
    m.K_Usuario = 6.5;
    const QString written = writtenText(c, m);
    ASSERT_TRUE(written.contains(QStringLiteral("\r\nMATERIAL2_0=63\r\n"))); // older readers: steel

    ASSERT_TRUE(readText(written));
    EXPECT_EQ(model.Armarios[0].MATERIAL, QStringLiteral("MADERA"));
    EXPECT_EQ(model.K_Usuario, 6.5);
    // The calculation takes the user's coefficient for this material. Had the reader followed the
    // code and made it steel sheet, the typed 6.5 would no longer be used.
    EXPECT_EQ(heatTransferCoefficient(model.Numero_Armarios, model.Armarios, model.K_Usuario), 6.5);

    // A catalogue enclosure of a material the edition does not name still takes the code.
    m.Armarios[0].REFERENCIA = QStringLiteral("SF120.060.030");
    ASSERT_TRUE(readText(writtenText(c, m)));
    EXPECT_EQ(model.Armarios[0].MATERIAL, QStringLiteral("CHAPA ACERO"));
}

TEST_F(ProjectFile, olderRangeGivesItsMessageOnceAfterTheBasket)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    // The sample catalogue has no such range, so one is built with an extra enclosure and a tree
    // node for it. build returns its error as text, and an empty one means success.
    ASSERT_EQ(CatalogueFixture::build(path, {}, {QStringLiteral(
        "INSERT INTO ARMARIOS (REFERENCIA, BORRADO, ID_SUBFAMILIA, ALTO, ANCHO, PROFUNDO) VALUES "
        "('OLD200', 'N', 1035, 2000, 800, 400);"
        "INSERT INTO TREEVIEW_ARMARIOS (ID, PARENTID, TIPO, ID_ENCLOSURE, ARMARIOS_CORRECTION) VALUES "
        "(5, 0, 'ARMARIO', '1035', 'OLDR');")}),
              QString());
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    ASSERT_TRUE(readText(withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("REFERENCIA_0"), QStringLiteral("OLD200")), path));
    EXPECT_EQ(model.Armarios[0].ARMARIOS_CORRECTION, QStringLiteral("OLDR"));
    int redraw = -1;
    int message = -1;
    // Looks for the place of both entries in the log and not just for their presence. The message
    // is shown during the replay, so one placed too early would come up over a basket that has not
    // been redrawn.
    for (int i = 0; i < controls.changes().size(); ++i) {
        const auto &c = controls.changes().at(i);
        if (c.kind == ProjectValues::Kind::Action && c.control == QLatin1String(ProjectFileAction::RedrawBasket))
            redraw = i;
        if (c.kind == ProjectValues::Kind::Message) {
            EXPECT_EQ(c.index, 10207);
            // Fails when a second message turns up, since message then already holds the place of
            // the first.
            EXPECT_EQ(message, -1);
            message = i;
        }
    }
    // message starts at -1, so this check also fails when no message was logged at all.
    EXPECT_GT(message, redraw);
}

TEST_F(ProjectFile, enclosuresOfASuiteReadAsStored)
{
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    // A slot that is there with some of its keys: a missing width is 1 mm, as is a height of 0
    // in every enclosure of the suite.
    QString text = withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("ANCHO_1"), QString());
    text = withKey(text, QStringLiteral("ARMARIO"), QStringLiteral("ALTO_0"), QStringLiteral("0"));
    // Both heights are set to 0, because a suite with different heights is refused. Each then
    // becomes 1 by itself.
    text = withKey(text, QStringLiteral("ARMARIO"), QStringLiteral("ALTO_1"), QStringLiteral("0"));
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.Numero_Armarios, 2);
    EXPECT_EQ(model.Armarios[1].ANCHO, 1);
    EXPECT_EQ(model.Armarios[0].ALTO, 1);
    EXPECT_EQ(model.Armarios[1].ALTO, 1);
    // The suite is compared on the stored material: the older text and its code agree.
    text = withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL_1"), QStringLiteral("STEEL SHEET"));
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.Armarios[1].MATERIAL, QStringLiteral("CHAPA ACERO"));
    EXPECT_EQ(messageBoxes(), 0);
}

TEST_F(ProjectFile, theFamilyOfTheFileIsKeptForSaveOnly)
{
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    // 2 and 5 are kept as they are. The word for none, a number past the last family and an
    // unknown word count as 0, and are written back as NINGUNO.
    const std::pair<const char *, qint16> cases[] = {{"2", 2}, {"5", 5}, {"NINGUNO", 0}, {"7", 0}, {"climatizador", 0}};
    for (const auto &[value, kept] : cases) {
        ASSERT_TRUE(readText(withKey(base, QStringLiteral("APARATO"), QStringLiteral("APARATO"), QLatin1String(value))));
        EXPECT_EQ(model.Aparato_Leido, kept) << value;
        // The family read from the file is only remembered in Aparato_Leido. It must not check a
        // box, because a checked box would count as a choice made in this session.
        for (const char *box : {"chk_ventilador", "chk_climatizacion", "chk_inter_aire", "chk_inter_agua", "chk_calefactoras"})
            EXPECT_FALSE(controls.isChecked(QLatin1String(box))) << value;
        // Open then Save of the untouched project writes back what was read.
        IniFile written;
        // With no box checked the writer falls back on the remembered family. Without that,
        // opening and saving an untouched project would lose it.
        writeProjectFile(controls, model, written);
        EXPECT_EQ(written.value(QStringLiteral("APARATO"), QStringLiteral("APARATO")),
                  kept ? QLatin1String(value) : QLatin1String("NINGUNO")) << value;
    }
    // A new project keeps no family; its boxes decide.
    ProjectValues c = newControls();
    ProjectModel m = newModel();
    EXPECT_EQ(m.Aparato_Leido, 0);
    EXPECT_TRUE(writtenText(c, m).contains(QStringLiteral("\r\nAPARATO=NINGUNO\r\n")));
    // A checked box decides by itself; the air exchanger is stored as 3.
    c.setChecked(QStringLiteral("chk_inter_aire"), true);
    EXPECT_TRUE(writtenText(c, m).contains(QStringLiteral("\r\nAPARATO=3\r\n")));
}

TEST_F(ProjectFile, readsEquipmentLinesByType)
{
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    ASSERT_TRUE(readText(withKey(base, QStringLiteral("PERDIDA"), QStringLiteral("NUMERO"), QStringLiteral("-100"))));
    // 1 is the count of an empty list, since it is one more than the number of lines. An empty
    // list asks for no grid either.
    EXPECT_EQ(model.Numero_Equipos, 1);
    EXPECT_TRUE(actions(QLatin1String(ProjectFileAction::EquipmentGridFromTree)).isEmpty());

    QString text = withKey(base, QStringLiteral("POTENCIA_3"), QStringLiteral("DESCRIPCION"), QString());
    // The type itself is kept even if it is unknown, but the rest of the line is not read, because
    // the type decides which keys belong to it.
    text = withKey(text, QStringLiteral("POTENCIA_1"), QStringLiteral("TIPO"), QStringLiteral("20"));
    ASSERT_TRUE(readText(text));
    EXPECT_EQ(model.Lista_Equipos[1].TIPO, 20);
    EXPECT_EQ(model.Lista_Equipos[1].CANTIDAD, 0); // nothing else read for an unknown type
    // A missing description is allowed and comes back empty, with the keys around it still read. A
    // missing quantity is not: that makes the whole file count as damaged.
    EXPECT_EQ(model.Lista_Equipos[3].DESCRIPCION, QString());
    EXPECT_EQ(model.Lista_Equipos[3].CANTIDAD2, 150);
    EXPECT_EQ(messageBoxes(), 0);
}

TEST_F(ProjectFile, damagedFilesGiveOneBoxAndACleanProject)
{
    const QString base = fixtureText(QStringLiteral("layout2_two_enclosures.cli"));
    // Leaves REFERENCIA_1 as the only key of the second enclosure, to tell a slot that is merely
    // announced from one that is described.
    QString onlyReference = base;
    for (const char *key : {"MATERIAL_1", "MATERIAL2_1", "ALTO_1", "ANCHO_1", "PROFUNDO_1", "FAMILIA_1",
                            "CONJUNTOARMARIOS_1", "ARMARIOS_CORRECTION_1"})
        onlyReference = withKey(onlyReference, QStringLiteral("ARMARIO"), QLatin1String(key), QString());
    // A file of valid keys followed by junk, larger than a project file may be.
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("grande.CLI"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Starts with a complete, valid project, so that size is the only reason for refusing the
        // file. Were the limit not checked, the reader would find the keys it needs and accept it.
        QByteArray bytes = IniFile::encodeAnsi(base);
        const QByteArray junk = QByteArrayLiteral("\r\nJUNK_KEY=0123456789012345678901234567890123456789");
        while (bytes.size() < 5 * 1024 * 1024)
            bytes += junk;
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    struct Case
    {
        const char *what;
        QString text;
        QString path = QString(); // read from this file instead
    };
    const QList<Case> cases = {
        {"ten enclosures announced, two described", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("NUMEROREFERENCIAS"), QStringLiteral("10"))},
        {"a slot with only its reference", onlyReference},
        {"a second enclosure of another height", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("ALTO_1"), QStringLiteral("1800"))},
        {"a second enclosure of another depth", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("PROFUNDO_1"), QStringLiteral("500"))},
        {"a second enclosure of another material", withKey(withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL_1"), QStringLiteral("POLYESTER")),
                                                           QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL2_1"), QStringLiteral("65"))},
        {"a file of 5 MB", QString(), large},
        {"no file at all", QString()},
        {"truncated", fixtureText(QStringLiteral("truncated.cli"))},
        {"missing TE_MIN", fixtureText(QStringLiteral("missing_required_key.cli"))},
        {"absurd enclosure count", fixtureText(QStringLiteral("absurd_counts.cli"))},
        {"missing APARATO", withKey(base, QStringLiteral("APARATO"), QStringLiteral("APARATO"), QString())},
        {"empty required value", withKey(base, QStringLiteral("TEMPERATURA"), QStringLiteral("TE_MIN"), QStringLiteral(""))},
        {"eleven enclosures", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("NUMEROREFERENCIAS"), QStringLiteral("11"))},
        {"enclosure count beyond 16 bits", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("NUMEROREFERENCIAS"), QStringLiteral("99999999"))},
        {"position 9", withKey(base, QStringLiteral("ARMARIO"), QStringLiteral("TIPO_SITUACION"), QStringLiteral("9"))},
        {"5000 equipment lines", withKey(base, QStringLiteral("PERDIDA"), QStringLiteral("NUMERO"), QStringLiteral("5000"))},
        {"a line section missing", withKey(base, QStringLiteral("PERDIDA"), QStringLiteral("NUMERO"), QStringLiteral("5"))},
        {"a line key missing", withKey(base, QStringLiteral("POTENCIA_2"), QStringLiteral("CANTIDAD"), QString())},
        {"a quantity beyond 32 bits", withKey(base, QStringLiteral("POTENCIA_1"), QStringLiteral("CANTIDAD"), QStringLiteral("3000000000"))},
        {"material 7 in layout 0", withKey(fixtureText(QStringLiteral("layout0_special_enclosure.cli")),
                                           QStringLiteral("ARMARIO"), QStringLiteral("MATERIAL"), QStringLiteral("7"))},
        {"a test input beyond 32 bits", withKey(base, QStringLiteral("USB"), QStringLiteral("TMAX"), QStringLiteral("1E12"))},
        {"a temperature whose twin has no whole form", withKey(base, QStringLiteral("TEMPERATURA"), QStringLiteral("TE_MAX"), QStringLiteral("1E300"))},
    };
    for (const Case &c : cases) {
        prompts.clear();
        resets = 0;
        // The previous row left "SI" here. Clearing it, together with the prompts and the counter,
        // makes the numbers below those of this row alone.
        Error_Fichero_Mostrado.clear();
        if (c.path.isEmpty()) {
            EXPECT_FALSE(readText(c.text)) << c.what;
        } else {
            IniFile file;
            EXPECT_FALSE(file.load(c.path)) << c.what; // refused before it is read
            // A refused load must leave nothing behind. The reader then gets an empty file and
            // reports it like any other damaged one, which is why a single box is still expected.
            EXPECT_TRUE(file.sections().isEmpty());
            controls = newControls();
            model = newModel();
            EXPECT_FALSE(readProjectFile(file, controls, model, sampleCatalogue())) << c.what;
        }
        ASSERT_EQ(messageBoxes(), 1) << c.what;
        EXPECT_EQ(prompts.last().text, Cargar_Texto(60) + QStringLiteral("\r\n") + Cargar_Texto(61)) << c.what;
        EXPECT_EQ(prompts.last().icon, Prompts::Icon::Critical);
        // One box and one reset, however many keys are wrong or missing: the reader stops at the
        // first problem and does not report again on the way out.
        EXPECT_EQ(resets, 1) << c.what;
        EXPECT_EQ(Error_Fichero_Mostrado, QStringLiteral("SI"));
    }
}

namespace {
// While it lives, no file of this process can grow (the file size limit is 0): a write to a
// file fails as on a full disk. Qt keeps up to 16 KB in its buffer, so that a small write
// fails only at the flush inside the commit.
class FilesCannotGrow
{
public:
    FilesCannotGrow()
    {
        // The system sends this signal when a file would grow past the limit, and by default it
        // ends the process. Once it is ignored, the write returns an error instead, which is what
        // the tests need.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit none = m_saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
        // raise the soft one again in the destructor.
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FilesCannotGrow()
    {
        // The limit goes back first and the signal handler second. In the opposite order a write
        // between the two calls could still end the program.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would put the saved limit and handler back when it is destroyed, while the original
    // still counts on the block being in force.
    FilesCannotGrow(const FilesCannotGrow &) = delete;
    FilesCannotGrow &operator=(const FilesCannotGrow &) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
};
} // namespace

// A failed write keeps the previous file: a write step that fails, a folder that cannot hold
// the file, and a write that fails at the writer's flush (1 to 16,384 bytes stay in Qt's
// buffer until the commit) or at the write itself, which also says why.
TEST_F(ProjectFile, failedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obra.CLI"));
    ProjectValues c = newControls();
    ProjectModel m = newModel();
    fillFullProject(c, m);
    ASSERT_EQ(saveProjectFile(path, c, m), ProjectWriteResult::Written);
    const QByteArray before = fileBytes(path);

    c.setText(QStringLiteral("fld_cliente"), QStringLiteral("Otro cliente"));
    // Stands for a disk that fills halfway: part of the content has really been written when the
    // step returns -1, which means failure. A writer that worked on the target itself would have
    // damaged it by then.
    const auto halfThenFull = [](QSaveFile &file, const QByteArray &bytes) -> qint64 {
        file.write(bytes.left(bytes.size() / 2));
        return -1;
    };
    EXPECT_EQ(saveProjectFile(path, c, m, halfThenFull), ProjectWriteResult::WriteFailed);
    EXPECT_EQ(fileBytes(path), before);
    // No temporary file may remain beside the project after a failed save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("obra.CLI")});

    // A folder that cannot hold the file.
    const QString blocked = dir.filePath(QStringLiteral("obra.CLI/dentro.CLI"));
    EXPECT_EQ(saveProjectFile(blocked, c, m), ProjectWriteResult::CannotCreate);
    EXPECT_EQ(fileBytes(path), before);

    // A disk that fills behind the program.
    {
        FilesCannotGrow full;
        EXPECT_EQ(saveProjectFile(path, c, m), ProjectWriteResult::WriteFailed);
    }
    EXPECT_EQ(fileBytes(path), before);

    const QString file = dir.filePath(QStringLiteral("bytes.bin"));
    ASSERT_EQ(saveFileReplacing(file, "old bytes"), ProjectWriteResult::Written);
    // The sizes lie on both sides of the buffer. 1, 1186 and 16384 bytes fit in it and fail only
    // when it is flushed; 16385 and 200000 are too large and fail at the write. All of them must
    // give the same result and a reason.
    for (const qsizetype size : {qsizetype(1), qsizetype(1186), qsizetype(16384), qsizetype(16385), qsizetype(200000)}) {
        QString reason;
        ProjectWriteResult result;
        {
            // The inner block ends before anything is checked. Test output sent to a file would be
            // hit by the same limit, so messages about a failure could be lost if it were still in
            // force.
            FilesCannotGrow full;
            result = saveFileReplacing(file, QByteArray(size, 'n'), nullptr, &reason);
        }
        EXPECT_EQ(result, ProjectWriteResult::WriteFailed) << size;
        EXPECT_EQ(fileBytes(file), "old bytes") << size;
        EXPECT_FALSE(reason.isEmpty()) << size;
    }

    // Content written piece by piece into the device (a picture) fails the same way.
    const QString picture = dir.filePath(QStringLiteral("plano.png"));
    ASSERT_EQ(saveFileReplacing(picture, "old picture"), ProjectWriteResult::Written);
    {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::white);
        WholeFileWriter writer(picture);
        FilesCannotGrow full;
        // Opening works even under the limit, because creating an empty file does not make one
        // grow. The failure has to come later.
        ASSERT_TRUE(writer.open());
        // The result of save is not looked at: the error may still be waiting in the buffer.
        // commit is the call that has to tell whether the whole picture arrived.
        image.save(&writer.device(), "PNG");
        EXPECT_FALSE(writer.commit());
        EXPECT_FALSE(writer.errorString().isEmpty());
    }
    EXPECT_EQ(fileBytes(picture), "old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("bytes.bin"), QStringLiteral("obra.CLI"), QStringLiteral("plano.png")}));
}


// A disk with 64 KB left and a 300 KB file written over an old one: the write goes out in
// part, without an error from the system. Each way of writing fails, says why and keeps the
// old file byte for byte: the bytes given whole, one large write into the device (as a PDF
// writer does) and many small ones (as a picture writer does).
TEST_F(ProjectFile, aSaveCutShortByANearlyFullDiskFailsAndKeepsTheOldFile)
{
    if (SmallDisk::runsElsewhere(1024))
        return;
    const QString path = SmallDisk::folder() + QStringLiteral("/obra.CLI");
    const QByteArray old(100 * 1024, 'o');
    ASSERT_EQ(saveFileReplacing(path, old), ProjectWriteResult::Written);
    // The disk is filled only after the old file has been written, since that needs 100 KB itself.
    // The filler stays there as a file of its own and is expected in the listing below.
    SmallDisk::fill(64 * 1024);
    const QByteArray bytes(300 * 1024, 'n');

    struct Case
    {
        const char *name;
        std::function<bool(QString &why)> save;
    };
    // Makes a save function for one size of write. piece is copied into it because it is a
    // parameter that is gone once intoDevice returns; path and bytes live as long as the test and
    // are taken by reference.
    const auto intoDevice = [&](qsizetype piece) {
        return [&, piece](QString &why) {
            WholeFileWriter writer(path);
            // Opening is expected to work here. Returning true, the value for a successful save,
            // makes the check in the loop fail if it does not, so a writer that never started is
            // not taken for a correct refusal.
            if (!writer.open())
                return true;
            // The results of the writes are ignored on purpose, as a picture or PDF writer may do.
            // With 4096 bytes each there are 75 writes, and an early one that is cut short must
            // still be known at the commit.
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                writer.device().write(bytes.mid(at, piece));
            const bool ok = writer.commit();
            why = writer.errorString();
            return ok;
        };
    };
    const Case cases[] = {
        {"whole", [&](QString &why) { return saveFileReplacing(path, bytes, nullptr, &why) == ProjectWriteResult::Written; }},
        {"one write into the device", intoDevice(bytes.size())},
        {"4 KB writes into the device", intoDevice(4096)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_FALSE(c.save(why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(fileBytes(path), old);
        // Hidden files are listed too, so that a temporary file left behind under a hidden name is
        // noticed.
        EXPECT_EQ(QDir(SmallDisk::folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("filler"), QStringLiteral("obra.CLI")}));
    }
}

TEST_F(ProjectFile, accentsTravelBetweenTheWesternAndRussianEditions)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *writer;
        const char *reader;
        QString client;
        QByteArray key;
        bool utf8; // the writer's code page cannot hold the text
    };
    // The first two texts fit the page of their writer. The third is Cyrillic written by a western
    // edition, and the fourth mixes é with Cyrillic, which neither page holds together; both have
    // to go out as UTF-8, marked with 65001.
    const Case cases[] = {
        {"windows-1252", "windows-1251", QStringLiteral("Société Générale"), "CODEPAGE=1252", false},
        {"windows-1251", "windows-1252", QStringLiteral("ООО «Электросила»"), "CODEPAGE=1251", false},
        {"windows-1252", "windows-1252", QStringLiteral("ООО «Электросила»"), "CODEPAGE=65001", true},
        {"windows-1252", "windows-1251", QStringLiteral("Électro ООО «Север»"), "CODEPAGE=65001", true},
    };
    int n = 0;
    for (const Case &c : cases) {
        // The code page is a setting of the whole process, so one test can play both editions by
        // switching it between saving and loading.
        IniFile::setAnsiCodePage(c.writer);
        ProjectValues written = newControls();
        written.setText(QStringLiteral("fld_cliente"), c.client);
        ProjectModel m = newModel();
        const QString path = dir.filePath(QStringLiteral("case%1.CLI").arg(++n));
        ASSERT_EQ(saveProjectFile(path, written, m), ProjectWriteResult::Written);
        const QByteArray bytes = fileBytes(path);
        // Still the writer's code page (earlier versions read it) where it holds the text, else
        // UTF-8; with the page named.
        const QByteArray client = c.utf8 ? c.client.toUtf8() : IniFile::encodeAnsi(c.client);
        EXPECT_TRUE(bytes.contains("CLIENTE=" + client)) << c.writer << " " << n;
        EXPECT_TRUE(bytes.contains("\r\n" + c.key + "\r\n")) << c.writer << " " << n;

        IniFile::setAnsiCodePage(c.reader);
        IniFile file;
        // loadProjectFile takes notice of the CODEPAGE key, whereas a plain IniFile::load reads in
        // the page of the running edition. With the plain one the first two cases would show wrong
        // letters.
        ASSERT_TRUE(loadProjectFile(path, file));
        controls = newControls();
        model = newModel();
        ASSERT_TRUE(readProjectFile(file, controls, model, sampleCatalogue())) << c.writer << " " << n;
        EXPECT_EQ(controls.text(QStringLiteral("fld_cliente")), c.client) << c.writer << " " << n;
    }

    // A file of an earlier version (no key) reads in the edition's code page, as before.
    IniFile::setAnsiCodePage("windows-1252");
    QByteArray old = fileBytes(fixture(QStringLiteral("layout2_two_enclosures.cli")));
    const QString oldPath = dir.filePath(QStringLiteral("old.CLI"));
    {
        IniFile probe;
        probe.parse(IniFile::decode(old));
        // The fixture must really be without the key, or the rest would test a file of the current
        // kind.
        ASSERT_FALSE(probe.contains(QStringLiteral("PROJECTO"), QStringLiteral("CODEPAGE")));
        probe.setValue(QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE"), QStringLiteral("Compañía"));
        QFile f(oldPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(IniFile::encodeAnsi(probe.toText()));
    }
    for (const char *edition : {"windows-1252", "windows-1251"}) {
        IniFile::setAnsiCodePage(edition);
        IniFile viaKey;
        IniFile asBefore;
        ASSERT_TRUE(loadProjectFile(oldPath, viaKey));
        ASSERT_TRUE(asBefore.load(oldPath));
        // The two ways of loading are compared with each other and not with "Compañía". Under the
        // Russian page the accent comes out as another letter, and the point is only that a file
        // without the key reads just as it did before.
        EXPECT_EQ(viaKey.value(QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")),
                  asBefore.value(QStringLiteral("PROJECTO"), QStringLiteral("CLIENTE")))
            << edition;
    }
    // The setting outlives the test, and the files of the other tests are read in the western
    // page.
    IniFile::setAnsiCodePage("windows-1252");
}

// A project saved in another edition shows its range in this edition's language, as the
// material; a reference the catalogue lacks keeps the range the file holds.
TEST_F(ProjectFile, theRangeNameFollowsTheEditionsLanguage)
{
    // The range is changed in both enclosures, so the suite looks as if a French edition had saved
    // it. The references are left alone, since the name in another language is found through them.
    const QString french = withKey(withKey(fixtureText(QStringLiteral("layout2_two_enclosures.cli")), QStringLiteral("ARMARIO"),
                                           QStringLiteral("FAMILIA_0"), QStringLiteral("Armoires au sol")),
                                   QStringLiteral("ARMARIO"), QStringLiteral("FAMILIA_1"), QStringLiteral("Armoires au sol"));
    struct Case { int idioma; const char *range; };
    for (const Case &c : {Case{0, "Armarios de pie"}, Case{3, "Standschränke"}, Case{2, "Armoires au sol"}}) {
        SCOPED_TRACE(c.idioma);
        // The language is a global that the reader consults when it looks up the range. The same
        // text is read three times, and only this number makes the result differ.
        Idioma = c.idioma;
        ASSERT_TRUE(readText(french));
        ASSERT_EQ(model.Numero_Armarios, 2);
        EXPECT_EQ(model.Armarios[0].FAMILIA, QString::fromUtf8(c.range));
    }
    // Back to Spanish, both for the check below and for the tests that follow, which expect
    // Spanish names.
    Idioma = 0;
    // With nothing in the catalogue to look up, replacing the range would lose it. The French name
    // stays, although the edition is Spanish again.
    ASSERT_TRUE(readText(withKey(french, QStringLiteral("ARMARIO"), QStringLiteral("REFERENCIA_0"), QStringLiteral("NOT.IN.CATALOGUE"))));
    EXPECT_EQ(model.Armarios[0].FAMILIA, QStringLiteral("Armoires au sol"));
}

namespace {
// The file routines' host without the window: it records the windows whose pages it fills.
class FakeFileHost : public ProjectFileHost
{
public:
    // This and most of the other overrides only satisfy the interface with neutral answers. The
    // test looks at fillPagesOf alone.
    bool isWindowVisible() const override { return false; }
    void setBusyCursor(bool) override {}
    void loadHiddenWindows() override {}
    void setPageCheckMarker(const QString &) override {}
    void setStatusCaption(const QString &) override {}
    QString statusCaption() const override { return {}; }
    void resetProject() override {}
    bool isDataLoggerWindowLoaded() const override { return false; }
    void unloadDataLoggerWindow() override {}
    void showNewProjectChooser() override {}
    void applyProjectTypeScreens() override {}
    void showFirstPage() override {}
    bool isFirstPageShown() const override { return true; }
    void setToolsOfNewProject() override {}
    bool isSaveEnabled() const override { return false; }
    void setSaveEnabled(bool) override {}
    void relayoutToolbar() override {}
    void refreshSolutionPage() override {}
    void readProject() override {}
    ProjectWriteResult writeProject(const QString &) override { return ProjectWriteResult::Written; }
    QWidget *projectWindow() const override { return nullptr; }
    void fillPagesOf(QWidget *window) override
    {
        // A page the window builds only when asked for.
        filled << window;
        // The box is made on the first request only. A second one with the same name would make it
        // uncertain which of them a search by name returns.
        if (!window->findChild<QLineEdit *>(QStringLiteral("fld_cliente")))
            (new QLineEdit(window))->setObjectName(QStringLiteral("fld_cliente"));
    }
    void setToolsOfOpenedProject() override {}
    qint16 skipSaveQuestion() const override { return 0; }

    // Each request is added, repeats included, so the test can tell how often the pages were asked
    // for and not just whether they were.
    QList<QWidget *> filled;
};
} // namespace

TEST(ProjectFileHostTest, theWindowsPagesAreFilledBeforeItsControlsAreReadOrWritten)
{
    FakeFileHost host;
    // The host is a global pointer, and the one set below lives on the stack of this test. The
    // previous host is kept so that it can be put back before this one is gone.
    ProjectFileHost *previous = projectFileHost();
    setProjectFileHost(&host);
    QWidget window;
    const ProjectValues values = projectControlsOf(&window);
    EXPECT_EQ(host.filled, QList<QWidget *>{&window});
    // The window was empty when its controls were asked for. The box can only be among the values
    // if the pages were filled before the search for controls.
    EXPECT_TRUE(values.has(QStringLiteral("fld_cliente")));
    WindowControlSink sink(&window);
    sink.setText(QStringLiteral("fld_cliente"), QStringLiteral("ACME"));
    // Writing asks for the pages again, separately from reading, since a project can be put into a
    // window whose controls were never read. The second request finds the box already there.
    EXPECT_EQ(host.filled.size(), 2);
    // The text has arrived in the real widget, not just in a stored value.
    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("fld_cliente"))->text(), QStringLiteral("ACME"));
    setProjectFileHost(previous);
}
