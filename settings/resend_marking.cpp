/*
 * Resets the Mout flag of whole master tables: ResendTables turns a group into its table names,
 * and MarkForResend runs one Update per name inside a single transaction.
 */
#include "settings/resend_marking.h"

namespace settings {

namespace db = platform::db;

QStringList ResendTables(ResendGroup group) {
    switch (group) {
        case ResendGroup::Products:
            return {QStringLiteral("PrdMst"),    QStringLiteral("PrdMst1"),
                    QStringLiteral("PrdMst2"),   QStringLiteral("PrdMst3"),
                    QStringLiteral("PrdMst4"),   QStringLiteral("PrdMst5"),
                    QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpMn")};
        case ResendGroup::Accounts:
            return {QStringLiteral("ActMst"), QStringLiteral("ActGrpMst"),
                    QStringLiteral("ActDet")};
        // Units shares the return below the switch, which also gives a result for a value outside
        // the enum.
        case ResendGroup::Units:
            break;
    }
    return {QStringLiteral("UnitMst")};
}

db::Result MarkForResend(ResendGroup group) {
    const QStringList tables = ResendTables(group);
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        // The first Update that fails ends the loop and its error becomes the result.
        for (const QString& table : tables)
            if (const db::Result marked =
                    db::exec(db::cnMst, QStringLiteral("Update %1 set Mout = 0").arg(table));
                !marked)
                return marked;
        return {};
    });
}

}  // namespace settings
