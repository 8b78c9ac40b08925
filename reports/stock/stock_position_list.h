#pragma once
// The lines of the stock position list window: a run of StkPos by main
// group, sub group and product name, each product with its stock, levels,
// deficit and excess, with the stock, deficit and excess totals of the sub
// group, the main group and the run.

#include <QDate>
#include <QString>
#include <vector>

#include "platform/db.h"
#include "reports/stock/grouped_lines.h"
#include "reports/stock/stock_position.h"

namespace reports::stock {

enum StkPosColumn {
    PosProduct,
    PosCode,
    PosUnit,
    PosBalStk,
    PosMinLevel,
    PosDificit,
    PosMaxLevel,
    PosOverStk,
    PosPrdId,
    PosColumnCount
};

// " Stock position  As On Date : 30/06/2024"
QString StkPosHeading(const QDate& date);

platform::db::Result ReadStkPosRun(qint32 runId, std::vector<StkPosRow>* rows);

std::vector<ListLine> StkPosLines(const std::vector<StkPosRow>& rows);

}  // namespace reports::stock
