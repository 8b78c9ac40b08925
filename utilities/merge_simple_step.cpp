/*
 * Walks the rows of a step's source query and turns each name into a destination id, adding the
 * names that have none. The destination's names and next free id are read first and kept up to
 * date in memory during the walk. The hooks run in a set order: prepare once, then per row values
 * (only for a row that is added) and after.
 */
#include "utilities/merge_simple_step.h"

#include "platform/statement_cache.h"

namespace utilities {

namespace db = platform::db;

qint64 RunSimpleStep(MergeSession& s, const SimpleStep& step) {
    qint64 count = 0;
    s.bar1(0, 0);
    if (step.optionalTable &&
        !(db::hasTable(s.srcMst(), step.table) && db::hasTable(s.dstMst(), step.table))) {
        s.log.line(step.logText + QString::number(count));
        return count;
    }
    const bool ok = InStepTransaction(s.dstMst(), step.tag, [&]() -> db::Result {
        if (step.prepare)
            if (const db::Result r = step.prepare(); !r) return r;
        NameIndex names;
        if (const db::Result r = names.load(s.dstMst(), step.table, step.idColumn, step.nameColumn,
                                            step.companyColumn, s.newId);
            !r)
            return r;
        qint64 next = 0;
        // Read once; the walk then counts up, so a largest id of 40 with floor 1 gives the added
        // rows 41, 42 and so on.
        if (const db::Result r = NextKey(s.dstMst(), step.table, step.idColumn, step.floor, &next);
            !r)
            return r;
        SourceRows rows;
        const QVariantList sourceValues =
            step.sourceByCompany ? QVariantList{s.source.newId} : QVariantList{};
        if (const db::Result r = rows.open(s.srcMst(), step.sourceSql, sourceValues); !r) return r;
        int walked = 0;
        while (rows.next()) {
            const QString name = rows.text(step.nameColumn);
            qint64 dstId = names.find(name);
            if (dstId == 0) {
                dstId = next++;
                if (const db::Result r =
                        db::execCached(s.dstMst(), step.insertSql, step.values(dstId, rows));
                    !r)
                    return r;
                // Lets a name repeated in the source find this row instead of being added twice.
                names.add(name, dstId);
                ++count;
            }
            if (step.after)
                if (const db::Result r = step.after(rows, dstId); !r) return r;
            s.bar1(++walked, rows.count());
        }
        return {};
    });
    if (!ok) count = 0;
    s.log.line(step.logText + QString::number(count));
    return count;
}

}  // namespace utilities
