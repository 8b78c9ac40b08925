// The journal, debit note and credit note registers: the rows a period's
// vouchers give, their run in JVTempReg, and the dialogs' Ok and Close.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <memory>

#include "accounts/registers/frmJVRegRpt.h"
#include "accounts/registers/register_screens.h"
#include "accounts/registers/voucher_register.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/own_words.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using namespace accounts::registers;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::BoxRecorder;
namespace db = platform::db;

// The day of the test vouchers, also handed to UseAccountsYear() as the working date.
const QDate kDay(2024, 9, 10);

// Vouchers are posted with addJournal(), then either read straight from the year file with read()
// or sent through a dialog's Ok, which writes them to JVTempReg as a numbered run and prints that
// run. The three registers share one dialog class and differ in the kinds of document they take.
class VoucherRegisterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        RegisterScreens();
        registers_test_support::UseAccountsYear(company, kDay);
    }
    void TearDown() override { core::SetTodayForTests({}); }

    // A journal voucher of Rent debited 800 against Asha 500 and Bharat 300.
    qint32 addJournal(int docId = 64, const QDate& date = kDay, const QString& pref = "JV ",
                      int no = 12) {
        // The voucher balances, 800 against 500 + 300, and gives three rows. The blank at the end
        // of the default prefix is deliberate: the number must come out as "JV12".
        AccountsPosting p;
        p.docId = docId;
        p.date = date;
        p.docPref = pref;
        p.docNo = no;
        p.actId = AccountsFixture::kRent;
        p.effect = "1";
        p.amount = 800;
        p.remark = "Rent due";
        p.lines = {{AccountsFixture::kAsha, "2", 500}, {AccountsFixture::kBharat, "2", 300}};
        return company.addPosting(p);
    }

    // The kinds are document ids written as text. With the default dates the period is the single
    // day kDay, both ends included.
    VoucherRegisterRows read(const QStringList& kinds, const QDate& from = kDay,
                             const QDate& to = kDay) {
        VoucherRegisterRows rows;
        EXPECT_TRUE(ReadVoucherRegister(
            db::cnYear, db::cnMst, {kinds, from, to, company.newId, company.oldId, "1"}, &rows));
        return rows;
    }

    static int rowsOfRun(qint32 runId) {
        return core::GetScalar(db::cnWork, "select count(*) from JVTempReg where TempId = ?",
                               {runId})
            .toInt();
    }

    testing_support::ProgramFolder folder;
    AccountsFixture company;
    BoxRecorder boxes;
};

// A register takes two document ids; for the journal register these are 64 and 69.
const QStringList kJournals{"64", "69"};

// The header carries the date, and its lines leave it empty, unlike the day book, where they
// repeat it. The voucher's id and remark stand on all three rows.
TEST_F(VoucherRegisterTest, AVoucherGivesItsOwnRowThenItsLinesOnTheOtherSide) {
    const qint32 id = addJournal();
    const VoucherRegisterRows r = read(kJournals);
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.vouchers, 1);
    const VoucherRegisterRow& head = r.rows[0];
    EXPECT_EQ(head.file1Id, id);
    EXPECT_EQ(head.docDate, kDay);
    EXPECT_EQ(head.docNo, "JV12");
    EXPECT_EQ(head.particuler, "Rent");
    EXPECT_EQ(head.docRmk, "Rent due");
    EXPECT_EQ(head.drAmt, 800.0);
    EXPECT_FALSE(head.crAmt);
    EXPECT_EQ(r.rows[1].particuler, "Asha");
    EXPECT_EQ(r.rows[1].crAmt, 500.0);
    EXPECT_EQ(r.rows[2].particuler, "Bharat");
    EXPECT_EQ(r.rows[2].crAmt, 300.0);
    for (int i : {1, 2}) {
        EXPECT_FALSE(r.rows[i].docDate);
        EXPECT_FALSE(r.rows[i].drAmt);
        EXPECT_EQ(r.rows[i].file1Id, id);
        EXPECT_EQ(r.rows[i].docRmk, "Rent due");
    }
}

// The mirror of the case above: a header of effect "2" goes to the credit column and its line to
// the debit column.
TEST_F(VoucherRegisterTest, ACreditedVoucherPutsItsLinesOnTheDebitSide) {
    AccountsPosting p{66, kDay, "CN", 3, AccountsFixture::kMohan, "2", 250};
    p.lines = {{AccountsFixture::kSalesReturns, "1", 250}};
    company.addPosting(p);
    const VoucherRegisterRows r = read({"66", "71"});
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0].crAmt, 250.0);
    EXPECT_EQ(r.rows[1].drAmt, 250.0);
    // Document id 66 is not among the journal kinds, so the credit note must not turn up in that
    // register.
    EXPECT_TRUE(read(kJournals).rows.isEmpty());
}

TEST_F(VoucherRegisterTest, TheKindsAndThePeriodSelectTheVouchers) {
    addJournal(64, kDay);
    addJournal(69, kDay.addDays(1));
    addJournal(65, kDay);
    addJournal(64, kDay.addDays(2));
    // Of the four vouchers one fits: the 69 is a day later, the 65 is another kind, and the second
    // 64 is two days later.
    EXPECT_EQ(read(kJournals).vouchers, 1);  // from-date equal to the to-date
    EXPECT_EQ(read(kJournals, kDay, kDay.addDays(1)).vouchers, 2);
    EXPECT_EQ(read({"65", "70"}).vouchers, 1);
    // A period that ends before it starts is no error: the read succeeds and gives no vouchers.
    EXPECT_EQ(read(kJournals, kDay.addDays(1), kDay).vouchers, 0);
}

// The voucher without lines is counted, and its id is kept in withoutLines, but it gives no row.
// That makes 2 vouchers and 3 rows, all three from the complete voucher.
TEST_F(VoucherRegisterTest, AVoucherWithoutLinesIsLeftOutAndTheNextFollows) {
    AccountsPosting empty{64, kDay, "JV", 1, AccountsFixture::kRent, "1", 100};
    const qint32 emptyId = company.addPosting(empty);
    addJournal();
    const VoucherRegisterRows r = read(kJournals);
    EXPECT_EQ(r.vouchers, 2);
    EXPECT_EQ(r.withoutLines, QList<qint32>{emptyId});
    EXPECT_EQ(r.rows.size(), 3);
}

// 32767 is the largest signed 16-bit number, so an id of 40000 would be cut or refused if the
// reading or writing used that width.
TEST_F(VoucherRegisterTest, AVoucherIdAbove32767IsWrittenWhole) {
    const qint32 id = addJournal();
    // The header and its lines get the new id together; changing one table alone would part the
    // lines from their voucher.
    for (const char* table : {"File1", "File2"})
        ASSERT_TRUE(db::exec(db::cnYear,
                             QStringLiteral("update %1 set File1Id = 40000 where File1Id = ?")
                                 .arg(QLatin1String(table)),
                             {id}));
    const VoucherRegisterRows r = read(kJournals);
    ASSERT_EQ(r.rows.size(), 3);
    // The work table is emptied first, so that the count below sees just the rows written here.
    ASSERT_TRUE(db::exec(db::cnWork, "delete from JVTempReg", {}));
    ASSERT_TRUE(WriteVoucherRegister(db::cnWork, 1, r.rows));
    EXPECT_EQ(
        core::GetScalar(db::cnWork, "select count(*) from JVTempReg where File1Id = 40000", {})
            .toInt(),
        3);
}

// The dialog of a name, as the menu opens it.
std::unique_ptr<frmJVRegRpt> Open(const char* name) {
    // The name chooses the register: the journal, debit note and credit note entries are all
    // expected to give a frmJVRegRpt.
    const core::ScreenEntry* entry = core::FindScreen(QLatin1String(name));
    if (!entry) return nullptr;
    auto* dialog = qobject_cast<frmJVRegRpt*>(entry->factory({}));
    // Closing must not delete the dialog, since the unique_ptr does so and the tests still use it
    // after it has closed.
    if (dialog) dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<frmJVRegRpt>(dialog);
}

TEST_F(VoucherRegisterTest, OkWritesTheRunAndPrintsItWithTheTitle) {
    // The voucher lies on the first day of the period set below, so the test also covers the
    // inclusive start.
    addJournal(64, QDate(2024, 4, 1));
    // The highest run in the table is 4, so this one becomes 5. Closing must then delete run 5 and
    // leave the older row.
    ASSERT_TRUE(db::exec(db::cnWork, "insert into JVTempReg (TempId) values (4)", {}));
    auto dialog = Open("frmJVRegRpt");
    ASSERT_TRUE(dialog);
    dialog->dtpfrom->setDate(QDate(2024, 4, 1));
    dialog->DTPTo->setDate(QDate(2025, 3, 31));
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(dialog->runId(), 5);
    EXPECT_EQ(rowsOfRun(5), 3);
    EXPECT_EQ(runs[0].rendered.rows.size(), 3);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("/RptJVReg.rpt"));
    EXPECT_EQ(runs[0].run.selectionFormula, "{JVTempReg.TempId} = 5");
    ASSERT_EQ(runs[0].run.formulas.size(), 5);
    EXPECT_EQ(runs[0].run.formulas[4],
              "RptTitle= 'J  V  Register  From  01/04/2024 to 31/03/2025'");
    EXPECT_FALSE(dialog->cmdOk->isEnabled());
    dialog->CmdClose->click();
    EXPECT_EQ(rowsOfRun(5), 0);
    EXPECT_EQ(rowsOfRun(4), 1);
}

// With no earlier run to count from, numbering starts at 1. The window is closed with close()
// instead of the button, and the run must be deleted just the same.
TEST_F(VoucherRegisterTest, TheFirstRunOnAnEmptyTableGetsOneAndTheCloseBoxDeletesIt) {
    addJournal();
    auto dialog = Open("frmJVRegRpt");
    ASSERT_TRUE(dialog);
    testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    EXPECT_EQ(dialog->runId(), 1);
    EXPECT_EQ(rowsOfRun(1), 3);
    dialog->close();
    EXPECT_EQ(rowsOfRun(1), 0);
}

TEST_F(VoucherRegisterTest, ARunThatCannotBeWrittenIsSaidAndOkStaysOn) {
    addJournal();
    // The trigger makes each insert into JVTempReg fail, which stands for a work file that can no
    // longer be written.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "create trigger RegisterFull before insert on JVTempReg "
                         "begin select raise(abort, 'work disk full'); end"));
    auto dialog = Open("frmJVRegRpt");
    ASSERT_TRUE(dialog);
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    EXPECT_TRUE(runs.isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Populating) "));
    // Both the sentence meant for the user and the trigger's raw text are handed over, to check
    // how the prompt words the failure.
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "work disk full"));
    // No report was started and Ok is still enabled, so the run can be tried again.
    EXPECT_TRUE(dialog->cmdOk->isEnabled());
}

TEST_F(VoucherRegisterTest, AnEmptyPeriodSaysNoRecordFoundAndKeepsOk) {
    auto dialog = Open("frmJVRegRpt");
    ASSERT_TRUE(dialog);
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    EXPECT_TRUE(runs.isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "No record found");
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_TRUE(dialog->cmdOk->isEnabled());
    // The run id stays 0 because no number is taken until there are rows to write.
    EXPECT_EQ(dialog->runId(), 0);
    EXPECT_EQ(core::GetScalar(db::cnWork, "select count(*) from JVTempReg", {}).toInt(), 0);
}

// The gap is reported in one box without an id, then the register prints the complete voucher
// alone: 3 rows, where the day book would also keep the empty header.
TEST_F(VoucherRegisterTest, AVoucherWithoutLinesIsReportedAndTheOthersPrinted) {
    company.addPosting({64, kDay, "JV", 1, AccountsFixture::kRent, "1", 100});
    addJournal();
    auto dialog = Open("frmJVRegRpt");
    ASSERT_TRUE(dialog);
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Missing records in File2");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(rowsOfRun(dialog->runId()), 3);
}

// One pass of the table test: the document posted, the dialog that must find it, and how its
// template path ends and its title begins.
struct NoteCase {
    const char* dialog;
    int docId;
    const char* file;
    const char* title;
};

TEST_F(VoucherRegisterTest, TheNoteRegistersTakeTheirKindsFilesAndTitles) {
    // Both kinds of each register are tried, since a dialog that took just one of them would pass
    // with half the table.
    const NoteCase cases[] = {
        {"frmDebitNoteRegRpt", 65, "/RptDebitNoteReg.rpt", "Debit Note Register  From  "},
        {"frmDebitNoteRegRpt", 70, "/RptDebitNoteReg.rpt", "Debit Note Register  From  "},
        {"frmCreditNoteRegRpt", 66, "/RptCreditNoteReg.rpt", "Credit Note Register  From  "},
        {"frmCreditNoteRegRpt", 71, "/RptCreditNoteReg.rpt", "Credit Note Register  From  "},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.docId);
        // Each pass starts from empty voucher tables. Otherwise the second debit note pass would
        // find the voucher of the first as well and give 6 rows instead of 3.
        for (const char* table : {"delete from File1", "delete from File2"})
            ASSERT_TRUE(db::exec(db::cnYear, table, {}));
        addJournal(c.docId);
        auto dialog = Open(c.dialog);
        ASSERT_TRUE(dialog);
        const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
        ASSERT_EQ(runs.size(), 1);
        EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
        EXPECT_EQ(runs[0].rendered.rows.size(), 3);
        EXPECT_TRUE(runs[0].run.templatePath.endsWith(c.file));
        // The title is compared up to the dates, because the dialog's own starting period is left
        // as it is.
        EXPECT_TRUE(runs[0].run.formulas[4].startsWith(QStringLiteral("RptTitle= '") + c.title));
    }
    // No pass may have raised a box, neither for an empty period nor for missing lines.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

}  // namespace
