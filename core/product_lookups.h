#pragma once
// A product of the company found by its code or its name, and the code and
// name of a product: codes and names match without regard to case or the
// blanks around them. Every value is bound; the statements are kept
// prepared, since entry grids ask once per line typed.

#include <QString>
#include <QtGlobal>

#include "platform/db.h"

namespace core {

// The first product of the company with that code (name); 0 when none.
qint32 FindProductByCode(qint16 newId, const QString& code, platform::db::Result* result = nullptr);
qint32 FindProductByName(qint16 newId, const QString& name, platform::db::Result* result = nullptr);

// The product's PrdCode and PrdName; empty when it is gone.
QString ProductCode(qint32 prdId);
QString ProductName(qint32 prdId);

}  // namespace core
