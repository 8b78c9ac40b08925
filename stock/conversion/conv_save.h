#pragma once
// The save of the conversion window: the output document (200) of the
// packs produced, with their serials and retail codes, and the consumed-input
// document (201) of the product used up, written whole or not at all in one
// IMMEDIATE transaction of the year by the purchase window's conversion save
// under the window's own rules. The party's purchase rates and the product's
// sources are written after that commit.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_store.h"
#include "purchase/order_copy.h"
#include "purchase/save/code_style.h"
#include "purchase/save/purchase_save.h"
#include "purchase/save/retail_code.h"
#include "stock/conversion/conv_document.h"

namespace stock::conversion {

// Where the save starts from, beside the document.
struct ConvSaveInput {
    qint16 docId = 200;  // 134 in the purchase mode
    bool newDoc = true;
    qint32 partyId = 0;        // 0 in the conversion mode
    bool noStock = false;      // "Don't Update Stock"
    purchase::DocLinks links;  // the rows the shown conversion hangs on
    // ---- the purchase mode's header ----
    QString dueDays, grnNo, orderNo, billNo;
    QDate grnDate, orderDate, billDate;
    qint32 orderSpId = 0;  // the purchase order the purchase was made from
};

// The retail code the window gives a line without a typed code.
QString GenConvCode(const purchase::CodeStyle& style, const purchase::CodeSource& source,
                    Result* result = nullptr);

// The party's purchase rate and MRP of a product and the party as its
// source, when the company records them (option 3 of NewRes1 is "1").
bool UpPrtyRateSrc(const ConvDocument& doc, qint32 partyId, qint32 prdId, double rate, double mrp,
                   Result* result = nullptr);

// Saves the conversion; the result names the failed step.
purchase::PurSaveResult SaveConv(const ConvDocument& doc, const ConvSaveInput& input);

// The purchase mode's save: the purchase (134) with its lines, codes,
// stock movement and accounts posting (the party credited with the net,
// account 3 of group 7 debited), its accounts and stock links, in one
// IMMEDIATE transaction of the year. The checks (ValidConvPur) are the
// caller's.
purchase::PurSaveResult SaveConvPur(const ConvDocument& doc, const ConvSaveInput& input);

// The first failed check of a purchase, with the field to go back to (and
// the row of a line); empty when the purchase may be saved.
struct ConvPurCheck {
    enum Field { None, PartyCode, PartyName, DocNo, Grid, DueDate };
    QString text, title;
    Field field = None;
    int row = 0;
    bool ok() const { return text.isEmpty(); }
};
ConvPurCheck ValidConvPur(const ConvDocument& doc, const ConvSaveInput& input, const QDate& dueDate,
                          Result* result = nullptr);

// The purchase mode's lines from a purchase order (ReadOrderLines of the
// purchase window: an order line without rate takes the last purchase rate,
// then the default purchase rate, then 1.00), with the order's add-other and
// less-other boxes and the totals. The saved lines of an edited purchase
// are listed as removed, so that the save keeps the order's lines only.
// The order's header comes back for the party and the order box; found
// false (and the document untouched) when the order has no row.
purchase::OrderCopy FillConvFromOrd(ConvDocument& doc, qint32 orderSpId, qint32 partyId,
                                    Result* result = nullptr);

// The step a failed save names: "Saving the header", ...
QString ConvSaveStepName(purchase::PurSaveStage stage);

}  // namespace stock::conversion
