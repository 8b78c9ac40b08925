#pragma once
// Who a counter bill is for and who sold it: the customer by name or code,
// the customer's ledger account (found, linked or added), the account's
// credit days and balance text, and the salesman by code or name. Every
// typed name and code reaches SQL as a bound value.

#include <QDate>
#include <QString>

#include "platform/db.h"

namespace sales {

// How a screen's customer list writes a name: the counter's trimmed first,
// middle and last names with no blank between them; the MRP screen's first,
// middle and last names between single blanks with the code in parentheses
// right after ("ASHA  RAO(C7)"), of the company only; the retail bills' first,
// middle and last names between single blanks ("ASHA  RAO"), of the customers
// that have an account.
enum class CustomerNameForm { Joined, NamesAndCode, Spaced };

// The customer whose name in the form equals the text, trimmed and in any
// letter case; 0 when there is none.
qint32 FindCustomerByName(const QString& text, platform::db::Result* result = nullptr,
                          CustomerNameForm form = CustomerNameForm::Joined, qint16 newId = 0);

struct CustomerRow {
    qint32 cntId = 0;
    QString code;
    QString fName, mName, lName;
    qint32 actId = 0;
};
// The customer with an account whose code equals the text (trimmed, any
// case); cntId 0 when none.
CustomerRow FindCustomerByCode(const QString& code, platform::db::Result* result = nullptr);
// The company's contact whose code equals the text (trimmed, any case),
// with or without an account, else the contact of that code shared by every
// company (NewId 0, as the walk-in customer ships); cntId 0 when none.
CustomerRow FindContactByCode(const QString& code, qint16 newId,
                              platform::db::Result* result = nullptr);
// The customer by id; cntId 0 when none.
CustomerRow ReadCustomer(qint32 cntId, platform::db::Result* result = nullptr);

// The customer's ledger account for posting: its own when it exists; else an
// account of the customer's name, linked to the customer; else a new account
// of that name in group 4 (id 31 or more) of the company and year, linked to
// the customer too. A failed
// write gives 0 with the error, as does a name holding a control character
// (core/name_checks.h), which is never stored.
qint32 SrchAddAct(qint32 cntId, const QString& name, qint16 newId, qint16 oldId,
                  platform::db::Result* result);

// The credit days of an account; the empty text when it has no limit row.
QString CreditDays(qint32 actId, platform::db::Result* result = nullptr);

// The account's name and closing balance at the date, as "Name (12.00 Dr)".
QString AccountWithBalance(qint32 actId, const QDate& date);
// "Account Balance : " and the closing balance at the date; "Account
// Balance : 0" for no account.
QString AccountBalanceText(qint32 actId, const QDate& date);

// The salesman (group 23 of the company, or of any company when
// everyCompany) of a code or a name, trimmed and in any case; 0 when none.
qint32 FindSalesmanByCode(const QString& code, qint16 newId, platform::db::Result* result = nullptr,
                          bool everyCompany = false);
qint32 FindSalesmanByName(const QString& name, qint16 newId, platform::db::Result* result = nullptr,
                          bool everyCompany = false);
// A salesman's code.
QString SalesmanCode(qint32 actId);

}  // namespace sales
