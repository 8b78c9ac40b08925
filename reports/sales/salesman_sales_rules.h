#pragma once
// The sales and return report by salesman without widgets: the counter cash
// bills and returns of a period, all of them (mode 1) or by salesman (mode
// 2, all salesmen or one), with their template, title and data files.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/reports/report_run.h"

namespace reports::sales {

// Mode 2 is by salesman; any other mode lists all bills and returns.
// `salesman`: none for "All", else the salesman's account id.
QString SalesNReturnFormula(int mode, const QDate& from, const QDate& to,
                            std::optional<qint32> salesman);

QString SalesNReturnTitle(int mode, const QDate& from, const QDate& to);

platform::reports::ReportRun SalesNReturnRun(int mode, const QDate& from, const QDate& to,
                                             std::optional<qint32> salesman);

}  // namespace reports::sales
