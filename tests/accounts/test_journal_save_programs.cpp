// A program saving journal vouchers and renumbering a series, killed at
// random points: every journal is whole or absent with its bill-wise
// records, every posting balances, the tied bill's surcharge follows its
// journal, no number is taken twice, and the renumbered series carries all
// its new numbers or all its old ones.

#include <gtest/gtest.h>

#include <memory>

#include "accounts/voucher_accounts.h"
#include "support/killed_runs.h"
#include "voucher_fixture.h"

namespace journal_programs {

using namespace voucher_testing;
using namespace std::chrono_literals;

// Each save report carries two numbers, read below as r[0], the File1Id, and r[1], the DocNo.
constexpr int kKeys = 2;
// The series check spells this count out as "1-30:30" and "101-130:30", so a change here needs the
// same change in both of those strings.
constexpr int kSeries = 30;

// SetUp saves the N series and one T journal tied to a bill. The killed program then works on the
// same data folder, and the queries judge whatever it left. The SetUp rows already satisfy every
// check, so a failure comes from an interrupted run.
class JournalProgram : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        rent = account("Shop Rent", 8, "RENT");
        openBill(customerA, 1, 50000);
        // The day wraps after 28 so that it always exists in May: i = 27 gives the 28th and i = 28
        // gives the 1st again. The amounts run from 10 to 39.
        for (int i = 0; i < kSeries; ++i)
            ASSERT_TRUE(saveJournal("N", QDate(2024, 5, 1 + i % 28), 10 + i).saved());
        const auto first = saveJournal("T", QDate(2024, 6, 1), 150);
        ASSERT_TRUE(first.saved());
        tied = first.file1Id;
        // SurVal starts at 150, the amount of the tied journal, so the bill and its journal agree
        // before the first kill.
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, DocPref, DocNo, DocId, NewId, OldId, "
                                       "DiscVal, STaxVal, AddOthVal, SurVal) values (800, 'S', 1, "
                                       "7, ?, ?, 0, 0, 0, 150)",
                                       {newId, oldId})));
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SPDet (SPDetId, SPId, SrNo, Rate, Qty, "
                                       "Disc1Val) values (1, 800, 1, 1000, 1, 0)")));
        // This row joins bill 800 to the tied journal. The surcharge check finds the journal
        // through it, by its id 80, so the journal has to be saved first to have an id to put
        // here.
        ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, "
                                       "EngnId, EngnFrTrnId) values (80, 2, 800, 1, ?)",
                                       {tied})));
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnYear, "Update File1 set LinkId = 4 where File1Id = ?", {tied})));
    }
    // A debit journal on rent against the sales ledger.
    accounts::VoucherSaveOutcome saveJournal(const QString& prefix, const QDate& date, double amt) {
        VoucherDocument d = receipt(rent, 8, {{kSales, amt}}, prefix);
        d.date = date;
        d.headerSide = "1";
        d.enteredAmt = amt;
        accounts::VoucherSaveRequest r;
        r.profile = &accounts::JournalProfile();
        r.doc = d;
        return accounts::SaveVoucher(r);
    }
    std::unique_ptr<QProcess> start(int rounds) {
        return testing_support::StartSavingProgram(
            QStringLiteral(JOURNAL_SAVE_LOOP),
            {folder.path(), QString::number(newId), QString::number(oldId), QString::number(rounds),
             "K", QString::number(customerA), QString::number(customerB), QString::number(rent),
             QString::number(tied), QString::number(person)});
    }
    void expectEveryJournalWhole() {
        // Each query counts the rows that break one rule, so zero means the rule holds. K journals
        // have three lines, while the N and T journals saved here have one. A bill-wise record may
        // sit in either AgA1 or AgA2, so a row counts as broken when it is missing from both.
        const QList<QPair<const char*, const char*>> broken = {
            {"journals without their lines",
             "Select count(*) from File1 f where (Select count(*) from File2 l where l.File1Id = "
             "f.File1Id) <> case when f.DocPref = 'K' then 3 else 1 end"},
            {"persons of the journals missing",
             "Select count(*) from File1 f where f.DocPref = 'K' and not exists (Select 1 from "
             "File3 p where p.File1Id = f.File1Id and p.ActEffect = '1')"},
            {"party headers without their bill-wise record",
             "Select count(*) from File1 f where f.DocPref = 'K' and not exists (Select 1 from "
             "AgA1 a where a.File1Id = f.File1Id and a.ActId = f.ActId and a.DocId = 69) and not "
             "exists (Select 1 from AgA2 a where a.File1Id = f.File1Id and a.ActId = f.ActId and "
             "a.DocId = 69)"},
            {"party lines without their bill-wise record",
             "Select count(*) from File2 l where l.GrpId = 4 and not exists (Select 1 from AgA1 "
             "a where a.File1Id = l.File1Id and a.ActId = l.ActId and a.DocId = 69) and not "
             "exists (Select 1 from AgA2 a where a.File1Id = l.File1Id and a.ActId = l.ActId and "
             "a.DocId = 69)"},
            {"bill-wise records without a journal",
             "Select (Select count(*) from AgA1 where DocId = 69 and File1Id not in (Select "
             "File1Id from File1)) + (Select count(*) from AgA2 where DocId = 69 and File1Id not "
             "in (Select File1Id from File1))"},
            {"a tied bill whose surcharge is not its journal's",
             "Select count(*) from SP s, File1 f where s.SPId = 800 and f.File1Id = (Select "
             "EngnFrTrnId from MdlsDefM where MdlDefMId = 80) and abs(s.SurVal - f.DocAmt) > "
             "0.001"},
            {"numbers taken twice",
             "Select count(*) from (Select 1 from File1 group by DocId, upper(trim(DocPref)), "
             "DocNo having count(*) > 1)"},
        };
        for (const auto& [what, sql] : broken) EXPECT_EQ(scalar(QLatin1String(sql)), 0) << what;
        expectPostingsWhole();
        // The lowest number, the highest and the count of distinct ones are folded into one
        // string. A renumbering stopped after 15 of the 30 would read "16-115:30", and a journal
        // lost from the middle would read "1-30:29"; neither matches the two whole states accepted
        // below.
        const QString series =
            scalar(
                "Select min(DocNo) || '-' || max(DocNo) || ':' || count(distinct DocNo) from "
                "File1 where DocPref = 'N'")
                .toString();
        EXPECT_TRUE(series == "1-30:30" || series == "101-130:30") << series.toStdString();
    }
    qint32 rent = 0;
    qint32 tied = 0;
};

TEST_F(JournalProgram, KilledAtRandomPointsEachJournalAndRunIsWholeOrAbsent) {
    const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
        [this](int) { return start(10000); }, 5, kKeys, 10ms, 150ms);
    // Without these two checks the test could pass on the SetUp rows alone, since the queries also
    // hold when the program saved nothing.
    ASSERT_EQ(killed.silent, 0);
    ASSERT_GE(killed.saved.size(), 5);
    expectEveryJournalWhole();
    // Reports with a File1Id of zero or less are left out of this lookup, though they still count
    // towards the five required above. The others must be found under both their id and their
    // number, so a reported save that was lost or renumbered fails here.
    for (const auto& r : killed.saved)
        if (r[0] > 0) EXPECT_EQ(count("File1", "File1Id = ? and DocNo = ?", {r[0], r[1]}), 1);
}

}  // namespace journal_programs
