#pragma once
// The update of the opening stock's valuation rates from a company and year
// of any data folder: products are matched by name, the rates of the chosen
// kind are read set-wise from the other files (which are only read) and the
// year's opening-stock rows are rewritten in one transaction.

#include <QDate>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace stock::opening {

// Where the rates come from: the folder's system file, the company's masters
// and the year's file.
struct RateSource {
    QString folder;
    qint16 newId = 0;
    qint16 oldId = 0;  // 0 when no year is usable
    QString systemPath, mastersPath, yearPath;
    QString caption;  // the company and the year's dates, for the window
};

enum class RateSourceState { Selected, NoSystemDb, NoYearDb, Failed };

// The folder's system file, whatever the case of its name; empty when none.
QString SourceSystemFile(const QString& folder);

// Takes the company and year of the folder as the source: its files, and the
// caption "name  \n (From dd-MMM-yyyy  To dd-MMM-yyyy)". A year whose file is
// missing (or whose row is missing) leaves oldId 0.
RateSourceState FindRateSource(const QString& folder, qint16 newId, qint16 oldId,
                               RateSource* source, platform::db::Result* result = nullptr);

// The options of "Calculate Value By".
enum RateOption : int {
    LastPurchaseRate = 0,
    LastSalesRate = 1,
    MasterPurchaseRate = 2,
    MasterSalesRate = 3,
    LastRevisedPurchaseRate = 4,
};

enum class RateUpdateState { Updated, NoOpeningStock, Failed };

// Rewrites OpStk.Rate of every opening-stock row of the working company and
// year with the source's rate of the option, dated up to the date; a rate of
// 0 (after the source year's opening rate where the option falls back on it)
// leaves the row's own. One transaction of the year: all or nothing. One
// step of the progress per row, updated or not.
RateUpdateState UpOpStkRate(const RateSource& source, int option, const QDate& upTo,
                            platform::db::Result* result = nullptr, int* updated = nullptr,
                            const core::RowProgress& progress = {});

}  // namespace stock::opening
