// Bar-code labels: the rows a document and the opening stock offer, the
// work table of one row per label (blank positions first, counts, ticks,
// tax text, the first five extra fields) and the layout kept per company.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "purchase/labels/label_print.h"
#include "purchase/purchase_fixture.h"
#include "purchase/saved_purchase_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

// Checks the way from document lines to printed labels. ListLabelRows offers the rows, a test may
// change their counts and ticks, and FillLabelTable turns them into one work row per label, which
// labels() reads back as text. The fixture holds one document with two products, and each test
// adds the lines it needs. The layout kept per company is checked apart from this, and a last test
// prints whole sheets to a PDF file and counts its pages.
class LabelPrint : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        core::ctx().strCompName = "Sharma Stores";
        soap = companies.addProduct(newId, "Soap 100g", "S1");
        tea = companies.addProduct(newId, "Tea 250g", "T1");
        spId = AddRow(db::cnYear, "SP", "SPId",
                      {{"NewId", newId}, {"OldId", oldId}, {"DocId", 134}, {"DocNo", 7}});
    }
    // The label count is a QVariant so that a test can store a null as well as a number.
    qint32 addLine(int srNo, qint32 prdId, QVariant labels, const QString& code) {
        return AddRow(db::cnYear, "SPDet", "SPDetId",
                      {{"SPId", spId},
                       {"SrNo", srNo},
                       {"PrdId", prdId},
                       {"QtyLbl", labels},
                       {"RetlCode", code},
                       {"MRPRate", 20},
                       {"ExRate", 18}});
    }
    // Gives each work row as "PrintId|PrdId|RetlCode|MRPRate|BillNo", in print order.
    static QStringList labels() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork,
                               "Select PrintId, PrdId, RetlCode, MRPRate, BillNo from TblPrintLbl "
                               "order by PrintId",
                               {}, &q));
        QStringList out;
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString()}
                       .join('|');
        return out;
    }
    // The date matters beyond the label itself: it decides which rate row supplies the tax text.
    LabelFill fill(int blanks = 0) const {
        LabelFill f;
        f.docId = 134;
        f.blanks = blanks;
        f.spId = spId;
        f.billNo = "P7";
        f.date = QDate(2024, 6, 1);
        return f;
    }

    qint32 soap = 0, tea = 0, spId = 0;
};

TEST_F(LabelPrint, ADocumentListsItsLinesWithLabelsInSerialOrder) {
    // Added out of order on purpose, since the list must follow SrNo and not the order of saving.
    addLine(2, tea, 1, "T0002");
    addLine(1, soap, 2, "S0001");
    // A count of 0 and a null count both keep a line off the list, which leaves two rows of four.
    addLine(3, soap, 0, "S0003");
    addLine(4, tea, QVariant(), "T0004");
    QList<LabelRow> rows;
    ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].prdName, "Soap 100g");
    EXPECT_EQ(rows[0].count, "2");
    EXPECT_EQ(rows[0].prodCode, " ");
    EXPECT_EQ(rows[1].retlCode, "T0002");
    EXPECT_TRUE(rows[0].ticked && rows[1].ticked);
}

TEST_F(LabelPrint, OpeningStockListsEveryRowOfItsQuery) {
    // Unlike a document line, a stock row with quantity 0 is listed, with count "0"; it is the
    // fill that prints nothing for it. The table therefore holds three soap labels and none for
    // tea.
    for (const auto& [prd, qty] : {std::pair{soap, 3}, std::pair{tea, 0}})
        AddRow(db::cnYear, "OpStk", "OpStkId",
               {{"NewId", newId},
                {"DocId", 85},
                {"PrdId", prd},
                {"Qty", qty},
                {"PrdExt1", "  OPCODE  "},
                {"MRPRate", 30},
                {"SalRate", 25}});
    QList<LabelRow> rows;
    ASSERT_TRUE(
        ListLabelRows(85, 0, "Select * from OpStk where DocId = 85 order by OpStkId", &rows));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].count, "0");
    // For opening stock the retail code comes from PrdExt1 with its outer blanks removed.
    EXPECT_EQ(rows[0].retlCode, "OPCODE");
    LabelFill f = fill();
    // The fill has to name the same document type as the listing.
    f.docId = 85;
    ASSERT_TRUE(FillLabelTable(rows, f));
    EXPECT_EQ(labels(), QStringList({"1|" + QString::number(soap) + "|OPCODE|30|P7",
                                     "2|" + QString::number(soap) + "|OPCODE|30|P7",
                                     "3|" + QString::number(soap) + "|OPCODE|30|P7"}));
}

TEST_F(LabelPrint, BlankPositionsComeFirstAndZeroOrUntickedRowsPrintNothing) {
    addLine(1, soap, 2, "S0001");
    addLine(2, tea, 1, "T0002");
    addLine(3, tea, 4, "T0003");
    QList<LabelRow> rows;
    ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
    // Count and tick are changed in the rows, as a user would in the list; the stored lines keep 1
    // and 4.
    rows[1].count = "0";
    rows[2].ticked = false;
    ASSERT_TRUE(FillLabelTable(rows, fill(3)));
    const QString s = QString::number(soap);
    // Blank positions take print ids 1 to 3 with zeros and no bill number, then the two soap
    // labels follow as 4 and 5.
    EXPECT_EQ(labels(), QStringList({"1|0|0|0|", "2|0|0|0|", "3|0|0|0|", "4|" + s + "|S0001|20|P7",
                                     "5|" + s + "|S0001|20|P7"}));
    // A fill starts from an empty table again.
    ASSERT_TRUE(FillLabelTable(rows, fill(0)));
    // Two rows and not seven: the five of the first fill are gone.
    EXPECT_EQ(labels().size(), 2);
    ASSERT_TRUE(ClearLabelTable());
    EXPECT_TRUE(labels().isEmpty());
}

TEST_F(LabelPrint, TheTaxTextNamesVatForTypeOne) {
    // Type 1 puts "VAT" before the rate; the other types leave only a blank before it.
    EXPECT_EQ(LabelTaxText(1, 12.5), "VAT  12.5%");
    EXPECT_EQ(LabelTaxText(2, 5), " 5%");
    EXPECT_EQ(LabelTaxText(0, 0), " 0%");
    // The product's general rate row in force at the dialog's date; a
    // product without one gets 0.
    addHistory(tea, "2024-04-01", {{"TaxType", 1}, {"TaxRate", 12.5}});
    addHistory(tea, "2024-07-01", {{"TaxType", 2}, {"TaxRate", 5}});
    const qint32 oil = companies.addProduct(newId, "Oil 1l", "O1");
    addHistory(oil, "2024-04-01", {{"TaxType", 3}, {"TaxRate", 5}});
    addLine(1, soap, 1, "S0001");
    addLine(2, tea, 1, "T0002");
    addLine(3, oil, 1, "O0003");
    QList<LabelRow> rows;
    ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
    ASSERT_TRUE(FillLabelTable(rows, fill()));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork, "Select Tax from TblPrintLbl order by PrintId", {}, &q));
    QStringList taxes;
    while (q.next()) taxes << q.value(0).toString();
    // In line order: soap has no rate row, tea has type 1, and oil has type 3 and so shows the
    // bare rate.
    EXPECT_EQ(taxes, QStringList({" 0%", "VAT  12.5%", " 5%"}));
}

TEST_F(LabelPrint, SevenExtraFieldsPrintTheFirstFiveAndNoneWithoutADocument) {
    addLine(1, soap, 1, "S0001");
    // The fields hang on SPDetId 1, the line added just above. Names and values are numbered F1/V1
    // to F7/V7, so a shifted column would show up.
    for (int i = 1; i <= 7; ++i)
        AddRow(db::cnYear, "SPDetExt", "SPDetExtId",
               {{"SPId", spId},
                {"SPDetId", 1},
                {"SPDetFldId", i},
                {"SPDetFldName", QString("F%1").arg(i)},
                {"SPDetFldVal", QString("V%1").arg(i)}});
    QList<LabelRow> rows;
    ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
    ASSERT_TRUE(FillLabelTable(rows, fill()));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork, "Select PrdExt1, PrdExt5, PrdExt5Val, SrNo from TblPrintLbl",
                           {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "F1");
    EXPECT_EQ(q.value(1).toString(), "F5");
    EXPECT_EQ(q.value(2).toString(), "V5");
    EXPECT_EQ(q.value(3).toInt(), 1);
    // A caller that names neither the document nor the bill.
    LabelFill none = fill();
    // Without a document the extra fields cannot be looked up and stay null, while the bill number
    // is stored as an empty string and not as null.
    none.spId = 0;
    none.billNo.clear();
    ASSERT_TRUE(FillLabelTable(rows, none));
    EXPECT_EQ(CountRows(db::cnWork,
                        "Select Count(*) from TblPrintLbl where PrdExt1 is null and "
                        "BillNo = ''"),
              1);
}

TEST_F(LabelPrint, EachCompanyKeepsItsOwnLayout) {
    EXPECT_EQ(ReadLabelLayout(newId), 0);
    ASSERT_TRUE(SaveLabelLayout(newId, 3));
    ASSERT_TRUE(SaveLabelLayout(newId + 1, 5));
    // The second save for the same company replaces 3 by 8. The other company keeps 5, and the
    // count of 2 proves that no extra row was added.
    ASSERT_TRUE(SaveLabelLayout(newId, 8));
    EXPECT_EQ(ReadLabelLayout(newId), 8);
    EXPECT_EQ(ReadLabelLayout(newId + 1), 5);
    EXPECT_EQ(CountRows(db::cnSet, "Select Count(*) from LabelSet"), 2);
    EXPECT_EQ(LabelLayoutFile(1), "RptPrdLbl310.rpt");
    EXPECT_EQ(LabelLayoutFile(8), "RptPrdLblExt.rpt");
    // Layout 0, which is also read back when nothing was saved, has no file name.
    EXPECT_TRUE(LabelLayoutFile(0).isEmpty());
}

}  // namespace

#include <QFile>
#include <QRegularExpression>

#include "core/context.h"
#include "platform/files.h"
#include "platform/ui/report_output.h"

namespace {

// The pages of a PDF file, as its page objects count them.
int pdfPages(const QString& path) {
    QFile file(path);
    // -1 can never equal an expected page count, so an unreadable file fails the comparison.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // search.
    const QString text = QString::fromLatin1(file.readAll());
    // The [^s] leaves out "/Pages", the node of the page tree, which would otherwise be counted as
    // a page. The page objects have to stand uncompressed in the file to be found.
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST_F(LabelPrint, ANormalSheetHoldsAllItsLabels) {
    const core::WorkingContext& c = core::ctx();
    struct Case {
        int layout;
        int sheet;  // labels a sheet holds
    };
    for (const Case& layout : {Case{1, 30}, Case{2, 36}}) {
        // Each layout is tried at its limit and one above it: 30 labels fit one page and 31 need
        // two, and likewise 36 and 37.
        for (const int count : {layout.sheet, layout.sheet + 1}) {
            SCOPED_TRACE(
                QString("layout %1, %2 labels").arg(layout.layout).arg(count).toStdString());
            // The lines of the pass before must go first; otherwise the second pass would print 30
            // + 31 labels instead of 31.
            ASSERT_TRUE(db::exec(db::cnYear, "Delete from SPDet"));
            addLine(1, soap, count, "S0001");
            QList<LabelRow> rows;
            ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
            ASSERT_TRUE(FillLabelTable(rows, fill()));
            platform::reports::ReportRun run;
            run.templatePath = platform::files::inProgramFolder(LabelLayoutFile(layout.layout));
            run.formulas = {QStringLiteral("CompName = '") + c.strCompName + '\''};
            run.dataFiles = {{0, c.strMstDb}, {1, c.strWorkDb}};
            run.destination = platform::reports::Destination::File;
            // The same file name serves each pass, so the pages are counted before the next run
            // writes it again.
            run.printFileName = platform::files::inProgramFolder(QStringLiteral("labels.pdf"));
            ASSERT_TRUE(platform::ui::RunReport(run).ok());
            EXPECT_EQ(pdfPages(run.printFileName), count == layout.sheet ? 1 : 2);
        }
    }
}

}  // namespace
