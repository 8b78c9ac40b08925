#pragma once
// The fixed product of the sales-voucher layout, "My Product": found by name
// in the masters, or created there with a default product group.

#include <QString>
#include <QtGlobal>

namespace sales {

inline const QString kMyProduct = QStringLiteral("My Product");

// The product of that name (blanks around and letter case aside) in the
// masters; 0 when there is none or the read failed.
qint32 FindProductByName(const QString& name);

// Adds a product by name in one transaction of the masters connection: the
// name cut into pieces of 40 characters, each found or added in PrdMst1 to
// PrdMst5; the company's first product group (made as "All Products" under
// the first main group, itself made as "All Products" when there is none);
// the PrdMst row. The new PrdId, or 0 after the box of the failure.
qint32 AddPrdDefGrp(const QString& name, qint16 newId, qint16 oldId, const QString& cn);

}  // namespace sales
