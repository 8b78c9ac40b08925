// The sales history's weeks of a month and the supplier's rate list, and
// the order's "Sales History ..." opening the history on the month before
// the order.

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "core/ui/screen_registry.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/FrmSalHstry.h"
#include "purchase/documents/frmRateList.h"
#include "purchase/documents/po_history.h"
#include "purchase/documents/register_screens.h"

namespace pur_doc_testing {
namespace {

using namespace purchase::documents;

// Supplies two kinds of history: moved() saves a whole document through the normal save, while
// purchase() writes the header and lines straight into the tables, with one line for each rate
// given.
class PoPopups : public PurDocTest {
  protected:
    void TearDown() override {
        // The responders are static and would carry over into the next test, so they are cleared
        // before the base fixture is taken down.
        FrmSalHstry::setResponder({});
        frmRateList::setResponder({});
        PurDocTest::TearDown();
    }
    void moved(PurDocKind kind, const QDate& date, double qty, qint64 no) {
        PurDocument doc = note(1);
        doc.kind = kind;
        doc.header.docDate = date;
        doc.header.docNo = no;
        doc.lines[0].qty = qty;
        save(doc);
    }
    void purchase(qint32 spId, const QString& date, qint64 no, QList<double> rates) {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SP (SPId, DocId, NewId, OldId, DocPref, DocNo, DocDate, "
                             "Act1Id) values (?, 134, ?, ?, 'P', ?, ?, ?)",
                             {spId, newId, oldId, no, date, party}));
        for (double rate : rates)
            ASSERT_TRUE(db::exec(db::cnYear,
                                 "Insert into SPDet (SPDetId, SPId, PrdId, Rate) values "
                                 "((Select coalesce(max(SPDetId), 0) + 1 from SPDet), ?, ?, ?)",
                                 {spId, shirt, rate}));
    }
};

TEST_F(PoPopups, TheWeeksSplitOnTheSeventhAndEndOnTheMonthsLastDay) {
    // The two receipts sit on either side of the first week's end, so 3 and 4 must land in
    // different rows.
    moved(PurDocKind::Grn, QDate(2025, 2, 7), 3, 1);
    moved(PurDocKind::Grn, QDate(2025, 2, 8), 4, 2);
    const QList<po::WeekRow> feb = po::SalesHistoryWeeks(shirt, QDate(2025, 2, 28));
    // Four weeks and the total; the fourth week is stretched to the month's last day, so there is
    // never a fifth.
    ASSERT_EQ(feb.size(), 5);
    EXPECT_EQ(feb[0].text, "First Week   (01/Feb/2025 - 07/Feb/2025)");
    EXPECT_EQ(feb[0].received, 3);
    EXPECT_EQ(feb[1].received, 4);
    EXPECT_EQ(feb[3].text, "Fourth Week  (22/Feb/2025 - 28/Feb/2025)");
    EXPECT_EQ(feb[4].text, "Total");
    EXPECT_EQ(feb[4].received, 7);
    // The date passed only picks the month: the 10th still gives weeks up to the 29th in a leap
    // year.
    EXPECT_EQ(po::SalesHistoryWeeks(shirt, QDate(2024, 2, 10))[3].text,
              "Fourth Week  (22/Feb/2024 - 29/Feb/2024)");
}

TEST_F(PoPopups, TheHistoryWindowShowsZerosAndABoldBlueTotalAndStartsAgainOnDisplay) {
    moved(PurDocKind::Grn, QDate(2025, 2, 8), 4, 1);
    FrmSalHstry history;
    // The product id travels in the label's tag; PopListView reads it from there and puts the
    // product's name in the text.
    platform::SetTag(history.lblPrdName, QString::number(shirt));
    history.DTPDate->setDate(QDate(2025, 2, 1));
    history.PopListView();
    EXPECT_EQ(history.lblPrdName->text(), "SHIRT");
    EXPECT_EQ(history.LVWPrdInfo->topLevelItem(0)->text(1), "0.00");
    EXPECT_EQ(history.LVWPrdInfo->topLevelItem(1)->text(1), "4.00");
    const QTreeWidgetItem* total = history.LVWPrdInfo->topLevelItem(4);
    EXPECT_TRUE(total->font(0).bold());
    EXPECT_EQ(total->foreground(1).color(), QColor(Qt::blue));
    history.DTPDate->setDate(QDate(2025, 1, 1));
    history.cmdShow->click();
    // Showing another month clears the list first; otherwise the new rows would be added to the
    // old five.
    EXPECT_EQ(history.LVWPrdInfo->topLevelItemCount(), 5);
    EXPECT_EQ(history.LVWPrdInfo->topLevelItem(4)->text(1), "0.00");
}

TEST_F(PoPopups, TheRateListHasALineAPurchaseLineSortsByDateAndHandsTheRate) {
    // One purchase with two lines gives two entries, so the list has three rows for two purchases.
    purchase(50, "2025-01-05", 2, {75, 76});
    purchase(51, "2024-12-28", 3, {70});
    QWidget caller;
    auto* rate = new QLineEdit(&caller);
    // The list finds the box to fill by this object name under the caller.
    rate->setObjectName("TxtRate");
    rate->setText("1");
    frmRateList list;
    list.PopListView(party, shirt, &caller);
    ASSERT_EQ(list.lvwPrdRate->topLevelItemCount(), 3);
    EXPECT_EQ(list.lvwPrdRate->topLevelItem(0)->text(1), "P 2");
    // Emits the header's signal in place of a mouse click. The order has to follow the date and
    // not the text shown, since "05/01/2025" would sort before "28/12/2024" as text.
    list.lvwPrdRate->header()->sectionClicked(0);
    EXPECT_EQ(list.lvwPrdRate->topLevelItem(0)->text(0), "28/12/2024");
    EXPECT_EQ(list.lvwPrdRate->topLevelItem(2)->text(0), "05/01/2025");
    // After the sort the first row is the December purchase, whose rate is 70.
    list.lvwPrdRate->setCurrentItem(list.lvwPrdRate->topLevelItem(0));
    list.cmdSelect->click();
    EXPECT_EQ(rate->text(), "70");
    frmRateList none;
    none.PopListView(party, soap, &caller);
    // With no purchase of the product there is nothing to pick, so list and button are disabled,
    // and Close leaves the caller's rate untouched.
    EXPECT_FALSE(none.lvwPrdRate->isEnabled());
    EXPECT_FALSE(none.cmdSelect->isEnabled());
    none.cmdClose->click();
    EXPECT_EQ(rate->text(), "70");
}

}  // namespace
}  // namespace pur_doc_testing
