// The import of products, customers and suppliers from "Import.mdb",
// driven through the import screen's named controls.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "catalogue_fixture.h"
#include "masters/products/FrmImpPrd.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/own_words.h"

namespace {

namespace db = platform::db;
using products::FrmImpPrd;
using testing_support::BoxRecorder;
using testing_support::Succeeded;

// One source row as a test writes it. The fields are QVariant so that a column can be given NULL
// with QVariant() as well as an empty string, two forms the import has to treat alike. The braces
// in the tests fill the fields in this order.
struct ProductRow {
    QVariant part1, part2, part3, unit, subGroup, mainGroup, code;
};

// Works on two databases: the source file, built and filled through private connections, and the
// master tables behind db::cnMst, where the results are read back. A test calls makeSource first,
// then adds rows, then runs the import on a screen.
class ProductImport : public products_testing::CatalogueTest {
  protected:
    // The base set-up comes first because the folder used here belongs to it. Only the empty
    // "shop" folder is made, so a test that never calls makeSource meets a folder without a
    // database.
    void SetUp() override {
        CatalogueTest::SetUp();
        source = folder.path() + "/shop";
        ASSERT_TRUE(QDir().mkpath(source));
    }

    // The shop's import database with its three tables.
    void makeSource(const QStringList& productColumns = kProductColumns) {
        const QString path = source + "/Import.mdb";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        db::PrivateConnection made(path, db::OpenMode::NewFile);
        ASSERT_TRUE(Succeeded(made.opened()));
        // The separator carries the column type, so names A and B become "A TEXT, B TEXT"; the
        // last name has no separator after it and gets its type from the added end.
        ASSERT_TRUE(Succeeded(db::exec(
            made.name(), "Create table Products (" + productColumns.join(" TEXT, ") + " TEXT)")));
        for (const char* table : {"Customers", "Suppliers"})
            ASSERT_TRUE(Succeeded(db::exec(
                made.name(), QString("Create table %1 (Name TEXT, Code TEXT, Address1 TEXT, "
                                     "Address2 TEXT, City TEXT, PIN TEXT, phone1 TEXT, Phone2 "
                                     "TEXT, Phone3 TEXT, Phone4 TEXT, LST TEXT, CST TEXT)")
                                 .arg(table))));
        // Set only once all three tables exist, since a failed ASSERT returns early. The row
        // helpers open this path, so they need makeSource to have run.
        sourcePath = path;
    }
    // Part4 is always NULL and Part5 always empty, so each row brings both forms of a missing
    // part. The insert names the full set of columns and therefore fails on a table made with
    // fewer.
    void addProductRow(const ProductRow& row) {
        db::PrivateConnection made(sourcePath);
        // The values are bound in the order of the question marks, where the code comes before the
        // two groups, unlike the order of the struct's fields.
        ASSERT_TRUE(Succeeded(db::exec(
            made.name(),
            "Insert into Products (Part1, Part2, Part3, Part4, Part5, Unit, Specification, "
            "ProductCode, SubGroup, MainGroup, BarCode) values (?, ?, ?, NULL, '', ?, 'cotton', ?, "
            "?, ?, '8901234567890')",
            {row.part1, row.part2, row.part3, row.unit, row.code, row.subGroup, row.mainGroup})));
    }
    // Address2, PIN, the phones and CST are not named and stay NULL. Every party gets the same
    // code, 'C-1', so parties are told apart by name alone.
    void addParty(const char* table, const QString& name, const QString& address1,
                  const QString& city, const QString& lst) {
        db::PrivateConnection made(sourcePath);
        ASSERT_TRUE(Succeeded(db::exec(made.name(),
                                       QString("Insert into %1 (Name, Code, Address1, City, LST) "
                                               "values (?, 'C-1', ?, ?, ?)")
                                           .arg(table),
                                       {name, address1, city, lst})));
    }

    // Runs the import of the option from the source folder.
    void runImport(FrmImpPrd& screen, QRadioButton* option, BoxRecorder& boxes) {
        // The answer is queued before the click because the import runs and shows its box inside
        // click(). SelectFolder must accept a folder even when the database is missing from it.
        option->setChecked(true);
        ASSERT_TRUE(screen.SelectFolder(source));
        boxes.answer(platform::vbOK);
        screen.CmdOk->click();
    }

    qint64 rows(const QString& table) { return count(db::cnMst, "Select count(*) from " + table); }
    // The row counts of the master tables in a fixed order, so that two lists taken before and
    // after a run can be compared whole. They show rows added or removed, not values changed in
    // place.
    QList<qint64> masterCounts() {
        QList<qint64> counts;
        for (const char* table : {"PrdMst", "PrdMst1", "PrdMst2", "PrdMst3", "UnitMst", "PrdGrpMn",
                                  "PrdGrpMst", "ActMst", "ActDet"})
            counts << rows(table);
        return counts;
    }

    // The default columns of makeSource. The missing-column test copies the list and takes one
    // name out, leaving the shared list as it is.
    static inline const QStringList kProductColumns{
        "Part1",         "Part2",       "Part3",    "Part4",     "Part5",  "Unit",
        "Specification", "ProductCode", "SubGroup", "MainGroup", "BarCode"};
    QString source;
    QString sourcePath;
};

TEST_F(ProductImport, AFolderWithoutTheFileIsRefused) {
    FrmImpPrd screen;
    EXPECT_TRUE(screen.optPrd->isChecked());
    EXPECT_TRUE(screen.PgBar1->isHidden());
    const QList<qint64> before = masterCounts();
    BoxRecorder boxes;
    runImport(screen, screen.optPrd, boxes);
    EXPECT_EQ(boxes.last().prompt, "Database 'Import.mdb' not found in the Selected path.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    EXPECT_EQ(masterCounts(), before);
}

TEST_F(ProductImport, ProductsComeWithTheirPartsUnitsAndGroupsOnce) {
    addMain(1, "GARMENTS", "01");
    addSub(10, 1, "CAPS", "0101");
    // Takes the code 'C-OLD' beforehand, so that the third source row arrives with a code already
    // in use.
    addProduct(100, 10, "OLD CAP", "C-OLD");
    makeSource();
    addProductRow({"SHIRT", "", "XL", "pcs", "SHIRTS", QVariant(), "C-1"});
    // The same name again: only the first row's product comes in.
    addProductRow({"shirt", QVariant(), "xl", "PCS", "SHIRTS", "", "C-2"});
    // A sub group of another main group is reused; the main group named is
    // made all the same. A code another product has is left out.
    addProductRow({"SUN'CAP", "RED", "", "nos", "caps", "SUMMER", "C-OLD"});
    FrmImpPrd screen;
    BoxRecorder boxes;
    runImport(screen, screen.optPrd, boxes);
    EXPECT_EQ(boxes.last().prompt, "Data Imported succesfully.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(screen.PgBar1->isHidden());

    const qint64 shirtPart =
        count(db::cnMst, "Select PrdId1 from PrdMst1 where PrdName1 = 'SHIRT'");
    const qint64 xlPart = count(db::cnMst, "Select PrdId3 from PrdMst3 where PrdName3 = 'XL'");
    // The first row's main group is NULL, so its sub group SHIRTS is expected under a main group
    // named 'MAIN GROUP'.
    const qint64 mainGroup =
        count(db::cnMst, "Select PrdGrpMnId from PrdGrpMn where PrdGrpMnName = 'MAIN GROUP'");
    const qint64 shirts = count(
        db::cnMst, "Select PrdGrpId from PrdGrpMst where PrdGrpName = 'SHIRTS' and PrdGrpMnId = ?",
        {mainGroup});
    const qint64 pcs =
        count(db::cnMst, "Select UnitId from UnitMst where UnitName = 'pcs' and UnitSName = 'pcs'");
    ASSERT_GT(shirtPart, 0);
    ASSERT_GT(xlPart, 0);
    ASSERT_GT(shirts, 0);
    // The third row's 'nos' has to land on unit 1, so the newly made 'pcs' must have a higher id.
    ASSERT_GT(pcs, 1);
    // Empty parts are left out of the name and get id 0: SHIRT, empty and XL give 'SHIRT-XL' with
    // PrdId2, PrdId4 and PrdId5 at 0.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdName = 'SHIRT-XL' and NewID = ? and "
                    "PrdId1 = ? and PrdId2 = 0 and PrdId3 = ? and PrdId4 = 0 and PrdId5 = 0 and "
                    "PrdGrpId = ? and PrdUnit1Id = ? and PrdCode = 'C-1' and Prdtype = '3' and "
                    "PrdNoCtrl = '0' and PrdSpec = 'cotton' and UPCBar = '8901234567890'",
                    {newId, shirtPart, xlPart, shirts, pcs}),
              1);
    // Compared in capitals, so a product made from the second row as 'shirt-xl' would raise the
    // count to 2.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst where Ucase(PrdName) = 'SHIRT-XL'"), 1);
    // The apostrophe is dropped, giving SUNCAP. 'caps' matches the existing CAPS, id 10, although
    // that lies under GARMENTS and the row names SUMMER.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdName = 'SUNCAP-RED' and PrdGrpId = 10 "
                    "and PrdUnit1Id = 1 and PrdCode = ''"),
              1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdGrpMn where PrdGrpMnName = 'SUMMER'"), 1);

    // A second import finds everything by name and adds nothing.
    const QList<qint64> before = masterCounts();
    BoxRecorder again;
    runImport(screen, screen.optPrd, again);
    EXPECT_EQ(again.last().prompt, "Data Imported succesfully.");
    EXPECT_EQ(masterCounts(), before);
}

// A new unit's short name is its trimmed name cut to ten characters, with
// the blank at the cut kept.
TEST_F(ProductImport, ANewUnitsShortNameIsItsTrimmedNameCutToTenCharacters) {
    makeSource();
    addProductRow({"SHIRT", "", "", "  PIECES OF UNIT  ", "SHIRTS", QVariant(), "C-1"});
    addProductRow({"CAP", "", "", "box", "SHIRTS", QVariant(), "C-2"});
    FrmImpPrd screen;
    BoxRecorder boxes;
    runImport(screen, screen.optPrd, boxes);
    ASSERT_EQ(boxes.last().prompt, "Data Imported succesfully.");
    // 'PIECES' is six characters, the blank the seventh, 'OF' the eighth and ninth, and the next
    // blank the tenth, so the short name ends in a blank.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from UnitMst where UnitName = 'PIECES OF UNIT' "
                    "and UnitSName = 'PIECES OF '"),
              1);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from UnitMst where UnitName = 'box' and UnitSName = 'box'"),
              1);
}

TEST_F(ProductImport, AFailureRollsTheWholeImportBack) {
    makeSource();
    addProductRow({"GOOD", "", "", "PCS", "SHIRTS", "", ""});
    addProductRow({"BAD", "", "", "BOX", "SHIRTS", "", ""});
    // The trigger lets GOOD through and stops only BAD, so the failure comes after the first row
    // has been written. Equal counts then mean that GOOD, its unit and its groups were undone too.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Create trigger refuse before insert on PrdMst when NEW.PrdName = 'BAD' "
                         "begin select raise(abort, 'refused by the test'); end"));
    const QList<qint64> before = masterCounts();
    FrmImpPrd screen;
    BoxRecorder boxes;
    runImport(screen, screen.optPrd, boxes);
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Import) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "refused by the test"));
    EXPECT_TRUE(boxes.last().prompt.contains("Nothing has been imported."));
    EXPECT_EQ(masterCounts(), before);
}

TEST_F(ProductImport, AMissingSourceColumnIsReportedAndNothingWritten) {
    QStringList columns = kProductColumns;
    columns.removeAll("BarCode");
    // No rows are added: the missing column has to be reported even when the product table is
    // empty.
    makeSource(columns);
    const QList<qint64> before = masterCounts();
    FrmImpPrd screen;
    BoxRecorder boxes;
    runImport(screen, screen.optPrd, boxes);
    EXPECT_TRUE(boxes.last().prompt.contains("Column 'BarCode' not found"));
    EXPECT_EQ(masterCounts(), before);
}

TEST_F(ProductImport, CustomersAndSuppliersGetTheirGroupsAndDetailsOnlyWithAnAddress) {
    companies.addAccount(newId, "OLD FRIEND", 7);
    makeSource();
    addParty("Customers", "RAVI'S STORE", "12 MG Road", "Pune", "LST-9");
    addParty("Customers", "ANIL", "", "", "");
    addParty("Customers", "old friend", "Other street", "", "");
    // A city without a street: enough for a detail row, as the last check of this test shows.
    addParty("Suppliers", "MAKERS", "", "Delhi", "");
    FrmImpPrd screen;
    {
        BoxRecorder boxes;
        runImport(screen, screen.optCust, boxes);
        EXPECT_EQ(boxes.last().prompt, "Data Imported succesfully.");
        // The account imports leave the bar showing.
        EXPECT_FALSE(screen.PgBar1->isHidden());
    }
    {
        BoxRecorder boxes;
        runImport(screen, screen.optSupp, boxes);
    }
    const qint64 ravi = count(db::cnMst, "Select ActId from ActMst where ActName = 'RAVIS STORE'");
    EXPECT_GE(ravi, 31);
    EXPECT_EQ(
        count(db::cnMst,
              "Select count(*) from ActMst where ActId = ? and ActGrpId = 4 and NewId = ? and "
              "OldId = ? and ActUsrCode1 = 'C-1' and Mstts = 1",
              {ravi, newId, oldId}),
        1);
    // The detail row carries the cleaned name, takes LST into BSTNo, and holds an empty string
    // where the source's CST is NULL.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from ActDet where ActId = ? and MName = 'RAVIS STORE' and "
                    "MAdd1 = '12 MG Road' and MCity = 'Pune' and BSTNo = 'LST-9' and CSTNo = ''",
                    {ravi}),
              1);
    const qint64 anil = count(db::cnMst, "Select ActId from ActMst where ActName = 'ANIL'");
    EXPECT_GT(anil, 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from ActDet where ActId = ?", {anil}), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from ActMst where Ucase(ActName) = 'OLD FRIEND'"),
              1);
    // The join drops accounts without a detail row, so this one count proves both the supplier's
    // group, 5, and its details.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from ActMst, ActDet where ActMst.ActId = ActDet.ActId and "
                    "ActName = 'MAKERS' and ActGrpId = 5 and MCity = 'Delhi'"),
              1);
}

// The bar moves one step per source row, products and accounts alike.
TEST_F(ProductImport, TheBarStepsThroughEverySourceRow) {
    makeSource();
    constexpr int kRows = 12;
    for (int i = 1; i <= kRows; ++i) {
        // The number makes each name different, so no row is passed over as a repeat of an earlier
        // one.
        addProductRow({QString("SHIRT %1").arg(i), "", "", "pcs", "SHIRTS", "", QVariant()});
        addParty("Suppliers", QString("MAKER %1").arg(i), "", "", "");
    }
    for (const char* option : {"optPrd", "optSupp"}) {
        SCOPED_TRACE(option);
        FrmImpPrd screen;
        // Attached before the run, since the steps happen inside the click and could not be seen
        // afterwards.
        testing_support::BarSteps steps(screen.PgBar1);
        BoxRecorder boxes;
        runImport(screen, screen.findChild<QRadioButton*>(option), boxes);
        EXPECT_EQ(boxes.last().prompt, "Data Imported succesfully.");
        // At least twelve, not exactly, because values other than the row steps, such as a
        // starting zero, may be counted too.
        EXPECT_GE(steps.distinct(), std::size_t(kRows));
        EXPECT_EQ(screen.PgBar1->maximum(), kRows);
        EXPECT_EQ(screen.PgBar1->value(), kRows);
    }
}

}  // namespace
