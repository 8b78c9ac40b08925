// Figures typed or pasted into the trade invoice's lines and charge boxes:
// a text is read whole or refused with its box, no figure beyond the largest
// is taken or worked out, and the invoice saved keeps what the screen shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "core/formatting.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/figure_texts.h"
#include "trade_entry_fixture.h"

namespace {

using namespace sales::trade;
using testing_support::BoxRecorder;
using testing_support::FigureText;
namespace db = platform::db;

enum class Way { Typed, Pasted };

class TradeFigures : public trade_testing::TradeEntryTest {
  protected:
    void SetUp() override {
        TradeEntryTest::SetUp();
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        account_masters::FrmBilAdjDoc::setResponder(
            [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
        ram = account("RAM DAS", 4, "RD1");
        addOtherAccount();
    }
    // The account the invoice's add-other charge is posted to.
    void addOtherAccount() {
        const qint32 act = companies.addAccount(newId, "FREIGHT", 11);
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values "
                             "(1, ?, ?, '2024-04-01', 7)",
                             {newId, oldId}));
        ASSERT_TRUE(db::exec(db::cnSet,
                             "Insert into TaxSet2 (TaxSet2Id, TaxSet1Id, ValType, StaxType, "
                             "ValActId) values (1, 1, 5, '', ?)",
                             {act}));
    }
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
        TradeEntryTest::TearDown();
    }
    // A credit invoice to RAM DAS with one line: 2 at 1000.
    void invoice(const QString& prefix = "A") {
        startNew(TradeKind::Invoice, prefix);
        choose(ram);
        screen->DTPDate->setDate(QDate(2024, 6, 12));
        putLines({{2, 1000}});
    }
    int col(Fig fig) const { return screen->document().profile().col[fig]; }
    void enter(Fig fig, const QString& text, Way way) {
        if (way == Way::Typed)
            typeCell(1, col(fig), text);
        else
            testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, col(fig), text);
    }
    // The figure of the last invoice saved.
    double saved(const QString& column, const QString& table, const QString& key) {
        QSqlQuery q;
        const QString sql =
            QStringLiteral("select %1 from %2 order by %3 desc limit 1").arg(column, table, key);
        if (!db::select(db::cnYear, sql, {}, &q) || !q.next()) return -1;
        return q.value(0).toDouble();
    }
    BoxRecorder boxes;
    qint32 ram = 0;
};

// Each refused text, typed or pasted into the quantity and the rate: its
// box, the editor open on it, the line as it was.
TEST_F(TradeFigures, ARefusedTextLeavesTheLineAsItWas) {
    invoice();
    for (const Way way : {Way::Typed, Way::Pasted})
        for (const Fig fig : {fQty, fRate})
            for (const FigureText& t : testing_support::RefusedFigureTexts()) {
                SCOPED_TRACE(t.text.toStdString() + " in " + std::to_string(fig));
                boxes.clear();
                boxes.answer(platform::vbOK);
                enter(fig, t.text, way);
                testing_support::ExpectRefusedInEditor(boxes, t, screen->txtGrid);
                EXPECT_EQ(cell(1, col(fQty)), "2.00");
                EXPECT_EQ(cell(1, col(fAmount)), "2000.00");
            }
}

// A quantity within bounds whose amount at the rate is not.
TEST_F(TradeFigures, ALineWorkedOutBeyondTheLargestFigureIsRefused) {
    invoice();
    boxes.answer(platform::vbOK);
    enter(fQty, "99999999999", Way::Pasted);
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
    screen->txtGrid->Close();
    EXPECT_EQ(cell(1, col(fQty)), "2.00");
    EXPECT_EQ(cell(1, col(fAmount)), "2000.00");
}

// A figure read whole is the one the cell shows and the invoice keeps.
TEST_F(TradeFigures, TheSavedInvoiceKeepsTheFiguresShown) {
    for (const FigureText& t : testing_support::TakenFigureTexts()) {
        SCOPED_TRACE(t.text.toStdString());
        invoice();
        enter(fQty, t.text, Way::Pasted);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(cell(1, col(fQty)), QString::number(t.figure, 'g', 15));
        const double net = screen->LblNet->text().toDouble();
        EXPECT_EQ(net, t.figure * 1000);
        screen->CmdSave->click();
        ASSERT_TRUE(screen->Saved());
        EXPECT_EQ(saved("Qty", "SPDet", "SPDetId"), t.figure);
        EXPECT_EQ(saved("DocAmt", "File1", "File1Id"), net);
    }
}

// A rate finer than the cell shows is taken as shown: the amount is the
// quantity times the rate on the screen, and the invoice saved agrees.
TEST_F(TradeFigures, ARateIsTakenAsItsCellShowsIt) {
    for (const Way way : {Way::Typed, Way::Pasted}) {
        SCOPED_TRACE(way == Way::Typed ? "typed" : "pasted");
        invoice();
        enter(fQty, "2000", way);
        enter(fRate, "0.005", way);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(cell(1, col(fRate)), "0.01");
        EXPECT_EQ(cell(1, col(fAmount)), "20.00");
        screen->CmdSave->click();
        ASSERT_TRUE(screen->Saved());
        EXPECT_EQ(saved("Rate", "SPDet", "SPDetId"), 0.01);
        EXPECT_EQ(saved("DocAmt", "File1", "File1Id"), 20);
    }
}

// A charge pasted into its box counts as typed there; the save reads it
// whole, and refuses a text it cannot read with the box on the screen.
TEST_F(TradeFigures, AChargeBoxIsReadWholeBeforeTheSave) {
    invoice();
    screen->TxtAOVal->setFocus();
    testing_support::PasteInto(screen->TxtAOVal, "1,000");
    EXPECT_EQ(screen->LblNet->text(), "3000.00");
    for (const FigureText& t : testing_support::RefusedFigureTexts()) {
        SCOPED_TRACE(t.text.toStdString());
        screen->TxtAOVal->selectAll();
        testing_support::PasteInto(screen->TxtAOVal, t.text);
        boxes.clear();
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        EXPECT_FALSE(screen->Saved());
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, t.box);
        EXPECT_EQ(count(db::cnYear, "select count(*) from SP"), 0);
    }
    boxes.clear();
    boxes.answer(platform::vbOK);
    screen->TxtAOVal->selectAll();
    testing_support::PasteInto(screen->TxtAOVal, "-5");
    screen->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, testing_support::BelowZeroBox("-5"));
    screen->TxtAOVal->selectAll();
    testing_support::PasteInto(screen->TxtAOVal, "1,000");
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());
    EXPECT_EQ(saved("AddOthVal", "SP", "SPId"), 1000);
    EXPECT_EQ(saved("DocAmt", "File1", "File1Id"), 3000);
}

// The due days and the freight, typed or pasted: a text refused stops the
// save with the reader's box and keeps the focus in its box; a text taken is
// saved as the figure the box shows (the due days a whole count, the
// freight to the paisa).
TEST_F(TradeFigures, TheDueDaysAndTheFreightAreReadWhole) {
    struct Case {
        QString text;
        QString dueDaysBox;  // empty when taken, with `dueDays`
        QString dueDays;
        QString freightBox;  // empty when taken, with `freight`
        double freight;
    };
    std::vector<Case> cases;
    for (const FigureText& t : testing_support::RefusedFigureTexts())
        cases.push_back({t.text, t.box, {}, t.box, 0});
    // Days below zero put the due date before the invoice's, which its
    // check refuses.
    const QString earlyDue = "The due date should be greather than or equal to document date";
    cases.push_back({"-5", earlyDue, {}, testing_support::NegativeFigureText().box, 0});
    cases.push_back({"1,000", {}, "1000", {}, 1000});
    cases.push_back({"1,00,000", {}, "100000", {}, 100000});
    cases.push_back({"0.005",
                     "\"0.005\" is not a whole number. Type a count without a fraction.",
                     {},
                     {},
                     0.01});
    const auto savedColumn = [this](const char* column) {
        QSqlQuery q;
        db::select(db::cnYear,
                   QStringLiteral("select %1 from SP order by SPId desc limit 1").arg(column), {},
                   &q);
        return q.next() ? q.value(0).toString() : QString();
    };
    int n = 0;
    for (const bool freight : {false, true})
        for (const Way way : {Way::Typed, Way::Pasted})
            for (const Case& c : cases) {
                const QString prefix = QString("F%1X").arg(++n);
                SCOPED_TRACE(QString("%1 %2 %3")
                                 .arg(freight ? "freight" : "due days",
                                      way == Way::Typed ? "typed" : "pasted", c.text)
                                 .toStdString());
                invoice(prefix);
                QLineEdit* box = freight ? screen->TxtFrieghtValue : screen->TxtDueDays;
                box->setFocus();
                testing_support::EnterIntoBox(box, c.text, way == Way::Pasted);
                const qint64 before = count(db::cnYear, "select count(*) from SP");
                const QString refusal = freight ? c.freightBox : c.dueDaysBox;
                boxes.clear();
                if (!refusal.isEmpty()) boxes.answer(platform::vbOK);
                screen->CmdSave->click();
                if (!refusal.isEmpty()) {
                    EXPECT_FALSE(screen->Saved());
                    ASSERT_EQ(boxes.boxes().size(), 1);
                    EXPECT_EQ(boxes.last().prompt, refusal);
                    EXPECT_EQ(count(db::cnYear, "select count(*) from SP"), before);
                    EXPECT_EQ(
                        QApplication::focusWidget(),
                        refusal == earlyDue ? static_cast<QWidget*>(screen->DTPDueDate) : box);
                    continue;
                }
                ASSERT_TRUE(screen->Saved());
                EXPECT_TRUE(boxes.boxes().isEmpty());
                if (freight)
                    EXPECT_EQ(savedColumn("FreightVal").toDouble(), c.freight);
                else
                    EXPECT_EQ(savedColumn("DueDays"), c.dueDays);
                // Shown again, the box reads what was saved.
                showAndEdit(prefix);
                EXPECT_EQ(box->text(), freight ? core::FmtAmt(c.freight, 2) : c.dueDays);
            }
}

// Due days whose due date would pass the last date the picker holds are
// refused as the box is left and at a save started from the box: the
// picker would show its last date while the days were saved. The last day
// it holds is taken.
TEST_F(TradeFigures, DueDaysPastThePickersLastDateAreRefused) {
    const QDate last(9999, 12, 31);
    const qint64 toLast = QDate(2024, 6, 12).daysTo(last);
    const struct {
        QString days;
        bool taken;
    } cases[] = {{"3000000", false},
                 {"99999999999", false},
                 {QString::number(toLast + 1), false},
                 {QString::number(toLast), true}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days.toStdString());
        const QString prefix = QString("D%1X").arg(++n);
        invoice(prefix);
        ASSERT_EQ(screen->DTPDueDate->maximumDate(), last);
        screen->TxtDueDays->setFocus();
        testing_support::EnterIntoBox(screen->TxtDueDays, c.days, false);
        boxes.clear();
        if (c.taken) {
            screen->CmdSave->click();
            ASSERT_TRUE(screen->Saved());
            EXPECT_TRUE(boxes.boxes().isEmpty());
            EXPECT_EQ(saved("DueDays", "SP", "SPId"), static_cast<double>(toLast));
            showAndEdit(prefix);
            EXPECT_EQ(screen->DTPDueDate->date(), last);
            continue;
        }
        const QString refusal =
            QString("\"%1\" days would make the document due after 31/Dec/9999.").arg(c.days);
        boxes.answer(platform::vbOK);
        QTest::keyClick(screen->TxtDueDays, Qt::Key_Tab);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, refusal);
        EXPECT_EQ(QApplication::focusWidget(), screen->TxtDueDays);
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        EXPECT_FALSE(screen->Saved());
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.last().prompt, refusal);
        EXPECT_EQ(count(db::cnYear, "select count(*) from SP"), 0);
    }
}

// A date before the year is moved to the year's start at the save; days
// that reached the last due date from the typed date pass it from the
// moved one, and are refused.
TEST_F(TradeFigures, DueDaysAreHeldToTheDateTheDocumentIsSavedWith) {
    invoice("DY");
    const QDate typed(2024, 3, 1);
    const QString days = QString::number(typed.daysTo(QDate(9999, 12, 31)));
    screen->DTPDate->setFocus();
    screen->DTPDate->setDate(typed);
    screen->TxtDueDays->setText(days);
    screen->DTPDate->setFocus();
    boxes.clear();
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->Saved());
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.last().prompt,
              QString("\"%1\" days would make the document due after 31/Dec/9999.").arg(days));
    EXPECT_EQ(count(db::cnYear, "select count(*) from SP"), 0);
}

// Without a window: the lines' rule reads the typed text whole, and the
// check before a save refuses a line that holds a figure it cannot read.
TEST(TradeLineFigures, TheRuleAndTheSaveCheckReadFiguresWhole) {
    BoxRecorder boxes;
    TradeDocument doc(TradeKind::Invoice);
    doc.setCell(1, fPrdId, "1");
    doc.setCell(1, fRate, "50.00");
    doc.setCell(1, fQty, "1");
    doc.appendRow();
    EXPECT_TRUE(CommitTyped(doc, 1, doc.profile().col[fQty], "1,000", 0));
    EXPECT_EQ(doc.cell(1, fAmount), "50000.00");
    EXPECT_TRUE(TradeFiguresTaken(doc));
    doc.setCell(1, fQty, "inf");
    boxes.answer(platform::vbOK);
    int row = 0;
    EXPECT_FALSE(TradeFiguresTaken(doc, &row));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
}

// A figure typed into a line's cell and not yet taken by Enter when the
// invoice is saved by Save's access key (the focus stays in the cell): the
// save takes it as Enter would, or refuses it with its box and keeps the
// cell open, and never stores the line the open cell no longer shows.
TEST_F(TradeFigures, AFigureStillInItsCellIsTakenOrRefusedBySave) {
    invoice();
    at(1, col(fQty));
    screen->Fg->setFocus();
    QTest::keyClicks(screen->Fg, "5");
    ASSERT_TRUE(screen->txtGrid->isVisible());
    screen->CmdSave->click();
    ASSERT_TRUE(screen->Saved());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    EXPECT_EQ(saved("Qty", "SPDet", "SPDetId"), 5);
    EXPECT_EQ(saved("DocAmt", "File1", "File1Id"), 5000);

    invoice("B");
    at(1, col(fQty));
    screen->Fg->setFocus();
    QTest::keyClicks(screen->Fg, "5");
    screen->txtGrid->setText("5x");
    boxes.answer(platform::vbOK);
    screen->CmdSave->click();
    EXPECT_FALSE(screen->Saved());
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(screen->txtGrid->isVisible());
    EXPECT_EQ(count(db::cnYear, "select count(*) from SP"), 1);
}

}  // namespace
