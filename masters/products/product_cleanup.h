#pragma once
// Removing the products that nothing uses: the list of the company's
// products that no financial year of the company names (document lines,
// stock movements, opening and physical stock, product entries, book
// loans), and the removal of one of them together with its log row in the
// change-log table PrdDel.

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace products {

struct CleanupProduct {
    qint32 prdId = 0;
    QString name;
    qint32 partIds[5] = {0, 0, 0, 0, 0};
};

// The company's products, by name, that no year of the company uses. A year
// whose file cannot be read is a failure: nothing can be called unused then.
platform::db::Result ListUnusedProducts(qint16 newId, QList<CleanupProduct>* products,
                                        const core::RowProgress& progress = {});

enum class CleanupOutcome { Deleted, AlreadyGone, InUse };

// Removes the product when no year uses it now (tested again): its PrdMst
// row, the entries of the five parts lists that no other product names, its
// extra-field values, suppliers, second-language row, its own rate rows and
// its bar codes, with one PrdDel row naming it (date "MM-dd-yyyy", time
// "HH:MM" of `at`). Either all of this is written or none of it.
platform::db::Result DeleteUnusedProduct(qint32 prdId, qint16 newId, const QDateTime& at,
                                         CleanupOutcome* outcome);

}  // namespace products
