#pragma once
// The standard VAT computation: each selected bill becomes one
// BillTaxValues, its lines spread over the VAT slabs (0, 4, 5, 12.5 and
// other rates) and CST, its header adding the additions, deductions and
// rounding, and its net; the run's totals sum the bills. Every output of the
// VAT reports (list windows, prints, spreadsheets) shows these records, and
// reads an amount by the name of its column switch through AmountFields().

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "platform/db.h"
#include "reports/vat/bill_selection.h"

namespace reports::vat {

// The 23 amounts of a bill, under the names of their column switches.
struct TaxAmounts {
    double ExciseDBas = 0, ExciseDPer = 0, ExciseDVal = 0;
    double ServiceBas = 0, ServicePer = 0, ServiceVal = 0;
    double EcessVal = 0, HseVal = 0;
    double Vat0Bas = 0;
    double Vat4Bas = 0, Vat4Val = 0;
    double Vat5Bas = 0, Vat5Val = 0;
    double Vat12Bas = 0, Vat12Val = 0;
    double VatOthBas = 0, VatOthVal = 0;
    double CSTBas = 0, CSTVal = 0;
    double AddAmt = 0, LessAmt = 0, RoundAmt = 0, NetAmt = 0;
};

struct AmountField {
    const char* name;
    double TaxAmounts::*member;
};
// The amounts in the order of the column switches.
const std::array<AmountField, 23>& AmountFields();
// An amount by its switch name (any letter case); 0 for another name.
double AmountByName(const TaxAmounts& amounts, const QString& name);

// One bill: who and what it is, and its amounts.
struct BillTaxValues : TaxAmounts {
    qint32 SpId = 0;
    int DocId = 0;
    QDate DocDate;
    QString BillNo;     // the document number: prefix and number, trimmed
    QString BillNoNew;  // the party's own bill number, trimmed
    QDate BillDate;
    qint32 PartyId = 0;
    QString party;
    QString LSTNo;
    QString CSTNo;
};

// The totals of a run: the sums of its bills, but ServicePer, the last
// bill's.
struct RunTaxTotals : TaxAmounts {
    int bills = 0;
};

// The basis and tax fields of a VAT slab.
struct VatSlab {
    double TaxAmounts::*basis;
    double TaxAmounts::*value;
};
// The slab of a VAT rate other than 0, by exact equality: 4, 5, 12.5, any
// other rate the other-rate slab.
VatSlab VatSlabOf(double rate);

// Adds one line to its bill's VAT or CST bucket. A line whose tax type is
// neither VAT ("1...") nor CST ("2..."), empty or Null included, counts with
// its tax in Vat0Bas. A Null quantity, rate or discount leaves the basis
// out, a Null tax the tax.
void CalcFUR(const BillLine& line, TaxAmounts& bill);

// The bill's header amounts and its net, after each of its lines. A Null
// header amount leaves its field as it was.
void SetBillAmounts(const BillHeader& header, TaxAmounts& bill);

// The account that names a bill's party: the sales or purchase account for
// kind 1, the party account for every other kind.
qint32 PartyAccountOf(const BillHeader& header);

// The name and tax numbers of party accounts, read once per account in a run.
class PartyLookup {
  public:
    struct Party {
        QString name;
        QString lstNo;
        QString cstNo;
    };
    PartyLookup();
    ~PartyLookup();
    PartyLookup(const PartyLookup&) = delete;
    PartyLookup& operator=(const PartyLookup&) = delete;
    const Party& find(qint32 actId);
    const platform::db::Result& lastFailure() const { return failure_; }

  private:
    std::unique_ptr<platform::db::RowStatement> statement_;
    QHash<qint32, Party> parties_;
    platform::db::Result failure_;
};

// Closes a bill: its identity from the header and the account masters, its
// amounts added into the run totals.
void CloseBill(const BillHeader& header, BillTaxValues& bill, RunTaxTotals& totals,
               PartyLookup& parties);

// The standard computation of a selection: every closed bill handed to
// onBill (its amounts then start again from 0), the totals in *totals. A
// failed statement is the result. onLine, when given, is called after each
// line is added (the progress of a window).
platform::db::Result ComputeStandard(const BillSelection& selection,
                                     const std::function<void(const BillTaxValues&)>& onBill,
                                     RunTaxTotals* totals,
                                     const std::function<void()>& onLine = {});

}  // namespace reports::vat
