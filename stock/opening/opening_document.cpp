/*
 * Holds the cell rules and the row bookkeeping behind the typed lines. Each change of rows here
 * leaves a blank entry row last and serials that match the row positions. The totals are plain
 * texts that do not follow an edited cell by themselves: after a quantity or amount changes,
 * CalcOpStkTot has to run, which DelOpStkRow does itself.
 */
#include "stock/opening/opening_document.h"

#include <cmath>

#include "core/formatting.h"
#include "core/typed_numbers.h"

namespace stock::opening {

EditKind KindOfColumn(int col) {
    switch (col) {
        case kCode:
        case kPackDate:
        case kExpDate:
        case kRemark:
            return ekText;
        case kName:
        case kTaxType:
        case kSaleMethod:
        case kWSMethod:
            return ekList;
        case kAmount:
        case kPrdId:
        case kUnitId:
        case kTaxId:
            return ekReadOnly;
        case kSr:
        case kKey:
            return ekNoEdit;
        default:
            return col > 0 && col < kColCount ? ekNumber : ekNoEdit;
    }
}

double CellNum(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

QString Amt(double value) {
    return core::FmtAmt(value);
}

namespace {

// A value that is the nearest double to a number of hundredths reads as
// those hundredths (its 15-digit form is exactly them), trailing zeros left
// out: most figures of a line (tax amounts, rates) without the general
// conversion. Empty for any other value.
QString HundredthsText(double value) {
    constexpr double kLimit = 1e13;
    // Written as a negated less-than so that NaN is refused too. Below 1e13 the product with 100
    // stays under 1e15, where a double still holds whole numbers exactly.
    if (!(std::abs(value) < kLimit)) return QString();
    const auto hundredths = static_cast<qint64>(std::llround(value * 100));
    // 0.1 + 0.2 rounds to 30 hundredths, but 30 / 100 is a different double, so that value is left
    // to the general conversion.
    if (static_cast<double>(hundredths) / 100 != value) return QString();
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = QString::number(magnitude / 100);
    if (const qint64 cents = magnitude % 100; cents != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(static_cast<char>('0' + cents / 10));
        if (cents % 10 != 0) text += QLatin1Char(static_cast<char>('0' + cents % 10));
    }
    // The sign comes last because the whole part of -0.5 is 0 and cannot carry it: 50 hundredths
    // give 0, then 0.5, then -0.5.
    if (hundredths < 0) text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace

QString PlainNum(double value) {
    // Whole numbers, the most common, without the general conversion.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    if (QString text = HundredthsText(value); !text.isEmpty()) return text;
    return QString::number(value, 'g', 15);
}

void OpStkDocument::Reset() {
    rows_.clear();
    deleted_.clear();
    totQty.clear();
    totAmt.clear();
    AddEntryRow();
}

void OpStkDocument::AddEntryRow() {
    OpStkLine blank;
    blank.set(kSr, QString::number(rows_.size() + 1));
    rows_.append(blank);
}

void OpStkDocument::AddRowIfEntryFilled() {
    if (line(EntryRow()).hasProduct()) AddEntryRow();
}

// Serials the lines came with are overwritten by their position. The removed keys and the totals
// stay as they were.
void OpStkDocument::SetLines(QList<OpStkLine> lines) {
    rows_ = std::move(lines);
    for (int i = 0; i < rows_.size(); ++i) rows_[i].set(kSr, QString::number(i + 1));
    AddEntryRow();
}

void CalcOpStkTot(OpStkDocument& doc) {
    OpStkTotals totals;
    for (int row = 1; row <= doc.LastLineRow(); ++row) totals.Add(doc.line(row));
    totals.WriteTo(doc);
}

void OpStkTotals::WriteTo(OpStkDocument& doc) const {
    doc.totQty = Amt(qty_);
    doc.totAmt = Amt(amount_);
}

void DelOpStkRow(OpStkDocument& doc, int row) {
    if (!doc.IsRow(row) || doc.IsEntryRow(row)) return;
    // Read before the row goes. A line without a key was added since Show, so there is no stored
    // line to delete for it.
    const QString key = doc.line(row).cell(kKey);
    if (!key.isEmpty()) doc.deleted_.append(key);
    doc.rows_.removeAt(row - 1);
    for (int i = row - 1; i < doc.rows_.size(); ++i) doc.rows_[i].set(kSr, QString::number(i + 1));
    CalcOpStkTot(doc);
}

QList<int> ChkRowCode(const OpStkDocument& doc, int row) {
    QList<int> clashes;
    if (!doc.IsRow(row)) return clashes;
    const QString code = doc.line(row).cell(kCode);
    if (code.isEmpty()) return clashes;
    for (int n = 1; n <= doc.LastLineRow(); ++n)
        if (n != row && doc.line(n).cell(kCode) == code) clashes.append(n);
    return clashes;
}

QString DuplicateCodeMessage(const OpStkDocument& doc, int row, int other) {
    return QStringLiteral("The code ") + doc.line(row).cell(kCode) +
           QStringLiteral(" is already existing for product ") + doc.line(other).cell(kName) +
           QStringLiteral(". Duplicate code is not allowed in one entry.");
}

}  // namespace stock::opening
