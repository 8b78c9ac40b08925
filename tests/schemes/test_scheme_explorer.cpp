// The scheme explorer: its list, its checks, the saves of each kind with
// their detail rows, the delete, and a failed save that leaves nothing.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include <QProgressBar>
#include "core/ui/screen_registry.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "scheme_screen_fixture.h"
#include "schemes/product_lists.h"
#include "schemes/ui/FrmSchExplNew.h"
#include "schemes/ui/register_screens.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace {

using scheme_tests::SchemeScreenTest;
using schemes::ui::FrmSchExplNew;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// These tests drive the real screen through its widgets and then read the tables, so they check
// the screen and its SQL together. Schemes are seeded through addScheme, addItem and addSlab
// before open(), which makes them part of the list from the start.
class ExplorerTest : public SchemeScreenTest {
  protected:
    // The screen is shown because Qt reports children of a hidden window as not visible, and later
    // checks ask isVisible(). The caller owns the screen, so it closes when the test ends.
    std::unique_ptr<FrmSchExplNew> open() {
        auto screen = std::make_unique<FrmSchExplNew>();
        screen->show();
        return screen;
    }
    // Column 5 of the list holds the scheme id, and the loop selects the row that matches it.
    // Setting the current item does not count as a click in Qt, so the click handler is called by
    // hand to load the scheme. An id that is not listed leaves the selection as it was, and the
    // handler still runs.
    static void pick(FrmSchExplNew& s, qint32 schmId) {
        for (int i = 0; i < s.LVWSchm->topLevelItemCount(); ++i)
            if (s.LVWSchm->topLevelItem(i)->text(5).toInt() == schmId)
                s.LVWSchm->setCurrentItem(s.LVWSchm->topLevelItem(i));
        s.LVWSchm_Click();
    }
    // The kind is found by its caption, while the sub kind goes by its position counted from zero:
    // position 1 is stored as SchmSubType 2. A caption that is not in the list gives findText's
    // -1, which leaves the kind box with no choice.
    static void chooseKind(FrmSchExplNew& s, const QString& kind, int subIndex = 0) {
        s.CboSchType->setCurrentIndex(s.CboSchType->findText(kind));
        s.CboSubType->setCurrentIndex(subIndex);
    }
    // Saves and expects the one box the save shows.
    static void saveExpecting(FrmSchExplNew& s, const QString& prompt, const QString& title) {
        // The recorder and its answer must be in place before the click, because the save runs and
        // shows its box inside click(). Only the latest box is compared.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, prompt);
        EXPECT_EQ(boxes.last().title, title);
    }
    // Gives the scheme's item rows as texts joined by bars, in the order of their ids. "3|7|5|0|0"
    // would be product 7 at 5 percent with no value and no quantity; type "1" is a main group and
    // "2" a sub group.
    QStringList items(qint32 schmId) {
        return rows(db::cnSet,
                    "Select PrdType, TypeId, DiscRate, DiscVal, PurQty from SchmDisc where SchmId "
                    "= ? Order by SchmDiscId",
                    {schmId});
    }
    // The slab rows in the same form: "1000|0|0|0" is a slab from 1000 with To, rate and value all
    // zero.
    QStringList slabs(qint32 schmId) {
        return rows(db::cnSet,
                    "Select FrVal, ToVal, DiscRate, DiscVal from SchmSlab where SchmId = ? Order "
                    "by SchmSlabId",
                    {schmId});
    }
};

TEST_F(ExplorerTest, ListsSchemesByFirstDateLastDateAndIdWithTheirStatus) {
    // The scheme that starts last is added first, so a list in order of entry would fail. The next
    // three share their first date: the longer one must fall behind on its last date, and the last
    // two, alike in both dates, are told apart by id alone.
    const qint32 late = addScheme({.from = QDate(2024, 8, 1), .to = QDate(2024, 9, 30)});
    const qint32 longer =
        addScheme({.from = QDate(2024, 5, 1), .to = QDate(2024, 12, 31), .stts = "2"});
    const qint32 early =
        addScheme({.from = QDate(2024, 5, 1), .to = QDate(2024, 6, 30), .stts = "3"});
    const qint32 twin = addScheme({.from = QDate(2024, 5, 1), .to = QDate(2024, 6, 30)});
    addScheme({.oldId = static_cast<qint16>(year.oldId + 1)});  // another year
    auto s = open();
    // A fatal check, since topLevelItem() gives null past the end and the loop below uses the item
    // without asking.
    ASSERT_EQ(s->LVWSchm->topLevelItemCount(), 4);
    // Status "2" reads DeActive and the seeded default reads Active, while "3" is listed with an
    // empty status text.
    const QList<std::pair<qint32, QString>> expected{
        {early, ""}, {twin, "Active"}, {longer, "DeActive"}, {late, "Active"}};
    for (int i = 0; i < 4; ++i) {
        const QTreeWidgetItem* item = s->LVWSchm->topLevelItem(i);
        EXPECT_EQ(item->text(0), QString::number(i + 1));
        EXPECT_EQ(item->text(5).toInt(), expected[i].first);
        EXPECT_EQ(item->text(4), expected[i].second);
    }
    EXPECT_EQ(s->LVWSchm->topLevelItem(0)->text(2), "01-05-2024");
    EXPECT_EQ(s->LVWSchm->topLevelItem(0)->text(3), "30-06-2024");
}

TEST_F(ExplorerTest, ChecksRefuseBeforeAnythingIsWritten) {
    // One entry is mended step by step, so each save gets past the check that stopped it before
    // and meets the next: the name, then the order of the dates, then what the chosen kind needs.
    auto s = open();
    s->CmdNew->click();
    saveExpecting(*s, "Enter Scheme name.", "Message");
    s->TxtName->setText("MONSOON");
    s->DTPFrDt->setDate(QDate(2024, 7, 1));
    // The last date is a month before the first; the name is filled by now, so the date check is
    // the one that answers.
    s->DTPToDt->setDate(QDate(2024, 6, 1));
    saveExpecting(*s, "From value can not be grater than To value.", "Message");
    s->DTPToDt->setDate(QDate(2024, 7, 31));
    // The dates are in order now, and the entry still has neither a group nor a product.
    saveExpecting(*s, "Select Main group and Sub group or enter Product", "Message");
    // The second sub kind of Discount swaps groups and products for the slab frame, and the check
    // changes with it.
    chooseKind(*s, "Discount", 1);
    EXPECT_TRUE(s->FrSlab->isVisible());
    saveExpecting(*s, "Make at least one Slab entry.", "Validation Message");
    // One count at the end covers the four refused saves, since a header written by an earlier one
    // would still be there.
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 0);
}

TEST_F(ExplorerTest, FreeQuantitySchemeSavesOnlyItsHeader) {
    auto s = open();
    s->CmdNew->click();
    s->TxtName->setText("BUY TWO");
    // The second sub kind needs no product, group or slab, so the save passes with just a name and
    // dates.
    chooseKind(*s, "Free Qty", 1);
    s->DTPFrDt->setDate(QDate(2024, 7, 1));
    s->DTPToDt->setDate(QDate(2024, 7, 31));
    saveExpecting(*s, "Record Saved.", "Message");
    // Kind and sub kind are stored as 2 and 2, and a new scheme starts with status 1. No step here
    // enters the last field, 2024-06-15, so that date comes from outside the form. The id is 1
    // because the table was empty.
    EXPECT_EQ(rows(db::cnSet,
                   "Select SchmId, SchmName, SchmType, SchmSubType, SchmFrDt, SchmToDt, SchmStts, "
                   "SchmActDt from SchmMst"),
              QStringList({"1|BUY TWO|2|2|2024-07-01|2024-07-31|1|2024-06-15"}));
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmDisc"), 0);
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmSlab"), 0);
    ASSERT_EQ(s->LVWSchm->topLevelItemCount(), 1);
    EXPECT_EQ(s->lngSchmId, 0);  // the form is back to view mode
}

TEST_F(ExplorerTest, DiscountSaveReplacesItsRowsAndDropsProductsWithoutRateOrValue) {
    const auto p = product(year.firstPrdId);
    // The scheme starts with two rows of different levels: 5 percent on one product and 2 percent
    // on that product's main group.
    const qint32 schm = addScheme({.type = 1, .subType = 1});
    addItem(schm, "3", p.prdId, 5, 0);
    addItem(schm, "1", p.mainGroupId, 2, 0);
    auto s = open();
    pick(*s, schm);
    // The two rows load into different places: the group row fills the group box and the rate box,
    // and the product row goes to the grid, followed by the blank row for a new entry.
    EXPECT_EQ(s->CboMnGr->currentText(), schemes::MainGroupName(p.mainGroupId));
    EXPECT_EQ(s->TxtDiscRate->text(), "2.00");
    EXPECT_EQ(column(s->FgPrd, 2), QStringList({"5.00", ""}));
    s->CmdEdit->click();
    EXPECT_EQ(passwordAsked, 1);
    // The group's products with their rates: only the first has one.
    s->TxtDiscRate->clear();
    s->cmdShow->click();
    // There must be more rows than the one rated product and the blank row; otherwise no product
    // without a rate would be there to drop, and the check below would prove nothing.
    ASSERT_GT(s->FgPrd->Rows(), 3);
    saveExpecting(*s, "Record Saved.", "Message");
    // The group row is gone, the unrated products were not written, and the rated product appears
    // once, so the old rows were replaced and not added to.
    EXPECT_EQ(items(schm), QStringList({QString("3|%1|5|0|0").arg(p.prdId)}));
}

TEST_F(ExplorerTest, KindChangedFromProductsToSlabsKeepsNoItemRows) {
    const qint32 schm = addScheme({.type = 1, .subType = 1});
    addItem(schm, "3", year.firstPrdId, 5, 0);
    auto s = open();
    pick(*s, schm);
    s->CmdEdit->click();
    chooseKind(*s, "Discount", 1);
    // The first key goes to the grid, which opens the editor with it; the remaining keys go to the
    // editor itself. Together they make 1000, and Return stores it in the cell.
    QTest::keyClicks(s->Fg, "1");
    QTest::keyClicks(s->txtGrid, "000");
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    saveExpecting(*s, "Record Saved.", "Message");
    // The product row belonged to the former kind. Left behind, it would be an item row under a
    // slab scheme.
    EXPECT_EQ(items(schm), QStringList());
    // Only From was typed, so To is stored as 0, which stands for a slab without an upper end.
    EXPECT_EQ(slabs(schm), QStringList({"1000|0|0|0"}));
    EXPECT_EQ(rows(db::cnSet, "Select SchmType, SchmSubType from SchmMst"), QStringList({"1|2"}));
}

TEST_F(ExplorerTest, DeleteAsksThePasswordAndConfirmation) {
    const qint32 keep = addScheme({});
    const qint32 gone = addScheme({.type = 1, .subType = 2});
    // The scheme gets both a slab and an item row, though its kind uses slabs, so that the delete
    // has something to clear in both detail tables.
    addSlab(gone, 0, 1000, 2, 0);
    addItem(gone, "3", year.firstPrdId, 5, 0);
    auto s = open();
    pick(*s, gone);
    {
        BoxRecorder boxes;
        // Answering No must leave both schemes in place. The scheme stays selected, so the second
        // attempt needs no new pick.
        boxes.answer(platform::vbNo);
        s->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Are you sure to delete this record?");
    }
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 2);
    {
        BoxRecorder boxes;
        // Two boxes follow one another here, the question and then the report, and their answers
        // are queued in that order.
        boxes.answer(platform::vbYes).answer(platform::vbOK);
        s->CmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Record deleted.");
        EXPECT_EQ(boxes.last().title, "Message");
    }
    // The password is asked at each attempt, so the one that ended with No counts as well.
    EXPECT_EQ(passwordAsked, 2);
    EXPECT_EQ(rows(db::cnSet, "Select SchmId from SchmMst"), QStringList({QString::number(keep)}));
    EXPECT_EQ(slabs(gone), QStringList());
    EXPECT_EQ(items(gone), QStringList());
    EXPECT_EQ(s->LVWSchm->topLevelItemCount(), 1);
}

TEST_F(ExplorerTest, ANameHoldingAControlCharacterIsRefusedAndNothingWritten) {
    auto s = open();
    s->CmdNew->click();
    chooseKind(*s, "Free Qty", 1);
    s->DTPFrDt->setDate(QDate(2024, 7, 1));
    s->DTPToDt->setDate(QDate(2024, 7, 31));
    // A tab, a carriage return, and the Unicode line and paragraph separators.
    const QString refused[] = {"\t", "\r", QString(QChar(0x2028)), QString(QChar(0x2029))};
    for (const QString& character : refused) {
        // The trace names the character by its hexadecimal code, such as 9 or 2028, because the
        // character itself would not show in a message.
        SCOPED_TRACE(QString::number(character[0].unicode(), 16).toStdString());
        // The character stands inside the name, where trimming the ends would not remove it.
        s->TxtName->setText("BUY" + character + "TWO");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s->CmdSave->click();
        EXPECT_TRUE(boxes.last().prompt.startsWith("Scheme name holds a control character"))
            << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 0);
        EXPECT_TRUE(s->CmdSave->isEnabled());  // the entry stays for a change
    }
    // The same screen then saves a plain name, which shows that the four refusals left the entry
    // usable.
    s->TxtName->setText("BUY TWO");
    saveExpecting(*s, "Record Saved.", "Message");
    // A single row also proves that none of the refused names was written late.
    EXPECT_EQ(rows(db::cnSet, "Select SchmName from SchmMst"), QStringList({"BUY TWO"}));
}

// A slab's figure typed or pasted into its cell, and the scheme's amount
// box, are read whole or refused with their box; the save keeps what the
// screen shows.
TEST_F(ExplorerTest, FiguresTypedOrPastedAreReadWholeAndSavedAsShown) {
    // What the slab cell shows of the texts taken; any other is refused.
    const QMap<QString, QString> slab{
        {"1,000", "1000.00"}, {"1,00,000", "100000.00"}, {"0.005", "0.01"}};
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            // The tables are emptied on each pass, so the row read at the end can only come from
            // this pass.
            db::exec(db::cnSet, "Delete from SchmSlab");
            db::exec(db::cnSet, "Delete from SchmMst");
            auto s = open();
            s->CmdNew->click();
            s->TxtName->setText("SLABS");
            chooseKind(*s, "Discount", 1);
            s->DTPFrDt->setDate(QDate(2024, 7, 1));
            s->DTPToDt->setDate(QDate(2024, 7, 31));
            // A text missing from the map gives an empty string, and that serves as the mark for a
            // refusal: a box is then expected and the cell must stay empty.
            const QString shown = slab.value(text);
            BoxRecorder boxes;
            // The answer is queued only when a box is due; a text that is taken goes into the cell
            // without one.
            if (shown.isEmpty()) boxes.answer(platform::vbOK);
            testing_support::EnterIntoCell(s->Fg, s->txtGrid, 1, 1, text, pasted);
            if (shown.isEmpty()) EXPECT_EQ(boxes.last().title, "Validation message");
            EXPECT_EQ(s->Fg->TextMatrix(1, 1), shown);
            if (shown.isEmpty()) continue;
            saveExpecting(*s, "Record Saved.", "Message");
            // The stored figure is the rounded one on the screen: 0.005 shows as 0.01 and is saved
            // as 0.01. If no row was saved, value(0) gives an empty text, which reads as 0 and
            // fails the comparison.
            EXPECT_EQ(rows(db::cnSet, "Select FrVal from SchmSlab").value(0).toDouble(),
                      shown.toDouble());
        }
    }
    // The points scheme's amount box keeps the figure as typed.
    const QMap<QString, double> amount{{"1,000", 1000}, {"1,00,000", 100000}, {"0.005", 0.005}};
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted amount" : " typed amount"));
            db::exec(db::cnSet, "Delete from SchmMst");
            auto s = open();
            s->CmdNew->click();
            s->TxtName->setText("POINTS");
            chooseKind(*s, "Points System", 0);
            s->DTPFrDt->setDate(QDate(2024, 7, 1));
            s->DTPToDt->setDate(QDate(2024, 7, 31));
            s->TxtRDVal->setText("1");
            // The text goes in before a recorder exists, since this box is checked at the save and
            // not on entry as the slab cell is.
            testing_support::EnterIntoBox(s->txtAmt, text, pasted);
            BoxRecorder boxes;
            // One answer serves both outcomes, because the save shows a box whether it refuses the
            // amount or stores it.
            boxes.answer(platform::vbOK);
            s->CmdSave->click();
            if (!amount.contains(text)) {
                EXPECT_EQ(boxes.last().title, "Validation message");
                EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 0);
                continue;
            }
            EXPECT_EQ(boxes.last().prompt, "Record Saved.");
            EXPECT_EQ(rows(db::cnSet, "Select SchmAmt from SchmMst").value(0).toDouble(),
                      amount.value(text));
        }
    }
}

TEST_F(ExplorerTest, FailedSaveRollsBackAndKeepsTheEntry) {
    // Without its slab table the save passes the checks of the form and then fails in the
    // database.
    ASSERT_TRUE(Succeeded(db::exec(db::cnSet, "Drop table SchmSlab")));
    auto s = open();
    s->CmdNew->click();
    s->TxtName->setText("SLABS");
    chooseKind(*s, "Discount", 1);
    QTest::keyClicks(s->Fg, "5");
    QTest::keyClick(s->txtGrid, Qt::Key_Return);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s->CmdSave->click();
        // Only the prefix is compared; the remaining text is left open.
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
    }
    // The header must not outlive the failed slab, or a slab scheme without slabs would be left in
    // the table.
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 0);
    EXPECT_EQ(s->TxtName->text(), "SLABS");
    EXPECT_TRUE(s->CmdSave->isEnabled());
}

}  // namespace

namespace {

TEST_F(ExplorerTest, RecalculationCountsTheCashBillsOfTheShownSchemesDates) {
    // A points scheme: one point for each 100 of a bill, worth 1 apiece.
    const qint32 schm = addScheme({.type = 3,
                                   .from = QDate(2024, 6, 1),
                                   .to = QDate(2024, 9, 30),
                                   .schmAmt = 100,
                                   .redeemAmt = 1});
    // The expected count takes dates before 1 October, which keeps the scheme's last day, 30
    // September, in the range even if a date carries a time.
    const double bills = number(db::cnYear,
                                "Select count(*) from SP where DocId = 135 And DocDate >= "
                                "'2024-06-01' And DocDate < '2024-10-01'");
    // With few bills, a bar that jumped straight to its end could pass the step check below.
    ASSERT_GE(bills, 10);
    auto s = open();
    pick(*s, schm);
    ASSERT_TRUE(s->CmdReCalPnts->isEnabled());
    // The recorder is attached to the bar before the click, because the whole recalculation runs
    // inside it.
    testing_support::BarSteps steps(s->pg);
    s->CmdReCalPnts->click();
    EXPECT_EQ(s->pg->maximum(), static_cast<int>(bills));
    EXPECT_EQ(s->pg->value(), static_cast<int>(bills));
    // At least as many different values as bills means that the bar moved bill by bill; the final
    // value alone would not show that.
    EXPECT_GE(steps.distinct(), static_cast<std::size_t>(bills));
    EXPECT_GT(number(db::cnCnt, "Select count(*) from SchmPnt"), 0);
}

TEST_F(ExplorerTest, TheMenuOpensTheExplorerAndTheIncentiveMasterByName) {
    schemes::ui::RegisterScreens();
    for (const char* name : {"FrmSchExplNew", "FrmIncenMst"}) {
        const core::ScreenEntry* entry = core::FindScreen(name);
        ASSERT_NE(entry, nullptr) << name;
        // The factory returns a bare pointer, so the test takes ownership and the screen is
        // deleted at the end of the pass.
        std::unique_ptr<QWidget> screen(entry->factory({}));
        EXPECT_EQ(screen->objectName(), name);
    }
    EXPECT_FALSE(core::IsScreenRegistered("frmPrdIncen"));
}

}  // namespace

namespace {

TEST_F(ExplorerTest, GroupBoxesFindTypedNamesAndRefuseUnknownOnes) {
    const auto p = product(year.firstPrdId);
    auto s = open();
    s->CmdNew->click();
    // Typing into the box selects no item, so the validation has to look the text up by name.
    s->CboMnGr->setEditText("NO SUCH GROUP");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(s->CboMnGr_Validate());
        EXPECT_EQ(boxes.last().prompt, "Main group not found in the master.");
    }
    // Leading blanks and lower case must not hinder the match.
    s->CboMnGr->setEditText("  " + schemes::MainGroupName(p.mainGroupId).toLower());
    EXPECT_TRUE(s->CboMnGr_Validate());
    // The id that was found is kept in the box's tag, and a valid main group also fills the sub
    // group box.
    EXPECT_EQ(platform::Tag(s->CboMnGr), QString::number(p.mainGroupId));
    EXPECT_GT(s->CboSubGr->count(), 0);
    s->CboSubGr->setEditText("x");
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_FALSE(s->CboSubGr_Validate());
        EXPECT_EQ(boxes.last().prompt, "product group not found in ther master.");
    }
    s->CboSubGr->setEditText(schemes::SubGroupName(p.subGroupId));
    EXPECT_TRUE(s->CboSubGr_Validate());
    // With a sub group chosen, a rate of the group saves one sub-group row.
    s->TxtName->setText("GROUP OFF");
    s->TxtDiscRate->setText("10");
    saveExpecting(*s, "Record Saved.", "Message");
    // The row is written at sub group level, type "2", although a main group is chosen too. The id
    // 1 is that of the first scheme in an empty table.
    EXPECT_EQ(items(1), QStringList({QString("2|%1|10|0|0").arg(p.subGroupId)}));
}

}  // namespace
