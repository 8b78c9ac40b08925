#pragma once
// The carry of coded stock into the next year: every retail code of the
// company's year still in stock at its end becomes one line of the next
// year's document of type 147 ("Stock Carried from last year"), which
// replaces the one an earlier carry wrote, in one transaction of the next
// year's file.

#include <QDate>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace stock::opening {

// The next year of a company: the year whose first day follows `yrEnd`.
struct NextYear {
    qint16 oldId = 0;
    QDate from;
    QString dbName;
    QString path;  // the file in the program folder
};

enum class NextYearState { Found, NotGenerated, FileMissing, Failed };

// Finds the next year and its file; a failed read is told in *result.
NextYearState FindNxtYr(qint16 newId, const QDate& yrEnd, NextYear* next,
                        platform::db::Result* result = nullptr);
// The box of a next year that was not found (none for Found).
void TellNextYearState(NextYearState state, const NextYear& next);

// One carried code: its last line's product, unit and Qty3, the balance,
// the serial and the rates of its first purchase or carried line.
struct CarryLine {
    QString code;
    qint32 prdId = 0;
    qint32 unitId = 0;
    double qty3 = 0;
    double qty = 0;
    int srNo = 0;
    double rate = 0, mrpRate = 0, saleRate = 0, qty4 = 0, wsRate = 0, landRate = 0;
    bool operator==(const CarryLine&) const = default;
};

// The one grouped query of the codes' balances (values: company, year,
// company, year): per code, in code order, its text, its last line's
// product, unit and Qty3, its rows, its balance (which may be 0 or less) and
// its source line's Rate, MRPRate, SalesRate, ExRate, Qty4, WSRate and
// LandRate.
const QString& CarryBalancesSql();

// The codes of the year (purchases, counter sales returns and carried
// stock in; counter bills and credit invoices out; the opening stock by its
// code) with a balance above 0, in code order, read by one grouped query.
platform::db::Result ReadCarryLines(qint16 newId, qint16 oldId, QList<CarryLine>* lines);

// Writes the carried document into the next year, replacing the earlier
// one; no document when there is no line. One transaction of that file.
// One step of the progress per line written.
platform::db::Result CarryStkNxtYr(qint16 newId, qint16 oldId, const NextYear& next,
                                   int* carried = nullptr, const core::RowProgress& progress = {});

}  // namespace stock::opening
