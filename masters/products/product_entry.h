#pragma once
// The product a product entry form saves: its PrdMst columns, its
// second-language name, its extra-field values and suppliers; the checks
// before the save and the save itself. The form only moves texts between
// its controls and this record.

#include <QList>
#include <QString>

#include "masters/products/product_grids.h"
#include "platform/db.h"

namespace products {

struct ProductEntry {
    qint32 prdId = 0;  // 0: a new product
    QString name;
    QString description;
    QString typeCaption;  // "Raw" ... "Special"
    QString code;
    qint32 prdGrpId = 0;  // 0: no sub group chosen
    qint32 unit1Id = 0;   // 0: no unit chosen
    qint32 unit2Id = 0;
    QString conversion;
    QString minLevel;
    QString maxLevel;
    QString reorder;
    bool numberControl = false;
    qint32 partIds[5] = {0, 0, 0, 0, 0};
    QString nameOL;
    QString specOL;
    QList<ExtraFieldRow> fields;
    QList<SupplierRow> suppliers;
};

// A refused entry: the message, its box title and the control to focus.
struct EntryRefusal {
    QString message;
    QString title;
    QString control;
    int icon = 64;  // information
    bool refused() const { return !message.isEmpty(); }
};

// The first checks of the save: name, a name and code without control
// characters, their uniqueness within the company, the levels, the sub group and the unit.
EntryRefusal CheckProductEntry(const ProductEntry& entry, qint16 newId);

// The further checks: the conversion factor and, for a changed product,
// a change of number control that the year's documents forbid.
// wasNumberControlled: the product's flag as it was read.
EntryRefusal CheckConversionAndControl(const ProductEntry& entry, bool wasNumberControlled,
                                       qint16 newId, qint16 oldId);

// The type value stored for a caption ("" for an unknown caption).
QString ProductTypeOf(const QString& caption);

// Saves the product in one transaction of the masters connection (a new
// product takes the maximum id plus one into entry.prdId) and renames its
// bar-code entries in one of the code database, committed right after the
// masters: the product and the rename are stored together or not at all,
// but for a failure of that last commit, when the product is stored and
// its bar codes keep the old name (*codesKeptOldName, may be null, tells
// it; the result is the failure). *notBegun (may be null) tells that the
// masters transaction could not even begin.
platform::db::Result SaveProductEntry(ProductEntry& entry, qint16 newId, qint16 locId,
                                      bool* notBegun = nullptr, bool* codesKeptOldName = nullptr);

// The small form, where the product's name is also its part-1 entry.
// Its first checks: the name, its uniqueness among the other products and,
// for a new product, among the part-1 entries; the code, the levels, the
// sub group and the unit.
EntryRefusal CheckSmallProductEntry(const ProductEntry& entry, qint16 newId);
// Saves the product and its suppliers in one transaction of the masters
// connection (its extra-field values, second unit and second-language name
// are left as they are). A new product gets a part-1 entry of its name; a
// changed one renames its entry, or gets an entry of its own when it had
// none or shares it with another product. entry.prdId and entry.partIds[0]
// take the ids written. The bar codes are renamed as SaveProductEntry does.
platform::db::Result SaveSmallProductEntry(ProductEntry& entry, qint16 newId, qint16 locId,
                                           bool* notBegun = nullptr,
                                           bool* codesKeptOldName = nullptr);

// Looks up a part text in list n (1 to 5) of the company, compared trimmed
// and upper-cased: *partId its id (0 when absent) and *stored its name.
platform::db::Result FindPart(int n, qint16 newId, const QString& typed, qint32* partId,
                              QString* stored);
// Adds the first 40 characters of the text to list n at once; *partId the
// new id. A text holding a control character is refused and nothing added.
platform::db::Result AddPart(int n, qint16 newId, qint16 locId, const QString& typed,
                             qint32* partId);

// Reads a stored product into *entry (its PrdMst columns, part ids and
// second-language name; the grids read their own rows). *found false when
// there is no such product.
platform::db::Result ReadProductEntry(qint32 prdId, ProductEntry* entry, bool* found);

// The type caption of a stored Prdtype ("3": "Finished"); another value as
// stored.
QString ProductTypeCaption(const QString& value);

// The stored name of entry partId of list n (1 to 5); "" when none.
QString PartNameOf(int n, qint32 partId);

}  // namespace products
