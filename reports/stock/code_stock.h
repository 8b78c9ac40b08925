#pragma once
// The code and rate-wise stock: the retail codes of the company (CDMst)
// with their purchase, sale and MRP rates and, by the list chosen, each
// code's opening quantity of the year, written into TempTbl for
// "RptRetlStkCode.rpt" (arranged by code) or "RptRetlStk.rpt" (by product).
// The codes come in one ordered read, the opening quantities of all codes in
// one grouped read.

#include <QDate>
#include <QString>
#include <vector>

#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/stock/temp_tbl_rows.h"

namespace reports::stock {

enum class CodeStockList {
    LatestCode,      // each product's highest code, quantity 0
    DifferentRates,  // offered but never chosen: writes nothing
    SameCode,        // codes held by two rows or more, each row, quantity 0
    AllCodes,        // each code once with its opening quantity
    InStock,         // those of AllCodes whose quantity is above 0
};

struct CodeStockOptions {
    qint32 prdId = 0;  // 0: every product
    QString code;      // one code, matched trimmed and in any case; empty: all
    CodeStockList list = CodeStockList::InStock;
    core::RowProgress progress;  // one step per code row read
};

platform::db::Result ComputeCodeStock(const CodeStockOptions& options,
                                      std::vector<TempTblRow>* rows);

// Replaces TempTbl by the run's rows.
platform::db::Result RunCodeStock(const CodeStockOptions& options);

// The template run; an empty file name sends it to the window or the printer
// as the destination says.
struct CodeStockReport {
    QDate asOn;
    bool productWise = false;
    platform::reports::Destination destination = platform::reports::Destination::Window;
    QString fileName;
};
platform::reports::ReportRun CodeStockReportRun(const CodeStockReport& report);

}  // namespace reports::stock
