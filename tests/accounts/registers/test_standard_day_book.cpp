// The standard day book: the rows a period's postings give, the prefix
// filter, and the dialog's Ok and Close.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "accounts/registers/frmDayBookRpt.h"
#include "accounts/registers/register_screens.h"
#include "accounts/registers/standard_day_book.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using namespace accounts::registers;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;
using testing_support::BoxRecorder;
namespace db = platform::db;

// July holds two fixture postings, a receipt and a payment of one line each, which is where the
// counts of 2 vouchers and 4 rows come from.
const QDate kDayBookFrom(2024, 7, 1), kDayBookTo(2024, 7, 31);
const QDate kQuietDay(2024, 9, 10);  // a day without fixture postings

// The tests work at two levels. read() calls the reader directly and checks the rows it returns,
// while the dialog tests press Ok and check what reached JVTempReg and the report. Postings made
// with addJournal() fall on kQuietDay, so a read of that day sees the test's own vouchers and
// nothing from the fixture.
class StandardDayBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        RegisterScreens();
        registers_test_support::UseAccountsYear(company, kQuietDay);
    }
    void TearDown() override { core::SetTodayForTests({}); }

    // Posts a header of 800 on Rent with lines of 500 and 300 on the other side. The effect is the
    // header's alone: "1" is debit, "2" credit, and the lines stay at "2" whatever is passed.
    qint32 addJournal(const QString& pref, int no, const QString& effect = "1") {
        AccountsPosting p{64, kQuietDay, pref, no, AccountsFixture::kRent, effect, 800};
        p.lines = {{AccountsFixture::kAsha, "2", 500}, {AccountsFixture::kBharat, "2", 300}};
        return company.addPosting(p);
    }

    // The prefix counts just when byPrefix is true. A failed read is recorded as a failure, and
    // the rows gathered so far are still returned.
    VoucherRegisterRows read(const QDate& from, const QDate& to, bool byPrefix = false,
                             const QString& prefix = {}) {
        VoucherRegisterRows rows;
        EXPECT_TRUE(ReadStandardDayBook(db::cnYear, db::cnMst,
                                        {from, to, company.newId, company.oldId, byPrefix, prefix},
                                        &rows));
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

TEST_F(StandardDayBookTest, JulyGivesTheReceiptThenThePaymentWithTheirLines) {
    const VoucherRegisterRows r = read(kDayBookFrom, kDayBookTo);
    ASSERT_EQ(r.rows.size(), 4);
    EXPECT_EQ(r.vouchers, 2);
    const VoucherRegisterRow& receipt = r.rows[0];
    // The serial numbers vouchers, not rows: the four rows carry 1, 1, 2, 2, a header and its line
    // sharing one number.
    EXPECT_EQ(receipt.srNo, 1);
    EXPECT_EQ(receipt.file1Id, company.mohanReceipt);
    EXPECT_EQ(receipt.particuler, "Cash");
    EXPECT_EQ(receipt.drAmt, 4000.0);
    EXPECT_FALSE(receipt.crAmt);
    EXPECT_EQ(r.rows[1].srNo, 1);
    EXPECT_EQ(r.rows[1].particuler, "Mohan");
    EXPECT_EQ(r.rows[1].crAmt, 4000.0);
    EXPECT_EQ(r.rows[2].srNo, 2);
    EXPECT_EQ(r.rows[2].crAmt, 7000.0);
    EXPECT_EQ(r.rows[3].srNo, 2);
    EXPECT_EQ(r.rows[3].particuler, "Ravi Traders");
    EXPECT_EQ(r.rows[3].drAmt, 7000.0);
    // Rows 1 and 3 are the lines of rows 0 and 2. In the day book a line repeats its header's date
    // and number.
    for (int line : {1, 3}) {
        EXPECT_EQ(r.rows[line].docDate, r.rows[line - 1].docDate);
        EXPECT_EQ(r.rows[line].docNo, r.rows[line - 1].docNo);
    }
    EXPECT_EQ(receipt.docDate, QDate(2024, 7, 15));
}

TEST_F(StandardDayBookTest, AHeaderOf800GivesThreeRowsOfOneSerial) {
    const qint32 id = addJournal("JV ", 12);
    const VoucherRegisterRows r = read(kQuietDay, kQuietDay);
    ASSERT_EQ(r.rows.size(), 3);
    EXPECT_EQ(r.rows[0].drAmt, 800.0);
    EXPECT_FALSE(r.rows[0].crAmt);
    // The header's number is built from the trimmed prefix, so "JV " and 12 give "JV12", while the
    // lines below give "JV 12".
    EXPECT_EQ(r.rows[0].docNo, "JV12");
    EXPECT_EQ(r.rows[1].docNo, "JV 12");  // the lines keep the prefix as stored
    EXPECT_EQ(r.rows[1].crAmt, 500.0);
    EXPECT_EQ(r.rows[2].crAmt, 300.0);
    for (const VoucherRegisterRow& row : r.rows) {
        EXPECT_EQ(row.srNo, 1);
        EXPECT_EQ(row.file1Id, id);
        EXPECT_EQ(row.docId, "64");
    }
    for (int i : {1, 2}) EXPECT_FALSE(r.rows[i].drAmt);
}

// The lines are stored with effect "2", yet their amounts are empty too: the side of a line
// follows from the header's effect, not from its own.
TEST_F(StandardDayBookTest, AnEffectOfNeitherSideLeavesBothAmountsEmpty) {
    addJournal("JV", 1, "3");
    for (const VoucherRegisterRow& row : read(kQuietDay, kQuietDay).rows) {
        EXPECT_FALSE(row.drAmt);
        EXPECT_FALSE(row.crAmt);
    }
}

// The vouchers are added out of order, so the expected sequence can come neither from the order of
// entry nor from the number alone, which would put CB9 last.
TEST_F(StandardDayBookTest, HeadersOfADayComeByPrefixThenNumber) {
    addJournal("JV", 2);
    addJournal("CB", 9);
    addJournal("JV", 1);
    QStringList numbers;
    // A debit amount marks the headers here, as the lines of these journals are on the credit
    // side.
    for (const VoucherRegisterRow& row : read(kQuietDay, kQuietDay).rows)
        if (row.drAmt) numbers << row.docNo;
    EXPECT_EQ(numbers, (QStringList{"CB9", "JV1", "JV2"}));
}

TEST_F(StandardDayBookTest, ThePrefixIsComparedTrimmedAndWithoutCase) {
    addJournal("CB", 1);
    addJournal(" cb ", 2);
    addJournal("JV", 3);
    struct Case {
        // Both "CB" and " cb " answer to "cb", so the count is 2. "C" finds nothing because the
        // whole prefix must match, and the text with quotes is compared as a plain value.
        const char* typed;
        int headers;
    } cases[] = {{"cb  ", 2}, {"CB", 2}, {" jv", 1}, {"C", 0}, {"x' or '1'='1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(read(kQuietDay, kQuietDay, true, c.typed).vouchers, c.headers);
    }
    // With the flag off the typed prefix is ignored and all three vouchers are read.
    EXPECT_EQ(read(kQuietDay, kQuietDay, false, "CB").vouchers, 3);
}

// The dialog, as the menu opens it.
std::unique_ptr<frmDayBookRpt> OpenDayBook() {
    const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmDayBookRpt"));
    // A null result makes the caller's ASSERT_TRUE fail, as does a factory that gives a dialog of
    // another class.
    if (!entry) return nullptr;
    auto* dialog = qobject_cast<frmDayBookRpt*>(entry->factory({}));
    // The unique_ptr owns the dialog. Were it also deleted on closing, the pointer would delete it
    // a second time, and tests could not use it after pressing Close.
    if (dialog) dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<frmDayBookRpt>(dialog);
}

TEST_F(StandardDayBookTest, OkWritesTheRunAndPrintsItWithTheTitle) {
    // A row of run 4 already in the table makes the new run 5, and it must survive the closing of
    // the dialog, which deletes its own run alone.
    ASSERT_TRUE(db::exec(db::cnWork, "insert into JVTempReg (TempId) values (4)", {}));
    auto dialog = OpenDayBook();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Day Book");
    dialog->dtpfrom->setDate(kDayBookFrom);
    dialog->DTPTo->setDate(kDayBookTo);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_EQ(dialog->runId(), 5);
    EXPECT_EQ(rowsOfRun(5), 4);
    EXPECT_EQ(runs[0].rendered.rows.size(), 4);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("/RptDayBook.rpt"));
    EXPECT_EQ(runs[0].run.selectionFormula, "{JVTempReg.TempId} = 5");
    ASSERT_EQ(runs[0].run.formulas.size(), 5);
    // The fifth formula is the title, with the period written day first from the two date boxes.
    EXPECT_EQ(runs[0].run.formulas[4], "RptTitle= 'Day Book  From  01/07/2024 to 31/07/2024'");
    // Two rows of serial 2 show that the payment's header and its line were both written with the
    // voucher's number.
    EXPECT_EQ(core::GetScalar(db::cnWork,
                              "select count(*) from JVTempReg where TempId = 5 and SrNo = 2", {})
                  .toInt(),
              2);
    EXPECT_FALSE(dialog->cmdOk->isEnabled());
    dialog->CmdClose->click();
    EXPECT_EQ(rowsOfRun(5), 0);
    EXPECT_EQ(rowsOfRun(4), 1);
}

TEST_F(StandardDayBookTest, ThePrefixBoxFollowsItsCheckBox) {
    auto dialog = OpenDayBook();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->ChkPref->isChecked());
    EXPECT_FALSE(dialog->TxtPref->isEnabled());
    dialog->ChkPref->setChecked(true);
    EXPECT_TRUE(dialog->TxtPref->isEnabled());
    dialog->TxtPref->setText("cb");
    // Unticking does more than disable the box: it also empties it, so an old prefix is not there
    // when the box is ticked again.
    dialog->ChkPref->setChecked(false);
    EXPECT_FALSE(dialog->TxtPref->isEnabled());
    EXPECT_TRUE(dialog->TxtPref->text().isEmpty());
}

// The day book keeps the header of a voucher without lines, so the run has 1 + 3 = 4 rows. The box
// names the voucher by its File1Id, and the report is still printed afterwards.
TEST_F(StandardDayBookTest, AHeaderWithoutLinesIsReportedByIdAndKept) {
    const qint32 empty =
        company.addPosting({64, kQuietDay, "CB", 1, AccountsFixture::kRent, "1", 100});
    addJournal("JV", 2);
    auto dialog = OpenDayBook();
    ASSERT_TRUE(dialog);
    dialog->dtpfrom->setDate(kQuietDay);
    dialog->DTPTo->setDate(kQuietDay);
    // The answer is queued before the click because the box comes up while the click is being
    // handled.
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("Missing records in File2 of %1").arg(empty));
    EXPECT_EQ(boxes.last().title, "Information");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(rowsOfRun(dialog->runId()), 4);
}

TEST_F(StandardDayBookTest, AnEmptyPeriodSaysNoRecordFoundAndKeepsOk) {
    auto dialog = OpenDayBook();
    ASSERT_TRUE(dialog);
    dialog->dtpfrom->setDate(kQuietDay);
    dialog->DTPTo->setDate(kQuietDay);
    dialog->ChkPref->setChecked(true);
    dialog->TxtPref->setText("ZZ");
    // A voucher does exist on the day, so it is the prefix "ZZ" that makes the result empty and
    // not the period.
    addJournal("JV", 1);
    boxes.answer(platform::vbOK);
    const auto runs = testing_support::ReportRunsOf([&] { dialog->cmdOk->click(); });
    EXPECT_TRUE(runs.isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "No record found");
    EXPECT_EQ(boxes.last().title, "Information");
    // Ok stays enabled when nothing was found, so another period or prefix can be tried in the
    // same dialog.
    EXPECT_TRUE(dialog->cmdOk->isEnabled());
    dialog->CmdClose->click();
    EXPECT_EQ(core::GetScalar(db::cnWork, "select count(*) from JVTempReg", {}).toInt(), 0);
}

}  // namespace
