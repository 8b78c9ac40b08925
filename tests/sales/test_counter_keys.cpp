// Keys on the counter line grid beyond typing: F3's product search, the
// password of the rate columns, and the tax-type and incentive lists.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "masters/products/search/frmSrchPrd.h"
#include "scan_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using products::search::frmSrchPrd;
using sales::counter::FrmSalCounterTP;

// Keys that open something beyond the plain editor are sent to the grid of a real window. The
// product search and the password prompt are dialogs, so a responder installed beforehand answers
// them in place of a user. The tax-type and commission lists are combos over the cell, confirmed
// with Enter or by moving the focus away. Tests that need no real product write a line straight
// into the cells.
class CounterKeys : public ScanWindow {
  protected:
    void TearDown() override {
        frmSrchPrd::setResponder({});
        // Responders are static and may hold references to a test's local variables, so they must
        // be gone before another test opens the same dialog.
        login::frmEdtDelPass::setResponder({});
        ScanWindow::TearDown();
    }
    // The search answers with the product (0: left without a choice).
    static void searchPicks(qint32 prdId) {
        // The id is captured by value because the dialog opens only after this function has
        // returned.
        frmSrchPrd::setResponder([prdId](frmSrchPrd& dialog) {
            // The choice travels through the shared context and not through the dialog's result,
            // so it is set before the dialog closes.
            core::ctx().lngSrchPrdId = prdId;
            if (prdId > 0)
                dialog.accept();
            else
                static_cast<QDialog&>(dialog).reject();
        });
    }
    // One line of a product at 12.50, and the entry line.
    static void fillLine(FrmSalCounterTP& w) {
        w.Fg->setRows(3);
        w.Fg->setTextMatrix(1, 0, "1");
        w.Fg->setTextMatrix(1, colPrdName, "P1");
        // Any id will do here: the line only has to count as having a product.
        w.Fg->setTextMatrix(1, colPrdId, "5");
        w.Fg->setTextMatrix(1, colQty, "1");
        w.Fg->setTextMatrix(1, colRate, "12.50");
        w.Fg->setTextMatrix(1, colAmount, "12.50");
        w.LineChanged();
    }
    static void keyOn(FrmSalCounterTP& w, int row, int col, Qt::Key key) {
        w.Fg->setRow(row);
        w.Fg->setCol(col);
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, key);
    }
    // Needed wherever a test relies on a field losing focus, since Qt sends focus events only in
    // the active window. A failed ASSERT ends this helper alone; the calling test goes on, marked
    // as failed.
    void activate(FrmSalCounterTP& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(CounterKeys, F3FillsTheLineWithTheProductPicked) {
    const qint32 soap = product("SOAP");
    batch("soap1", soap, "SOAP");
    stock(soap, 10);
    FrmSalCounterTP& w = open();

    // A search left without a choice must change nothing: no product on the line and no further
    // row.
    searchPicks(0);
    keyOn(w, 1, colPrdName, Qt::Key_F3);
    EXPECT_EQ(cell(w, 1, colPrdId), "");
    EXPECT_EQ(w.Fg->Rows(), 2);

    searchPicks(soap);
    // The responder would now pick the soap, so a search opened from the quantity cell would show
    // up as a product id on the line.
    keyOn(w, 1, colQty, Qt::Key_F3);  // only on the name
    EXPECT_EQ(cell(w, 1, colPrdId), "");

    keyOn(w, 1, colPrdName, Qt::Key_F3);
    EXPECT_EQ(cell(w, 1, colPrdId), QString::number(soap));
    EXPECT_EQ(cell(w, 1, colPrdName), "SOAP");
    EXPECT_EQ(cell(w, 1, colRetlCode), "soap1");
    EXPECT_EQ(cell(w, 1, colRate), "100.00");
    EXPECT_EQ(cell(w, 1, colUnit), "PCS");
    // The pick fills the line as a typed name does: code, rate and unit are in, a numbered entry
    // line follows, and the gross includes the new amount.
    EXPECT_EQ(w.Fg->Rows(), 3);
    EXPECT_EQ(cell(w, 2, colSrNo), "2");
    EXPECT_EQ(cell(w, 1, colAmount), "100.00");
    EXPECT_EQ(w.LblGross->text(), "100.00");
}

TEST_F(CounterKeys, F3OnAShownBillDoesNothing) {
    const qint32 soap = product("SOAP");
    batch("soap1", soap, "SOAP");
    FrmSalCounterTP& w = open();
    w.blnNew = false;
    w.CmdEdit->setEnabled(true);
    // The search is ready to return a product, so the empty cell afterwards proves that F3 did not
    // open it.
    searchPicks(soap);
    keyOn(w, 1, colPrdName, Qt::Key_F3);
    EXPECT_EQ(cell(w, 1, colPrdId), "");
}

TEST_F(CounterKeys, RateColumnsAskThePasswordWhenTheCompanyWantsIt) {
    setOptions({{36, '1'}});
    bool found = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "pw", &found));
    QString typed;
    int asked = 0;
    // Captured by reference, so each later change of the typed password reaches the prompt and the
    // count of prompts can be read outside.
    login::frmEdtDelPass::setResponder([&](login::frmEdtDelPass& prompt) {
        ++asked;
        prompt.txtPassword->setText(typed);
        prompt.cmdOK->click();
    });
    FrmSalCounterTP& w = open();
    fillLine(w);
    boxes.answer(platform::vbOK);

    typed = "wrong";
    // After a wrong password the key is dropped: no editor opens and the rate keeps its value.
    keyOn(w, 1, colRate, Qt::Key_5);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(w.txtGrid->isHidden());
    EXPECT_EQ(cell(w, 1, colRate), "12.50");

    typed = "pw";
    // The discount rate is guarded like the rate. Once the password is right, the digit that
    // raised the prompt is not lost but stands in the editor.
    keyOn(w, 1, colDiscRate, Qt::Key_5);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w.txtGrid->isVisible());
    EXPECT_EQ(w.txtGrid->text(), "5");
    w.txtGrid->Close();

    keyOn(w, 1, colQty, Qt::Key_5);  // a quantity needs no password
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(w.txtGrid->isVisible());
}

// The cases build on one another in the same cell. "cst" is matched without regard to case and
// writes CST with type 2. "GST" is not in the list, so both stay and the cursor does not move. An
// empty text clears the name but leaves type 2 in place.
TEST_F(CounterKeys, TheTaxTypeListTakesOnlyItsFourTypes) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    struct Case {
        const char* typed;
        const char* name;
        const char* typeId;
        int colAfter;
    } cases[] = {
        {"cst", "CST", "2", colTaxRate},
        {"GST", "CST", "2", colTaxName},  // not a type: the cell stays
        {"", "", "2", colTaxName},
    };
    for (const Case& c : cases) {
        keyOn(w, 1, colTaxName, Qt::Key_X);
        ASSERT_TRUE(w.cmbPrdTax->isVisible()) << c.typed;
        // The list opens at VAT even when the cell already reads CST; it does not start from the
        // line's type.
        EXPECT_EQ(w.cmbPrdTax->currentText(), "VAT");
        w.cmbPrdTax->setEditText(c.typed);
        QTest::keyClick(w.cmbPrdTax, Qt::Key_Return);
        EXPECT_TRUE(w.cmbPrdTax->isHidden()) << c.typed;
        EXPECT_EQ(cell(w, 1, colTaxName), c.name) << c.typed;
        EXPECT_EQ(cell(w, 1, colTaxType), c.typeId) << c.typed;
        EXPECT_EQ(w.Fg->Col(), c.colAfter) << c.typed;
    }
}

TEST_F(CounterKeys, LeavingTheTaxTypeListWritesTheType) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    activate(w);
    keyOn(w, 1, colTaxName, Qt::Key_X);
    w.cmbPrdTax->setEditText("RST");
    // Moving the focus away without Enter must write name and type just the same.
    w.txtRmk->setFocus();
    EXPECT_TRUE(w.cmbPrdTax->isHidden());
    EXPECT_EQ(cell(w, 1, colTaxName), "RST");
    EXPECT_EQ(cell(w, 1, colTaxType), "4");
}

class CounterCommission : public CounterKeys {
  protected:
    void SetUp() override {
        CounterKeys::SetUp();
        // Each code has a purpose: two ordinary ones, one whose amount is zero, and one with an
        // apostrophe, doubled as SQL requires. If the insert fails, the ASSERT in SetUp keeps the
        // test body from running.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO ComMst (CommId, CommCode, CommAmt) VALUES "
                             "(1, 'C5', 5), (2, 'C10', 10), (3, 'ZERO', 0), (4, 'O''Neil', 7)",
                             {}));
    }
};

// The code shown on opening is found from the line's commission amount, not from its code cell,
// which stays empty throughout. An amount of 10 shows C10; no amount, or 3, which no code has,
// shows nothing.
TEST_F(CounterCommission, TheListShowsTheLinesCode) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    keyOn(w, 1, colCommCode, Qt::Key_X);
    ASSERT_TRUE(w.cmbComm->isVisible());
    EXPECT_EQ(w.cmbComm->currentText(), "");
    w.cmbComm->Close();

    w.Fg->setTextMatrix(1, colCommAmt, "10");
    keyOn(w, 1, colCommCode, Qt::Key_X);
    EXPECT_EQ(w.cmbComm->currentText(), "C10");
    w.cmbComm->Close();

    w.Fg->setTextMatrix(1, colCommAmt, "3");  // no code of that amount
    keyOn(w, 1, colCommCode, Qt::Key_X);
    EXPECT_EQ(w.cmbComm->currentText(), "");
}

// The cases run on one line, so a refusal has to leave the code and amount of the case before it.
// " c5 " is found despite spaces and case, but the cell keeps the text as typed. ZERO is in the
// master, yet its amount of 0 gets it the same refusal as an unknown code. An empty text clears
// both cells.
TEST_F(CounterCommission, EnterTakesAKnownCodeOnly) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    struct Case {
        const char* typed;
        bool refused;
        const char* code;
        const char* amount;
    } cases[] = {
        {" c5 ", false, " c5 ", "5"},
        {"O'Neil", false, "O'Neil", "7"},
        {"NOSUCH", true, "O'Neil", "7"},
        {"ZERO", true, "O'Neil", "7"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        // Clearing the recorder makes the count of boxes below refer to this case alone.
        boxes.clear();
        if (c.refused) boxes.answer(platform::vbOK);
        keyOn(w, 1, colCommCode, Qt::Key_X);
        w.cmbComm->setEditText(c.typed);
        QTest::keyClick(w.cmbComm, Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, colCommCode), c.code) << c.typed;
        EXPECT_EQ(cell(w, 1, colCommAmt), c.amount) << c.typed;
        EXPECT_EQ(w.cmbComm->isVisible(), c.refused) << c.typed;
        if (c.refused) {
            ASSERT_EQ(boxes.boxes().size(), 1) << c.typed;
            EXPECT_EQ(boxes.last().prompt,
                      QString("The following Commision Code not found in master.\n") + c.typed);
            EXPECT_EQ(boxes.last().title, "Informative message");
        } else {
            EXPECT_TRUE(boxes.boxes().isEmpty()) << c.typed;
        }
        // A refused code leaves the list open, so it is closed here before the next case sends its
        // key to the grid.
        w.cmbComm->Close();
    }
}

// The window activated while a commission code is being typed (a late
// activation of the window) leaves the code's editor open: the whole code
// typed reaches the line.
TEST_F(CounterCommission, AnActivationWhileTypingKeepsTheCode) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    activate(w);
    keyOn(w, 1, colCommCode, Qt::Key_X);
    ASSERT_TRUE(w.cmbComm->hasFocus());
    // Keys go to whichever widget has the focus, not to the combo by name. If the activation moved
    // the focus, the "0" would land elsewhere and the line would not get C10.
    QTest::keyClicks(QApplication::focusWidget(), "C1");
    QEvent activation(QEvent::WindowActivate);
    // sendEvent delivers at once, so the activation falls exactly between the "C1" and the "0".
    QApplication::sendEvent(&w, &activation);
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, colCommCode), "C10");
    EXPECT_EQ(cell(w, 1, colCommAmt), "10");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CounterCommission, LeavingChecksTheCode) {
    FrmSalCounterTP& w = open();
    fillLine(w);
    activate(w);
    keyOn(w, 1, colCommCode, Qt::Key_X);
    w.cmbComm->setEditText("C10");
    w.txtRmk->setFocus();
    EXPECT_TRUE(w.cmbComm->isHidden());
    EXPECT_EQ(cell(w, 1, colCommCode), "C10");
    EXPECT_EQ(cell(w, 1, colCommAmt), "10");

    // Leaving with an unknown code shows the message and brings the focus back to the list, while
    // the line keeps the C10 taken before.
    boxes.answer(platform::vbOK);
    keyOn(w, 1, colCommCode, Qt::Key_X);
    w.cmbComm->setEditText("NOSUCH");
    w.txtRmk->setFocus();
    // Lets a return of focus that was only posted take place before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.last().prompt, "The following Commision Code not found in master.\nNOSUCH");
    EXPECT_TRUE(w.cmbComm->hasFocus());
    EXPECT_EQ(cell(w, 1, colCommCode), "C10");
}

class CounterHeaderLists : public CounterKeys {
  protected:
    void SetUp() override {
        CounterKeys::SetUp();
        const qint32 sman = companies.addAccount(newId, "Mohan Lal", 23);
        // S1 is the code the test later types into the salesman code field, so the account must
        // carry it before the window opens.
        db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {sman});
    }
};

TEST_F(CounterHeaderLists, TheSalesmanListDropsDownUnlessACodeWasTaken) {
    FrmSalCounterTP& w = open();
    activate(w);
    QApplication::processEvents();  // the window settles its own focus first
    w.cmbSalMan->setFocus();
    QApplication::processEvents();
    // Gaining the focus alone drops the list down; no key or click is sent.
    EXPECT_TRUE(w.cmbSalMan->view()->isVisible());
    w.cmbSalMan->hidePopup();
    EXPECT_TRUE(boxes.boxes().isEmpty());  // opening the list checks nothing

    w.txtSalCode->setFocus();
    w.txtSalCode->setText("S1");
    // The validation is called directly, and its success is required, because the rest of the test
    // depends on a salesman having been taken by code.
    ASSERT_TRUE(w.txtSalCode_Validate());
    w.cmbSalMan->setFocus();
    QApplication::processEvents();
    // With the salesman already known, the list passes the focus on and stays closed.
    EXPECT_NE(QApplication::focusWidget(), w.cmbSalMan);
    EXPECT_FALSE(w.cmbSalMan->view()->isVisible());
}

}  // namespace
