/*
 * Checks the keyboard handling and the form routines on real Qt controls. The fixture builds a
 * screen of named controls; the keyboard tests install the Enter handling, activate the window,
 * send keys to the focused widget and compare which control has the focus afterwards. Some tests
 * build a window of their own where the order of boxes and buttons matters. The later tests call
 * the routines that clear, lock and unlock a form or choose and add combo box items, and read the
 * result from the controls. The last one fills a combo box from a recordset.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "platform/db.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"

using namespace core;
using platform::FlexGrid;
using platform::SetTag;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// A small entry screen: its controls in tab order, some inside a frame.
class FormHelpers : public ::testing::Test {
  protected:
    // The order of these calls is the tab order, and the tests name neighbours in it, so a control
    // put in between changes what they expect.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&screen);
        TxtName = add<QLineEdit>(layout, "TxtName");
        TxtCode = add<QLineEdit>(layout, "TxtCode");
        CboList = add<QComboBox>(layout, "CboList");
        CboEdit = add<QComboBox>(layout, "CboEdit");
        CboEdit->setEditable(true);
        // Keeps Return from adding a typed text to the list, which would change the items the
        // tests count on.
        CboEdit->setInsertPolicy(QComboBox::NoInsert);
        ChkA = add<QCheckBox>(layout, "ChkA");
        DtpDate = add<QDateEdit>(layout, "DtpDate");
        DtpDate->setCalendarPopup(true);
        CmdSave = add<QPushButton>(layout, "CmdSave");
        TxtLast = add<QLineEdit>(layout, "TxtLast");

        auto* frame = add<QGroupBox>(layout, "FraOpt");
        auto* inFrame = new QVBoxLayout(frame);
        OptA = add<QRadioButton>(inFrame, "OptA");
        OptB = add<QRadioButton>(inFrame, "OptB");
        LblInFrame = add<QLabel>(inFrame, "LblInFrame");

        LblNet = add<QLabel>(layout, "LblNet");
        LblCaption = add<QLabel>(layout, "LblCaption");
        Line1 = add<QFrame>(layout, "Line1");
        // A frame of this shape is the line that the lock and unlock tests treat apart from the
        // other controls.
        Line1->setFrameShape(QFrame::HLine);
        LstItems = add<QListWidget>(layout, "LstItems");
        TxtNote = add<QPlainTextEdit>(layout, "TxtNote");
        Fg = add<FlexGrid>(layout, "Fg");
        fgExt = add<FlexGrid>(layout, "fgExt");

        // Both boxes get the same items with their ids as item data, so index 2 is CARD with id 30
        // in either of them.
        for (QComboBox* combo : {CboList, CboEdit}) {
            for (auto [text, id] : {std::pair{"BANK", 10}, {"CASH", 20}, {"CARD", 30}}) {
                combo->addItem(text, id);
            }
        }
        LstItems->addItems({"one", "two"});
    }

    template <class T>
    T* add(QBoxLayout* layout, const char* name) {
        // Created without a parent; addWidget hands it to the widget the layout belongs to, which
        // is the screen, the group box or a test's own window, and that widget deletes it.
        auto* w = new T;
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }

    void showActive() { showActive(screen); }
    static void showActive(QWidget& window) {
        // Keys go to the widget with the focus, and Qt reports one only in an active window, so
        // the activation is waited for and checked before a test sends anything.
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(window.isActiveWindow());
    }

    // Something must have the focus already; the key goes to that widget and not to the window, as
    // with a real key press.
    static void pressEnter(Qt::Key key = Qt::Key_Return) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    static QWidget* focusedControl() { return platform::ControlOf(QApplication::focusWidget()); }

    // Owns the controls below, so the pointers are valid from SetUp until the fixture is
    // destroyed.
    QWidget screen;
    QLineEdit *TxtName, *TxtCode, *TxtLast;
    QComboBox *CboList, *CboEdit;
    QCheckBox* ChkA;
    QDateEdit* DtpDate;
    QPushButton* CmdSave;
    QRadioButton *OptA, *OptB;
    QLabel *LblInFrame, *LblNet, *LblCaption;
    QFrame* Line1;
    QListWidget* LstItems;
    QPlainTextEdit* TxtNote;
    FlexGrid *Fg, *fgExt;
};

}  // namespace

TEST_F(FormHelpers, EnterMovesToTheNextControlFromEveryKindOfControl) {
    platform::InstallEnterAsTab(&screen);
    showActive();
    struct Case {
        QWidget* from;
        QWidget* to;
        Qt::Key key;
    };
    // From the date picker Enter goes to TxtLast, past CmdSave, which stands between them. Both
    // the Return key and the keypad's Enter are tried.
    const std::vector<Case> cases = {
        {TxtName, TxtCode, Qt::Key_Return},  {TxtCode, CboList, Qt::Key_Enter},
        {CboList, CboEdit, Qt::Key_Return},  {CboEdit, ChkA, Qt::Key_Return},
        {ChkA, DtpDate, Qt::Key_Return},     {DtpDate, TxtLast, Qt::Key_Return},
        {LstItems, TxtNote, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        // Makes sure the control really took the focus; otherwise the key would go elsewhere and
        // the next check would mean little.
        ASSERT_EQ(focusedControl(), c.from) << c.from->objectName().toStdString();
        pressEnter(c.key);
        EXPECT_EQ(focusedControl(), c.to) << "from " << c.from->objectName().toStdString();
    }
}

// Enter walks the boxes: a button standing between two boxes is passed over
// (Tab, its access key or the mouse reaches it); after the last box Enter
// goes on to the buttons, and on a button presses it.
// A button marked as one Enter never reaches (a Cancel before OK that drops
// the document) is passed over after the last box too.
TEST_F(FormHelpers, EnterPassesOverAButtonBetweenBoxesAndReachesTheButtonsAfterTheLast) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* code = add<QLineEdit>(layout, "TxtOrderNo");
    auto* pick = add<QPushButton>(layout, "CmdOrd");
    auto* date = add<QDateEdit>(layout, "DTPOrderDate");
    auto* cancel = add<QPushButton>(layout, "CmdCancel");
    auto* ok = add<QPushButton>(layout, "cmdOK");
    platform::PassOverByEnter(cancel);
    platform::InstallEnterAsTab(&dialog);
    QSignalSpy picked(pick, &QPushButton::clicked);
    QSignalSpy cancelled(cancel, &QPushButton::clicked);
    // The clicks are only counted. Nothing connects cmdOK to closing the dialog, so it is still
    // open for the Tab checks at the end.
    QSignalSpy accepted(ok, &QPushButton::clicked);
    showActive(dialog);

    code->setFocus();
    pressEnter();
    EXPECT_EQ(focusedControl(), date);
    pressEnter();
    EXPECT_EQ(focusedControl(), ok);
    pressEnter();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(cancelled.count(), 0);
    // Tab still stops on the buttons Enter passes over.
    code->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), pick);
    date->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), cancel);
}

// A window that puts its Ok and Close before some of its boxes, as the
// report windows do: after the last box Enter ends on Ok, not round on the
// first box, passing a read-only box and a button marked as one Enter never
// reaches (which opens another window).
TEST_F(FormHelpers, EnterAfterTheLastBoxEndsOnOkThoughOkStandsBeforeIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* from = add<QDateEdit>(layout, "DTPFrDt");
    auto* search = add<QPushButton>(layout, "cmdAdvSrch");
    auto* ok = add<QPushButton>(layout, "cmdOk");
    add<QPushButton>(layout, "cmdClose");
    auto* code = add<QLineEdit>(layout, "txtActCode");
    auto* shown = add<QLineEdit>(layout, "txtBalance");
    shown->setReadOnly(true);
    auto* filter = add<QCheckBox>(layout, "chkActFilt");
    // Without this mark the search button would be the first button of the window, and so a
    // candidate for the Enter that follows the last box.
    platform::PassOverByEnter(search);
    platform::InstallEnterAsTab(&window);
    showActive(window);

    from->setFocus();
    QList<QWidget*> path;
    // The first press passes the three buttons and reaches the code box, the second skips the
    // read-only balance and reaches the check box, and the third finds no box left and goes back
    // to Ok.
    for (int press = 0; press < 3; ++press) {
        pressEnter();
        path << focusedControl();
    }
    EXPECT_EQ(path, (QList<QWidget*>{code, filter, ok}));
}

// Tab and Shift+Tab leave a date picker at once, as any box, instead of
// stepping through its day, month and year; and a text area, instead of
// typing the Tab into it.
TEST_F(FormHelpers, TabAndShiftTabLeaveADatePickerAndATextAreaAtOnce) {
    platform::InstallEnterAsTab(&screen);
    showActive();
    struct Case {
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    // Unlike Enter, Tab stops on the button: from the date picker it reaches CmdSave, where Enter
    // goes on to TxtLast.
    const Case cases[] = {
        {DtpDate, Qt::Key_Tab, Qt::NoModifier, CmdSave},
        {DtpDate, Qt::Key_Backtab, Qt::ShiftModifier, ChkA},
        {TxtNote, Qt::Key_Tab, Qt::NoModifier, Fg},
        {TxtNote, Qt::Key_Backtab, Qt::ShiftModifier, LstItems},
    };
    for (const Case& c : cases) {
        c.from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(focusedControl(), c.to) << c.from->objectName().toStdString();
    }
    // An empty text proves that neither Tab key was typed into the text area.
    EXPECT_EQ(TxtNote->toPlainText(), QString());
}

// In a list dropped open over its box, Enter takes the item lit and moves on
// as from the closed box; Tab takes the item moved to and leaves, Shift+Tab
// backwards; a list that keeps Enter ("NOENTER") only takes the item.
TEST_F(FormHelpers, KeysInAnOpenListTakeTheItemAndMoveOnAsFromTheClosedBox) {
    platform::InstallEnterAsTab(&screen);
    showActive();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* tag;
        QWidget* to;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "", CboEdit},
        {Qt::Key_Tab, Qt::NoModifier, "", CboEdit},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", TxtCode},
        {Qt::Key_Return, Qt::NoModifier, "NOENTER", CboList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Return ? std::string("Enter ") + c.tag : "Tab");
        // Set on each pass, so that the tag of one case does not carry over to the next.
        SetTag(CboList, c.tag);
        // Each case starts on BANK, so the single Down key below always lights CASH, and the text
        // checked at the end shows that the item was taken.
        CboList->setCurrentIndex(0);
        CboList->setFocus();
        CboList->showPopup();
        QApplication::processEvents();
        // While the list is open the keys belong to its view, so they are sent there and not to
        // the combo box.
        QTest::keyClick(CboList->view(), Qt::Key_Down);
        QTest::keyClick(CboList->view(), c.key, c.modifiers);
        QApplication::processEvents();
        EXPECT_FALSE(CboList->view()->isVisible());
        EXPECT_EQ(CboList->currentText(), "CASH");
        EXPECT_EQ(focusedControl(), c.to);
    }
}

// The count goes up by exactly one for each key, so a press handled both by the button and by the
// Enter handling would show as a jump of two.
TEST_F(FormHelpers, EnterOnAButtonPressesItOnceAndKeepsTheFocus) {
    platform::InstallEnterAsTab(&screen);
    showActive();
    int clicks = 0;
    QObject::connect(CmdSave, &QPushButton::clicked, [&clicks] { ++clicks; });
    CmdSave->setFocus();
    pressEnter();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(focusedControl(), CmdSave);
    pressEnter(Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(CmdSave, Qt::Key_Space);  // Space keeps pressing it
    EXPECT_EQ(clicks, 3);
}

TEST_F(FormHelpers, EnterStaysOnlyOnAControlTaggedExactlyNoEnter) {
    platform::InstallEnterAsTab(&screen);
    platform::InstallEnterAsTab(&screen);  // a second install adds nothing
    showActive();
    // The tag is compared with its capitals: "noenter" moves on just as an empty tag does.
    for (auto [tag, stays] : {std::pair{"NOENTER", true}, {"noenter", false}, {"", false}}) {
        SetTag(TxtName, tag);
        TxtName->setFocus();
        pressEnter();
        EXPECT_EQ(focusedControl(), stays ? TxtName : TxtCode) << tag;
    }
    // The tag holds for a date picker as well, which would otherwise send Enter on to TxtLast.
    SetTag(DtpDate, "NOENTER");
    DtpDate->setFocus();
    pressEnter();
    EXPECT_EQ(focusedControl(), DtpDate);
}

TEST_F(FormHelpers, TheControlHandlesEnterFirstAndTheScreenNeverSeesIt) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = add<QLineEdit>(layout, "TxtDoc");
    auto* keeper = add<QLineEdit>(layout, "txtGrid");
    auto* ok = add<QPushButton>(layout, "CmdOK");
    // A dialog presses its default button when Enter reaches it, so this button's click count
    // tells whether the key got past the box.
    ok->setDefault(true);
    SetTag(keeper, "NOENTER");
    platform::InstallEnterAsTab(&dialog);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QSignalSpy editReturn(edit, &QLineEdit::returnPressed);
    QSignalSpy keeperReturn(keeper, &QLineEdit::returnPressed);
    showActive(dialog);

    // The box still reports returnPressed once, so code connected to it keeps working, and only
    // then does the focus move on. The dialog gets nothing, hence no click.
    edit->setFocus();
    pressEnter();
    EXPECT_EQ(editReturn.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), keeper);
    EXPECT_EQ(clicked.count(), 0);  // the dialog's default button stays untouched

    pressEnter();  // a "NOENTER" control keeps Enter, which goes its usual way
    EXPECT_EQ(keeperReturn.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), keeper);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(FormHelpers, EnteringATextBoxSelectsItsWholeText) {
    platform::InstallEnterAsTab(&screen);
    showActive();
    TxtName->setText("Old name");
    TxtCode->setText("C-17");
    // Moves the focus away first, so that setFocus on TxtName is a real change even if the window
    // opened with the focus there.
    CmdSave->setFocus();
    TxtName->setFocus();  // from code
    EXPECT_EQ(TxtName->selectedText(), "Old name");
    pressEnter();
    EXPECT_EQ(TxtCode->selectedText(), "C-17");
    // The selection covers the whole text, so the first typed letter replaces "C-17" instead of
    // being added to it.
    QTest::keyClicks(TxtCode, "X");
    EXPECT_EQ(TxtCode->text(), "X");
}

TEST_F(FormHelpers, ComboBoxAskedToDropsItsListOnFocus) {
    // Only the box that was asked opens by itself; CboEdit takes the focus first and stays closed.
    platform::DropDownOnFocus(CboList);
    showActive();
    CboEdit->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(CboEdit->view()->isVisible());
    CboList->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(CboList->view()->isVisible());
    // Closes the list again so that no open popup is left when the screen is destroyed.
    CboList->hidePopup();
}

// The routines are called directly, without the Enter handling installed, so a move can come only
// from them. Key 13 moves on and 9 does not. EnterToTabDTP ignores a text box, and from the date
// picker it goes to the very next control, the CmdSave button.
TEST_F(FormHelpers, EnterToTabRoutinesMoveOnlyForEnterAndTheirKindOfControl) {
    showActive();
    struct Case {
        void (*routine)(QWidget*, int);
        QWidget* from;
        int key;
        QWidget* to;
    };
    const std::vector<Case> cases = {
        {EnterToTab, TxtName, 13, TxtCode},    {EnterToTab, TxtName, 9, TxtName},
        {EnterToTab, CboList, 13, CboEdit},    {EnterToTabDTP, DtpDate, 13, CmdSave},
        {EnterToTabDTP, TxtName, 13, TxtName},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        c.routine(c.from, c.key);
        EXPECT_EQ(focusedControl(), c.to) << c.from->objectName().toStdString() << " " << c.key;
    }
    // The routine for date pickers respects the tag too, so the focus stays where it is.
    SetTag(DtpDate, "NOENTER");
    DtpDate->setFocus();
    EnterToTabDTP(DtpDate, 13);
    EXPECT_EQ(focusedControl(), DtpDate);
}

TEST_F(FormHelpers, SelAllTextSelectsTheWholeTextAndNothingInAnEmptyBox) {
    // Given no answers, so a box for the empty text would fail the test.
    BoxRecorder boxes;
    TxtName->setText("12.50");
    SelAllText(TxtName);
    EXPECT_EQ(TxtName->selectedText(), "12.50");
    SelAllText(TxtCode);
    EXPECT_FALSE(TxtCode->hasSelectedText());
}

TEST_F(FormHelpers, ClearFormEmptiesValuesAndKeepsWhatItMustKeep) {
    BoxRecorder boxes;
    TxtName->setText("abc");
    TxtNote->setPlainText("note");
    CboList->setCurrentIndex(1);
    CboEdit->setEditText("typed");
    ChkA->setChecked(true);
    OptA->setChecked(true);
    const QDate date(2024, 3, 5);
    DtpDate->setDate(date);
    LstItems->setCurrentRow(1);
    // A label is cleared only when its tag is VAL, with spaces and capitals ignored: " val "
    // counts and "VALUE" does not. The label in the frame has no tag and keeps its text as well.
    SetTag(LblNet, " val ");
    LblNet->setText("123.00");
    SetTag(LblCaption, "VALUE");
    LblCaption->setText("Net");
    LblInFrame->setText("Mode");
    // The grid shrinks from five rows to two: the heading in row 0 stays and row 1 is left empty
    // for the next entry. The other grid, fgExt, keeps all its four rows.
    Fg->setRows(5);
    Fg->setTextMatrix(0, 1, "Product");
    Fg->setTextMatrix(1, 1, "Soap");
    fgExt->setRows(4);

    ClearForm(&screen);

    EXPECT_EQ(TxtName->text(), "");
    EXPECT_EQ(TxtNote->toPlainText(), "");
    EXPECT_EQ(CboList->currentIndex(), -1);
    EXPECT_EQ(CboEdit->currentIndex(), -1);
    EXPECT_EQ(CboEdit->currentText(), "");
    EXPECT_FALSE(ChkA->isChecked());
    EXPECT_FALSE(OptA->isChecked());
    EXPECT_FALSE(OptB->isChecked());
    // Dates survive the clearing, while check boxes, option buttons, lists and texts lose their
    // values.
    EXPECT_EQ(DtpDate->date(), date);
    EXPECT_EQ(LstItems->currentRow(), -1);
    EXPECT_TRUE(LstItems->selectedItems().isEmpty());
    EXPECT_EQ(LblNet->text(), "");
    EXPECT_EQ(LblCaption->text(), "Net");
    EXPECT_EQ(LblInFrame->text(), "Mode");
    EXPECT_EQ(Fg->Rows(), 2);
    EXPECT_EQ(Fg->TextMatrix(0, 1), "Product");
    EXPECT_EQ(Fg->TextMatrix(1, 1), "");
    EXPECT_EQ(fgExt->Rows(), 4);
}

// Qt does not let the ticked button of an exclusive group be unticked directly, so the clearing
// has to get round the exclusive setting. The test therefore checks that no button is ticked and
// that the group is exclusive again afterwards.
TEST_F(FormHelpers, OptionButtonsInAnExclusiveGroupAreUnticked) {
    QButtonGroup group;
    group.addButton(OptA);
    group.addButton(OptB);
    OptB->setChecked(true);
    ClearForm(&screen);
    EXPECT_EQ(group.checkedButton(), nullptr);
    EXPECT_TRUE(group.exclusive());
    OptA->setChecked(true);
    EXPECT_FALSE(OptB->isChecked());
}

TEST_F(FormHelpers, LockFormKeepsLabelsAndLinesAndUnlockFormEnablesAllButLines) {
    LockForm(&screen);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtName, CboEdit, ChkA, DtpDate, CmdSave,
                                                      OptA, LstItems, TxtNote, Fg}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
    // A Qt widget counts as disabled when its parent is. LblInFrame must stay enabled while OptA
    // in the same frame is locked, so the frame cannot simply be disabled as a whole.
    for (QWidget* w : std::initializer_list<QWidget*>{LblNet, LblInFrame, Line1}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }

    BoxRecorder boxes;
    // Disabled by hand, because LockForm leaves lines alone; only then can the test see that
    // UnlockForm does not enable them.
    Line1->setEnabled(false);
    UnlockForm(&screen);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtName, CboEdit, ChkA, DtpDate, CmdSave,
                                                      OptA, LstItems, TxtNote, Fg, LblNet}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(Line1->isEnabled());
}

TEST_F(FormHelpers, SelCboItemFindsByTrimmedTextOrById) {
    BoxRecorder boxes;
    struct Case {
        QComboBox* combo;
        int start;
        qint64 id;
        QString text;
        int index;
        QString shown;
    };
    // Text is compared without outer spaces and capitals, so " cash " finds index 1. A text not in
    // the list gives -1 but stays visible in the editable box. With an empty text the id decides:
    // 30 finds index 2, -1 clears the choice, and the unknown 99 leaves it as it was.
    const std::vector<Case> cases = {
        {CboList, -1, 0, " cash ", 1, "CASH"},   {CboEdit, 0, 0, "Card", 2, "CARD"},
        {CboEdit, 1, 0, "Cheque", -1, "Cheque"}, {CboList, 1, -1, "", -1, ""},
        {CboList, 1, 99, "", 1, "CASH"},         {CboList, 0, 30, "", 2, "CARD"},
    };
    for (const Case& c : cases) {
        // Sets a known starting item for each case, so that an unchanged choice can be told from a
        // cleared one.
        c.combo->setCurrentIndex(c.start);
        SelCboItem(c.combo, c.id, c.text);
        EXPECT_EQ(c.combo->currentIndex(), c.index) << c.text.toStdString() << " " << c.id;
        EXPECT_EQ(c.combo->currentText(), c.shown) << c.text.toStdString() << " " << c.id;
    }
}

// From no choice to CARD the index goes through 0, 1 and 2, which makes three signals. Code
// connected to the change therefore runs for the items passed on the way too.
TEST_F(FormHelpers, SelCboItemVisitsEachItemOnTheWay) {
    CboList->setCurrentIndex(-1);
    QSignalSpy changes(CboList, &QComboBox::currentIndexChanged);
    SelCboItem(CboList, 0, "card");
    EXPECT_EQ(changes.count(), 3);
}

// CboList is not editable, so a text without an item cannot be shown. The box names the text, and
// the earlier choice of BANK is dropped, not kept.
TEST_F(FormHelpers, SelCboItemReportsATextADropDownListCannotShow) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    CboList->setCurrentIndex(0);
    SelCboItem(CboList, 0, "Cheque");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.last().prompt, "(Util-01/04) The list has no item \"Cheque\". 383 Orvane24");
    EXPECT_EQ(CboList->currentIndex(), -1);
}

// An id of 0 leaves the item without data, so a reader must check that the data is valid before
// using it as an id.
TEST_F(FormHelpers, AddCboItemKeepsOnlyAnIdAboveZero) {
    QComboBox combo;
    AddCboItem(&combo, "Kg", 5);
    AddCboItem(&combo, "Nos", 0);
    EXPECT_EQ(combo.itemText(0), "Kg");
    EXPECT_EQ(combo.itemData(0).toLongLong(), 5);
    EXPECT_FALSE(combo.itemData(1).isValid());
}

TEST(FillCombo, AddsAtMostTenNamesFromTheCurrentRow) {
    testing_support::ProgramFolder folder(false);
    QFile file(folder.file("fill.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(db::open(db::cnWork, file.fileName()));
    ASSERT_TRUE(db::execScript(db::cnWork, "CREATE TABLE Prd (PrdId INTEGER, PrdName TEXT);"));
    for (int id = 1; id <= 12; ++id) {
        // Row 3 gets a Null name to show that it still takes a place in the list, as an empty
        // text.
        db::exec(db::cnWork, "Insert into Prd values (?, ?)",
                 {id, id == 3 ? QVariant() : QVariant(QStringLiteral("P%1").arg(id))});
    }
    db::Recordset rs;
    ASSERT_TRUE(rs.open(db::cnWork, "Select * from Prd order by PrdId"));
    // Leaves P1 behind, so the first name added tells whether the filling starts at the current
    // row or goes back to the beginning.
    rs.moveNext();
    QComboBox combo;
    // Reads rows 2 to 11 and stops at ten names, leaving the recordset on row 12, which is
    // position 11 counted from 0.
    FillCboPrd(&combo, rs);
    ASSERT_EQ(combo.count(), 10);
    EXPECT_EQ(combo.itemText(0), "P2");
    EXPECT_EQ(combo.itemText(1), "");  // a Null name
    EXPECT_EQ(combo.itemText(9), "P11");
    EXPECT_EQ(rs.position(), 11);
    // The second call goes on from there and adds to the items already present: only P12 is left,
    // so the count goes from 10 to 11 and the recordset reaches its end.
    FillCboPrd(&combo, rs);
    EXPECT_EQ(combo.count(), 11);
    EXPECT_TRUE(rs.eof());
}
