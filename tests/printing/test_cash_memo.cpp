/*
 * Checks the cash memo text written to CntsPrint.txt, line by line or against a golden file, for
 * counter bills, credit invoices and sales returns. A test sets the margins of the document kind,
 * saves a bill built from header(), prints it through the base class and looks at fixed line
 * numbers. Those numbers count from 0 and hold for a top margin of 0, so a change in the head of
 * the layout moves nearly all of them. Bills that cannot be printed must give a message and leave
 * no file.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "bill_test_support.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "printing/cash_memo.h"
#include "printing/format_catalogue.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

namespace {

const QString kFile = QStringLiteral("CntsPrint.txt");

class CashMemo : public print_tests::BillPrintTest {
  protected:
    void SetUp() override {
        BillPrintTest::SetUp();
        if (HasFatalFailure()) return;
        contact = docs->addContact("LC-77", "Meera", "", "Kulkarni");
        // Gives the customer the code that a credit invoice prints on the line above the account's
        // name.
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = 'SGS' where ActId = ?", {customer});
    }
    // The prefix brings its own slash, so CM/ and 1207 print as CM/1207. TermsDelevary holds a
    // packed reference: CHQ-00000123 fills 12 places, 00042 the next 5 and 0012345678 the last 10.
    QVariantMap header(qint32 party) const {
        return {{"DocPref", "CM/"},
                {"DocNo", 1207},
                {"DocDate", "2024-09-03"},
                {"Act1Id", party},
                {"CNTId", contact},
                {"TOTVal", 0.0},
                {"DiscVal", 3.0},
                {"STaxVal", 0.0},
                {"AddOthVal", 5.0},
                {"TPTName", "Packing Charges"},
                {"LessOthVal", 4.0},
                {"SurVal", 0.0},
                {"RoundUp", 0.0},
                {"PayCash", 150.0},
                {"PayCard", 50.0},
                {"CardNo", "4111-22"},
                {"CardName", "VISA"},
                {"SPPntsVal", 10.5},
                {"TermsDelevary", "CHQ-00000123000420012345678"},
                {"DocRmk", "Deliver\r\nat home"}};
    }
    qint32 saveBill(qint16 docId, qint32 party) {
        const qint32 spId =
            save(docId, header(party),
                 {{"Sunflower Oil One Litre Pouch Pack", 2, 100, 20, 10}, {"Salt", 1.5, 22}});
        docs->setLineColumns(spId, 1, {{"RetlCode", "8901234567890"}, {"STVal", 9.0}});
        docs->setLineColumns(spId, 2, {{"RetlCode", "SALT1"}});
        return spId;
    }
    // The file with the time of printing, which changes from run to run,
    // checked and set aside.
    QStringList print(qint16 docId, qint32 spId, int timeLine) {
        QStringList out = BillPrintTest::print(printing::PrintBillCnts, docId, spId, kFile);
        // The time stands at the right edge of 40 columns: 32 blanks and 8 characters. A file too
        // short to reach that line passes here unchanged, and the caller's own size or golden
        // check has to catch it.
        if (out.size() > timeLine) {
            EXPECT_TRUE(QRegularExpression("^\\{15\\} {32}\\d\\d:\\d\\d:\\d\\d$")
                            .match(out[timeLine])
                            .hasMatch())
                << out[timeLine].toStdString();
            out[timeLine] = "{time}";
        }
        return out;
    }
    qint32 contact = 0;
};

TEST_F(CashMemo, CashBillPrintsAsItsGoldenFile) {
    docs->setMargins(135, 1, 2);
    // One sentence with its blank is 24 characters, so 85 characters are three whole sentences and
    // "Thank you for", a message that ends inside a sentence.
    const QString message = QString("Thank you for shopping. ").repeated(4).left(85);
    docs->setMessage(135, message);
    const qint32 spId = saveBill(135, kCashAccount);
    docs->setPointsEarned(spId, 12.5);
    const QStringList out = print(135, spId, 11);
    print_tests::ExpectGolden(out, "cntsprint_cash_bill.txt");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(CashMemo, DiscountedLineShowsRateThenNameThenTheDiscountedRate) {
    docs->setMargins(135, 0, 0);
    const QStringList out = print(135, saveBill(135, kCashAccount), 10);
    ASSERT_GT(out.size(), 19);
    // Two units at 100.00 make 200.00; the line's 180.00 is 20 less, or 90.00 a unit. The name has
    // a line of its own and is cut at 25 characters.
    EXPECT_EQ(out[17], "{15}8901234567890  " + QString(8, ' ') + "  100.00");
    EXPECT_EQ(out[18], QString("Sunflower Oil One Litre P"));
    EXPECT_EQ(out[19], "{15}10.00            2 KGS    90.00   180.00");
}

TEST_F(CashMemo, CreditInvoiceNamesTheAccountAndPrintsNoPoints) {
    docs->setMargins(141, 0, 0);
    const qint32 spId = saveBill(141, customer);
    // Points are stored for this bill too, so their absence below comes from the kind of document
    // and not from missing data.
    docs->setPointsEarned(spId, 12.5);
    const QStringList out = print(141, spId, 10);
    ASSERT_GT(out.size(), 12);
    EXPECT_EQ(out[8], "{15}" + QString("Invoice No. CM/1207").rightJustified(40));
    EXPECT_EQ(out[11], "{15}SGS");
    EXPECT_EQ(out[12], "{15}Sharma General Stores");
    EXPECT_FALSE(out.join("\n").contains("Points"));
}

TEST_F(CashMemo, MissingBillOrAnotherKindIsSaidAndNothingIsWritten) {
    const struct {
        qint16 docId;
        bool saved;
        const char* message;
    } cases[] = {
        {135, false, "Record not found for printing."},
        {7, true, "Printing format 28 does not print this kind of document. Nothing was printed."},
    };
    for (const auto& c : cases) {
        // Margins are set in both cases, because a kind without margins stops with a message of
        // its own and would hide the one expected here.
        docs->setMargins(c.docId, 0, 0);
        core::ctx().intDocId = c.docId;
        core::ctx().lngCurTrnId = c.saved ? saveBill(c.docId, customer) : 999;
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // A refusal is told to the user in a box and is not an error, so the result is still ok.
        EXPECT_TRUE(printing::PrintBillCnts().ok());
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kFile));
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

TEST_F(CashMemo, DeductionAndChargeLabelsFollowTheKind) {
    const struct {
        qint16 docId;
        const char* title;
        const char* less;
    } cases[] = {{135, "RETAIL INVOICE", "Schm Disc"}, {142, "SALES RETURN", "Less Othr"}};
    for (const auto& c : cases) {
        docs->setMargins(c.docId, 0, 0);
        // With the discount and the charge at nought, the deduction of 5.00 is the only change to
        // the total: 22.00 less 5.00 is 17.00.
        QVariantMap plain = header(customer);
        plain["DiscVal"] = 0.0;
        plain["AddOthVal"] = 0.0;
        plain["LessOthVal"] = 5.0;
        const QStringList out = print(c.docId, save(c.docId, plain, {{"Salt", 1, 22}}), 10);
        ASSERT_GT(out.size(), 24) << c.title;
        // mid(4) drops the first four characters of the line, which stand before the title.
        EXPECT_EQ(out[4].mid(4).trimmed(), c.title);
        // No discount: the deduction stands first; no charge: 21 blanks.
        EXPECT_EQ(out[21], QString("{15}") + c.less + ":     5.00") << c.title;
        EXPECT_EQ(out[22], "{15}" + QString(21, ' ') + "    TOTAL:    17.00") << c.title;
    }
}

}  // namespace
