/*
 * Prints one saved document as 80-column text. PrintDocumentText() places a query on the
 * document's SP row and opens the output; head(), lines() and foot() then write in that order
 * through the shared DocumentText. The header row stays open throughout, since all three parts
 * read it by column name. lines() also adds up the totals, and foot() works out the net amount
 * from them, so it must run last.
 */
#include "printing/document_text.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/cash_memo.h"
#include "printing/print_frame.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::FmtAmt;
using core::NumVal;
using core::RepStr;
using core::SpcStr;
using core::TextVal;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

// Body lines a short document is filled up to.
constexpr int kBodyLines = 25;

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}
QString Dashes(int count) {
    return RepStr(QStringLiteral("-"), count);
}

// Dates are kept as ISO text; the print shows them day first.
QString PrintedDate(const QVariant& stored) {
    // Only the first ten characters are parsed, which drops a stored time: "2024-03-05 10:20:00"
    // prints as 05/03/2024. An empty or unreadable date prints as nothing.
    const QDate date = QDate::fromString(TextVal(stored).left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A document number as printed: the counter stores "0" for a number it
// was not given, and "0" is no number.
QString NumberText(const QString& stored) {
    // The comparison is with the exact text after trimming: " 0 " vanishes, while "00" or "0/5"
    // stays as it is.
    return stored.trimmed() == QLatin1String("0") ? QString() : stored;
}

// The state of one print.
struct DocumentText {
    TextPrintFrame frame;
    // Must stand on the document's row before field(), number(), amount() or any of the three
    // parts is used.
    QSqlQuery doc;
    double qtyTotal = 0;
    double grossTotal = 0;
    double discTotal = 0;  // kept beside the others; the foot does not print it

    QString field(const char* column) const { return TextVal(doc.value(QLatin1String(column))); }
    QString number(const char* column) const { return NumberText(field(column)); }
    // The counter's bills keep their packed payment reference where other
    // documents keep their terms of delivery.
    QString termsOfDelivery() const {
        // The kind comes from the saved row and not from the print target in the working context.
        const bool counterBill = CashMemoKinds().contains(qint16(doc.value("DocId").toInt()));
        return counterBill ? QString() : field("TermsDelevary");
    }
    double amount(const char* column) const { return NumVal(doc.value(QLatin1String(column))); }
    void line(const QString& text = QString()) { frame.writeLine(text); }
    // The left 42 columns of a line: the text in 38 framed by two blanks.
    static QString LeftPart(const QString& text) {
        // These 42 columns and the 38 of Labelled() together fill the 80 of the paper.
        return QStringLiteral("  ") + Left(text, 38) + QStringLiteral("  ");
    }
    // A label of 18, ": " and a value of 18.
    static QString Labelled(const QString& label, const QString& value) {
        return Left(label, 18) + QStringLiteral(": ") + Left(value, 18);
    }

    db::Result head();
    db::Result lines();
    void foot();
};

// Writes the heading: the company and then the consignee on the left, the document's references on
// the right. The address and the party's name are read before the first line is written, so a
// failed read leaves no half-written heading.
db::Result DocumentText::head() {
    const core::WorkingContext& c = core::ctx();
    const QVariant actId = doc.value(QStringLiteral("Act1Id"));
    QSqlQuery address;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select MAdd1, MAdd2, MCity, MPin from ActDet "
                                                 "where ActId = ? Order By ActId"),
                                  {actId}, &address);
        !r)
        return r;
    // Only the first address row is used. An account without one is no error; its address columns
    // stay blank.
    const bool hasAddress = address.next();
    db::Result nameRead;
    const QString party = TextVal(
        core::GetScalar(db::cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"),
                        {actId}, &nameRead));
    if (!nameRead) return nameRead;

    line();
    const qint16 docId = c.intDocId;
    // Only these two kinds get a title; any other document starts straight with the rule.
    if (docId == 7 || docId == 12)
        line(SpcStr(25) + C14 +
             (docId == 7 ? QStringLiteral("SALES INVOICE") : QStringLiteral("PURCHASE RETURN")));
    line(Dashes(80));
    line(C14 + C15 + QStringLiteral("  ") + c.strCompName);
    line(C18 + LeftPart(c.strCompAdd1) +
         Labelled(QStringLiteral("DocNo"), field("DocPref") + QLatin1Char(' ') + field("DocNo")));
    line(LeftPart(c.strCompAdd2) +
         Labelled(QStringLiteral("Dated"), PrintedDate(doc.value("DocDate"))));
    // The number decides about its date as well: a delivery note without a number prints no date,
    // even if one is stored. The order and the dispatch document below follow the same rule.
    const QString dcNo = number("DcNo");
    line(LeftPart(c.strCompCity + QStringLiteral(" - ") + c.strCompZip) +
         Labelled(QStringLiteral("Delivery Note"),
                  dcNo + QLatin1Char(' ') +
                      (dcNo.isEmpty() ? QString() : PrintedDate(doc.value("DcDate")))));
    line(LeftPart(QStringLiteral("Phone : ") + c.strCompPhone + QStringLiteral(", ") +
                  c.strCompBlank2) +
         Labelled(QStringLiteral("Terms Of Payment"), field("DueDays")));
    const QString poNo = number("PONo");
    line(Dashes(40) + QStringLiteral("  ") + Left(QStringLiteral("Buyer's Order No"), 18) +
         QStringLiteral(":  ") + Left(poNo, 18));
    line(LeftPart(QStringLiteral("Consignee")) +
         Labelled(QStringLiteral("Dated"),
                  poNo.isEmpty() ? QString() : PrintedDate(doc.value("PODate"))));
    const QString dispDocNo = number("DispDocNo");
    line(LeftPart(QStringLiteral(" M/s. ") + party) +
         Labelled(QStringLiteral("Dispatch Doc No"), dispDocNo));

    // Without an address the three lines keep their 42 columns blank.
    const auto addressPart = [&](const QString& text) {
        return hasAddress ? LeftPart(QStringLiteral(" ") + text)
                          : SpcStr(40) + QStringLiteral("  ");
    };
    const QString add1 = hasAddress ? TextVal(address.value(0)) : QString();
    const QString add2 = hasAddress ? TextVal(address.value(1)) : QString();
    const QString cityPin =
        hasAddress ? TextVal(address.value(2)) + QStringLiteral(" - ") + TextVal(address.value(3))
                   : QString();
    line(addressPart(add1) +
         Labelled(QStringLiteral("Dated"),
                  dispDocNo.isEmpty() ? QString() : PrintedDate(doc.value("DispDocDate"))));
    line(addressPart(add2) + Labelled(QStringLiteral("Dispatch Through"), number("DispThrough")));
    line(addressPart(cityPin) + Labelled(QStringLiteral("Destination"), field("Destination")));

    const QString terms = termsOfDelivery();
    // The first 18 characters stand beside the label and the rest goes on a line of its own: a
    // text of 30 characters splits into 18 and 12. For a counter bill the text is empty and only
    // the label prints.
    line(SpcStr(40) + QStringLiteral("  ") +
         Labelled(QStringLiteral("Terms of Delivery"), terms.left(18)));
    if (terms.size() > 18) line(SpcStr(50) + terms.mid(18));
    line(Dashes(80));
    // Widths of 5, 40, 7, 12 and 13 make 77 columns. The item lines and the total line keep to the
    // same positions, so a changed width has to be changed in all three.
    line(Right(QStringLiteral(" Sr "), 5) + Left(QStringLiteral("Particulars"), 40) +
         Right(QStringLiteral("Qty"), 7) + Right(QStringLiteral("Rate"), 12) +
         Right(QStringLiteral("Amount"), 13));
    line(Dashes(80));
    return {};
}

// Writes the items and fills the body with blank lines, leaving the quantity and gross totals for
// foot(). A failed read returns at once, with the lines before it already written.
db::Result DocumentText::lines() {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select SrNo, PrdId, Qty, Rate, Disc1Val from "
                                                 "SPDet where SPId = ? Order By SPDetId"),
                                  {doc.value(QStringLiteral("SPId"))}, &rows);
        !r)
        return r;
    int body = 1;
    qtyTotal = 0;
    grossTotal = 0;
    while (rows.next()) {
        db::Result nameRead;
        const QString name = TextVal(
            core::GetScalar(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                            {rows.value(1)}, &nameRead));
        if (!nameRead) return nameRead;
        const double qty = NumVal(rows.value(2));
        const double rate = NumVal(rows.value(3));
        const double disc = NumVal(rows.value(4));
        // 2 at 50 with a Disc1Val of 10 gives 90; the bill's own discount is not spread over the
        // items but taken off in foot().
        const double lineAmount = qty * rate - disc;
        grossTotal += lineAmount;
        qtyTotal += qty;
        discTotal += disc;
        line(QStringLiteral("  ") + Left(TextVal(rows.value(0)), 2) + QLatin1Char(' ') +
             Left(name.left(40), 40) + Right(FmtAmt(qty, 0), 7) + Right(FmtAmt(rate, 0), 12) +
             Right(FmtAmt(lineAmount, 0), 13));
        ++body;
        for (int from = 40; from < name.size(); from += 38) {
            line(SpcStr(6) + Left(name.mid(from, 38), 38));
            ++body;
        }
    }
    // Checked before the filling, so that a fetch that broke off is reported and not padded out as
    // a complete body.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    // Runs zero times once 25 or more lines are written; a long body is neither cut nor filled.
    for (; body <= kBodyLines; ++body) line();
    line(Dashes(80));
    return {};
}

// Depends on lines() having set the totals. Puts the total line, the amount in words beside the
// bill's charges, the net, the fixed terms and the signature below the body.
void DocumentText::foot() {
    const core::WorkingContext& c = core::ctx();
    line(Right(QStringLiteral("Total : "), 45) + Right(FmtAmt(qtyTotal, 0), 7) +
         Right(QStringLiteral("Gross : "), 12) + Right(FmtAmt(grossTotal, 0), 13));
    line(Dashes(80));
    // The gross is already less the item discounts, so only bill-level values follow. A gross of
    // 1000 with discount 50, tax 40, other additions 10, other deductions 5 and no rounding gives
    // 995. RoundUp is added with its stored sign.
    const double net = grossTotal - amount("DiscVal") + amount("STaxVal") + amount("AddOthVal") -
                       amount("LessOthVal") + amount("RoundUp");
    // The words are spread over three lines: characters 0 to 42, 43 to 84, and the rest from 85.
    // The indents of 2 and 3 blanks bring the first two pieces to exactly 45 columns, so the
    // offsets and the indents belong together.
    const QString words = AmountInWords(net, 0);
    // 14 columns after the 45 and 18 before them end at column 77, right under the gross amount.
    const auto value = [&](const char* column) { return Right(FmtAmt(amount(column), 0), 14); };
    line(Left(QStringLiteral("  Amount Chargable (In Words)"), 45) +
         Left(QStringLiteral("  Discount Value"), 18) + value("DiscVal"));
    line(Left(QStringLiteral("  ") + words.left(43), 45) +
         Left(QStringLiteral("  Sales Tax Value"), 18) + value("STaxVal"));
    line(Left(QStringLiteral("   ") + words.mid(43, 42), 45) +
         Left(QStringLiteral("  Add Other Value"), 18) + value("AddOthVal"));
    line(Left(QStringLiteral("   ") + words.mid(85), 45) +
         Left(QStringLiteral("  Less Other Val"), 18) + value("LessOthVal"));
    line(Left(QStringLiteral("  Received in good condition"), 45) + Dashes(33));
    line(SpcStr(45) + Left(QStringLiteral("  Net Amount"), 18) + Right(FmtAmt(net, 0), 14));
    line(Dashes(80));
    const QString condensed[] = {
        QStringLiteral("  Once sold will not be taken back. 24% interest p.a. after"),
        QStringLiteral("  30 days of due date. Warranty void if cheque bounces "),
        QStringLiteral("  or signature removed from our product. "),
        QStringLiteral("  Local Sales tax No. : ") + c.strSSTNo,
        QStringLiteral("  Inter State Sales tax No. : ") + c.strCSTNo,
        QStringLiteral("  Declaration : "),
        QStringLiteral("  We declare that this invoice shows the actual price of"),
        QStringLiteral("  the goods described and that all particulars are true and correct"),
    };
    // Each of these lines opens with its own C15, and the line after the block opens with C18,
    // just as head() does after the company's name.
    for (const QString& text : condensed) line(C15 + text);
    line(C18 + QStringLiteral("  ") +
         Left(QStringLiteral("Subject to ") + c.strCompCity + QStringLiteral(" Jurisdiction"), 45) +
         Right(QStringLiteral("Authorised Signatory  "), 35));
    line(C18 + QStringLiteral("  ") + Right(c.strCompName + QStringLiteral("  "), 80));
    line(Dashes(80));
}

}  // namespace

// The row is looked up before the output is opened, so a deleted document writes no file. That
// case and an output that does not open return a good result, as neither is a database error.
db::Result PrintDocumentText() {
    DocumentText print;
    if (db::Result r = db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ?"),
                                  {core::ctx().lngCurTrnId}, &print.doc);
        !r)
        return r;
    if (!print.doc.next()) {
        platform::MsgBox(QStringLiteral("Bill is deleted by somebody."), platform::vbExclamation,
                         QStringLiteral("Message"));
        return {};
    }
    if (!print.frame.open(QStringLiteral("Pur.txt"))) return {};
    // By now the output is open: an error in head() or lines() returns before finish() is reached.
    if (db::Result r = print.head(); !r) return r;
    if (db::Result r = print.lines(); !r) return r;
    print.foot();
    print.frame.finish();
    return {};
}

}  // namespace printing
