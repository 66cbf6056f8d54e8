// The enclosure page on the main window, offscreen: the catalogue tree and its default range,
// the reference and dimension lists, the photo, special sizes, the basket, material, colour
// and position.
#include "../common/catalogue_fixture.h"

#include "common/catalogue.h"
#include "common/program_paths.h"
#include "common/scripted_prompts.h"
#include "common/settings.h"
#include "common/texts.h"
#include "common/tree_list_widget.h"
#include "enclosure/drawing_view.h"
#include "enclosure/enclosure_page.h"
#include "enclosure/enclosure_page_host.h"
#include "enclosure/enclosure_state.h"
#include "mainwindow/command_bar_widget.h"
#include "mainwindow/main_window.h"
#include "common/page_parts_widget.h"
#include "enclosure/enclosure_colours_panel.h"
#include "project/project_state.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using Kind = ScriptedPrompts::Kind;
using Answer = Prompts::Answer;

namespace {

// Drives the enclosure page inside a real main window and checks both its widgets and the global
// project state it writes, such as Armarios and Numero_Armarios. One catalogue, built in a
// temporary program folder, serves the whole suite, while each test gets its own window, settings
// file and scripted prompts. Tests act through list indexes, clicks and sent events, then read the
// result back from the lists, the drawing and the prompts. Program folder, settings file, texts
// and language are process-wide, so SetUp puts them in place before the window exists and TearDown
// destroys the window before resetting them. The last test swaps the window for a small fake host.
class EnclosurePageTest : public ::testing::Test
{
protected:
    // Lays out the program folder once: photos in bmp, the drawing in dwg, the database in BDD.
    // The tests share it, so one that changed a file here would change what the later ones see.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        QDir(folder->path()).mkpath(QStringLiteral("bmp"));
        QDir(folder->path()).mkpath(QStringLiteral("BDD"));
        QDir(folder->path()).mkpath(QStringLiteral("dwg"));
        QFile::copy(QStringLiteral(VETRISOL_PROGRAM_DIR "/dwg/enclosure_h1400_w800.svg"),
                    folder->filePath(QStringLiteral("dwg/enclosure_h1400_w800.svg")));
        // The iterator has no subdirectory flag, so only the files directly in bmp are copied.
        for (QDirIterator it(QStringLiteral(VETRISOL_PROGRAM_DIR "/bmp"), QDir::Files); it.hasNext();) {
            it.next();
            QFile::copy(it.filePath(), folder->filePath(QStringLiteral("bmp/") + it.fileName()));
        }
        // The builder runs the SQL files in the order given and reports by text: an empty string
        // means the database was built.
        const QString error = CatalogueFixture::build(
            folder->filePath(QStringLiteral("BDD/VETRISOL6.sqlite")),
            {CatalogueFixture::fixtureFile(QStringLiteral("enclosure_ranges.sql")),
             QStringLiteral(VETRISOL_RESOURCES_DIR "/catalogue/30_colores_armarios.sql")});
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    }
    // Deleting the QTemporaryDir also removes the folder from disk. By then each TearDown has
    // released its catalogue connections, so none still holds the database file.
    static void TearDownTestSuite() { delete folder; }

    // Order matters: texts, program folder and settings file are set before the window is
    // constructed and loaded, so that it starts from the fixture's data and not from a user's own.
    void SetUp() override
    {
        Texts::clear();
        Texts::loadTable(QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/EN.tsv"));
        ProgramPaths::setProgramFolder(folder->path());
        Settings::setStorageFile(settingsDir.filePath(QStringLiteral("settings.ini")));
        window = std::make_unique<Frm_Principal_NewDesign>();
        window->Form_Load(QString());
        window->resize(1280, 860);
        window->show();
        window->fld_estat->clear();  // the page checks off: the enclosure page of an empty project
        window->Pb_Tab_Principal_Click(1);
        QApplication::processEvents();
        page = window->enclosurePage();
        // Prompts raised while the window loads are dropped here, so a test counts only those it
        // causes itself.
        prompts.clear();
    }
    // The window goes first, while the folder and settings it was built with are still in place;
    // the connections are released next, and only then are the paths reset.
    void TearDown() override
    {
        window.reset();
        Catalogue::releaseConnections();
        Settings::setStorageFile(QString());
        ProgramPaths::setProgramFolder(QString());
        // The language is a global that outlives the window, so it is put back to 1 for the next
        // test.
        Idioma = 1;
    }

    // Looks a node up by its own number, not by the range it carries: 1000 and 1011 are two nodes
    // of the same range 3010. Gives null for an unknown number, which choose() would pass on as
    // "no current node".
    QTreeWidgetItem *node(int id) const
    {
        for (QTreeWidgetItem *n : page->dxTreeList2->allNodes())
            if (n->data(0, Qt::UserRole + 1).toInt() == id)
                return n;
        return nullptr;
    }
    // A choice by the user: the tree's focused node.
    void choose(int id) { page->dxTreeList2->setCurrentItem(node(id)); }
    // Only the option to turn on is set, relying on the radio buttons of a group to clear each
    // other. Index 0 means indoor or public, index 1 the opposite. The buttons are found by object
    // name, parentheses included, and a renamed one would give a null pointer here.
    void setInstallation(bool indoor, bool publicArea)
    {
        window->findChild<QRadioButton *>(indoor ? QStringLiteral("Chk_TipoProyecto(0)") : QStringLiteral("Chk_TipoProyecto(1)"))->setChecked(true);
        window->findChild<QRadioButton *>(publicArea ? QStringLiteral("Chk_AreaInstalacion(0)") : QStringLiteral("Chk_AreaInstalacion(1)"))->setChecked(true);
    }
    static QStringList entries(const QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    // The enclosures drawn on the page: their base points and sizes.
    QStringList drawnEnclosures() const
    {
        QStringList drawn;
        // The block is drawn 800 wide and 1400 high, so scale times that size gives the enclosure
        // in millimetres: an xScale of 0.75 reads as 600. QString's default six significant digits
        // hide the rounding of a yScale such as 1800/1400, which still reads as 1800.
        for (const DrawingEntity &e : page->VDPro1->drawing().entities())
            if (const auto *insert = std::get_if<BlockInsert>(&e))
                drawn << QStringLiteral("%1,%2 %3x%4").arg(insert->base.x()).arg(insert->base.y())
                             .arg(insert->xScale * 800).arg(insert->yScale * 1400);
        return drawn;
    }
    QString chosenId() const
    {
        // Reads the range the page has accepted, which need not be the tree's focused node: after
        // a failed catalogue read the page stays with the earlier one.
        return page->dxTreeList2->value(page->Nodo_Armario_Seleccionado, QStringLiteral("ID_ENCLOSURE")).toString();
    }

    static QTemporaryDir *folder;
    QTemporaryDir settingsDir;
    // Must stay above scope, which is built from it: members are destroyed in reverse order, so
    // the scope ends while the prompts still exist.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    std::unique_ptr<Frm_Principal_NewDesign> window;
    // Borrowed from the window and not to be used once TearDown has reset it.
    EnclosurePage *page = nullptr;
};
QTemporaryDir *EnclosurePageTest::folder = nullptr;

} // namespace

TEST_F(EnclosurePageTest, theResetChoosesTheFirstRangeAndShowsItsPhoto)
{
    // Nothing is done before this check: the state under test is what loading the window and
    // switching to the page in SetUp left behind.
    ASSERT_EQ(page->Nodo_Armario_Seleccionado, node(1000));
    EXPECT_EQ(page->dxTreeList2->currentItem(), node(1000));
    EXPECT_FALSE(page->MyFrame1->isHidden());
    EXPECT_TRUE(page->MyFrame5->isHidden());
    EXPECT_EQ(entries(page->Lst_Referencia),
              (QStringList{"SF180.060.040", "SF180.060.050", "SF180.080.040", "SF200.080.050", "SF200.120.060"}));
    EXPECT_EQ(page->Lst_Referencia->currentIndex(), 0);
    // Each list is narrowed by the choices before it. The five references have two heights; at
    // 1800 the widths are 600 and 800, so the 1200 of SF200.120.060 is missing; at 1800 x 600 the
    // depths are 400 and 500, so its 600 is missing too.
    EXPECT_EQ(entries(page->Lst_Alto1), (QStringList{"1800", "2000"}));
    EXPECT_EQ(page->Lst_Alto1->currentText(), QStringLiteral("1800"));
    EXPECT_EQ(entries(page->Lst_Ancho1), (QStringList{"600", "800"}));
    EXPECT_EQ(entries(page->Lst_Profundo1), (QStringList{"400", "500"}));
    EXPECT_EQ(page->Lst_Profundo1->currentText(), QStringLiteral("400"));
    // Millimetres divided by 25.4 and rounded to two decimals: 1800 gives 70.87 and 2000 gives
    // 78.74. Both lists share their order, so one index serves the pair.
    EXPECT_EQ(entries(page->Lst_Alto1_Pulgadas), (QStringList{"70.87", "78.74"}));
    EXPECT_EQ(page->Lst_Alto1_Pulgadas->currentIndex(), 0);
    EXPECT_EQ(page->fld_material->text(), QStringLiteral("STEEL SHEET"));
    EXPECT_EQ(page->fld_dimensiones->text(), QStringLiteral("1800 x 600 x 400"));
    // The label's tag property holds the file name of the photo; the pixmap check that follows
    // shows the file was really loaded.
    EXPECT_EQ(page->Pix2->property("tag").toString(), QStringLiteral("ARMARIO_SF.JPG"));
    EXPECT_FALSE(page->Pix2->pixmap().isNull());
    EXPECT_EQ(page->Pix2->width(), page->Pix2->height());
    // The chosen leaves (both that carry 3010) are lit; chapters are bold on white.
    EXPECT_EQ(node(1000)->background(0).color(), QColor(159, 160, 164));
    EXPECT_EQ(node(1011)->background(0).color(), QColor(159, 160, 164));
    EXPECT_EQ(node(2000)->background(0).color(), QColor(Qt::white));
    EXPECT_TRUE(node(100)->font(0).bold());
    // As painted: the chosen (and selected) leaf grey with white text, not the selection colour.
    {
        TreeList *tree = page->dxTreeList2;
        ASSERT_TRUE(tree->currentItem()->isSelected());
        const QRect cell = tree->visualItemRect(node(1000));
        // An item inside a collapsed chapter has an empty rectangle, and grabbing that would leave
        // no pixels to count.
        ASSERT_FALSE(cell.isEmpty());
        const QImage painted = tree->viewport()->grab(cell).toImage();
        const QColor highlight = tree->palette().color(QPalette::Highlight);
        // Allows less than 24 steps of difference per colour channel, so antialiasing and style
        // effects do not upset the count.
        const auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
        };
        // Each comparison adds 0 or 1 per pixel. More than a third must be the grey, a few must be
        // nearly white for the text, and none may be the selection colour. That last count only
        // means something with a palette whose highlight is well apart from the grey.
        int grey = 0, white = 0, highlighted = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const QColor c = painted.pixelColor(x, y);
                grey += near(c, QColor(159, 160, 164));
                white += c.lightness() > 235;
                highlighted += near(c, highlight);
            }
        EXPECT_GT(grey, painted.width() * painted.height() / 3);
        EXPECT_GT(white, 5);
        EXPECT_EQ(highlighted, 0);
    }
    EXPECT_EQ(node(1000)->toolTip(0), QStringLiteral("SF long"));
    EXPECT_EQ(node(1010)->toolTip(0), QStringLiteral("SW empty"));
    EXPECT_FALSE(EsArmarioHeavyDutySeleccionado());
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));

    // A picture to look at; nothing is checked from it, and save() just returns false where the
    // path cannot be written.
    window->grab().save(QStringLiteral("/tmp/vetrisol_enclosure_range.png"));
}

TEST_F(EnclosurePageTest, listClicksFixTheirDimensionsAndChooseTheFirstMatch)
{
    page->Lst_Alto1->setCurrentIndex(1); // 2000
    // In these flags -1 marks a dimension that has been fixed and 0 one still free. Choosing a
    // height fixes the height alone.
    EXPECT_EQ((DimensionFlags{page->Alto_Elegido, page->Ancho_Elegido, page->Profundo_Elegido}), (DimensionFlags{-1, 0, 0}));
    EXPECT_EQ(entries(page->Lst_Ancho1), (QStringList{"800", "1200"}));
    // Two references are 2000 high, with widths 800 and 1200. The first match, SF200.080.050,
    // becomes current and pulls width 800 and depth 500 along with it.
    EXPECT_EQ(page->Lst_Referencia->currentText(), QStringLiteral("SF200.080.050"));
    EXPECT_EQ(page->Lst_Ancho1->currentText(), QStringLiteral("800"));
    EXPECT_EQ(entries(page->Lst_Profundo1), (QStringList{"500"}));
    EXPECT_EQ(page->Lst_Profundo1->currentText(), QStringLiteral("500"));
    EXPECT_EQ(page->Lst_Alto1_Pulgadas->currentIndex(), 1);

    page->Lst_Ancho1_Pulgadas->setCurrentIndex(1); // 1200 mm through its inch twin
    EXPECT_EQ((DimensionFlags{page->Alto_Elegido, page->Ancho_Elegido, page->Profundo_Elegido}), (DimensionFlags{-1, -1, 0}));
    EXPECT_EQ(page->Lst_Ancho1->currentText(), QStringLiteral("1200"));
    // With 2000 and 1200 both fixed only one reference is left, so the depth list shrinks to its
    // 600.
    EXPECT_EQ(page->Lst_Referencia->currentText(), QStringLiteral("SF200.120.060"));
    EXPECT_EQ(entries(page->Lst_Profundo1), (QStringList{"600"}));

    // A reference refills nothing: its width is not in the width list, so that list has no
    // current entry and adding refuses with 9614.
    page->Lst_Referencia->setCurrentIndex(0);
    // A reference fixes all three dimensions at once. Its height of 1800 is still in the height
    // list and can be shown, while its width of 600 is not among 800 and 1200.
    EXPECT_EQ((DimensionFlags{page->Alto_Elegido, page->Ancho_Elegido, page->Profundo_Elegido}), (DimensionFlags{-1, -1, -1}));
    EXPECT_EQ(page->Lst_Alto1->currentText(), QStringLiteral("1800"));
    EXPECT_EQ(entries(page->Lst_Ancho1), (QStringList{"800", "1200"}));
    EXPECT_EQ(page->Lst_Ancho1->currentIndex(), -1);
    EXPECT_EQ(page->fld_referencia->text(), QStringLiteral("SF180.060.040"));
    page->Pb_Anadir->click();
    EXPECT_EQ(Numero_Armarios, 0);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), Cargar_Texto(9614));
    EXPECT_EQ(Actualizando_Listas, 0);
}

TEST_F(EnclosurePageTest, theDefaultRangeFollowsTheInstallation)
{
    // The options are set before each call because the default range is picked from them: indoor
    // and public leads to range 3010, outdoor and public to 2000, outdoor and not public to 2004.
    setInstallation(true, true);
    Seleccionar_Armario_Por_Defecto();
    EXPECT_EQ(page->Nodo_Armario_Seleccionado, node(1011)) << "the later leaf with 3010 wins";
    EXPECT_TRUE(node(1011)->isSelected());
    EXPECT_TRUE(page->MyFrame1_b->isHidden());

    setInstallation(false, true);
    Seleccionar_Armario_Por_Defecto();
    EXPECT_EQ(chosenId(), QStringLiteral("2000"));
    EXPECT_TRUE(EsArmarioHeavyDutySeleccionado());
    // An outdoor range brings up a second frame and shows its material in a field of its own, with
    // the indoor field hidden.
    EXPECT_FALSE(page->MyFrame1_b->isHidden());
    EXPECT_FALSE(page->Fld_Material_Outdoor->isHidden());
    EXPECT_TRUE(page->fld_material->isHidden());
    EXPECT_EQ(page->Fld_Material_Outdoor->text(), QStringLiteral("HD STEEL SHEET"));
    EXPECT_FALSE(page->PropertiesListColors[0]->isHidden());
    EXPECT_EQ(page->Pix2->property("tag").toString(), QStringLiteral("ZHD-ANTIPOSTING.JPG"));
    // The 2 m photo with the height of 2000 mm.
    page->Lst_Alto1->setCurrentIndex(1);
    EXPECT_EQ(page->Pix2->property("tag").toString(), QStringLiteral("ZHD-ANTIPOSTING-2M.JPG"));
    EXPECT_FALSE(page->Pix2->pixmap().isNull());
    window->grab().save(QStringLiteral("/tmp/vetrisol_enclosure_outdoor.png"));
    // The next range's photo follows the height its own first reference has.
    choose(2001);
    EXPECT_EQ(page->Lst_Alto1->currentText(), QString()) << "no enclosures";
    EXPECT_EQ(page->Pix2->property("tag").toString(), QStringLiteral("ZHD-PLAIN.JPG"));

    setInstallation(false, false);
    Seleccionar_Armario_Por_Defecto();
    EXPECT_EQ(chosenId(), QStringLiteral("2004"));
    // The node number and the range differ here: node 2010 carries range 2004, which is why the
    // line above compares the range and this one the node.
    EXPECT_TRUE(node(2010)->isSelected());
    EXPECT_TRUE(node(202)->isExpanded()) << "the third chapter's first range is opened";
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));
}

TEST_F(EnclosurePageTest, chaptersAndTheSpecialNodeSwitchThePanels)
{
    // An empty range clears the lists and both texts, whereas the chapter chosen further down only
    // hides the panels. Range 1000 is chosen in between so that there are five references to keep.
    choose(1010); // a range without enclosures
    EXPECT_EQ(page->Lst_Referencia->count(), 0);
    EXPECT_TRUE(page->fld_material->text().isEmpty());
    EXPECT_TRUE(page->fld_dimensiones->text().isEmpty());

    choose(1000);
    choose(100);
    EXPECT_TRUE(page->MyFrame1->isHidden());
    EXPECT_TRUE(page->MyFrame5->isHidden());
    EXPECT_TRUE(page->MyFrame1_b->isHidden());
    EXPECT_EQ(page->Lst_Referencia->count(), 5) << "the lists of the last range stay";
    // On a chapter the button does nothing at all: no enclosure is added and no prompt appears.
    page->Pb_Anadir->click();
    EXPECT_EQ(Numero_Armarios, 0);
    EXPECT_TRUE(prompts.texts().isEmpty());

    choose(30);
    EXPECT_FALSE(page->MyFrame5->isHidden());
    EXPECT_TRUE(page->MyFrame1->isHidden());
    // The special size panel takes the exact place of the catalogue panel, so only one of the two
    // may be shown at a time.
    EXPECT_EQ(page->MyFrame5->geometry(), page->MyFrame1->geometry());
    EXPECT_TRUE(page->Pix2->isHidden());
}

TEST_F(EnclosurePageTest, aFailedCatalogueReadKeepsThePreviousRange)
{
    // A folder without a BDD subfolder, so the database cannot be found. The range on show was
    // already read from the good folder when the window loaded.
    const QTemporaryDir empty;
    ProgramPaths::setProgramFolder(empty.path());
    choose(2000);
    // The catalogue's own message, once, naming the file: no routine name, no error number.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), Cargar_Texto(31471).arg(QDir::toNativeSeparators(Ruta_Base_Datos())));
    // Going back and failing a second time must not repeat the message: the count stays at one.
    choose(1000);
    choose(2000);
    EXPECT_EQ(prompts.texts().size(), 1);
    // Range, node, lists and material text have to stay together after a failure; if only some of
    // them moved on, an enclosure could be added with values from two ranges.
    EXPECT_EQ(page->rangeId, QStringLiteral("3010"));
    EXPECT_EQ(page->Nodo_Armario_Seleccionado, node(1000));
    EXPECT_EQ(page->Lst_Referencia->count(), 5);
    EXPECT_EQ(page->fld_material->text(), QStringLiteral("STEEL SHEET"));
}

TEST_F(EnclosurePageTest, specialSizesAreCheckedOnLeavingAndOnAdding)
{
    choose(30);
    QLineEdit *alto = page->fld_alto2;
    // Keys: digits only.
    for (const char *key : {"1", "a", "-", "2"}) {
        // The key code is 0 and only the text is filled in, so the field has to judge the typed
        // text. Of the four keys the "a" and the "-" are dropped, leaving 12.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QLatin1String(key));
        QApplication::sendEvent(alto, &press);
    }
    EXPECT_EQ(alto->text(), QStringLiteral("12"));

    // Leaving: letters give 69 and an empty field, the twin unchanged; a minus gives "0".
    page->Fld_Alto2_Pulgadas->setText(QStringLiteral("5"));
    // setText() does not pass through the key handling, so letters can get into the field and the
    // check on leaving has something to refuse.
    alto->setText(QStringLiteral("abc"));
    // The event is sent straight to the field, which therefore needs no real focus, and the same
    // object serves for each leaving below.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(alto, &out);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.last().text, Cargar_Texto(69));
    EXPECT_EQ(prompts.last().title, Cargar_Texto(62));
    EXPECT_TRUE(alto->text().isEmpty());
    EXPECT_EQ(page->Fld_Alto2_Pulgadas->text(), QStringLiteral("5"));
    alto->setText(QStringLiteral("-5"));
    QApplication::sendEvent(alto, &out);
    EXPECT_EQ(alto->text(), QStringLiteral("0"));
    EXPECT_EQ(page->Fld_Alto2_Pulgadas->text(), QStringLiteral("0"));

    // 3000 mm and back: an inch field left unedited keeps the millimetres.
    alto->setText(QStringLiteral("3000"));
    // setText() clears the modified flag, so it is raised by hand to make the value count as typed
    // by the user.
    alto->setModified(true);
    QApplication::sendEvent(alto, &out);
    EXPECT_EQ(page->Fld_Alto2_Pulgadas->text(), QStringLiteral("118.11"));
    // The inch field was filled by the program and is not modified, so leaving it converts
    // nothing. Converting back would give 118.11 x 25.4 = 2999.994 instead of 3000.
    QApplication::sendEvent(page->Fld_Alto2_Pulgadas, &out);
    EXPECT_EQ(alto->text(), QStringLiteral("3000"));
    page->Fld_Alto2_Pulgadas->setText(QStringLiteral("47.24"));
    page->Fld_Alto2_Pulgadas->setModified(true);
    // This time the inch value counts as typed and is converted: 47.24 x 25.4 = 1199.896, shown as
    // the whole number 1200.
    QApplication::sendEvent(page->Fld_Alto2_Pulgadas, &out);
    EXPECT_EQ(alto->text(), QStringLiteral("1200"));

    // Adding: an empty depth, then the warning answered Cancel, then OK.
    prompts.clear();
    // The height is still the 1200 from the conversion above, so only the depth is missing for the
    // first attempt.
    page->fld_ancho2->setText(QStringLiteral("800"));
    page->lst_material->setCurrentIndex(0);
    page->Pb_Anadir->click();
    EXPECT_EQ(prompts.last().text, Cargar_Texto(9614));
    // A depth of 2001 is refused with message 9994; the 400 further down gets past this check and
    // reaches the warning.
    page->fld_profundo2->setText(QStringLiteral("2001"));
    page->Pb_Anadir->click();
    EXPECT_EQ(prompts.last().text, Cargar_Texto(9994));
    page->fld_profundo2->setText(QStringLiteral("400"));
    // The answer has to be set before the click, because the prompt is raised and answered while
    // click() is still running.
    prompts.answer(Answer::Cancel);
    page->Pb_Anadir->click();
    EXPECT_EQ(prompts.last().text, Cargar_Texto(9993));
    EXPECT_EQ(Numero_Armarios, 0);
    prompts.answer(Answer::Ok);
    page->Pb_Anadir->click();
    ASSERT_EQ(Numero_Armarios, 1);
    EXPECT_EQ(Armarios[0].ALTO, 1200);
    EXPECT_EQ(Armarios[0].MATERIAL, QStringLiteral("STEEL SHEET"));
    // A special size comes from typed values and not from a catalogue entry, so its reference
    // stays empty.
    EXPECT_TRUE(Armarios[0].REFERENCIA.isEmpty());
    window->grab().save(QStringLiteral("/tmp/vetrisol_enclosure_special.png"));
}

TEST_F(EnclosurePageTest, twoJoinableEnclosuresFillTheGridAndDeleteRemovesOne)
{
    // SetUp has left the first reference chosen, so each click adds another SF180.060.040 with no
    // further input.
    page->Pb_Anadir->click();
    page->Pb_Anadir->click();
    ASSERT_EQ(Numero_Armarios, 2);
    QTableWidget *grid = page->fpSpread_Armarios;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("SF180.060.040"));
    // The grid writes one space before each number and none before the "x", unlike the text in
    // fld_dimensiones.
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral(" 1800x 600x 400"));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Drawn side by side in the chosen colour.
    EXPECT_EQ(drawnEnclosures(), QStringList({"0,0 600x1800", "600,0 600x1800"}));
    EXPECT_EQ(page->VDPro1->drawing().resolve(DrawingColour(), QStringLiteral("0")),
              selectedColourOf(page->PropertiesListColors[0]).value);
    window->grab().save(QStringLiteral("/tmp/vetrisol_enclosure_basket.png"));
    // A suite of ten: every row can be reached, all in view or with the bar on show.
    for (int n = 3; n <= 10; ++n)
        page->Pb_Anadir->click();
    ASSERT_EQ(grid->rowCount(), 10);
    // The new rows are laid out only when the pending events have run; before that the rectangle
    // of the last row could be out of date.
    QApplication::processEvents();
    const QRect lastRow = grid->visualItemRect(grid->item(9, 0));
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible() || lastRow.bottom() <= grid->viewport()->height())
        << lastRow.bottom() << " in " << grid->viewport()->height();
    // Removes the last row each time, from row 9 down to row 2. The click comes first because it
    // tells the page which row the Delete key is meant for.
    for (int n = 10; n > 2; --n) {
        emit grid->cellClicked(n - 1, 0);
        QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(grid, &remove);
    }
    ASSERT_EQ(grid->rowCount(), 2);

    // A click in the middle column selects the whole row, columns 0 to 2.
    emit grid->cellClicked(1, 1);
    ASSERT_EQ(grid->selectedRanges().size(), 1);
    EXPECT_EQ(grid->selectedRanges().first().leftColumn(), 0);
    EXPECT_EQ(grid->selectedRanges().first().rightColumn(), 2);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grid, &del);
    EXPECT_EQ(Numero_Armarios, 1);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(drawnEnclosures(), QStringList({"0,0 600x1800"}));
    EXPECT_TRUE(prompts.texts().isEmpty()) << qPrintable(prompts.texts().join(u'|'));

    // The results window's staging set of one larger enclosure replaces the set.
    EXPECT_EQ(EncontrarNombreFamiliasArmarios(), QStringLiteral("SF"));
    page->Pb_Anadir->click();
    page->Pb_Anadir->click();
    ASSERT_EQ(Numero_Armarios, 3);
    // The staging set starts as a copy and then differs in reference and height. Three enclosures
    // are in the set by now, so the replacement also has to shrink it to one.
    Armarios_Nuevos[0] = Armarios[0];
    Armarios_Nuevos[0].REFERENCIA = QStringLiteral("SF200.080.050");
    Armarios_Nuevos[0].ALTO = 2000;
    Numero_Armarios_Nuevos = 1;
    ActualizarVariableGlobalArmarios(-1);
    EXPECT_EQ(Numero_Armarios, 1);
    // Only the count marks the end of the set. Code that walks Armarios has to stop at
    // Numero_Armarios, or it picks up leftovers like this one.
    EXPECT_EQ(Armarios[1].REFERENCIA, QStringLiteral("SF180.060.040")) << "slots past the set keep their contents";
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("SF200.080.050"));
}

TEST_F(EnclosurePageTest, materialColourAndPositionHandlers)
{
    setInstallation(false, true);
    // The outdoor material list leads the special one, and its colour list follows.
    page->Lst_Material_Outdoor->setCurrentIndex(2);
    EXPECT_EQ(page->lst_material->currentText(), QStringLiteral("POLYESTER"));
    EXPECT_FALSE(page->PropertiesListColors[1]->isHidden());
    EXPECT_TRUE(page->PropertiesListColors[0]->isHidden());
    // The reader's flag swallows one click.
    Ignorar_Click_Material = 1;
    page->lst_material->setCurrentIndex(0);
    EXPECT_EQ(Ignorar_Click_Material, 0);
    EXPECT_FALSE(page->PropertiesListColors[1]->isHidden());
    // Index 1 and not 0, as setting the current index again would emit no change signal and
    // nothing would be handled.
    page->lst_material->setCurrentIndex(1);
    EXPECT_FALSE(page->PropertiesListColors[0]->isHidden());

    // A colour: its tip, coefficient and designation; the unpainted entry.
    QTreeWidget *colours = page->PropertiesListColors[0];
    // Choosing a colour updates several places at once: the list's tip, the solar coefficient, the
    // designation and entry 249 of the drawing's palette.
    colours->setCurrentItem(colours->topLevelItem(1));
    EXPECT_EQ(colours->toolTip(), QStringLiteral("RAL 7032 - k=0.55"));
    EXPECT_DOUBLE_EQ(Coeficiente_Solar_Color, 0.55);
    EXPECT_EQ(Color_Armario, QStringLiteral("RAL 7032"));
    EXPECT_EQ(page->VDPro1->drawing().paletteEntry(249), selectedColourOf(colours).value);
    EXPECT_FALSE(EsArmarioSinPintarSeleccionado());
    // The unpainted entry is the last of the list, and its designation is the translated text
    // 9990, so it depends on the language loaded.
    colours->setCurrentItem(colours->topLevelItem(colours->topLevelItemCount() - 1));
    EXPECT_EQ(Color_Armario, Cargar_Texto(9990));
    EXPECT_TRUE(EsArmarioSinPintarSeleccionado());
    // No current colour is not the same as unpainted: the answer goes back to false.
    colours->setCurrentItem(nullptr);
    EXPECT_FALSE(EsArmarioSinPintarSeleccionado());

    // Positions: an option sets the list, the list sets the option.
    page->Chk_Modo_Colocacion[3]->click();
    EXPECT_EQ(page->lst_modo_colocacion->currentIndex(), 3);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page->Chk_Modo_Colocacion[i]->isChecked(), i == 3) << i;
    EXPECT_EQ(window->ActiveBar2->statusText(), page->C1Elastic_Modo_Colocacion[3]->toolTip());
    page->lst_modo_colocacion->setCurrentIndex(5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page->Chk_Modo_Colocacion[i]->isChecked(), i == 5) << i;
}

// The list of positions: a click on an entry writes the position list and nothing else; an
// entry of another name changes nothing but the tooltip and the status text.
TEST_F(EnclosurePageTest, positionListWritesThePositionAlone)
{
    QTreeWidget *list = page->prpMenu;
    ASSERT_EQ(list->topLevelItemCount(), 7);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(list->topLevelItem(k)->text(0), Cargar_Texto(120 + k)) << k;
        // The key in the user role carries the position, so entry 6 has text 126 and key General6.
        // The visible text changes with the language, the key does not.
        EXPECT_EQ(list->topLevelItem(k)->data(0, Qt::UserRole).toString(), QStringLiteral("General%1").arg(k));
    }
    // Laid out beside the position options, covering none of them.
    EXPECT_TRUE(list->isVisibleTo(window.get()));
    // Both rectangles are mapped to window coordinates, since positions relative to different
    // parents could not be compared.
    const QRect listRect(list->mapTo(window.get(), QPoint(0, 0)), list->size());
    for (QRadioButton *option : page->Chk_Modo_Colocacion)
        EXPECT_FALSE(listRect.intersects(QRect(option->mapTo(window.get(), QPoint(0, 0)), option->size())))
            << option->objectName().toStdString();

    // Starts with option 1, so that the click on entry 6 below can show the position list moving
    // while the option stays behind.
    page->Chk_Modo_Colocacion[1]->click();
    // Marker texts: if the click did not empty the tip and the status, they would still be there
    // afterwards.
    list->setToolTip(QStringLiteral("before"));
    window->ActiveBar2->setStatusText(QStringLiteral("before"));
    // Sends a press and a release to the viewport, where an item view takes its mouse events. The
    // entry is scrolled into view first so that its centre lies inside the viewport. The held
    // buttons are left for the press and none for the release, as with a real mouse.
    const auto click = [list](QTreeWidgetItem *entry) {
        list->scrollToItem(entry);
        const QPoint at = list->visualItemRect(entry).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &event);
        }
    };
    click(list->topLevelItem(6));
    EXPECT_EQ(page->lst_modo_colocacion->currentIndex(), 6);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page->Chk_Modo_Colocacion[i]->isChecked(), i == 1) << i; // the options are left as they are
    EXPECT_TRUE(list->toolTip().isEmpty());
    EXPECT_TRUE(window->ActiveBar2->statusText().isEmpty());

    // The arrow keys choose too.
    list->setFocus();
    // Entry 6 is current after the click, so one step up lands on entry 5 and the position
    // follows.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(list, &up);
    EXPECT_EQ(page->lst_modo_colocacion->currentIndex(), 5);

    // Created with the list as parent, which appends it as the eighth entry and gives the list
    // ownership. Its key does not begin with General, so the position has to stay at 5 while the
    // tip and the status are still emptied.
    auto *other = new QTreeWidgetItem(list, {QStringLiteral("Other")});
    other->setData(0, Qt::UserRole, QStringLiteral("Special"));
    list->setToolTip(QStringLiteral("again"));
    window->ActiveBar2->setStatusText(QStringLiteral("again"));
    click(other);
    EXPECT_EQ(page->lst_modo_colocacion->currentIndex(), 5);
    EXPECT_TRUE(list->toolTip().isEmpty());
    EXPECT_TRUE(window->ActiveBar2->statusText().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

namespace {
// The page's host without the window: it counts the page switches and keeps the status text.
class FakeEnclosureHost : public EnclosurePageHost
{
public:
    explicit FakeEnclosureHost(EnclosurePage *page) : m_page(page) {}
    EnclosurePage *enclosurePage() const override { return m_page; }
    bool pagesBuilt() const override { return true; }
    // Only counts the request; the real window and its current page are left alone.
    void showEnclosurePage() override { ++pageShows; }
    // Null on purpose of the last test: it leads the position list to the branch that works
    // without tooltips.
    clsToolTip *toolTips() const override { return nullptr; }
    QString statusText() const override { return status; }
    void setStatusText(const QString &text) override { status = text; }

    int pageShows = 0;
    QString status;

private:
    // Not owned; it belongs to the fixture's window, which has to outlive this host.
    EnclosurePage *m_page;
};

// The host in place of the window's while it lives.
struct ScopedEnclosureHost
{
    // The initialiser stores the host in force before the body installs the new one; the other way
    // round the old one would be lost.
    explicit ScopedEnclosureHost(EnclosurePageHost *host) : previous(enclosurePageHost()) { setEnclosurePageHost(host); }
    // Restoring in the destructor also covers a test left early by a failed ASSERT, so TearDown
    // finds the window as host again.
    ~ScopedEnclosureHost() { setEnclosurePageHost(previous); }
    EnclosurePageHost *previous;
};
} // namespace

TEST_F(EnclosurePageTest, aBadSizeBringsTheHostBackToThePageAndTheListSpeaksToItsStatus)
{
    choose(30);
    FakeEnclosureHost host(page);
    // Declared after host, so it is destroyed first and the page never points to a host that is
    // already gone.
    const ScopedEnclosureHost scoped(&host);
    QFocusEvent out(QEvent::FocusOut);

    // A number leaves the page where it is; letters and a minus go back to it.
    page->fld_alto2->setText(QStringLiteral("1200"));
    page->fld_alto2->setModified(true);
    QApplication::sendEvent(page->fld_alto2, &out);
    EXPECT_EQ(host.pageShows, 0);
    // The modified flag is clear after this setText(), and the letters are refused all the same:
    // an invalid text does not need to count as edited.
    page->fld_alto2->setText(QStringLiteral("abc"));
    QApplication::sendEvent(page->fld_alto2, &out);
    EXPECT_EQ(host.pageShows, 1);
    page->fld_ancho2->setText(QStringLiteral("-5"));
    page->fld_ancho2->setModified(true);
    QApplication::sendEvent(page->fld_ancho2, &out);
    EXPECT_EQ(host.pageShows, 2);

    // Without tooltips the position list shows its own (emptied) tip as the status text.
    host.status = QStringLiteral("old");
    page->prpMenu->setToolTip(QStringLiteral("tip"));
    ASSERT_GT(page->prpMenu->topLevelItemCount(), 0);
    // Called directly and not through a click, so the outcome rests on the handler alone and not
    // on layout or mouse events.
    page->prpMenu_ItemSelected(page->prpMenu->topLevelItem(0));
    EXPECT_TRUE(host.status.isEmpty());
    EXPECT_TRUE(page->prpMenu->toolTip().isEmpty());
}
