/*
 * Checks the frame of two bill layouts, formats "65" and "69": head, foot, page breaks and left
 * margin. The fixture registers each layout with a small body that prints little more than item
 * names, so that every line around the items can be foretold. The layout hands its body the loaded
 * bill, and both work on the same line count and bill amount in that object. Margins must be
 * stored before a print, as a document without them is refused.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "printing/format_catalogue.h"
#include "printing/templates/quastel_8x6.h"
#include "printing/templates/tessaw.h"
#include "printing/text_layout.h"
#include "settings/print_settings.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using printing::QuastelBill;
using printing::TessawBill;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

// Item lines that count themselves and break their pages as the bodies do;
// the Tessaw body ends with a closing line of its own.
printing::TessawBody TessawLines() {
    return [](TessawBill& p) {
        for (qsizetype i = 0; i < p.bill.lines.size(); ++i) {
            p.line(p.margin() + p.bill.lines[i].name);
            // The count goes up before it is compared, so with 19 body lines the break follows the
            // 19th item at once, even when no further item comes.
            if (++p.lineCount == p.bodyLines()) printing::PrintTessawPageBreak(p);
        }
        p.line("CLOSE");
        return db::Result();
    };
}

// Here PrintQuastelPageBreak counts the line itself. It is also told whether another item follows,
// so a page filled by the last item is not broken. The amount is summed in the body because the
// foot prints it: 27 items at 10 give 270.00.
printing::QuastelBody QuastelLines() {
    return [](QuastelBill& p) {
        for (qsizetype i = 0; i < p.bill.lines.size(); ++i) {
            const printing::BillLine& row = p.bill.lines[i];
            p.line(p.margin() + row.name);
            p.billAmt += row.qty * row.rate;
            printing::PrintQuastelPageBreak(p, i + 1 < p.bill.lines.size());
        }
        // Blank lines fill the item area so that the foot keeps its place: with 27 items at 26 a
        // page, the second page gets 25 of them.
        for (; p.lineCount < p.bodyLines(); ++p.lineCount) p.line();
        p.bodyDone = true;
        return db::Result();
    };
}

class LeftMarginBills : public print_tests::CustomerBillTest {
  protected:
    void setMargins(int top, int bottom, const QVariant& left) {
        // The order matters: the Update can only change a Frmt1 row that is already there. The
        // left margin is a QVariant so that a test can store null.
        docs->setMargins(135, top, bottom);
        ASSERT_TRUE(
            db::exec(db::cnFrmt, "Update Frmt1 Set LeftMargin = ? where DocId = 135", {left}).ok());
    }
    qint32 billOf(int count, double rate = 10) {
        QList<BillItem> items;
        for (int i = 1; i <= count; ++i)
            items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, rate};
        return save(135, cashBill("CB", 7), items);
    }
    QStringList printTessaw(qint32 spId) { return print("65", "Tessaw.txt", spId); }
    QStringList printQuastel(qint32 spId) { return print("69", "Quastel.txt", spId); }

    // Both are registered under the names that formats "65" and "69" lead to, so print reaches the
    // small bodies above. A test can register over them, as the failing body further down does.
    printing::ScopedTextLayout tessaw{"PrintBillTessaw", printing::TessawLayout(TessawLines())};
    printing::ScopedTextLayout quastel{"PrintBillQuastel8X6",
                                       printing::Quastel8X6Layout(QuastelLines())};
};

TEST_F(LeftMarginBills, TessawHeadAndPageBreakInTheProgramFolder) {
    setMargins(1, 2, 3);  // 19 item lines a page
    const QString prints = folder.path() + "/prints";
    ASSERT_TRUE(settings::WritePrintSet(newId, "LPT1", prints).ok());
    const QStringList out = printTessaw(billOf(20));
    const QStringList head = {
        "",
        "          RAVI K SHARMA  ",
        "",
        "          05-05-2024          ",
        "          CB             ",
        "          7              ",
        "",
        "",
        "",
    };
    // First page: head with its top margin, 19 items and 7 lines of page break, of which the last
    // two are the bottom margin. Then the head again, ITEM 20 and CLOSE. Nothing follows the
    // body's closing line, so the layout adds no bottom margin of its own there.
    ASSERT_EQ(out.size(), 9 + 19 + 7 + 9 + 1 + 1);
    EXPECT_EQ(out.mid(0, 9), head);
    EXPECT_EQ(out[9], "   ITEM 1");
    EXPECT_EQ(out[27], "   ITEM 19");
    for (int i = 28; i < 32; ++i) EXPECT_EQ(out[i], "{18}") << i;
    EXPECT_EQ(out[32], "{18}   " + QString(54, ' ') + "    P.T.O.");
    EXPECT_EQ(out[33], "{18}");
    EXPECT_EQ(out[34], "{18}");
    EXPECT_EQ(out.mid(35, 9), head);
    EXPECT_EQ(out[44], "   ITEM 20");
    EXPECT_EQ(out[45], "CLOSE");
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/Tessaw.txt");
}

TEST_F(LeftMarginBills, NullLeftMarginPrintsFromTheFirstColumn) {
    setMargins(0, 0, QVariant());
    // The name starts after 7 blanks in one head and 27 in the other; left margins of 3 and 2 move
    // it to 10 and 29 in the other tests.
    EXPECT_EQ(printTessaw(billOf(1))[0], "       RAVI K SHARMA  ");
    EXPECT_EQ(printQuastel(billOf(1))[0], QString(27, ' ') + "RAVI K SHARMA  ");
}

TEST_F(LeftMarginBills, TessawWithTheTaxInvoiceBoxAsksForTheReportTemplate) {
    setMargins(0, 0, 0);
    core::ctx().intDocId = 135;
    core::ctx().lngCurTrnId = billOf(1);
    printing::PrintRequest request;
    // Format and bill are the ones that otherwise print as text; this flag alone changes the
    // outcome.
    request.taxInvoice = true;
    const printing::PrintResult result = printing::PrintTextFormat('A', "65", request);
    EXPECT_EQ(result.outcome, printing::PrintOutcome::WindowTemplate);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Tessaw.txt"));
}

TEST_F(LeftMarginBills, QuastelHeadFootAndPageBreak) {
    setMargins(1, 1, 2);  // 26 item lines a page
    const QStringList out = printQuastel(billOf(27));
    const QString indent(29, ' ');
    const QStringList head = {
        "", indent + "RAVI K SHARMA  ",      indent + "CB7            CASH      ",
        "", indent + "05-05-2024          ", indent + "SURESH         ",
        "",
    };
    // Two pages of 36 lines: top margin, six head lines, 26 item lines, two foot lines and the
    // bottom margin. ITEM 27 therefore stands at 36 + 7 = 43, and the amount in words at 36 + 33 =
    // 69.
    ASSERT_EQ(out.size(), 72);
    EXPECT_EQ(out.mid(0, 7), head);
    EXPECT_EQ(out[7], "  ITEM 1");
    EXPECT_EQ(out[32], "  ITEM 26");
    EXPECT_EQ(out[33], "  " + QString(54, ' ') + "    P.T.O.");
    EXPECT_EQ(out[34], "");
    EXPECT_EQ(out[35], "");  // the bottom margin
    EXPECT_EQ(out.mid(36, 7), head);
    EXPECT_EQ(out[43], "  ITEM 27");
    const QString words = printing::AmountInWords(270, 0);
    // Makes sure that this amount is the short case: its words fit the first foot line, so the
    // second ends after the figure.
    ASSERT_LE(words.size(), 35);
    EXPECT_EQ(out[69], "  " + indent + words.rightJustified(35) + "       " + "    270.00");
    EXPECT_EQ(out[70], "         270.00        ");
    EXPECT_EQ(out[71], "");

    // A list that fills the page exactly ends on it, and words longer than
    // 35 characters go on after the amount on the second line.
    const QStringList full = printQuastel(billOf(26, 1349.6));
    ASSERT_EQ(full.size(), 36);
    const QString longWords = printing::AmountInWords(26 * 1349.6, 0);
    ASSERT_GT(longWords.size(), 35);
    EXPECT_EQ(full[33], "  " + indent + longWords.left(35) + "       " + "  35089.60");
    EXPECT_EQ(full[34], "         35089.60       " + QString(7, ' ') +
                            longWords.mid(35, 50).leftJustified(50));
}

TEST_F(LeftMarginBills, RefusalsAndFailures) {
    BoxRecorder boxes;
    // Saved while no margins exist, so the first print stops at the margin check.
    const qint32 spId = billOf(2);
    boxes.answer(platform::vbOK);
    printQuastel(spId);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    setMargins(0, 0, 0);
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SPDet where SPId = ?", {spId}).ok());
    for (const char* format : {"65", "69"}) {
        boxes.answer(platform::vbOK);
        print(format, format == QString("65") ? "Tessaw.txt" : "Quastel.txt", spId);
        EXPECT_EQ(boxes.last().prompt, "Bill is deleted by somebody.") << format;
        EXPECT_EQ(boxes.last().title, "Message");
    }
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Tessaw.txt"));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/Quastel.txt"));

    // A body that fails is said; what was written is printed.
    printing::ScopedTextLayout failing(
        "PrintBillTessaw", printing::TessawLayout([](TessawBill& p) {
            p.line("PART");
            return db::Result(db::DbError{3021, "No current record."});
        }));
    boxes.answer(platform::vbOK);
    const QStringList out = printTessaw(billOf(1));
    EXPECT_EQ(boxes.last().prompt, "3021\nNo current record.");
    EXPECT_EQ(boxes.last().title, "Error");
    // No foot follows a failed body; its one line ends the file.
    EXPECT_EQ(out.last(), "PART");
    // The three refused prints before it handed nothing over.
    EXPECT_EQ(handOvers.size(), 1);
}

}  // namespace
