// The payment reference and the packed accounts of a bill, written and read.

#include <gtest/gtest.h>

#include "sales/packed_texts.h"
#include "sales/pad_fill.h"

namespace {

using namespace sales;

// The width is only a minimum: "12" at width 5 gains three zeros, while "12345" at width 3 comes
// back with all five characters.
TEST(PadFill, FillsOnTheLeftAndNeverCuts) {
    EXPECT_EQ(PadFill(5, "12", "0"), "00012");
    EXPECT_EQ(PadFill(3, "12345", "0"), "12345");
    EXPECT_EQ(PadFill(4, "", " "), "    ");
}

TEST(PaymentReference, PartsStandAtTheirPositions) {
    // Widths are 12 for the cheque, 5 for the bank, 10 for the gift reference and 1 for the flag,
    // 28 in all.
    const QString packed = PackPaymentReference({"CH12", 42, "GV7", true});
    EXPECT_EQ(packed, "        CH1200042       GV71");
    EXPECT_EQ(packed.size(), 28);
    EXPECT_EQ(PackPaymentReference({}), QString(12, ' ') + "00000" + QString(10, ' ') + "0");
}

TEST(PaymentReference, ALongChequeNumberShiftsTheRestAndIsReadBackWhole) {
    // The cheque number has 14 characters, two above its width, so bank, gift and flag all move by
    // two. Reading at fixed places from the front would give bank 34000 instead of 7.
    const PaymentReference written{"12345678901234", 7, "G1", true};
    const QString packed = PackPaymentReference(written);
    EXPECT_EQ(packed.size(), 30);
    EXPECT_EQ(packed.at(27), 'G');  // the flag no longer stands at 28
    EXPECT_EQ(packed.back(), '1');
    const PaymentReference read = ReadPaymentReference(packed);
    EXPECT_EQ(read.chequeNo, written.chequeNo);
    EXPECT_EQ(read.bankId, 7);
    EXPECT_EQ(read.giftRef, "G1");
    EXPECT_TRUE(read.taxInvoice);
}

TEST(PaymentReference, ReaderGivesBackWhatWasPacked) {
    const PaymentReference cases[] = {
        {"", 0, "", false}, {"000123", 31, "GIFT-10", false}, {"C", 99999, "ABCDEFGHIJ", true}};
    // The cases include a cheque number whose own leading zeros must survive, and a bank and gift
    // reference that fill their widths exactly.
    for (const PaymentReference& c : cases) {
        const PaymentReference read = ReadPaymentReference(PackPaymentReference(c));
        EXPECT_EQ(read.chequeNo, c.chequeNo);
        EXPECT_EQ(read.bankId, c.bankId);
        EXPECT_EQ(read.giftRef, c.giftRef);
        EXPECT_EQ(read.taxInvoice, c.taxInvoice);
    }
    EXPECT_EQ(ReadPaymentReference("").bankId, 0);
}

TEST(PackedAccounts, TenDigitsAndBack) {
    EXPECT_EQ(PackAccounts({}), "0000000000");
    EXPECT_EQ(PackAccounts({31, 0}), "0003100000");
    EXPECT_EQ(PackAccounts({12, 345}), "0001200345");
    const PackedAccounts read = ReadPackedAccounts(PackAccounts({12, 345}));
    EXPECT_EQ(read.discActId, 12);
    EXPECT_EQ(read.addOthActId, 345);
    // Five digits alone could pass for a first account of 12345, yet the reader gives 0.
    EXPECT_EQ(ReadPackedAccounts("12345").discActId, 0);  // too short: none
}

}  // namespace
