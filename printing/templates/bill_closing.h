#pragma once
// The pieces of a counter bill's closing block that several roll-width
// layouts print alike, each written once: the tax contained in the bill by
// tax type and rate, the payments by mode with tender and change, the
// dealer's registration numbers, the company's messages, and the further
// lines of a product name too long for its column.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace printing {

struct SumbraBill;

// The tax a line amount contains at a rate (the amount includes it).
double TaxContained(double amount, double rate);

// One row of the tax summary: a tax type and rate and the tax of the bill's
// lines taxed so.
struct TaxSumRow {
    double type = 0;
    double rate = 0;
    double tax = 0;
};

// The tax summary in the order each pair of type and rate first occurs.
class TaxSummary {
  public:
    void clear() { rows_.clear(); }
    void add(double type, double rate, double tax);
    const QList<TaxSumRow>& rows() const { return rows_; }

  private:
    QList<TaxSumRow> rows_;
};

// "VAT 12.5%  ": the type's name (VAT, CST, LST, RST for 1 to 4, its number
// for any other), the rate in its shortest decimals, "%" and two blanks.
QString TaxSummaryLabel(const TaxSumRow& row);

// The VAT bucket of a rate in the summaries of the 8X6 and 5X6 bills: 0 for
// 0 %, 1 for 4 %, 2 for 5 %, 3 for 12.5 %, 4 for any other rate.
int VatBucket(double rate);

// How a layout lays out its payment lines: the blanks in front, the label's
// width, the blanks between label and amount and the amount's width; the
// separator of a detail line (card, cheque, voucher reference); the gift
// voucher's own label and amount width.
struct PaymentStyle {
    int indent = 6;
    int labelWidth = 15;
    int gap = 4;
    int amountWidth = 15;
    QString detailGap = QStringLiteral("  ");
    QString giftLabel = QStringLiteral("Payment by Gift Voucher Rs.");
    int giftWidth = 13;
};

// The payment by each mode the bill was paid in (cash, card, cheque with its
// bank, gift voucher with its reference), then the tender and the change,
// which are always printed. A failed bank name read comes back.
platform::db::Result WritePaymentBlock(SumbraBill& print, const PaymentStyle& style);

// "You have saved Rs." and the customer's savings, when there are any.
void WriteSavingsLine(SumbraBill& print, int indent, const QString& gap);

// The dealer's two registration numbers, each behind eight blanks.
void WriteRegistrationLines(SumbraBill& print);

// Every message of the company, "* " in front, in lines of `width`
// characters, each further line led by two blanks; blank messages are
// skipped.
platform::db::Result WriteMessageLines(SumbraBill& print, int width);

// The pieces of a name beyond its first `firstWidth` characters, each of
// `pieceWidth` characters (the last one padded), so that no character is
// lost.
QStringList NameRest(const QString& name, int firstWidth, int pieceWidth);

}  // namespace printing
