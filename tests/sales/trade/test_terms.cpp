/*
 * Tests the term master and its entry window, from the first record of an empty table to a refused
 * delete. Tests press a master button while a responder plays the user in the entry window, then
 * check the boxes shown and the rows in TermMst. Deleting is also tried against a term listed by a
 * quotation of another year. The last test calls the save function directly as well, to show that
 * its rule on names does not depend on the window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "sales/trade/frmTermEntry.h"
#include "sales/trade/frmTermMaster.h"
#include "sales/trade/term_records.h"
#include "support/box_recorder.h"
#include "support/name_texts.h"
#include "trade_fixture.h"

using sales::trade::frmTermEntry;
using sales::trade::frmTermMaster;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

namespace {

class Terms : public trade_testing::TradeTest {
  protected:
    void TearDown() override {
        // The responder is static and may refer to variables of the finished test, so it is
        // cleared here.
        frmTermMaster::setEntryResponder({});
        TradeTest::TearDown();
    }
    // Button 0 adds a term and button 1 edits the selected one. The responder has to be set before
    // the click, because the click is what opens the entry window.
    void throughEntry(frmTermMaster& master, int button, std::function<void(frmTermEntry&)> fill) {
        frmTermMaster::setEntryResponder(std::move(fill));
        master.Command1[button]->click();
    }
    void select(frmTermMaster& master, int index) {
        master.lvwTermMst->setCurrentItem(master.lvwTermMst->topLevelItem(index));
    }
};

TEST_F(Terms, FirstTermOfAnEmptyTableGetsIdOne) {
    BoxRecorder boxes;
    // Queued before the master is built, since an empty table makes it show its box while opening.
    boxes.answer(platform::vbOK);
    frmTermMaster master;
    EXPECT_EQ(boxes.last().prompt, "There is no record in the Term master");
    // With no record there is nothing to edit, so the edit button is off.
    EXPECT_FALSE(master.Command1[1]->isEnabled());
    // A second answer, for the box that confirms the save.
    boxes.answer(platform::vbOK);
    throughEntry(master, 0, [](frmTermEntry& entry) {
        entry.txtTerm->setText("Delivery ");
        entry.SaveTerm();
    });
    EXPECT_EQ(boxes.last().prompt, "Term Entry Saved.");
    // The trailing blank is stored as typed; blanks are ignored only when names are compared. The
    // query returns the id itself, so 1 is the id of the first term and not a number of rows.
    EXPECT_EQ(count(db::cnMst, "select TermId from TermMst where TermName = 'Delivery '"), 1);
    EXPECT_EQ(count(db::cnMst, "select LocId from TermMst"), 1);
    ASSERT_EQ(master.lvwTermMst->topLevelItemCount(), 1);
    EXPECT_EQ(master.lvwTermMst->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(master.lvwTermMst->topLevelItem(0)->text(1), "Delivery ");
}

TEST_F(Terms, NamesAreUniqueAsideFromCaseAndBlanksButATermKeepsItsOwn) {
    addTerm(1, "Payment");
    addTerm(2, "Delivery");
    frmTermMaster master;
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {{" payment ", "Term Name already exist"}, {"", "Enter Term Name."}};
    // " payment " must clash with the stored "Payment" despite case and blanks, and an empty name
    // is refused with a message of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        throughEntry(master, 0, [&](frmTermEntry& entry) {
            entry.txtTerm->setText(c.typed);
            entry.SaveTerm();
            // Checked inside the responder because the entry window exists only while it is open.
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().title, "Validation Message");
            // A refused name is cleared from the field.
            EXPECT_TRUE(entry.txtTerm->text().isEmpty());
        });
    }
    EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst"), 2);

    select(master, 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    throughEntry(master, 1, [](frmTermEntry& entry) {
        EXPECT_EQ(entry.lblTerm1Id->text(), "2");
        EXPECT_EQ(entry.txtTerm->text(), "Delivery");
        // Differs from the term's own stored name only in case, so the uniqueness check has to
        // leave out the row being edited or this save would be refused.
        entry.txtTerm->setText("DELIVERY");
        entry.SaveTerm();
    });
    EXPECT_EQ(boxes.last().prompt, "Term Entry Saved.");
    EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst where TermName = 'DELIVERY'"), 1);
}

// A term is kept while any year's quotation lists it, not only the open
// year's.
TEST_F(Terms, ATermUsedInAnyYearIsNotDeleted) {
    addTerm(1, "Payment");
    addTerm(2, "Delivery");
    const qint16 nextYear = companies.addYear(newId, QDate(2025, 4, 1), QDate(2026, 3, 31));
    // The use of term 1 is written into next year's own database file, while the open year's file
    // holds none. A check of the open year alone would let the delete through.
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::yearFile(newId, nextYear),
                                     "insert into SPTerm values (1, 5, 1, '30 days')"));
    frmTermMaster master;
    select(master, 0);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        master.DelTerm();
        EXPECT_EQ(boxes.last().prompt, "Can't Delete. Some Tranactions are using this entry.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(boxes.last().style, platform::vbCritical);
    }
    EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst"), 2);
    select(master, 1);
    BoxRecorder boxes;
    // Answers are taken in order: No for the first delete, which must leave both rows, and Yes for
    // the second.
    boxes.answer(platform::vbNo).answer(platform::vbYes);
    master.DelTerm();
    EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst"), 2);
    master.DelTerm();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the entry?");
    EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst where TermId = 2"), 0);
    // The list on screen is brought up to date after the delete, with only the term in use left.
    EXPECT_EQ(master.lvwTermMst->topLevelItemCount(), 1);
}

// The save refuses a name holding a control character, for the entry window
// and any other caller; a script's marks are kept exactly.
TEST_F(Terms, AControlCharacterIsRefusedByTheSaveAndScriptIsKeptExactly) {
    addTerm(1, "Payment");
    frmTermMaster master;
    // Saves the name through the entry window; the one box it shows.
    const auto save = [&](const QString& name) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        throughEntry(master, 0, [&](frmTermEntry& entry) {
            entry.txtTerm->setText(name);
            // Goes through the window's own button, where other tests call SaveTerm on it
            // directly.
            entry.Command1[0]->click();
        });
        return boxes.last().prompt;
    };
    for (const QString& name : testing_support::NamesWithControlCharacters()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(save(name).startsWith("Term name holds a control character"));
        sales::trade::TermRow row{0, name};
        // Calls the save without any window, so the refusal must come from the save function
        // itself.
        EXPECT_FALSE(sales::trade::SaveTerm(row, 1));
        // Only "Payment" is left after both attempts, so neither route wrote a row.
        EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst"), 1);
    }
    for (const QString& name : testing_support::NamesInScript()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(save(name), "Term Entry Saved.");
        // The name is bound as a parameter and compared with the stored text; one match means it
        // was saved with its marks intact.
        EXPECT_EQ(count(db::cnMst, "select count(*) from TermMst where TermName = ?", {name}), 1);
    }
}

}  // namespace
