/*
 * Prints a bill on pre-printed stationery by writing the variable texts at fixed columns. A
 * HoltuBill lives for one print: print() reads the bill, the party name and, in the variant with a
 * return, missing units, and opens the output file after those reads have succeeded. It then hands
 * WriteBillList callbacks that format item lines and break pages, and closes with the foot. Head,
 * page break and foot work on the same p_ and layout_, and the numbers of lines they write must
 * agree with the layout's fixedLines.
 */
#include "printing/templates/holtu_bill.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kHoltuNameWidth = 30;
constexpr int kHoltuPieceWidth = 32;
constexpr int kHoltuWordsPiece = 45;

class HoltuBill {
  public:
    explicit HoltuBill(const HoltuLayout& layout) : layout_(layout) {}
    db::Result print();

  private:
    void line(const QString& text = QString()) { p_.frame.writeLine(text); }
    void head();
    void pageBreak();
    void foot();
    // The fields add up to 55 + 15 + 15 = 85 columns, the same as an item line (3 + 3 + 1 + 32 + 1
    // + 15 + 1 + 14 + 1 + 14), so the carried total stands under the value column. The running
    // amount is read at the moment of the call.
    QString forwardLine(const QString& label) const {
        return C15 + SpcStr(55) + PadText(15, label, AlignLeft) + Figure(p_.runAmount, 15);
    }

    HoltuLayout layout_;
    CustomerBill p_;
    QString party_;
};

QString HoltuItemLine(int serial, const BillLine& line, const QString& piece, double value) {
    return C15 + SpcStr(3) + PadText(3, QString::number(serial), AlignLeft) + QLatin1Char(' ') +
           PadText(kHoltuPieceWidth, piece, AlignLeft) + QLatin1Char(' ') +
           PadText(15, PlainNumber(line.qty) + QLatin1Char(' ') + line.unit, AlignRight) +
           QLatin1Char(' ') + Figure(line.rate, 14) + QLatin1Char(' ') + Figure(value, 14);
}

// Seven leading blanks stand for the item line's three blanks, serial field and separator, which
// puts the rest of a name under its start.
QString HoltuNamePiece(const QString& piece) {
    return C15 + SpcStr(7) + PadText(kHoltuPieceWidth, piece, AlignLeft);
}

// A line without a unit shows the product's first unit.
db::Result FillFirstUnits(qint32 spId, QList<BillLine>* lines) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select PrdId from SPDet where SPId = ? "
                                                 "Order By SPDetId"),
                                  {spId}, &rows);
        !r)
        return r;
    for (BillLine& line : *lines) {
        // Lines and rows are paired by position, so the lines must be in SPDetId order. The row
        // advances before the unit is tested; the other way round, a line with its own unit would
        // shift the products of the lines after it. Lines beyond the last row keep their empty
        // unit.
        if (!rows.next()) break;
        if (!line.unit.isEmpty()) continue;
        db::Result read;
        line.unit = core::TextVal(core::GetScalar(
            QLatin1String(db::cnMst),
            QStringLiteral("Select UnitSName from UnitMst where UnitId = (Select PrdUnit1Id from "
                           "PrdMst where PrdId = ?)"),
            {rows.value(0)}, &read));
        if (!read) return read;
    }
    // next() returns false at the end of the rows and also on an error, so the loop alone can't
    // tell a short bill from a failed read.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

void HoltuBill::head() {
    line(C18 + SpcStr(43) + p_.bill.number());
    line(C18 + SpcStr(39) + p_.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")));
    line();
    line();
    line(C18 + SpcStr(22) + party_);
    for (int i = 0; i < 4; ++i) line();
}

// Closes the page in as many lines as the foot and opens the next.
void HoltuBill::pageBreak() {
    TextPrintFrame::PageBreak pieces;
    // Writes four lines with the return and two without, matching what foot() writes above the
    // bottom margin. Together with the nine lines of head() this gives the fixedLines values 13
    // and 11, so a line added to the foot must be added here and to both numbers.
    pieces.carriedForward = [this] {
        if (layout_.withReturn) line();
        line(forwardLine(QStringLiteral("C/F")));
        line();
        if (layout_.withReturn) line();
    };
    pieces.head = [this] { head(); };
    pieces.broughtForward = [this] { line(forwardLine(QStringLiteral("B/F"))); };
    p_.frame.breakPage(pieces);
}

void HoltuBill::foot() {
    // The words of the net as printed, with two decimals.
    const QString words = AmountInWords(std::round(p_.net * 100) / 100, 0);
    // The words also go into the shared working context, where they remain after this print.
    core::ctx().strAmtWords = words;
    if (layout_.withReturn)
        line(C15 + PadText(70, QStringLiteral("Discount : "), AlignRight) +
             Figure(p_.discount, 15));
    line(C15 + SpcStr(10) + PadText(kHoltuWordsPiece, words.left(kHoltuWordsPiece), AlignLeft) +
         SpcStr(15) + Figure(p_.net, 15));
    // Written even when the words fit into the first 45 characters, because the foot must keep its
    // line count. The cut falls at position 45 regardless of word ends, and characters after the
    // 90th are not printed.
    line(C15 + SpcStr(10) +
         PadText(kHoltuWordsPiece, words.mid(kHoltuWordsPiece, kHoltuWordsPiece), AlignLeft));
    if (layout_.withReturn) line(C15 + SpcStr(60) + PadText(20, p_.salesman.left(20), AlignLeft));
    for (int i = 0; i < p_.margins.bottom; ++i) line(C18);
}

db::Result HoltuBill::print() {
    bool ready = false;
    // A result that is good while ready is still false ends the print as a success with nothing
    // written.
    if (db::Result r = ReadTemplateBill(&p_, &ready); !r || !ready) return r;
    if (db::Result r = AccountName(p_.bill.header.value(QStringLiteral("CNTId")), &party_); !r)
        return r;
    if (layout_.withReturn) {
        if (db::Result r = FillFirstUnits(core::ctx().lngCurTrnId, &p_.bill.lines); !r) return r;
        if (p_.hasReturn) {
            // The linked return has its own rows in SPDet, found through the LinkId of the sale,
            // so its lines are paired with products in a second pass.
            if (db::Result r = FillFirstUnits(static_cast<qint32>(p_.bill.amount("LinkId")),
                                              &p_.returned.lines);
                !r)
                return r;
        }
    }
    if (!OpenTemplateFile(p_, QStringLiteral("HoltuBill.txt"), layout_.fixedLines)) return {};
    BillList list;
    list.nameWidth = kHoltuNameWidth;
    list.pieceWidth = kHoltuPieceWidth;
    list.itemLine = HoltuItemLine;
    list.nameLine = HoltuNamePiece;
    list.breakPage = [this] { pageBreak(); };
    list.saleValue = [](const BillLine& row) { return row.amount(); };
    if (layout_.withReturn) list.returnTitle = [this] { WriteStandardReturnTitle(p_); };
    // The head has to be on the page before the list, since WriteBillList starts with the body and
    // asks for further heads through breakPage.
    p_.frame.beginPage([this] { head(); });
    WriteBillList(p_, list);
    foot();
    p_.frame.finish();
    return {};
}

}  // namespace

db::Result PrintHoltuBill(const HoltuLayout& layout) {
    HoltuBill bill(layout);
    return bill.print();
}

}  // namespace printing
