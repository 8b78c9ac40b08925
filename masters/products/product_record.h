#pragma once
// The product record: what every product form shares about a PrdMst row
// beyond the row itself: the product types, the code a new product of a sub
// group is offered, the name composed from the five parts, and the tests that
// keep names and codes unique within the company (trimmed, any case).

#include <QString>
#include <QStringList>
#include <QVector>

namespace products {

// Product types as the type box lists them and Prdtype stores them.
struct ProductType {
    QString value;
    QString caption;
};
const QVector<ProductType>& ProductTypes();
inline const QString kDefaultProductType = QStringLiteral("3");  // "Finished"

// The code offered to a new product of a sub group: the sub group's code
// followed by the lowest serial that no product code of the company uses, of
// three digits, or four when the company option of code generation is "3";
// the empty text when the option is "2" (no code is generated) or when every
// serial is taken.
QString NextPrdCode(qint32 prdGrpId, qint16 newId, const QString& codeGeneration);
// The same for the working company, with its option read from NewMst.
QString NextPrdCode(qint32 prdGrpId);

// The name made of the parts: part 1, then "-" and each of parts 2 to 5 that
// is not empty.
QString PrdNameFromParts(const QStringList& parts);

// Whether another product of the company has the name, or (when the code is
// not empty) the code, compared trimmed and in any case. excludePrdId: the
// product being changed, 0 for a new one. A failed test counts as no row,
// after the library's box.
bool PrdNameExists(const QString& name, qint16 newId, qint32 excludePrdId = 0);
bool PrdCodeExists(const QString& code, qint16 newId, qint32 excludePrdId = 0);

}  // namespace products
