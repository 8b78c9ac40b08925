#pragma once
// Bar-code labels: the rows a document or the opening stock offers, the
// layout a company printed last (LabelSet, one row per company), and the
// work table TblPrintLbl filled with one row per label to print.

#include <QDate>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace purchase {

inline constexpr int kOpeningStockDoc = 85;
inline constexpr int kLabelLayouts = 8;

// One row of the label list: the number of labels and what fills them.
struct LabelRow {
    QString count;  // the number of labels, as typed
    QString prdName;
    qint32 prdId = 0;
    qint32 detId = 0;  // SPDet.SPDetId, or OpStk.OpStkId for opening stock
    QString retlCode;
    QString wsQty;
    QString wsRate;
    QString prodCode;
    bool ticked = true;
};

// The lines of document trnId with labels above 0 in serial order; for
// opening stock (docId 85) every row of lblSql.
platform::db::Result ListLabelRows(int docId, qint32 trnId, const QString& lblSql,
                                   QList<LabelRow>* rows);

// The company's layout, 1 to 8; 0 when it has none yet.
int ReadLabelLayout(qint16 newId);
// Remembers the company's layout: its row rewritten, or added.
platform::db::Result SaveLabelLayout(qint16 newId, int layout);
// The report file of a layout ("RptPrdLbl310.rpt" ...); empty for none.
QString LabelLayoutFile(int layout);

// The tax text of a label: "VAT " for tax type 1, then a blank, the rate
// and "%", cut to 15 characters.
QString LabelTaxText(int taxType, double rate);

struct LabelFill {
    int docId = 0;
    int blanks = 0;   // label positions of the sheet already used
    qint32 spId = 0;  // the document whose extra fields print
    QString billNo;
    QDate date;                  // of the tax look-up
    core::RowProgress progress;  // one step per list row, ticked or not
};

// Empties the work tables and writes the labels of the ticked rows, blank
// ones first, in one transaction.
platform::db::Result FillLabelTable(const QList<LabelRow>& rows, const LabelFill& fill);
platform::db::Result ClearLabelTable();

}  // namespace purchase
