// Reading an exchange file into a transfer-in: the lines' figures recomputed
// from the file, the masters matched by name or created in one step, and a
// file that cannot be read.

#include <gtest/gtest.h>

#include <QFile>

#include "purchase/transfer/transfer_file.h"
#include "purchase/transfer/transfer_import.h"
#include "support/db_assert.h"
#include "transfer_fixture.h"

namespace {

using namespace purchase;
using namespace transfer_testing;
using testing_support::Succeeded;

using TransferImportTest = TransferTest;

// Works on rows built in memory, with no exchange file. Each case lists just the cells it is
// about, and its first text names it in a failure message.
TEST_F(TransferImportTest, LineFiguresFollowTheFilesRatesAndMethods) {
    struct Case {
        const char* what;
        TransferRow row;
        QList<std::pair<int, QString>> cells;
    };
    // The percentage is taken of the landing rate but added to the purchase rate: 25 % of 80 is
    // 20.00, and 75 + 20 = 95.00. The two rates differ on purpose, so that mixing them up shows.
    TransferRow markUp;
    markUp.rateMethod = "MU";
    markUp.landRate = 80;
    markUp.rate = 75;
    markUp.ratePercent = 25;
    // Selling: 10 % of the MRP 120 is 12.00, leaving 108.00. Wholesale: 10 % of the landing rate
    // 50 is 5.00, on top of the rate 45 gives 50.00. The method "mu " must be understood despite
    // its small letters and trailing space.
    TransferRow offMrp;
    offMrp.rateMethod = "DOMRP";
    offMrp.mrp = 120;
    offMrp.ratePercent = 10;
    offMrp.wsMethod = "mu ";
    offMrp.wsPercent = 10;
    offMrp.landRate = 50;
    offMrp.rate = 45;
    // The amount is 2 x 100 = 200.00. The tax falls on what is left after the discount, 5 % of 190
    // = 9.50, so the net is 190 + 9.50 = 199.50. The dates come in two spellings, and both must
    // end up as month and year.
    TransferRow taxed;
    taxed.rate = 100;
    taxed.qty = 2;
    taxed.discValue = 10;
    taxed.taxType = "cst";
    taxed.taxRate = 5;
    taxed.packDate = "Feb-2011";
    taxed.expDate = "2012-03-01";
    const QList<Case> cases{
        {"mark-up on the landing rate", markUp, {{kSaleVal, "20.00"}, {kSaleRate, "95.00"}}},
        {"discount off the MRP, wholesale mark-up",
         offMrp,
         {{kSaleVal, "12.00"}, {kSaleRate, "108.00"}, {kWsVal, "5.00"}, {kWsRate, "50.00"}}},
        {"tax after the discounts",
         taxed,
         {{kAmount, "200.00"},
          {kTaxVal, "9.50"},
          {kNet, "199.50"},
          {kTaxId, "2"},
          {kPackDate, "Feb-2011"},
          {kExpDate, "Mar-2012"}}},
    };
    for (const Case& c : cases) {
        // The serial 3, unit id 9 and product id 11 come from the caller and not from the row;
        // three different numbers show that each lands in its own cell.
        const PurLine line = LineOfTransferRow(c.row, 3, 9, 11);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(line.cell(col), text) << c.what << ", column " << col;
        EXPECT_EQ(line.cell(kSr), "3") << c.what;
        EXPECT_EQ(line.cell(kUnitId), "9") << c.what;
        EXPECT_EQ(line.cell(kPrdId), "11") << c.what;
    }
}

TEST_F(TransferImportTest, MissingMastersAreCreatedOnceAndFoundByNameAfterwards) {
    // Both lines name the same party, but the group and the second product name stand on the first
    // line alone. The import must settle on one party for the whole file.
    const QList<QVariantMap> lines{fileLine("BASMATI RICE", {{"PartyName", "O'Brien Traders"},
                                                             {"PartyGrp", "Branch Stock Accounts"},
                                                             {"ProdName2", "Long Grain"}}),
                                   fileLine("SONA RICE", {{"PartyName", "O'Brien Traders"}})};
    QList<TransferRow> rows;
    ASSERT_TRUE(Succeeded(ReadTransferFile(exchangeFile("in", lines), &rows)));
    ASSERT_EQ(rows.size(), 2);
    const TransferImport first = ImportTransferRows(rows, newId, oldId);
    ASSERT_TRUE(first.ok);
    ASSERT_EQ(first.lines.size(), 2);
    EXPECT_EQ(first.narration, "from the main shop");

    // The party's group (initials as its code), account and contact.
    EXPECT_EQ(mastersText("Select ActGrpId || '/' || ActGrpCode || '/' || ActGrpType from "
                          "ActGrpMst where ActGrpName = 'Branch Stock Accounts'"),
              "31/BSA/LIAB");
    // The account's id is checked as a lower bound only; the next check reads the account back by
    // that id and finds it in the new group, with the group's type.
    EXPECT_GE(first.partyActId, 31);
    EXPECT_EQ(mastersText("Select ActGrpId || '/' || ActType from ActMst where ActId = ?",
                          {first.partyActId}),
              "31/LIAB");
    EXPECT_EQ(count("cnCnt", "Select count(*) from CNTMst where FName = ? and ActId = ?",
                    {"O'Brien Traders", first.partyActId}),
              1);

    // The product: no code, type 3, the line's unit, the file's group and parts.
    const qint32 rice = first.lines[0].num(kPrdId);
    const qint32 bag = first.lines[0].num(kUnitId);
    EXPECT_GT(rice, 0);
    // The file's unit name serves as the short name too.
    EXPECT_EQ(
        mastersText("Select UnitName || '/' || UnitSName from UnitMst where UnitId = ?", {bag}),
        "BAG/BAG");
    // The inner joins return a row only if the group, the main group and both name parts exist and
    // are linked to the product. In SQLite a Null anywhere in the || chain makes the whole text
    // Null, so the leading slash also shows that the product code is an empty text and not Null.
    EXPECT_EQ(mastersText("Select PrdCode || '/' || Prdtype || '/' || PrdUnit1Id || '/' || "
                          "PrdGrpName || '/' || PrdGrpMnName || '/' || PrdName1 || '/' || "
                          "PrdName2 from PrdMst join PrdGrpMst using (PrdGrpId) join PrdGrpMn "
                          "using (PrdGrpMnId) join PrdMst1 using (PrdId1) join PrdMst2 using "
                          "(PrdId2) where PrdId = ?",
                          {rice}),
              QString("/3/%1/Rice/Grocery/BASMATI RICE/Long Grain").arg(bag));
    // The second line shares the unit the first one created instead of adding another BAG.
    EXPECT_EQ(first.lines[1].num(kUnitId), bag);

    // A second file naming the same masters in other letter case reuses them.
    const auto counts = [] {
        return QList<int>{mastersCount("Select count(*) from ActGrpMst"),
                          mastersCount("Select count(*) from ActMst"),
                          count("cnCnt", "Select count(*) from CNTMst"),
                          mastersCount("Select count(*) from UnitMst"),
                          mastersCount("Select count(*) from PrdGrpMn"),
                          mastersCount("Select count(*) from PrdGrpMst"),
                          mastersCount("Select count(*) from PrdMst1"),
                          mastersCount("Select count(*) from PrdMst")};
    };
    // Taken after the first import and compared after the second: equal counts in all these tables
    // mean that the second file created nothing, not even a name part.
    const QList<int> before = counts();
    QList<TransferRow> again;
    ASSERT_TRUE(Succeeded(ReadTransferFile(
        exchangeFile("again", {fileLine("basmati rice", {{"PartyName", "o'brien traders"},
                                                         {"PartyGrp", "branch stock accounts"},
                                                         {"UnitName", "bag"},
                                                         {"ProdSubGrp", "RICE"},
                                                         {"ProdGrp", "grocery"},
                                                         {"ProdName1", "Basmati Rice"}})}),
        &again)));
    const TransferImport second = ImportTransferRows(again, newId, oldId);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(counts(), before);
    // Equal counts alone could hide a wrong match, so the ids are compared as well.
    EXPECT_EQ(second.partyActId, first.partyActId);
    EXPECT_EQ(second.lines[0].num(kPrdId), rice);
}

TEST_F(TransferImportTest, ATransferOutFileCreatesNoPartyGroupOrContact) {
    // Counted before the import, because the company already has accounts and contacts of its own;
    // what matters is that the numbers do not move.
    const int groups = mastersCount("Select count(*) from ActGrpMst");
    const int accounts = mastersCount("Select count(*) from ActMst");
    const int contacts = count("cnCnt", "Select count(*) from CNTMst");
    QList<TransferRow> rows;
    ASSERT_TRUE(Succeeded(ReadTransferFile(exchangeFile("out", {fileLine("SOAP")}), &rows)));
    const TransferImport imported = ImportTransferRows(rows, newId, oldId);
    ASSERT_TRUE(imported.ok);
    // Without a party name in the file there is nobody to look up or create, so the id stays 0 and
    // the code empty.
    EXPECT_EQ(imported.partyActId, 0);
    EXPECT_TRUE(imported.partyCode.isEmpty());
    EXPECT_EQ(mastersCount("Select count(*) from ActGrpMst"), groups);
    EXPECT_EQ(mastersCount("Select count(*) from ActMst"), accounts);
    EXPECT_EQ(count("cnCnt", "Select count(*) from CNTMst"), contacts);
    EXPECT_EQ(imported.lines[0].num(kPrdId), soap);  // known here already
}

TEST_F(TransferImportTest, AFailingStepLeavesNoneOfTheImportsMasters) {
    // Without this table the third product name cannot be stored. The file names a new product,
    // DAL, so the import has to reach that step, with a party, a group and a unit also to be
    // created.
    ASSERT_TRUE(Succeeded(db::exec("cnMst", "Drop table PrdMst3")));
    const int units = mastersCount("Select count(*) from UnitMst");
    const int contacts = count("cnCnt", "Select count(*) from CNTMst");
    QList<TransferRow> rows;
    ASSERT_TRUE(Succeeded(ReadTransferFile(
        exchangeFile("bad", {fileLine("DAL", {{"PartyName", "Branch"}, {"PartyGrp", "Branches"}})}),
        &rows)));
    const TransferImport imported = ImportTransferRows(rows, newId, oldId);
    EXPECT_FALSE(imported.ok);
    // The tag tells which step failed; the trailing space is part of the text.
    EXPECT_EQ(imported.failedTag, "Adding Product Name3 ");
    EXPECT_EQ(mastersCount("Select count(*) from UnitMst"), units);
    EXPECT_EQ(mastersCount("Select count(*) from ActMst where ActName = 'Branch'"), 0);
    EXPECT_EQ(mastersCount("Select count(*) from PrdGrpMn where PrdGrpMnName = 'Grocery'"), 0);
    // Contacts are kept on another connection than the other masters, so undoing the import has to
    // cover both.
    EXPECT_EQ(count("cnCnt", "Select count(*) from CNTMst"), contacts);
}

TEST_F(TransferImportTest, AFileWithoutTransferRowsCannotBeRead) {
    const QString path = target.filePath("notes.MDB");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    // Closed before the reading starts, so the bytes are on disk and not still in the buffer.
    file.close();
    QList<TransferRow> rows;
    // Two ways to fail: a file that exists but is no database, and a path with no file. Both must
    // come back as a failed result.
    EXPECT_FALSE(ReadTransferFile(path, &rows).ok());
    EXPECT_FALSE(ReadTransferFile(target.filePath("missing.MDB"), &rows).ok());
}

}  // namespace
