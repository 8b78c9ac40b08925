/*
 * Computes the VAT figures of a selection, bill by bill. For each line that WalkBills reports,
 * CalcFUR adds basis and tax to the bill and SetBillAmounts derives the extras and the net amount.
 * At the bill's end CloseBill adds it to the totals and fills in the header and party fields; the
 * bill then goes to the caller before its amounts are cleared. One bill object serves the whole
 * walk, so a receiver that keeps a bill must copy it.
 */
#include "reports/vat/tax_computation.h"

namespace reports::vat {

namespace db = platform::db;

// Summing and lookup by name both run over this list: an amount left out of it would not be
// totalled and would read as 0.
const std::array<AmountField, 23>& AmountFields() {
    static const std::array<AmountField, 23> fields = {{
        {"ExciseDBas", &TaxAmounts::ExciseDBas}, {"ExciseDPer", &TaxAmounts::ExciseDPer},
        {"ExciseDVal", &TaxAmounts::ExciseDVal}, {"ServiceBas", &TaxAmounts::ServiceBas},
        {"ServicePer", &TaxAmounts::ServicePer}, {"ServiceVal", &TaxAmounts::ServiceVal},
        {"EcessVal", &TaxAmounts::EcessVal},     {"HseVal", &TaxAmounts::HseVal},
        {"Vat0Bas", &TaxAmounts::Vat0Bas},       {"Vat4Bas", &TaxAmounts::Vat4Bas},
        {"Vat4Val", &TaxAmounts::Vat4Val},       {"Vat5Bas", &TaxAmounts::Vat5Bas},
        {"Vat5Val", &TaxAmounts::Vat5Val},       {"Vat12Bas", &TaxAmounts::Vat12Bas},
        {"Vat12Val", &TaxAmounts::Vat12Val},     {"VatOthBas", &TaxAmounts::VatOthBas},
        {"VatOthVal", &TaxAmounts::VatOthVal},   {"CSTBas", &TaxAmounts::CSTBas},
        {"CSTVal", &TaxAmounts::CSTVal},         {"AddAmt", &TaxAmounts::AddAmt},
        {"LessAmt", &TaxAmounts::LessAmt},       {"RoundAmt", &TaxAmounts::RoundAmt},
        {"NetAmt", &TaxAmounts::NetAmt},
    }};
    return fields;
}

double AmountByName(const TaxAmounts& amounts, const QString& name) {
    for (const AmountField& f : AmountFields())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return amounts.*f.member;
    return 0;
}

namespace {

void AddTax(double& field, const std::optional<double>& tax) {
    if (tax) field += *tax;
}

// The two parts are added independently, so a Null basis does not keep the tax out, unlike in
// AddUntaxed.
void AddToSlab(double& basisField, double& taxField, const std::optional<double>& basis,
               const std::optional<double>& tax) {
    AddTax(basisField, basis);
    AddTax(taxField, tax);
}

// Basis plus tax into Vat0Bas; nothing when either is Null.
void AddUntaxed(TaxAmounts& bill, const std::optional<double>& basis,
                const std::optional<double>& tax) {
    if (basis && tax) bill.Vat0Bas += *basis + *tax;
}

void AddVatLine(TaxAmounts& bill, const BillLine& line, const std::optional<double>& basis) {
    const std::optional<double>& rate = line.STRate;
    if (rate && *rate == 0) {
        AddUntaxed(bill, basis, line.STVal);
        return;
    }
    // A Null rate becomes -1, which matches no named slab and so lands in VatOth.
    const VatSlab slab = VatSlabOf(rate.value_or(-1));
    AddToSlab(bill.*slab.basis, bill.*slab.value, basis, line.STVal);
}

// The date of a stored ISO text ('YYYY-MM-DD', perhaps with a time); the
// empty date for any other text. Read by hand: it runs twice per bill.
QDate DateOfIso(const QString& text) {
    // The length is tested first, so that at(4) and at(7) stay within the text.
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-') return QDate();
    bool okYear = false, okMonth = false, okDay = false;
    const QDate date(QStringView(text).left(4).toInt(&okYear),
                     QStringView(text).mid(5, 2).toInt(&okMonth),
                     QStringView(text).mid(8, 2).toInt(&okDay));
    return okYear && okMonth && okDay ? date : QDate();
}

}  // namespace

// Exact comparison works because 4, 5 and 12.5 have exact binary forms; any other rate goes to
// VatOth.
VatSlab VatSlabOf(double rate) {
    if (rate == 4) return {&TaxAmounts::Vat4Bas, &TaxAmounts::Vat4Val};
    if (rate == 5) return {&TaxAmounts::Vat5Bas, &TaxAmounts::Vat5Val};
    if (rate == 12.5) return {&TaxAmounts::Vat12Bas, &TaxAmounts::Vat12Val};
    return {&TaxAmounts::VatOthBas, &TaxAmounts::VatOthVal};
}

// Adds one line to the bill. Qty 10, Rate 25 and Disc1Val 50 give a basis of 200; with a TaxType
// starting with 1, STRate 12.5 and STVal 25, Vat12Bas grows by 200 and Vat12Val by 25. A Null
// among the three factors leaves the basis Null.
void CalcFUR(const BillLine& line, TaxAmounts& bill) {
    std::optional<double> basis;
    if (line.Qty && line.Rate && line.Disc1Val) basis = *line.Qty * *line.Rate - *line.Disc1Val;
    // Only the first character counts. An empty type gives a null QChar, which falls to the
    // untaxed branch like any kind other than 1 and 2.
    const QChar kind = line.TaxType.isEmpty() ? QChar() : line.TaxType.at(0);
    if (kind == u'1')
        AddVatLine(bill, line, basis);
    else if (kind == u'2')
        AddToSlab(bill.CSTBas, bill.CSTVal, basis, line.STVal);
    else
        AddUntaxed(bill, basis, line.STVal);
}

// Assigns rather than adds, so it can run after every line and the last run stands. It needs
// CalcFUR's sums first: basis 200, tax 25, added 10 and less 5 give a net of 230.
void SetBillAmounts(const BillHeader& header, TaxAmounts& bill) {
    if (header.AddOthVal && header.TOTVal) bill.AddAmt = *header.AddOthVal + *header.TOTVal;
    if (header.DiscVal && header.LessOthVal) bill.LessAmt = *header.DiscVal + *header.LessOthVal;
    if (header.RoundUp) bill.RoundAmt = *header.RoundUp;
    bill.NetAmt = bill.AddAmt + bill.RoundAmt + bill.Vat0Bas + bill.Vat4Bas + bill.Vat5Bas +
                  bill.Vat12Bas + bill.VatOthBas + bill.Vat4Val + bill.Vat5Val + bill.Vat12Val +
                  bill.VatOthVal + bill.CSTBas + bill.CSTVal - bill.LessAmt;
}

qint32 PartyAccountOf(const BillHeader& header) {
    return header.DocId == 1 ? header.Act2Id : header.Act1Id;
}

PartyLookup::PartyLookup()
    : statement_(std::make_unique<db::RowStatement>(
          QString::fromLatin1(db::cnMst),
          QStringLiteral("SELECT (SELECT ActName FROM ActMst WHERE ActId = ? LIMIT 1), "
                         "(SELECT BSTNo FROM ActDet WHERE ActId = ? LIMIT 1), "
                         "(SELECT CSTNo FROM ActDet WHERE ActId = ? LIMIT 1)"))) {
    if (!statement_->prepared()) failure_ = statement_->prepared();
}

PartyLookup::~PartyLookup() = default;

// Queries an account once and then answers from the cache. A failed query is cached as an empty
// party, so the same account is not asked for again.
const PartyLookup::Party& PartyLookup::find(qint32 actId) {
    auto it = parties_.find(actId);
    if (it != parties_.end()) return *it;
    Party party;
    if (statement_->prepared()) {
        if (db::Result run = statement_->run({actId, actId, actId}); run) {
            party.name = statement_->text(0);
            party.lstNo = statement_->text(1);
            party.cstNo = statement_->text(2);
        } else {
            failure_ = run;
        }
    }
    return *parties_.insert(actId, party);
}

void CloseBill(const BillHeader& header, BillTaxValues& bill, RunTaxTotals& totals,
               PartyLookup& parties) {
    for (const AmountField& f : AmountFields()) totals.*f.member += bill.*f.member;
    // Replaces the sum the loop has just made: the run shows the last bill's service percentage,
    // not an addition of percentages.
    totals.ServicePer = bill.ServicePer;
    ++totals.bills;
    bill.SpId = header.SpId;
    bill.DocId = header.DocId;
    bill.DocDate = DateOfIso(header.DocDate);
    bill.BillNo = (header.DocPref + header.DocNo).trimmed();
    bill.BillNoNew = header.BillNo.trimmed();
    bill.BillDate = DateOfIso(header.BillDate);
    bill.PartyId = PartyAccountOf(header);
    const PartyLookup::Party& party = parties.find(bill.PartyId);
    bill.party = party.name;
    bill.LSTNo = party.lstNo;
    bill.CSTNo = party.cstNo;
}

db::Result ComputeStandard(const BillSelection& selection,
                           const std::function<void(const BillTaxValues&)>& onBill,
                           RunTaxTotals* totals, const std::function<void()>& onLine) {
    RunTaxTotals run;
    BillTaxValues bill;
    PartyLookup parties;
    SelectionWalk walk;
    walk.onLine = [&](const BillHeader& header, const BillLine& line) {
        CalcFUR(line, bill);
        SetBillAmounts(header, bill);
        if (onLine) onLine();
    };
    walk.onBillEnd = [&](const BillHeader& header) {
        CloseBill(header, bill, run, parties);
        if (onBill) onBill(bill);
        // Clears just the amounts part; without it the next bill's lines would add to this bill's
        // figures.
        static_cast<TaxAmounts&>(bill) = TaxAmounts();
    };
    db::Result result = WalkBills(selection, walk);
    // Filled on failure as well, with the bills closed so far.
    if (totals) *totals = run;
    // A failed walk is reported first. A failed party lookup does not stop the walk and surfaces
    // only here, after the bills have gone to the caller.
    if (result && !parties.lastFailure()) return parties.lastFailure();
    return result;
}

}  // namespace reports::vat
