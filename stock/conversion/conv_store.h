#pragma once
// What the conversion window reads and removes: a saved conversion read
// whole into the conversion document (its output lines, its consumed input
// with the wastage, its links), the guards that keep a conversion whose
// packs were sold from being changed, its removal with its consumed-input
// document, and the master rows a line or the input takes. Every value is
// bound; the readers of the purchase window are shared where they read the
// same rows.

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_store.h"
#include "stock/conversion/conv_document.h"

namespace stock::conversion {

using platform::db::Result;

inline constexpr qint16 kConvDocId = 200;
inline constexpr qint16 kPurchaseDocId = 134;

// The tax types of the lines, their codes 1 to 4.
QString ConvTaxTypeName(int code);
const QStringList& ConvTaxTypes();

// A saved conversion as the window shows it.
struct ConvShown {
    bool found = false;       // header with at least one line
    bool inputFound = false;  // its consumed-input line was there
    QSqlRecord sp;
    purchase::DocLinks links;
    QList<ConvLine> lines;
    ConvInput input;
    QString inputName;
    QList<Result> failures;  // every read that failed, in order
};

// Reads the conversion of that SPId; lines by code style (5 and 6 show the
// lines' own bar codes).
ConvShown LoadConv(qint32 spId, int codeStyle);
// Puts a read conversion into the document: header, lines with their
// landing rates, the input row and the totals of the saved figures.
void ShowConvInDoc(const ConvShown& shown, ConvDocument* doc);

// Whether the entry-register rows of the conversion are shared with counter
// sales (edit and delete are refused).
bool ConvEntryInUse(qint32 spId, Result* ok = nullptr);
// Whether a code of one of its lines was sold or returned at the counter.
bool ConvCodesSold(qint32 spId, Result* ok = nullptr);
// Whether the code of one saved line was.
bool ConvLineInUse(qint32 spDetId, Result* ok = nullptr);

// Removes the conversion and its consumed-input document with their stock
// rows, entry-register rows and links in one transaction of the year; in
// the purchase mode (intDecide 1) the purchase with its stock rows, entry-
// register rows, accounts posting and both links.
Result DeleteConv(const purchase::DocLinks& links, int intDecide = 2);

// ---- Masters a line or the input takes ----------------------------------------------

struct ConvProduct {
    qint32 prdId = 0;
    QString code, name;
    qint32 packUnitId = 0;
    QString packUnitName;
    qint32 contUnitId = 0;
    QString contUnitName;
    double unitConv = 0;
    double minLevel = 0, reOrder = 0;
};
// The product master row with its two units' short names; prdId 0 when none.
ConvProduct ReadConvProduct(qint32 prdId, Result* ok = nullptr);

// LandRate of the product's latest line among the kinds up to the date.
double GetLastLandRate(qint16 newId, qint16 oldId, const QString& docIdList, qint32 prdId,
                       const QDate& date, Result* ok = nullptr);

struct UnitItem {
    QString name;
    qint32 id = 0;
};
// Every unit by short name, or the two units of a product.
QList<UnitItem> ConvUnits(qint32 prdId, Result* ok = nullptr);

}  // namespace stock::conversion
