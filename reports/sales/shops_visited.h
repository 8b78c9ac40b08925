#pragma once
// The shops-visited list without widgets: for the accounts of one group
// (the shops), the number of bills each got in a period and the date of its
// first, for every salesman or one, then the total and the number of shops
// visited. The bills come from one grouped query over the period.
#include <QDate>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

struct ShopsVisitedChoice {
    qint32 groupId = 0;
    qint32 salesman = 0;  // 0: every salesman
    QDate from, to;
};

// One row of the list: "Name", "No of Bills", "First Bill Date".
struct ShopsVisitedRow {
    QString name, bills, firstDate;
    bool operator==(const ShopsVisitedRow&) const = default;
};

// The shops in the order of their names, each with its name and a blank, its
// bills (empty when none) and its first bill's date as "dd-MMM-yyyy"; then
// "Total ", a blank row, "Numbers of shops visited" and a blank row. The
// progress steps once per shop.
platform::db::Result ReadShopsVisited(const ShopsVisitedChoice& choice,
                                      QList<ShopsVisitedRow>* rows,
                                      const core::RowProgress& progress = {});

// The account groups by name, each with its id.
platform::db::Result ReadAccountGroups(EntryList* out);

// The two headings of the window.
QString ShopsVisitedHeading(const QDate& from, const QDate& to);
QString ShopsVisitedGroupHeading(const QString& group, const QString& salesman);

}  // namespace reports::sales
