/*
 * Drives the opening-stock import through its window and reads the databases back to see what it
 * wrote. The fixture seeds products, a unit and one stock row. A test then writes the import file
 * with file(), runs import() with one choice for codes and one for existing rows, and compares
 * stock rows, rates and retail codes. Where a message is expected its answer is queued first,
 * because the click does its work before it returns. The last test looks at how the window is
 * registered and which choices it starts with.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/ui/screen_registry.h"
#include "merge_fixture.h"
#include "support/own_words.h"
#include "utilities/ui/frmImport.h"
#include "utilities/ui/register_screens.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::MergeFixture;

namespace {

// One line of the import file. The tests fill it by position, so the order of the fields must stay
// name, unit, quantity, tax type, code.
struct FileLine {
    const char* name;
    const char* unit;
    double qty;
    const char* taxType;
    const char* code;
};

// The open company (code style 4, year digit 1) with COTTON SHIRT holding
// 10 at 200.00 in the year's opening stock, and LINEN SHIRT without any.
class StockImport : public ::testing::Test {
  protected:
    MergeFixture f;
    BoxRecorder boxes;

    // The stock row's PrdExt1 and PrdExt4 are the codes the tests expect to survive an import, and
    // 0007 is the number a generated code has to follow. LINEN SHIRT gets no stock row, so
    // importing it takes the path for new rows.
    StockImport() {
        CompanyFixture::exec(f.masters(),
                             "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode) values (1, ?, "
                             "'COTTON SHIRT', 'CS'), (2, ?, 'LINEN SHIRT', 'LS')",
                             {f.newId, f.newId});
        CompanyFixture::exec(f.masters(),
                             "Insert into UnitMst (UnitId, UnitName, UnitSName) values (5, 'PCS', "
                             "'PCS')");
        CompanyFixture::exec(f.year(),
                             "Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, "
                             "UnitId, Rate, PrdExt1, PrdExt4) values (1, ?, ?, 85, 1, 1, 10, 5, "
                             "200, 'KEEP01', '0007')",
                             {f.newId, f.oldId});
    }

    // Writes the import file anew, since opening it for writing empties whatever was there. Every
    // line gets purchase rate 200, MRP 350, sale rate 300 and tax rate 5, so a test can tell the
    // rates apart by value alone.
    void file(const QList<FileLine>& lines) const {
        const QString path = f.folder.file("Import.mdb");
        QFile made(path);  // an empty file is an empty database
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        CompanyFixture::exec(path,
                             "Create table OpeningStock (PrdName TEXT, Unit TEXT, Qty REAL, "
                             "PurchaseRate REAL, MRPRate REAL, SaleRate REAL, WSQty REAL, WSRate "
                             "REAL, PackDate TEXT, expDate TEXT, TaxType TEXT, TaxRate REAL, "
                             "TaxVal REAL, Rmk TEXT, Code TEXT)");
        for (const FileLine& l : lines)
            CompanyFixture::exec(path,
                                 "Insert into OpeningStock values (?, ?, ?, 200, 350, 300, 0, 0, "
                                 "null, null, ?, 5, 0, 'r', ?)",
                                 {l.name, l.unit, l.qty, l.taxType, l.code});
    }

    // Runs the window's import with the choices named by their controls.
    void import(const char* codes, const char* existing) const {
        // Each run uses a new window, so no choice carries over from the run before. The code
        // style has to be set before the click that starts the import.
        utilities::ui::frmImport w;
        w.setProperty("strStatus", "4");
        w.findChild<QRadioButton*>(codes)->setChecked(true);
        w.findChild<QRadioButton*>(existing)->setChecked(true);
        w.findChild<QPushButton*>("cmdImport")->click();
    }

    // The argument is pasted into the statement as an SQL expression, so it may join several
    // columns or count rows as well as name one column.
    QString linen(const char* column) const {
        return f.yr(QStringLiteral("Select %1 from OpStk where PrdId = 2").arg(column)).toString();
    }
    // Looks a retail code up in the codes database. The code is bound as a value while the columns
    // are pasted in as SQL, so count(*) can show that a code is absent.
    QString code(const char* retlCode, const char* columns) const {
        return CompanyFixture::scalar(
                   f.codes(),
                   QStringLiteral("Select %1 from CDMst where RetlCode = ?").arg(columns),
                   {retlCode})
            .toString();
    }
};

TEST_F(StockImport, AnExistingRowTakesTheChoiceAndKeepsItsCodes) {
    const struct {
        const char* option;
        double qty;
    } cases[] = {{"OptAdd", 15}, {"OptRpl", 5}, {"OptSkip", 10}};
    for (const auto& c : cases) {
        // Every choice starts again from 10 in stock with 5 in the file: adding gives 15,
        // replacing gives 5 and skipping leaves 10.
        CompanyFixture::exec(f.year(), "Update OpStk set Qty = 10 where OpStkId = 1");
        QFile::remove(f.folder.file("Import.mdb"));
        file({{"COTTON SHIRT", "PCS", 5, "VAT", "CS0100"}});
        import("optSame", c.option);
        EXPECT_DOUBLE_EQ(f.yr("Select Qty from OpStk where PrdId = 1").toDouble(), c.qty)
            << c.option;
        // The count in the same string shows that no second row was added beside the seeded one,
        // and the two codes show that the file's CS0100 did not replace KEEP01.
        EXPECT_EQ(f.yr("Select PrdExt1 || '|' || PrdExt4 || '|' || count(*) from OpStk").toString(),
                  "KEEP01|0007|1");
        EXPECT_EQ(f.mst("Select SalRate || '|' || MRP from PrtyWRate where PrdId = 1").toString(),
                  "300.0|350.0");
        // With an existing row it is the row's own code that stands in the codes database, under
        // document 85, and the code from the file is not registered at all.
        EXPECT_EQ(code("KEEP01", "DocId"), "85");
        EXPECT_EQ(code("CS0100", "count(*)"), "0");
    }
}

TEST_F(StockImport, ANewRowTakesTheFileCodeOrAGeneratedOne) {
    file({{"LINEN SHIRT", "PCS", 4, "VAT", "CS0101"}});
    import("optSame", "OptAdd");
    // Names in the file end up as numbers in the row: PCS becomes unit 5 and VAT becomes tax type
    // 1.
    EXPECT_EQ(linen("DocId || '|' || Qty || '|' || UnitId || '|' || TaxType || '|' || SalRate"),
              "85|4.0|5|1|300.0");
    // The stock row holds the code filled up with blanks, while the codes database finds it by the
    // bare code.
    EXPECT_EQ(linen("PrdExt1"), "CS0101              ");
    EXPECT_EQ(code("CS0101", "DocId || '|' || DocDate || '|' || PrdName || '|' || UnitName"),
              "85|2024-04-01|LINEN SHIRT|PCS");

    // Without this the product would already have a stock row, and the second import would take
    // the path for existing rows instead of generating a code.
    CompanyFixture::exec(f.year(), "Delete from OpStk where PrdId = 2");
    import("optGen", "OptAdd");
    // The number after the seeded 0007 is 0008. The retail code built from it is the year digit 1
    // followed by the same number on six places, 1000008.
    EXPECT_EQ(linen("PrdExt4"), "0008");
    EXPECT_EQ(linen("trim(PrdExt1)"), "1000008");
    EXPECT_EQ(code("1000008", "PrdName"), "LINEN SHIRT");
}

TEST_F(StockImport, RowsOfOneProductUnknownUnitsTaxesAndProducts) {
    // The second line names the same product in small letters with a blank at the end, and still
    // has to meet the row made by the first. BOX and GST are unknown, and SILK SAREE is in no
    // product list.
    file({{"LINEN SHIRT", "BOX", 4, "GST", "L1"},
          {"linen shirt ", "PCS", 3, "VAT", "L2"},
          {"SILK SAREE", "PCS", 1, "VAT", "S1"}});
    boxes.answer(platform::vbOK);
    import("optSame", "OptAdd");
    // Both LINEN lines end in one row with 4 + 3 = 7. Unit, tax type and code stay as the first
    // line left them: an unknown unit is stored as 0, an unknown tax as null, and neither PCS, VAT
    // nor L2 from the second line takes their place.
    EXPECT_EQ(linen("count(*) || '|' || Qty || '|' || UnitId || '|' || coalesce(TaxType, 'unset') "
                    "|| '|' || trim(PrdExt1)"),
              "1|7.0|0|unset|L1");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "These products were not found and are not imported:\nSILK SAREE");
    // A product that was not found must not slip in as a stock row with product number 0.
    EXPECT_EQ(f.yr("Select count(*) from OpStk where PrdId = 0").toInt(), 0);
}

TEST_F(StockImport, WithoutTheFileNothingIsWritten) {
    boxes.answer(platform::vbOK);
    import("optSame", "OptAdd");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Database 'Import.mdb' not found in the program folder.");
    // The one row is the seeded one.
    EXPECT_EQ(f.yr("Select count(*) from OpStk").toInt(), 1);
}

TEST_F(StockImport, AFailingRowLeavesNoRowOfTheRun) {
    // The order matters: the LINEN line is a new row and goes in, then the COTTON line updates the
    // seeded row and meets the trigger. Only so is there an earlier row to be undone.
    file({{"LINEN SHIRT", "PCS", 4, "VAT", "L1"}, {"COTTON SHIRT", "PCS", 4, "VAT", "C1"}});
    CompanyFixture::exec(f.year(),
                         "Create trigger no_change before update on OpStk begin select "
                         "raise(abort, 'disk full'); end");
    boxes.answer(platform::vbOK);
    import("optSame", "OptAdd");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Import) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk full"));
    // The seeded row alone is left, so the LINEN row was taken back. The codes live in another
    // database, which must be free of this run's codes too.
    EXPECT_EQ(f.yr("Select count(*) from OpStk").toInt(), 1);
    EXPECT_EQ(CompanyFixture::scalar(f.codes(), "Select count(*) from CDMst").toInt(), 0);
}

TEST_F(StockImport, TheWindowIsRegisteredAsAModalScreenTakingTheCodeStyle) {
    // Has to come before the lookup, which finds only screens already registered.
    utilities::ui::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("frmImport");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->newInstanceEachTime);
    // The test owns the widget the factory returns; dialog below is the same object seen as its
    // real type.
    std::unique_ptr<QWidget> w(entry->factory({}));
    auto* dialog = qobject_cast<utilities::ui::frmImport*>(w.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    // setProperty returns true only for a property the class declares, so this fails if strStatus
    // becomes a plain member. The next line shows that the value reaches the member itself.
    ASSERT_TRUE(dialog->setProperty("strStatus", "6"));
    EXPECT_EQ(dialog->strStatus, "6");
    EXPECT_TRUE(dialog->optSame->isChecked());
    EXPECT_TRUE(dialog->OptAdd->isChecked());
}

}  // namespace
