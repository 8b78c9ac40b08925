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

// The first checks of the save: name, its and the code's uniqueness within
// the company, the levels, the sub group and the unit.
EntryRefusal CheckProductEntry(const ProductEntry& entry, qint16 newId);

// The further checks: the conversion factor and, for a changed product,
// a change of number control that the year's documents forbid.
// wasNumberControlled: the product's flag as it was read.
EntryRefusal CheckConversionAndControl(const ProductEntry& entry, bool wasNumberControlled,
                                       qint16 newId, qint16 oldId);

// The type value stored for a caption ("" for an unknown caption).
QString ProductTypeOf(const QString& caption);

// Saves the product in one transaction of the masters connection (a new
// product takes the maximum id plus one into entry.prdId), then renames its
// bar-code entries. Nothing is renamed unless the masters commit succeeded;
// a failure rolls back everything begun. *notBegun (may be null) tells
// that the masters transaction could not even begin.
platform::db::Result SaveProductEntry(ProductEntry& entry, qint16 newId, qint16 locId,
                                      bool* notBegun = nullptr);

// Looks up a part text in list n (1 to 5) of the company, compared trimmed
// and upper-cased: *partId its id (0 when absent) and *stored its name.
platform::db::Result FindPart(int n, qint16 newId, const QString& typed, qint32* partId,
                              QString* stored);
// Adds the first 40 characters of the text to list n at once; *partId the
// new id.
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
