#pragma once
// What a bill line is filled from: the batches of a retail code (CDMst on
// the retail-code connection), a product's latest batch, the product's name
// in the masters, the sale rate of the rate master that a credit invoice
// takes, and the tax row of a line. Used by the counter window's bar-code
// entry and product fill; every look-up runs on a statement prepared once
// (platform/statement_cache), with every value bound.
//
// Where several rows qualify, the latest counts: batches by DocDate, then
// the higher CDId; rate-master rows by RateDate, then the higher
// PrtyWRateId; purchase lines by the document's date, then the higher SPId.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db.h"

namespace sales {

// One batch of a retail code: a CDMst row.
struct CodeBatch {
    qint32 cdId = 0;
    qint32 prdId = 0;
    QString retlCode;
    QString prdName;
    qint32 unitId = 0;
    QString unitName;
    double purRate = 0, mrpRate = 0, salRate = 0, wsRate = 0, wsQty = 0;
    qint32 taxId = 0;
    double taxRate = 0;  // 0 when none is stored
};

// The kinds of document whose codes a bill takes: every kind that makes
// codes (the counter), or only purchases with bar codes, counter returns and
// stock carried from last year (the MRP bill).
enum class CodeKinds { All, MrpBill };

// The batches of a typed code (trimmed, any letter case) of the company
// among the kinds of document that make codes: the latest one, and whether
// there is more than one.
struct CodeBatches {
    std::optional<CodeBatch> latest;
    bool several = false;
};
CodeBatches FindCodeBatches(const QString& code, qint16 newId,
                            platform::db::Result* result = nullptr,
                            CodeKinds kinds = CodeKinds::All);

// The batch of a CDId; none when it is gone.
std::optional<CodeBatch> ReadBatch(qint32 cdId, platform::db::Result* result = nullptr);

// The product's latest batch in the company; none when it has no batch.
std::optional<CodeBatch> LatestBatchOfProduct(qint32 prdId, qint16 newId,
                                              platform::db::Result* result = nullptr);

// The product's name in the masters; none when there is no such product.
std::optional<QString> ProductMasterName(qint32 prdId, platform::db::Result* result = nullptr);

// The SalRate of the product's latest rate-master row of the company on or
// before the date: the party's own rows (RateType '2' of that account) or
// the general rows (RateType '1'). 0 when no row qualifies.
double RateMasterSalRate(qint32 prdId, qint16 newId, const QDate& date, bool partyRows,
                         qint32 actId, platform::db::Result* result = nullptr);

// The tax of a line by the company's tax system: 1 or 3 the product's latest
// general rate-master row with a tax rate above 0, 2 the product's latest
// purchase line (DocId 134) of the company and year; none for another system
// or when no row qualifies.
struct LineTax {
    int taxType = 0;
    double taxRate = 0;
};
std::optional<LineTax> FindLineTax(int taxSys, qint32 prdId, const QDate& date, qint16 newId,
                                   qint16 oldId, platform::db::Result* result = nullptr);

}  // namespace sales
