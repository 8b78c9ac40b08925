#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "core/context.h"
#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/environment.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/format_catalogue.h"
#include "printing/templates/sumb_tax_inv.h"
#include "printing/templates/sumbra.h"
#include "printing/templates/sumbra_new.h"
#include "printing/text_layout.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using printing::SumbraBill;
using testing_support::BoxRecorder;

namespace {

namespace db = platform::db;

const QString kSumbFile = QStringLiteral("SumbSal.txt");

// Item lines and closing blocks that mark where they stand and what they were
// handed, so that the tests see the heads, margins and pages around them.
printing::SumbraBodies MarkingBodies(const QString& name) {
    // The first callback writes the item lines, the second the closing block. Both keep their own
    // copy of the name, because they run later, when the layout prints.
    return {[name](SumbraBill& p) {
                p.line(name + " LINES " + p.args.format);
                return db::Result();
            },
            [name](SumbraBill& p) {
                p.line(QStringLiteral("%1 FOOT %2 %3 %4")
                           .arg(name)
                           .arg(p.args.tender)
                           .arg(p.args.change)
                           .arg(p.args.savings));
                return db::Result();
            }};
}

class Sumbra : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is asked for
        // here before the half-made company is used.
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
    }
    qint32 cashBill7() { return save(135, cashBill("CB", 7), shirtAndTrouser()); }
    // Prints through the counter screen's dispatcher with the three layouts
    // in place and reads the file back (empty when none was written).
    QStringList printAs(const QString& format, qint32 spId, qint16 docId = 135,
                        bool taxInvoice = false,
                        printing::PrintOutcome expected = printing::PrintOutcome::Printed) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        printing::PrintRequest request;
        request.taxInvoice = taxInvoice;
        request.tendered = 1500;
        request.change = 150.4;
        request.savings = 12.5;
        // Printed means that a layout took the request, not that a file exists: a deleted bill and
        // a failed hand-over also end with it, as the tests below expect. KindNotPrinted has to be
        // passed in.
        EXPECT_EQ(printing::PrintTextFormat('A', format, request).outcome, expected);
        return print_tests::ReadPrintFile(folder.path() + "/" + kSumbFile);
    }

    qint32 party = 0;
    // The layouts are members, so they are in place before SetUp and the test body run. The first
    // bodies serve wide formats such as 50, the second narrow ones such as 51. Inside printAs the
    // parameter of the same name hides this member.
    printing::ScopedTextLayout taxInvoice{
        "PrintBillSumbTaxInv",
        printing::SumbTaxInvLayout({MarkingBodies("WIDE"), MarkingBodies("NARROW")}),
        printing::SumbTaxInvKinds()};
    printing::ScopedTextLayout cashBillLayout{
        "PrintBillSumbra", printing::SumbraLayout(MarkingBodies("CASH")), printing::SumbraKinds()};
};

TEST_F(Sumbra, TaxInvoiceHeadOfFormatFifty) {
    const QStringList out = printAs("50", cashBill7());
    const QStringList expected = {
        "{18}",
        "{18}                 {14}{15}SHREE TRADERS{18}",
        "{18}{15}                                     12 MG ROAD, CAMP                          "
        "           ",
        "{18}{15}                                   PUNE. Ph. 2612345,                          "
        "           411001",
        "{18}------------------------------------------------",
        "                  TAX INVOICE                  ",
        "",
        "  Cust,              No.:CB7 Date: 05-May-2024",
        "     RAVI K SHARMA                                ",
        "{18}------------------------------------------------",
        "{15}  Sr Product Name                       Qty     MRP      Tax    Rate     Amount",
        "{18}------------------------------------------------",
        "WIDE LINES 50",
        "WIDE FOOT 1500 150.4 12.5",
    };
    EXPECT_EQ(out, expected);
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_EQ(handOvers[0].filePath, folder.path() + "/" + kSumbFile);
}

TEST_F(Sumbra, TitleAndCustomerFollowKindFormatAndHead) {
    const qint32 cash = cashBill7();
    // The credit bill starts from the same header as the cash bill, so both carry RAVI K SHARMA.
    // The account in Act1Id makes formats 50 and 30 print RAVI TEXTILES instead, while format 44
    // keeps the header's name.
    QVariantMap creditHeader = cashBill("CI", 3);
    creditHeader["Act1Id"] = party;
    const qint32 credit = save(141, creditHeader, shirtAndTrouser());
    const qint32 returned = addReturn();
    // Kind, format and flag decide the title together. Format 50 gives TAX INVOICE for a cash bill
    // but SALES INVOICE for a credit bill, and format 30 gives CASH BILL for a cash bill until the
    // flag turns it into SALES INVOICE. A return is a SALES RETURN in both widths.
    const struct {
        const char* format;
        qint32 spId;
        qint16 kind;
        bool taxInvoice;
        int width;
        const char* title;
        const char* customer;
    } cases[] = {
        {"50", cash, 135, false, 48, "TAX INVOICE", "RAVI K SHARMA"},
        {"53", cash, 135, false, 48, "TAX INVOICE", "RAVI K SHARMA"},
        {"45", cash, 135, false, 48, "SALES INVOICE", "RAVI K SHARMA"},
        {"46", cash, 135, false, 48, "SALES INVOICE", "RAVI K SHARMA"},
        {"30", cash, 135, true, 48, "SALES INVOICE", "RAVI K SHARMA"},
        {"51", cash, 135, false, 34, "SLES INVOICE", "RAVI K SHARMA"},
        {"54", cash, 135, false, 34, "SALES INVOICE", "RAVI K SHARMA"},
        {"50", returned, 142, false, 48, "SALES RETURN", "RAVI K SHARMA"},
        {"51", returned, 142, false, 34, "SALES RETURN", "RAVI K SHARMA"},
        {"50", credit, 141, false, 48, "SALES INVOICE", "RAVI TEXTILES"},
        {"30", cash, 135, false, 48, "CASH BILL", "RAVI K SHARMA"},
        {"30", credit, 141, false, 48, "SALES INVOICE", "RAVI TEXTILES"},
        {"44", credit, 141, false, 48, "ESTIMATE", "RAVI K SHARMA"},
    };
    for (const auto& c : cases) {
        const QStringList out = printAs(c.format, c.spId, c.kind, c.taxInvoice);
        // The cash bill head has a computer and user line and a {18} line where the tax invoice
        // head has one blank line, which moves the customer from index 8 to 9. The title alone
        // does not tell the heads apart, since format 30 also prints a credit bill as SALES
        // INVOICE.
        const bool cashBillHead = QString(c.title) == "CASH BILL" ||
                                  QString(c.title) == "ESTIMATE" ||
                                  (QString(c.format) == "30" && !c.taxInvoice);
        const int customerLine = cashBillHead ? 9 : 8;
        ASSERT_GT(out.size(), customerLine) << c.format;
        EXPECT_EQ(out[5], printing::PadText(c.width, QString(c.title), printing::AlignCenter))
            << c.format << " " << c.kind;
        EXPECT_EQ(out[4], (cashBillHead ? "" : "{18}") + QString(c.width, '-')) << c.format;
        EXPECT_EQ(out[customerLine].trimmed(), c.customer) << c.format << " " << c.kind;
    }
}

TEST_F(Sumbra, NarrowHeadPutsNumberAndDateInThirtyFourColumns) {
    const QStringList out = printAs("51", cashBill7());
    ASSERT_GE(out.size(), 12);
    EXPECT_EQ(out[1], "{18}              {14}{15}SHREE TRADERS{18}");
    // The two address lines are centred in 65 columns, while the title and the rules keep to 34.
    EXPECT_EQ(out[2],
              "{18}{15}" + printing::PadText(65, "12 MG ROAD, CAMP", printing::AlignCenter));
    EXPECT_EQ(out[3], "{18}{15}" +
                          printing::PadText(65, "PUNE. Ph. 2612345, ", printing::AlignCenter) +
                          " 411001");
    EXPECT_EQ(out[7], "  Cust, No.:CB7 05-May-2024   ");
    EXPECT_EQ(out[8], "     " + QString("RAVI K SHARMA").leftJustified(39));
    EXPECT_EQ(out[10].toStdString(),
              "{15} Sr Product Name                        Qty   Rate     Amount");
    EXPECT_EQ(out[11], "{18}" + QString(34, '-'));
    EXPECT_EQ(out[12], "NARROW LINES 51");
}

TEST_F(Sumbra, ColumnHeadersByFormat) {
    const qint32 spId = cashBill7();
    // Format 32 shows that the format alone does not decide the columns: the tax invoice head has
    // a Tax column between MRP and Rate, the cash bill head has none.
    const struct {
        const char* format;
        bool taxInvoice;
        const char* header;
    } cases[] = {
        {"32", true,
         "{15} Sr Bar code       Product Name                   Qty      MRP      Tax    Rate  "
         "  Amount"},
        {"44", true,
         "{15}  Sr Product Name                       Qty     MRP      Tax    Rate     Amount"},
        {"30", false,
         "{15}  Sr Product Name                               Qty     MRP    Rate     Amount"},
        {"32", false,
         "{15} Sr Bar code       Product Name                     Qty      MRP    Rate    Amount"},
    };
    for (const auto& c : cases) {
        const QStringList out = printAs(c.format, spId, 135, c.taxInvoice);
        const int header = c.taxInvoice ? 10 : 11;
        ASSERT_GT(out.size(), header) << c.format;
        EXPECT_EQ(out[header].toStdString(), c.header) << c.format << " " << c.taxInvoice;
    }

    // A format the heads have no header for keeps the two rules.
    core::ctx().intDocId = 135;
    core::ctx().lngCurTrnId = spId;
    // The entry is called directly with no bodies, so the print ends with the head. Its usual
    // twelve lines less the column header make eleven, and the two rules stand next to each other.
    ASSERT_TRUE(printing::PrintBillSumbTaxInv({"99"}, {}).ok());
    const QStringList out = print_tests::ReadPrintFile(folder.path() + "/" + kSumbFile);
    ASSERT_EQ(out.size(), 11);
    EXPECT_EQ(out[9], "{18}" + QString(48, '-'));
    EXPECT_EQ(out[10], "{18}" + QString(48, '-'));
}

TEST_F(Sumbra, CompanyNameIsCentredByItsPrintedWidth) {
    const qint32 spId = cashBill7();
    // The name does not take one column per character. Both cases fit 1.2 columns each: 40
    // characters fill all 48 and get no blanks; 30 take 36, and half of the remaining 12 goes in
    // front.
    const struct {
        int length;
        int blanks;
    } cases[] = {{40, 0}, {30, 6}};
    for (const auto& c : cases) {
        core::ctx().strCompName = QString(c.length, 'N');
        const QStringList out = printAs("30", spId);
        ASSERT_GT(out.size(), 1);
        EXPECT_EQ(out[1],
                  "{18}" + QString(c.blanks, ' ') + "{14}{15}" + QString(c.length, 'N') + "{18}")
            << c.length;
    }
}

TEST_F(Sumbra, CashBillHeadNamesComputerAndUser) {
    qputenv("USER", "counter1");
    const QStringList out = printAs("30", cashBill7());
    ASSERT_GT(out.size(), 7);
    // Both names are upper-cased and get 20 columns. left(20) is needed for a long computer name,
    // since leftJustified pads but does not cut.
    EXPECT_EQ(out[6],
              "{15}" +
                  ("Computer - " + platform::ComputerName().toUpper()).leftJustified(20).left(20) +
                  " " + QString("User - COUNTER1").leftJustified(20));
    EXPECT_EQ(out[7], "{18}");
    EXPECT_EQ(out[8], "  Cust,              No.:CB7 Date: 05-May-2024");
}

TEST_F(Sumbra, MarginsFramePrintsOnlyWhenTheKindHasThem) {
    const qint32 spId = cashBill7();
    EXPECT_EQ(printAs("50", spId).size(), 14);  // no margin row: printed without margins
    // Two blank lines go above the 14 and three below, 19 in all, so the closing body moves from
    // index 13 to 15.
    docs->setMargins(135, 2, 3);
    const QStringList out = printAs("50", spId);
    ASSERT_EQ(out.size(), 19);
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "{18}");
    EXPECT_EQ(out[15], "WIDE FOOT 1500 150.4 12.5");
    for (int i = 16; i < 19; ++i) EXPECT_EQ(out[i], "") << i;
}

TEST_F(Sumbra, RefusalsWriteNothing) {
    BoxRecorder boxes;
    // A bill that is gone.
    boxes.answer(platform::vbOK);
    printAs("50", 999);
    EXPECT_EQ(boxes.last().prompt, "Record is deleted by somebody.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbCritical);
    boxes.answer(platform::vbOK);
    printAs("30", 999);
    EXPECT_EQ(boxes.last().prompt, "Record is deleted by somebody.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kSumbFile));

    // A counter sales return has no cash-bill layout.
    boxes.answer(platform::vbOK);
    printAs("30", addReturn(), 142, false, printing::PrintOutcome::KindNotPrinted);
    EXPECT_EQ(boxes.last().prompt,
              "Printing format 30 does not print this kind of document. Nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kSumbFile));
    // The entries say so themselves, whoever calls them.
    boxes.answer(platform::vbOK);
    core::ctx().intDocId = 143;
    // A refusal is not an error to the caller: the result is ok, and the box alone tells of it.
    EXPECT_TRUE(printing::PrintBillSumbTaxInv({"50"}, {}).ok());
    EXPECT_EQ(boxes.last().prompt,
              "Printing format 50 does not print this kind of document. Nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kSumbFile));
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(Sumbra, PrinterFailuresAreSaidInTheShopsWords) {
    const qint32 spId = cashBill7();
    BoxRecorder boxes;
    // The layouts read error numbers differently: format 50 takes kPrinterUnreachable as a network
    // error, format 30 takes 13 as one. The last two rows show the plain number and text. A prompt
    // ending in a blank is a beginning, to which the path of the kept file is added.
    const struct {
        const char* format;
        int error;
        const char* prompt;
        const char* title;
        int icon;
    } cases[] = {
        {"50", platform::kPrinterUnreachable,
         "Network Error.\nNo printer took the bill; it is kept in ", "Message",
         platform::vbCritical},
        {"30", 13, "Network Error.\nNo printer took the bill; it is kept in ", "Message",
         platform::vbCritical},
        {"50", 53, "53\nFile not found", "Error", platform::vbCritical},
        {"30", 9, "9\nFile not found", "Error", platform::vbCritical},
    };
    for (const auto& c : cases) {
        handOverAnswer = {c.error, "File not found"};
        boxes.answer(platform::vbOK);
        printAs(c.format, spId);
        const QString prompt(c.prompt);
        EXPECT_EQ(boxes.last().prompt,
                  prompt.endsWith(' ') ? prompt + folder.path() + "/" + kSumbFile : prompt)
            << c.format << " " << c.error;
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(platform::iconOf(boxes.last().style), c.icon);
        // The file outlasts the failed hand-over, which the prompt depends on when it names the
        // path.
        EXPECT_TRUE(QFileInfo::exists(folder.path() + "/" + kSumbFile));
    }

    handOverAnswer = {platform::kPrinterUnknown, "unknown"};
    boxes.answer(platform::vbOK);
    printAs("50", spId);
    EXPECT_EQ(boxes.last().prompt,
              "Invalid Printer Name.\n" + folder.path() + "/" + kSumbFile + " ");

    // Error 53 is a case of its own for format 30: a checklist with an information icon, where
    // format 50 shows just the number and the text. Its start and end are compared, not the text
    // between.
    handOverAnswer = {53, "File not found"};
    boxes.answer(platform::vbOK);
    printAs("30", spId);
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        "Printing of bill failed. Please check following.\r\r1. Your printer is connected on "
        "LPT: and paper is loaded, and it is 'On line'.If your dot matrix printer"));
    EXPECT_TRUE(boxes.last().prompt.endsWith(
        "\r3. If you are using Windows XP or Windows 2000 then please check 'Printer spooling "
        "services' is turned on. This is available in 'Services' in Administrtive tools of "
        "control panel."));
    EXPECT_EQ(boxes.last().title, "Please check your printer");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
}

// The 48-line layout: item lines that count each line and check the page,
// and a closing block that ends with the bottom margin.
class SumbraNew : public Sumbra {
  protected:
    static printing::SumbraBodies PagedBodies() {
        printing::SumbraBodies bodies;
        // The rows and the line count are shared with PrintPageBreak. A line is counted before the
        // call, so that the check includes it, and current still points at the printed item, so
        // that the end of the list can be recognised. After a break the count starts afresh; the
        // fill loop below depends on that.
        bodies.detail = [](SumbraBill& p) {
            p.rows = {0, static_cast<int>(p.bill.lines.size())};
            for (; !p.rows.atEnd(); ++p.rows.current) {
                p.line(p.bill.lines[p.rows.current].name);
                ++p.lineCount;
                printing::PrintPageBreak(p);
            }
            // Fills the page to its last body line so that the foot stands in its fixed place.
            // With 22 reserved lines and one item printed, 48 - 22 - 1 gives 25 blank lines.
            for (; p.lineCount < printing::kSumbraPageLines - p.reservedLines; ++p.lineCount)
                p.line();
            return db::Result();
        };
        bodies.foot = [](SumbraBill& p) {
            p.line("FOOT");
            printing::WriteBottomMargin(p);
            return db::Result();
        };
        return bodies;
    }
    QStringList printPaged(qint32 spId) { return printAs("68", spId, 135, false); }
    qint32 billOf(int lines) {
        QList<BillItem> items;
        for (int i = 1; i <= lines; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
        return save(135, cashBill("CB", 7), items);
    }

    printing::ScopedTextLayout paged{"PrintBillSumbraNew", printing::SumbraNewLayout(PagedBodies()),
                                     printing::SumbraKinds()};
};

TEST_F(SumbraNew, FullPageClosesWithTheFootAndOpensTheNextHead) {
    // The reserved lines are 20 plus both margins: 22 here, and 20 in the test with margins of 0,
    // which prints 28 body lines. The head likewise has ten lines plus the top margin.
    docs->setMargins(135, 1, 1);  // 22 reserved lines: 26 body lines
    const QStringList out = printPaged(billOf(27));
    // Page 1: 11 head lines, 26 lines, the foot with its bottom margin and the
    // bottom margin again; page 2: the head, item 27, 25 fill lines, the foot.
    ASSERT_EQ(out.size(), 11 + 26 + 3 + 11 + 26 + 2);
    EXPECT_EQ(out[0], "{18}");
    EXPECT_EQ(out[1], "{18}                {14}{15}SHREE TRADERS{18}");
    EXPECT_EQ(out[5], printing::PadText(48, "SALES INVOICE", printing::AlignCenter));
    EXPECT_EQ(out[6], "  Cust,              No.:CB7 Date: 05-May-2024");
    EXPECT_EQ(out[9],
              "{15}  Sr Product Name                               Qty     MRP    Rate     Amount");
    EXPECT_EQ(out[11], "ITEM 1");
    EXPECT_EQ(out[36], "ITEM 26");
    EXPECT_EQ(out[37], "FOOT");
    EXPECT_EQ(out[38], "");
    EXPECT_EQ(out[39], "");
    // Page 2 begins at index 40 (11 + 26 + 3), so its customer line is at 46, item 27 at 51 and
    // the foot, after 26 body lines, at 77.
    EXPECT_EQ(out[40], "{18}");
    EXPECT_EQ(out[46], "  Cust,              No.:CB7 Date: 05-May-2024");
    EXPECT_EQ(out[51], "ITEM 27");
    EXPECT_EQ(out[77], "FOOT");
    EXPECT_EQ(out[78], "");
}

TEST_F(SumbraNew, ListEndingOnTheLastLineBreaksNoPage) {
    docs->setMargins(135, 1, 1);
    // Item 26 fills the page, but no item is left to carry over, so there is no break and no fill
    // line: 11 + 26 + 2.
    const QStringList out = printPaged(billOf(26));
    ASSERT_EQ(out.size(), 11 + 26 + 2);
    EXPECT_EQ(out[36], "ITEM 26");
    EXPECT_EQ(out[37], "FOOT");
    EXPECT_EQ(out.count("FOOT"), 1);
}

TEST_F(SumbraNew, RefusalsAndHeadFailure) {
    const qint32 spId = billOf(2);
    BoxRecorder boxes;
    // The other two layouts print without a margin row; this one refuses. Margins of 0, set
    // further down, count as defined.
    boxes.answer(platform::vbOK);
    printPaged(spId);
    EXPECT_EQ(boxes.last().prompt, "Printing format margin is not defined.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kSumbFile));

    docs->setMargins(135, 0, 0);
    boxes.answer(platform::vbOK);
    printPaged(999);
    EXPECT_EQ(boxes.last().prompt, "Record is deleted by somebody.");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kSumbFile));

    // The head's customer cannot be read: said with its tag, the bill prints.
    QSqlQuery drop(QSqlDatabase::database(db::cnCnt));
    ASSERT_TRUE(drop.exec("Drop Table CNTMst"));
    boxes.answer(platform::vbOK).answer(platform::vbOK);  // the library's box, then the head's
    const QStringList out = printPaged(spId);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(PrintHead) "))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
    // The failed read costs no lines: ten of the head, 28 of the body and the foot. The single
    // hand-over is this print's, since the two refusals before it handed over nothing.
    EXPECT_EQ(out.size(), 10 + 28 + 1);
    EXPECT_EQ(handOvers.size(), 1);
}

}  // namespace
