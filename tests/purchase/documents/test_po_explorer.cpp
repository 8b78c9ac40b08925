// The purchase order explorer: its group tree and ticking, the source typed
// into its combo, the date checked against the year, the choices it hands
// to the order generation, and the document kind its print and reports set.

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "platform/msgbox.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/frmPOExp.h"
#include "support/box_recorder.h"

namespace pur_doc_testing {
namespace {

class PoExplorer : public PurDocTest {
  protected:
    void SetUp() override {
        PurDocTest::SetUp();
        // The groups are cleared first because the rows below use fixed ids, which the tree keys
        // and the expected lists rely on.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMn"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdGrpMst"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) values "
                             "(1, ?, 'Garments'), (2, ?, 'Cosmetics')",
                             {newId, newId}));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) "
                             "values (11, ?, 1, 'Shirts'), (12, ?, 1, 'Jeans'), (21, ?, 2, "
                             "'Soaps')",
                             {newId, newId, newId}));
        // SHIRT bought from the party is the only source, hence the single entry in the source
        // combo.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?)",
                             {shirt, party}));
        // Created last: the tree and the source combo are filled on construction, so rows added
        // later would not be in them.
        exp = std::make_unique<purchase::documents::frmPOExp>();
    }
    // Positions follow the names, not the ids: main 0 is Cosmetics and 1 is Garments. Without sub,
    // the main group itself is returned.
    QTreeWidgetItem* node(int main, int sub = -1) const {
        QTreeWidgetItem* top = exp->TvwPrd->topLevelItem(main);
        return sub < 0 ? top : top->child(sub);
    }
    std::unique_ptr<purchase::documents::frmPOExp> exp;
};

TEST_F(PoExplorer, TheTreeHoldsMainGroupsWithTheirGroupsAndTickingAMainTicksThemAll) {
    ASSERT_EQ(exp->TvwPrd->topLevelItemCount(), 2);
    EXPECT_EQ(node(0)->text(0), "Cosmetics");
    // The key is M and the id for a main group, S and the id for a group: Garments is M1, Jeans is
    // S12.
    EXPECT_EQ(node(1)->data(0, Qt::UserRole).toString(), "M1");
    ASSERT_EQ(node(1)->childCount(), 2);
    EXPECT_EQ(node(1, 0)->text(0), "Jeans");
    EXPECT_EQ(node(1, 0)->data(0, Qt::UserRole).toString(), "S12");
    EXPECT_TRUE(exp->Choice().groupIds.isEmpty());
    node(0, 0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(exp->Choice().groupIds, QList<qint32>({21}));
    EXPECT_EQ(node(0)->checkState(0), Qt::Unchecked);  // a group alone ticks nothing else
    node(1)->setCheckState(0, Qt::Checked);
    // The ids come in tree order, whatever the order of ticking: Soaps 21, then Jeans 12 before
    // Shirts 11.
    EXPECT_EQ(exp->Choice().groupIds, QList<qint32>({21, 12, 11}));
    node(0)->setCheckState(0, Qt::Checked);
    // Unticking the main group clears its groups too, even Soaps, which had been ticked on its
    // own.
    node(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(exp->Choice().groupIds, QList<qint32>({12, 11}));
}

TEST_F(PoExplorer, ATypedSourceIsTakenAsStoredAndOneThatSourcesNothingIsRefused) {
    ASSERT_EQ(exp->cmbSource->count(), 1);
    testing_support::BoxRecorder boxes;
    // Spaces around the name and its case are ignored, and the stored spelling replaces what was
    // typed.
    exp->cmbSource->setEditText("  ram das ");
    EXPECT_TRUE(exp->cmbSource_Validate());
    EXPECT_EQ(exp->cmbSource->currentText(), "RAM DAS");
    EXPECT_EQ(exp->Choice().sourceId, party);
    boxes.answer(platform::vbOK);
    exp->cmbSource->setEditText("Rebate");  // an account, but no product's source
    EXPECT_FALSE(exp->cmbSource_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product Source not found.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // An empty source is allowed and is handed on as 0.
    exp->cmbSource->setEditText("");
    EXPECT_TRUE(exp->cmbSource_Validate());
    EXPECT_EQ(exp->Choice().sourceId, 0);
}

TEST_F(PoExplorer, ADateOutsideTheYearIsRefusedAtGenerationAndCloseStillWorks) {
    EXPECT_EQ(exp->DTPDate->date(), QDate(2024, 7, 1));  // today
    // With today past the end of the year, a newly made explorer starts on the last day of the
    // year, 31 March 2025, instead.
    core::SetTodayForTests(QDate(2025, 5, 2));
    EXPECT_EQ(purchase::documents::frmPOExp().DTPDate->date(), QDate(2025, 3, 31));
    exp->show();
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // One day after the year ends, the nearest date that must be refused.
    exp->DTPDate->setDate(QDate(2025, 4, 1));
    exp->cmdGenPO->click();
    EXPECT_EQ(boxes.last().prompt, "Out of Financial year.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The bad date is still in the picker, and closing must not be held up by it.
    exp->cmdClose->click();
    EXPECT_FALSE(exp->isVisible());
}

TEST_F(PoExplorer, PrintAndTheReportsSetTheOrderKind) {
    for (QPushButton* b : {exp->cmdPrint, exp->cmdSrcRpt, exp->cmdPrdRpt, exp->cmdDtRpt}) {
        // Set back to another kind before each click; otherwise the 143 left by the first button
        // would let the others pass without setting it.
        core::ctx().intDocId = 12;
        b->click();
        EXPECT_EQ(core::ctx().intDocId, 143) << b->objectName().toStdString();
    }
}

}  // namespace
}  // namespace pur_doc_testing
