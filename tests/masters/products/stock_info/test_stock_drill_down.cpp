/*
 * Drives the stock screen from product main groups down through sub groups, products, months and
 * days to the single documents, and back up with Esc. The fixture writes a small year of stock
 * straight into the tables, and the tests compare list rows, headings, chart and progress bar with
 * figures worked out from it. Two text boxes tell the screen where to start: a level code and, for
 * a product's months, its id. DecideDisp then acts on them, so they must be filled first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "masters/products/catalogue_fixture.h"
#include "masters/products/stock_info/frmPrdInfo.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/drill_lists.h"

namespace {

namespace db = platform::db;
using stock_info::frmPrdInfo;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

using testing_support::OpenedDocuments;

// The first five columns are a name and four figures in the summary lists; a test asks for six
// where the next column matters too.
QStringList rowOf(const QTreeWidget* list, int row, int columns = 5) {
    return testing_support::RowTexts(list, row, columns);
}

QStringList namesOf(const QTreeWidget* list) {
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(0);
    return names;
}

// Three main groups cover the cases: Grocery has opening stock and movements, Idle has a product
// but neither, and Opening Only has stock that never moves. Changing a quantity in SetUp changes
// the expected figures in nearly all the tests.
class StockDrillDown : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The record of opened documents is reached through a function and is not a member of the
        // fixture, so it is emptied here to keep a test from counting an earlier one's documents.
        OpenedDocuments().clear();
        addMain(1, "Grocery", "01");
        addSub(11, 1, "Pulses", "0101");
        addProduct(101, 11, "Dal");
        addProduct(102, 11, "Chana");
        addMain(2, "Idle", "02");
        addSub(21, 2, "Nothing", "0201");
        addProduct(201, 21, "Ghost");
        addMain(3, "Opening Only", "03");
        addSub(31, 3, "Kept", "0301");
        addProduct(301, 31, "Stored");
        supplier = companies.addAccount(newId, "Sharma Suppliers", 5);

        // Dal starts with 10 and then goes +4, -3 and +1 in May, -2 in June and +3 in August,
        // which leaves 13. The 7 of type 147 is not counted. Chana gets 2 and gives 2, which
        // leaves 0.
        opening(101, 11, 1, 10);
        opening(301, 31, 3, 5);
        // The only movement with a time of day. It must still fall under 10 May, and it sorts
        // after that day's other documents, which carry none.
        purchase = move(134, "2024-05-10 09:30:00", 101, 11, 1, 4, supplier, "PUR", 7);
        link(purchase, 61);
        move(135, "2024-05-10", 101, 11, 1, 3);
        move(52, "2024-05-10", 101, 11, 1, 1);
        move(147, "2024-05-10", 101, 11, 1, 7);  // carried from the last year
        move(135, "2024-06-15", 101, 11, 1, 2);
        move(197, "2024-08-05", 101, 11, 1, 3);  // counted in stock, in no type list
        move(134, "2024-07-01", 102, 11, 1, 2);
        move(135, "2024-07-02", 102, 11, 1, 2);

        testing_support::RegisterDocumentStandIn("FrmPurRetl", true);
        testing_support::OpenScreensInto(&openedScreens);
        // Made last, since the constructor already sets the type lists and the screen opener
        // should be in place before a document can be asked for.
        screen = std::make_unique<frmPrdInfo>();
    }
    void TearDown() override {
        // The screen goes first, while the things it was built on are still there. The opener is
        // cleared next because it was given the address of openedScreens, which ends with the
        // fixture.
        screen.reset();
        core::SetScreenOpener({});
        CatalogueTest::TearDown();
    }

    // ASSERT_TRUE leaves only this helper when it fails; the test that called it runs on, already
    // marked as failed.
    void opening(qint32 prdId, qint32 grpId, qint32 mnId, double qty) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into OpStk (OpStkId, NewId, OldId, DocId, PrdId, Qty, "
                             "PrdGrpId, PrdGrpMnId) values (?, ?, ?, 84, ?, ?, ?, ?)",
                             {++keys, newId, oldId, prdId, qty, grpId, mnId}));
    }
    // Writes a document as a header in SF1 and one product line in SF2, and returns the header's
    // id so that link can refer to it. EXPECT_TRUE is used because gtest's ASSERT macros cannot
    // stand in a function that returns a value.
    qint32 move(int docId, const QString& date, qint32 prdId, qint32 grpId, qint32 mnId, double qty,
                qint32 partyId = 0, const QString& prefix = "", int docNo = 0) {
        // Kept in a variable because the line below takes the next key for itself and still has to
        // point at this header.
        const qint32 sf1Id = ++keys;
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate, PartyId, "
                             "DocPrefix, DocNo) values (?, ?, ?, ?, ?, ?, ?, ?)",
                             {sf1Id, newId, oldId, docId, date, partyId, prefix, docNo}));
        EXPECT_TRUE(db::exec(db::cnYear,
                             "Insert into SF2 (SF2Id, SF1Id, PrdId, Qty, PrdGrpId, PrdGrpMnId) "
                             "values (?, ?, ?, ?, ?, ?)",
                             {++keys, sf1Id, prdId, qty, grpId, mnId}));
        return sf1Id;
    }
    // Ties a stock movement to the document it came from. Enter on the movement must open that
    // document's number, here 61, and not the movement's own id.
    void link(qint32 sf1Id, qint32 document) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into MdlsDefM (MdlDefMId, MdlFrTrnId, EngnId, EngnFrTrnId) "
                             "values (?, ?, 2, ?)",
                             {++keys, document, sf1Id}));
    }

    // The main groups, as "St&ock Info" opens them.
    void openMainGroups() {
        screen->txtAct[0]->setText("MGRP");
        screen->DecideDisp();
    }
    void press(QTreeWidget* list, Qt::Key key, int row = 0) {
        testing_support::PressOnRow(list, key, row);
    }
    QTreeWidget* shown() const {
        return testing_support::OnlyShownList({screen->lwPrdGrpMn, screen->lwPrdGrp, screen->lwPrd,
                                               screen->lwYear, screen->lwMonth, screen->lwDay});
    }
    // From the main groups down to the days of May for Dal.
    void drillToMay() {
        openMainGroups();
        press(screen->lwPrdGrpMn, Qt::Key_Return, 0);
        press(screen->lwPrdGrp, Qt::Key_Return, 0);
        // Products are listed by name, so Chana is row 0 and Dal row 1, although Dal was added
        // first.
        press(screen->lwPrd, Qt::Key_Return, 1);   // Dal
        // The year runs from April to March, which makes April row 0 and May row 1.
        press(screen->lwYear, Qt::Key_Return, 1);  // May
    }

    // One counter serves every table written here, so no two rows share an id. It starts well
    // above the ids given by hand, which keeps a mixed-up id from matching by chance.
    qint32 keys = 1000;
    qint32 supplier = 0;
    qint32 purchase = 0;
    // Owns the windows opened by the drill-down until the fixture ends.
    std::vector<std::unique_ptr<QWidget>> openedScreens;
    std::unique_ptr<frmPrdInfo> screen;
};

TEST_F(StockDrillDown, MainGroupsWithoutStockOrMovementAreLeftOut) {
    openMainGroups();
    EXPECT_EQ(shown(), screen->lwPrdGrpMn);
    // Three groups are in the masters; Idle is the one left out.
    ASSERT_EQ(screen->lwPrdGrpMn->topLevelItemCount(), 2);
    // Received is 4 + 1 + 3 for Dal and 2 for Chana, issued is 3 + 2 and 2, and 10 + 10 - 7 gives
    // 13. The transfer of type 197 counts as received at this level, unlike in the product list.
    EXPECT_EQ(rowOf(screen->lwPrdGrpMn, 0, 6),
              (QStringList{"Grocery", "10.00", "10.00", "7.00", "13.00", "1"}));
    EXPECT_EQ(rowOf(screen->lwPrdGrpMn, 1),
              (QStringList{"Opening Only", "5.00", "0.00", "0.00", "5.00"}));
    EXPECT_EQ(platform::Tag(screen->lwPrdGrpMn),
              "Products groups wise summary report. 01-04-2024 to 31-03-2025~");
    // The message counts the groups gone through, Idle included, and not the two rows shown.
    EXPECT_EQ(screen->PicMsg->text(), "Completed 3 product main groups");
    // The defaults of the type lists, set at load.
    EXPECT_EQ(core::ctx().strRecTypes, "'MRNS','PURC','SLRT','EXST','RPRD'");
    EXPECT_EQ(core::ctx().strIssTypes, "'DLCH','SALE','PRRT','SHST','IPRD','ISSU'");
}

TEST_F(StockDrillDown, EnterDrillsDownToTheDocumentsOfADay) {
    drillToMay();
    EXPECT_EQ(screen->lblGrpMn->text(), "Grocery");
    EXPECT_EQ(screen->lblGrp->text(), "Pulses");
    EXPECT_EQ(screen->lblPrd->text(), "Dal");
    EXPECT_EQ(screen->lblMonth->text(), "May");
    EXPECT_EQ(screen->txtAct[0]->text(), "ACT");
    EXPECT_EQ(shown(), screen->lwMonth);
    ASSERT_EQ(screen->lwMonth->topLevelItemCount(), 1);
    // The purchase of 4 and the excess of 1 are received and 3 are sold: 10 + 5 - 3 = 12. Counting
    // the 7 of type 147 would give 19.
    EXPECT_EQ(rowOf(screen->lwMonth, 0),
              (QStringList{"10-May-2024", "10.00", "5.00", "3.00", "12.00"}));
    EXPECT_EQ(platform::Tag(screen->lwMonth), "Daily products summary of May for Dal~");

    press(screen->lwMonth, Qt::Key_Return);
    EXPECT_EQ(shown(), screen->lwDay);
    EXPECT_EQ(screen->lblDay->text(), "10-May-2024");
    EXPECT_EQ(platform::Tag(screen->lwDay), "Transactions of 10-May-2024 for Dal~");
    // In the order of their time of day; type 147 is never listed.
    ASSERT_EQ(screen->lwDay->topLevelItemCount(), 3);
    // mid(2) drops the date and document number and starts the comparison at the type.
    EXPECT_EQ(rowOf(screen->lwDay, 0, 6).mid(2), (QStringList{"SALE", "", "0", "3.00"}));
    EXPECT_EQ(rowOf(screen->lwDay, 1, 6).mid(2),
              (QStringList{"EXSTK", "Excess of Stock", "1.00", "0"}));
    EXPECT_EQ(rowOf(screen->lwDay, 2, 6),
              (QStringList{"10-May-2024", "PUR  7", "PURC", "Sharma Suppliers", "4.00", "0"}));

    // Row 2 is the purchase, the only movement of the day that was linked to a document.
    press(screen->lwDay, Qt::Key_Return, 2);
    ASSERT_EQ(OpenedDocuments().size(), 1);
    EXPECT_EQ(OpenedDocuments()[0], qMakePair(QStringLiteral("FrmPurRetl"), qint32(61)));
}

TEST_F(StockDrillDown, SubGroupsProductsAndMonthsShowTheirFigures) {
    openMainGroups();
    press(screen->lwPrdGrpMn, Qt::Key_Return, 0);
    EXPECT_EQ(namesOf(screen->lwPrdGrp), QStringList{"Pulses"});
    press(screen->lwPrdGrp, Qt::Key_Return, 0);
    // Chana received and issued alike and has nothing left: still listed.
    EXPECT_EQ(rowOf(screen->lwPrd, 0), (QStringList{"Chana", "0.00", "2.00", "2.00", "0.00"}));
    // Dal's transfer in (197) is stock but in no type list.
    EXPECT_EQ(rowOf(screen->lwPrd, 1), (QStringList{"Dal", "10.00", "5.00", "5.00", "13.00"}));
    EXPECT_EQ(platform::Tag(screen->lwPrd), "Products summary for Pulses~");
    EXPECT_TRUE(screen->chrt->isHidden());

    press(screen->lwPrd, Qt::Key_Return, 1);
    EXPECT_EQ(shown(), screen->lwYear);
    EXPECT_FALSE(screen->chrt->isHidden());
    ASSERT_EQ(screen->lwYear->topLevelItemCount(), 12);
    // The first figure is the year's opening stock in each of these rows, not the month's own; the
    // last is the stock at the end of the month.
    EXPECT_EQ(rowOf(screen->lwYear, 0), (QStringList{"April", "10.00", "0.00", "0.00", "10.00"}));
    // August's transfer lifts the closing stock from 10 to 13 without showing as received, so the
    // row does not add up across.
    EXPECT_EQ(rowOf(screen->lwYear, 4), (QStringList{"August", "10.00", "0.00", "0.00", "13.00"}));
    EXPECT_EQ(screen->lwYear->topLevelItem(11)->text(0), "March");
    EXPECT_EQ(platform::Tag(screen->lwYear), "Monthly accounts summary of Dal~");
    // value(0) gives a null pointer when the chart has no series, so the check below fails the
    // test instead of letting it crash.
    auto* series = qobject_cast<QBarSeries*>(screen->chrt->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->barSets().value(0)->count(), 12);
    // Closing stock by month from April: 10, then 12 after May, 10 after June, and 13 from August
    // on. Months without movement carry the last figure forward.
    const QList<double> expected{10, 12, 10, 10, 13, 13, 13, 13, 13, 13, 13, 13};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(series->barSets()[0]->at(i), expected[i]) << i;
    EXPECT_EQ(screen->chrt->chart()->axes(Qt::Horizontal).value(0)->titleText(), "Months");

    // August moved stock only through a kind of no type list: no day.
    press(screen->lwYear, Qt::Key_Return, 4);
    EXPECT_EQ(shown(), screen->lwMonth);
    EXPECT_TRUE(screen->chrt->isHidden());
    EXPECT_EQ(screen->lwMonth->topLevelItemCount(), 0);
    // With no row to drill into, Enter must leave the empty list where it is.
    press(screen->lwMonth, Qt::Key_Return);
    EXPECT_EQ(shown(), screen->lwMonth);
}

TEST_F(StockDrillDown, EscWalksBackUpAndClosesAtTheTop) {
    drillToMay();
    press(screen->lwMonth, Qt::Key_Return);
    ASSERT_EQ(shown(), screen->lwDay);
    // The day list comes back as it was, without being built again.
    QTreeWidgetItem* dayRow = screen->lwMonth->topLevelItem(0);
    press(screen->lwDay, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwMonth);
    // Building the list again would replace its items, so the row is compared by address and not
    // by its text.
    EXPECT_EQ(screen->lwMonth->topLevelItem(0), dayRow);
    press(screen->lwMonth, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwYear);
    EXPECT_FALSE(screen->chrt->isHidden());
    press(screen->lwYear, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwPrd);
    EXPECT_TRUE(screen->chrt->isHidden());
    press(screen->lwPrd, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwPrdGrp);
    press(screen->lwPrdGrp, Qt::Key_Escape);
    EXPECT_EQ(shown(), screen->lwPrdGrpMn);
    EXPECT_EQ(screen->lwPrdGrpMn->topLevelItemCount(), 2);
    // A window that was never shown is not visible either, so it has to be shown before the last
    // Esc for the check to mean anything.
    screen->show();
    press(screen->lwPrdGrpMn, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(StockDrillDown, ClicksDrillFromProductsAndMonths) {
    openMainGroups();
    press(screen->lwPrdGrpMn, Qt::Key_Return, 0);
    press(screen->lwPrdGrp, Qt::Key_Return, 0);
    screen->show();
    // Mouse events of a tree go to its viewport, and visualItemRect is measured there too. The
    // screen is shown beforehand so that the rows have been laid out.
    auto click = [](QTreeWidget* list, int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    };
    click(screen->lwPrd, 1);
    // Drilling by click leaves the level and the product's id in the same two boxes that a caller
    // would fill.
    EXPECT_EQ(screen->txtAct[0]->text(), "PRD");
    EXPECT_EQ(screen->txtAct[1]->text(), "101");
    EXPECT_EQ(shown(), screen->lwYear);
    click(screen->lwYear, 1);
    EXPECT_EQ(shown(), screen->lwMonth);
    click(screen->lwMonth, 0);
    EXPECT_EQ(shown(), screen->lwDay);
}

// Started at "YER", the screen has no product list to go back to, so Esc on the months closes it.
// Reached by drilling down, the same list goes back to the products instead.
TEST_F(StockDrillDown, ACallerAskingForTheMonthsOfAProductClosesWithEsc) {
    screen->txtAct[0]->setText("YER");
    screen->txtAct[1]->setText("102");
    screen->DecideDisp();
    EXPECT_EQ(shown(), screen->lwYear);
    // Chana's purchase and sale both fall in July, the fourth month: 0 + 2 - 2 = 0.
    EXPECT_EQ(rowOf(screen->lwYear, 3), (QStringList{"July", "0.00", "2.00", "2.00", "0.00"}));
    screen->show();
    press(screen->lwYear, Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(StockDrillDown, ATypeListChosenBeforeIsKept) {
    // The lists are settled when a screen is constructed, so the one from SetUp is dropped and
    // another made once they are set. The empty issue list must stay empty as well.
    screen.reset();
    core::ctx().strRecTypes = "'PURC'";
    core::ctx().strIssTypes = "";
    screen = std::make_unique<frmPrdInfo>();
    EXPECT_EQ(core::ctx().strRecTypes, "'PURC'");
    EXPECT_EQ(core::ctx().strIssTypes, "");
    screen->txtAct[0]->setText("YER");
    screen->txtAct[1]->setText("101");
    screen->DecideDisp();
    // Only the purchase of 4 is now received and nothing is issued, yet the stock is still 12. The
    // type lists decide the two middle columns, not the closing figure.
    EXPECT_EQ(rowOf(screen->lwYear, 1), (QStringList{"May", "10.00", "4.00", "0.00", "12.00"}));
}

TEST_F(StockDrillDown, EmptyMastersAreToldAndTheListStaysEmpty) {
    ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMn"));
    BoxRecorder boxes;
    // The answer is queued before the list is opened, since the box comes up during that call.
    boxes.answer(platform::vbOK);
    openMainGroups();
    EXPECT_EQ(boxes.last().prompt, "There are no products main groups.");
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(screen->lwPrdGrpMn->topLevelItemCount(), 0);
    press(screen->lwPrdGrpMn, Qt::Key_Return);  // nothing to drill into
    EXPECT_EQ(shown(), screen->lwPrdGrpMn);
}

TEST_F(StockDrillDown, PrintingTheVisibleListInTextModeWritesItsHeading) {
    std::optional<platform::PrinterHandOver> handedOver;
    platform::setPrintableHeightSource([] { return std::optional<double>(); });
    // Takes the print job in place of a printer and keeps a copy, which later proves that printing
    // got as far as handing over.
    platform::setPrinterHandOver([&](const platform::PrinterHandOver& handOver) {
        handedOver = handOver;
        return platform::HandOverResult{};
    });
    openMainGroups();
    press(screen->lwPrdGrpMn, Qt::Key_Return, 0);
    press(screen->lwPrdGrp, Qt::Key_Return, 0);
    EXPECT_TRUE(screen->optText->isChecked());
    screen->cmdPrint->click();
    // Both hooks are taken out before the first ASSERT that follows the click, because a failing
    // one leaves the test at once and the hand-over refers to a local variable.
    platform::setPrinterHandOver({});
    platform::setPrintableHeightSource({});
    ASSERT_TRUE(handedOver.has_value());
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    // Looks for the text anywhere in a line, so margins and column widths do not matter.
    auto printed = [&lines](const QString& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const QString& line) { return line.contains(text); });
    };
    EXPECT_TRUE(printed("Products summary for Pulses")) << lines.join("|").toStdString();
    EXPECT_TRUE(printed("Chana"));
}

// A product's months and a month's days each move the bar one step per
// month or day, as the user drills into them.
TEST_F(StockDrillDown, MonthsAndDaysStepTheBarOnePerMonthOrDay) {
    openMainGroups();
    press(screen->lwPrdGrpMn, Qt::Key_Return, 0);
    press(screen->lwPrdGrp, Qt::Key_Return, 0);
    // The order matters: the first entry fills the month list that the second one presses on. May
    // takes 31 steps although only one of its days ends up listed.
    const struct {
        const char* level;
        QTreeWidget* list;
        int row;
        int steps;
    } levels[] = {{"months of Dal", screen->lwPrd, 1, 12}, {"days of May", screen->lwYear, 1, 31}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.level);
        // A new watcher for each level, attached before the key press, keeps the steps of the
        // months out of the count for the days.
        testing_support::BarSteps steps(screen->pg);
        press(level.list, Qt::Key_Return, level.row);
        EXPECT_GE(steps.distinct(), std::size_t(level.steps));
        EXPECT_EQ(screen->pg->maximum(), level.steps);
        EXPECT_EQ(screen->pg->value(), level.steps);
    }
    EXPECT_EQ(shown(), screen->lwMonth);
}

}  // namespace
