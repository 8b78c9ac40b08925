/*
 * Supplies what several bill layouts share: reading a saved document, forming its figures and
 * texts, and writing its items across pages. ReadSavedBill gathers the header row and the lines
 * with their master names into a SavedBill, whose accessors turn header columns into text, numbers
 * and dates. WriteItemBlock then takes those lines, updates the totals, and lets the layout's
 * callbacks form each line and each page break. Database failures travel back as results, so
 * callers test the result before they trust found or any output text.
 */
#include "printing/standard_bill.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// A name or short name from the masters; empty when the row is gone.
db::Result MasterText(const QString& sql, const QVariant& id, QString* text) {
    db::Result read;
    *text = TextVal(core::GetScalar(db::cnMst, sql, {id}, &read));
    return read;
}

// Makes two master lookups per row, one for the product and one for the unit. The columns are
// fetched by number, so a change to the order of the select list must be repeated in the
// assignments below.
db::Result ReadLines(qint32 spId, QList<BillLine>* lines) {
    QSqlQuery rows;
    if (db::Result r =
            db::select(db::cnYear,
                       QStringLiteral("Select PrdId, Qty, UnitId, Rate, MRPRate, "
                                      "Disc1Rate, Disc1Val, Disc2Val, Disc2Rate, Qty2, Qty3, "
                                      "ExumRate, SrNo, RetlCode, STVal, STRate, TaxType, Qty4, "
                                      "DetSManId from SPDet where SPId = ? "
                                      "Order By SPDetId"),
                       {spId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        BillLine line;
        if (db::Result r = MasterText(QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                                      rows.value(0), &line.name);
            !r)
            return r;
        if (db::Result r =
                MasterText(QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                           rows.value(2), &line.unit);
            !r)
            return r;
        line.qty = NumVal(rows.value(1));
        line.rate = NumVal(rows.value(3));
        line.mrpRate = NumVal(rows.value(4));
        line.disc1Rate = NumVal(rows.value(5));
        line.disc1Val = NumVal(rows.value(6));
        // Here the value (7) comes before the rate (8), the reverse of the Disc1 pair.
        line.disc2Val = NumVal(rows.value(7));
        line.disc2Rate = NumVal(rows.value(8));
        line.qty2 = NumVal(rows.value(9));
        line.qty3 = NumVal(rows.value(10));
        line.exumRate = NumVal(rows.value(11));
        line.srNo = static_cast<int>(NumVal(rows.value(12)));
        line.retlCode = TextVal(rows.value(13));
        line.prdId = static_cast<qint32>(NumVal(rows.value(0)));
        line.stVal = NumVal(rows.value(14));
        line.stRate = NumVal(rows.value(15));
        line.taxType = TextVal(rows.value(16));
        line.qty4 = NumVal(rows.value(17));
        line.salesmanId = static_cast<qint32>(NumVal(rows.value(18)));
        lines->append(line);
    }
    // The loop also ends when a fetch fails; without this check a bill cut short would pass as
    // complete.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

}  // namespace

QString SavedBill::text(const char* column) const {
    return TextVal(header.value(QLatin1String(column)));
}

double SavedBill::amount(const char* column) const {
    return NumVal(header.value(QLatin1String(column)));
}

QString SavedBill::number() const {
    return text("DocPref") + text("DocNo");
}

QString SavedBill::date(const char* column, const QString& pattern) const {
    // The first ten characters are the yyyy-MM-dd part, so a time stored behind the date does not
    // spoil the parsing. Text that is no ISO date gives an empty string.
    const QDate stored = QDate::fromString(text(column).left(10), Qt::ISODate);
    return stored.isValid() ? stored.toString(pattern) : QString();
}

// TOTVal 100, DiscVal 20, STaxVal 8, AddOthVal 5, LessOthVal 3, SurVal 0 and RoundUp 0.5 give
// 90.5. RoundUp is added with its sign, so a negative one lowers the net.
double SavedBill::billLevelNet() const {
    return amount("TOTVal") - amount("DiscVal") + amount("STaxVal") + amount("AddOthVal") -
           amount("LessOthVal") + amount("SurVal") + amount("RoundUp");
}

// found turns true as soon as the header row is there. If reading the lines then fails, it stays
// true beside a failed result, so the result has to be tested first.
db::Result ReadSavedBill(qint32 spId, SavedBill* bill, bool* found) {
    *found = false;
    QSqlQuery row;
    if (db::Result r =
            db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ?"), {spId}, &row);
        !r)
        return r;
    // No row means either an absent document, a success with found false, or a failed fetch, which
    // is returned.
    if (!row.next()) {
        if (const db::Result ended = db::readEnd(row); !ended) return ended;
        return {};
    }
    *found = true;
    bill->header = row.record();
    // A SavedBill used before would otherwise keep its old lines in front of the new ones.
    bill->lines.clear();
    return ReadLines(spId, &bill->lines);
}

void SayBillNotFound() {
    platform::MsgBox(QStringLiteral("Bill not found."), platform::vbCritical,
                     QStringLiteral("Message"));
}

// The box appears for an absent document only; a failed read returns without a message so that the
// caller can report it.
db::Result ReadBillToPrint(SavedBill* bill, bool* found) {
    if (db::Result r = ReadSavedBill(core::ctx().lngCurTrnId, bill, found); !r) return r;
    if (!*found) SayBillNotFound();
    return {};
}

// Must be the last call on the frame. A margin of 0 or less adds no lines.
void EndBill(TextPrintFrame& frame, int bottomMargin) {
    for (int i = 0; i < bottomMargin; ++i) frame.writeLine(QString());
    frame.finish();
}

// Any kind not named here, unknown ones included, is laid out as a challan.
BillGroup GroupOfKind(qint16 docId) {
    if (docId == 7 || docId == 11) return BillGroup::Sales;
    if (docId == 77 || docId == 9) return BillGroup::Document;
    return BillGroup::Challan;
}

QString TitleOfKind(qint16 docId) {
    switch (docId) {
        case 11:
            return QStringLiteral("SALES RETURN");
        case 77:
            return QStringLiteral("QUOTATION");
        case 9:
            return QStringLiteral("GRN");
        default:
            return QString();
    }
}

db::Result AccountName(const QVariant& actId, QString* name) {
    return MasterText(QStringLiteral("Select ActName from ActMst where ActId = ?"), actId, name);
}

// The type is compared without outer blanks and regardless of case, so " cash " counts as CASH.
// Anything else, an empty type included, becomes CREDIT MEMO.
db::Result SalesTitle(const QVariant& act1Id, QString* title) {
    QString type;
    const db::Result read =
        MasterText(QStringLiteral("Select ActGrpType from ActGrpMst, ActMst where ActId = ? And "
                                  "ActGrpMst.ActGrpId = ActMst.ActGrpId"),
                   act1Id, &type);
    *title = type.trimmed().toUpper() == QLatin1String("CASH") ? QStringLiteral("CASH MEMO")
                                                               : QStringLiteral("CREDIT MEMO");
    return read;
}

QString NumberField(double value, const QString& after, int width, int alignment) {
    const QString figure = core::FmtAmt(value, 0);
    const qsizetype point = figure.indexOf(QLatin1Char('.'));
    const qsizetype wholePart = point < 0 ? figure.size() : point;
    // Only the characters before the point decide: 12345.67 has five, so a width of 4 gives
    // "****", while a width of 7 leaves the cutting to PadText. The text in after is not counted,
    // as it stands last and is cut first.
    if (wholePart > width) return core::RepStr(QStringLiteral("*"), width);
    return PadText(width, figure + after, alignment);
}

QString NumberField(double value, int width, int alignment) {
    return NumberField(value, QString(), width, alignment);
}

QString Rule(int width) {
    return core::RepStr(QStringLiteral("-"), width);
}

QString CompanyNameLine(int width) {
    const QString& name = core::ctx().strCompName;
    // The name prints expanded and condensed: about six fifths of its length
    // in normal columns.
    const int normalColumns = static_cast<int>(std::lround(name.size() * 6.0 / 5.0));
    // A name of 20 characters counts as 24 columns, so a width of 80 leaves (80 - 24) / 2 = 28
    // blanks. A name too wide for the line starts at the left edge.
    const int blanks = std::max(0, (width - normalColumns) / 2);
    return platform::C18 + core::SpcStr(blanks) + platform::C14 + platform::C15 + name +
           platform::C18;
}

QString BillWords(double net) {
    return AmountInWords(net, 0) + QStringLiteral(" Only");
}

// The mark comes on top of the width, so a marked piece is width + 1 long. Words that end exactly
// at the piece's end get no mark, and a start beyond the words gives an empty piece.
QString WordsPiece(const QString& words, int from, int width, bool markCut) {
    QString piece = words.mid(from, width);
    if (markCut && words.size() > from + width) piece += QLatin1Char('_');
    return piece;
}

QString PageNo(int page) {
    return QStringLiteral("Page No ") + QString::number(page);
}

// net and lineAmount grow by the same amount and differ by the value net was started with, so a
// caller sets the bill-level part before the first line. With net at 90, a line of 2 x 50 less 10
// makes it 180 and lineAmount 90.
void BillTotals::add(const BillLine& line) {
    qty += line.qty;
    lineAmount += line.amount();
    net += line.amount();
    discount += line.disc1Val;
}

void WriteItemBlock(TextPrintFrame& frame, const QList<BillLine>& lines, BillTotals& totals,
                    const ItemBlock& block) {
    // Under WhenRowFollows the rest of the last item's name runs on past a full body, since no row
    // follows.
    const auto checkPage = [&](bool rowFollows, bool nameGoesOn) {
        const bool more =
            rowFollows || (block.rule == BreakRule::UnlessNothingRemains && nameGoesOn);
        // Only an exactly full body breaks: a body of no lines never does.
        if (frame.bodyCount() == frame.bodyLinesPerPage() && more) frame.breakPage(block.pageBreak);
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const BillLine& line = lines[i];
        const bool rowFollows = i + 1 < lines.size();
        // Comes before any writing, so a page break at this item, even in mid-name, finds it in
        // the totals.
        totals.add(line);
        frame.writeLine(
            block.itemLine(static_cast<int>(i + 1), line, line.name.left(block.nameWidth)));
        frame.countBodyLines();
        // nameWidth must be above 0, or the rest would not get shorter and the loop below would
        // not end. At 35, a name of 80 characters prints as 35, 35 and 10.
        QString rest = line.name.mid(block.nameWidth);
        checkPage(rowFollows, !rest.isEmpty());
        while (!rest.isEmpty()) {
            const QString piece = rest.left(block.nameWidth);
            rest = rest.mid(block.nameWidth);
            frame.writeLine(block.nameLine(piece));
            frame.countBodyLines();
            checkPage(rowFollows, !rest.isEmpty());
        }
    }
    frame.fillBody();
}

}  // namespace printing
