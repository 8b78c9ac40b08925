/*
 * Holds the one WorkingContext the program shares, built on first use, and joins ids into SQL
 * condition text.
 */
#include "core/context.h"

namespace core {

WorkingContext& ctx() {
    static WorkingContext context;
    return context;
}

// Ids 3 and 7 with "1" give: NewId = 3 And OldId = 7 And SttsId = '1'.
QString BuildIdCond(qint16 newId, qint16 oldId, const QString& sttsId) {
    return QStringLiteral("NewId = ") + QString::number(newId) + QStringLiteral(" And") +
           QStringLiteral(" OldId = ") + QString::number(oldId) + QStringLiteral(" And ") +
           QStringLiteral("SttsId = '") + sttsId + QStringLiteral("'");
}

}  // namespace core
