#pragma once
// What fills a counter line for a product: from a batch of its retail code
// (a scanned code, or the product's latest batch when it is chosen by name)
// or, for a product without a batch, from the masters, the stock engine and
// the rate look-ups. The look-ups take plain values and give plain values;
// the writers put them into a line's cells as the grid shows them, so that a
// window only copies the line in and out.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db.h"
#include "sales/bill_document.h"
#include "sales/scan_lookup.h"
#include "schemes/scheme_lookups.h"

namespace sales {

// The bill a line is filled for.
struct LineRequest {
    QDate date;          // the bill date
    int rateType = 1;    // the rate type list: 1, 2 (wholesale) or 3
    qint16 docId = 0;    // the bill's document type
    qint32 actId = 0;    // the bill's party account (lngActId), 0 when none
    QString rateMethod;  // the sales-rate method (NewRes1 position 18)
    int taxSys = 0;      // the tax system (NewRes1 position 25)
    qint16 newId = 0, oldId = 0;
};

// A line from a batch: its stock at the bill date, its rate (the batch's sale
// or wholesale rate, or on a credit invoice the rate master's general or
// party rate by the sales-rate method "9" or "A"), the scheme discount of one
// unit at that rate, and the tax row.
struct BatchFill {
    CodeBatch batch;
    double stock = 0;
    double rate = 0;
    schemes::DiscountPair scheme;
    std::optional<LineTax> tax;
};
BatchFill LookUpBatchFill(const CodeBatch& batch, const LineRequest& request,
                          platform::db::Result* result = nullptr);

// A line from the masters: the product's first unit, its stock, the default
// sale rate, the MRP (latest purchase line, else latest conversion output,
// else GetMRP) and the tax row.
struct MasterFill {
    QString unitId;  // empty when the product or unit is not found
    QString unitName;
    double stock = 0;
    double rate = 0;
    QString mrp;  // the two document MRPs as plain numbers, GetMRP with two decimals
    std::optional<LineTax> tax;
};
MasterFill LookUpMasterFill(qint32 prdId, const LineRequest& request,
                            platform::db::Result* result = nullptr);

// The product's MRP at the date from the rate master: the party's latest row
// when it has one (partyId above 0), else the latest general row; 0 when
// none. Rows of every company count (a masters file holds one).
double GetMRP(const QDate& date, qint32 prdId, qint32 partyId,
              platform::db::Result* result = nullptr);

// The party's latest quotation line (DocId 77) of the product on or before
// the date, in the working company and year: its Rate and Disc1Rate.
struct QuotationRate {
    double rate = 0;
    double discRate = 0;
};
std::optional<QuotationRate> FindQuotationRate(qint32 prdId, qint32 actId, const QDate& date,
                                               qint16 newId, qint16 oldId,
                                               platform::db::Result* result = nullptr);

// The product of the company whose name equals the text apart from letter
// case and blanks around it (no partial match); 0 when none.
qint32 FindProductNamed(const QString& name, qint16 newId, platform::db::Result* result = nullptr);

// ---- Writing a line ----

// A scanned batch's product: code (as typed), product id and name, unit and
// balance stock.
void WriteBatchIdentity(BillLine& line, const CodeBatch& batch, const QString& code, double stock);
// The rest of a batch line: quantity 1.00, rate and first rate, MRP, scheme
// discount, wholesale quantity and rate, purchase rate, tax and amount.
void WriteBatchRates(BillLine& line, const BatchFill& fill, int taxSys);
// A master line (the name and product id are the caller's): unit, stock,
// quantity 1.00, rate, MRP, tax and amount. Columns it does not write keep
// what the line held.
void WriteMasterFill(BillLine& line, const MasterFill& fill, int taxSys);

// The tax row into the line (tax type name and id, tax rate) with the line
// amount rule; without a row the amount is rate x qty - discount and the tax
// cells stay, unless amountRuleWithoutRow asks for the rule on the tax rate
// the line already holds.
void WriteTax(BillLine& line, const std::optional<LineTax>& tax, int taxSys,
              bool amountRuleWithoutRow);

}  // namespace sales
