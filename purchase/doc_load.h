#pragma once
// A saved purchase-window document read whole for showing: its SP row, its
// lines in SrNo order as the grid shows them, its links, and a conversion's
// consumed input. The lines follow the grid's columns: amounts with two
// decimals, the selling-price methods spelled out, the code column by the
// company's code style.

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_store.h"
#include "purchase/purchase_document.h"

namespace purchase {

// A conversion's consumed input: product, quantity and unit.
struct ConversionInput {
    bool found = false;
    qint32 prdId = 0;
    QString prdCode;
    QString quantity;  // two decimals
    qint32 unitId = 0;
    QString unitName;
    // The wastage kept on the input's line: its quantity, unit and value.
    double wasteQty = 0;
    qint32 wasteUnitId = 0;
    QString wasteUnitName;
    double wasteValue = 0;
};

struct SavedDoc {
    bool found = false;
    QSqlRecord sp;              // the SP row
    QList<PurLine> lines;       // the saved lines, without the entry line
    QList<QSqlRecord> detRows;  // the same lines as stored
    DocLinks links;
    ConversionInput input;  // read for a conversion only
    // Every step that failed, in order: the window reports each and shows
    // what the other steps read.
    QList<platform::db::Result> failures;
};

// One saved SPDet row as a grid line. prdCode, prdName and unitName are the
// masters' texts of its product and unit.
PurLine LineOfSavedRow(const QSqlRecord& det, int codeStyle, const QString& prdCode,
                       const QString& prdName, const QString& unitName);

// Reads the document; found false when it has no header or no line (as the
// window's join of header and lines finds nothing). `result` gets the first
// failure; the document's `failures` holds them all.
SavedDoc LoadSavedDoc(qint32 spId, int codeStyle, platform::db::Result* result = nullptr);

// The totals of a shown document: its lines' sums, and the net from the
// gross and the saved footer and rounding (not recomputed).
PurTotals ShownTotals(const QList<PurLine>& lines, const PurFooter& footer);

// The less-other and add-other accounts kept in TPTName (five digits each);
// both 0 when the text is shorter than ten characters.
struct OtherAccounts {
    bool present = false;
    qint32 lessOther = 0;
    qint32 addOther = 0;
};
OtherAccounts OtherAccountsOf(const QString& tptName);

// The transfer status shown under the header.
QString TransferStatusText(int mOut, const QString& mdt);

}  // namespace purchase
