#pragma once
// The user-wise sales report without widgets: the counter cash bills and
// credit invoices of a period, of all users or one, in one of four layouts,
// each a template; the combined and date-wise layouts hand their subreport
// "UsrSum" the same selection over its own data files.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/reports/report_run.h"

namespace reports::sales {

enum class UserLayout { Detail, Summary, Combined, DateWise };

struct SalesUser {
    qint32 userId = 0;
    QString userName;
};

// "{SP.DocDate} >= DateTime(y,m,d) and {SP.DocDate} <= DateTime(y,m,d) "
// with both kinds in parentheses, and " and {SP.UserId} =" with the user.
QString UserSalesFormula(const QDate& from, const QDate& to, const std::optional<SalesUser>& user);

QString UserSalesTemplate(UserLayout layout);

// The whole run: template, formulas 0 to 4 (5 with a user), the layout's
// data files and, for Combined and Date Wise, the subreport.
platform::reports::ReportRun UserSalesRun(UserLayout layout, const QDate& from, const QDate& to,
                                          const std::optional<SalesUser>& user);

}  // namespace reports::sales
