// The points definition: the checks of the three boxes, the working list
// that Accept keeps, and the save that creates a new scheme's row for the
// explorer, which then saves into that row.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "scheme_screen_fixture.h"
#include "schemes/points_definition.h"
#include "schemes/ui/FrmPrdMstPnts.h"
#include "schemes/ui/FrmSchExplNew.h"
#include "support/box_recorder.h"

namespace {

using scheme_tests::SchemeScreenTest;
using schemes::PointsBox;
using schemes::PointsEntry;
using schemes::PointsLevel;
using schemes::ui::FrmPrdMstPnts;
using schemes::ui::FrmSchExplNew;
using testing_support::BoxRecorder;
using testing_support::Succeeded;
namespace db = platform::db;

// Tests the points rules first as plain functions and then through the dialog that the explorer's
// CmdDefPnts button opens. CheckPoints judges one set of quantity, value and points, AcceptPoints
// puts it into the working list, and the dialog's Save writes that list to SchmDisc. A new scheme
// gets its SchmMst row from that same save, and the explorer takes over its key. The screen tests
// set a responder before the click, work the dialog inside it, and check the explorer and the
// tables afterwards.
TEST(PointsChecks, RefuseIncompleteOrDoubleRules) {
    struct Case {
        double qty, value, points;
        QString message;
        PointsBox focus;
    };
    // A rule needs points and exactly one of quantity and value. Three zeros pass as well, since
    // they stand for no rule at all, and the focus then goes to no box.
    const Case cases[] = {
        {2, 0, 0, "Please enter Points.", PointsBox::Points},
        {0, 100, 0, "Please enter Points.", PointsBox::Points},
        {0, 0, 5, "Please enter Quantity or Value.", PointsBox::Qty},
        {2, 100, 5, "Qty and Value both not allowd.", PointsBox::Qty},
        {2, 0, 5, "", PointsBox::None},
        {0, 100, 1, "", PointsBox::None},
        {0, 0, 0, "", PointsBox::None},
    };
    for (const Case& c : cases) {
        // Starts as Qty so that the cases expecting None prove that the function sets the focus on
        // success too.
        PointsBox focus = PointsBox::Qty;
        EXPECT_EQ(schemes::CheckPoints(c.qty, c.value, c.points, &focus), c.message)
            << c.qty << " " << c.value << " " << c.points;
        EXPECT_EQ(focus, c.focus);
    }
}

TEST(PointsAccept, KeepsOneEntryPerNodeAndAddsNoZeros) {
    QList<PointsEntry> entries;
    // With no entry for the node yet, three zeros add nothing.
    schemes::AcceptPoints(entries, PointsLevel::SubGroup, 7, 0, 0, 0);
    EXPECT_TRUE(entries.isEmpty());
    schemes::AcceptPoints(entries, PointsLevel::SubGroup, 7, 0, 100, 1);
    // Replaces the whole entry of the same level and id: the value of 100 from the call before
    // goes back to 0 and isn't kept beside the new quantity of 2.
    schemes::AcceptPoints(entries, PointsLevel::SubGroup, 7, 2, 0, 5);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].qty, 2);
    EXPECT_EQ(entries[0].value, 0);
    schemes::AcceptPoints(entries, PointsLevel::SubGroup, 7, 0, 0, 0);
    ASSERT_EQ(entries.size(), 1);  // kept with zeros; the save drops it
    EXPECT_EQ(entries[0].points, 0);
}

// Adds to the shared screen fixture what the dialog needs: a search for tree nodes, typing into
// the three boxes, and an explorer with a new points scheme filled in.
class PointsScreenTest : public SchemeScreenTest {
  protected:
    // The responders capture locals of the test by reference, so they must not stay set after it
    // ends.
    void TearDown() override {
        FrmPrdMstPnts::setResponder({});
        SchemeScreenTest::TearDown();
    }
    // Searches depth first, the start node included, by the key kept in the user data of column 0.
    // Gives nullptr when the key isn't below the start node.
    static QTreeWidgetItem* node(QTreeWidgetItem* from, const QString& key) {
        if (from->data(0, Qt::UserRole).toString() == key) return from;
        for (int i = 0; i < from->childCount(); ++i)
            if (QTreeWidgetItem* found = node(from->child(i), key)) return found;
        return nullptr;
    }
    // Picks the node in the dialog and types the three boxes.
    static void enter(FrmPrdMstPnts& d, const QString& key, const QString& qty,
                      const QString& value, const QString& points) {
        QTreeWidgetItem* n = node(d.TView1->topLevelItem(0), key);
        ASSERT_NE(n, nullptr) << key.toStdString();
        d.TView1->setCurrentItem(n);
        // Selecting a node in code sends no click, so the handler is called directly. It must run
        // before the boxes are filled, because it loads the node's own numbers into them.
        d.TView1_NodeClick(n);
        d.TxtQty->setText(qty);
        d.txtValue->setText(value);
        d.TxtPnts->setText(points);
    }
    // Returns the explorer with the entry still unsaved, which is what makes the dialog create the
    // scheme's row.
    std::unique_ptr<FrmSchExplNew> newPointsScheme() {
        auto s = std::make_unique<FrmSchExplNew>();
        s->show();
        s->CmdNew->click();
        s->TxtName->setText("LOYALTY");
        s->CboSchType->setCurrentIndex(s->CboSchType->findText("Points System"));
        s->TxtRDVal->setText("0.25");
        return s;
    }
};

TEST_F(PointsScreenTest, PointsOfANewSchemeCreateItsRowForTheExplorer) {
    auto s = newPointsScheme();
    // The quotes are part of the key. The letter gives the level: P for a product, S for a sub
    // group and G for a main group.
    const QString key = QString("'P%1'").arg(year.firstPrdId);
    bool enabled = false;
    FrmPrdMstPnts::setResponder([&](FrmPrdMstPnts& d) {
        // Kept in a variable outside the responder, so the check after the click also fails if the
        // responder never ran.
        enabled = d.cmdOk->isEnabled() && d.CmdSave->isEnabled();
        enter(d, key, "2", "0", "5");
        d.cmdOk->click();
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        d.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Scheme Saved.");
        EXPECT_EQ(boxes.last().title, "Message");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    s->CmdDefPnts->click();
    EXPECT_TRUE(enabled);
    // The explorer now holds the key of the row that the dialog created. Its own Save below must
    // update that row, and the select from SchmMst shows one row, not two.
    ASSERT_EQ(s->lngSchmId, 1);
    EXPECT_EQ(s->LVWSchm->topLevelItemCount(), 1);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        s->CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    }
    EXPECT_EQ(rows(db::cnSet, "Select SchmId, SchmName, SchmType, RedeemAmt from SchmMst"),
              QStringList({"1|LOYALTY|3|0.25"}));
    // DiscRate holds the points, PurQty the quantity and DiscVal the value: the entry 2, 0, 5 is
    // read back here as 5, 2, 0.
    EXPECT_EQ(
        rows(db::cnSet, "Select SchmId, PrdType, TypeId, DiscRate, PurQty, DiscVal from SchmDisc"),
        QStringList({QString("1|3|%1|5|2|0").arg(year.firstPrdId)}));
}

TEST_F(PointsScreenTest, RefusedEntryIsNotAccepted) {
    auto s = newPointsScheme();
    FrmPrdMstPnts::setResponder([&](FrmPrdMstPnts& d) {
        // Quantity and value together break the rule, so OK must leave the working list empty.
        enter(d, QString("'S%1'").arg(year.firstSubGroupId), "2", "100", "5");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        d.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Qty and Value both not allowd.");
        EXPECT_TRUE(d.entries().isEmpty());
        d.reject();
    });
    s->CmdDefPnts->click();
}

TEST_F(PointsScreenTest, AShownSchemeIsReadOnly) {
    const qint32 schm = addScheme({.type = 3, .schmAmt = 100, .redeemAmt = 1});
    // The last three arguments are points, value and quantity: one point per 100 of value.
    addItem(schm, "2", year.firstSubGroupId, 1, 100, 0);
    addItem(schm, "3", year.firstPrdId, 7, 0, 0);  // a rate-only row, dropped on save
    auto s = std::make_unique<FrmSchExplNew>();
    s->show();
    s->LVWSchm->setCurrentItem(s->LVWSchm->topLevelItem(0));
    s->LVWSchm_Click();
    ASSERT_TRUE(s->CmdDefPnts->isEnabled());
    FrmPrdMstPnts::setResponder([&](FrmPrdMstPnts& d) {
        EXPECT_FALSE(d.cmdOk->isEnabled());
        enter(d, QString("'S%1'").arg(year.firstSubGroupId), "2", "100", "5");
        // Qt ignores click() on a disabled button, so no answer for a box is prepared.
        d.cmdOk->click();  // disabled: neither a box nor a change
        ASSERT_EQ(d.entries().size(), 2);
        EXPECT_EQ(d.entries()[0].points, 1);
        // The shown node's numbers come from the working list.
        enter(d, QString("'S%1'").arg(year.firstSubGroupId), "", "", "");
        d.TView1_NodeClick(d.TView1->currentItem());
        EXPECT_EQ(d.txtValue->text(), "100");
        EXPECT_EQ(d.TxtPnts->text(), "1");
        d.reject();
    });
    s->CmdDefPnts->click();
    // The rate-only row is still in the table because this dialog was left without a save.
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmDisc"), 2);
}

TEST_F(PointsScreenTest, FailedSaveRollsBackAndKeepsTheScreenOpen) {
    auto s = newPointsScheme();
    FrmPrdMstPnts::setResponder([&](FrmPrdMstPnts& d) {
        enter(d, QString("'G%1'").arg(year.firstMainGroupId), "0", "50", "1");
        d.cmdOk->click();
        // The table is dropped after the entry was accepted, so the failure falls within the save
        // itself.
        ASSERT_TRUE(Succeeded(db::exec(db::cnSet, "Drop table SchmDisc")));
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        d.CmdSave->click();
        EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) "));
        EXPECT_NE(d.result(), QDialog::Accepted);
        // The accepted entry survives the failed save and needn't be typed again.
        EXPECT_EQ(d.entries().size(), 1);
    });
    s->CmdDefPnts->click();
    // No key reaches the explorer, and the count of 0 below shows that no scheme row was left
    // without its points.
    EXPECT_EQ(s->lngSchmId, 0);
    EXPECT_EQ(number(db::cnSet, "Select count(*) from SchmMst"), 0);
}

}  // namespace
