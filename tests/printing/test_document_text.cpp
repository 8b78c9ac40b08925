/*
 * Checks the plain 80-column document layout, written to Pur.txt and handed to the printer, for
 * trade invoices (kind 7) and counter bills (kind 135). Each test saves a document, or names one
 * that does not exist, and calls print(), which sets the print target in the shared context before
 * the layout runs. The tests then read the file back and look at the head, the body of at least 25
 * lines and the foot by line number. Handovers and message boxes are recorded, so failures can be
 * checked as well as printed text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "print_test_support.h"
#include "printing/document_text.h"
#include "support/box_recorder.h"
#include "support/document_fixture.h"

using testing_support::BoxRecorder;
using testing_support::DocumentFixture;
using testing_support::DocumentLine;

namespace {

constexpr int kHeadLines = 19;  // of an invoice, with one line of delivery terms over 18
const QString kDashes = QString(80, '-');
// A counter bill's payment reference as the counter packs it: no cheque,
// bank 0, no gift voucher, not a tax invoice.
const QString kPackedReference = QString(12, ' ') + "00000" + QString(10, ' ') + "0";

QString GoldenPath(const QString& name) {
    return QStringLiteral(ORVANE_TESTS_DIR "/printing/golden/") + name;
}

// A file that cannot be opened gives an empty list, so the caller must assert that the list is not
// empty. Only the one empty piece after the final newline is dropped; blank lines before it belong
// to the layout and are compared.
QStringList ReadGolden(const QString& name) {
    QFile file(GoldenPath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class DocumentText : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        if (HasFatalFailure()) return;
        docs = std::make_unique<DocumentFixture>(newId, oldId);
        party = companies.addAccount(newId, "Sharma General Stores", 4);
    }
    // Prints the document as a dispatcher does: the print target, then the layout.
    void print(qint16 docId, qint32 spId) {
        // The layout takes no arguments and finds its document through these two context fields,
        // so both must be set before the call. Messages to the user still count as ok, which lets
        // the failure tests use this helper too.
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        EXPECT_TRUE(printing::PrintDocumentText().ok());
    }
    QVariantMap invoiceHeader() const {
        return {{"DocPref", "INV"},
                {"DocNo", 42},
                {"DocDate", "2024-06-15"},
                {"Act1Id", party},
                {"DcNo", ""},
                {"DueDays", "30"},
                {"PONo", "PO-7"},
                {"PODate", "2024-06-10"},
                {"DispDocNo", "LR 556"},
                {"DispDocDate", "2024-06-16"},
                {"DispThrough", "Road Carriers"},
                {"Destination", "Nashik"},
                {"TermsDelevary", "Door delivery by Friday"},
                {"DiscVal", 10.0},
                {"STaxVal", 27.5},
                {"AddOthVal", 5.0},
                {"LessOthVal", 2.0},
                {"RoundUp", 0.3}};
    }
    // Every line is one unit at 10, so the expected totals follow from the count: 24 lines give a
    // quantity of 24.00 and a gross of 240.00.
    QList<DocumentLine> lines(int count) const {
        QList<DocumentLine> result;
        for (int i = 1; i <= count; ++i)
            result << DocumentLine{QStringLiteral("Item %1").arg(i), 1, 10};
        return result;
    }

    std::unique_ptr<DocumentFixture> docs;
    qint32 party = 0;
};

TEST_F(DocumentText, ThreeLineInvoicePrintsAsTheGoldenFile) {
    docs->addAddress(party, "Shop 4, Station Road", "Camp Area", "Nashik", "422001");
    const qint32 spId = docs->addDocument(7, invoiceHeader(),
                                          {{"Basmati Rice 5 Kg", 2, 450, 20},
                                           {"Toor Dal 1 Kg", 3, 120.5, 0},
                                           {"Sunflower Oil 1 L", 1, 165, 5}});
    // A print file left by a system that ignores case is the one replaced.
    QFile old(folder.path() + "/pur.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale");
    old.close();

    print(7, spId);

    const QStringList golden = ReadGolden("pur_three_line_invoice.txt");
    ASSERT_FALSE(golden.isEmpty());
    const QStringList actual = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
    ASSERT_EQ(actual.size(), golden.size());
    for (qsizetype i = 0; i < golden.size(); ++i)
        EXPECT_EQ(actual[i], golden[i]) << "line " << i + 1;
    // Name filters ignore case here, so this pattern would find both spellings. Exactly one entry,
    // spelt Pur.txt, proves that the old file was replaced and not left beside the new one.
    EXPECT_EQ(QDir(folder.path()).entryList({"pur.txt"}, QDir::Files, QDir::Name),
              QStringList{"Pur.txt"});
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].printerName, "LPT1");
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/Pur.txt");
}

TEST_F(DocumentText, LongNameContinuesIn38ColumnLinesWithinThe25LineBody) {
    // The 100 characters split into 40 on the item's own line, then 38, then the last 22, which
    // are padded with 16 blanks to fill the 38 columns. That uses three body lines, so 22 blank
    // ones follow before the rule.
    const QString name = QString("ABCDEFGHIJ").repeated(10);
    const qint32 spId = docs->addDocument(7, invoiceHeader(), {{name, 1, 10}});
    print(7, spId);
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
    ASSERT_GT(out.size(), kHeadLines + 26);
    EXPECT_EQ(out[kHeadLines], "  1  " + name.left(40) + "   1.00       10.00        10.00");
    EXPECT_EQ(out[kHeadLines + 1], QString(6, ' ') + name.mid(40, 38));
    EXPECT_EQ(out[kHeadLines + 2], QString(6, ' ') + name.mid(78, 22) + QString(16, ' '));
    for (int i = 3; i < 25; ++i) EXPECT_EQ(out[kHeadLines + i], "") << "body line " << i + 1;
    EXPECT_EQ(out[kHeadLines + 25], kDashes);
}

TEST_F(DocumentText, BodyLengthFollowsTheDocument) {
    // A body shorter than 25 lines is filled up with blanks, so 24 items need one. At 25 or more
    // nothing is added, and 30 items simply make the body longer instead of starting a new page.
    const struct {
        int lines;
        int blanks;
    } cases[] = {{24, 1}, {25, 0}, {30, 0}};
    for (const auto& c : cases) {
        const qint32 spId = docs->addDocument(135, invoiceHeader(), lines(c.lines));
        print(135, spId);
        const QStringList out = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
        // A counter bill has no title line and no terms of delivery.
        const int head = kHeadLines - 2;
        ASSERT_GT(out.size(), head + c.lines + c.blanks) << c.lines;
        // The line number starts in the third column whether it has one digit or two, so this pins
        // the last item to the line just before the blanks.
        EXPECT_TRUE(out[head + c.lines - 1].startsWith(QStringLiteral("  %1").arg(c.lines)))
            << c.lines;
        for (int i = 0; i < c.blanks; ++i) EXPECT_EQ(out[head + c.lines + i], "") << c.lines;
        EXPECT_EQ(out[head + c.lines + c.blanks], kDashes) << c.lines;
        const QString total = QStringLiteral("%1.00").arg(c.lines);
        const QString gross = QStringLiteral("%1.00").arg(c.lines * 10);
        EXPECT_EQ(out[head + c.lines + c.blanks + 1], QStringLiteral("%1%2%3%4")
                                                          .arg(QStringLiteral("Total : "), 45)
                                                          .arg(total, 7)
                                                          .arg(QStringLiteral("Gross : "), 12)
                                                          .arg(gross, 13))
            << c.lines;
    }
    // Each pass replaces the same Pur.txt but is handed over separately, one time for each case.
    EXPECT_EQ(handOvers.size(), 3);
}

TEST_F(DocumentText, CounterBillWithoutAddressHasNoTitleAndBlankAddressColumns) {
    QVariantMap header = invoiceHeader();
    // On a counter bill this field carries the payment reference. It is filled here, so that the
    // blank terms of delivery below show that the layout leaves it out and not that there was
    // nothing to print.
    header["TermsDelevary"] = kPackedReference;
    const qint32 spId = docs->addDocument(135, header, lines(1));
    print(135, spId);
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
    ASSERT_GT(out.size(), 16);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], kDashes);  // no title line
    // The address has the left 42 columns and the dispatch details the right 38. With no address
    // saved, the left side must still be filled with blanks, or the right side would slide to the
    // margin.
    EXPECT_EQ(out[10], QString(42, ' ') + "Dated             : 16/06/2024        ");
    EXPECT_EQ(out[11], QString(42, ' ') + "Dispatch Through  : Road Carriers     ");
    EXPECT_EQ(out[12], QString(42, ' ') + "Destination       : Nashik            ");
    EXPECT_EQ(out[13], QString(42, ' ') + "Terms of Delivery :                   ")
        << "a counter bill's payment reference is no terms of delivery";
    EXPECT_EQ(out[14], kDashes);
}

// The counter stores "0" for a delivery note, order or dispatch number it is
// not given: "0" is no number and prints without its date. A number given
// prints with its date, and a trade invoice its terms of delivery.
TEST_F(DocumentText, ANoughtIsNoNumberAndAGivenNumberPrintsWithItsDate) {
    // PODate and DispDocDate keep their values from invoiceHeader(), so the empty "Dated" lines
    // below show that a date is held back when its number is "0". DispThrough is a name and not a
    // number, yet "0" is left blank there too.
    QVariantMap header = invoiceHeader();
    header["DcNo"] = "45";
    header["DcDate"] = "2024-06-12";
    header["PONo"] = "0";
    header["DispDocNo"] = "0";
    header["DispThrough"] = "0";
    header["TermsDelevary"] = "Ex works";
    print(7, docs->addDocument(7, header, lines(1)));
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
    ASSERT_GT(out.size(), 15);
    const struct {
        int line;
        const char* right;  // the line from its 43rd column
    } expected[] = {
        {6, "Delivery Note     : 45 12/06/2024     "},
        {8, "Buyer's Order No  :                    "},
        {9, "Dated             :                   "},
        {10, "Dispatch Doc No   :                   "},
        {11, "Dated             :                   "},
        {12, "Dispatch Through  :                   "},
        {14, "Terms of Delivery : Ex works          "},
    };
    // The comparison is exact, trailing blanks included. The order number's line ends one blank
    // later than the others, and that blank is part of what is expected.
    for (const auto& e : expected) EXPECT_EQ(out[e.line].mid(42).toStdString(), e.right) << e.line;
    EXPECT_EQ(out[15], kDashes);
}

TEST_F(DocumentText, DeletedDocumentWritesNothing) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // No document has the id 999, which is the same to the layout as one deleted after it was
    // opened. The message must come before the file is created, so that neither a file nor a
    // handover follows.
    print(7, 999);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Bill is deleted by somebody.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Pur.txt"));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(DocumentText, UnreachablePrinterLeavesTheWholeFile) {
    const qint32 spId = docs->addDocument(7, invoiceHeader(), lines(2));
    // Sets what the recorded handover answers. The layout still calls it once, and only after the
    // file is written, so a printer that cannot be reached costs the user the copy but not the
    // text.
    handOverAnswer = {platform::kPrinterUnreachable, "Host is down"};
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    print(7, spId);
    EXPECT_EQ(boxes.last().prompt, "Network Error.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    ASSERT_EQ(handOvers.size(), 1);
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/Pur.txt");
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.last(), kDashes);  // the foot reached the file before the copy
}

}  // namespace
