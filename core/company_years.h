#pragma once
// The company's financial years as OldMst lists them, and what the masters
// need of each year's file: where it lies and whether a query finds a row in
// it. Used by the deletes that must look at every year, not the open one.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db.h"

namespace core {

struct CompanyYear {
    qint16 oldId = 0;
    QDate from, to;
    QString dbName;
};

// The company's years in the order OldMst gives them.
platform::db::Result ReadCompanyYears(qint16 newId, QList<CompanyYear>* years);

// A year's file lies in the program folder: only the name that DbName gives
// counts, so that a stored row can never point a check elsewhere.
QString YearFilePath(const QString& dbName);

// Whether the query finds a row; a table the year does not have finds none.
// False with *failed set when the year cannot be read.
bool FindsRow(const QString& cn, const QString& sql, const QVariantList& values, bool* failed);

}  // namespace core
