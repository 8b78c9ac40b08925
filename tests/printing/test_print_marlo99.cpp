/*
 * Checks text formats 2 and 3 of family 'H', which print counter documents to Marlo86.txt and
 * Marlo84.txt, and the refusal of a missing record or an unsuitable document kind. A test saves a
 * bill through the inherited fixture, puts its kind and id into core::ctx(), calls
 * PrintTextFormat, which takes no document argument, and reads the print file back as lines. Whole
 * bills are held against golden files, while page breaks and the amount in words are checked at
 * fixed line indexes. handOvers shows whether a finished print was passed on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "customer_bill_test_support.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"

using print_tests::BillItem;
using testing_support::BoxRecorder;

namespace {

const QString kMarlo86File = QStringLiteral("Marlo86.txt");
const QString kMarlo84File = QStringLiteral("Marlo84.txt");

class Marlo : public print_tests::CustomerBillTest {
  protected:
    void SetUp() override {
        CustomerBillTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is tested here
        // before companies and docs are used.
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "RAVI TEXTILES", 4);
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "Update ActMst Set ActUsrCode1 = 'RT01' where ActId = ?",
                                       {party})
                        .ok());
        docs->setMargins(135, 0, 0);
        docs->setMargins(141, 0, 0);
        docs->setMargins(143, 0, 0);
        docs->setMessage(141, "Thank you for your business");
    }
    qint32 creditInvoice() {
        return save(141,
                    {{"DocPref", "CI"},
                     {"DocNo", 3},
                     {"DocDate", "2024-05-05"},
                     {"Grp1Id", 4},
                     {"Act1Id", party},
                     {"DiscVal", 20.0},
                     {"STaxVal", 12.5}},
                    shirtAndTrouser());
    }
    // The callers save the document while the arguments are evaluated, so its id exists before the
    // context is set. A wrong outcome is reported but does not stop the file from being read.
    QStringList printAs(const QString& format, const QString& fileName, qint16 docId, qint32 spId) {
        core::ctx().intDocId = docId;
        core::ctx().lngCurTrnId = spId;
        EXPECT_EQ(printing::PrintTextFormat('H', format).outcome, printing::PrintOutcome::Printed);
        return print_tests::ReadPrintFile(folder.path() + "/" + fileName);
    }

    qint32 party = 0;
};

TEST_F(Marlo, CreditInvoiceOnEightBySixPrintsAsItsGoldenFile) {
    print_tests::ExpectGolden(printAs("2", kMarlo86File, 141, creditInvoice()),
                              "marlo86_credit_invoice.txt");
    EXPECT_EQ(handOvers.size(), 1);
}

TEST_F(Marlo, CashBillOnEightByFourPrintsAsItsGoldenFile) {
    print_tests::ExpectGolden(
        printAs("3", kMarlo84File, 135, save(135, cashBill("CB", 7), shirtAndTrouser())),
        "marlo84_cash_bill.txt");
}

TEST_F(Marlo, WordsAreTheScreensOnlyForTheBillItShows) {
    const qint32 first = save(135, cashBill("CB", 7), shirtAndTrouser());
    QVariantMap header = cashBill("CB", 8);
    // cashBill otherwise brings 0.40 of rounding; at zero the bill is exactly 1 x 100, so its
    // words are One Hundred.
    header["RoundUp"] = 0.0;
    const qint32 second = save(135, header, {{"COTTON SHIRT", 1, 100}});
    core::ctx().strAmtTxt = "Rupees As Shown On The Screen Only";
    core::ctx().lngAmtTxtTrnId = first;
    // lngAmtTxtTrnId names this bill, so the stored words are printed. The second bill has another
    // id and gets words worked out from its own amount.
    EXPECT_EQ(printAs("2", kMarlo86File, 135, first)[29],
              "  Amount In Words : Rupees As Shown On The Screen Only");
    EXPECT_EQ(printAs("2", kMarlo86File, 135, second)[29],
              "  Amount In Words : Rupees One Hundred Only");
    core::ctx().strAmtTxt.clear();
    core::ctx().lngAmtTxtTrnId = 0;
}

TEST_F(Marlo, EightByFourBreaksAfterTwelveBodyLines) {
    QList<BillItem> items;
    for (int i = 1; i <= 13; ++i) items << BillItem{QStringLiteral("ITEM %1").arg(i), 1, 10};
    const QStringList out = printAs("3", kMarlo84File, 135, save(135, cashBill("CB", 7), items));
    // Two pages of 24 lines, at indexes 0 to 23 and 24 to 47. Twelve items of 10 give the 120.00
    // carried forward.
    ASSERT_EQ(out.size(), 48);
    EXPECT_EQ(out[16], "");
    EXPECT_EQ(out[17], "{15}" + QString(85, ' ') + "    C/F :       120.00");
    EXPECT_EQ(out[18], "{18}");
    EXPECT_EQ(out[24], "{18}" + QString(50, ' ') + "Cash / CB 7");
    EXPECT_EQ(out[28], "{15}" + QString(85, ' ') + "    B/F :       120.00{18}");
    EXPECT_TRUE(out[29].startsWith("{15}  13   ")) << out[29].toStdString();
}

TEST_F(Marlo, RefusalsWriteNothing) {
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    core::ctx().intDocId = 141;
    core::ctx().lngCurTrnId = 404;
    printing::PrintTextFormat('H', "2");
    EXPECT_EQ(boxes.last().prompt, "Record not found for printing.");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kMarlo86File));

    // A purchase order is not a counter document.
    boxes.answer(platform::vbOK);
    core::ctx().intDocId = 143;
    // The id belongs to a saved credit invoice, so the refusal comes from kind 143 and not from a
    // missing record.
    core::ctx().lngCurTrnId = creditInvoice();
    EXPECT_EQ(printing::PrintTextFormat('J', "3").outcome, printing::PrintOutcome::KindNotPrinted);
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "/" + kMarlo84File));
    EXPECT_TRUE(handOvers.isEmpty());
}

}  // namespace
