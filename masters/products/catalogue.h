#pragma once
// The company's catalogue as the explorer shows it: main groups by name,
// each with its sub groups by name, each with its products by name. Sub
// groups of no main group of the company and products of no such sub group
// are left out. Also the look-ups the explorer makes for one product.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace products {

struct CatalogueProduct {
    qint32 id = 0;
    QString name;
};

struct CatalogueSubGroup {
    qint32 id = 0;
    QString name;
    QList<CatalogueProduct> products;
};

struct CatalogueMainGroup {
    qint32 id = 0;
    QString name;
    QList<CatalogueSubGroup> subGroups;
};

platform::db::Result ReadCatalogue(qint16 newId, QList<CatalogueMainGroup>* catalogue);

// The sub group and main group of a product (0 when missing).
struct ProductPlace {
    qint32 subGroupId = 0;
    qint32 mainGroupId = 0;
};
ProductPlace PlaceOfProduct(qint32 prdId);

// The short name of the product's first unit; empty when it has none.
QString UnitShortNameOfProduct(qint32 prdId);

}  // namespace products
