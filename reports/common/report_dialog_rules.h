#pragma once
// What the report dialogs of the sales registers, the account registers and
// the bill-wise reports share, without widgets: the dates of the selection
// formula, the period and company clauses, the company formulas, each
// dialog's picker format and default dates, the three date checks with their
// messages, and the file-name step of the destination. A dialog names its
// row of the tables and calls these; its own screen stays thin.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/reports/report_run.h"

namespace reports::common {

// "date(2024,04,09)": the date as the report engine's selection formula reads it.
QString DateClause(const QDate& date);

// "{T.DocDate} >= date(...) and {T.DocDate} <= date(...)" on the table.
QString PeriodClause(const QString& table, const QDate& from, const QDate& to);

// " and {T.OldId}=n and {T.NewId}=n" for the working company and year, and
// with status " and {T.SttsId}='s'".
QString CompanyYearClause(const QString& table, bool withStatus = false);

// A named formula: the name, "= '", the value and "'". The value goes whole,
// an apostrophe in it included; the engine reads up to the last quote.
QString FormulaText(const QString& name, const QString& value);

// The company block in the order the dialogs hand it: "CompName",
// "CompAdd1", "CompCity", "CompPin", then for the sales registers
// "CompAdd2" and "CompPhone1".
QStringList CompanyFormulas(bool salesFamily);

// How a dialog sets its pickers at load.
enum class DefaultDates {
    TodayToday,
    FinToFinTo,
    StartToday,
    StartFinTo,
    StartFitFin,
    StartEnd,
    Design,
};

struct DialogDates {
    QString format;  // the pickers' display format; empty keeps the design's
    DefaultDates defaults = DefaultDates::Design;
};

// The row of a dialog by its name (the design's for a name not listed).
DialogDates DialogDatesOf(const QString& dialog);

// The from and to dates a dialog starts with on the given day; a FitFinDate
// default shows its box when the day lies outside the year.
QPair<QDate, QDate> DefaultPeriod(DefaultDates defaults, const QDate& today);

// The order check at Ok, with its message; equal dates pass.
enum class OrderCheck { None, ToDateGreater, ToDateGreaterSpaced, FromNotGreater };
bool CheckDateOrder(OrderCheck check, const QDate& from, const QDate& to);

// Which date lies outside the selected year ("Out of financial year."
// shown): 1 the from-date, 2 the to-date; 0 when both lie inside.
int CheckInYear(const QDate& from, const QDate& to);

// The destination step: Screen 0, Printer 1, File 2 with the typed name. An
// empty name gives "Please enter correct file name." and nothing.
std::optional<platform::reports::Destination> CheckDestination(int option, const QString& fileName);

// The box of a failed report run: "Following file is missing." with the
// template's path for a missing template, else tag, description, number
// and source.
void ShowReportError(const platform::reports::ReportError& error, const QString& tag,
                     const QString& templatePath, const QString& title);

}  // namespace reports::common
