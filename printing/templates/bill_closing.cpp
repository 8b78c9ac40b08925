/*
 * Works out the tax contained in amounts and writes the closing lines of a counter bill through
 * the print it is given. TaxSummary gathers tax by type and rate, and TaxSummaryLabel names a
 * gathered row. The writing functions keep no state between calls: they take their figures from
 * the saved bill and the print's arguments, or from the working context. Those that read the
 * database hand a failed read back as their result.
 */
#include "printing/templates/bill_closing.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/standard_bill.h"
#include "printing/templates/sumbra_family.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

// Takes the tax out of an inclusive amount: 112.50 at 12.5 gives a taxable 112.50 / 1.125 = 100
// and so a tax of 12.50. A rate of 0 gives 0.
double TaxContained(double amount, double rate) {
    const double taxable = amount / (1 + rate / 100);
    return taxable * rate / 100;
}

void TaxSummary::add(double type, double rate, double tax) {
    // Type and rate must match exactly, so rates that differ only in a late decimal stay separate
    // rows.
    for (TaxSumRow& row : rows_) {
        if (row.type == type && row.rate == rate) {
            row.tax += tax;
            return;
        }
    }
    rows_.append({type, rate, tax});
}

QString TaxSummaryLabel(const TaxSumRow& row) {
    static const char* const names[] = {"VAT", "CST", "LST", "RST"};
    const int type = static_cast<int>(row.type);
    // Comparing with the uncut type keeps a fraction from passing as a name: 2.5 is cut to 2,
    // differs from 2.5 and prints as its number, not as CST. The range test guards the index.
    const QString name = type >= 1 && type <= 4 && type == row.type
                             ? QLatin1String(names[type - 1])
                             : QString::number(row.type, 'g', 10);
    return name + QLatin1Char(' ') + QString::number(row.rate, 'g', 10) + QStringLiteral("%  ");
}

int VatBucket(double rate) {
    static const double rates[] = {0, 4, 5, 12.5};
    for (int i = 0; i < 4; ++i)
        if (rate == rates[i]) return i;
    return 4;
}

db::Result WritePaymentBlock(SumbraBill& print, const PaymentStyle& style) {
    const SavedBill& bill = print.bill;
    const QString lead = C18 + SpcStr(style.indent);
    const auto amountLine = [&](const QString& label, double amount) {
        print.line(lead + PadText(style.labelWidth, label, AlignLeft) + SpcStr(style.gap) +
                   NumberField(amount, style.amountWidth, AlignRight));
    };
    const auto detailLine = [&](const QString& label, const QString& value) {
        print.line(lead + label + style.detailGap + value);
    };
    // One text holds several details by position: characters 0 to 11 the cheque number, 12 to 16
    // the bank's account id, 17 to 26 the voucher reference.
    const QString terms = bill.text("TermsDelevary");
    db::Result result;
    if (bill.amount("PayCash") > 0)
        amountLine(QStringLiteral("Payment in Cash Rs."), bill.amount("PayCash"));
    if (bill.amount("PayCard") > 0) {
        amountLine(QStringLiteral("Payment by Card Rs."), bill.amount("PayCard"));
        detailLine(QStringLiteral("Card Number:"), bill.text("CardNo"));
        detailLine(QStringLiteral("Card Name:"), bill.text("CardName"));
    }
    if (bill.amount("PayCheque") > 0) {
        amountLine(QStringLiteral("Payment by Cheque Rs."), bill.amount("PayCheque"));
        detailLine(QStringLiteral("Cheque Number:"), terms.left(12).trimmed() + QLatin1Char(' '));
        QString bank;
        // A failed name read does not stop the block; the remaining lines are still written and
        // the failure is returned at the end.
        result = AccountName(core::NumVal(terms.mid(12, 5)), &bank);
        detailLine(QStringLiteral("Bank Name:"), bank + QLatin1Char(' '));
    }
    if (bill.amount("PayGV") > 0) {
        print.line(lead + style.giftLabel +
                   NumberField(bill.amount("PayGV"), style.giftWidth, AlignRight));
        detailLine(QStringLiteral("Refference Number:"),
                   terms.mid(17, 10).trimmed() + QLatin1Char(' '));
    }
    amountLine(QStringLiteral("Tender Amount Rs."), print.args.tender);
    amountLine(QStringLiteral("Change Rs."), print.args.change);
    return result;
}

void WriteSavingsLine(SumbraBill& print, int indent, const QString& gap) {
    if (print.args.savings <= 0) return;
    print.line(C18 + SpcStr(indent) + QStringLiteral("You have saved Rs.") + gap +
               core::FmtAmt(print.args.savings));
}

void WriteRegistrationLines(SumbraBill& print) {
    const core::WorkingContext& c = core::ctx();
    print.line(C18 + SpcStr(8) + c.strSSTNo + QLatin1Char(' '));
    print.line(C18 + SpcStr(8) + c.strCSTNo + QLatin1Char(' '));
}

db::Result WriteMessageLines(SumbraBill& print, int width) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select Msg from MsgMst where NewId = ? "
                                                 "Order By MsgMstId"),
                                  {core::ctx().intNewId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        QString message = core::TextVal(rows.value(0));
        if (message.trimmed().isEmpty()) continue;
        QString text = QStringLiteral("* ") + CrLfToSpace(message);
        // At width 10, "* ABCDEFGHIJKL" prints "* ABCDEFGH", then "  IJKL". The text always
        // regains two blanks, so only the trimmed test ends the loop, and width must be above 2
        // for the text to shrink.
        while (!text.trimmed().isEmpty()) {
            print.line(C15 + QStringLiteral("  ") + text.left(width));
            text = QStringLiteral("  ") + text.mid(width);
        }
    }
    // next() is false at the end of the rows and on an error alike; this check tells the two
    // apart.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

QStringList NameRest(const QString& name, int firstWidth, int pieceWidth) {
    QStringList pieces;
    // With 50 characters and both widths 20, the pieces start at 20 and 40, the last padded from
    // 10. A name within firstWidth gives no pieces; pieceWidth must be above 0.
    for (qsizetype from = firstWidth; from < name.size(); from += pieceWidth)
        pieces << PadText(pieceWidth, name.mid(from, pieceWidth), AlignLeft);
    return pieces;
}

}  // namespace printing
