#pragma once
// What the bill-wise reports hand the report engine: the company block of
// their templates, the party's formulas and the address lines a letter
// carries, and the run of one work-table run over the work database.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/reports/report_run.h"

namespace accounts::registers {

// The report kinds of one party's bill-wise outstanding.
enum class BillWiseKind { Pending, Adjusted, PendingLetter };

// The template of a kind.
QString BillWiseTemplate(BillWiseKind kind);

// Formulas 1 to 6: the company's name, address, city, pin and phones.
QStringList BillWiseCompanyFormulas();

// The party's address lines of a letter (ActDet): "ActAdd1" to "ActAdd3",
// "ActCity" and "ActPhone"; empty values when the party has no row.
QStringList PartyAddressFormulas(qint32 actId);

// The formulas of one party's run: the company, the account's name, the
// as-on date and, by kind, the interest rate or the party's address.
QStringList BillWiseFormulas(BillWiseKind kind, const QString& accountName, const QDate& asOn,
                             const QString& rateText, qint32 actId);

// The formulas of a group's run: the company, "Bills receivable of ",
// "Bills payable of " or "Bills of " the group, and the as-on date.
QStringList GroupFormulas(const QString& sidePhrase, const QString& groupName, const QDate& asOn);

// The formulas of a party's ageing: the company, the account's name, the
// as-on date, the three limits as numbers ("Days1=' 30'"), slot 12 unset,
// and the captions of the four columns ("below 30", "30 to 60", "60 to 90",
// "above 90") from the limits as typed.
QStringList AgeingFormulas(const QString& accountName, const QDate& asOn, const QString& days1,
                           const QString& days2, const QString& days3);

// The groups the group report lists: the company's groups of the types of
// assets, liabilities, employees and persons, by name.
QList<QPair<qint32, QString>> BillWiseGroups(qint16 newId);

// The run of the template over one TmpBW run, read from the work database.
platform::reports::ReportRun BillWiseRun(const QString& templateName, qint32 runId,
                                         const QStringList& formulas);

}  // namespace accounts::registers
