/*
 * Lays out a purchase order as fixed-width text lines. PurchaseOrder gives VoucherText the
 * heading, the item columns and the closing, and takes the order's lines from the inherited
 * lines_. The column widths are repeated in the heading, the three item line builders and the
 * total, so a changed width has to be changed in each of them.
 */
#include "printing/order_6x6.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"
#include "printing/voucher_6x6.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

class PurchaseOrder : public VoucherText {
  public:
    PurchaseOrder() : VoucherText({.kind = 143, .format = "23", .fileName = "PO6X6.txt"}) {}

  private:
    void heading() override;
    void items() override;
    void closing() override;
};

void PurchaseOrder::heading() {
    letterHead(QStringLiteral("PURCHASE ORDER"), QStringLiteral("  To,  "),
               QStringLiteral("  Date: "), QStringLiteral("dd-MM-yyyy"));
    line(C15 + QStringLiteral("    We are pleased to place order for following products."));
    ruled(C15 + QStringLiteral(" Sr  ") + Left(QStringLiteral("Code"), 10) + QLatin1Char(' ') +
          Left(QStringLiteral("Product Name"), 30) + QLatin1Char(' ') +
          Right(QStringLiteral("Qty"), 4) + QLatin1Char(' ') + Right(QStringLiteral("Rate"), 8) +
          QLatin1Char(' ') + Left(QStringLiteral("Remark"), 15));
}

void PurchaseOrder::items() {
    VoucherItems layout;
    layout.nameWidth = 30;
    // Leaving C15 aside, the name starts after 16 columns (1 + 3 + 1 + 10 + 1) and the quantity
    // ends in column 51.
    layout.firstLine = [](int serial, const VoucherLine& item, const QString& piece) {
        return C15 + QLatin1Char(' ') + Right(QString::number(serial), 3) + QLatin1Char(' ') +
               Left(item.code.left(10), 10) + QLatin1Char(' ') + Left(piece, 30) +
               QLatin1Char(' ') + NumberField(item.qty, 4, AlignRight) + QLatin1Char(' ') +
               NumberField(item.rate, 8, AlignRight) + QLatin1Char(' ') +
               Left(item.prdExt4.left(15), 15);
    };
    // Carries on the code from its 11th character and the remark from its 16th. The 15 blanks
    // stand for quantity and rate with the spaces around them: 1 + 4 + 1 + 8 + 1.
    layout.firstContinuation = [](const VoucherLine& item, const QString& piece) {
        return C15 + SpcStr(5) + Left(item.code.mid(10, 10), 10) + QLatin1Char(' ') +
               Left(piece, 30) + SpcStr(15) + Left(item.prdExt4.mid(15, 15), 15);
    };
    // Only the name goes on here, so code beyond 20 characters and remark beyond 30 are not
    // printed.
    layout.furtherContinuation = [](const QString& piece) {
        return C15 + SpcStr(16) + Left(piece, 30);
    };
    writeItems(layout);
}

void PurchaseOrder::closing() {
    double qty = 0;
    for (const VoucherLine& item : lines_) qty += item.qty;
    // 45 + 6 columns end the total in column 51, under the item quantities, with two more places
    // for a larger sum.
    ruled(C15 + Right(QStringLiteral("Total : "), 45) + NumberField(qty, 6, AlignRight));
    line(C18 + QStringLiteral("  Please dispatch above material at earliest."));
    line(C18 + QStringLiteral("  Thanking you,"));
    line(C18);
    line(C18);
    line(C18 + QStringLiteral("  ") + core::ctx().strCompName.left(46));
}

}  // namespace

db::Result PrintPO6X6() {
    PurchaseOrder order;
    return order.print();
}

}  // namespace printing
