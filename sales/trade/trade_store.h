#pragma once
// What the trade document screens read: the lists of their combos, the
// challan's settings and the invoice's captions, the latest prefix of a
// kind, a saved document with its lines and links, and the products
// found by code or name with what they bring to a line. Every typed
// value is bound.

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include "core/list_entry.h"
#include "core/product_lookups.h"
#include "platform/db.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_lines.h"

namespace sales::trade {

// One entry of a combo list: its text and id.
using TradeListItem = core::ListEntry;

// The company's products by name; parties (accounts of the groups of types
// ASST, LIAB, EMPY, PRTY and CASH) and sales accounts (SALE) by name;
// every unit by its name; each read in one step.
platform::db::Result ReadProductList(qint16 newId, QList<TradeListItem>* items);
platform::db::Result ReadPartyList(qint16 newId, QList<TradeListItem>* items);
platform::db::Result ReadSalesAccountList(qint16 newId, QList<TradeListItem>* items);
platform::db::Result ReadUnitList(QList<TradeListItem>* items);

// The line tax types of the challan and the quotation, in list order.
QList<TradeListItem> LineTaxTypes();
// The name of a line tax type; `otherwise` for an id no entry has.
QString LineTaxName(qint32 id, const QString& otherwise);

// The challan's settings: the option text of its entry form, and the
// company's challan rate method.
struct ChallanSettings {
    QString ext1;          // FormDef.Ext1 of 'frmSalBilNew'; empty when none
    int rateDecimals = 0;  // position 17
    int rateMethod = 0;    // NewRes1 position 22; 3 takes the party's last quotation
};
ChallanSettings ReadChallanSettings(qint16 newId, qint16 oldId);
// The setting messages a challan's option text calls for (positions 2, 4,
// 5 and 10), in that order.
QStringList ChallanSettingMessages(const QString& ext1);

// The invoice's captions of the add-other and less-other labels; found
// false when the company keeps none.
struct FooterCaptions {
    bool found = false;
    QString addOther;
    QString lessOther;
};
FooterCaptions ReadFooterCaptions(qint16 newId, qint16 docId);

// An account's code (ActUsrCode1) and name; empty when there is none.
struct AccountText {
    QString code;
    QString name;
};
AccountText AccountOf(qint32 actId);

// The prefix of the kind's latest dated document; empty when none.
QString LatestPrefix(qint16 newId, qint16 oldId, qint16 docId,
                     platform::db::Result* result = nullptr);

// The document of the series with that number that has lines; 0 when none.
qint32 FindTradeDoc(qint16 newId, qint16 oldId, qint16 docId, const QString& prefix, qint64 number,
                    platform::db::Result* result = nullptr);

// The links of a shown document: its stock movement, its postings.
struct TradeLinks {
    qint64 stkLinkId = 0;                                                  // curStkLinkId
    qint32 sf1Id = 0;                                                      // lngSF1Id
    qint64 actLinkId = 0;                                                  // curActLinkId
    qint32 file1Id = 0;                                                    // lngFile1Id
    qint32 file1IdDisc = 0, file1IdTax = 0, file1IdAO = 0, file1IdLO = 0;  // the return's
};

// One saved line with the masters' texts it shows.
struct SavedLine {
    QSqlRecord det;  // the SPDet row
    QString prdCode, prdName, unitName;
    double stock = 0;  // closing stock at the document date
};

struct SavedTradeDoc {
    bool found = false;  // a header with at least one line
    QSqlRecord sp;
    QList<SavedLine> lines;
    TradeLinks links;
    QString partyCode, partyName;  // ActUsrCode1 and ActName of the party shown
    qint32 partyId = 0;
    QString saleActCode, saleActName;  // of Act2Id
};

// The lines of the saved document whose SP row is given, in SrNo order,
// with the masters' texts; the closing stock at its date when asked.
platform::db::Result ReadSavedLines(const QSqlRecord& sp, bool withStock, QList<SavedLine>* lines);

// Reads a saved document of the kind whole. The invoice's party is its
// CNTId account when set, else Act1Id, which an old invoice then keeps in
// CNTId.
SavedTradeDoc LoadTradeDoc(TradeKind kind, qint32 spId, platform::db::Result* result = nullptr);

// The lines of a saved document as the grid shows them, the entry row last.
void ShowSavedLines(TradeDocument& doc, const QList<SavedLine>& lines, int rateDecimals);

// The id of the product with that code, or name (blanks around and letter
// case aside); 0 when none.
using core::FindProductByCode;
using core::FindProductByName;

// What the product brings to a line of the kind: its texts, first unit,
// stock at the document date, and its rate: the default sales rate at
// rateDate for the party, or with the challan's rate method 3 the party's
// last quotation line (rate, discount, tax).
struct LineContext {
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate docDate;
    QDate rateDate;
    qint32 partyId = 0;
    bool lastQuotation = false;
    int rateKind = 2;       // the default rate: 2 the sale rate, 1 the purchase rate
    bool withStock = true;  // the closing stock read (screens without a stock column skip it)
};
ProductFacts ReadProductFacts(qint32 prdId, const LineContext& context);

// The unit of that short name, else of that name (blanks around and letter
// case aside); 0 when none.
qint32 FindUnit(const QString& name, platform::db::Result* result = nullptr);

}  // namespace sales::trade
