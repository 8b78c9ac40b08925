#pragma once
// What the tests of killed bill-saving programs check: the rows no saved
// bill may leave behind, and the bills reported saved standing under their
// own numbers. Each screen's test adds the rows of its own documents.

#include <QList>
#include <QPair>
#include <QProcess>
#include <chrono>
#include <functional>
#include <memory>

#include "bill_save_fixture.h"
#include "support/killed_runs.h"

namespace counter_testing {

// What a broken bill leaves, and the query that counts it.
using BrokenRows = QList<QPair<const char*, const char*>>;

// Lines, stock lines and postings of no bill, unbalanced postings and
// numbers taken twice.
inline const BrokenRows& BrokenAnyBill() {
    static const BrokenRows rows = {
        {"lines without a bill",
         "SELECT count(*) FROM SPDet WHERE SPId NOT IN (SELECT SPId FROM SP)"},
        {"stock lines without a header",
         "SELECT count(*) FROM SF2 WHERE SF1Id NOT IN (SELECT SF1Id FROM SF1)"},
        {"postings without a bill",
         "SELECT count(*) FROM File1 WHERE File1Id NOT IN (SELECT File1Id FROM SP)"},
        {"posting lines without a header",
         "SELECT count(*) FROM File2 WHERE File1Id NOT IN (SELECT File1Id FROM File1)"},
        {"unbalanced postings",
         "SELECT count(*) FROM File1 f WHERE abs((CASE ActEffect WHEN '1' THEN DocAmt ELSE "
         "-DocAmt END) + (SELECT coalesce(sum(CASE ActEffect WHEN '1' THEN Amt ELSE -Amt END), "
         "0) FROM File2 l WHERE l.File1Id = f.File1Id)) > 0.001"},
        {"numbers taken twice",
         "SELECT count(*) FROM (SELECT 1 FROM SP GROUP BY DocId, upper(trim(DocPref)), DocNo "
         "HAVING count(*) > 1)"},
    };
    return rows;
}

class SavingProgramsTest : public BillSaveTest {
  protected:
    void expectNoRows(const BrokenRows& broken) {
        for (const auto& [what, sql] : broken)
            EXPECT_EQ(count(db::cnYear, QLatin1String(sql)), 0) << what;
    }

    // The lot "B1" of the soap, which gives the loops' lines their batch rows.
    void addSoapLot() {
        ASSERT_TRUE(db::exec(db::cnYear,
                             "INSERT INTO PrdEnt (PrdEntId, PrdId, RgEntNo) VALUES (1, ?, 'B1')",
                             {soap}));
    }

    // Six runs of the program killed at random points, each after its first
    // output; what they reported saved (some saves in each run).
    testing_support::KilledRuns killedSix(const std::function<std::unique_ptr<QProcess>()>& start) {
        using namespace std::chrono_literals;
        const testing_support::KilledRuns killed = testing_support::SavesOfKilledRuns(
            [&start](int) { return start(); }, 6, 3, 20ms, 200ms);
        EXPECT_EQ(killed.silent, 0);
        EXPECT_GE(killed.saved.size(), 6);
        return killed;
    }

    // "saved <SPId> <DocId> <DocNo>": each bill stands under its number.
    void expectReportedBillsStand(const QList<testing_support::SaveReport>& saved) {
        for (const testing_support::SaveReport& r : saved)
            EXPECT_EQ(count(db::cnYear,
                            "SELECT count(*) FROM SP WHERE SPId = ? AND DocId = ? AND DocNo = ?",
                            {r[0], r[1], r[2]}),
                      1)
                << "bill " << r[0];
    }
};

}  // namespace counter_testing
