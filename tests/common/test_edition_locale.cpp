// An edition's locale: Qt's dialogs and the dates Qt writes speak the edition's language, while
// numbers and numeric dates keep the regional settings the program started with.
#include "../support/edition_texts.h"
#include "../support/locale_guard.h"
#include "common/date_time.h"
#include "common/number_text.h"
#include "common/qt_prompts_dialog.h"
#include "common/qt_translation.h"
#include "common/regional_locale.h"
#include "common/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {
// The edition's locale for one test; the regional settings and the default put back after.
class EditionLocale
{
public:
    explicit EditionLocale(int idioma) { QtTranslation::setEditionLocale(idioma); }
    ~EditionLocale()
    {
        RegionalLocale::reset();
        QLocale::setDefault(m_before);
    }

private:
    QLocale m_before;
};

const QRegularExpression englishMonth(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\b"));
} // namespace

// Each edition's locale writes its own month names; numbers keep the point of the regional
// settings (here C) and read back whole, numeric dates keep their form.
TEST(EditionLocaleTest, datesSpeakTheEditionNumbersKeepTheRegionalSettings)
{
    LocaleGuard c(QLocale::c());
    const DateTime when = DateTime::fromDate(QDate(2026, 12, 1), QTime(8, 30));
    const QString generalBefore = when.generalText();
    struct Case { int idioma; const char *december; };
    const Case cases[] = {{0, "diciembre"}, {1, "December"}, {2, "décembre"}, {3, "Dezember"},
                          {4, "dicembre"}, {5, "декабря"}, {6, "December"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.idioma);
        EditionLocale edition(k.idioma);
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 1), QLocale::LongFormat).contains(QString::fromUtf8(k.december)), true)
            << QLocale().toString(QDate(2026, 12, 1), QLocale::LongFormat).toStdString();
        EXPECT_EQ(localeDecimalSeparator(), QStringLiteral("."));
        EXPECT_DOUBLE_EQ(regionalRoundTrip(1234.5), 1234.5);
        EXPECT_TRUE(isNumericText(QStringLiteral("1234.5")));
        EXPECT_DOUBLE_EQ(regionalNumber(QStringLiteral("-0.25")), -0.25);
        EXPECT_EQ(when.generalText(), generalBefore);
        ASSERT_TRUE(DateTime::parse(generalBefore).has_value());
        EXPECT_EQ(*DateTime::parse(generalBefore), when);
    }
}

// Regional settings with a decimal comma stay the regional settings under an edition whose
// language writes a point.
TEST(EditionLocaleTest, aRegionalCommaStaysUnderAnEnglishEdition)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    EditionLocale edition(1);
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(localeDecimalSeparator(), QStringLiteral(","));
    EXPECT_DOUBLE_EQ(regionalNumber(QStringLiteral("2,5")), 2.5);
}

// Qt's file dialog as the program opens it: the folder's type and the dates in the edition's
// words, each detail column wide enough for what it shows, the dialog on the screen.
TEST(EditionLocaleTest, fileDialogColumnsInTheEditionsLanguageAndWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Proyectos")));
    QFile file(dir.filePath(QStringLiteral("a project with a long name.CLI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(902, 'x'));
    file.close();

    for (int idioma : {5, 4, 0, 1}) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(loadEditionTexts(idioma));
        EditionLocale edition(idioma);
        QtPrompts prompts;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            // The list fills from a thread: wait for both entries.
            QAbstractItemModel *model = list->model();
            const QModelIndex root = list->rootIndex();
            for (int i = 0; i < 200 && model->rowCount(root) < 2; ++i)
                QTest::qWait(20);
            ASSERT_EQ(model->rowCount(root), 2);
            QTest::qWait(50);
            for (int row = 0; row < 2; ++row) {
                const QString name = model->index(row, 0, root).data().toString();
                const QString type = model->index(row, 2, root).data().toString();
                const QString date = model->index(row, 3, root).data().toString();
                SCOPED_TRACE(name.toStdString());
                EXPECT_FALSE(englishMonth.match(date).hasMatch()) << date.toStdString();
                const QDateTime modified = QFileInfo(QDir(dir.path()).filePath(name)).lastModified();
                EXPECT_EQ(date, QLocale().toString(modified, QLocale::ShortFormat));
                if (name == QLatin1String("Proyectos"))
                    EXPECT_EQ(type, Cargar_Texto(31760));
                for (int column = 0; column < 4; ++column) {
                    const QString shown = model->index(row, column, root).data().toString();
                    const int needed = list->fontMetrics().horizontalAdvance(shown) + 8
                                       + (column == 0 ? list->iconSize().width() + 8 : 0);
                    EXPECT_GE(list->header()->sectionSize(column), needed) << column << ": " << shown.toStdString();
                }
            }
            EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
            looked = true;
            dialog->reject();
        });
        Prompts::FileRequest request;
        request.folder = dir.path();
        prompts.openFileName(request);
        EXPECT_TRUE(looked);
    }
    Texts::clear();
}
