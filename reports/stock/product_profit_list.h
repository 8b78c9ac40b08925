#pragma once
// The lines of the product-wise profit list window: a run of PrdPrft by
// main group, group and product, each opened by a header line, the product's
// rows, and the received and issued quantities and profit of the product,
// the group and the main group, then a blank line and " Total Profit".
//
// A group ends where the next row's main group or group differs (trimmed,
// without regard to case), and the end of the run closes every open group,
// as in the stock ledger list.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "reports/stock/product_profit.h"

namespace reports::stock {

enum class ProfitLineKind {
    Blank,
    MainHeader,
    SubHeader,
    ProductHeader,
    Row,
    ProductTotal,
    SubTotal,
    MainTotal,
    TotalProfit
};

struct ProfitLine {
    ProfitLineKind kind = ProfitLineKind::Row;
    QStringList cells;
};

enum ProfitColumn {
    PftDate,
    PftDocNo,
    PftType,
    PftParticulars,
    PftRecQty,
    PftRecRate,
    PftIsuQty,
    PftIsuRate,
    PftBalQty,
    PftProfit,
    PftTrnId,
    PftDocId,
    PftMdlId,
    PftColumnCount
};

// " Stock Ledger  From : 01/04/2024 To : 30/06/2024  "
QString PrdPrftHeading(const QDate& startDate, const QDate& endDate);

// The list's lines; *totalProfit gets the run's profit.
std::vector<ProfitLine> PrdPrftLines(const std::vector<PrdPrftRow>& rows, ProfitKind kind,
                                     double* totalProfit = nullptr);

}  // namespace reports::stock
