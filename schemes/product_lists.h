#pragma once
// The product groups and products of the working company (cnMst) as the
// scheme and incentive screens list them and find typed names back. Names
// are matched trimmed and without regard to letter case, and every typed
// text reaches SQL as a bound value.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace schemes {

struct NamedId {
    qint32 id = 0;
    QString name;
    QString code;  // products: PrdCode; empty for groups
};

// The company's main groups by name.
platform::db::Result ListMainGroups(QList<NamedId>* groups);
// The sub groups of a main group by name.
platform::db::Result ListSubGroups(qint32 mainGroupId, QList<NamedId>* groups);
// Every product of the company by name.
platform::db::Result ListProducts(QList<NamedId>* products);
// The products of a sub group by name.
platform::db::Result ListGroupProducts(qint32 subGroupId, QList<NamedId>* products);

// The id of the main group, sub group (any of the company) or product whose
// name is the text, trimmed and in any case; 0 when none.
qint32 MainGroupIdByName(const QString& text, platform::db::Result* result = nullptr);
qint32 SubGroupIdByName(const QString& text, platform::db::Result* result = nullptr);
qint32 ProductIdByName(const QString& text, platform::db::Result* result = nullptr);

// Names and parents by id; the empty text or 0 when there is no such row.
QString MainGroupName(qint32 mainGroupId);
QString SubGroupName(qint32 subGroupId);
qint32 MainGroupOfSubGroup(qint32 subGroupId);
qint32 SubGroupOfProduct(qint32 prdId);
// The product's name trimmed and in upper case, as the product lists hold it.
QString ProductTrimmedName(qint32 prdId);

}  // namespace schemes
