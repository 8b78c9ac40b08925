// The eight label layouts: each reads the label table with the product
// names of the masters, leaves blank positions empty, lays the labels out in
// rows of its sheet and carries each retail code as a Code 128 bar code.

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QUrl>

#include "platform/files.h"
#include "platform/reports/barcode.h"
#include "platform/reports/report_engine.h"
#include "purchase/labels/label_print.h"
#include "purchase/purchase_fixture.h"
#include "purchase/saved_purchase_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;
namespace reports = platform::reports;

// The modules of a symbol's first pixel row, 1 for a bar.
QString modules(const QImage& image, int moduleWidth) {
    QString out;
    for (int x = 0; x < image.width(); x += moduleWidth)
        out += qGray(image.pixel(x, 0)) < 128 ? '1' : '0';
    return out;
}

TEST(Code128, DrawsTheSymbolOfTheText) {
    // Start, A, B, C, the check character and the stop pattern, in code set
    // B (check value 1) or A (check value 0).
    const QString setB = QStringLiteral(
        "11010010000"
        "10100011000"
        "10001011000"
        "10001000110"
        "11001101100"
        "1100011101011");
    const QString setA = QStringLiteral(
        "11010000100"
        "10100011000"
        "10001011000"
        "10001000110"
        "11011001100"
        "1100011101011");
    const QImage image = reports::Code128Image("ABC", 2, 10);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(68 * 2, 10));
    const QString drawn = modules(image, 2);
    EXPECT_TRUE(drawn == setB || drawn == setA) << drawn.toStdString();
    // Every pixel row carries the same bars.
    EXPECT_EQ(image.pixel(4, 9), image.pixel(4, 0));
}

TEST(Code128, GivesNoImageForWhatItCannotCarry) {
    EXPECT_TRUE(reports::Code128Image("").isNull());
    EXPECT_TRUE(reports::Code128Image(QStringLiteral("\u20b9 100")).isNull());
}

TEST(Code128, ADocumentGetsTheSymbolOfEachBarCodeImage) {
    QTextDocument document;
    document.setHtml("<p><img src=\"code128:Z0001\"/> <img src=\"other.png\"/></p>");
    reports::AddBarcodeImages(&document);
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl("code128:Z0001")).value<QImage>();
    EXPECT_EQ(image, reports::Code128Image("Z0001"));
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl("other.png")).isValid());
}

class LabelLayouts : public PurchaseTest {
  protected:
    void SetUp() override {
        openCompany();
        core::ctx().strCompName = "Sharma Stores";
        soap = companies.addProduct(newId, "Soap 100g", "S1");
        spId = AddRow(db::cnYear, "SP", "SPId", {{"NewId", newId}, {"DocId", 134}});
        AddRow(db::cnYear, "SPDet", "SPDetId",
               {{"SPId", spId},
                {"SrNo", 1},
                {"PrdId", soap},
                {"QtyLbl", 2},
                {"RetlCode", "S0001"},
                {"MRPRate", 25},
                {"ExRate", 22.5},
                {"WSRate", 21},
                {"RgEntNo", "ABX"}});
        AddRow(db::cnYear, "SPDetExt", "SPDetExtId",
               {{"SPId", spId},
                {"SPDetId", 1},
                {"SPDetFldId", 1},
                {"SPDetFldName", "Size"},
                {"SPDetFldVal", "XL"}});
        QList<LabelRow> rows;
        ASSERT_TRUE(ListLabelRows(134, spId, QString(), &rows));
        LabelFill fill;
        fill.docId = 134;
        fill.blanks = 3;
        fill.spId = spId;
        fill.billNo = "P7";
        fill.date = QDate(2024, 6, 1);
        ASSERT_TRUE(FillLabelTable(rows, fill));
    }
    static reports::RenderedReport render(int layout) {
        reports::ReportRun run;
        run.templatePath = platform::files::inProgramFolder(LabelLayoutFile(layout));
        run.formulas = {"CompName = 'Sharma Stores'"};
        run.dataFiles = {{0, core::ctx().strMstDb}, {1, core::ctx().strWorkDb}};
        reports::RenderedReport out;
        const reports::ReportError error = reports::Render(run, &out);
        EXPECT_TRUE(error.ok()) << layout << " " << error.description.toStdString();
        return out;
    }

    qint32 soap = 0, spId = 0;
};

TEST_F(LabelLayouts, EachLayoutPrintsTheLabelsInItsSheetGrid) {
    struct Case {
        int layout;
        int across;
        const char* own;  // what only this layout shows
    };
    for (const Case& c : {Case{1, 3, nullptr}, Case{2, 3, nullptr}, Case{3, 3, nullptr},
                          Case{4, 1, nullptr}, Case{5, 5, nullptr}, Case{6, 5, "P7"},
                          Case{7, 5, "WS Rate 21.00"}, Case{8, 3, "Size: XL"}}) {
        const reports::RenderedReport out = render(c.layout);
        const QString html = out.html;
        EXPECT_EQ(out.rows.size(), 5) << c.layout;
        // Two labels of the line after three empty positions.
        EXPECT_EQ(html.count("<td"), 5) << c.layout;
        EXPECT_EQ(html.count("<tr>"), (5 + c.across - 1) / c.across) << c.layout;
        EXPECT_EQ(html.count("<img src=\"code128:S0001\""), 2) << c.layout;
        EXPECT_EQ(html.count("Soap 100g"), 2) << c.layout;
        EXPECT_EQ(html.count("Sharma Stores"), 2) << c.layout;
        EXPECT_TRUE(html.contains("MRP 25.00 Rate 22.50")) << c.layout;
        EXPECT_TRUE(html.contains("ABX")) << c.layout;
        if (c.own) EXPECT_TRUE(html.contains(c.own)) << c.layout;
        if (c.layout != 8) EXPECT_FALSE(html.contains("Size: XL")) << c.layout;
    }
}

TEST_F(LabelLayouts, AFullSheetStartsANewPage) {
    // The thermal roll takes one label a page; the 3 x 10 sheet thirty.
    EXPECT_EQ(render(4).html.count("page-break-before: always"), 4);
    EXPECT_EQ(render(1).html.count("page-break-before: always"), 0);
}

}  // namespace
