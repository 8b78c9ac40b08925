// Figures pasted or typed into the counter line's cells: a text is read
// whole or refused with a box, no figure beyond what whole paise hold is
// taken, and the bill keeps what the cells show.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/text_print.h"
#include "printing/format_catalogue.h"
#include "printing/print_lookups.h"
#include "sales/counter/FrmPackQty.h"
#include "sales/counter/frmPayMode.h"
#include "sales/counter_modes.h"
#include "scan_fixture.h"
#include "support/figure_texts.h"
#include "support/grid_typing.h"
#include "support/party_choosing.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using sales::counter::FrmPackQty;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;

const QString kTooLarge = "%1 is too large. A figure can be at most 99999999999.99.";
const QString kWorkedOut =
    "The figures worked out from it would be too large. A figure can be at most 99999999999.99.";
const QString kNotANumber =
    "\"%1\" is not a number. Type the figure in digits, with a point before the paise.";

class CounterFigures : public ScanWindow {
  protected:
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        platform::setPrinterHandOver({});
        frmPayMode::setResponder({});
        FrmPackQty::setResponder({});
        ScanWindow::TearDown();
    }
    // A cash bill with SOAP scanned on line 1: rate 100, MRP 120, wholesale
    // 80 from 3 on.
    FrmSalCounterTP& scanned() {
        soap = product("SOAP");
        batch("SOAP1", soap, "SOAP", {.salRate = 100, .mrp = 120, .wsRate = 80, .wsQty = 3});
        FrmSalCounterTP& w = open();
        typeAt(w, 1, colRetlCode, "SOAP1");
        EXPECT_EQ(cell(w, 1, colQty), "1.00");
        return w;
    }
    // Saves that take the split as the payment dialog opens and print
    // nowhere.
    void saveWithoutPrinting() {
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver(
            [](const platform::PrinterHandOver&) { return platform::HandOverResult{}; });
    }
    // The counter's entry-form option that offers the pack dialog.
    void enterPacks() {
        ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM FormDef WHERE FormName = 'FrmSalCounterTP'"));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO FormDef (FormDefId, NewId, OldId, FormName, Ext1) VALUES "
                             "((SELECT coalesce(max(FormDefId), 0) + 1 FROM FormDef), ?, ?, "
                             "'FrmSalCounterTP', ?)",
                             {newId, oldId, QString(25, '0') + "1"}));
    }
    // F5 on the Qty of line 1, the pack dialog worked by `packs`.
    static void packsByF5(FrmSalCounterTP& w, const FrmPackQty::Responder& packs) {
        FrmPackQty::setResponder(packs);
        w.Fg->setRow(1);
        w.Fg->setCol(colQty);
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, Qt::Key_F5);
    }
    // A cash bill that enters packs, saved without printing, and SOAP1 at
    // 40 to scan.
    FrmSalCounterTP& packCounter() {
        enterPacks();
        saveWithoutPrinting();
        soap = product("SOAP");
        batch("SOAP1", soap, "SOAP", {.salRate = 40, .mrp = 50});
        return open();
    }
    // Line 1 given 3 packs of 0.125 by F5 and F12.
    void threeEighths(FrmSalCounterTP& w) {
        boxes.clear();
        boxes.answer(platform::vbOK);  // "Record saved."
        packsByF5(w, [](FrmPackQty& d) {
            d.show();
            testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 1, "3");
            testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 2, "0.125");
            QTest::keyClick(d.fg, Qt::Key_F12);
        });
        ASSERT_EQ(cell(w, 1, colQty), "0.375");
        ASSERT_EQ(cell(w, 1, colPack), "3.00");
    }
    QString lastBill(const char* sql) {
        return scalar(db::cnYear, QString(sql) + " WHERE SPId = (SELECT max(SPId) FROM SP)")
            .toString();
    }
    static void paste(FrmSalCounterTP& w, int col, const QString& text) {
        testing_support::PasteIntoCell(w.Fg, w.txtGrid, 1, col, text);
    }
    qint32 soap = 0;
};

// Each text pasted into a cell and Enter: refused with its box (the cell
// as it was, the editor open on the text), or taken as the number it shows.
TEST_F(CounterFigures, APastedTextIsReadWholeOrRefused) {
    FrmSalCounterTP& w = scanned();
    const struct {
        int col;
        const char* text;
        const char* taken;  // the cell after it; nullptr: refused
        QString box;
    } cases[] = {
        {colQty, "1,000", "1000", {}},
        {colQty, "1,00,000", "100000", {}},
        {colQty, "2", "2", {}},
        {colQty, "12abc", nullptr, kNotANumber.arg("12abc")},
        {colQty, "3-", nullptr, kNotANumber.arg("3-")},
        {colQty, "2\n5", nullptr, kNotANumber.arg("2\n5")},
        {colQty, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
        {colQty, "1e308", nullptr, kTooLarge.arg("1e308")},
        {colQty, "1e309", nullptr, kTooLarge.arg("1e309")},
        // A quantity within bounds whose amount at the rate is not.
        {colQty, "99999999999", nullptr, kWorkedOut},
        {colRate, "1,10", nullptr, kNotANumber.arg("1,10")},
        {colRate, "1e309", nullptr, kTooLarge.arg("1e309")},
        {colRate, "1e2", "100.00", {}},
        {colDiscRate, "12abc", nullptr, kNotANumber.arg("12abc")},
        {colDiscRate, "1e309", nullptr, kTooLarge.arg("1e309")},
        {colDiscRate, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
        {colDiscRate, "12.5", "12.50", {}},
        {colDiscVal, "3-", nullptr, kNotANumber.arg("3-")},
        {colDiscVal, "1e309", nullptr, kTooLarge.arg("1e309")},
        {colDiscVal, "99999999999999999999", nullptr, kTooLarge.arg("99999999999999999999")},
        {colDiscVal, "1,0", nullptr, kNotANumber.arg("1,0")},
        {colDiscVal, "20", "20.00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.col).arg(c.text).toStdString());
        const QString before = cell(w, 1, c.col);
        boxes.clear();
        if (!c.taken) boxes.answer(platform::vbOK);
        paste(w, c.col, c.text);
        if (c.taken) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
            EXPECT_EQ(cell(w, 1, c.col), QString(c.taken));
            EXPECT_FALSE(w.txtGrid->isVisible());
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.box);
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(cell(w, 1, c.col), before);
        EXPECT_TRUE(w.txtGrid->isVisible());
        EXPECT_EQ(w.txtGrid->text(), c.text);
        w.txtGrid->Close();
    }
    EXPECT_EQ(cell(w, 1, colAmount), "180.00");  // 2 x 100 less 20
}

// Typed, a comma is dropped as it is typed; the digits make the number.
TEST_F(CounterFigures, ATypedCommaIsDroppedAndTheDigitsKept) {
    FrmSalCounterTP& w = scanned();
    typeAt(w, 1, colRate, "1,10");
    EXPECT_EQ(cell(w, 1, colRate), "110.00");
}

// The bill saved after pasted figures keeps what the cells show, and
// nothing of the refused ones.
TEST_F(CounterFigures, TheSavedBillKeepsTheFiguresShown) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalCounterTP& w = scanned();
    paste(w, colQty, "1,000");
    for (const int col : {int(colQty), int(colDiscRate), int(colDiscVal)}) {
        boxes.answer(platform::vbOK);
        paste(w, col, "1e309");
        w.txtGrid->Close();
    }
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT Qty || '/' || Rate || '/' || coalesce(Disc1Rate, 0) || '/' || "
                     "coalesce(Disc1Val, 0) FROM SPDet")
                  .toString(),
              "1000.0/80.0/0.0/0.0");
    EXPECT_EQ(scalar(db::cnYear, "SELECT max(DocAmt) FROM File1").toDouble(), 80000);
}

// The footer boxes and the amount received, pasted into: the save reads
// each whole and refuses a text it cannot read, or a minus, with its box,
// before the payment is asked; a figure read whole is saved as shown.
TEST_F(CounterFigures, TheFooterBoxesAreReadWholeBeforeTheSave) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalCounterTP& w = scanned();
    paste(w, colQty, "1,000");
    std::vector<testing_support::FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    for (QLineEdit* box : {w.TxtAOVal, w.TxtSTaxVal, w.TxtDiscVal, w.txtAmtRec})
        for (const testing_support::FigureText& t : texts) {
            SCOPED_TRACE(t.text.toStdString() + " in " + box->objectName().toStdString());
            box->setFocus();
            box->selectAll();
            testing_support::PasteInto(box, t.text);
            boxes.clear();
            boxes.answer(platform::vbOK);
            w.CmdSave->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, t.box);
            EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 0);
            box->selectAll();
            testing_support::PasteInto(box, "0");
        }
    w.TxtDiscVal->setFocus();
    testing_support::PasteInto(w.TxtDiscVal, "1,000");
    EXPECT_EQ(w.LblNet->text(), "79000.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    boxes.clear();
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear, "SELECT DiscVal FROM SP").toDouble(), 1000);
    EXPECT_EQ(scalar(db::cnYear, "SELECT max(DocAmt) FROM File1").toDouble(), 79000);
}

// A received amount the reader refuses shows no change worked out of it.
TEST_F(CounterFigures, ARefusedAmountReceivedShowsNoChange) {
    FrmSalCounterTP& w = scanned();
    for (const char* text : {"1e20", "inf", "1e309"}) {
        w.txtAmtRec->setFocus();
        w.txtAmtRec->selectAll();
        testing_support::PasteInto(w.txtAmtRec, text);
        EXPECT_EQ(w.lblAmtRet->text(), "0.00") << text;
    }
}

// The payment's amounts are read whole when the split is accepted: a text
// refused keeps the dialog open with its box, and the bill unsaved.
TEST_F(CounterFigures, ThePaymentsAmountsAreReadWhole) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalCounterTP& w = scanned();
    std::vector<testing_support::FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    QStringList seen;
    frmPayMode::setResponder([&](frmPayMode& d) {
        for (QLineEdit* box : {d.txtCard, d.txtTenderAmt})
            for (const testing_support::FigureText& t : texts) {
                box->setFocus();
                box->selectAll();
                testing_support::PasteInto(box, t.text);
                boxes.clear();
                boxes.answer(platform::vbOK);
                d.cmdSave->click();
                seen << (boxes.boxes().size() == 1 ? boxes.last().prompt : QString());
                EXPECT_EQ(seen.last(), t.box) << box->objectName().toStdString();
                box->clear();
            }
        d.txtTenderAmt->setText("100.00");
        d.cmdSave->click();
    });
    w.CmdSave->click();
    EXPECT_EQ(seen.size(), 2 * int(texts.size()));
    EXPECT_EQ(scalar(db::cnYear, "SELECT max(DocAmt) FROM File1").toDouble(), 100);
}

// The footer boxes a save leaves for the next bill, and those of a bill
// shown, are passed asking nothing: a saved bill shown, edited and saved
// twice in one window asks no question; a rate the user empties still
// meets the company's check.
TEST_F(CounterFigures, OnlyATypedFooterBoxMeetsTheCompanysCheck) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    FrmSalCounterTP& w = scanned();
    QApplication::setActiveWindow(&w);
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    const qint32 bill = scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt();
    ASSERT_GT(bill, 0);
    for (const char* step : {"edited", "edited again"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(testing_support::ActivateAgain(&w));  // after the payment dialog
        w.DispDoc(bill);
        w.CmdEdit->click();
        w.CmdSave->click();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 1);
        EXPECT_EQ(scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt(), bill);
    }
    // The next bill's boxes passed.
    ASSERT_TRUE(testing_support::ActivateAgain(&w));
    for (QLineEdit* box : {w.TxtDiscRate, w.TxtDiscVal, w.TxtAORate, w.TxtAOVal, w.TxtDiscRate}) {
        box->setFocus();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();

    typeAt(w, 1, colRetlCode, "SOAP1");
    w.TxtDiscRate->setFocus();
    QTest::keyClicks(w.TxtDiscRate, "5");
    QTest::keyClick(w.TxtDiscRate, Qt::Key_Backspace);
    boxes.answer(platform::vbOK);
    w.TxtAORate->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Please enter Numeric value for Discount Negative value is not allowed.");
}

// Half a paisa typed or pasted into a footer box shows as the paise it is
// once the box is left; the cash bill and the credit invoice keep that
// figure, saved after Tab or with the focus still in the box (F12, Alt+S).
TEST_F(CounterFigures, AFooterFigureIsStoredAsTheBoxShowsIt) {
    saveWithoutPrinting();
    enum class Save { AfterTab, F12, AltS };
    struct Box {
        QLineEdit* FrmSalCounterTP::*box;
        const char* column;
    };
    const Box footer[] = {{&FrmSalCounterTP::TxtDiscVal, "DiscVal"},
                          {&FrmSalCounterTP::TxtSTaxVal, "STaxVal"},
                          {&FrmSalCounterTP::TxtAOVal, "AddOthVal"}};
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    const qint32 party = companies.addAccount(newId, "Ramesh Traders", 4);
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActLimitDays, "
                         "ActId) VALUES (1, ?, 20000, 30, ?)",
                         {newId, party}));
    for (const int docId : {135, 141}) {
        FrmSalCounterTP& w = docId == 135 ? scanned() : open(DecideOfDocId(docId));
        QApplication::setActiveWindow(&w);
        bool first = docId == 135;
        for (const Box& b : footer)
            for (const bool pasted : {false, true})
                for (const Save save : {Save::AfterTab, Save::F12, Save::AltS}) {
                    SCOPED_TRACE(QString("%1 %2 %3 %4")
                                     .arg(docId)
                                     .arg(b.column, pasted ? "pasted" : "typed")
                                     .arg(static_cast<int>(save))
                                     .toStdString());
                    if (docId == 141)
                        testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(party),
                                                      testing_support::ChooseBy::Keys);
                    if (!first) typeAt(w, 1, colRetlCode, "SOAP1");
                    first = false;
                    QLineEdit* box = w.*b.box;
                    box->setFocus();
                    box->selectAll();
                    if (pasted)
                        testing_support::PasteInto(box, "0.005");
                    else
                        QTest::keyClicks(box, "0.005");
                    if (save == Save::AfterTab) {
                        QTest::keyClick(box, Qt::Key_Tab);
                        EXPECT_NE(QApplication::focusWidget(), box);
                        EXPECT_EQ(box->text(), QString("0.01"));
                        w.CmdSave->click();
                    } else {
                        QTest::keyClick(box, save == Save::F12 ? Qt::Key_F12 : Qt::Key_S,
                                        save == Save::F12 ? Qt::NoModifier : Qt::AltModifier);
                        if (save == Save::AltS) QTest::qWait(150);  // the mnemonic's click
                    }
                    QCoreApplication::processEvents();
                    EXPECT_DOUBLE_EQ(
                        scalar(db::cnYear, QString("SELECT %1 FROM SP WHERE SPId = (SELECT "
                                                   "max(SPId) FROM SP)")
                                               .arg(b.column))
                            .toDouble(),
                        0.01);
                    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
                    boxes.clear();
                }
    }
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), 36);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 141").toInt(), 18);
}

// A saved bill's discount value emptied in the box is taken as a new bill's
// is: the rate and net follow at once, and the save, with the focus still in
// the box or after Tab, stores rows that agree with the screen and with each
// other.
TEST_F(CounterFigures, AnEmptiedFooterBoxOfASavedBillIsRecalculated) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    FrmSalCounterTP& w = scanned();
    QApplication::setActiveWindow(&w);
    for (const bool tab : {false, true}) {
        SCOPED_TRACE(tab ? "after Tab" : "Alt+S in the box");
        if (tab) {
            ASSERT_TRUE(testing_support::ActivateAgain(&w));
            typeAt(w, 1, colRetlCode, "SOAP1");
        }
        // A bill of 100 less a discount of 10.
        w.TxtDiscVal->setFocus();
        w.TxtDiscVal->selectAll();
        QTest::keyClicks(w.TxtDiscVal, "10");
        QTest::keyClick(w.TxtDiscVal, Qt::Key_Tab);
        w.CmdSave->click();
        const qint32 bill = scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt();
        const auto stored = [this, bill](const char* sql) {
            return scalar(db::cnYear, sql, {bill}).toDouble();
        };
        ASSERT_DOUBLE_EQ(stored("SELECT DocAmt FROM File1 WHERE File1Id = (SELECT File1Id FROM "
                                "SP WHERE SPId = ?)"),
                         90);
        ASSERT_TRUE(testing_support::ActivateAgain(&w));
        w.DispDoc(bill);
        w.CmdEdit->click();
        w.TxtDiscVal->setFocus();
        w.TxtDiscVal->selectAll();
        QTest::keyClick(w.TxtDiscVal, Qt::Key_Delete);
        EXPECT_EQ(w.TxtDiscRate->text(), "0.00");
        EXPECT_EQ(w.LblNet->text(), "100.00");
        if (tab) {
            QTest::keyClick(w.TxtDiscVal, Qt::Key_Tab);
            w.CmdSave->click();
        } else {
            QTest::keyClick(w.TxtDiscVal, Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);  // the mnemonic's click
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), tab ? 2 : 1);
        EXPECT_DOUBLE_EQ(stored("SELECT DiscRate FROM SP WHERE SPId = ?"), 0);
        EXPECT_DOUBLE_EQ(stored("SELECT DiscVal FROM SP WHERE SPId = ?"), 0);
        EXPECT_DOUBLE_EQ(stored("SELECT DocAmt FROM File1 WHERE File1Id = (SELECT File1Id FROM "
                                "SP WHERE SPId = ?)"),
                         100);
        // The ledger legs of the bill come to its net.
        EXPECT_DOUBLE_EQ(
            stored("SELECT abs(sum(CASE ActEffect WHEN '1' THEN Amt ELSE -Amt END)) "
                   "FROM File2 WHERE File1Id = (SELECT File1Id FROM SP WHERE SPId = ?)"),
            100);
    }
}

}  // namespace

namespace {

// Three packs of an eighth at 40: the line's quantity is the packs' 0.375
// and its amount 15.00 from that same quantity; the bill stores, posts and
// moves the stock of what the line shows.
TEST_F(CounterFigures, PacksGiveTheLineTheirQuantityAndTheAmountFromIt) {
    enterPacks();
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    soap = product("SOAP");
    batch("SOAP1", soap, "SOAP", {.salRate = 40, .mrp = 50});
    FrmSalCounterTP& w = open();
    ASSERT_EQ(w.settings().intPackEntry, 1);
    typeAt(w, 1, colRetlCode, "SOAP1");
    FrmPackQty::setResponder([](FrmPackQty& d) {
        d.show();
        testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 1, "3");
        testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 2, "0.125");
        d.CmdSave->click();
    });
    boxes.answer(platform::vbOK);  // "Record saved."
    w.Fg->setRow(1);
    w.Fg->setCol(colQty);
    w.Fg->setFocus();
    QTest::keyClick(w.Fg, Qt::Key_F5);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Record saved.");
    EXPECT_EQ(cell(w, 1, colPack), "3.00");
    EXPECT_EQ(cell(w, 1, colQty), "0.375");
    EXPECT_EQ(cell(w, 1, colAmount), "15.00");
    EXPECT_EQ(w.LblNet->text(), "15.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear, "SELECT Qty || '/' || Rate FROM SPDet WHERE PrdId = ?", {soap})
                  .toString(),
              "0.375/40.0");
    EXPECT_DOUBLE_EQ(scalar(db::cnYear, "SELECT Qty FROM SF2 WHERE PrdId = ?", {soap}).toDouble(),
                     0.375);
    EXPECT_DOUBLE_EQ(scalar(db::cnYear, "SELECT max(DocAmt) FROM File1").toDouble(), 15);
    EXPECT_EQ(scalar(db::cnYear, "SELECT Qty1 || '/' || Qty2 FROM SPDetQty").toString(),
              "3.0/0.125");
}

// A break-up the line refuses (an amount too large, or no quantity: a
// quantity per pack of 0 or cleared) stays in the dialog with the box that
// says why, and nothing is written: the line keeps its earlier packs, and
// the bill saved keeps packs that come to the line's quantity.
TEST_F(CounterFigures, ABreakUpTheLineRefusesLeavesTheEarlierOne) {
    FrmSalCounterTP& w = packCounter();
    const struct {
        const char* perPack;
        QString box;
    } cases[] = {{"10000000000", kWorkedOut},
                 {"0", "Quantity can not be zero."},
                 {"", "Quantity can not be zero."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPack);
        typeAt(w, 1, colRetlCode, "SOAP1");
        threeEighths(w);
        boxes.clear();
        boxes.answer(platform::vbOK);
        bool keptOpen = false;
        packsByF5(w, [&](FrmPackQty& d) {
            d.show();
            EXPECT_EQ(d.fg->TextMatrix(1, 2), "0.125");
            testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 2, c.perPack);
            QTest::keyClick(d.fg, Qt::Key_F12);
            keptOpen = d.isVisible();
            d.CmdClose->click();
        });
        EXPECT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, c.box);
        EXPECT_TRUE(keptOpen);
        EXPECT_EQ(cell(w, 1, colPack), "3.00");
        EXPECT_EQ(cell(w, 1, colQty), "0.375");
        EXPECT_EQ(cell(w, 1, colAmount), "15.00");
        boxes.clear();
        w.CmdSave->click();
        EXPECT_EQ(lastBill("SELECT Qty || '/' || Qty4 FROM SPDet"), "0.375/3.0");
        EXPECT_EQ(lastBill("SELECT group_concat(Qty1 || '/' || Qty2) FROM SPDetQty"), "3.0/0.125");
    }
}

// The break-up emptied and taken: the line has no packs any more and keeps
// its quantity, and the bill is saved without pack rows.
TEST_F(CounterFigures, AnEmptyBreakUpTakesTheLinesPacksAway) {
    FrmSalCounterTP& w = packCounter();
    typeAt(w, 1, colRetlCode, "SOAP1");
    threeEighths(w);
    boxes.clear();
    boxes.answer(platform::vbOK);
    packsByF5(w, [](FrmPackQty& d) {
        d.show();
        testing_support::TypeIntoCell(d.fg, d.txtGrid, 1, 1, "");
        QTest::keyClick(d.fg, Qt::Key_F12);
    });
    EXPECT_EQ(boxes.last().prompt, "Record saved.");
    EXPECT_EQ(cell(w, 1, colPack), "");
    EXPECT_EQ(cell(w, 1, colQty), "0.375");
    w.CmdSave->click();
    EXPECT_EQ(lastBill("SELECT Qty || '/' || Qty4 FROM SPDet"), "0.375/0.0");
    EXPECT_EQ(lastBill("SELECT count(*) FROM SPDetQty"), "0");
}

// A quantity typed over a line's packs (also one a ten-thousandth away from
// theirs), or a repeated scan adding one to it, leaves no break-up behind:
// the line shows no packs, and the bill saves the quantity it shows without
// pack rows. The keys go to whatever has the keyboard, as the cashier's do.
TEST_F(CounterFigures, AQuantityChangedOtherwiseThanByPacksTakesThemAway) {
    FrmSalCounterTP& w = packCounter();
    const struct {
        const char* how;
        int row;
        int col;
        const char* text;
        const char* qty;
        const char* saved;  // SPDet's Qty and Pack
    } cases[] = {{"typed", 1, colQty, "5", "5", "5.0/0.0"},
                 {"typed a ten-thousandth more", 1, colQty, "0.3751", "0.3751", "0.3751/0.0"},
                 {"typed a ten-thousandth less", 1, colQty, "0.3749", "0.3749", "0.3749/0.0"},
                 {"scanned again", 2, colRetlCode, "SOAP1", "1.375", "1.375/0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        typeAt(w, 1, colRetlCode, "SOAP1");
        threeEighths(w);
        // Back from the pack dialog, once its closing is done.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&w);
        w.Fg->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w.Fg);
        w.Fg->setRow(c.row);
        w.Fg->setCol(c.col);
        testing_support::TypeAtScannerSpeed(c.text);
        testing_support::PressKey(Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, colQty), c.qty);
        EXPECT_EQ(cell(w, 1, colPack), "");
        boxes.clear();
        w.CmdSave->click();
        EXPECT_EQ(lastBill("SELECT Qty || '/' || Qty4 FROM SPDet"), c.saved);
        EXPECT_EQ(lastBill("SELECT count(*) FROM SPDetQty"), "0");
    }
}

// A saved bill shown and changed: saved again as it is, its packs stay;
// its line's quantity typed anew, the packs go with the change.
TEST_F(CounterFigures, ASavedBillKeepsItsPacksUntilItsQuantityIsChanged) {
    FrmSalCounterTP& w = packCounter();
    typeAt(w, 1, colRetlCode, "SOAP1");
    threeEighths(w);
    w.CmdSave->click();
    const qint32 bill = scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt();
    const struct {
        const char* qty;  // typed into the line; nullptr: nothing changed
        const char* saved;
        const char* packRows;
    } cases[] = {{nullptr, "0.375/3.0", "3.0/0.125"}, {"2", "2.0/0.0", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qty ? c.qty : "unchanged");
        ASSERT_TRUE(testing_support::ActivateAgain(&w));  // after the payment dialog
        w.DispDoc(bill);
        w.CmdEdit->click();
        if (c.qty) {
            EXPECT_EQ(cell(w, 1, colPack), "3.00");
            typeAt(w, 1, colQty, c.qty);
            EXPECT_EQ(cell(w, 1, colPack), "");
        }
        boxes.clear();
        w.CmdSave->click();
        EXPECT_EQ(scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt(), bill);
        EXPECT_EQ(lastBill("SELECT Qty || '/' || Qty4 FROM SPDet"), c.saved);
        EXPECT_EQ(lastBill("SELECT coalesce(group_concat(Qty1 || '/' || Qty2), '') FROM SPDetQty"),
                  c.packRows);
    }
}

// Credit days typed past the last date the due date picker holds are
// refused when the box is left and at the save; pasted, the box takes
// digits only. An account's credit days are put in the box as whole days
// that picker shows, so the bill's days and its bill-wise due date agree.
TEST_F(CounterFigures, TheCreditDaysAreHeldToTheLastDueDate) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    soap = product("SOAP");
    batch("SOAP1", soap, "SOAP", {.salRate = 100, .mrp = 120});
    const qint32 far = companies.addAccount(newId, "Far Traders", 4);
    const qint32 half = companies.addAccount(newId, "Half Traders", 4);
    const struct {
        qint32 act;
        double days;
    } limits[] = {{far, 99999999}, {half, 7.5}};
    for (const auto& limit : limits)
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActLimitDays, "
                             "ActId) VALUES (?, ?, 20000, ?, ?)",
                             {limit.act, newId, limit.days, limit.act}));
    FrmSalCounterTP& w = open(DecideOfDocId(141));
    QApplication::setActiveWindow(&w);
    const QDate billDate = w.DTPDate->date();
    const auto lastBill = [this](const char* sql) {
        return scalar(db::cnYear, QString(sql) + " = (SELECT max(SPId) FROM SP)").toString();
    };
    const auto startBill = [&](qint32 act) {
        testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(act),
                                      testing_support::ChooseBy::Keys);
        typeAt(w, 1, colRetlCode, "SOAP1");
    };
    const auto saved = [&](const QString& days, const QDate& due) {
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        EXPECT_EQ(lastBill("SELECT DueDays FROM SP WHERE SPId"), days);
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT DueDate FROM AgA1 WHERE DocId = 141 AND DocNo = (SELECT DocNo "
                         "FROM SP WHERE SPId = (SELECT max(SPId) FROM SP))")
                      .toString()
                      .left(10),
                  due.toString(Qt::ISODate));
    };
    const QDate last(9999, 12, 31);
    const struct {
        qint32 act;
        QString days;
        QDate due;
    } filled[] = {{far, QString::number(billDate.daysTo(last)), last},
                  {half, "7", billDate.addDays(7)}};
    for (const auto& f : filled) {
        SCOPED_TRACE(f.days.toStdString());
        startBill(f.act);
        EXPECT_EQ(w.txtDueDays->text(), f.days);
        EXPECT_EQ(w.DTPDueDate->date(), f.due);
        w.CmdSave->click();
        saved(f.days, f.due);
    }

    startBill(half);
    const qint64 bills = scalar(db::cnYear, "SELECT count(*) FROM SP").toLongLong();
    const QString past = "\"99999999\" days would make the document due after 31/Dec/9999.";
    const auto typePast = [&] {
        w.txtDueDays->setFocus();
        w.txtDueDays->selectAll();
        QTest::keyClicks(w.txtDueDays, "99999999");
        boxes.clear();
        boxes.answer(platform::vbOK);
    };
    const auto refusedOnce = [&] {
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, past);
        EXPECT_EQ(QApplication::focusWidget(), w.txtDueDays);
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toLongLong(), bills);
    };
    // Left with Tab, with a click on Save (told once), and saved with the
    // focus still in the box.
    typePast();
    QTest::keyClick(w.txtDueDays, Qt::Key_Tab);
    refusedOnce();
    typePast();
    QTest::mouseClick(w.CmdSave, Qt::LeftButton);
    refusedOnce();
    boxes.clear();
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    refusedOnce();
    boxes.clear();

    // Pasted: a text of digits goes in and is read whole at the save; any
    // other text is not taken at all.
    for (const QString& text : testing_support::FigureTexts()) {
        SCOPED_TRACE(text.toStdString());
        w.txtDueDays->selectAll();
        QTest::keyClicks(w.txtDueDays, "30");
        w.txtDueDays->selectAll();
        testing_support::PasteInto(w.txtDueDays, text);
        const bool digits = QRegularExpression("^\\d+$").match(text).hasMatch();
        EXPECT_EQ(w.txtDueDays->text(), digits ? text : QString("30"));
        if (!digits) continue;
        boxes.answer(platform::vbOK);
        w.CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, testing_support::TooLargeBox(text));
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toLongLong(), bills);
        boxes.clear();
    }
    w.txtDueDays->selectAll();
    QTest::keyClicks(w.txtDueDays, "30");
    w.CmdSave->click();
    saved("30", billDate.addDays(30));
}

// A tender pasted as it is written and the payment taken by F11 with the
// focus still in its box: the dialog shows the tender and change the bill
// keeps, the bill stores the tender, and the print is handed them.
TEST_F(CounterFigures, ATenderTakenByItsKeyIsShownStoredAndPrintedAsKept) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE OldId = 2 AND DocId = 135"));
    ASSERT_TRUE(db::exec(db::cnSet,
                         "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) VALUES "
                         "((SELECT coalesce(max(PrnFrmtId), 0) + 1 FROM PrnFrmt), ?, 2, 135, "
                         "'30')",
                         {newId}));
    printing::SetPrinterListSource({});
    platform::setPrinterHandOver(
        [](const platform::PrinterHandOver&) { return platform::HandOverResult{}; });
    double tendered = -1, change = -1;
    const printing::ScopedTextLayout spy("PrintBillSumbra", [&](const printing::LayoutCall& call) {
        tendered = call.request->tendered;
        change = call.request->change;
        return platform::db::Result{};
    });
    FrmSalCounterTP& w = scanned();
    QString shown;
    frmPayMode::setResponder([&](frmPayMode& d) {
        d.txtTenderAmt->selectAll();
        testing_support::PasteInto(d.txtTenderAmt, "1,000");
        QTest::keyClick(d.txtTenderAmt, Qt::Key_F11);
        shown = d.txtTenderAmt->text() + " / " + d.txtChange->text();
    });
    QTest::keyClick(w.Fg, Qt::Key_F12);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    EXPECT_EQ(shown, "1000.00 / 900.00");
    EXPECT_DOUBLE_EQ(scalar(db::cnYear, "SELECT AmtRct FROM SP").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(tendered, 1000);
    EXPECT_DOUBLE_EQ(change, 900);
}

// A credit bill saved from elsewhere with days of 7.5 or 99999999, shown,
// edited and saved again with its days passed by Tab or with the focus
// still in their box: the days saved are the whole days the picker shows,
// with the bill-wise due date after them.
TEST_F(CounterFigures, OldDueDaysSavedAgainUnchangedAreTheDaysShown) {
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    soap = product("SOAP");
    batch("SOAP1", soap, "SOAP", {.salRate = 100, .mrp = 120});
    const qint32 act = companies.addAccount(newId, "Near Traders", 4);
    FrmSalCounterTP& w = open(DecideOfDocId(141));
    QApplication::setActiveWindow(&w);
    const QDate billDate = w.DTPDate->date();
    testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(act),
                                  testing_support::ChooseBy::Keys);
    typeAt(w, 1, colRetlCode, "SOAP1");
    w.CmdSave->click();
    ASSERT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    const qint32 bill = scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt();
    const QDate last(9999, 12, 31);
    const struct {
        QVariant stored;
        qint64 days;
    } cases[] = {{"7.5", 7}, {7.5, 7}, {99999999, billDate.daysTo(last)}};
    for (const auto& c : cases)
        for (const bool tab : {true, false}) {
            SCOPED_TRACE(c.stored.toString().toStdString() + (tab ? " tab" : " in box"));
            ASSERT_TRUE(
                db::exec(db::cnYear, "UPDATE SP SET DueDays = ? WHERE SPId = ?", {c.stored, bill}));
            ASSERT_TRUE(testing_support::ActivateAgain(&w));
            w.DispDoc(bill);
            w.CmdEdit->click();
            w.txtDueDays->setFocus();
            if (tab) QTest::keyClick(w.txtDueDays, Qt::Key_Tab);
            w.CmdSave->click();
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            boxes.clear();
            EXPECT_EQ(
                scalar(db::cnYear, "SELECT DueDays FROM SP WHERE SPId = ?", {bill}).toString(),
                QString::number(c.days));
            EXPECT_EQ(scalar(db::cnYear,
                             "SELECT DueDate FROM AgA1 WHERE DocId = 141 AND DocNo = (SELECT "
                             "DocNo FROM SP WHERE SPId = ?)",
                             {bill})
                          .toString()
                          .left(10),
                      billDate.addDays(c.days).toString(Qt::ISODate));
        }
}

// A quantity typed into the line's cell and not yet taken by Enter, the bill
// saved by its key (F12, F11) with the cell still open: the save takes the
// figure as Enter would, and stores the line the screen shows.
TEST_F(CounterFigures, AFigureStillInItsCellIsTakenBySaveKeys) {
    saveWithoutPrinting();
    FrmSalCounterTP& w = scanned();
    QApplication::setActiveWindow(&w);
    int saved = 0;
    for (const Qt::Key key : {Qt::Key_F12, Qt::Key_F11}) {
        SCOPED_TRACE(key == Qt::Key_F12 ? "F12" : "F11");
        if (saved > 0) typeAt(w, 1, colRetlCode, "SOAP1");
        w.Fg->setFocus();
        w.Fg->setRow(1);
        w.Fg->setCol(colQty);
        QTest::keyClicks(w.Fg, "5");
        ASSERT_TRUE(w.txtGrid->isVisible());
        QTest::keyClick(w.txtGrid, key);
        QCoreApplication::processEvents();
        ++saved;
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM SP").toInt(), saved);
        EXPECT_EQ(scalar(db::cnYear,
                         "SELECT Qty || '/' || Rate FROM SPDet WHERE SPId = (SELECT max(SPId) "
                         "FROM SP)")
                      .toString(),
                  "5.0/80.0");
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
    }
}

}  // namespace
