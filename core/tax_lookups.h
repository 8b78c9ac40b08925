#pragma once
// A product's tax type and tax percentage at a date, from the dated rows of
// the rate master PrtyWRate (masters connection). A row defines tax for the
// product itself (DefType "1"), for its product group ("2", PrdId holding the
// PrdGrpId) or for its main group ("3", PrdId holding the PrdGrpMnId).

#include <QDate>
#include <QString>
#include <optional>

namespace core {

// The tax type and tax percentage, as text, of the general rate row (RateType
// "1") of the working company in force for the product at the date. Rows
// without a tax percentage are passed over; of several rows the latest up to
// the date is taken. Nothing when no row qualifies or the query failed (after
// its box). core/ui/tax_info_grid.h writes it into a line grid.
struct TaxInfo {
    QString taxType;
    QString taxRate;
};
std::optional<TaxInfo> GetTaxInfo(qint32 prdId, const QDate& date, const QString& cn);

// The tax type (kind 1) or tax percentage (kind 2) of a product at a date:
// from the product's own latest definition up to the date, else its group's,
// else its main group's. Rows whose tax type is 0 define nothing. 0 when no
// level defines tax, and for any other kind.
double GetTaxDef(qint32 prdId, const QDate& date, qint16 newId, const QString& cn, qint16 kind);

}  // namespace core
