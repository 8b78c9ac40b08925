#include "reports/vat/custom_computation.h"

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

}  // namespace

QString LineTaxTypeCode(const QString& taxType) {
    return taxType.left(1);
}

double CustomLineNet(const BillLine& line) {
    return Value(line.Qty) * Value(line.Rate) - Value(line.Disc1Val);
}

void CalcCustomFUR(const BillHeader& header, const BillLine& line, const QString& strTaxType,
                   CustomAmounts& bill) {
    if (strTaxType == QLatin1String("All Tax") || strTaxType == LineTaxTypeCode(line.TaxType)) {
        bill.TypeVal += CustomLineNet(line);
        bill.TaxVal += Value(line.STVal);
    }
    SetCustomBillAmounts(header, bill);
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

db::Result ComputeCustom(const BillSelection& selection, const CustomRun& run,
                         const std::function<void(const CustomBill&)>& onBill,
                         CustomAmounts* totals, const std::function<void()>& onLine) {
    CustomAmounts sums;
    CustomBill bill;
    BillLine lastLine;
    PartyLookup parties;
    SelectionWalk walk;
    walk.onLine = [&](const BillHeader& header, const BillLine& line) {
        CalcCustomFUR(header, line, run.strTaxType, bill.amounts);
        lastLine = line;
        if (onLine) onLine();
    };
    walk.onBillEnd = [&](const BillHeader& header) {
        bill.taxType = LineTaxTypeCode(lastLine.TaxType);
        bill.taxPer = QString::number(Value(lastLine.STRate));
        if (CustomBillListed(bill.taxType, run.strTaxType, run.exciseLayout)) {
            AddInto(sums, bill.amounts);
            bill.SpId = header.SpId;
            bill.DocDate = QDate::fromString(header.DocDate.left(10), Qt::ISODate);
            bill.DocNo = (header.DocPref + header.DocNo).trimmed();
            bill.BillNo = header.BillNo.trimmed();
            bill.BillDate = QDate::fromString(header.BillDate.left(10), Qt::ISODate);
            const PartyLookup::Party& party = parties.find(PartyAccountOf(header));
            bill.party = party.name;
            bill.LSTNo = party.lstNo;
            bill.CSTNo = party.cstNo;
            if (onBill) onBill(bill);
        }
        bill.amounts = CustomAmounts();
    };
    db::Result result = WalkBills(selection, walk);
    if (totals) *totals = sums;
    if (result && !parties.lastFailure()) return parties.lastFailure();
    return result;
}

}  // namespace reports::vat
