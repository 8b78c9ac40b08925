/*
 * Keeps the year's code register in step with a saved purchase line. SaveCodeRegister first finds
 * or creates the code's PrdEnt row and overwrites it with the line's product and rates, then adds
 * a PrdEntDet row that points to it. The key found in the first step links the two. Each step
 * returns its failure at once, so the caller must roll back its transaction to undo a PrdEnt row
 * already written.
 */
#include "purchase/save/code_register.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;

namespace {

// The key of the code's PrdEnt row, a new one when it has none; 0 after a
// failure.
qint64 RegisterKey(const QString& code, bool* added, db::Result* result) {
    // The code is bound twice, uppercased once by the database and once by Qt, so a match is still
    // found where the two treat a letter differently. If several rows match, the lowest key is
    // taken.
    QSqlQuery query;
    *result = db::select(db::cnYear,
                         QStringLiteral("Select PrdEntId from PrdEnt where upper(trim(RgEntNo)) in "
                                        "(upper(?), ?) order by PrdEntId limit 1"),
                         {code.trimmed(), code.trimmed().toUpper()}, &query);
    if (!*result) return 0;
    *added = !query.next();
    if (!*added) return static_cast<qint64>(core::NumVal(query.value(0)));
    return core::GetNextId(db::cnYear, QStringLiteral("Select Max(PrdEntId) from PrdEnt"), {},
                           result);
}

db::Result WriteRegisterRow(const RegisterLine& line, qint64* prdEntId) {
    bool added = false;
    db::Result step;
    *prdEntId = RegisterKey(line.code, &added, &step);
    if (!step) return step;
    // A new code gets a row with only its key; the update below fills it, so new and known codes
    // share the same statements.
    if (added)
        if (step = db::exec(db::cnYear, QStringLiteral("Insert into PrdEnt (PrdEntId) values (?)"),
                            {*prdEntId});
            !step)
            return step;
    // Here LocId is left out of the update, so a known code keeps the location it had.
    if (!line.writesLocation)
        return db::exec(db::cnYear,
                        QStringLiteral("Update PrdEnt set PrdId = ?, RgEntNo = ?, RgPgNo = '', "
                                       "PrdExt3 = '', PrdExt4 = ?, PrdExt5 = ? where PrdEntId = ?"),
                        {line.prdId, line.code, line.purRate, line.mrp, *prdEntId});
    return db::exec(db::cnYear,
                    QStringLiteral("Update PrdEnt set PrdId = ?, RgEntNo = ?, RgPgNo = '', "
                                   "PrdExt3 = '', PrdExt4 = ?, PrdExt5 = ?, LocId = ? "
                                   "where PrdEntId = ?"),
                    {line.prdId, line.code, line.purRate, line.mrp, line.locId, *prdEntId});
}

// Adds a row on each call and looks for no earlier one. Saving a document again therefore needs
// its old PrdEntDet rows deleted first, or the line is registered twice.
db::Result AddRegisterLine(const RegisterLine& line, qint64 prdEntId) {
    db::Result keyRead;
    const qint64 key = core::GetNextId(
        db::cnYear, QStringLiteral("Select Max(PrdEntDetId) from PrdEntDet"), {}, &keyRead);
    if (!keyRead) return keyRead;
    // Qt binds a null QString as SQL NULL, so a null prefix is swapped for an empty, non-null one.
    return db::exec(
        db::cnYear,
        QStringLiteral("Insert into PrdEntDet (PrdEntDetId, PrdEntId, DocId, SPId, "
                       "SPDetId, SF1Id, SF2Id, DocDate, DocPref, DocNo, PrdQty, "
                       "UnitId, PrdRate) values (?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, "
                       "?)"),
        {key, prdEntId, line.docId, line.spId, line.spDetId, platform::vb::StoredDate(line.docDate),
         line.docPref.isNull() ? QString(QLatin1String("")) : line.docPref, line.docNo, line.qty,
         line.unitId, line.purRate});
}

}  // namespace

db::Result SaveCodeRegister(const RegisterLine& line) {
    qint64 prdEntId = 0;
    if (db::Result written = WriteRegisterRow(line, &prdEntId); !written) return written;
    return AddRegisterLine(line, prdEntId);
}

}  // namespace purchase
