// The enclosure basket: the suite rules and their messages, removal and the grid's rows.
#include "project_test_support.h"
#include "../support/print_qt.h"

#include "common/catalogue.h"
#include "common/scripted_prompts.h"
#include "enclosure/basket_grid_panel.h"
#include "enclosure/enclosure_page.h"
#include "enclosure/enclosure_page_host.h"
#include "enclosure/installation_positions_panel.h"
#include "project/enclosure_basket.h"
#include "project/family_tiles.h"
#include "project/project_pages_host.h"
#include "project/project_state.h"

#include <QComboBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace ProjectTest;

namespace {

// Catalogue references of the table: family, joinable.
EnclosureFamily fakeFamily(const QString &referencia)
{
    // The match is on the reference's prefix alone, so "SF200" without a size finds the same
    // family as "SF200.080.040". An empty or unknown reference falls through to the last return
    // and gets an empty, non-joinable family.
    if (referencia.startsWith(QLatin1String("SF")))
        return {QStringLiteral("Armarios de pie"), true};
    if (referencia.startsWith(QLatin1String("ZR")))
        return {QStringLiteral("Armarios de exterior"), true};
    if (referencia.startsWith(QLatin1String("SW")))
        return {QStringLiteral("Cajas murales"), false};
    return {};
}

struct Enclosure
{
    // Height, width and depth in millimetres. The brace lists below rely on this order: {2000,
    // 800, 400, ...} is 2000 high, 800 wide and 400 deep.
    double alto, ancho, profundo;
    const char *material;
    const char *referencia; // "" for a special enclosure
};

// The reference member of most suites below. Offered enclosures mostly repeat its values and
// change just what the rule under test looks at.
const Enclosure sf2000{2000, 800, 400, "CHAPA ACERO", "SF200.080.040"};

class Basket : public ::testing::Test
{
protected:
    void SetUp() override { loadSpanishTexts(); }
    // Lookups through the catalogue read a database file, so its connections are released after
    // each test and not carried into the next.
    void TearDown() override { Catalogue::releaseConnections(); }

    // Returns the number of the refusal message, or 0 when the enclosure was taken. The call works
    // directly on the fixture's count and set, so successive calls build up one basket. "SF" is
    // passed for every reference, even those starting with ZR or SW.
    int add(const Enclosure &e, const FamilyLookup &lookup = fakeFamily)
    {
        return addEnclosureToBasket(count, set, e.alto, e.ancho, e.profundo, QString::fromUtf8(e.material),
                                    QString::fromUtf8(e.referencia), QStringLiteral("SF"), lookup);
    }

    ScriptedPrompts prompts;
    // Declared after prompts because it refers to it: members are built in this order and
    // destroyed in reverse, so the scope ends while prompts still exists.
    ScopedPrompts scope{prompts};
    qint16 count = 0;
    std::array<Armario, MaxArmarios> set{};
};

} // namespace

TEST_F(Basket, rulesRefuseWhatCannotJoinTheSuite)
{
    // An expected message of 0 means the offer is accepted. Where an offer breaks two rules, the
    // number shows which is checked first: a height of 800 against 600 in a non-joinable basket
    // gives 4017, not 9613, and a wrong material offered to ten enclosures gives 4018, not 9960.
    struct Case
    {
        const char *what;
        QList<Enclosure> inBasket;
        Enclosure offered;
        int message;
    };
    const Case cases[] = {
        {"empty basket takes a special enclosure", {}, {1200, 600, 300, "Madera", ""}, 0},
        {"empty basket takes a non-joinable one", {}, {600, 600, 200, "CHAPA ACERO", "SW060.060.020"}, 0},
        {"another width joins", {sf2000}, {2000, 600, 400, "CHAPA ACERO", "SF200.060.040"}, 0},
        {"another height", {sf2000}, {2100, 800, 400, "CHAPA ACERO", "SF210.080.040"}, 4017},
        {"another depth", {sf2000}, {2000, 800, 500, "CHAPA ACERO", "SF200.080.050"}, 4017},
        {"another material", {sf2000}, {2000, 800, 400, "ACERO INOXIDABLE", "SF200.080.040"}, 4018},
        {"material differing in case", {sf2000}, {2000, 800, 400, "Chapa Acero", "SF200.080.040"}, 4018},
        {"another family", {sf2000}, {2000, 800, 400, "CHAPA ACERO", "ZR200.080.040"}, 4020},
        {"special enclosure to a suite", {sf2000}, {2000, 800, 400, "CHAPA ACERO", ""}, 9612},
        {"non-joinable to a suite", {sf2000}, {2000, 800, 400, "CHAPA ACERO", "SW200.080.040"}, 4020},
        {"anything to a non-joinable one", {{600, 600, 200, "CHAPA ACERO", "SW060.060.020"}},
         {600, 600, 200, "CHAPA ACERO", "SW060.060.020"}, 9613},
        {"height first, then joinability", {{600, 600, 200, "CHAPA ACERO", "SW060.060.020"}},
         {800, 600, 200, "CHAPA ACERO", "SW080.060.020"}, 4017},
        {"eleventh enclosure", QList<Enclosure>(10, sf2000), sf2000, 9960},
        {"mismatch before the limit", QList<Enclosure>(10, sf2000), {2000, 800, 400, "POLYESTER", "SF200.080.040"}, 4018},
    };
    // Each case starts from an empty basket and fills it through the same rules it tests. The ten
    // equal enclosures of the limit cases therefore also show that duplicates may join and that
    // the tenth is still accepted.
    for (const Case &c : cases) {
        count = 0;
        set = {};
        for (const Enclosure &e : c.inBasket)
            ASSERT_EQ(add(e), 0) << c.what;
        const qint16 before = count;
        // Copied before the call, since an accepted offer is written to this very slot. After a
        // refusal the slot must still hold the same reference and the count must not have moved.
        const Armario last = set[count];
        EXPECT_EQ(add(c.offered), c.message) << c.what;
        if (c.message == 0) {
            ASSERT_EQ(count, before + 1) << c.what;
            const Armario &added = set[count - 1];
            EXPECT_EQ(added.REFERENCIA, QString::fromUtf8(c.offered.referencia));
            EXPECT_EQ(added.ANCHO, c.offered.ancho);
            EXPECT_EQ(added.ARMARIOS_CORRECTION, QStringLiteral("SF"));
            // Joinability is stored as -1 for yes and 0 for no, so code reading the field must not
            // compare it with 1.
            EXPECT_EQ(added.CONJUNTOARMARIOS, fakeFamily(added.REFERENCIA).joinable ? -1 : 0);
        } else {
            EXPECT_EQ(count, before) << c.what;
            EXPECT_EQ(set[count].REFERENCIA, last.REFERENCIA) << c.what;
        }
    }
    // The special enclosure cannot be joined: it is alone in the set.
    count = 0;
    // The same special enclosure is offered twice, so size, material and the empty family all
    // agree. The answer is 9613, for a basket that cannot be extended, and not the 9612 that a
    // special enclosure gets from a joinable suite.
    set = {};
    ASSERT_EQ(add({1200, 600, 300, "CHAPA ACERO", ""}), 0);
    EXPECT_TRUE(set[0].FAMILIA.isEmpty());
    EXPECT_EQ(set[0].CONJUNTOARMARIOS, 0);
    EXPECT_EQ(add({1200, 600, 300, "CHAPA ACERO", ""}), 9613);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Basket, catalogueGivesFamilyAndJoinability)
{
    const FamilyLookup lookup = catalogueFamilyLookup(sampleCatalogue());
    EnclosureFamily family = lookup(QStringLiteral("SF200.080.040"));
    EXPECT_EQ(family.familia, QStringLiteral("Armarios de pie"));
    EXPECT_TRUE(family.joinable);
    family = lookup(QStringLiteral("SW030.030.015"));
    EXPECT_EQ(family.familia, QStringLiteral("Cajas murales"));
    EXPECT_FALSE(family.joinable);
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A reference without an active row: the failed read is reported, the rules go on with
    // no family, and the enclosure can still open an empty basket.
    ASSERT_EQ(add({2000, 800, 400, "CHAPA ACERO", "NOEXISTE"}, lookup), 0);
    // No prompt had been shown before this add, so the single message comes from the failed
    // lookup. The add itself still returned 0.
    ASSERT_EQ(prompts.count(ScriptedPrompts::Kind::Message), 1);
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("Error en 'AnadirArmarioEnCesta' # ")));
    EXPECT_TRUE(set[0].FAMILIA.isEmpty());
    EXPECT_EQ(set[0].CONJUNTOARMARIOS, 0);
}

TEST_F(Basket, removingMovesTheLaterEnclosuresDown)
{
    // The widths differ so that the checks below can tell which enclosure moved to which slot.
    for (double width : {600.0, 800.0, 1000.0})
        ASSERT_EQ(add({2000, width, 400, "CHAPA ACERO", "SF200"}), 0);
    // Rows count from 1 while the array counts from 0: removing row 1 drops the 600 wide enclosure
    // from set[0], and 800 and 1000 each move down one slot.
    EXPECT_EQ(removeEnclosureFromBasket(count, set, basketGridTag(count), 1), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(set[0].ANCHO, 800);
    EXPECT_EQ(set[1].ANCHO, 1000);
    EXPECT_EQ(set[2].ANCHO, 0); // the empty slot moved down

    EXPECT_EQ(removeEnclosureFromBasket(count, set, basketGridTag(count), 2), 0);
    EXPECT_EQ(removeEnclosureFromBasket(count, set, basketGridTag(count), 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(basketGridTag(count), QStringLiteral("0"));
    // Both the tag "0" and an empty tag count as an empty basket and give 4021. A row outside a
    // filled basket, tested below, returns 0 instead.
    EXPECT_EQ(removeEnclosureFromBasket(count, set, basketGridTag(count), 1), 4021);
    EXPECT_EQ(removeEnclosureFromBasket(count, set, QString(), 1), 4021);
    // A row beyond the set removes nothing.
    ASSERT_EQ(add(sf2000), 0);
    EXPECT_EQ(removeEnclosureFromBasket(count, set, basketGridTag(count), 5), 0);
    EXPECT_EQ(count, 1);
}

TEST_F(Basket, gridRowsShowMillimetresOrInches)
{
    EXPECT_EQ(basketGridRows(count, set, 0).size(), 1); // one blank row for an empty basket
    EXPECT_TRUE(basketGridRows(count, set, 0).first().dimensiones.isEmpty());
    ASSERT_EQ(add(sf2000), 0);
    ASSERT_EQ(add({2000, 600.5, 400, "CHAPA ACERO", "SF200.060.040"}), 0);
    const QList<BasketGridRow> mm = basketGridRows(count, set, 0);
    ASSERT_EQ(mm.size(), 2);
    EXPECT_EQ(mm[0].referencia, QStringLiteral("SF200.080.040"));
    EXPECT_EQ(mm[0].dimensiones, QStringLiteral(" 2000x 800x 400"));
    EXPECT_EQ(mm[0].familia, QStringLiteral("Armarios de pie"));
    EXPECT_EQ(mm[1].dimensiones, QStringLiteral(" 2000x 600.5x 400"));
    const QList<BasketGridRow> inches = basketGridRows(count, set, 1);
    // Each size is divided by 25.4, rounded to two decimals and stripped of trailing zeros: 800 /
    // 25.4 = 31.496, shown as 31.5, and 400 / 25.4 = 15.748, shown as 15.75.
    EXPECT_EQ(inches[0].dimensiones, QStringLiteral(" 78.74x 31.5x 15.75"));
    EXPECT_EQ(set[0].ALTO, 2000); // the set stays in millimetres
    EXPECT_EQ(basketGridTag(count), QStringLiteral("2"));
}

namespace {
// The window's hosts without the window: an enclosure page of its own.
class FakePagesHost : public ProjectPagesHost, public EnclosurePageHost
{
public:
    // Follows the pointer, so a test moves from "no pages" to "with pages" by assigning enclosure.
    bool hasPages() const override { return enclosure != nullptr; }
    // There is no window to wait for, so the work runs at once and its effects can be checked
    // right after the call.
    void whenShown(std::function<void()> work) override { work(); }
    void showWindow() override {}
    void runWorkAfterShow() override {}
    void resetPages(NewProjectStep, int) override {}
    void showBasket() override
    {
        if (enclosure)
            enclosure->showBasketOfProject();
    }
    void drawEnclosures() override {}
    void showEquipmentTree() override {}
    void showEquipmentGrid() override {}
    void showColourOfFile(int, const QString &) override {}
    void showRangeOfLastEnclosure() override {}
    void storePages() override {}

    EnclosurePage *enclosurePage() const override { return enclosure; }
    bool pagesBuilt() const override { return true; }
    void showEnclosurePage() override {}
    clsToolTip *toolTips() const override { return nullptr; }
    QString statusText() const override { return {}; }
    void setStatusText(const QString &) override {}

    EnclosurePage *enclosure = nullptr;
};

// Installs one object in both host roles and puts the earlier hosts back on destruction. It must
// be declared after the host it installs, so that the globals stop pointing to that host before it
// is destroyed.
struct ScopedPagesHost
{
    explicit ScopedPagesHost(FakePagesHost *host)
        : previous(projectPagesHost()), previousEnclosure(enclosurePageHost())
    {
        setProjectPagesHost(host);
        setEnclosurePageHost(host);
    }
    ~ScopedPagesHost()
    {
        setProjectPagesHost(previous);
        setEnclosurePageHost(previousEnclosure);
    }
    ProjectPagesHost *previous;
    EnclosurePageHost *previousEnclosure;
};
} // namespace

TEST_F(Basket, emptyingTheBasketRedrawsTheHostsGridAndThePositionsFillItsList)
{
    EnclosurePage enclosure;
    FakePagesHost host;
    const ScopedPagesHost scoped(&host);

    // No pages: the project's set is emptied, nothing else is touched.
    Numero_Armarios = 1;
    Armarios[0].REFERENCIA = QStringLiteral("SF200.080.040");
    Armarios[0].Unidades_Max_Techo = 3;
    VaciarCestaDeLaCompraArmarios();
    Cargar_Modos_Colocacion();
    EXPECT_EQ(Numero_Armarios, 0);
    EXPECT_TRUE(Armarios[0].REFERENCIA.isEmpty());
    // Emptying clears the reference but is not a full reset of the slot: this field keeps its 3.
    EXPECT_EQ(Armarios[0].Unidades_Max_Techo, 3);
    EXPECT_EQ(enclosure.lst_modo_colocacion->count(), 0);

    // With the pages: the grid shows the empty basket, the list the seven positions.
    host.enclosure = &enclosure;
    // Four rows are set beforehand so that the single blank row of an empty basket can only come
    // from a redraw.
    enclosure.fpSpread_Armarios->setRowCount(4);
    VaciarCestaDeLaCompraArmarios();
    EXPECT_EQ(enclosure.fpSpread_Armarios->rowCount(), 1);
    EXPECT_EQ(enclosure.fpSpread_Armarios->property("tag").toString(), basketGridTag(0));
    Cargar_Modos_Colocacion();
    ASSERT_EQ(enclosure.lst_modo_colocacion->count(), 7);
    EXPECT_EQ(enclosure.lst_modo_colocacion->currentIndex(), -1);
    // Item 3 carries the text of position 3, so the list index is used as the position number
    // without an offset.
    EXPECT_EQ(enclosure.lst_modo_colocacion->itemText(3), positionShortText(3));
}
