// The trade document screens offscreen: load, numbering, walk, display,
// the grid's keys and commits, the date rule and closing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/query_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/trade/QuotationTermGrid.h"
#include "support/box_recorder.h"
#include "trade_screen_fixture.h"

using namespace sales::trade;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

using State = TradeDocScreen::State;

// Drives one screen at a time as a user would, through its boxes, buttons and grid keys, and reads
// the result from its state, labels and cells. Setting a box's text from code moves no focus, so
// the tests call the _Validate handlers themselves where leaving the box matters. Answers to
// message boxes are queued in a BoxRecorder before the action that raises them.
class TradeScreens : public trade_testing::TradeScreenTest {
  protected:
    // A new document under the prefix, answering the question Yes.
    void startNew(TradeKind kind, const QString& prefix = "INV") {
        open(kind);
        BoxRecorder boxes;
        // The challan starts without a question, so an answer is queued only for the other kinds.
        if (kind != TradeKind::Challan) boxes.answer(platform::vbYes);
        screen->TxtDocPrefix->setText(prefix);
        screen->CmdNew->click();
        ASSERT_EQ(screen->state(), State::New);
    }
};

// ---- Frame ----------------------------------------------------------------------

TEST_F(TradeScreens, TheLatestDatedDocumentsPrefixIsProposed) {
    // The later dated document is inserted first, so a choice by insertion order or highest id
    // would propose OLD and fail.
    addDoc(7, "NEW", 1, "2024-06-01");
    addDoc(7, "OLD", 1, "2024-04-10");
    open(TradeKind::Invoice);
    EXPECT_EQ(screen->TxtDocPrefix->text(), "NEW");
    EXPECT_TRUE(screen->TxtDocNo->text().isEmpty());
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_FALSE(screen->Fg->isEnabled());
}

TEST_F(TradeScreens, AChallanWithoutItsSettingsRowIsToldFourTimesAndShowsTwoDecimals) {
    setChallanOptions(QString());
    BoxRecorder boxes;
    // Each of the four missing settings raises its own box, and each box needs an answer waiting.
    for (int i = 0; i < 4; ++i) boxes.answer(platform::vbOK);
    open(TradeKind::Challan);
    ASSERT_EQ(boxes.boxes().size(), 4);
    EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith(
        "You have not defined that how the discount is to be calculated.Please go the menu"));
    EXPECT_TRUE(boxes.boxes()[3].prompt.endsWith("select 'Exempted Rate Option'"));
    EXPECT_EQ(boxes.boxes()[2].title, "Informative message");
    // RateDecimals stays 0 when there are no settings, and RateText turns that 0 into two decimals
    // rather than none: 12.5 becomes "12.50".
    EXPECT_EQ(screen->RateDecimals(), 0);
    EXPECT_EQ(RateText(12.5, screen->RateDecimals()), "12.50");
}

TEST_F(TradeScreens, ADatePastTheYearBecomesItsLastDay) {
    for (TradeKind kind : {TradeKind::Invoice, TradeKind::Quotation}) {
        open(kind);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // One day past the year's last day, the smallest overrun. The quotation corrects the date
        // as soon as it changes, whereas the invoice waits for the validate call, so its box count
        // is still 0 just after this line.
        screen->DTPDate->setDate(QDate(2025, 4, 1));
        if (kind == TradeKind::Invoice) {
            EXPECT_EQ(boxes.boxes().size(), 0);  // only when the picker is left
            screen->DTPDate_Validate();
        }
        EXPECT_EQ(screen->DTPDate->date(), QDate(2025, 3, 31));
        EXPECT_TRUE(boxes.last().prompt.startsWith("Date is after the selected financial year."));
    }
}

TEST_F(TradeScreens, CloseAsksByKind) {
    struct Case {
        TradeKind kind;
        bool asks;
        bool noPreselected;
    };
    // The invoice asks with No preselected, the challan asks with the first button preselected,
    // and the quotation closes at once. The quotation gets no queued answer, and its empty box
    // list proves that nothing was asked.
    for (const Case& c :
         {Case{TradeKind::Invoice, true, true}, Case{TradeKind::Challan, true, false},
          Case{TradeKind::Quotation, false, false}}) {
        open(c.kind);
        BoxRecorder boxes;
        if (c.asks) boxes.answer(platform::vbNo);
        screen->CmdClose->click();
        if (!c.asks) {
            EXPECT_TRUE(boxes.boxes().isEmpty());
            EXPECT_FALSE(screen->isVisible());
            continue;
        }
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
        // The style is a set of flags, so the default button is masked out instead of comparing
        // the whole value.
        EXPECT_EQ((boxes.last().style & platform::vbDefaultButton2) != 0, c.noPreselected);
        EXPECT_TRUE(screen->isVisible());  // No keeps it open
    }
}

// ---- Numbers, walk, display --------------------------------------------------------

TEST_F(TradeScreens, ATypedPrefixFindsItsSeriesWhateverItsCase) {
    const qint32 spId = addDoc(7, "INV", 1, "2024-05-01", {250, 100});
    open(TradeKind::Invoice);
    // The leading space and the lower case must both be ignored to reach series INV. Its only
    // document has number 1, so the proposed number is 1 + 1 = 2; an unmatched prefix would not
    // continue that series.
    screen->TxtDocPrefix->setText(" inv");
    screen->TxtDocPrefix_Validate();
    EXPECT_EQ(screen->TxtDocNo->text(), "2");
    // A number already in the series loads its document instead of offering a new one. The two
    // lines of 250 and 100 give the gross of 350.00, and with no discount or tax the net is the
    // same.
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    EXPECT_EQ(screen->state(), State::Shown);
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->lngTemp, spId);
    EXPECT_EQ(cell(1, 6), "250.00");
    EXPECT_EQ(cell(3, 0), "3");  // the entry row
    EXPECT_EQ(screen->LblGross->text(), "350.00");
    EXPECT_EQ(screen->LblNet->text(), "350.00");
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
}

TEST_F(TradeScreens, AFreeNumberAsksByKindAndTheChallanStartsAtOnce) {
    struct Case {
        TradeKind kind;
        const char* question;
    };
    for (const Case& c : {Case{TradeKind::Invoice, "Do you want to add new Sales bill?"},
                          Case{TradeKind::Return, "Do you want to add new sales return?"},
                          Case{TradeKind::Quotation, "Do you want to add new Quotation?"},
                          Case{TradeKind::Challan, ""}}) {
        open(c.kind);
        BoxRecorder boxes;
        // The same free number is tried twice: the first answer, No, must leave the screen in
        // browse state, and the second, Yes, starts the document. The challan has an empty
        // question and therefore reaches the new state on the first try.
        if (*c.question) boxes.answer(platform::vbNo).answer(platform::vbYes);
        screen->TxtDocNo->setText("5");
        screen->TxtDocNo_Validate();
        if (*c.question) {
            EXPECT_EQ(boxes.last().prompt, c.question);
            EXPECT_EQ(boxes.last().title, "Question");
            EXPECT_EQ(screen->state(), State::Browse);  // No keeps the screen as it was
            screen->TxtDocNo->setText("5");
            screen->TxtDocNo_Validate();
        }
        EXPECT_EQ(screen->state(), State::New);
        EXPECT_TRUE(screen->NewDoc());
        // The typed number is kept for the new document.
        EXPECT_EQ(screen->TxtDocNo->text(), "5");
        EXPECT_FALSE(screen->CmdNew->isEnabled());
        EXPECT_TRUE(screen->Fg->isEnabled());
    }
}

TEST_F(TradeScreens, TheWalkSaysWhereTheSeriesEnds) {
    const qint32 first = addDoc(7, "A", 1, "2024-05-01");
    const qint32 second = addDoc(7, "A", 2, "2024-05-02");
    open(TradeKind::Invoice);
    screen->TxtDocPrefix->setText("A");
    // With no number to walk from, the first step up lands on the lowest number of the series.
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, first);
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, second);
    BoxRecorder boxes;
    // One answer for each end of the series. The steps between the two documents raise no box, so
    // the first cmdDown below uses none and only the second meets the start.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    // Running into the end leaves the shown document in place.
    EXPECT_EQ(screen->lngTrnId, second);
    screen->cmdDown->click();
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "First Bill of the series");
    EXPECT_EQ(screen->lngTrnId, first);
}

TEST_F(TradeScreens, TheChallanSaysDCAndAnEmptySeriesHasNoRecords) {
    addDoc(10, "D", 1, "2024-05-01");
    open(TradeKind::Challan);
    BoxRecorder boxes;
    // The first answer is for the end of series D, the second for the empty series Z. The first
    // cmdUp only shows the single document; the second finds nothing after it.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->TxtDocPrefix->setText("D");
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last DC of the series");
    screen->TxtDocPrefix->setText("Z");
    screen->TxtDocPrefix_Validate();
    screen->cmdDown->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search DC");
    EXPECT_EQ(screen->state(), State::Browse);

    // Only a challan was added, so the invoice has no documents to walk either, and the same empty
    // case shows the title that its kind uses.
    open(TradeKind::Invoice);
    BoxRecorder more;
    more.answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(more.last().title, "Search Bill");
}

TEST_F(TradeScreens, AnEmptiedNumberBoxBringsBackTheLatestPrefix) {
    addDoc(7, "INV", 1, "2024-05-01");
    open(TradeKind::Invoice);
    screen->TxtDocPrefix->setText("X");
    screen->TxtDocNo->setText("1");
    BoxRecorder boxes;
    // X has no documents, so number 1 is free and Yes starts a new document under it.
    boxes.answer(platform::vbYes);
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), State::New);
    // Emptying the number gives up the document being started: the screen returns to browse state
    // and the prefix goes back to INV, not to the X that was typed.
    screen->TxtDocNo->clear();
    screen->TxtDocNo_Validate();
    EXPECT_EQ(screen->TxtDocPrefix->text(), "INV");
    EXPECT_EQ(screen->state(), State::Browse);
}

TEST_F(TradeScreens, ASearchShowsTheChosenDocumentAndACancelledOneTheOneBefore) {
    const qint32 spId = addDoc(11, "R", 4, "2024-05-01", {80});
    open(TradeKind::Return);
    // The responder stands in for the user at the dialog. The chosen id travels through the shared
    // context, so it has to be set before accept lets the screen go on and read it.
    core::frmSearchDoc::setResponder([spId](core::frmSearchDoc& search) {
        core::ctx().lngSrchDocId = spId;
        search.accept();
    });
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);  // no document today
    screen->CmdSearch->click();
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->TxtDocNo->text(), "4");
    // Cancelling must bring back the document that was shown before the search, not an empty
    // screen.
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& search) { search.cmdCancel->click(); });
    boxes.answer(platform::vbOK);
    screen->CmdSearch->click();
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(screen->state(), State::Shown);
    // The responder belongs to the dialog class and not to this screen, so it would outlive the
    // test and answer searches made by later ones.
    core::frmSearchDoc::setResponder({});
}

// A drill-down asking an open screen for a document: shown in browse or shown
// state, ignored while a document is typed.
TEST_F(TradeScreens, ADrillDownToAnOpenScreenShowsTheDocumentUnlessOneIsTyped) {
    const qint32 spId = addDoc(7, "INV", 1, "2024-05-01");
    open(TradeKind::Invoice);
    // The request is a document id left in the shared context. Activation takes it and sets it
    // back to 0, so that one request is served once.
    core::ctx().lngShowTrnId = spId;
    screen->Form_Activate();
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);

    // With a new document open the request is dropped, not postponed: the id is cleared although
    // nothing is shown, so it can't replace a document later on.
    startNew(TradeKind::Invoice, "NEW");
    core::ctx().lngShowTrnId = spId;
    screen->Form_Activate();
    EXPECT_EQ(screen->state(), State::New);
    EXPECT_EQ(screen->lngTrnId, 0);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
}

// In the main window the open screen learns of the request when its child
// window is brought forward.
TEST_F(TradeScreens, ADrillDownReachesTheOpenScreenWhenItsWindowComesForward) {
    const qint32 spId = addDoc(10, "D", 2, "2024-05-01");
    QMdiArea area;
    area.show();
    auto* challan = new TradeDocScreen(TradeKind::Challan);
    // The area takes ownership of the screen and deletes it with its subwindow, so the test must
    // not delete it.
    QMdiSubWindow* challanWindow = area.addSubWindow(challan);
    challanWindow->show();
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    // The other window has to be active first, because activating a window that is already active
    // changes nothing. The request is placed between the two activations, so only bringing the
    // challan forward can deliver it.
    area.setActiveSubWindow(other);
    core::ctx().lngShowTrnId = spId;
    area.setActiveSubWindow(challanWindow);
    EXPECT_EQ(challan->lngTrnId, spId);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
}

TEST_F(TradeScreens, ADrillDownAtLoadShowsTheDocumentButTheQuotationIgnoresIt) {
    const qint32 spId = addDoc(10, "D", 3, "2024-05-01", {40});
    // The request is set before the screen opens, so loading has to pick it up without a separate
    // activation by the test.
    core::ctx().lngShowTrnId = spId;
    open(TradeKind::Challan);
    EXPECT_EQ(screen->lngTrnId, spId);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    core::ctx().lngShowTrnId = spId;
    open(TradeKind::Quotation);
    EXPECT_EQ(screen->lngTrnId, 0);
    // The quotation neither shows nor consumes the request; the id is still there after loading.
    EXPECT_EQ(core::ctx().lngShowTrnId, spId);
}

// ---- Grid ------------------------------------------------------------------------

TEST_F(TradeScreens, EnterOnTheEmptyNameOfTheLastRowLeavesTheGridButNotOnTheReturn) {
    startNew(TradeKind::Invoice);
    screen->Fg->setFocus();
    // Row 1 is still the empty entry row and column 2 holds the name. Enter there ends line entry
    // on an invoice and hands the focus on, while a return just moves to column 3.
    at(1, 2);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_FALSE(screen->Fg->hasFocus());

    startNew(TradeKind::Return, "R");
    screen->Fg->setFocus();
    at(1, 2);
    QTest::keyClick(screen->Fg, Qt::Key_Return);
    EXPECT_EQ(screen->Fg->Col(), 3);
}

TEST_F(TradeScreens, ACodeFillsTheLineAndAnUnknownCodeIsRefused) {
    addProduct("Blue Pen", "PEN", 12.5);
    startNew(TradeKind::Invoice);
    BoxRecorder boxes;
    // The unknown code needs one acknowledgement. The later, valid code must raise no further box.
    boxes.answer(platform::vbOK);
    typeCell(1, 1, "XYZ");
    EXPECT_EQ(boxes.last().prompt, "There is no product with this code!");
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_TRUE(screen->txtGrid->isVisible());  // the editor keeps the code
    EXPECT_EQ(screen->txtGrid->text(), "XYZ");
    // The lookup ignores case and outer spaces, but the cell keeps the text as typed. The line
    // starts with quantity 1, so the amount is 1 x 12.50 = 12.50, and a new entry row brings the
    // grid to header, line and entry row, 3 in all.
    screen->txtGrid->setText("pen ");
    QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), "pen ");
    EXPECT_EQ(cell(1, 2), "Blue Pen");
    EXPECT_EQ(cell(1, 4), "1.00");
    EXPECT_EQ(cell(1, 6), "12.50");
    EXPECT_EQ(cell(1, 10), "12.50");
    EXPECT_EQ(cell(2, 0), "2");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->LblNet->text(), "12.50");
}

TEST_F(TradeScreens, EmptyingTheCodeOfAMiddleLineRemovesItAndLowersTheTotals) {
    // The prices are 10, 20, 30, 40 and 50, so the gross of 150.00 shows exactly which line leaves
    // it.
    for (int i = 1; i <= 5; ++i)
        addProduct(QStringLiteral("Item %1").arg(i), QStringLiteral("C%1").arg(i), i * 10);
    startNew(TradeKind::Invoice);
    for (int i = 1; i <= 5; ++i) typeCell(i, 1, QStringLiteral("C%1").arg(i));
    ASSERT_EQ(screen->LblGross->text(), "150.00");
    // Committing an empty code deletes the line of 30, leaving 150 - 30 = 120. The lines below
    // move up and are renumbered, so Item 4 now carries serial 3, and six rows remain: header,
    // four lines and the entry row.
    typeCell(3, 1, "");
    EXPECT_EQ(screen->Fg->Rows(), 6);
    EXPECT_EQ(cell(3, 0), "3");
    EXPECT_EQ(cell(3, 2), "Item 4");
    EXPECT_EQ(cell(4, 2), "Item 5");
    EXPECT_EQ(screen->LblGross->text(), "120.00");
}

TEST_F(TradeScreens, ALineThatFailsItsRowCheckKeepsTheCursor) {
    struct Case {
        TradeKind kind;
        int zeroCol;  // the figure set to 0
        const char* message;
    };
    addProduct("Pen", "PEN", 10);
    for (const Case& c : {Case{TradeKind::Invoice, 10, "Amount should not be less than or zero."},
                          Case{TradeKind::Challan, 4, "Quantity should not be zero."}}) {
        startNew(c.kind, "K");
        typeCell(1, 1, "PEN");
        // The zero is written straight into the document, because an edit through the grid would
        // go through the commit of that cell. The invoice judges a row by its amount, the challan
        // by its quantity.
        screen->document().setCellAt(1, c.zeroCol, "0.00");
        at(1, 1);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // Leaving the row triggers the check. A refusal puts the cursor back on row 1, where the
        // line can be corrected.
        screen->Fg->setRow(2);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(screen->Fg->Row(), 1);
    }
}

// Cancel throws the document away: a line its quantity forced to 0 is no
// reason to stop it.
TEST_F(TradeScreens, CancelAsksNothingOfALineWithoutAnAmount) {
    addProduct("Pen", "PEN", 10);
    startNew(TradeKind::Invoice, "K");
    typeCell(1, 1, "PEN");
    // Quantity and amount are both zero, the state in which leaving the row would raise the amount
    // message.
    screen->document().setCellAt(1, 4, "0");
    screen->document().setCellAt(1, 10, "0.00");
    at(1, 4);
    // No answer is queued, since the cancel has to go through without a box.
    BoxRecorder boxes;
    screen->CmdCancel->click();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    EXPECT_TRUE(cell(1, 2).isEmpty());
}

TEST_F(TradeScreens, AShownInvoiceTakesNoKeys) {
    addDoc(7, "INV", 1, "2024-05-01", {50});
    open(TradeKind::Invoice);
    screen->TxtDocPrefix->setText("INV");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    ASSERT_EQ(screen->state(), State::Shown);
    at(1, 4);
    // While a document is being typed a digit would open the editor on this cell. A shown document
    // ignores it, so the quantity stays 1.00.
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    EXPECT_EQ(cell(1, 4), "1.00");
}

// ---- Lines -----------------------------------------------------------------------

TEST_F(TradeScreens, AReturnLineIsRatedAtTheBillDate) {
    const qint32 prdId = addProduct("Cup", "CUP", 10, "2024-05-01");
    // A second rate of 20 applies from August, next to the 10 valid from May.
    testing_support::RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                                            {{"NewId", newId},
                                             {"PrdId", prdId},
                                             {"RateDate", "2024-08-01"},
                                             {"ActId", 0},
                                             {"RateType", "1"},
                                             {"SalRate", 20}});
    startNew(TradeKind::Return, "R");
    // The document date lies after both rates and the bill date between them, so a rate of 10.00
    // can only come from the bill date. Once the bill date also moves past August, the next line
    // gets 20.00.
    screen->DTPDate->setDate(QDate(2024, 9, 1));
    screen->DTPBillDate->setDate(QDate(2024, 6, 15));
    typeCell(1, 1, "CUP");
    EXPECT_EQ(cell(1, 5), "10.00");
    screen->DTPBillDate->setDate(QDate(2024, 9, 1));
    typeCell(2, 1, "CUP");
    EXPECT_EQ(cell(2, 5), "20.00");
}

TEST_F(TradeScreens, TheChallanShowsRatesWithItsRateDecimals) {
    // Under these options rates show three decimals, so 12.5 appears as "12.500" instead of the
    // two-decimal form used without settings.
    setChallanOptions("112221222221000030020");
    addProduct("Nib", "NIB", 12.5);
    startNew(TradeKind::Challan, "D");
    typeCell(1, 1, "NIB");
    EXPECT_EQ(cell(1, 6), "12.500");
    EXPECT_EQ(screen->Fg->Col(), 2);  // the code commit moves one column right
}

TEST_F(TradeScreens, FooterBoxesRecomputeAsTheyAreTyped) {
    addProduct("Desk", "DESK", 1000);
    startNew(TradeKind::Invoice);
    typeCell(1, 1, "DESK");
    // Sends real key presses, because text set from code skips a line edit's validator and its
    // textEdited signal.
    const auto typeBox = [](QLineEdit* box, const QString& text) {
        box->selectAll();  // as entering the box does
        QTest::keyClicks(box, text);
    };
    // The discount is 10% of 1000 = 100, leaving 900 as the base for the rest. Tax is 4% of 900 =
    // 36, the other amount of 14 works back to 14 / 900 = 1.56%, and the net is 900 + 36 + 14 =
    // 950.
    typeBox(screen->TxtDiscRate, "10");
    EXPECT_EQ(screen->TxtDiscVal->text(), "100.00");
    typeBox(screen->TxtSTaxRate, "4");
    typeBox(screen->TxtAOVal, "14");
    EXPECT_EQ(screen->TxtSTaxVal->text(), "36.00");
    EXPECT_EQ(screen->TxtAORate->text(), "1.56");
    EXPECT_EQ(screen->LblNet->text(), "950.00");
    // Nothing is selected first, so an accepted letter would be appended and show as "10x".
    QTest::keyClicks(screen->TxtDiscRate, "x");  // a letter never reaches a box
    EXPECT_EQ(screen->TxtDiscRate->text(), "10");
}

TEST_F(TradeScreens, AProductNameFillsTheLineAndAnUnknownOneIsRefusedByKind) {
    addProduct("Blue Pen", "PEN", 15);
    startNew(TradeKind::Invoice);
    // Space on the name column opens the product list, and Return in the list commits what stands
    // in its edit field.
    const auto typeName = [this](int row, const QString& name) {
        at(row, 2);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText(name);
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    };
    // Matched like a code, without regard to case or outer spaces, while the cell keeps the spaces
    // that were typed.
    typeName(1, " blue pen ");
    EXPECT_EQ(cell(1, 2), " blue pen ");
    EXPECT_EQ(cell(1, 1), "PEN");
    EXPECT_EQ(cell(1, 6), "15.00");
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->Fg->Col(), 3);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The whole name has to match, so the beginning of an existing one is refused and the list
    // stays open for another try.
    typeName(2, "blue");  // the first letters of a name find nothing
    EXPECT_EQ(boxes.last().prompt, "The following product not found in master.\nblue");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_TRUE(screen->cmbPrd->isVisible());

    startNew(TradeKind::Challan, "D");
    // Here the same failure becomes a question offering to add the product. No leaves column 14
    // empty, so the line takes up nothing from the unknown name.
    boxes.answer(platform::vbNo);
    typeName(1, "Red Pen");
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nRed Pen\n\nDo you want to add in "
              "master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_TRUE(cell(1, 14).isEmpty());
}

TEST_F(TradeScreens, AUnitIsFoundWhateverItsCaseAndShownAsTyped) {
    addProduct("Rope", "ROPE", 5);
    const qint32 metre = companies.addUnit(newId, "Metre", "MTR");
    startNew(TradeKind::Invoice);
    typeCell(1, 1, "ROPE");
    at(1, 5);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    // The unit is found by its short form MTR and not by its name Metre. The typed text stays in
    // column 5 and the matched id goes to column 12.
    screen->cmbUnit->setEditText(" mtr ");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(cell(1, 5), " mtr ");
    EXPECT_EQ(cell(1, 12), QString::number(metre));
    EXPECT_EQ(screen->Fg->Col(), 6);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    at(1, 5);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    screen->cmbUnit->setEditText("Dozen");
    QTest::keyClick(screen->cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nDozen");
    EXPECT_TRUE(screen->cmbUnit->isVisible());
}

// With the challan rate method 3 a line takes the party's last quotation:
// its rate, discount, tax and tax type.
TEST_F(TradeScreens, TheChallanTakesThePartysLastQuotation) {
    QString options(50, '0');
    // The rate method is read from index 21, counted from 0, of the options text; the assertion on
    // DCRateMethod below confirms that the screen picked it up.
    options[21] = '3';
    ASSERT_TRUE(
        db::exec(db::cnSys, "Update NewMst set NewRes1 = ? where NewId = ?", {options, newId}));
    const qint32 party = companies.addAccount(newId, "Mehta Stores", 4);
    const qint32 quotation =
        testing_support::DocumentFixture(newId, oldId)
            .addDocument(
                77, {{"DocPref", "Q"}, {"DocNo", 1}, {"DocDate", "2024-05-01"}, {"Act1Id", party}},
                {{"Nib", 1, 60, 0}});
    testing_support::DocumentFixture(newId, oldId)
        .setLineColumns(quotation, 1, {{"Disc1Rate", 10}, {"Disc2Rate", 5}, {"PrdExt5", "2"}});
    // The product came into being with the quotation's line, so its code is looked up by name
    // instead of being assumed.
    const QString code = db::database(db::cnMst).isOpen()
                             ? core::GetScalar(QLatin1String(db::cnMst),
                                               "Select PrdCode from PrdMst where PrdName = 'Nib'")
                                   .toString()
                             : QString();
    startNew(TradeKind::Challan, "D");
    ASSERT_EQ(screen->DCRateMethod(), 3);
    // The party is known by the id in the box's tag, not by its text. It has to be set before the
    // code is typed, because committing the code is what fetches the quotation's figures.
    platform::SetTag(screen->TxtParty, QString::number(party));
    typeCell(1, 1, code);
    // Traced from the quotation: 10% of 60 is a discount of 6.00, leaving 54.00; 5% tax on that is
    // 2.70; the total is 56.70. Type 2 is shown as CST.
    EXPECT_EQ(cell(1, 6), "60.00");
    EXPECT_EQ(cell(1, 8), "10.00");
    EXPECT_EQ(cell(1, 9), "6.00");
    EXPECT_EQ(cell(1, 10), "CST");
    EXPECT_EQ(cell(1, 11), "5.00");
    EXPECT_EQ(cell(1, 12), "2.70");
    EXPECT_EQ(cell(1, 13), "56.70");
    EXPECT_EQ(cell(1, 16), "2");
}

TEST_F(TradeScreens, AShownQuotationPicksItsPartyAndShowsItsTerms) {
    const qint32 party = companies.addAccount(newId, "Mehta Stores", 4);
    addTerm(1, "Payment");
    const qint32 spId =
        testing_support::DocumentFixture(newId, oldId)
            .addDocument(
                77, {{"DocPref", "Q"}, {"DocNo", 1}, {"DocDate", "2024-05-01"}, {"Act1Id", party}},
                {{"Nib", 2, 50, 10}});
    // The line is 2 x 50 = 100.00, less a discount of 10.00, plus the 4.50 set here, which gives
    // 94.50 for both the line and the net.
    testing_support::DocumentFixture(newId, oldId)
        .setLineColumns(spId, 1, {{"Disc1Rate", 10}, {"Disc2Val", 4.5}});
    // The value is stored against term 1, whose name comes from the term added above, so the terms
    // grid has to bring the two together in one row.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into SPTerm (SPTermId, SPId, TermId, TermVal) values (1, ?, 1, "
                         "'30 days')",
                         {spId}));
    open(TradeKind::Quotation);
    screen->TxtDocPrefix->setText("Q");
    screen->TxtDocNo->setText("1");
    screen->TxtDocNo_Validate();
    EXPECT_EQ(screen->CmbParty->currentData().toInt(), party);
    EXPECT_EQ(cell(1, 3), "2");
    EXPECT_EQ(cell(1, 6), "100.00");
    EXPECT_EQ(cell(1, 12), "94.50");
    EXPECT_EQ(screen->LblNet->text(), "94.50");
    EXPECT_EQ(screen->terms->fgTerm->TextMatrix(1, 1), "Payment");
    EXPECT_EQ(screen->terms->fgTerm->TextMatrix(1, 2), "30 days");
}

// The challan's line total is closed, and a tax type it does not know is
// refused with the list open.
TEST_F(TradeScreens, TheChallanLineTotalIsClosedAndAnUnknownTaxTypeRefused) {
    addProduct("Nib", "NIB", 10);
    startNew(TradeKind::Challan, "D");
    typeCell(1, 1, "NIB");
    // A digit on the total opens no editor, since the figure is worked out from the other columns.
    at(1, 13);
    QTest::keyClick(screen->Fg, Qt::Key_5);
    EXPECT_FALSE(screen->txtGrid->isVisible());
    at(1, 10);
    QTest::keyClick(screen->Fg, Qt::Key_Space);
    ASSERT_TRUE(screen->cmbPrdTax->isVisible());
    EXPECT_EQ(screen->cmbPrdTax->currentText(), "VAT");
    screen->cmbPrdTax->setEditText("GST");
    QTest::keyClick(screen->cmbPrdTax, Qt::Key_Return);
    EXPECT_TRUE(screen->cmbPrdTax->isVisible());
    EXPECT_TRUE(cell(1, 16).isEmpty());
    // The refused list is still open and takes the correction directly. Unlike units and product
    // names, the tax type is written in its own spelling, LST for the typed "lst", with its number
    // 3 in column 16.
    screen->cmbPrdTax->setEditText("lst");
    QTest::keyClick(screen->cmbPrdTax, Qt::Key_Return);
    EXPECT_EQ(cell(1, 10), "LST");
    EXPECT_EQ(cell(1, 16), "3");
    EXPECT_EQ(screen->Fg->Col(), 11);
}

TEST_F(TradeScreens, AFailingDisplayIsToldAndLeavesTheScreenInBrowseState) {
    const qint32 spId = addDoc(7, "INV", 1, "2024-05-01");
    open(TradeKind::Invoice);
    // With the line table gone, the document's header can still be read but its lines can't, so
    // the display fails partway. It must then end with no document at all, in browse state with id
    // 0, and not with half of one.
    ASSERT_TRUE(db::exec(db::cnYear, "Alter table SPDet rename to SPDetGone"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(screen->DispDoc(spId));
    EXPECT_TRUE(boxes.last().prompt.startsWith("Display "));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->state(), State::Browse);
    EXPECT_EQ(screen->lngTrnId, 0);
    // The table gets its name back so that whatever uses this database next finds it.
    ASSERT_TRUE(db::exec(db::cnYear, "Alter table SPDetGone rename to SPDet"));
}

TEST_F(TradeScreens, AnOldInvoiceWithoutCustomerKeepsItsPartyThere) {
    const qint32 party = companies.addAccount(newId, "Mehta Stores", 4);
    // The header names the party only in Act1Id and gives no CNTId, the case this test is about.
    const qint32 spId = testing_support::DocumentFixture(newId, oldId)
                            .addDocument(7,
                                         {{"DocPref", "INV"},
                                          {"DocNo", 1},
                                          {"DocDate", "2024-05-01"},
                                          {"Act1Id", party},
                                          {"Grp1Id", 2}},
                                         {{"Nib", 1, 50, 0}});
    open(TradeKind::Invoice);
    ASSERT_TRUE(screen->DispDoc(spId));
    EXPECT_EQ(screen->CmbParty->currentText(), "Mehta Stores");
    EXPECT_TRUE(screen->optCash->isChecked());
    // Displaying the document is not read-only here: DispDoc has stored the party's id in CNTId,
    // although nothing was edited or saved.
    EXPECT_EQ(count(db::cnYear, "Select CNTId from SP where SPId = ?", {spId}), party);
}

}  // namespace
