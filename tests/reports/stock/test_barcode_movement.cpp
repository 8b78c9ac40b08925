/*
 * Exercises the bar code stock movement run, the list lines made from it and its window. The first
 * fixture fills a shop, sets the options and reads the column switches; its tests change
 * documents, options or switches and compare the rows that Run stores and reads back. A plain test
 * feeds hand-made rows to BarCodeListLines. The window fixture builds on the first one, presses
 * the real controls and reads the modal list from a timer. The expectations rest on one base
 * stock: 20 opening, 1 returned and 12 sold of CS0001, and 8 unmoved of LS0001.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "barcode_fixture.h"
#include "core/query_helpers.h"
#include "reports/stock/barcode_movement.h"
#include "reports/stock/barcode_movement_list.h"
#include "reports/stock/retail_stock.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/own_words.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

// The switches are read once, in the constructor, so a test that updates StkColOptions must call
// ReadStkColSwitches again before Run. The options are passed afresh on each Run.
class BarCodeMovement : public ::testing::Test {
  protected:
    BarCodeMovement() {
        options.startDate = QDate(2024, 5, 1);
        options.endDate = QDate(2024, 6, 30);
        options.subGroupIds = {shop.shirts};
        options.movement = MovementFilter::All;
        options.codeBasis = BarCodeRateBasis::PurchaseRate;
        options.recTypes = kDefaultRecTypes;
        options.issTypes = kDefaultIssTypes;
        EXPECT_TRUE(ReadStkColSwitches(&switches));
    }

    // Passes 0, so the call names no last run to replace. The rows are read back from the stored
    // run, which puts writing and reading under the same check. A failure here is reported but
    // does not end the test.
    std::vector<BarCodeMovRow> Run() {
        std::vector<BarCodeMovRow> rows;
        db::Result result;
        const qint32 runId = RunBarCodeMov(options, switches, 0, &result);
        EXPECT_TRUE(result) << result.error().description.toStdString();
        EXPECT_TRUE(ReadBarCodeMovRun(runId, &rows));
        return rows;
    }

    // The code, the rate and the eleven figures ("-" for Null), joined.
    static QString Figures(const BarCodeMovRow& r) {
        // The figures are opening, purchase, sales return, excess, received, sales, purchase
        // return, shortage, issued, balance and value, in that order. The "-" keeps a switched-off
        // column apart from a real 0.
        QStringList cells{r.prdCode, QString::number(r.rate)};
        for (const auto& f : r.figures) cells << (f ? QString::number(*f) : QStringLiteral("-"));
        return cells.join(' ');
    }
    static QStringList AllFigures(const std::vector<BarCodeMovRow>& rows) {
        QStringList all;
        for (const BarCodeMovRow& r : rows) all << Figures(r);
        return all;
    }

    // Declared first and so destroyed last: the shop's data outlives the other members.
    testing_support::BarCodeShop shop;
    testing_support::BoxRecorder boxes;
    BarCodeMovOptions options;
    StkColSwitches switches;
};

// For CS0001, 20 opening + 1 received - 12 issued leaves 9, and 9 x 210 = 1890. LS0001 has only
// its opening, so it is worth 8 x 300 = 2400 and the Moved filter drops it.
TEST_F(BarCodeMovement, EachCodeShowsItsMovementAndValueAtItsRate) {
    const std::vector<BarCodeMovRow> rows = Run();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].prdName, "COTTON SHIRT");
    EXPECT_EQ(rows[0].prdSubGrp, "SHIRTS");
    EXPECT_EQ(rows[0].prdMnGrp, "GARMENTS");
    EXPECT_EQ(AllFigures(rows), QStringList({"CS0001 210 20 0 1 0 1 12 0 0 12 9 1890",
                                             "LS0001 300 8 0 0 0 0 0 0 0 0 8 2400"}));
    options.movement = MovementFilter::Moved;
    EXPECT_EQ(AllFigures(Run()), QStringList({"CS0001 210 20 0 1 0 1 12 0 0 12 9 1890"}));
}

TEST_F(BarCodeMovement, ACodeAtTwoRatesGivesARowForEach) {
    // The added code row differs only in its rate, so both rows carry the whole movement of the
    // code: 9 x 205 = 1845 beside 9 x 210 = 1890. The lower rate comes first although it was added
    // last.
    shop.code(shop.cotton, "COTTON SHIRT", "CS0001", 205);
    EXPECT_EQ(AllFigures(Run()), QStringList({"CS0001 205 20 0 1 0 1 12 0 0 12 9 1845",
                                              "CS0001 210 20 0 1 0 1 12 0 0 12 9 1890",
                                              "LS0001 300 8 0 0 0 0 0 0 0 0 8 2400"}));
}

TEST_F(BarCodeMovement, RatesFollowTheBasis) {
    // The stock is the same in each case, so only the rate and the value may change: at Mrp the 9
    // in hand are worth 9 x 310 = 2790. The rates are whole numbers, which lets the doubles be
    // compared exactly.
    const std::pair<BarCodeRateBasis, double> cases[] = {{BarCodeRateBasis::LandingRate, 210},
                                                         {BarCodeRateBasis::PurchaseRate, 210},
                                                         {BarCodeRateBasis::Mrp, 310},
                                                         {BarCodeRateBasis::SalesRate, 260}};
    for (const auto& [basis, rate] : cases) {
        options.codeBasis = basis;
        const std::vector<BarCodeMovRow> rows = Run();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].rate, rate);
        EXPECT_EQ(rows[0].figure(FigStkValue), 9 * rate);
    }
}

TEST_F(BarCodeMovement, ACreditInvoiceIsIssuedButNotSold) {
    // Two pieces on a document of kind 141 raise the issues from 12 to 14 while the sales stay at
    // 12, so the balance is 20 + 1 - 14 = 7.
    shop.line(141, "2024-06-10", shop.cotton, 2, "CS0001");
    const std::vector<BarCodeMovRow> rows = Run();
    EXPECT_EQ(rows[0].figure(FigSales), 12);
    EXPECT_EQ(rows[0].figure(FigIssued), 14);
    EXPECT_EQ(rows[0].figure(FigBalance), 7);
}

TEST_F(BarCodeMovement, ASwitchedOffColumnStaysEmptyInEveryRow) {
    // Both '0' and an empty text switch a column off. The sales still count behind their empty
    // cell: issued stays 12 and the balance 9.
    ASSERT_TRUE(db::exec(db::cnYear, "Update StkColOptions set Sales = '0', StkValue = ''"));
    ASSERT_TRUE(ReadStkColSwitches(&switches));
    EXPECT_EQ(AllFigures(Run()), QStringList({"CS0001 210 20 0 1 0 1 - 0 0 12 9 -",
                                              "LS0001 300 8 0 0 0 0 - 0 0 0 8 -"}));
}

TEST_F(BarCodeMovement, FiltersOnBalanceAndMovement) {
    struct Case {
        ClosingFilter closing;
        QtyComparison comparison;
        double qty;
        MovementFilter movement;
        QStringList codes;
    };
    // The base closings are 9 and 8, so "greater than 8" keeps CS0001, "equal to 8" keeps LS0001,
    // and no code closes at zero. Each case sets all four options, so nothing is left over from
    // the one before.
    const Case cases[] = {
        {ClosingFilter::Quantity, QtyComparison::GreaterThan, 8, MovementFilter::All, {"CS0001"}},
        {ClosingFilter::Quantity, QtyComparison::EqualTo, 8, MovementFilter::All, {"LS0001"}},
        {ClosingFilter::Zero, QtyComparison::EqualTo, 0, MovementFilter::All, {}},
        {ClosingFilter::All, QtyComparison::EqualTo, 0, MovementFilter::NonMoving, {"LS0001"}},
    };
    for (const Case& c : cases) {
        options.closing = c.closing;
        options.comparison = c.comparison;
        options.filterQty = c.qty;
        options.movement = c.movement;
        QStringList codes;
        for (const BarCodeMovRow& r : Run()) codes << r.prdCode;
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(BarCodeMovement, WithoutReceiptKindsNothingIsReceivedAndTheMovementIsTheIssues) {
    // Clearing the kinds empties the received figure only: the return of 1 keeps its own column
    // and still counts in the balance of 9. The row passes the Moved filter by its 12 issued.
    options.recTypes.clear();
    options.movement = MovementFilter::Moved;
    EXPECT_EQ(AllFigures(Run()), QStringList({"CS0001 210 20 0 1 0 0 12 0 0 12 9 1890"}));
}

TEST_F(BarCodeMovement, EveryKindOfEveryCodeIsWhatTheOneCodeRoutineGives) {
    // Codes with an apostrophe, in another letter case on a line, and with
    // blanks; documents before the period, after it, carried and of kinds
    // that do not count.
    const qint32 pb = shop.f.addDocument(134, "2024-04-02");
    shop.f.addLine(pb, shop.linen, 5, 280, {{"RetlCode", "LS'02"}});
    shop.f.addLine(pb, shop.linen, 4, 280, {{"RetlCode", " LS03 "}});
    shop.code(shop.linen, "LINEN SHIRT", "LS'02", 280);
    shop.code(shop.linen, "LINEN SHIRT", " LS03 ", 280);
    // The small letters must not matter: these 3 count as issues of CS0001 before the period, and
    // with the 6 carried on 1 April the opening becomes 20 + 6 - 3 = 23.
    shop.line(135, "2024-04-20", shop.cotton, 3, "cs0001");
    shop.line(147, "2024-04-01", shop.cotton, 6, "CS0001");
    shop.line(83, "2024-05-02 10:30:00", shop.linen, 2, "LS'02");
    // The time of day must not push a document out of the period: 18:00 on its last day still
    // counts, which takes LS'02 from 7 to the balance of 6.
    shop.line(82, "2024-06-30 18:00:00", shop.linen, 1, "LS'02");
    shop.line(12, "2024-05-15", shop.linen, 1, " LS03 ");
    shop.line(141, "2024-06-11", shop.cotton, 2, "CS0001");
    shop.line(135, "2024-07-01", shop.cotton, 4, "CS0001");
    shop.line(8, "2024-05-10", shop.cotton, 9, "CS0001");
    const std::vector<BarCodeMovRow> rows = Run();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].figure(FigOpening), 20 + 6 - 3);
    // By name and code: the apostrophe sorts before the digits.
    EXPECT_EQ(rows[1].prdCode, "LS'02");
    EXPECT_EQ(rows[1].figure(FigBalance), 5 + 2 - 1);
    for (const BarCodeMovRow& r : rows) {
        // The run gives the code without its outer blanks, while GetRetlStk is asked with the text
        // as it stands on the lines.
        const QString code = r.prdCode == "LS03" ? " LS03 " : r.prdCode;
        // The kinds start one above the figures, hence kind - 1. The loop ends at the balance, so
        // the stock value is not compared.
        for (int kind = RetlOpening; kind <= RetlBalance; ++kind)
            EXPECT_EQ(r.figure(BarCodeFigure(kind - 1)),
                      GetRetlStk(r.prdId, code, options.startDate, options.endDate, kind))
                << code.toStdString() << " kind " << kind;
    }
    // Kind 11, past the range compared above, answers 0 and brings up no message box.
    EXPECT_EQ(GetRetlStk(shop.cotton, "CS0001", options.startDate, options.endDate, 11), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(BarCodeMovement, AFailedRunKeepsTheLastOne) {
    const qint32 first = RunBarCodeMov(options, switches, 0);
    ASSERT_GT(first, 0);
    // The trigger makes every insert into StkBarCodeMov fail, so the second run returns 0. The two
    // rows of the first run must still be readable afterwards, which holds only if a run that
    // cannot be written does not cost the one it was to replace.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Create trigger refuse before insert on StkBarCodeMov begin "
                         "select raise(abort, 'disk full'); end"));
    db::Result result;
    EXPECT_EQ(RunBarCodeMov(options, switches, first, &result), 0);
    // The provider's own text can still be tested for through providerSays, while the description
    // carries a plain sentence.
    EXPECT_TRUE(result.error().providerSays(QLatin1StringView("disk full")));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        result.error().description, "The data refused a value that does not fit.", "disk full"));
    std::vector<BarCodeMovRow> rows;
    ASSERT_TRUE(ReadBarCodeMovRun(first, &rows));
    EXPECT_EQ(rows.size(), 2u);
}

TEST(BarCodeLines, EveryGroupClosesAndCountsInTheGrandTotal) {
    // A main group without a name, and two main groups with a sub group of
    // the same name.
    auto row = [](const char* main, const char* sub, double balance) {
        // Product, code and rate are the same in each row, so the groups and the balance are all
        // that tells the rows apart. The other figures stay Null.
        BarCodeMovRow r{1, "SHIRT", "C1", sub, main, 10, {}};
        r.figures[FigBalance] = balance;
        return r;
    };
    StkColSwitches switches;
    switches.exists = true;
    const std::vector<ListLine> lines = BarCodeListLines(
        {row("", "SHIRTS", 1), row("GARMENTS", "SHIRTS", 2), row("KIDS", "SHIRTS", 4)},
        BarCodeColumns(switches));
    // Headings have a blank in the third cell, and totals have the summed balance there. Trimming
    // takes the indent off, so each line reads as name=balance.
    QStringList totals;
    for (const ListLine& line : lines)
        if (line.kind != LineKind::Product && line.kind != LineKind::Blank)
            totals << line.cells[0].trimmed() + "=" + line.cells[2];
    // The nameless group must still get its heading and totals, and SHIRTS must close between
    // GARMENTS and KIDS although its name repeats. The grand total is 1 + 2 + 4 = 7.
    EXPECT_EQ(
        totals,
        QStringList({"=" + QString(" "), "SHIRTS= ", "Sub group Total=1.00",
                     "Main group Total=1.00", "GARMENTS= ", "SHIRTS= ", "Sub group Total=2.00",
                     "Main group Total=2.00", "KIDS= ", "SHIRTS= ", "Sub group Total=4.00",
                     "Main group Total=4.00", "Grand=7.00"}));
}

// As a member of the derived class, the window is destroyed before the shop of the base class.
// That order matters because the window removes the rows of its run when it goes.
class BarCodeWindow : public BarCodeMovement {
  protected:
    BarCodeWindow() { window = testing_support::OpenBarCodeWindow(); }
    // Counts in the table itself, so a test can tell whether a run was really removed; 0 means no
    // rows are left.
    double RowsOfRun(qint32 runId) {
        return core::NumVal(core::GetScalar(
            db::cnWork, "Select Count(*) from StkBarCodeMov where StkBrId = ?", {runId}));
    }
    std::unique_ptr<rptStkMntTree> window;
};

TEST_F(BarCodeWindow, TheModeShowsItsOwnOptions) {
    EXPECT_EQ(window->windowTitle(), "Stock Valuation Report");
    EXPECT_FALSE(window->chRate->isVisible());
    EXPECT_FALSE(window->Frame1->isVisible());
    EXPECT_FALSE(window->OptVal[5]->isVisible());
    EXPECT_TRUE(window->FrVal->isEnabled());
    EXPECT_EQ(window->OptVal[0]->text(), "Purchase Landing Rate");
    EXPECT_EQ(window->OptDest[1]->text(), "&Printer");
    EXPECT_TRUE(window->CmdTransOpt->isVisible());
    EXPECT_EQ(window->CmdTransOpt->text(), "Customize Columns");
    EXPECT_TRUE(window->Frame3->isVisible());
    // The frame stays visible, but it takes input only while the printer, OptDest[1], is chosen.
    // Going on to file output disables it again.
    EXPECT_FALSE(window->Frame3->isEnabled());
    window->OptDest[1]->click();
    EXPECT_TRUE(window->Frame3->isEnabled());
    window->OptDest[2]->click();
    EXPECT_FALSE(window->Frame3->isEnabled());
}

TEST_F(BarCodeWindow, CustomizeColumnsOpensTheColumnDialog) {
    QString opened;
    // The click below stays inside the dialog's own event loop, so the timer must be queued first
    // and then fires within that loop. Pressing cmdOk there ends the dialog and lets the click
    // return.
    QTimer::singleShot(0, [&opened] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        opened = dialog->objectName();
        dialog->findChild<QPushButton*>("cmdOk")->click();
    });
    window->CmdTransOpt->click();
    EXPECT_EQ(opened, "frmStkColOpt");
}

// What the list window showed while it was open.
struct ShownList {
    QString heading;
    QStringList rows;  // the cells of each row joined by "|"
    // In pixels, with 0 for a hidden column.
    std::vector<int> widths;
    QStringList captions;
};

// Presses OK and collects the list from inside its modal loop, as plain texts and numbers that
// outlive the window. Hidden columns are read too, so an index means the same column in widths,
// captions and rows. Closing the list is what lets the click return; without it the test would
// hang. If no modal window is up when the timer fires, the result stays empty.
ShownList OkAndReadList(rptStkMntTree& window) {
    ShownList shown;
    QTimer::singleShot(0, [&shown] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        shown.heading = list->findChild<QLabel*>("lblHdng")->text();
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int c = 0; c < lvw->columnCount(); ++c) {
            shown.widths.push_back(lvw->isColumnHidden(c) ? 0 : lvw->columnWidth(c));
            shown.captions << lvw->headerItem()->text(c);
        }
        for (int r = 0; r < lvw->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < lvw->columnCount(); ++c) cells << lvw->topLevelItem(r)->text(c);
            shown.rows << cells.join('|');
        }
        list->close();
    });
    window.cmdOk->click();
    return shown;
}

TEST_F(BarCodeWindow, ScreenListsTheRunWithItsGroupTotals) {
    const ShownList shown = OkAndReadList(*window);
    EXPECT_EQ(shown.heading,
              " Bar Code Wise Stock Movement / Stock Valuation Report From : "
              "01-May-2024 To : 30-Jun-2024  ");
    EXPECT_EQ(shown.captions.join('|'),
              "Particulars|Code|Opening|Purchase|Sales Return|Excess|Received|Sales|Purchase "
              "Return|Shortage|Issued|Balance|Rate|Value|PrdId");
    // Whole-number division: 1550 / 15 is 103 and 1050 / 15 is 70. Column 14, PrdId, is hidden,
    // yet its texts are still in the rows.
    EXPECT_EQ(shown.widths[4], 1550 / 15);
    EXPECT_EQ(shown.widths[3], 1050 / 15);
    EXPECT_EQ(shown.widths[14], 0);
    // A heading row is its name followed by fourteen cells of one blank each.
    const QString header = QString("| ").repeated(13) + "| ";
    const QString cotton = QString::number(shop.cotton), linen = QString::number(shop.linen);
    // The rate is added up like the other figures: 210 + 300 = 510, beside 1890 + 2400 = 4290 for
    // the value. With one sub group in one main group, all three levels of totals agree.
    EXPECT_EQ(shown.rows,
              QStringList({"GARMENTS" + header, "  SHIRTS" + header,
                           "    COTTON SHIRT|CS0001|20.00|0.00|1.00|0.00|1.00|12.00|0.00|0.00|"
                           "12.00|9.00|210.00|1890.00|" +
                               cotton,
                           "    LINEN SHIRT|LS0001|8.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                           "8.00|300.00|2400.00|" +
                               linen,
                           "  Sub group Total| |28.00|0.00|1.00|0.00|1.00|12.00|0.00|0.00|12.00|"
                           "17.00|510.00|4290.00|",
                           "Main group Total| |28.00|0.00|1.00|0.00|1.00|12.00|0.00|0.00|12.00|"
                           "17.00|510.00|4290.00|",
                           "Grand|Code|28.00|0.00|1.00|0.00|1.00|12.00|0.00|0.00|12.00|17.00|"
                           "510.00|4290.00|"}));
}

TEST_F(BarCodeWindow, TheListFollowsTheSwitches) {
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update StkColOptions set Purchase = '0', SalesRet = '0', Excess = '0', "
                         "Received = '0', PurchaseRet = '0', Shortage = '0', Issued = '0', "
                         "Rate = '0'"));
    // The second rate repeats the movement of CS0001 and the totals add every row: opening 20 + 20
    // + 8 = 48 and value 1845 + 1890 + 2400 = 6135. The product's name shows on its first row and
    // is a blank on the next.
    shop.code(shop.cotton, "COTTON SHIRT", "CS0001", 205);
    ShownList shown = OkAndReadList(*window);
    EXPECT_EQ(shown.captions.join('|'), "Particulars|Code|Opening|Sales|Balance|Value|PrdId");
    EXPECT_EQ(shown.rows[2].section('|', 0, 5), "    COTTON SHIRT|CS0001|20.00|12.00|9.00|1845.00");
    EXPECT_EQ(shown.rows[3].section('|', 0, 5), " |CS0001|20.00|12.00|9.00|1890.00");
    EXPECT_EQ(shown.rows.last(), "Grand|Code|48.00|24.00|26.00|6135.00|");

    // Without a switch row the list window still opens, but it gets no columns and no rows, and
    // its heading label keeps the text "Label1".
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from StkColOptions"));
    shown = OkAndReadList(*window);
    EXPECT_TRUE(shown.captions.isEmpty());
    EXPECT_TRUE(shown.rows.isEmpty());
    EXPECT_EQ(shown.heading, "Label1");
}

TEST_F(BarCodeWindow, FileBuildsTheRunInPlaceOfTheLastAndOutputsNothing) {
    window->OptDest[2]->click();
    window->cmdOk->click();
    const qint32 first = window->lngStkBrId;
    ASSERT_GT(first, 0);
    EXPECT_EQ(RowsOfRun(first), 2);
    // Puts a row that is not the window's under the next number. The second run must then take
    // first + 2, and it removes the rows of the window's own last run.
    ASSERT_TRUE(
        db::exec(db::cnWork, "Insert into StkBarCodeMov (StkBrId) values (?)", {first + 1}));
    window->cmdOk->click();
    EXPECT_EQ(window->lngStkBrId, first + 2);
    EXPECT_EQ(RowsOfRun(first), 0);
    EXPECT_EQ(RowsOfRun(window->lngStkBrId), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The number is copied because the window is gone after reset, and its going must take the
    // rows along.
    const qint32 last = window->lngStkBrId;
    window.reset();
    EXPECT_EQ(RowsOfRun(last), 0);
}

TEST_F(BarCodeWindow, TheRunStepsItsBarPerProduct) {
    // Ten new products join the two shirts of the base shop. They have no code, yet the twelve
    // products must give at least twelve different positions of the bar.
    for (int i = 1; i <= 10; ++i) shop.product(QStringLiteral("SHIRT %1").arg(i), shop.shirts);
    testing_support::BarSteps steps(window->PrgBar);
    OkAndReadList(*window);
    EXPECT_GE(steps.distinct(), 12u);
}

}  // namespace
