/*
 * Builds the text lines that the 8X6 bills share, so that their columns agree wherever they are
 * used. The functions keep no state: they turn a bill, an item or plain values into a string, and
 * the caller writes it. Some lines carry pitch codes and some do not, so the order in which a
 * caller writes them matters, above all for the bill number line followed by the customer line.
 */
#include "printing/bill_8x6_lines.h"

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing::bill8x6 {

using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

const QString kDatePattern = QStringLiteral("dd/MM/yyyy");

// A date that follows its number only when there is a number.
QString DateOfNumber(const SavedBill& bill, const char* number, const char* date) {
    // A number of blanks only counts as none. The caller's "Date: " label still prints, with
    // nothing after it.
    return bill.text(number).trimmed().isEmpty() ? QString() : bill.date(date, kDatePattern);
}

}  // namespace

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}

QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}

QString Centred(const QString& text, int width) {
    return PadText(width, text, AlignCenter);
}

QString ClosingNote() {
    return Left(QStringLiteral("Goods once sold will not be taken back."), 45);
}

QString AddressLine() {
    const core::WorkingContext& c = core::ctx();
    // C18 stays outside the centred text, because a control code takes up no column on paper but
    // would count as a character in the padding.
    return C18 + Centred(c.strCompCity + QStringLiteral("  Ph : ") + c.strCompPhone +
                             QStringLiteral(", ") + c.strCompBlank2,
                         kWidth);
}

QString ColumnHead(const QString& unitCaption) {
    return C18 + QStringLiteral("  Sr ") + Left(QStringLiteral("PARTICULARS"), 35) +
           QLatin1Char(' ') + Right(QStringLiteral("QTY"), 6) + QLatin1Char(' ') +
           Left(unitCaption, 5) + QLatin1Char(' ') + Right(QStringLiteral("RATE"), 10) +
           QLatin1Char(' ') + Right(QStringLiteral("AMOUNT"), 12);
}

// Lines up with ItemLine: the quantity ends at column 47 (40 + 7) and the amount at 77 (47 + 18 +
// 12).
QString AmountLine(const QString& label, double qty, double amount) {
    return Right(label, 40) + NumberField(qty, 7, AlignRight) + SpcStr(18) +
           NumberField(amount, 12, AlignRight);
}

QString ItemLine(int serial, const BillLine& item, const QString& namePiece) {
    return QLatin1Char(' ') + Right(QString::number(serial), 3) + QLatin1Char(' ') +
           Left(namePiece, 35) + QLatin1Char(' ') + NumberField(item.qty, 6, AlignRight) +
           QLatin1Char(' ') + Left(item.unit, 5) + QLatin1Char(' ') +
           NumberField(item.rate, 10, AlignRight) + QLatin1Char(' ') +
           NumberField(item.amount(), 12, AlignRight);
}

// The indent of 5 is the space, serial and space that ItemLine puts before the name.
QString NameLine(const QString& namePiece) {
    return SpcStr(5) + Left(namePiece, 35);
}

// With a label of 11 characters the condensed part starts after 46 columns (11 + 15 + 7 + 10 + 3),
// as it does in CustomerOrderLine. Condensed print stays on at the end; CustomerOrderLine, written
// next, opens with C18 to cancel it.
QString BillNumberLine(const SavedBill& bill, const QString& numberLabel) {
    return numberLabel + Left(bill.number(), 15) + QStringLiteral(" Date: ") +
           bill.date("DocDate", kDatePattern) + QStringLiteral("   ") + C15 +
           QStringLiteral("DC No   : ") + Left(bill.text("DcNo"), 15) + QStringLiteral(" Date: ") +
           DateOfNumber(bill, "DcNo", "DcDate");
}

QString CustomerOrderLine(const SavedBill& bill, const QString& party) {
    // The party is cut to 35 characters before it is padded, so a long name cannot push the order
    // number out of its column (11 + 35 = 46).
    return C18 + QStringLiteral(" Customer: ") + Left(party.left(35), 35) + C15 +
           QStringLiteral("Order No: ") + Left(bill.text("PONo"), 15) + QStringLiteral(" Date: ") +
           DateOfNumber(bill, "PONo", "PODate") + C18;
}

}  // namespace printing::bill8x6
