// The purchase window's line grid driven through its named controls: codes
// scanned at speed, the editors each key opens, the gates a key meets, the
// sold-line guard, Delete with Undo, the row checks when the cursor leaves a
// line, the product list and the product search.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "lines_fixture.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

// Key events posted to the event queue, each delivered to whatever control
// has the focus when it is taken from the queue, as the window system
// delivers a scanner's keys.
class FocusRelay : public QObject {
  public:
    // The event is addressed to the relay itself, so the receiving control is not chosen until
    // event() runs. The queue takes ownership of the allocated event.
    void post(int key, const QString& text) {
        QCoreApplication::postEvent(this,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    }
    // Qt key codes for letters and digits equal their upper-case characters, so the key is
    // upper-cased while the text keeps its case: "b2" arrives as Key_B with text "b". Return ends
    // each code.
    void postCode(const QString& code) {
        for (QChar c : code) post(c.toUpper().unicode(), QString(c));
        post(Qt::Key_Return, QStringLiteral("\r"));
    }

  protected:
    // The focus is looked up anew for each key, because handling one key may open an editor or
    // move to another line. A copy is sent on, since the queued event belongs to Qt. With no
    // focused control the key is dropped.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::event(event);
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &copy);
        return true;
    }
};

// The product search answered at once with a product.
class AnsweredSearch : public QDialog {
  public:
    // Static, because the screen registry creates the dialog and the test never holds the object;
    // set it before the key that opens the search.
    static inline qint32 answer = 0;
    // Returns without running an event loop, so the test does not block. The product id travels
    // through the shared context: an answer above 0 is accepted, while 0 counts as leaving without
    // a choice.
    int exec() override {
        core::ctx().lngSrchPrdId = answer;
        setResult(answer > 0 ? Accepted : Rejected);
        return result();
    }
};

class PurchaseGrid : public PurchaseLinesTest {
  protected:
    // The windows are destroyed first, while the fixed date still holds; the date is then reset so
    // that it does not reach later tests.
    void TearDown() override {
        windows.clear();
        core::SetTodayForTests(QDate());
    }
    // A newId of 0 means that no company is open yet. The first call opens it with the code style;
    // a later call in the same test only adds a window and ignores its codeStyle argument.
    FrmPurRetl& open(int codeStyle) {
        if (newId == 0) {
            openLines(codeStyle);
            core::SetTodayForTests(QDate(2024, 6, 1));
        }
        windows.push_back(std::make_unique<FrmPurRetl>(1));
        FrmPurRetl& w = *windows.back();
        w.CmdNew->click();
        w.show();
        // Key tests need an active window: otherwise the application has no focus widget, and both
        // the relay and the focus checks would find nothing.
        QApplication::setActiveWindow(&w);
        w.Fg->setFocus();
        at(w, 1, kCode);
        return w;
    }
    // Setting the row can run the checks on the line being left, which may show a message or put
    // the cursor elsewhere. Before moving off a line that fails them, queue an answer.
    static void at(FrmPurRetl& w, int row, int col) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
    }
    // The lines given (each a product line), shown in the window.
    static void show(FrmPurRetl& w, const QList<QList<std::pair<int, QString>>>& lines) {
        // Replaces the whole document and then redraws; without ShowLines the grid would go on
        // showing the former lines.
        w.document() = DocumentWithLines(lines);
        w.ShowLines();
    }
    static void type(QWidget* target, char c) { QTest::keyClick(target, c); }
    static QStringList serialsAndNames(const FrmPurRetl& w) {
        QStringList n;
        for (int row = 1; row < w.Fg->Rows(); ++row)
            n << w.Fg->TextMatrix(row, kSr) + ":" + w.Fg->TextMatrix(row, kName);
        return n;
    }

    // Held by pointer so that a reference returned by open() stays valid when a second window
    // makes the vector grow.
    std::vector<std::unique_ptr<FrmPurRetl>> windows;
};

TEST_F(PurchaseGrid, ScannedBatchCodesFillOneLineEachInOrder) {
    FrmPurRetl& w = open(6);
    const QStringList names{"Soap", "Oil", "Tea"};
    // The rates are 10, 11 and 12 for B1, B2 and B3, which the loop below expects as 9 + row: row
    // 2 must show 11.00.
    for (int i = 0; i < names.size(); ++i)
        batch(134, "2024-04-05", product(names[i], ""), "B" + QString::number(i + 1),
              {{"Rate", 10 + i}});
    FocusRelay scanner;
    for (const QString& code : {"B1", "b2", "B3"}) scanner.postCode(code);
    // Delivers all nine keys, three for each code, in one run. Only events posted to the relay are
    // sent by this call, so each Return must fill its line and ready the next one at once; work
    // put off to a later event would lose or misplace keys.
    QCoreApplication::sendPostedEvents(&scanner);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(w.Fg->TextMatrix(row, kName), names[row - 1]);
        EXPECT_EQ(w.Fg->TextMatrix(row, kRate), QString::number(9 + row) + ".00");
    }
    EXPECT_EQ(w.Fg->TextMatrix(2, kCode), "b2") << "the code as scanned";
    // Five rows are the heading, the three filled lines and an empty one, where the cursor waits
    // for the next code.
    EXPECT_EQ(w.Fg->Rows(), 5);
    EXPECT_EQ(w.Fg->Row(), 4);
    EXPECT_EQ(w.Fg->Col(), kCode);
    EXPECT_TRUE(w.Fg->hasFocus());
    // Each scan counts as a quantity of one, so three lines total 3.00.
    EXPECT_EQ(w.lblQty->text(), "3.00");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PurchaseGrid, AKeyOpensTheEditorWithWhatItBrings) {
    FrmPurRetl& w = open(1);
    show(w, {{{kQty, "12.50"}, {kRate, "2"}, {kAmount, "25.00"}}});
    struct Case {
        int key;
        const char* text;
        const char* opened;
    };
    // The cell holds 12.50. A letter opens the editor empty, a minus starts a new number,
    // Backspace takes off the last character to leave 12.5, and Space opens the whole text
    // selected.
    for (const Case& c :
         {Case{Qt::Key_A, "a", ""}, Case{Qt::Key_Minus, "-", "-"},
          Case{Qt::Key_Backspace, "\b", "12.5"}, Case{Qt::Key_Space, " ", "12.50"}}) {
        at(w, 1, kQty);
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, static_cast<Qt::Key>(c.key));
        ASSERT_TRUE(w.txtGrid->isVisible()) << c.text;
        EXPECT_EQ(w.txtGrid->text(), c.opened) << c.text;
        if (c.key == Qt::Key_Space) EXPECT_EQ(w.txtGrid->selectedText(), "12.50");
        if (c.key == Qt::Key_Minus) {
            // The x is swallowed and the 5 is added to the minus, giving -5.
            type(w.txtGrid, 'x');
            type(w.txtGrid, '5');
            EXPECT_EQ(w.txtGrid->text(), "-5") << "only point, slash and digits";
        }
        // Losing the focus closes the editor without writing to the cell, so each case starts from
        // 12.50 again.
        w.TxtBillNo->setFocus();  // a click away
        EXPECT_FALSE(w.txtGrid->isVisible());
        EXPECT_EQ(w.Fg->TextMatrix(1, kQty), "12.50") << "what was typed is discarded";
    }
    at(w, 1, kQty);
    w.Fg->setFocus();
    type(w.Fg, '4');
    // Return, unlike a click away, writes the cell and recalculates the line: 4 at a rate of 2
    // gives 8.00.
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, kQty), "4.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, kAmount), "8.00");
    EXPECT_EQ(w.Fg->Col(), kFreeQty) << "one column right";
}

// Each case on the first line, which the cursor never leaves.
TEST_F(PurchaseGrid, KeysAreRefusedUntilTheLineCanTakeThem) {
    FrmPurRetl& w = open(1);
    using Cells = QList<std::pair<int, QString>>;
    // These two lines stop at different gates: the first has neither quantity, the second has a
    // quantity but no amount.
    const Cells noQuantity{{kQty, "0"}, {kFreeQty, "0"}};
    const Cells noAmount{{kQty, "1"}, {kAmount, "0"}};
    struct Case {
        QList<Cells> lines;
        int col;
        const char* message;  // none: the editor opens
        const char* title;
    };
    // The gates come in order: a product, then a quantity, then an amount. The quantity cells open
    // on a line without quantity, as they are where it gets entered, and some price cells open
    // without an amount. The titles are compared exactly, and differ in the case of "message".
    const QList<Case> cases{
        {{}, kQty, "Please select the product first.", "Validation message"},
        {{noQuantity}, kQty, nullptr, nullptr},
        {{noQuantity}, kFreeQty, nullptr, nullptr},
        {{noQuantity},
         kLabel,
         "You had not entered Quantity and free Quantity. Quantity and free Quantity both "
         "should not be zero.",
         "Control Message"},
        {{noAmount}, kDiscRate, "Amount can not be zero.", "Validation Message"},
        {{noAmount}, kMRP, nullptr, nullptr},
        {{noAmount}, kSaleRate, nullptr, nullptr},
        {{noAmount}, kWsQty, nullptr, nullptr},
        {{noAmount}, kWsRate, nullptr, nullptr},
        {{noAmount}, kLanding, nullptr, nullptr},  // not editable: nothing at all
    };
    for (const Case& c : cases) {
        show(w, c.lines);
        boxes.clear();
        at(w, 1, c.col);
        w.Fg->setFocus();
        // An answer is queued only where a message is due; the other cases must show no box.
        if (c.message) boxes.answer(platform::vbOK);
        type(w.Fg, '5');
        if (c.message) {
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().title, c.title);
            EXPECT_FALSE(w.txtGrid->isVisible());
        } else {
            EXPECT_TRUE(boxes.boxes().isEmpty());
            // The landing column is the odd one out: no message and no editor.
            EXPECT_EQ(w.txtGrid->isVisible(), c.col != kLanding) << c.col;
        }
        // An editor left open would make the next case's visibility check see the wrong one.
        w.txtGrid->Close();
    }
}

TEST_F(PurchaseGrid, ALineWhoseCodeWasSoldKeepsItsProductAndCode) {
    FrmPurRetl& w = open(1);
    const qint32 soap = product("Soap", "S1");
    // The batch id goes into kDetId below, which ties the grid line to its saved row; the line of
    // document 135 then uses the same code C1.
    const qint32 saved = batch(134, "2024-04-05", soap, "C1");
    line(db::cnYear, 135, "2024-04-09", soap, {{"RetlCode", "C1"}});
    show(w, {{{kName, "Soap"},
              {kCode, "C1"},
              {kDetId, QString::number(saved)},
              {kQty, "1"},
              {kAmount, "5"}}});
    const QString refused = "Can't modify the product. Some transactions are using this entry.";
    // Typing, F3 and Delete are separate ways to change the product or code, and each must be
    // refused with exactly one message.
    for (const auto& [col, key] :
         {std::pair{kCode, Qt::Key_X}, std::pair{kName, Qt::Key_X}, std::pair{kName, Qt::Key_F3},
          std::pair{kCode, Qt::Key_Delete}}) {
        boxes.clear();
        at(w, 1, col);
        w.Fg->setFocus();
        boxes.answer(platform::vbOK);
        QTest::keyClick(w.Fg, key);
        EXPECT_EQ(boxes.boxes().size(), 1) << col << " " << key;
        EXPECT_EQ(boxes.last().prompt, refused);
        EXPECT_FALSE(w.txtGrid->isVisible() || w.cmbPrd->isVisible());
    }
    EXPECT_EQ(w.Fg->TextMatrix(1, kName), "Soap");
    boxes.clear();
    at(w, 1, kQty);
    w.Fg->setFocus();
    type(w.Fg, '3');
    EXPECT_TRUE(w.txtGrid->isVisible()) << "the other cells stay editable";
}

TEST_F(PurchaseGrid, DeleteRemovesLineTwoAndUndoPutsBackTheThirdOfFive) {
    FrmPurRetl& w = open(1);
    const auto named = [](const char* name) {
        return QList<std::pair<int, QString>>{{kName, name}, {kQty, "1"}, {kAmount, "5"}};
    };
    show(w, {named("A"), named("B"), named("C"), named("D")});
    at(w, 2, kName);
    w.Fg->setFocus();
    // The answer is queued before the key, because the question is asked while the key is being
    // handled.
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the product?");
    // The serial numbers close up after the delete, so C moves from 3 to 2, and the last entry is
    // the empty line.
    EXPECT_EQ(serialsAndNames(w), QStringList({"1:A", "2:C", "3:D", "4:"}));
    EXPECT_TRUE(w.CmdUnDo->isEnabled());

    at(w, 1, kCode);
    show(w, {named("A"), named("B"), named("C"), named("D"), named("E")});
    at(w, 3, kCode);
    w.Fg->setFocus();
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    EXPECT_EQ(serialsAndNames(w), QStringList({"1:A", "2:B", "3:D", "4:E", "5:"}));
    // Undo puts C back in third place rather than at the end, and the lines after it are
    // renumbered. It works once: the button is then disabled until another delete.
    w.CmdUnDo->click();
    EXPECT_EQ(serialsAndNames(w), QStringList({"1:A", "2:B", "3:C", "4:D", "5:E", "6:"}));
    EXPECT_FALSE(w.CmdUnDo->isEnabled());

    at(w, 2, kName);
    w.Fg->setFocus();
    boxes.answer(platform::vbNo);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    // Seven rows are the heading, five products and the empty line.
    EXPECT_EQ(w.Fg->Rows(), 7) << "No keeps the line";
}

TEST_F(PurchaseGrid, LeavingALineChecksIt) {
    FrmPurRetl& w = open(1);
    show(w, {{{kQty, "2"}, {kAmount, "0"}, {kCode, "C1"}, {kName, "Soap"}},
             {{kQty, "1"}, {kAmount, "5"}, {kCode, "C2"}, {kName, "Oil"}},
             {{kQty, "1"},
              {kAmount, "5"},
              {kCode, "C1"},
              {kName, "Tea"},
              {kWsQty, "5"},
              {kWsRate, "9"},
              {kSaleRate, "8.00"}}});
    at(w, 1, kQty);
    boxes.answer(platform::vbOK);
    w.Fg->setRow(2);
    EXPECT_EQ(boxes.last().prompt, "Amount should not be less than or zero.");
    EXPECT_EQ(w.Fg->Row(), 1) << "the cursor stays on the line";

    // With an amount of 10.00 the line passes the first check, so leaving it now reaches the
    // duplicate code check.
    w.document().line(1).set(kAmount, "10.00");
    w.ShowLines();
    boxes.answer(platform::vbOK);
    // Row 2 is asked for, but the cursor lands on row 3, the other holder of C1.
    w.Fg->setRow(2);
    EXPECT_TRUE(boxes.last().prompt.startsWith("The code C1 is already existing for product Tea"));
    EXPECT_EQ(w.Fg->Row(), 3) << "a duplicate code passes, the cursor on the other line";
    boxes.answer(platform::vbOK);
    w.Fg->setRow(2);
    EXPECT_TRUE(boxes.last().prompt.startsWith("The code C1 is already existing for product Soap"));
    EXPECT_EQ(w.Fg->Row(), 1) << "the cursor goes to the other line";
    EXPECT_EQ(w.Fg->TextMatrix(3, kWsRate), "8.00") << "the WS rate drops to the sale rate";
}

TEST_F(PurchaseGrid, AProductAddedByNameJoinsEveryOpenList) {
    FrmPurRetl& first = open(1);
    FrmPurRetl& second = open(1);
    const int listed = second.cmbPrd->count();
    // Opening the second window made it the active one; the first must be activated again before
    // its controls can take the keys.
    QApplication::setActiveWindow(&first);
    at(first, 1, kName);
    first.Fg->setFocus();
    type(first.Fg, 'G');
    ASSERT_TRUE(first.cmbPrd->isVisible());
    first.cmbPrd->setEditText("Green Tea");
    // Return on an unknown name asks before adding it. After No the list stays open with its text,
    // so a second Return can ask again.
    boxes.answer(platform::vbNo);
    QTest::keyClick(first.cmbPrd, Qt::Key_Return);
    EXPECT_TRUE(first.cmbPrd->isVisible()) << "No keeps the text";
    EXPECT_EQ(first.cmbPrd->currentText(), "Green Tea");
    boxes.answer(platform::vbYes);
    QTest::keyClick(first.cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(first.Fg->TextMatrix(1, kName), "Green Tea");
    for (FrmPurRetl* w : {&first, &second}) {
        EXPECT_EQ(w->cmbPrd->count(), listed + 1);
        // Positions count from 0, so finding the name at the old count means that it was added at
        // the end of both lists, including that of the window where nothing was typed.
        EXPECT_EQ(w->cmbPrd->findText("Green Tea"), listed);
    }
    // Three rows: the heading, the filled line and a new empty one.
    EXPECT_EQ(first.Fg->Rows(), 3);
}

TEST_F(PurchaseGrid, F3FillsTheLineFromTheSearch) {
    FrmPurRetl& w = open(1);
    const qint32 soap = product("Soap", "S1");
    line(db::cnYear, 134, "2024-05-01", soap, {{"Rate", 5}});
    core::RegisterScreen("frmSrchPrd",
                         [](const core::ScreenRequest&) { return new AnsweredSearch; });
    AnsweredSearch::answer = soap;
    at(w, 1, kName);
    w.Fg->setFocus();
    QTest::keyClick(w.Fg, Qt::Key_F3);
    EXPECT_EQ(w.Fg->TextMatrix(1, kName), "Soap");
    EXPECT_EQ(w.Fg->TextMatrix(1, kCode), "S1");
    EXPECT_EQ(w.Fg->Col(), kBalStk);
    // An answer of 0 makes the search end as rejected, and the second line must stay empty.
    AnsweredSearch::answer = 0;
    at(w, 2, kName);
    QTest::keyClick(w.Fg, Qt::Key_F3);
    EXPECT_EQ(w.Fg->TextMatrix(2, kName), "") << "left without a choice";
}

TEST_F(PurchaseGrid, TheInputProductOfAConversionByCodeOrList) {
    openLines(1);
    const qint32 flour = product("Flour", "FL1");
    const qint32 rice = product("Rice", "RC1");
    // Built directly rather than through open(), which always uses type 1. The products are added
    // beforehand, since findData below needs Rice in the window's list.
    FrmPurRetl w(2);
    // The leading space and the lower case must not matter: " fl1" finds FL1.
    w.txtPrdCode->setText(" fl1");
    EXPECT_TRUE(w.txtPrdCode_Validate());
    EXPECT_EQ(w.cmbPrdIN->currentData().toInt(), flour);
    EXPECT_EQ(w.lblUnit->text(), "PCS");
    // The label shows the unit's name, while its "tag" property carries the unit's id; txtPrdCode
    // keeps the product id in the same way.
    EXPECT_EQ(w.lblUnit->property("tag").toString(), QString::number(unitId));
    w.txtPrdCode->setText("XX");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(w.txtPrdCode_Validate());
    EXPECT_EQ(boxes.last().prompt, "Not found any product with this code.");
    EXPECT_EQ(boxes.last().title, "Validation message");
    // Now the other direction, from list to code. Validation is called by hand, since choosing an
    // entry from code involves no leaving of the control.
    w.cmbPrdIN->setCurrentIndex(w.cmbPrdIN->findData(rice));
    w.cmbPrdIN_Validate();
    EXPECT_EQ(w.txtPrdCode->text(), "RC1");
    EXPECT_EQ(w.txtPrdCode->property("tag").toString(), QString::number(rice));
    // Index -1 means that nothing is chosen, which must clear the code as well.
    w.cmbPrdIN->setCurrentIndex(-1);
    w.cmbPrdIN_Validate();
    EXPECT_EQ(w.txtPrdCode->text(), "");
}

TEST_F(PurchaseGrid, ListsAndTheDatePickerWriteTheirCells) {
    FrmPurRetl& w = open(1);
    show(w, {{{kQty, "1"},
              {kRate, "100"},
              {kAmount, "100.00"},
              {kMRP, "200.00"},
              {kSalePct, "20.00"},
              {kNet, "100.00"}}});
    at(w, 1, kSaleMethod);
    w.Fg->setFocus();
    type(w.Fg, 'd');
    ASSERT_TRUE(w.CboRateType->isVisible());
    EXPECT_EQ(w.CboRateType->currentText(), "DOMRP");
    QTest::keyClick(w.CboRateType, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, kSaleMethod), "DOMRP");
    // The rate is taken down from the MRP: 200 less 20 percent is 160.00. The net of 100 plays no
    // part.
    EXPECT_EQ(w.Fg->TextMatrix(1, kSaleRate), "160.00");
    EXPECT_EQ(w.Fg->Col(), kSalePct);

    at(w, 1, kTaxType);
    w.Fg->setFocus();
    type(w.Fg, 'v');
    ASSERT_TRUE(w.CboTaxType->isVisible());
    // Choosing a tax type writes two cells, the name shown and its id in kTaxId.
    w.CboTaxType->setEditText("CST");
    QTest::keyClick(w.CboTaxType, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, kTaxType), "CST");
    EXPECT_EQ(w.Fg->TextMatrix(1, kTaxId), "2");
    EXPECT_FALSE(w.CboTaxType->isVisible());

    at(w, 1, kUnit);
    w.Fg->setFocus();
    // No unit is called B, so Return gives a message and leaves the list open to be corrected,
    // where "pcs" is then accepted whatever its case.
    type(w.Fg, 'B');
    ASSERT_TRUE(w.cmbUnit->isVisible());
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nB");
    EXPECT_TRUE(w.cmbUnit->isVisible()) << "the list stays open";
    w.cmbUnit->setEditText("pcs");
    QTest::keyClick(w.cmbUnit, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, kUnitId), QString::number(unitId));
    EXPECT_FALSE(w.cmbUnit->isVisible());

    // The column is given a width before the Return below has to move the cursor into it.
    w.Fg->setColWidth(kExpDate, 900);
    at(w, 1, kPackDate);
    w.Fg->setFocus();
    type(w.Fg, '1');
    ASSERT_TRUE(w.DTPFgDate->isVisible());
    // The picker starts from the day fixed in open(), 1 June 2024, so the result does not depend
    // on when the test runs.
    EXPECT_EQ(w.DTPFgDate->date(), QDate(2024, 6, 1)) << "the first day of this month";
    w.DTPFgDate->setDate(QDate(2024, 3, 15));
    QTest::keyClick(w.DTPFgDate, Qt::Key_Return);
    // The cell keeps only month and year: 15 March 2024 is written as Mar-2024, without the day.
    EXPECT_EQ(w.Fg->TextMatrix(1, kPackDate), "Mar-2024");
    EXPECT_EQ(w.Fg->Col(), kExpDate);
}

}  // namespace
