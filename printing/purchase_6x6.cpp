/*
 * Lays out a purchase voucher with its item amounts, bill-level charges and net amount in words.
 * PurchaseVoucher supplies the heading, items and closing to VoucherText and reads the inherited
 * bill_ and lines_. items() adds up the quantity and amount that closing() prints and builds the
 * net on, so it has to run first, and once for each object.
 */
#include "printing/purchase_6x6.h"

#include <QString>
#include <QStringList>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"
#include "printing/voucher_6x6.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

QString Figure(double value, int width) {
    return NumberField(value, width, AlignRight);
}

class PurchaseVoucher : public VoucherText {
  public:
    PurchaseVoucher() : VoucherText({.kind = 134, .format = "24", .fileName = "Pur6X6.txt"}) {}

  private:
    QString date(const char* column) const {
        return bill_.date(column, QStringLiteral("dd-MMM-yyyy"));
    }
    void heading() override;
    void items() override;
    void closing() override;

    double qty_ = 0;
    double lineAmount_ = 0;
};

void PurchaseVoucher::heading() {
    line(C18);
    letterHead(QStringLiteral("PURCHASE VOUCHER"), QStringLiteral("  To, "),
               QStringLiteral(" Date: "), QStringLiteral("dd-MMM-yyyy"));
    line(C18 + QStringLiteral("  Order No. ") + Left(bill_.text("PONo"), 15) +
         QStringLiteral("  Date: ") + Left(date("PODate"), 12));
    const QString billNo = bill_.text("BillNo");
    // Without a bill number the date is left as 12 blanks, whatever BillDate holds.
    line(C18 + QStringLiteral("  Bill No.  ") + Left(billNo, 15) + QStringLiteral("  Date: ") +
         (billNo.isEmpty() ? SpcStr(12) : Left(date("BillDate"), 12)));
    ruled(C15 + QStringLiteral("  Sr ") + Left(QStringLiteral("Code"), 8) + QLatin1Char(' ') +
          Left(QStringLiteral("Product Name"), 20) + QLatin1Char(' ') +
          Right(QStringLiteral("Qty"), 4) + QLatin1Char(' ') + Right(QStringLiteral("Rate"), 8) +
          QLatin1Char(' ') + Right(QStringLiteral("Amount"), 8) + QLatin1Char(' ') +
          Right(QStringLiteral("Sal Rt"), 8) + QLatin1Char(' ') +
          Left(QStringLiteral("Remark"), 10));
}

void PurchaseVoucher::items() {
    VoucherItems layout;
    layout.nameWidth = 20;
    // Leaving C15 aside, the quantity ends in column 39 and the amount in column 57; the total
    // line in closing() relies on both. The remark starts at the second character of prdExt5, the
    // first being left out.
    layout.firstLine = [](int serial, const VoucherLine& item, const QString& piece) {
        return C15 + QLatin1Char(' ') + Right(QString::number(serial), 3) + QLatin1Char(' ') +
               Left(item.code.left(8), 8) + QLatin1Char(' ') + Left(piece, 20) + QLatin1Char(' ') +
               Figure(item.qty, 4) + QLatin1Char(' ') + Figure(item.rate, 8) + QLatin1Char(' ') +
               Figure(item.amount(), 8) + QLatin1Char(' ') + Figure(item.exRate, 8) +
               QLatin1Char(' ') + Left(item.prdExt5.mid(1, 10), 10);
    };
    // Takes up the code at its 9th character and the remark where the first line stopped:
    // characters 2 to 11 are printed there, 12 to 21 here. The 33 blanks cover the four number
    // columns and their spaces, 4 + 8 + 8 + 8 + 5.
    layout.firstContinuation = [](const VoucherLine& item, const QString& piece) {
        return C15 + SpcStr(5) + Left(item.code.mid(8, 8), 8) + QLatin1Char(' ') + Left(piece, 20) +
               SpcStr(33) + Left(item.prdExt5.mid(11, 10), 10);
    };
    // The 14 blanks are the serial and code columns with their spaces: 1 + 3 + 1 + 8 + 1.
    layout.furtherContinuation = [](const QString& piece) {
        return C15 + SpcStr(14) + Left(piece, 20);
    };
    for (const VoucherLine& item : lines_) {
        qty_ += item.qty;
        lineAmount_ += item.amount();
    }
    writeItems(layout);
}

void PurchaseVoucher::closing() {
    // The bill-level amounts come on top of the lines; surcharge, other
    // charges and rounding have no line of their own.
    const double net = lineAmount_ + bill_.billLevelNet();
    const QString words = AmountInWords(net, 0);
    // Label, colon and figure take 22 columns. After 34 columns of words and a space the figure
    // ends in column 57, under the item amounts.
    const auto amountLine = [&](const QString& label, double value) {
        return Left(label, 10) + QStringLiteral(": ") + Figure(value, 10);
    };
    // 33 + 6 ends the quantity in column 39, and 18 more end the amount in column 57, matching the
    // item lines.
    ruled(C15 + Right(QStringLiteral("Total : "), 33) + Figure(qty_, 6) + Figure(lineAmount_, 18));
    // The words are cut by position, not at spaces: 22 characters here, where "In Words: " takes
    // 10 columns, then 32 on each of four lines. The offsets 22, 54, 86 and 118 follow from that,
    // and anything past 150 characters is not printed. Changing one width means moving the offsets
    // after it.
    line(C15 + QStringLiteral("  In Words: ") + Left(words.mid(0, 22), 22) + QLatin1Char(' ') +
         amountLine(QStringLiteral("Discount"), bill_.amount("DiscVal")));
    line(C15 + QStringLiteral("  ") + Left(words.mid(22, 32), 32) + QLatin1Char(' ') +
         amountLine(QStringLiteral("Sales Tax"), bill_.amount("STaxVal")));
    line(C15 + QStringLiteral("  ") + Left(words.mid(54, 32), 32) + QLatin1Char(' ') +
         amountLine(QStringLiteral("Add Other"), bill_.amount("AddOthVal")));
    line(C15 + QStringLiteral("  ") + Left(words.mid(86, 32), 32) + QLatin1Char(' ') +
         amountLine(QStringLiteral("Less Other"), bill_.amount("LessOthVal")));
    line(C15 + QStringLiteral("  ") + Left(words.mid(118, 32), 32) + QLatin1Char(' ') +
         amountLine(QStringLiteral("Net Amount"), net));
    line(C18);
    line(C18 + QStringLiteral("  Auhorised Signatory"));
    line(C18 + QStringLiteral("  ") + core::ctx().strCompName.left(48));
}

}  // namespace

db::Result PrintPur6X6() {
    PurchaseVoucher voucher;
    return voucher.print();
}

}  // namespace printing
