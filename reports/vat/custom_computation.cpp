#include "reports/vat/custom_computation.h"

#include <QDate>
#include <QHash>
#include <bit>

#include "platform/vb_format.h"
#include "reports/vat/tax_computation.h"

namespace db = platform::db;

namespace reports::vat {
namespace {

void AddInto(CustomAmounts& into, const CustomAmounts& bill) {
    into.ExBas += bill.ExBas;
    into.ExVal += bill.ExVal;
    into.EcessVal += bill.EcessVal;
    into.HECessVal += bill.HECessVal;
    into.TypeVal += bill.TypeVal;
    into.TaxVal += bill.TaxVal;
    into.AddVal += bill.AddVal;
    into.LessVal += bill.LessVal;
    into.RoundVal += bill.RoundVal;
    into.BillAmt += bill.BillAmt;
}

double Value(const std::optional<double>& value) {
    return value.value_or(0);
}

// A stored date as Qt reads an ISO date from its first ten characters (any
// separator, no spaces), the common yyyy-MM-dd read by the stored-day
// reader: a date kept otherwise by old or imported data shows as before.
QDate StoredDate(const QString& text) {
    const QDate day = platform::vb::ParseStoredDay(text);
    if (day.isValid() && !text.front().isSpace()) return day;
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// A rate in its shortest form ("4", "12.5"), written once per rate of a run:
// its bills repeat a handful of rates. Kept by the number's bits, so that
// each rate keeps the text of its own.
class RateTexts {
  public:
    const QString& of(double rate) {
        const auto bits = std::bit_cast<quint64>(rate);
        auto it = texts_.constFind(bits);
        if (it == texts_.cend()) it = texts_.insert(bits, QString::number(rate));
        return *it;
    }

  private:
    QHash<quint64, QString> texts_;
};

}  // namespace

QString LineTaxTypeCode(const QString& taxType) {
    return taxType.left(1);
}

void SetCustomBillAmounts(const BillHeader& header, CustomAmounts& bill) {
    bill.AddVal = Value(header.AddOthVal) + Value(header.TOTVal);
    bill.LessVal = Value(header.LessOthVal) + Value(header.DiscVal);
    bill.RoundVal = Value(header.RoundUp);
    bill.BillAmt = bill.AddVal + bill.RoundVal + bill.TypeVal + bill.TaxVal - bill.LessVal;
}

BillSelection CustomSelection(BillSelection selection) {
    selection.rateOnSTRate = true;
    return selection;
}

bool CustomBillListed(const QString& billTaxType, const QString& strTaxType, bool exciseLayout) {
    return exciseLayout || strTaxType == QLatin1String("All Tax") || strTaxType == billTaxType;
}

namespace {

// Each selected bill's chosen type's value and tax summed over its lines,
// its line count and its last line's type and rate (the bare columns of
// max(): those of the bill's last line), grouped along the date index in
// the walk's order; then the bill's header, read once by its key. Summed by
// the engine, a bill's lines are not each handed over, which took a third
// of the run. The header stays out of the grouping: the engine copies a
// grouped statement's bare columns at every line that moves its max(), so
// seventeen header columns in it were copied at every line. CROSS JOIN
// keeps the grouped bills the outer loop, in their order; the last line's
// key is read too, so that no engine drops the max() that picks that line.
const char* const kBillSums =
    "count(*) AS Lines, total(CASE WHEN ? OR coalesce(substr(D.TaxType, 1, 1), '') = ? THEN "
    "coalesce(D.Qty, 0) * coalesce(D.Rate, 0) - coalesce(D.Disc1Val, 0) END) AS TypeVal, "
    "total(CASE WHEN ? OR coalesce(substr(D.TaxType, 1, 1), '') = ? THEN D.STVal END) AS TaxVal, "
    "max(D.SPDetId) AS LastLine, D.TaxType AS LastTaxType, D.STRate AS LastSTRate";

QString BillSumsSql(const SelectionQuery& lines) {
    return QStringLiteral(
               "SELECT %1, G.Lines, G.TypeVal, G.TaxVal, G.LastLine, G.LastTaxType, "
               "G.LastSTRate FROM (SELECT S.SPId AS SpId, %2")
               .arg(QLatin1String(kBillHeaderColumns), QLatin1String(kBillSums)) +
           lines.sql +
           QStringLiteral(
               " GROUP BY S.DocDate, S.SPId) AS G CROSS JOIN SP AS S ON S.SPId = G.SpId");
}

enum BillSum {
    bLines = kBillHeaderColumnCount,
    bTypeVal,
    bTaxVal,
    bLastLine,
    bLastTaxType,
    bLastSTRate
};

}  // namespace

db::Result ComputeCustom(const BillSelection& selection, const CustomRun& run,
                         const std::function<void(const CustomBill&)>& onBill,
                         CustomAmounts* totals, const std::function<void()>& onLine) {
    const SelectionQuery lines = SelectedLinesQuery(selection);
    db::RowStatement row(QString::fromLatin1(db::cnYear), BillSumsSql(lines));
    if (!row.prepared()) return row.prepared();
    const bool allTax = run.strTaxType == QLatin1String("All Tax");
    // An empty chosen type takes the lines of no type, as the texts compare.
    const QString type = run.strTaxType.isNull() ? QStringLiteral("") : run.strTaxType;
    if (db::Result ran = row.run(QVariantList{allTax, type, allTax, type} + lines.values); !ran)
        return ran;
    CustomAmounts sums;
    CustomBill bill;
    BillHeader header;
    PartyLookup parties;
    RateTexts rates;
    for (; row.hasRow(); row.next()) {
        ReadBillHeader(row, header);
        bill.amounts = CustomAmounts();
        bill.amounts.TypeVal = row.number(bTypeVal);
        bill.amounts.TaxVal = row.number(bTaxVal);
        SetCustomBillAmounts(header, bill.amounts);
        if (onLine)
            for (qint64 n = static_cast<qint64>(row.number(bLines)); n > 0; --n) onLine();
        bill.taxType = LineTaxTypeCode(row.text(bLastTaxType));
        bill.taxPer = rates.of(row.number(bLastSTRate));
        if (!CustomBillListed(bill.taxType, run.strTaxType, run.exciseLayout)) continue;
        AddInto(sums, bill.amounts);
        bill.SpId = header.SpId;
        bill.DocDate = StoredDate(header.DocDate);
        bill.DocNo = (header.DocPref + header.DocNo).trimmed();
        bill.BillNo = header.BillNo.trimmed();
        bill.BillDate = StoredDate(header.BillDate);
        const PartyLookup::Party& party = parties.find(PartyAccountOf(header));
        bill.party = party.name;
        bill.LSTNo = party.lstNo;
        bill.CSTNo = party.cstNo;
        if (onBill) onBill(bill);
    }
    if (totals) *totals = sums;
    if (!row.stepped()) return row.stepped();
    return parties.lastFailure();
}

}  // namespace reports::vat
