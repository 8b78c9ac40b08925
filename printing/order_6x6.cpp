#include "printing/order_6x6.h"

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

constexpr qint16 kPurchaseOrder = 143;

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}

class PurchaseOrder {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    void heading();
    void items();
    void closing();

    TextPrintFrame frame_;
    SavedBill bill_;
    QList<VoucherLine> lines_;
    QStringList supplier_;
};

void PurchaseOrder::heading() {
    line(BlessingLine());
    for (const QString& each : CompanyBlock()) line(each);
    line(Rule(kVoucherWidth));
    line(PadText(kVoucherWidth, QStringLiteral("PURCHASE ORDER"), AlignCenter));
    line();
    line(QStringLiteral("  To,  ") + Right((QStringLiteral("No.:") + bill_.number()).left(22), 22) +
         QStringLiteral("  Date: ") + bill_.date("DocDate", QStringLiteral("dd-MM-yyyy")));
    for (const QString& each : supplier_) line(each);
    line();
    line(C15 + QStringLiteral("    We are pleased to place order for following products."));
    line(C18 + Rule(kVoucherWidth));
    line(C15 + QStringLiteral(" Sr  ") + Left(QStringLiteral("Code"), 10) + QLatin1Char(' ') +
         Left(QStringLiteral("Product Name"), 30) + QLatin1Char(' ') +
         Right(QStringLiteral("Qty"), 4) + QLatin1Char(' ') + Right(QStringLiteral("Rate"), 8) +
         QLatin1Char(' ') + Left(QStringLiteral("Remark"), 15));
    line(C18 + Rule(kVoucherWidth));
}

void PurchaseOrder::items() {
    VoucherItems layout;
    layout.nameWidth = 30;
    layout.firstLine = [](int serial, const VoucherLine& item, const QString& piece) {
        return C15 + QLatin1Char(' ') + Right(QString::number(serial), 3) + QLatin1Char(' ') +
               Left(item.code.left(10), 10) + QLatin1Char(' ') + Left(piece, 30) +
               QLatin1Char(' ') + NumberField(item.qty, 4, AlignRight) + QLatin1Char(' ') +
               NumberField(item.rate, 8, AlignRight) + QLatin1Char(' ') +
               Left(item.prdExt4.left(15), 15);
    };
    layout.firstContinuation = [](const VoucherLine& item, const QString& piece) {
        return C15 + SpcStr(5) + Left(item.code.mid(10, 10), 10) + QLatin1Char(' ') +
               Left(piece, 30) + SpcStr(15) + Left(item.prdExt4.mid(15, 15), 15);
    };
    layout.furtherContinuation = [](const QString& piece) {
        return C15 + SpcStr(16) + Left(piece, 30);
    };
    for (const QString& each : VoucherItemLines(lines_, layout)) line(each);
}

void PurchaseOrder::closing() {
    double qty = 0;
    for (const VoucherLine& item : lines_) qty += item.qty;
    line(C18 + Rule(kVoucherWidth));
    line(C15 + Right(QStringLiteral("Total : "), 45) + NumberField(qty, 6, AlignRight));
    line(C18 + Rule(kVoucherWidth));
    line(C18 + QStringLiteral("  Please dispatch above material at earliest."));
    line(C18 + QStringLiteral("  Thanking you,"));
    line(C18);
    line(C18);
    line(C18 + QStringLiteral("  ") + core::ctx().strCompName.left(46));
}

db::Result PurchaseOrder::print() {
    bool ready = false;
    if (db::Result r = ReadVoucherToPrint(kPurchaseOrder, QStringLiteral("23"), &bill_, &lines_,
                                          &supplier_, &ready);
        !r || !ready)
        return r;
    if (!frame_.open(QStringLiteral("PO6X6.txt"))) return {};
    heading();
    items();
    closing();
    frame_.finish();
    return {};
}

}  // namespace

db::Result PrintPO6X6() {
    PurchaseOrder order;
    return order.print();
}

}  // namespace printing
