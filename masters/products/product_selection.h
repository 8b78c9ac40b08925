#pragma once
// What the product selection popup of the bill grids reads: the company's
// main groups, parts lists and products for its lists, the sub groups and
// products of a chosen group, and the product picked by its name. Every
// read is limited to the working company.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products {

struct PickItem {
    qint32 id = 0;
    QString name;
};

struct SelectionLists {
    QList<PickItem> mainGroups;  // in stored order
    QList<PickItem> parts[5];    // PrdMst1 .. PrdMst5, in stored order
    QList<PickItem> products;    // by name
};

// Reads every list the popup holds; a list that fails is left empty and its
// failure returned after the others were read.
platform::db::Result ReadSelectionLists(qint16 newId, SelectionLists* lists);

// The sub groups of a main group, in stored order.
platform::db::Result ReadSubGroups(qint32 mainGroupId, qint16 newId, QList<PickItem>* groups);
// The products of a main group (by its name) or of a sub group, by name.
platform::db::Result ReadMainGroupProducts(const QString& mainGroupName, qint16 newId,
                                           QList<PickItem>* products);
platform::db::Result ReadSubGroupProducts(qint32 subGroupId, qint16 newId,
                                          QList<PickItem>* products);

// Ids by name, compared trimmed and upper-cased; 0 when there is none.
qint32 MainGroupIdByName(const QString& name, qint16 newId);
qint32 SubGroupIdByName(const QString& name, qint16 newId);
qint32 ProductIdByName(const QString& name, qint16 newId);

struct PickedProduct {
    qint32 unit1Id = 0;
    QString code;
    qint32 partIds[5] = {0, 0, 0, 0, 0};
};
// The product's first unit, code and part ids; false when there is none.
bool ReadPickedProduct(qint32 prdId, PickedProduct* product);

}  // namespace products
