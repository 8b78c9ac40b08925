#pragma once
// How a product comes onto a conversion line, and how the consumed input
// is chosen: by code or scanned bar code, by name, through the search, or
// from a stored bar-coded batch with all its prices; and the input product
// with its units, content per pack and rate. Plain functions on the
// conversion document; the window shows the notices they give.

#include <QDate>
#include <QString>

#include "purchase/line_lookup.h"
#include "stock/conversion/conv_document.h"
#include "stock/conversion/conv_store.h"

namespace stock::conversion {

// The company, year, date and party a line's defaults are read for; the
// conversion has no party (0).
struct ConvContext {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate date;
    qint32 partyId = 0;
    int codeStyle = 0;  // 5 and 6 are the bar-code styles
    // The documents a line's batch is taken from: a purchase takes its rates
    // only from batches bought or made, never a sales return's sale rate.
    purchase::BatchKinds batches = purchase::BatchKinds::Any;
    bool barCodes() const { return codeStyle == 5 || codeStyle == 6; }
};

// How the product came: by code (discount off the MRP, the party's
// discount rate), by name or through the search (mark-up, its mark-up rate).
enum class ConvPrdWay { ByCode, ByName, BySearch };

// Fills the row from the product master: code (not with the bar-code
// styles), name, units, content per pack, the packs the stock lacks (at
// least 1) and, without a rate, the input's rate for the line's content.
// False when the product is missing.
bool FillConvPrdLine(ConvDocument& doc, int row, qint32 prdId, const ConvContext& cx);
// Amount, MRP, chain, method and its rate, the sale rate; then the entry row.
void ConvLineDefaults(ConvDocument& doc, int row, ConvPrdWay way, const ConvContext& cx);
// Fills the row from a stored bar-coded line: 1 pack with its prices.
bool FillConvBatchLine(ConvDocument& doc, int row, qint32 spDetId);

// The code column committed with text t.
struct CodeOutcome {
    bool removed = false;  // an empty code took the line away
    bool nextRow = false;  // filled from a batch: the next entry starts a new row
    ConvNotice notice;
};
CodeOutcome ApplyConvCode(ConvDocument& doc, int row, const QString& t, const ConvContext& cx);

// A product found by name put on the row (Enter in the name list, then the
// list's own leaving): from its latest batch under style 6, else from the
// master with the mark-up method. nextRow as above.
bool PutConvPrdByName(ConvDocument& doc, int row, qint32 prdId, const QString& name,
                      const ConvContext& cx);
// A product chosen in the search dialog.
void PutConvPrdBySearch(ConvDocument& doc, int row, qint32 prdId, const ConvContext& cx);

// The input product chosen by name (its latest purchase landing rate) or by
// code (the latest rate of the conversions); a notice for a code no product
// has. Its units for the unit lists come in *units ("There are no units
// defined" when none).
ConvNotice SetConvInputByName(ConvDocument& doc, qint32 prdId, const ConvContext& cx,
                              QList<UnitItem>* units);
ConvNotice SetConvInputByCode(ConvDocument& doc, const QString& code, const ConvContext& cx,
                              QList<UnitItem>* units);
// "Rate   " and the input's rate.
QString ConvInputRateText(const ConvDocument& doc);

// The pack unit typed on the row; a notice for a name no unit has.
ConvNotice SetConvPackUnit(ConvDocument& doc, int row, const QString& name);

}  // namespace stock::conversion
