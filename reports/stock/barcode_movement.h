#pragma once
// The bar-code-wise stock movement: for each product of the chosen sub
// groups, each of its retail codes and each distinct rate of that code on
// the chosen basis, the code's opening, receipts and issues by kind, its
// balance and the balance's value at that rate, written into the work table
// StkBarCodeMov under a run id of its own.
//
// The codes and their rates come from one read of CDMst, the quantities of
// all codes from one read of the year's lines; the rows go in through one
// prepared insert in one IMMEDIATE transaction of the work connection, which
// also takes the run id. Only the figures whose column switch is on are
// written (the balance always); the others stay Null.

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/db.h"
#include "reports/stock/column_switches.h"
#include "reports/stock/stock_movement.h"

namespace reports::stock {

// The CDMst rate a row is valued at: the purchase rate (for the landing rate
// too), the MRP or the sale rate.
enum class BarCodeRateBasis { LandingRate = 0, PurchaseRate = 1, Mrp = 2, SalesRate = 3 };

// The choices of the product mode that apply (period, sub groups, source,
// closing and movement filters, receipt and issue kinds), and the rate of
// the codes. An empty kinds list counts no receipts / issues.
struct BarCodeMovOptions : StkMntOptions {
    BarCodeRateBasis codeBasis = BarCodeRateBasis::LandingRate;
};

// The figures of a row, in the table's order.
enum BarCodeFigure {
    FigOpening,
    FigPurchase,
    FigSalesRet,
    FigExcess,
    FigReceived,
    FigSales,
    FigPurchaseRet,
    FigShortage,
    FigIssued,
    FigBalance,
    FigStkValue,
    BarCodeFigureCount
};
// The switch of a figure.
StkColumn SwitchOfFigure(BarCodeFigure figure);

// One row of StkBarCodeMov; a figure switched off is absent.
struct BarCodeMovRow {
    qint32 prdId = 0;
    QString prdName, prdCode, prdSubGrp, prdMnGrp;
    double rate = 0;
    std::array<std::optional<double>, BarCodeFigureCount> figures{};
    double figure(BarCodeFigure f) const { return figures[f].value_or(0.0); }
};

// The rows of a run, products in key order, their codes by code and the
// rates of each code in ascending order.
platform::db::Result ComputeBarCodeMov(const BarCodeMovOptions& options,
                                       const StkColSwitches& switches,
                                       std::vector<BarCodeMovRow>* rows);

// Writes a new run in place of oldRunId; gives the new id (also for a run
// without rows), or 0 when anything failed and nothing was changed.
qint32 RunBarCodeMov(const BarCodeMovOptions& options, const StkColSwitches& switches,
                     qint32 oldRunId, platform::db::Result* result = nullptr);

// The rows of a run by main group, sub group and name (then code and rate).
platform::db::Result ReadBarCodeMovRun(qint32 runId, std::vector<BarCodeMovRow>* rows);

platform::db::Result DeleteBarCodeMovRun(qint32 runId);

}  // namespace reports::stock
