// The purchase window's save: its buttons and F12, the boxes of a refusal,
// the labels after "S&ave && Print Label (F12)", and a purchase made from a
// purchase order typed or chosen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/documents/FrmSrchOrd.h"
#include "purchase/documents/po_store.h"
#include "purchase/documents/register_screens.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "purchase_save_fixture.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/figure_texts.h"
#include "support/grid_typing.h"
#include "support/shown_document_check.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Stand-ins of the label window and the order search: they record what the
// purchase window handed them and play the user's part.
struct StandIns {
    static inline int labelsShown = 0;
    static inline int labelsPrinted = 0;
    static inline qint32 labelSpId = 0;
    static inline qint32 chosenOrder = 0;
};

class LabelStandIn : public QDialog {
  public:
    LabelStandIn() {
        auto* print = new QPushButton(this);
        print->setObjectName("CmdPrint");
        connect(print, &QPushButton::clicked, [] { ++StandIns::labelsPrinted; });
    }
    int exec() override {
        if (property("printOnly").toBool()) return 0;
        ++StandIns::labelsShown;
        StandIns::labelSpId = property("lngSpId").toInt();
        return 0;
    }
};

class OrderSearchStandIn : public QDialog {
  public:
    int exec() override {
        core::ctx().lngSrchDocId = StandIns::chosenOrder;
        return 0;
    }
};

class PurchaseSaveWindow : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled();
        StandIns::labelsShown = StandIns::labelsPrinted = StandIns::labelSpId = 0;
    }
    void TearDown() override {
        window.reset();
        PurSaveTest::TearDown();
    }
    // The purchase window, or the second purchase screen built on it.
    FrmPurRetl& open(bool second = false) {
        window.reset();
        if (second)
            window = std::make_unique<pelor::FrmPurRetlPelor>(1);
        else
            window = std::make_unique<FrmPurRetl>(1);
        return *window;
    }
    void labelChoice(QChar choice) {
        QString newRes2(37, QLatin1Char('0'));
        newRes2[18] = choice;
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update NewMst set NewRes2 = ? where NewId = ?", {newRes2, newId});
    }
    static void registerLabels() {
        core::RegisterScreen("frmLabel",
                             [](const core::ScreenRequest&) { return new LabelStandIn; });
    }
    // A new purchase P/1 with two lines on the supplier.
    void typeNewPurchase(bool withParty = true, const QString& number = "1") {
        FrmPurRetl& w = *window;
        w.TxtDocPrefix->setText("P");
        w.TxtDocNo->setText(number);
        w.TxtDocNo_Validate();
        w.DTPDate->setDate(QDate(2024, 6, 1));
        w.DTPDueDate->setDate(QDate(2024, 6, 1));
        if (withParty) {
            w.TxtParty->setText("MEH");
            ASSERT_TRUE(w.TxtParty_Validate());
        }
        PurDocument lines = purchaseOf();
        w.document().Reset();
        w.document().header = lines.header;
        for (int row = 1; row <= lines.FilledRows(); ++row) {
            w.document().line(row) = lines.line(row);
            w.document().AddEntryLine();
        }
        total(w.document());
        w.ShowLines();
        w.ShowTotals();
    }

    std::unique_ptr<FrmPurRetl> window;
};

TEST_F(PurchaseSaveWindow, SaveWritesThePurchaseAndReadiesTheNext) {
    open();
    typeNewPurchase();
    window->CmdsavePrint->click();
    EXPECT_TRUE(window->blnSaved);
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 134 and DocNo = 1 and Act1Id = ?",
                        {supplier}),
              1);
    EXPECT_EQ(yearCount("Select count(*) from SPDet"), 2);
    EXPECT_EQ(core::ctx().intDocId, 134);
    EXPECT_EQ(window->lngTrnId, 0);
    EXPECT_FALSE(window->EditDoc());
    EXPECT_EQ(window->Fg->Rows(), 2);
}

// Saved with its grid scrolled to the far columns: the grid of the next
// purchase starts at its first column again.
TEST_F(PurchaseSaveWindow, AfterASaveTheGridShowsItsFirstColumn) {
    open();
    window->resize(500, 400);
    window->show();
    typeNewPurchase();
    testing_support::MakeCurrent(window->Fg, 1, window->GridColOf(kMRP));
    ASSERT_GT(window->Fg->horizontalScrollBar()->value(), 0);
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    EXPECT_EQ(window->Fg->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(window->Fg->columnAt(0), 0);
}

TEST_F(PurchaseSaveWindow, RefusedSaveTellsWhyAndThatNothingWasSaved) {
    open();
    typeNewPurchase(false);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    window->CmdsavePrint->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, "Please select the party.");
    EXPECT_EQ(boxes.boxes()[0].title, "Validation message");
    EXPECT_EQ(boxes.boxes()[1].prompt, "This voucher not saved");
    EXPECT_EQ(boxes.boxes()[1].title, "Not saved");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
    EXPECT_TRUE(window->NewDoc());
}

// A shown purchase is not saved again without Edit, whichever key asks;
// after Edit it is saved over itself.
TEST_F(PurchaseSaveWindow, EverySaveKeyRefusesAShownPurchaseAndEditSavesItInPlace) {
    open();
    typeNewPurchase();
    window->CmdsavePrint->click();
    const QString saved = yearValue("Select SPId || ':' || DocNo from SP").toString();
    window->TxtDocPrefix->setText("P");
    window->TxtDocNo->setText("1");
    window->TxtDocNo_Validate();
    ASSERT_TRUE(window->shownNotEdited());
    // "Save" rests on a shown purchase: a click on it is lost and writes nothing.
    EXPECT_FALSE(window->CmdsavePrint->isEnabled());
    {
        const QMap<QString, qint64> before = testing_support::RowCountsOfEveryFile();
        BoxRecorder boxes;
        window->CmdsavePrint->click();
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(testing_support::RowCountsOfEveryFile(), before);
    }
    // F12, the shortcut of Save & Print Label, is how the user asks, here
    // from the grid of the purchase shown.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->Fg->setFocus();
    testing_support::ExpectSaveKeysRefused({
        {"Save & Print Label (F12)", [&] { QTest::keyClick(window->Fg, Qt::Key_F12); }},
    });
    window->CmdEdit->click();
    ASSERT_TRUE(window->EditDoc());
    window->CmdsavePrint->click();
    EXPECT_TRUE(window->blnSaved);
    EXPECT_EQ(yearValue("Select group_concat(SPId || ':' || DocNo) from SP").toString(), saved);
}

// An empty pack or expiry date stays empty when the purchase is reopened; a
// month typed comes back as typed.
TEST_F(PurchaseSaveWindow, EmptyPackAndExpiryDatesStayEmptyWhenReopened) {
    open();
    typeNewPurchase();
    window->document().line(2).set(kExpDate, "Mar-2026");
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    EXPECT_EQ(yearValue("Select group_concat(substr(PackDate, 1, 10) || '/' || "
                        "substr(ExpDate, 1, 10), ' ') from (Select * from SPDet order by SrNo)")
                  .toString(),
              "1901-01-01/1901-01-01 1901-01-01/2026-03-01");
    ASSERT_TRUE(window->ShowDoc(yearValue("Select SPId from SP").toInt()));
    const PurDocument& shown = window->document();
    EXPECT_EQ(shown.line(1).cell(kPackDate), "");
    EXPECT_EQ(shown.line(1).cell(kExpDate), "");
    EXPECT_EQ(shown.line(2).cell(kPackDate), "");
    EXPECT_EQ(shown.line(2).cell(kExpDate), "Mar-2026");
    EXPECT_EQ(window->Fg->TextMatrix(1, kExpDate), "");
}

TEST_F(PurchaseSaveWindow, LabelsAfterTheSaveFollowTheCompanysChoice) {
    registerLabels();
    struct Case {
        QChar choice;
        int shown, printed;
    };
    for (const Case c : {Case{u'0', 1, 0}, Case{u'1', 0, 1}, Case{u'2', 0, 0}}) {
        labelChoice(c.choice);
        StandIns::labelsShown = StandIns::labelsPrinted = 0;
        open();
        typeNewPurchase(true, QString::number(c.choice.digitValue() + 1));
        window->CmdSave->click();
        ASSERT_TRUE(window->blnSaved) << c.choice.toLatin1();
        EXPECT_EQ(StandIns::labelsShown, c.shown) << c.choice.toLatin1();
        EXPECT_EQ(StandIns::labelsPrinted, c.printed) << c.choice.toLatin1();
        if (c.shown) EXPECT_EQ(StandIns::labelSpId, core::ctx().lngCurTrnId);
    }
}

TEST_F(PurchaseSaveWindow, NoLabelWindowSavesWithoutLabels) {
    labelChoice(u'0');
    open();
    typeNewPurchase();
    window->CmdSave->click();
    EXPECT_TRUE(window->blnSaved);
    EXPECT_EQ(yearCount("Select count(*) from SP"), 1);
}

// ---- A purchase from an order ---------------------------------------------------------

class PurchaseFromOrder : public PurchaseSaveWindow {
  protected:
    void SetUp() override {
        PurchaseSaveWindow::SetUp();
        order = addDocument(143, "PO", 12, supplier, "2024-05-20");
        db::exec(db::cnYear,
                 "Update SP set AddOthRate = 2, AddOthVal = 10, LessOthRate = 1, LessOthVal = 5 "
                 "where SPId = ?",
                 {order});
        insert("cnYear", "SPDet", "SPDetId",
               {{"SPId", order},
                {"PrdId", shirt},
                {"Qty", 4},
                {"UnitId", 1},
                {"Rate", 75},
                {"MRPRate", 120},
                {"PrdExt5", "1"}});
        insert("cnYear", "SPDet", "SPDetId",
               {{"SPId", order},
                {"PrdId", soap},
                {"Qty", 2},
                {"UnitId", 1},
                {"Rate", 0},
                {"MRPRate", 25}});
    }
    void typeOrder(const QString& text) {
        window->TxtOrderNo->setText(text);
        window->TxtOrderNo_Validate();
    }
    qint32 order = 0;
};

TEST_F(PurchaseFromOrder, TypedOrderCopiesPartyDateChargesAndLines) {
    open();
    typeNewPurchase(false);
    typeOrder(" po12 ");
    FrmPurRetl& w = *window;
    EXPECT_EQ(w.TxtOrderNo->property("tag").toString().toInt(), order);
    EXPECT_EQ(w.TxtOrderNo->text(), "PO12");
    EXPECT_EQ(w.PartyId(), supplier);
    EXPECT_EQ(w.DTPOrderDate->date(), QDate(2024, 5, 20));
    EXPECT_EQ(w.TxtAOVal->text(), "10.00");
    EXPECT_EQ(w.TxtLOVal->text(), "5.00");
    ASSERT_EQ(w.document().FilledRows(), 2);
    EXPECT_EQ(w.document().line(1).cell(kRate), "75.00");
    EXPECT_EQ(w.document().line(1).cell(kSaleMethod), "MU");
    EXPECT_EQ(w.document().line(2).cell(kRate), "1.00");  // no history of soap anywhere
    EXPECT_EQ(w.document().line(2).cell(kName), "SOAP");
    // Saved: the purchase carries the order.
    w.DTPDueDate->setDate(QDate(2024, 6, 1));
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearValue("Select DCGRN from SP where DocId = 134").toInt(), order);
}

TEST_F(PurchaseFromOrder, NoToThePartyQuestionKeepsThePartyAndCopiesTheLines) {
    open();
    typeNewPurchase(false);
    const qint32 other = addParty("Jain Traders", "JAIN");
    window->TxtParty->setText("JAIN");
    ASSERT_TRUE(window->TxtParty_Validate());
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    typeOrder("PO12");
    EXPECT_EQ(boxes.last().prompt,
              "Selected party not matches with Party of the Purchase Order.\nDo you want to "
              "change the party name.");
    EXPECT_EQ(window->PartyId(), other);
    EXPECT_EQ(window->document().FilledRows(), 2);
}

TEST_F(PurchaseFromOrder, AnOrderAlreadyBoughtIsRefusedButItsPurchaseSavesAgain) {
    addDocument(258, "J", 1, supplier);  // another kind made from it does not count
    db::exec(db::cnYear, "Update SP set DCGRN = ? where DocId = 258", {order});
    const qint32 bought = addDocument(134, "P", 7, supplier);
    db::exec(db::cnYear, "Update SP set DCGRN = ? where SPId = ?", {order, bought});
    open();
    typeNewPurchase(false);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_FALSE((window->TxtOrderNo->setText("PO12"), window->TxtOrderNo_Validate()));
    EXPECT_EQ(boxes.last().prompt, "Purchase Voucher of selected order already made.");
    EXPECT_EQ(boxes.last().title, "Message");
    window->lngTrnId = bought;  // the purchase made from it, being edited
    EXPECT_TRUE(window->TxtOrderNo_Validate());
}

TEST_F(PurchaseFromOrder, SelectWaitsForTheOrderSearchThenCopiesTheChosenOrder) {
    open();
    typeNewPurchase(false);
    EXPECT_FALSE(window->CmdOrd->isEnabled());
    core::RegisterScreen("FrmSrchOrd",
                         [](const core::ScreenRequest&) { return new OrderSearchStandIn; });
    window->CmdOrd->setEnabled(true);
    EXPECT_TRUE(window->CmdOrd->isEnabled());
    StandIns::chosenOrder = order;
    window->CmdOrd->click();
    EXPECT_EQ(window->TxtOrderNo->text(), "PO12");
    EXPECT_EQ(window->document().FilledRows(), 2);
}

TEST_F(PurchaseFromOrder, CopyingAgainWhileEditingGivesUpTheSavedLines) {
    open();
    typeNewPurchase();
    window->CmdsavePrint->click();
    const qint32 spId = yearValue("Select SPId from SP where DocId = 134").toInt();
    ASSERT_TRUE(window->ShowDoc(spId));
    const QList<qint32> savedIds{window->document().line(1).cell(kDetId).toInt(),
                                 window->document().line(2).cell(kDetId).toInt()};
    typeOrder("PO12");
    EXPECT_EQ(window->document().arrDelDetIds, savedIds);
}

}  // namespace

// ---- Road: an order saved, bought from through "Selec&t ...", then gone ----

namespace {

class OrderToPurchase : public PurchaseSaveWindow {
  protected:
    void TearDown() override {
        purchase::documents::FrmSrchOrd::setResponder({});
        PurchaseSaveWindow::TearDown();
    }
    // Runs the order search as the user would: the rows listed, the first
    // chosen.
    QStringList search() {
        QStringList rows;
        purchase::documents::FrmSrchOrd::setResponder([&](purchase::documents::FrmSrchOrd& d) {
            for (int i = 0; i < d.lvwDoc->topLevelItemCount(); ++i)
                rows << d.lvwDoc->topLevelItem(i)->text(0);
            d.cmdOk->click();
        });
        window->CmdOrd->setEnabled(true);
        window->CmdOrd->click();
        return rows;
    }
};

TEST_F(OrderToPurchase, TheOrderIsListedCopiedAndNoLongerOfferedOnceBought) {
    namespace po = purchase::documents::po;
    purchase::documents::RegisterScreens();
    po::PurOrder order;
    order.header = {QStringLiteral("PO"), 12, QDate(2024, 5, 20), supplier, QString(), 0, 0, 0, 0};
    po::PoLine line;
    line.cells[po::cSr] = QStringLiteral("1");
    line.cells[po::cPrdId] = QString::number(shirt);
    line.cells[po::cRateType] = po::kMarkUp;
    po::CommitNumber(line, po::cRate, 80);
    po::CommitNumber(line, po::cQty, 10);
    order.lines << line;
    const po::PoSaveOutcome saved = po::SaveOrder({order, true, 0});
    ASSERT_TRUE(saved.result.ok());
    db::exec(db::cnYear,
             "Insert into SP (SPId, DocId, NewId, OldId, DocPref, DocNo) values (990, 143, ?, ?, "
             "'PO', 99)",
             {core::ctx().intNewId, core::ctx().intOldId + 1});
    open();
    typeNewPurchase(false);
    EXPECT_EQ(search(), QStringList{"PO12"});
    EXPECT_EQ(window->TxtOrderNo->text(), "PO12");
    EXPECT_EQ(window->PartyId(), supplier);
    ASSERT_EQ(window->document().FilledRows(), 1);
    EXPECT_EQ(window->document().line(1).cell(kRate), "80.00");
    window->DTPDueDate->setDate(QDate(2024, 6, 1));
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    EXPECT_EQ(yearValue("Select DCGRN from SP where DocId = 134").toInt(), saved.spId);
    typeNewPurchase(false, "2");
    BoxRecorder boxes;
    EXPECT_TRUE(search().isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// ---- Figures typed or pasted ------------------------------------------------------------

// Each refused text, typed or pasted into a line's quantity, rate and
// discount of the purchase window and the second purchase: its box, the
// editor open on it, the purchase as it was.
TEST_F(PurchaseSaveWindow, ARefusedFigureLeavesThePurchaseAsItWas) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second purchase" : "purchase");
        open(second);
        window->show();
        typeNewPurchase();
        const QString net = window->LblNet->text();
        for (const bool pasted : {false, true})
            for (const int docCol : {kQty, kRate, kDiscVal})
                for (const testing_support::FigureText& t : testing_support::RefusedFigureTexts()) {
                    SCOPED_TRACE(t.text.toStdString() + " in " + std::to_string(docCol));
                    BoxRecorder boxes;
                    boxes.answer(platform::vbOK);
                    const int col = window->GridColOf(docCol);
                    if (pasted)
                        testing_support::PasteIntoCell(window->Fg, window->txtGrid, 1, col, t.text);
                    else
                        testing_support::TypeIntoCell(window->Fg, window->txtGrid, 1, col, t.text);
                    testing_support::ExpectRefusedInEditor(boxes, t, window->txtGrid);
                    EXPECT_EQ(window->document().line(1).cell(kQty), "3.00");
                    EXPECT_EQ(window->LblNet->text(), net);
                }
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        testing_support::PasteIntoCell(window->Fg, window->txtGrid, 1, window->GridColOf(kQty),
                                       "99999999999");
        EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
        window->txtGrid->Close();
        EXPECT_EQ(window->LblNet->text(), net);
    }
}

// A quantity read whole, typed or pasted, is the one the grid shows; the
// credit purchase saved, by the purchase window and by the second purchase,
// keeps it and posts what the screen shows, its two sides equal.
TEST_F(PurchaseSaveWindow, TheSavedPurchaseKeepsTheFiguresShown) {
    int number = 0;
    for (const bool second : {false, true})
        for (const bool pasted : {false, true})
            for (const testing_support::FigureText& t : testing_support::TakenFigureTexts()) {
                SCOPED_TRACE(QString("%1 %2 %3")
                                 .arg(second ? "second purchase" : "purchase",
                                      pasted ? "pasted" : "typed", t.text)
                                 .toStdString());
                open(second);
                typeNewPurchase(true, QString::number(++number));
                window->optCr->setChecked(true);
                const int col = window->GridColOf(kQty);
                if (pasted)
                    testing_support::PasteIntoCell(window->Fg, window->txtGrid, 1, col, t.text);
                else
                    testing_support::TypeIntoCell(window->Fg, window->txtGrid, 1, col, t.text);
                const QString shown = window->document().line(1).cell(kQty);
                EXPECT_EQ(shown, QString::number(t.figure, 'f', 2));
                const double net = window->LblNet->text().toDouble();
                window->CmdsavePrint->click();
                ASSERT_TRUE(window->blnSaved);
                EXPECT_EQ(yearValue("Select Qty from SPDet where SrNo = 1 order by SPDetId desc "
                                    "limit 1")
                              .toDouble(),
                          shown.toDouble());
                const QVariant file1 = yearValue("Select max(File1Id) from File1");
                EXPECT_EQ(
                    yearValue("Select DocAmt from File1 where File1Id = ?", {file1}).toDouble(),
                    net);
                EXPECT_EQ(yearValue("Select round(sum(case when ActEffect = '1' then Amt else "
                                    "-Amt end), 2) from File2 where File1Id = ?",
                                    {file1})
                              .toDouble(),
                          net);
            }
}

// A quantity typed into a line's cell and not yet taken by Enter when the
// purchase is saved by its key or Save's access key (the focus stays in the
// cell): the save takes it as Enter would, or refuses it and keeps the cell
// open with it, and never stores the line the open cell no longer shows.
TEST_F(PurchaseSaveWindow, AFigureStillInItsCellIsTakenOrRefusedBySave) {
    int number = 0;
    for (const char* typed : {"7", "7x"}) {
        SCOPED_TRACE(typed);
        open();
        typeNewPurchase(true, QString::number(++number));
        window->optCr->setChecked(true);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->Fg->setFocus();
        window->Fg->setRow(1);
        window->Fg->setCol(window->GridColOf(kQty));
        QTest::keyClicks(window->Fg, "7");
        ASSERT_TRUE(window->txtGrid->isVisible());
        window->txtGrid->setText(typed);
        const bool taken = QString(typed) == "7";
        BoxRecorder boxes;
        if (!taken) boxes.answer(platform::vbOK);
        window->CmdsavePrint->click();
        EXPECT_EQ(window->blnSaved, taken);
        if (!taken) {
            // Refused before the button acts: the cell's box alone.
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, testing_support::NotANumberBox("7x"));
            EXPECT_TRUE(window->txtGrid->isVisible());
            EXPECT_EQ(yearCount("Select count(*) from SP"), 1);
            continue;
        }
        EXPECT_EQ(yearValue("Select Qty from SPDet where SrNo = 1 order by SPDetId desc limit 1")
                      .toDouble(),
                  7);
    }
}

// A footer box pasted is read whole before the save of the purchase
// window and the second purchase: a refused text or a minus stops it with
// its box and nothing is written; the lines can still be changed.
TEST_F(PurchaseSaveWindow, AFooterBoxIsReadWholeBeforeTheSave) {
    for (const bool second : {false, true}) {
        open(second);
        typeNewPurchase();
        std::vector<testing_support::FigureText> texts = testing_support::RefusedFigureTexts();
        texts.push_back(testing_support::NegativeFigureText());
        for (const testing_support::FigureText& t : texts) {
            SCOPED_TRACE(t.text.toStdString() + (second ? " second purchase" : " purchase"));
            window->TxtDiscVal->setFocus();
            window->TxtDiscVal->selectAll();
            testing_support::PasteInto(window->TxtDiscVal, t.text);
            BoxRecorder boxes;
            // The purchase window's Save tells after the refusal that it saved
            // nothing.
            boxes.answer(platform::vbOK);
            if (!second) boxes.answer(platform::vbOK);
            window->CmdsavePrint->click();
            ASSERT_GE(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.boxes()[0].prompt, t.box);
            EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
        }
        // A text refused there stops no change of a line.
        window->TxtDiscVal->selectAll();
        testing_support::PasteInto(window->TxtDiscVal, "12abc");
        testing_support::TypeIntoCell(window->Fg, window->txtGrid, 1, window->GridColOf(kQty), "5");
        EXPECT_EQ(window->document().line(1).cell(kQty), "5.00");
    }
}

}  // namespace
