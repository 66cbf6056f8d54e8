// The data-logger workspace laid out in every edition and test kind, docked in the main window
// and as a dialog, at 1024 x 768 and on a Full HD screen, before and after an analysis: no
// caption cut, no field text cut, no control over another, nothing outside its frame.
// With VETRISOL_SCREENSHOTS set, each view is saved there as a PNG file.
#include "../support/caption_check.h"
#include "../support/main_window_fixture.h"
#include "common/step_errors.h"
#include "datalogger/import/logger_choice.h"
#include "datalogger/workspace/chart_plan_view.h"
#include "datalogger/workspace/frm_usb_window.h"
#include "logger_fixture.h"
#include "project/armario.h"
#include "report/sheet_view.h"
#include "report/report_pages.h"
#include "report/sheet_painter.h"
#include <QPainter>

#include <QAbstractAxis>
#include <QAbstractSpinBox>
#include <QChart>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QToolBar>

namespace {
using captioncheck::cutCaption;

// The name picks the text table and names the test; the index is the language number handed to the
// main window.
struct Edition
{
    const char *name;
    int index;
};
const Edition editions[] = {{"SP", 0}, {"EN", 1}, {"FR", 2}, {"DE", 3}, {"IT", 4}, {"RU", 5}, {"USA", 6}};

// Controls that lie over others by design: the chart switch and tools over the chart's top
// edge (the plot starts below them), a result table over the series boxes it hides.
bool laidOverOnPurpose(const QWidget *a, const QWidget *b)
{
    // Matched by prefix because the names of control arrays go on with an index after the bracket.
    const auto is = [](const QWidget *w, const char *prefix) { return w->objectName().startsWith(QLatin1String(prefix)); };
    // The pair loop gives its two controls in no particular order, so both orders are tried.
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if ((is(x, "Pb_Boton3(") || is(x, "ActiveBar21")) && is(y, "Chart2D1_"))
            return true;
        if (is(x, "fpSpread_") && (is(y, "Chk_Series(") || is(y, "Img_Series(")))
            return true;
    }
    return false;
}

// Whether the widget is one of the parts a compound control draws itself.
bool insideCompound(const QWidget *w, const QWidget *window)
{
    // Looks at ancestors only, so a combo box is itself still checked while the line edit inside
    // it is left out. The walk stops at the window, whose own parents do not matter.
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const ChartPlanView *>(p)
            || qobject_cast<const SheetView *>(p) || qobject_cast<const QAbstractScrollArea *>(p) || qobject_cast<const QToolBar *>(p))
            return true;
    return false;
}

class WorkspaceLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<Edition>
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the edition's texts have to replace the ones it
        // leaves loaded.
        MainWindowTest::SetUp();
        const Edition edition = GetParam();
        const QString texts = QStringLiteral(VETRISOL_RESOURCES_DIR "/texts/");
        Texts::clear();
        const bool usa = edition.index == 6;
        ASSERT_TRUE(Texts::loadTable(texts + (usa ? QStringLiteral("EN") : QString::fromLatin1(edition.name)) + QStringLiteral(".tsv")));
        if (usa)
            ASSERT_TRUE(Texts::loadTable(texts + QStringLiteral("USA.tsv")));
        // Three days of both loggers, chosen by their list entries.
        for (int day = 1; day <= 3; ++day) {
            // The same day is written in two forms: with slashes inside the samples and with
            // dashes in the file name.
            const QString date = QStringLiteral("%1/03/2020").arg(day, 2, 10, QChar(u'0'));
            const QString name = QStringLiteral("%1-03-2020.TXT").arg(day, 2, 10, QChar(u'0'));
            // Names and serials as long as loggers give them.
            folders.write(QStringLiteral("LOGGER_A"), name, samplesFrom(date, 0, 1440, 60, 30 + day, 60 + day), QStringLiteral("S21034567"));
            folders.write(QStringLiteral("LOGGER_B"), name, samplesFrom(date, 0, 1440, 60, 20, 40), QStringLiteral("S21034568"));
        }
        // Saved before any window is opened, so the logger lists of the workspace are filled from
        // these folders.
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, folders.root.chopped(1));
    }
    void TearDown() override
    {
        // The window goes first, while the globals it works with still have the values of the
        // test; then they return to their defaults, since they outlive the test and would leak
        // into the next edition.
        Frm_USB::unload();
        USB_ModoDialogo = 0;
        Tipo_Proyecto = 1;
        Numero_Armarios = 0;
        MainWindowTest::TearDown();
    }

    // Why the controls of the window do not show whole.
    static QStringList problems(Frm_USB *usb)
    {
        QStringList found;
        const QList<QWidget *> all = usb->findChildren<QWidget *>();
        QList<QWidget *> controls;
        // isVisibleTo asks whether a control would show if the window did, so controls on hidden
        // tabs are left out. Unnamed widgets and Qt's own "qt_" parts are skipped as well.
        for (QWidget *w : all)
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_") && w->isVisibleTo(usb) && !insideCompound(w, usb))
                controls << w;
        const bool maximised = usb->chartMaximised();
        for (QWidget *w : controls) {
            const QString name = w->objectName();
            // A widget's geometry is given in its parent's coordinates, so the parent's room
            // starts at 0,0 whatever its place in the window.
            const QRect room(QPoint(0, 0), w->parentWidget()->size());
            if (!room.contains(w->geometry()))
                found << QStringLiteral("%1 leaves %2: %3,%4 %5x%6 in %7x%8").arg(name, w->parentWidget()->objectName())
                             .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()).arg(room.width()).arg(room.height());
            // The shared check reads a "Pb_Boton2" as a report viewer tab; here it is a plain button.
            QString cut;
            if (auto *tab = qobject_cast<QPushButton *>(w); tab && name.startsWith(u"Pb_Boton2(")) {
                // The 12 pixels leave room for the button's border and padding around its text.
                const int needed = tab->fontMetrics().horizontalAdvance(tab->text()) + 12;
                if (needed > tab->width())
                    cut = QStringLiteral("needs %1 has %2").arg(needed).arg(tab->width());
            } else {
                cut = cutCaption(w);
            }
            // Only looked at when no cut was found yet, so the first reason is not overwritten.
            if (auto *field = qobject_cast<QLineEdit *>(w); field && cut.isEmpty()) {
                // The text of a field shows whole: the digits of a result, the period.
                const int needed = field->fontMetrics().horizontalAdvance(field->text()) + 8;
                if (needed > field->width())
                    cut = QStringLiteral("text \"%1\" needs %2 has %3").arg(field->text()).arg(needed).arg(field->width());
            }
            // A chart's axis titles whole beside its plot.
            if (auto *chart = qobject_cast<ChartPlanView *>(w))
                for (QAbstractAxis *axis : chart->chart()->axes()) {
                    const QRectF plot = chart->chart()->plotArea();
                    int needed = 0; // a long title goes on two lines
                    // Each line of a broken title is measured by itself and the widest one counts;
                    // measuring it whole would add the lines together.
                    for (const QString &line : axis->titleText().split(QStringLiteral("<br>")))
                        needed = std::max(needed, QFontMetrics(axis->titleFont()).horizontalAdvance(line));
                    // The title of a vertical axis runs along the plot's height, so that is the
                    // length it has to fit.
                    const double room = axis->orientation() == Qt::Vertical ? plot.height() : plot.width();
                    if (!axis->titleText().isEmpty() && needed > room)
                        cut = QStringLiteral("axis title \"%1\" needs %2 has %3").arg(axis->titleText()).arg(needed).arg(room);
                }
            if (!cut.isEmpty())
                found << QStringLiteral("%1 cut (%2)").arg(name, cut);
            // A frame's drawn border clear of the controls inside it, at any depth.
            if (auto *frame = qobject_cast<QGroupBox *>(w)) {
                // The border is asked from the style because where it is drawn depends on the
                // title and the platform, not only on the frame's size.
                QStyleOptionGroupBox option;
                option.initFrom(frame);
                option.text = frame->title();
                option.subControls = QStyle::SC_GroupBoxFrame;
                const QRect border = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
                for (QWidget *inner : controls)
                    if (inner != frame && frame->isAncestorOf(inner)) {
                        // Controls nested deeper have coordinates of their own parent, so their
                        // corner is mapped to this frame before it is compared with the border.
                        const QRect at(inner->mapTo(frame, QPoint(0, 0)), inner->size());
                        if (at.top() <= border.top())
                            found << QStringLiteral("%1 on the border of %2: top %3, border %4").arg(inner->objectName(), frame->objectName())
                                         .arg(at.top()).arg(border.top());
                    }
            }
            // A frame's caption clear of the controls inside it.
            if (auto *frame = qobject_cast<QGroupBox *>(w); frame && !frame->title().isEmpty()) {
                // The caption is taken as a strip across the top of the frame, one line of its
                // font high plus 2 pixels; only direct children are compared, as their geometry is
                // already in the frame's coordinates.
                const int captionBottom = QFontMetrics(frame->font()).height() + 2;
                for (QWidget *inner : controls)
                    if (inner->parentWidget() == frame && inner->geometry().intersects(QRect(0, 0, frame->width(), captionBottom)))
                        found << QStringLiteral("%1 on the caption of %2").arg(inner->objectName(), frame->objectName());
            }
        }
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j) {
                QWidget *a = controls[i], *b = controls[j];
                // Geometries can be compared only under the same parent; controls in different
                // frames are covered by the checks against their own frames.
                if (a->parentWidget() != b->parentWidget() || laidOverOnPurpose(a, b))
                    continue;
                if (maximised && (a == usb->MyFrame_Grafico || b == usb->MyFrame_Grafico))
                    continue; // the maximised chart frame covers the window
                // Touching edges do not count: two controls side by side share no pixel and do not
                // intersect.
                if (a->geometry().intersects(b->geometry()))
                    found << QStringLiteral("%1 over %2: %3,%4 %5x%6 / %7,%8 %9x%10").arg(a->objectName(), b->objectName())
                                 .arg(a->x()).arg(a->y()).arg(a->width()).arg(a->height())
                                 .arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
            }
        return found;
    }

    // The loggers of the kind chosen and analysed.
    void analyse(Frm_USB *usb, int kind, const QString &inside = QStringLiteral("LOGGER_A#S21034567"),
                 const QString &outside = QStringLiteral("LOGGER_B#S21034568"))
    {
        // Cleared so that a failure below prints only the prompts of this analysis.
        prompts.clear();
        // Kind 1 uses the outside logger alone and kind 3 the inside one alone; the other kinds
        // choose both.
        if (kind != 1)
            usb->Cmb_USB[0]->setCurrentIndex(usb->Cmb_USB[0]->findText(inside));
        if (kind != 3)
            usb->Cmb_USB[2]->setCurrentIndex(usb->Cmb_USB[2]->findText(outside));
        // The handler is called by hand with the index of a box the kind really uses: 2, the
        // outside one, for kind 1 and 0 for the rest.
        usb->Cmb_USB_Click(kind == 1 ? 2 : 0);
        usb->Pb_Analizar_Click();
        QApplication::processEvents();
        // The chart frame appears only once an analysis has given results, so if it stays hidden
        // the prompts say what stopped it.
        ASSERT_FALSE(usb->MyFrame_Grafico->isHidden()) << prompts.texts().join(u'|').toStdString();
    }

    // Every view of the window checked, and saved when asked.
    void lookAt(Frm_USB *usb, const QString &name)
    {
        const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
        const auto check = [&](const QString &view) {
            // Pending layout and resize events must be handled first, or the geometries measured
            // would be those of the previous view.
            QApplication::processEvents();
            const QStringList found = problems(usb);
            EXPECT_TRUE(found.isEmpty()) << GetParam().name << " " << view.toStdString() << ":\n  "
                                         << found.join(QStringLiteral("\n  ")).toStdString();
            if (!shots.isEmpty())
                usb->window()->grab().save(QStringLiteral("%1/usb_%2_%3.png").arg(shots, QLatin1String(GetParam().name), view));
        };
        // The empty view has to be checked here, since the analysis that follows changes the
        // window for good.
        check(name + QStringLiteral("_empty"));
        analyse(usb, Tipo_Proyecto);
        for (int tab = 0; tab < 3; ++tab) {
            // Which tabs exist depends on the test kind; a hidden one has no view to check.
            if (usb->Pb_Boton2[std::size_t(tab)]->isHidden())
                continue;
            usb->Pb_Boton2[std::size_t(tab)]->click();
            check(name + QStringLiteral("_tab%1").arg(tab));
        }
        // Button 1 changes the chart for the result table and button 0 brings the chart back,
        // which the maximised view below needs.
        usb->Pb_Boton3[1]->click();
        check(name + QStringLiteral("_table"));
        usb->Pb_Boton3[0]->click();
        usb->MaximizarMinimizarGrafico();
        check(name + QStringLiteral("_maximised_chart"));
        // The call is a toggle, so the second one returns the window to its normal size.
        usb->MaximizarMinimizarGrafico();
    }

    LoggerFolders folders;
};
} // namespace

// Eight rounds per edition, two sizes by four kinds, each with a workspace of its own. Kind 1 is
// not among them; it is covered by the dialog test.
TEST_P(WorkspaceLayoutTest, dockedInEveryTestKindAt1024x768AndFullHd)
{
    Frm_Principal_NewDesign &w = start(GetParam().index);
    // The power and solution tests need an enclosure before their results page.
    Numero_Armarios = 1;
    // A fresh enclosure, so nothing of an earlier test's values stays beside the sizes set here.
    Armarios[0] = Armario();
    Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
    // The material is taken from the loaded table in capitals, so it is in the language of the
    // edition under test.
    Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1050)})
        for (int kind = 2; kind <= 5; ++kind) {
            SCOPED_TRACE(kind);
            w.resize(size);
            Tipo_Proyecto = kind;
            // 0 opens the workspace docked in the main window and -1 as a dialog; it has to be set
            // before the window is made.
            USB_ModoDialogo = 0;
            w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
            // After the first round tab 5 is still the current one, so tab 0 is clicked first to
            // make the next click a real change of page.
            w.Pb_Tab_Principal_Click(0);
            w.Pb_Tab_Principal_Click(5); // the results tab of a test project
            QApplication::processEvents();
            Frm_USB *usb = Frm_USB::instance();
            ASSERT_NE(usb, nullptr) << prompts.texts().join(u'|').toStdString();
            // A docked workspace is a child of the main window; were it a window of its own, the
            // sizes checked would not be those of the page.
            ASSERT_FALSE(usb->isWindow());
            lookAt(usb, QStringLiteral("docked_kind%1_%2x%3").arg(kind).arg(size.width()).arg(size.height()));
            // Unloaded so that the next kind builds its own workspace instead of finding this one,
            // already analysed.
            Frm_USB::unload();
        }
}

TEST_P(WorkspaceLayoutTest, dialogOfTheDesignPagesAtItsMinimumAndFullHd)
{
    start(GetParam().index);
    for (const QSize size : {QSize(800, 600), QSize(1920, 1050)})
        for (int kind = 1; kind <= 2; ++kind) {
            SCOPED_TRACE(kind);
            Tipo_Proyecto = kind;
            USB_ModoDialogo = -1;
            Frm_USB *usb = Frm_USB::load();
            usb->show();
            // Sized after show, so the layout of a visible window is what gets measured.
            usb->resize(size); // raised to the dialog's minimum
            QApplication::processEvents();
            // The name carries the size the window really got, which can be larger than the one
            // asked for.
            lookAt(usb, QStringLiteral("dialog_kind%1_%2x%3").arg(kind).arg(usb->width()).arg(usb->height()));
            Frm_USB::unload();
        }
}

// The texts a chart draws cut short ("01-0..."): tick labels, axis titles, risk labels.
QStringList cutChartTexts(ChartPlanView *chart)
{
    QStringList cut;
    // The labels are read from the scene, because the axes keep the full texts and only the drawn
    // items show that one was shortened.
    for (QGraphicsItem *item : chart->scene()->items()) {
        QString text;
        // Two kinds of item can hold text; for anything else the text stays empty and is never
        // reported.
        if (auto *rich = dynamic_cast<QGraphicsTextItem *>(item))
            text = rich->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            text = simple->text();
        // The shortening may be drawn as three dots or as the single ellipsis character, so both
        // endings count.
        if (item->isVisible() && (text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026))))
            cut << text;
    }
    return cut;
}

// The labels of the day axis, as drawn.
QStringList dayLabels(ChartPlanView *chart)
{
    const auto axes = chart->chart()->axes(Qt::Horizontal);
    // Gives an empty list when the chart has no horizontal axis or its first one is not a category
    // axis; the caller's count of labels then fails instead of a null pointer being used.
    auto *days = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis *>(axes.first());
    return days ? days->categoriesLabels() : QStringList();
}

// Periods of a week, two months and a year, docked at 1024 x 768 and 1280 x 1024 and in the
// dialog: every day tick's label whole, on whole days, the axis titles readable.
TEST_P(WorkspaceLayoutTest, dayTicksShowWholeForLongPeriodsAtEverySize)
{
    Frm_Principal_NewDesign &w = start(GetParam().index);
    // The folders are made anew for each period, so the files of a shorter one never mix with
    // those of a longer one.
    for (const int days : {7, 60, 366}) {
        SCOPED_TRACE(days);
        LoggerFolders longer;
        // Every period crosses the turn of the year, and the one of 366 days runs to 29 December
        // 2024, over the leap day.
        const QDate first(2023, 12, 30);
        for (int day = 0; day < days; ++day) {
            const QDate date = first.addDays(day);
            const QString name = date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".TXT");
            const QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
            // Four samples six hours apart cover a day (4 * 21600 s = 86400 s), which keeps a year
            // of files quick to write and read.
            longer.write(QStringLiteral("IN"), name, samplesFrom(text, 0, 4, 21600, 30 + day % 5, 60), QStringLiteral("A1"));
            longer.write(QStringLiteral("OUT"), name, samplesFrom(text, 0, 4, 21600, 20 + day % 3, 40), QStringLiteral("B2"));
        }
        // Replaces the folder saved in SetUp; the windows are opened after this, so they list the
        // IN and OUT loggers.
        Settings::SaveSetting(programTitle, loggerSettingsSection, loggerFilesKey, longer.root.chopped(1));
        const auto look = [&](Frm_USB *usb, const QString &where) {
            SCOPED_TRACE(where.toStdString());
            for (int tab = 0; tab < 3; ++tab) {
                if (usb->Pb_Boton2[std::size_t(tab)]->isHidden())
                    continue;
                usb->Pb_Boton2[std::size_t(tab)]->click();
                QApplication::processEvents();
                // The charts stand in the order of the tabs: inside, outside, power.
                ChartPlanView *chart = std::array{usb->Chart2D1_Indoor, usb->Chart2D1_Outdoor, usb->Chart2D1_Potencias}[std::size_t(tab)];
                const QStringList cut = cutChartTexts(chart);
                EXPECT_TRUE(cut.isEmpty()) << GetParam().name << " tab " << tab << ": " << cut.join(u'|').toStdString();
                const QStringList labels = dayLabels(chart);
                // At least two ticks, or the axis would show no span of time.
                EXPECT_GE(labels.size(), 2) << tab;
                // The first tick must be the first day itself, "30-12-23"; value(0) gives an empty
                // text when there are no labels, so the check fails without reading past the end.
                EXPECT_EQ(labels.value(0), first.toString(QStringLiteral("dd-MM-yy")));
                // Titles may be made smaller to fit, but below 7 points they could no longer be
                // read.
                for (QAbstractAxis *axis : chart->chart()->axes(Qt::Vertical))
                    EXPECT_GE(axis->titleFont().pointSizeF(), 7.0) << axis->titleText().toStdString();
                const QString shots = qEnvironmentVariable("VETRISOL_SCREENSHOTS");
                if (!shots.isEmpty())
                    usb->window()->grab().save(QStringLiteral("%1/usb_%2_%3days_%4_tab%5.png").arg(shots, QLatin1String(GetParam().name))
                                                   .arg(days).arg(where).arg(tab));
            }
        };
        for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
            w.resize(size);
            // Kind 3 analyses the inside logger alone, which is why page 9 must carry no outside
            // name or tag further down.
            Tipo_Proyecto = 3;
            USB_ModoDialogo = 0;
            w.VETrisol7_Pantallas_En_Funcion_Tipo_Proyecto();
            w.Pb_Tab_Principal_Click(0);
            w.Pb_Tab_Principal_Click(5);
            QApplication::processEvents();
            Frm_USB *usb = Frm_USB::instance();
            ASSERT_NE(usb, nullptr);
            analyse(usb, 3, QStringLiteral("IN#A1"), QStringLiteral("OUT#B2"));
            look(usb, QStringLiteral("docked%1").arg(size.width()));
            // Page 9 of the test: the daily hours as a clock reads them, no outside logger carried.
            const Sheet &p9 = reportGrids().fpSpread9.sheet();
            // The samples of a day begin at midnight, and the end of the day has to read 23:59,
            // not 24:00 or 00:00.
            EXPECT_EQ(p9.text(14, 11), QStringLiteral("00:00 - 23:59"));
            EXPECT_EQ(p9.text(9, 11), QString());
            EXPECT_EQ(p9.text(10, 11), QString());
            if (!qEnvironmentVariable("VETRISOL_SCREENSHOTS").isEmpty()) {
                const SheetGeometry g(p9);
                QImage image(g.width(), g.height(), QImage::Format_RGB32);
                QPainter painter(&image);
                paintSheet(painter, p9, g, image.rect(), SheetPaintOptions{});
                painter.end();
                image.save(QStringLiteral("%1/page9_%2.png").arg(qEnvironmentVariable("VETRISOL_SCREENSHOTS"), QLatin1String(GetParam().name)));
            }
            Frm_USB::unload();
        }
        // The dialog round takes kind 2 because it uses both loggers and has power results, so it
        // needs an enclosure as well.
        Tipo_Proyecto = 2;
        USB_ModoDialogo = -1;
        Numero_Armarios = 1;
        Armarios[0] = Armario();
        Armarios[0].ALTO = 2000, Armarios[0].ANCHO = 1400, Armarios[0].PROFUNDO = 500;
        Armarios[0].MATERIAL = Cargar_Texto(63).toUpper();
        Frm_USB *usb = Frm_USB::load();
        usb->show();
        QApplication::processEvents();
        analyse(usb, 2, QStringLiteral("IN#A1"), QStringLiteral("OUT#B2"));
        look(usb, QStringLiteral("dialog"));
        Frm_USB::unload();
        // Back to no enclosure, so the docked round of the next period starts as the first one
        // did.
        Numero_Armarios = 0;
    }
}

// Names each run after its edition, so a failure reads "DE" or "RU" instead of a bare number; the
// names must stay unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Editions, WorkspaceLayoutTest, ::testing::ValuesIn(editions),
                         [](const ::testing::TestParamInfo<Edition> &info) { return std::string(info.param.name); });
