/*
 * Checks what the database update does to the rows of old files: default values, seeded rows,
 * moved remarks and corrected document numbers. The fixture cuts a year file back to an older
 * shape with a few telling rows and opens it. The tests then run the update, sometimes change data
 * and run it again, and read the results over the shared connections. Repeated runs matter here,
 * since values a user has set must stay and seeded rows must not double. The last test makes one
 * file fail and looks at the others.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/failure_log.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "utilities/database_update.h"

using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

class UpdateFills : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        yearFile = CompanyFixture::yearFile(newId, oldId);
        // Runs before the year is opened. The two SPDet rows stand for a line with a remark and
        // one without. The three File1 rows hold 134 with a blank after it, 134 with a zero before
        // it, and 1340, which only begins with the same digits.
        for (const char* sql :
             {"Drop table StkColOptions", "Drop table TaxDetails",
              "Alter table SPDet drop column DRemark1", "Alter table SPDet drop column QtyLbl",
              "Insert into SPDet (SPDetId, SPId, DRemark) values (1, 1, 'FRAGILE')",
              "Insert into SPDet (SPDetId, SPId) values (2, 1)",
              "Insert into File1 (File1Id, DocId) values (1, '134 ')",
              "Insert into File1 (File1Id, DocId) values (2, '0134')",
              "Insert into File1 (File1Id, DocId) values (3, '1340')"})
            CompanyFixture::exec(yearFile, sql);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    }
    // Closes the lists that opening the year and running the update leave open.
    void TearDown() override { core::lists().closeAll(); }

    static QVariant year(const QString& sql) { return core::GetScalar(db::cnYear, sql); }
    static QVariant masters(const QString& sql) { return core::GetScalar(db::cnMst, sql); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
    QString yearFile;
};

TEST_F(UpdateFills, NewColumnsOfOldRowsGetTheirValuesAndTheSwitchRowsAreSeeded) {
    // The statement has to fail: it proves that the column is really missing before the update, so
    // that its value later can only come from the update.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Update SPDet set DRemark1 = 'GIFT WRAP' where "
                                   "SPDetId = 1")) == false);  // not there yet
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    // Row 2 was inserted without these values. Texts are filled with one blank and figures with
    // zero, and joining them would give null if a single one had been left empty.
    EXPECT_EQ(year("Select TaxType || '|' || STRate || '|' || QtyLbl from SPDet where SPDetId = "
                   "2")
                  .toString(),
              " |0.0|0.0");
    EXPECT_EQ(year("Select DRemark1 from SPDet where SPDetId = 2").toString(), " ");
    // The dropped table is back and holds exactly one row of switches.
    EXPECT_EQ(year("Select count(*) from StkColOptions where Particulars = '1' and StkValue = "
                   "'1'")
                  .toInt(),
              1);
    EXPECT_EQ(year("Select count(*) from TaxDetails where DocDate = 1 and CSTNo = 1").toInt(), 1);
    // Both spellings of 134 become plain 134, while 1340 stays, so the correction goes by the
    // whole number and not by its beginning.
    EXPECT_EQ(year("Select group_concat(DocId, ',') from (Select DocId from File1 order by "
                   "File1Id)")
                  .toString(),
              "134,134,1340");
    EXPECT_EQ(masters("Select ActName || '|' || ActGrpId || '|' || ActUsrCode1 || '|' || "
                      "ActUsrCode2 || '|' || Mstts || '|' || SManId from ActMst where ActId = 26")
                  .toString(),
              "Rounding|8|RND|0|0|0");
    // The update leaves the lists open for the program to go on working with.
    EXPECT_TRUE(core::lists().rsPrd.isOpen());
}

TEST_F(UpdateFills, RemarksMoveBehindTheSecondLineAndASecondRunAddsNoRows) {
    // The first run only brings the structure up to date, so that DRemark1 exists for the
    // statements below.
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    // Codes of purchase returns go at every run; the others stay.
    for (int docId : {12, 134})
        ASSERT_TRUE(Succeeded(db::exec(db::cnCD,
                                       "Insert into CDMst (NewId, DocId, PrdName, RetlCode) values "
                                       "(?, ?, 'X', 'R1')",
                                       {newId, docId})));
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Update SPDet set DRemark = 'FRAGILE', DRemark1 = "
                                   "'GIFT WRAP' where SPDetId = 1")));
    // Stands for a name changed by the user, which the next run must not set back to Rounding.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst,
                                   "Update ActMst set ActName = 'Round Off' where "
                                   "ActId = 26")));
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    // The old remark goes behind the second line with a blank between them, and DRemark is left
    // holding one blank.
    EXPECT_EQ(year("Select DRemark1 || '|' || DRemark from SPDet where SPDetId = 1").toString(),
              "GIFT WRAP FRAGILE| ");
    // With only a blank left to move, a further run does not repeat the words; DRemark1 merely
    // ends in one blank more.
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    EXPECT_EQ(year("Select DRemark1 || '|' || DRemark from SPDet where SPDetId = 1").toString(),
              "GIFT WRAP FRAGILE | ");
    EXPECT_EQ(year("Select count(*) from StkColOptions").toInt(), 1);
    EXPECT_EQ(year("Select count(*) from TaxDetails").toInt(), 1);
    // group_concat would list a second account 26 beside the first, so this shows both that the
    // name was kept and that no row was added.
    EXPECT_EQ(masters("Select group_concat(ActName) from ActMst where ActId = 26").toString(),
              "Round Off");
    // The rows of both documents, 12 and 134, are gone: over no rows group_concat gives null,
    // which reads as an empty text.
    EXPECT_EQ(core::GetScalar(db::cnCD, "Select group_concat(DocId) from CDMst").toString(), "");
}

TEST_F(UpdateFills, TaxSwitchRowsWithADateGetOnlyTheNewSwitchesThoseWithoutGetARow) {
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    // Null stands for a switch the row never had, 0 for one that was turned off.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear,
                                   "Update TaxDetails set Vat5Bas = null, CSTNo = "
                                   "null, NetAmt = 0")));
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    // Read digit by digit: the two null switches became 1 and 1, NetAmt kept its 0, and there is
    // still 1 row.
    EXPECT_EQ(year("Select Vat5Bas || CSTNo || NetAmt || count(*) from TaxDetails").toString(),
              "1101");
    // A row without a date does not count as the switch row, so the next run adds one beside it
    // and the table holds two.
    ASSERT_TRUE(Succeeded(db::exec(db::cnYear, "Update TaxDetails set DocDate = null")));
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    EXPECT_EQ(year("Select count(*) from TaxDetails").toInt(), 2);
}

TEST_F(UpdateFills, AFileThatCannotBeWrittenIsNamedAndLeftWhileTheOthersAreUpdated) {
    // A view standing where the contacts file lacks a table: its creation
    // fails, and the column added before it is undone with it.
    ASSERT_TRUE(Succeeded(db::exec(db::cnCnt, "Alter table CNTMst drop column JoinDate")));
    // The table has to go first, since a view cannot take a name that is in use.
    ASSERT_TRUE(Succeeded(db::exec(db::cnCnt, "Drop table AddMst")));
    ASSERT_TRUE(Succeeded(db::exec(db::cnCnt, "Create view AddMst as select 1")));
    const QList<utilities::FileFailure> failures = utilities::RunDatabaseUpdate();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().file, "CNTDat1.mdb");
    EXPECT_EQ(utilities::UpdateOutcomeText(failures),
              "Database update is not complete.\nCNTDat1.mdb: This file could not be brought up "
              "to date; run the update again.");
    // The year file got its table back although the contacts file failed, so one failure does not
    // stop the rest.
    EXPECT_EQ(year("Select count(*) from StkColOptions").toInt(), 1);
    QFile log(platform::failure_log::logPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The box gives the user a general sentence; the log has an entry for the file by name.
    EXPECT_TRUE(log.readAll().contains("Update database: CNTDat1.mdb: "));
    // Zero shows that the column added before the failing step was rolled back, so the file is not
    // left half updated.
    EXPECT_EQ(core::GetScalar(db::cnCnt,
                              "Select count(*) from pragma_table_info('CNTMst') where "
                              "name = 'JoinDate'")
                  .toInt(),
              0);
}

}  // namespace
