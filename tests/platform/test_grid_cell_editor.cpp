// The text box laid over an entry grid's current cell, and the colour of
// the current cell.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"

using platform::CellKeys;
using platform::FlexGrid;
using platform::GridCellEditor;
using platform::GridComboEditor;
using platform::GridDateEditor;

namespace {

// Sets up a window with a 3 by 3 grid whose current cell, (1, 2), holds 125.50, and a closed
// GridCellEditor for that grid. The grid and the editor are children of the window, which destroys
// them; the pointers here own nothing.
class CellEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        screen.resize(400, 300);
        grid = new FlexGrid(&screen);
        grid->setGeometry(20, 30, 300, 200);
        grid->setCols(3);
        grid->setRows(3);
        grid->setTextMatrix(1, 2, "125.50");
        // The cell is chosen after the grid has grown, since a new grid has two columns and so no
        // column 2 to move to.
        grid->setRow(1);
        grid->setCol(2);
        editor = new GridCellEditor(grid, &screen);
        screen.show();
        QApplication::setActiveWindow(&screen);  // so that focus moves deliver their events
    }
    // Hands the editor a key press directly, as a screen would from its grid's key handling, and
    // returns whether it opened. The text matters beside the key code: Key_A is the same for "a"
    // and "A".
    bool open(int key, const QString& text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        return editor->OpenFor(&event);
    }

    QWidget screen;
    FlexGrid* grid = nullptr;
    GridCellEditor* editor = nullptr;
};

TEST_F(CellEditor, IsAHiddenChildOfTheScreenThatKeepsEnter) {
    EXPECT_EQ(editor->parentWidget(), &screen);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(platform::Tag(editor), "NOENTER");
}

TEST_F(CellEditor, OpensOverTheCurrentCellWithTheTextTheKeyGives) {
    // Space loads the cell's text with all of it selected, so that the next typed character
    // replaces it.
    ASSERT_TRUE(open(Qt::Key_Space, " "));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_EQ(editor->text(), "125.50");
    EXPECT_EQ(editor->selectedText(), "125.50");
    // The heading is not in the model, so grid row 1 is index row 0. visualRect counts from the
    // grid's viewport and the editor's geometry from the window, hence the mapping between them.
    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    EXPECT_EQ(editor->geometry().topLeft(), grid->viewport()->mapTo(&screen, cell.topLeft()));
    EXPECT_EQ(editor->size(), cell.size());

    // Backspace opens with the cell's text less its last character, the cursor after the five that
    // remain. An editor already open is loaded from the cell again, not from what it held.
    ASSERT_TRUE(open(Qt::Key_Backspace, "\b"));
    EXPECT_EQ(editor->text(), "125.5");
    EXPECT_EQ(editor->cursorPosition(), 5);
    ASSERT_TRUE(open(Qt::Key_A, "a"));
    EXPECT_EQ(editor->text(), "a");
    // With amounts only, a letter still opens the editor but is itself dropped, which leaves the
    // box empty. The slash below gets through that filter.
    editor->setAmountOnly(true);
    ASSERT_TRUE(open(Qt::Key_A, "a"));
    EXPECT_EQ(editor->text(), "");
    ASSERT_TRUE(open(Qt::Key_Slash, "/"));
    EXPECT_EQ(editor->text(), "/");
}

// An empty text has no last character to take away, so OpenFor returns false and the editor stays
// closed.
TEST_F(CellEditor, BackspaceOnAnEmptyCellOpensNothing) {
    grid->setTextMatrix(1, 2, "");
    EXPECT_FALSE(open(Qt::Key_Backspace, "\b"));
    EXPECT_TRUE(editor->isHidden());
}

TEST_F(CellEditor, TakesOnlyItsKeysAndHandsEnterToTheScreen) {
    QSignalSpy enter(editor, &GridCellEditor::enterPressed);
    open(Qt::Key_1, "1");
    // The apostrophe is dropped even before the editor is limited to amounts: "1" followed by
    // "a'2" gives "1a2".
    QTest::keyClicks(editor, "a'2");
    EXPECT_EQ(editor->text(), "1a2");
    // The limit applies to keys typed from now on: the "a" already in the box stays, "x" and "-"
    // are dropped, and ".5" is added.
    editor->setAmountOnly(true);
    QTest::keyClicks(editor, "x-.5");
    EXPECT_EQ(editor->text(), "1a2.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_FALSE(editor->isHidden());  // the screen decides
    editor->Close();
    EXPECT_TRUE(editor->isHidden());
}

// A figure the screen refuses keeps a button of the window from acting until
// Escape drops it; the cell keeps what it held.
TEST_F(CellEditor, EscapeDropsAFigureTheScreenRefused) {
    QObject::connect(editor, &GridCellEditor::enterPressed, editor, [] {});  // refuses all
    auto* save = new QPushButton(QStringLiteral("&Save"), &screen);
    save->show();
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, save, [&saves] { ++saves; });
    ASSERT_TRUE(open(Qt::Key_9, "9"));
    // The open editor offers its 9 before the button acts. The slot above leaves the editor open,
    // which counts as a refusal, so the save counter stays at 0.
    save->click();
    EXPECT_EQ(saves, 0) << "a refused figure let the button act";
    EXPECT_FALSE(editor->isHidden());
    QApplication::processEvents();
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(grid->TextMatrix(1, 2), "125.50");
    // The same click now goes through, as there is no open editor left to ask.
    save->click();
    EXPECT_EQ(saves, 1);
}

// A plain box given the amount keys drops the other typed characters; its
// shortcuts still paste and copy.
TEST_F(CellEditor, APlainBoxFiltersTypedKeysOnly) {
    auto* box = new QLineEdit(&screen);
    platform::FilterTypedKeys(box, CellKeys::Amount);
    QTest::keyClicks(box, "2,5a0.5");
    EXPECT_EQ(box->text(), "250.5");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "250.");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "250.");
    // Pasted text is not filtered, so the commas that typing loses are kept. The selection made
    // above still stands after the copy, so the paste replaces "250." whole.
    QGuiApplication::clipboard()->setText("1,00,000");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "1,00,000");
}

TEST_F(CellEditor, ComboListOpensOverTheCellWithTheKeysItIsGiven) {
    auto* list = new GridComboEditor(grid, &screen);
    list->addItems({"Red", "Blue"});
    EXPECT_EQ(list->parentWidget(), &screen);
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(platform::Tag(list), "NOENTER");
    EXPECT_TRUE(list->isEditable());

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // The set of keys given with the call decides about the opening key too: Signed drops the
    // letter and opens empty, but keeps the minus below.
    ASSERT_TRUE(list->OpenFor(&letter, CellKeys::Signed));
    EXPECT_EQ(list->currentText(), "");
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-");
    ASSERT_TRUE(list->OpenFor(&minus, CellKeys::Signed));
    EXPECT_EQ(list->currentText(), "-");
    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    EXPECT_EQ(list->geometry().topLeft(), grid->viewport()->mapTo(&screen, cell.topLeft()));
    EXPECT_EQ(list->width(), cell.width());

    // Changing the keys leaves the open text alone: the "-" stays although Amount would not take
    // it, and of the typed keys just "4" and ".5" are added.
    list->setKeys(CellKeys::Amount);
    QTest::keyClicks(list, "4+'x.5");
    EXPECT_EQ(list->currentText(), "-4.5");
    QSignalSpy enter(list, &GridComboEditor::enterPressed);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    // An editable QComboBox by default adds its text as a new item on Return, so this must be
    // turned off for a cell's list.
    EXPECT_EQ(list->count(), 2);  // the typed text is not added to the list
    grid->setFocus();
    EXPECT_TRUE(list->isHidden());  // leaving it closes it
    grid->setTextMatrix(1, 2, "");
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_FALSE(list->OpenFor(&backspace));
}

// Which open editors a command of the window takes before it acts: each
// holding a text other than its cell's, typed or the cell's emptied, a text
// box or a line's list alike; an editor opened and left as the cell is holds
// nothing to hand over, so its screen is asked nothing.
TEST_F(CellEditor, ACommandTakesEveryEditorWhoseTextIsNotItsCells) {
    auto* list = new GridComboEditor(grid, &screen);
    list->addItems({"Red", "Blue"});
    // What is done once the editor is open: nothing, one 7 typed, or Backspace until it is empty.
    enum class Then { Nothing, Types, Empties };
    // One way to open and change an editor. The key and its text open it over a cell holding the
    // given text; offered tells whether enterPressed must follow, and handed is the text the
    // editor must hold at that moment.
    struct Case {
        const char* what;
        bool isList;
        QString cell;
        int key;
        QString keyText;
        Then then;
        bool offered;
        QString handed;
    };
    // The rule is a comparison with the cell: "5" then 7 gives "57" against an empty cell and is
    // offered; 125.50 emptied is offered as an empty text; a dropped letter over an empty cell
    // leaves both empty, so nothing is.
    const Case cases[] = {
        {"figure opened by Space", false, "125.50", Qt::Key_Space, " ", Then::Nothing, false, ""},
        {"figure emptied", false, "125.50", Qt::Key_Space, " ", Then::Empties, true, ""},
        {"figure typed", false, "", Qt::Key_5, "5", Then::Types, true, "57"},
        {"empty cell opened by a key it drops", false, "", Qt::Key_A, "a", Then::Nothing, false,
         ""},
        {"list opened by Space", true, "Red", Qt::Key_Space, " ", Then::Nothing, false, ""},
        {"list typed", true, "", Qt::Key_B, "B", Then::Types, true, "B7"},
        {"list emptied", true, "Red", Qt::Key_Space, " ", Then::Empties, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->setTextMatrix(1, 2, c.cell);
        editor->setAmountOnly(true);
        QWidget* open = c.isList ? static_cast<QWidget*>(list) : editor;
        QStringList handed;
        // Plays a screen that accepts: it notes the text and closes the editor. Without the Close
        // the text would count as refused.
        const auto take = [&] {
            handed << (c.isList ? list->currentText() : editor->text());
            c.isList ? list->Close() : editor->Close();
        };
        // Both connections are cut at the end of the pass, because take refers to this pass's
        // variables and a later signal would reach them after they are gone.
        const QMetaObject::Connection onBox =
            QObject::connect(editor, &GridCellEditor::enterPressed, take);
        const QMetaObject::Connection onList =
            QObject::connect(list, &GridComboEditor::enterPressed, take);
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, c.keyText);
        ASSERT_TRUE(c.isList ? list->OpenFor(&key) : editor->OpenFor(&key));
        if (c.then == Then::Types) QTest::keyClick(open, Qt::Key_7);
        // Presses Backspace once more than the cell has characters, so the editor ends up empty
        // whether or not its text was selected on opening.
        for (int i = 0; c.then == Then::Empties && i <= c.cell.size(); ++i)
            QTest::keyClick(open, Qt::Key_Backspace);
        // True also when there was nothing to hand over: an unchanged editor does not hold up the
        // command.
        EXPECT_TRUE(platform::TakeOpenCellTexts(&screen));
        EXPECT_EQ(handed, c.offered ? QStringList{c.handed} : QStringList{});
        QObject::disconnect(onBox);
        QObject::disconnect(onList);
        // An editor that was not offered has not been closed by take, so both are closed before
        // the next case.
        editor->Close();
        list->Close();
    }
}

// A name typed into a line's list and a button of the window clicked with
// the mouse: the list stays open as the focus goes to the button, and the
// button takes the name as Enter takes it before it acts; a name the screen
// refuses keeps the button from acting and the list open with it.
TEST_F(CellEditor, AListLeftOpenIsTakenBeforeAClickedButtonActs) {
    auto* list = new GridComboEditor(grid, &screen);
    list->addItems({"Red", "Blue"});
    QObject::connect(list, &GridComboEditor::enterPressed, list, [this, list] {
        if (list->findText(list->currentText()) < 0) return;  // refused: stays open
        grid->setTextMatrix(1, 2, list->currentText());
        list->Close();
    });
    auto* save = new QPushButton(QStringLiteral("&Save"), &screen);
    // The button stands clear of the grid, whose right edge is at 20 + 300 = 320.
    save->setGeometry(330, 30, 60, 25);
    save->show();
    QStringList cellsSaved;
    QObject::connect(save, &QPushButton::clicked, save,
                     [&] { cellsSaved << grid->TextMatrix(1, 2); });
    for (const QString& typed : {QStringLiteral("Green"), QStringLiteral("Blue")}) {
        SCOPED_TRACE(typed.toStdString());
        grid->setFocus();
        // Moving the focus to the grid can close a list that a refused name left open, so it is
        // opened again just when it is hidden.
        if (list->isHidden()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
            ASSERT_TRUE(list->OpenFor(&key));
        }
        // Removes the "b" that opened the list, or what the pass before left in it, so that the
        // list holds exactly the typed name.
        list->setEditText(QString());
        QTest::keyClicks(list, typed);
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QApplication::processEvents();
    }
    // Green is not in the list, so its click saved nothing. The single entry is Blue, which shows
    // that the cell was written before the button's slot read it.
    EXPECT_EQ(cellsSaved, QStringList{"Blue"});
    EXPECT_TRUE(list->isHidden());
}

TEST_F(CellEditor, DatePickerLoadsTheCellsDateOnSpaceAndMayHoldNoDate) {
    auto* picker = new GridDateEditor(grid, &screen);
    EXPECT_EQ(platform::Tag(picker), "NOENTER");
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(picker->date(), QDate::currentDate());
    grid->setTextMatrix(1, 2, "05/Apr/2024");
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    ASSERT_TRUE(picker->OpenFor(&space, "dd/MMM/yyyy"));
    EXPECT_FALSE(picker->isHidden());
    EXPECT_EQ(picker->date(), QDate(2024, 4, 5));
    // A date other than the cell's, so that the check after the letter can tell a kept date from
    // one loaded again.
    picker->setDate(QDate(2024, 6, 1));
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    ASSERT_TRUE(picker->OpenFor(&letter, "dd/MMM/yyyy"));
    EXPECT_EQ(picker->date(), QDate(2024, 6, 1));  // another key keeps the date it holds

    QSignalSpy enter(picker, &GridDateEditor::enterPressed);
    QSignalSpy left(picker, &GridDateEditor::left);
    // Enter is announced even when no date is held, so a slot on enterPressed has to ask HoldsDate
    // before it uses the date.
    QTest::keyClick(picker, Qt::Key_Delete);
    EXPECT_FALSE(picker->HoldsDate());
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    grid->setFocus();
    EXPECT_EQ(left.count(), 1);
    picker->Close();
    EXPECT_TRUE(picker->isHidden());
}

TEST(CurrentCell, IsMarkedAndTheCellLeftIsWhite) {
    FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    // Called once; the marking then follows each later move of the current cell by itself.
    platform::MarkCurrentCell(&grid);
    grid.setRow(2);
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(192, 255, 255));
    grid.setCol(2);
    // The cell left behind gets a real white, not the invalid colour of an unformatted cell.
    EXPECT_EQ(grid.CellBackColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(grid.CellBackColor(2, 2), platform::kCurrentCellColor);
}

}  // namespace
