// Keystroke filter, trimming, key codes, next-field moves and centring.
#include "common/input_helpers.h"
#include "common/window_helpers_widget.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(InputHelpers, filterKeepsAllowedKeysAndCancelsTheRest)
{
    // An accepted key comes back unchanged and a cancelled one as 0. Letter case is ignored in the
    // match but kept in the result, so 'a' against "ABC" gives 'a'. Code 8 is accepted although
    // the set lacks it when backspace is -1, and cancelled when it is 0.
    const struct { int key; const char *allowed; int backspace; int result; } cases[] = {
        {'5', "0123456789", -1, '5'}, {'.', "0123456789", -1, 0}, {',', "-0123456789", -1, 0},
        {'-', "-0123456789", -1, '-'}, {'-', "0123456789", -1, 0},
        {8, "0123456789", -1, 8}, {8, "0123456789", 0, 0}, {13, "0123456789", -1, 0},
        {'a', "ABC", -1, 'a'}, {'A', "abc", 0, 'A'}, {'d', "ABC", -1, 0},
        {0, "0123456789", -1, 0}, {0, "", -1, 0}, {' ', "0123456789", -1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Filtrar_Tecla(qint16(c.key), QString::fromLatin1(c.allowed), qint16(c.backspace)),
                  c.result) << c.key << " in " << c.allowed;
}

TEST(InputHelpers, trimRemovesOnlyBlanksAtTheEnds)
{
    EXPECT_EQ(Quitar_Espacios(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Quitar_Espacios(QStringLiteral("\tx\t")), QStringLiteral("\tx\t"));
    // Trimming stops at the first character that is not a space, a tab included: " \t x " loses
    // one space at each end and keeps "\t x".
    EXPECT_EQ(Quitar_Espacios(QStringLiteral(" \t x ")), QStringLiteral("\t x"));
    EXPECT_EQ(Quitar_Espacios(QStringLiteral("   ")), QString());
    EXPECT_EQ(Devolver_Texto(QStringLiteral(" as is ")), QStringLiteral(" as is "));
}

TEST(InputHelpers, qtKeysMapToTheWindowsKeyCodes)
{
    EXPECT_EQ(virtualKeyCode(Qt::Key_Return), 13);
    EXPECT_EQ(virtualKeyCode(Qt::Key_Enter), 13);
    EXPECT_EQ(virtualKeyCode(Qt::Key_Up), 38);
    EXPECT_EQ(virtualKeyCode(Qt::Key_Down), 40);
    EXPECT_EQ(virtualKeyCode(Qt::Key_Backspace), 8);
    EXPECT_EQ(virtualKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(virtualKeyCode(Qt::Key_7), 55);
    EXPECT_EQ(virtualKeyCode(Qt::Key_F1), 112);
    // The keypad flag is carried by the event, not by the key, so this overload can give 103 where
    // the plain Qt::Key_7 above gives 55.
    EXPECT_EQ(virtualKeyCode(QKeyEvent(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier)), 103);

    EXPECT_EQ(keyAsciiCode(QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"))), '5');
    // The character comes from the event's text: Key_A alone maps to 65, yet the text "a" gives
    // 97. Backspace has no text here and must still give 8.
    EXPECT_EQ(keyAsciiCode(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"))), 'a');
    EXPECT_EQ(keyAsciiCode(QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier)), 8);
    EXPECT_EQ(keyAsciiCode(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"))), 13);
    EXPECT_EQ(keyAsciiCode(QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier)), 0);
}

TEST(InputHelpers, enterUpAndDownInATextBoxMoveToTheNextField)
{
    QWidget window;
    // Qt's default tab order is the order in which widgets are created, so first, second, combo
    // and third must be constructed in this sequence for the focus checks to hold.
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *combo = new QComboBox(&window);
    // An editable combo contains a line edit of its own, yet focus counts as the combo's, and key
    // 13 there must not be treated as coming from a text box.
    combo->setEditable(true);
    auto *third = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(combo);
    layout->addWidget(third);
    window.show();
    window.activateWindow();

    first->setFocus();
    Tecla_Siguiente_Campo(&window, 38); // Up moves forward too
    EXPECT_EQ(window.focusWidget(), second);
    Tecla_Siguiente_Campo(&window, 40);
    EXPECT_EQ(window.focusWidget(), combo);
    Tecla_Siguiente_Campo(&window, 13); // not a text box: nothing is sent
    EXPECT_EQ(window.focusWidget(), combo);

    third->setFocus();
    Tecla_Siguiente_Campo(&window, 65); // any other key stays
    EXPECT_EQ(window.focusWidget(), third);
    EXPECT_TRUE(third->text().isEmpty());
}

TEST(InputHelpers, nothingIsSentWhileAGridCellIsBeingEdited)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new QTableWidget(2, 2, &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(grid);
    layout->addWidget(after);
    window.show();
    window.activateWindow();

    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("3")));
    grid->setCurrentCell(0, 0);
    grid->editItem(grid->item(0, 0));
    QWidget *editor = window.focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit *>(editor));
    // The cell editor is a QLineEdit by class but must not count as a text box; otherwise 13, 38
    // and 40 would move the focus away from the cell in the middle of an edit.
    EXPECT_FALSE(isTextBox(editor));
    for (int key : {13, 38, 40})
        Tecla_Siguiente_Campo(&window, key);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(window.focusWidget(), editor);
}

TEST(InputHelpers, centringMayGiveANegativePosition)
{
    // The corner is half the spare size: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84. With the
    // sizes swapped the spare is negative and is not clamped to the area's corner.
    EXPECT_EQ(centredTopLeft(QRect(0, 0, 1024, 768), QSize(800, 600)), QPoint(112, 84));
    EXPECT_EQ(centredTopLeft(QRect(0, 0, 800, 600), QSize(1024, 768)), QPoint(-112, -84));
    EXPECT_EQ(centredTopLeft(QRect(1920, 0, 1024, 768), QSize(24, 8)), QPoint(2420, 380));

    QWidget window;
    window.resize(200, 100);
    window.show();
    Centrar_Formulario(&window);
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.frameGeometry().topLeft(), centredTopLeft(screen, window.frameGeometry().size()));
}
