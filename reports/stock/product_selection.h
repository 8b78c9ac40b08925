#pragma once
// What the product tree of the stock reports shows and what a run takes
// from it: the company's main groups, sub groups and (for the windows that
// show them) products, one query per level; the suppliers of the source
// combo; and the products of a run with their names, groups and unit.

#include <QString>
#include <vector>

#include "core/stock_figures.h"
#include "platform/db.h"

namespace reports::stock {

struct TreeProduct {
    qint32 id = 0;
    QString name;
};

struct TreeSubGroup {
    qint32 id = 0;
    QString name;
    std::vector<TreeProduct> products;
};

struct TreeMainGroup {
    qint32 id = 0;
    QString name;
    std::vector<TreeSubGroup> subGroups;
};

// The company's main groups by name, each with its sub groups by name and,
// with products, each sub group's products by name. Names as stored (an
// absent name reads empty).
platform::db::Result ReadProductTree(bool withProducts, std::vector<TreeMainGroup>* tree);

struct ProductSource {
    qint32 actId = 0;
    QString name;
};

// Every account that supplies at least one product, by name.
platform::db::Result ReadProductSources(std::vector<ProductSource>* sources);

// The account of the company whose name, trimmed and in upper case, is the
// typed text so trimmed, and that supplies at least one product; 0 when
// there is none. *storedName gets the account's name as stored.
qint32 FindProductSource(const QString& typed, QString* storedName,
                         platform::db::Result* ok = nullptr);

// A product of a run with what the reports show of it: name and groups
// trimmed and in upper case, code trimmed, the short name of its first unit
// and, when a location field is given, its value of that extra field.
struct RunProduct {
    qint32 prdId = 0;
    QString name, code, subGroup, mainGroup, unit, location;
};

// The company's lowest product extra-field id (0 when it has none).
qint32 FirstProductFieldId();

// The keys alone of ReadRunProducts, read from the product index: enough
// for a run to count its steps before the long reads.
platform::db::Result ReadRunProductIds(const std::vector<qint32>& subGroupIds, qint32 sourceActId,
                                       std::vector<qint32>* prdIds);

// The products of the sub groups (ids of the tree), of one supplier when
// sourceActId is above 0, in key order; none for no sub group.
platform::db::Result ReadRunProducts(const std::vector<qint32>& subGroupIds, qint32 sourceActId,
                                     qint32 locationFieldId, std::vector<RunProduct>* products);

// The keys alone of ReadListedProducts, in key order.
platform::db::Result ReadListedProductIds(const std::vector<qint32>& prdIds, qint32 sourceActId,
                                          std::vector<qint32>* keys);

// The products of the company among the ids, of one supplier when
// sourceActId is above 0, each once in the order of its first place among
// the ids; an id of no such product is left out.
platform::db::Result ReadListedProducts(const std::vector<qint32>& prdIds, qint32 sourceActId,
                                        qint32 locationFieldId, std::vector<RunProduct>* products);

// The scope of a stock figures pass over the products (distinct ids): above
// a few hundred products a pass reads the whole year rather than naming them.
core::ProductSet ProductSetOf(const std::vector<qint32>& prdIds);

// The products of the company among the ids (the masters' own keys), in
// no particular order, without location; ids of no product are absent.
platform::db::Result ReadProductsByIds(const std::vector<qint32>& prdIds,
                                       std::vector<RunProduct>* products);

}  // namespace reports::stock
