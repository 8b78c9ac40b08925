#pragma once
// The customer master's records: a customer with its one address and its
// kinds, read for display and saved in one transaction of the contacts
// database; the lists the master offers; the checks of a typed code,
// profession, address kind and city; the customer's ledger account found
// by name or added; and the customer list print. Typed texts reach SQL only
// as bound values.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "sales/counter_lists.h"

namespace sales {

// The lists of the master: cities (company masters), contact kinds,
// professions and address kinds (contacts), each by name.
ItemList ReadCities(platform::db::Result* result = nullptr);
ItemList ReadContactTypes(platform::db::Result* result = nullptr);
ItemList ReadProfessions(platform::db::Result* result = nullptr);
ItemList ReadAddressTypes(platform::db::Result* result = nullptr);

// Whether another contact (of any company) has the code, compared trimmed
// and in any case; an empty code is never taken.
bool CodeTaken(const QString& code, qint32 exceptCntId, platform::db::Result* result = nullptr);
// The id of a profession, address kind or city by its name (trimmed, any
// case); 0 when there is none.
qint32 FindProfession(const QString& name, platform::db::Result* result = nullptr);
qint32 FindAddressType(const QString& name, platform::db::Result* result = nullptr);
qint32 FindCity(const QString& name, platform::db::Result* result = nullptr);

// One customer as the master shows and saves it: the names, code and
// profession of CNTMst, its one CNTAdd row and its kinds (CNTTypeDet).
struct CustomerRecord {
    qint32 cntId = 0;  // 0 for a new customer
    QString code, fName, mName, lName;
    qint32 profnId = 0;
    qint32 addId = 0;
    QString add1, add2, add3;
    qint32 cityId = 0;
    QString phone;
    QList<qint32> typeIds;
    qint32 actId = 0;  // read only: the linked ledger account
};

// The customer with its first address and kinds; cntId 0 when there is none.
CustomerRecord LoadCustomerRecord(qint32 cntId, platform::db::Result* result = nullptr);

// What a save did: the customer's id, and the failure of the account step,
// which the save survives.
struct CustomerSaveOutcome {
    platform::db::Result result;
    qint32 cntId = 0;
    platform::db::Result accountResult;
};

// Adds (cntId 0) or changes the customer in one transaction of the contacts
// database: the CNTMst row (texts cut to their widths, both dates today), a
// fresh address row and fresh kind rows, the customer's family, business,
// extra and related rows removed. A change keeps the customer's account.
// With addAccount the customer's ledger account is found by name or added
// (AddCntAct, in the masters' own transaction) and linked. On failure
// nothing of the contacts is written; a code or name holding a control
// character fails before anything is written (core/name_checks.h).
CustomerSaveOutcome SaveCustomerRecord(const CustomerRecord& record, bool addAccount, qint16 newId,
                                       qint16 oldId, qint16 userId, const QDate& today);

// The account name of a customer: first, middle and last name trimmed,
// joined by one blank each (an empty middle name leaves two), in capitals.
QString CustomerAccountName(const QString& first, const QString& middle, const QString& last);
// The name handed back to the counter: the trimmed parts joined without
// blanks ("RamKDas").
QString JoinedCustomerName(const QString& first, const QString& middle, const QString& last);

// The account of that name (any case) linked to the customer, else a new
// account of the name in group 4 of the company and year; 0 with the error
// on failure, or with the refusal of a name holding a control character.
// An account of the name that belongs to another contact stays his: the
// customer's account is then the one named "NAME (CODE)" (or, failing that,
// "NAME (id)"), found or made the same way.
qint32 AddCntAct(qint32 cntId, const QString& accountName, const QString& code, qint16 newId,
                 qint16 oldId, qint16 userId, const QDate& today, platform::db::Result* result);

// One line of the customer search: the first name alone, the code and the
// id, for every contact of every company whose first name is not empty, in
// table order.
struct CustomerSearchRow {
    QString firstName;
    QString code;
    qint32 cntId = 0;
};
QList<CustomerSearchRow> ListCustomersForSearch(platform::db::Result* result = nullptr);
// Whether the contacts table holds any row at all.
bool AnyContact(platform::db::Result* result = nullptr);

// The customer list of the company ("rptCustMst.rpt" in the print folder).
platform::reports::ReportRun CustomerListReport();

}  // namespace sales
