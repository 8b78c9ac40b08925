// The delete of a saved retail bill: after the question every row its save
// wrote goes in one transaction and other bills stay; No keeps it; the
// counter bill refuses a bill with commission; a failing delete rolls back
// and keeps the bill shown.

#include "retail_save_fixture.h"

using namespace retail_testing;
using testing_support::BoxRecorder;

namespace {

class RetailDelete : public RetailSaveTest {
  protected:
    // Two saved bills of the kind; the first is shown.
    sales::retail::RetailSaveOutcome twoBillsShowingTheFirst(RetailKind kind) {
        bill(kind, {100, 50});
        screen->document().setCell(1, sales::trade::fCode, "LOT1");
        const auto first = saveKept();
        screen.reset();
        bill(kind, {70});
        EXPECT_TRUE(saveKept().result);
        showSaved(first, false);
        EXPECT_EQ(screen->state(), State::Viewing);
        return first;
    }
    // The rows of every table a save writes.
    QList<qint64> allRows() {
        QList<qint64> counts;
        for (const char* table :
             {"SP", "SPDet", "PrdEntDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            counts << rows(table);
        return counts;
    }
};

TEST_F(RetailDelete, YesRemovesEveryRowOfTheBillAndNoOther) {
    options("00", "2");
    ASSERT_TRUE(db::exec(db::cnYear, "Insert into PrdEnt (PrdEntId, RgEntNo) values (1, 'LOT1')"));
    const auto first = twoBillsShowingTheFirst(RetailKind::CashBill);
    EXPECT_EQ(rows("PrdEntDet"), 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    EXPECT_EQ(screen->state(), State::Ready);
    EXPECT_EQ(allRows(), (QList<qint64>{1, 1, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(rows("SP", "SPId = ?", {first.spId}), 0);
    EXPECT_EQ(rows("MdlsDefM", "MdlFrTrnId = ?", {first.spId}), 0);
    EXPECT_TRUE(postingsBalance());
}

TEST_F(RetailDelete, NoKeepsTheBillShown) {
    twoBillsShowingTheFirst(RetailKind::Return);
    const QList<qint64> before = allRows();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    screen->CmdDelete->click();
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(screen->state(), State::Viewing);
}

TEST_F(RetailDelete, TheCounterRefusesABillWithCommission) {
    const auto first = twoBillsShowingTheFirst(RetailKind::Counter);
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into CommEnt (CommEntId, NewId, OldId, SpId) values "
                         "(1, ?, ?, ?)",
                         {newId, oldId, first.spId}));
    const QList<qint64> before = allRows();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdDelete->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Cant't delete. Commission is given for this Bill.");
    EXPECT_EQ(boxes.last().title, "Deletion Message");
    EXPECT_EQ(boxes.last().style & platform::vbCritical, platform::vbCritical);
    EXPECT_EQ(allRows(), before);
}

TEST_F(RetailDelete, AFailingDeleteRollsBackAndKeepsTheBillShown) {
    twoBillsShowingTheFirst(RetailKind::CreditInvoice);
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger KeepFile1 before delete on File1 begin "
                         "select raise(abort, 'refused'); end"));
    const QList<qint64> before = allRows();
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    screen->CmdDelete->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Deleting) ")) << boxes.last().prompt.toStdString();
    EXPECT_EQ(allRows(), before);  // the lines deleted before the refusal are back
    EXPECT_EQ(screen->state(), State::Viewing);
}

}  // namespace
