#pragma once
// The lines of the two stock movement list windows, from a run of StkMnt
// read back in group order: the detailed list (stocks, receipts, issues,
// rate and value) and the simple one (location, closing stock and value).

#include <QDate>
#include <QString>
#include <vector>

#include "platform/db.h"
#include "reports/stock/grouped_lines.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

// The run a list window shows, as its report window hands it over.
struct StkMntSource {
    qint32 runId = 0;
    QDate startDate, endDate;
    bool withRate = false;
};

// The rows of a run by main group, sub group and name.
platform::db::Result ReadStkMntRun(qint32 runId, std::vector<StkMntRow>* rows);

// " Stock Movement  From : 01/05/2024 To : 30/06/2024  "
QString StkMntHeading(const StkMntSource& source);

// Columns of the detailed list.
enum DetailColumn {
    DetProducts,
    DetCode,
    DetUnit,
    DetOpStk,
    DetRecd,
    DetIsud,
    DetClosing,
    DetRate,
    DetValue,
    DetPrdId,
    DetColumnCount
};
// Columns of the simple list.
enum SimpleColumn {
    SmplProducts,
    SmplCode,
    SmplUnit,
    SmplLocation,
    SmplClosing,
    SmplValue,
    SmplPrdId,
    SmplColumnCount
};

// The detailed lines; a stock that is not positive is worth 0 unless
// negativeValued (the company's option).
std::vector<ListLine> DetailedStkMntLines(const std::vector<StkMntRow>& rows, bool negativeValued);
// The simple lines; a stock that is not positive is always worth 0.
std::vector<ListLine> SimpleStkMntLines(const std::vector<StkMntRow>& rows);

}  // namespace reports::stock
