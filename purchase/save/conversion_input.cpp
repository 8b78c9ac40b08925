/*
 * Writes the input side of a conversion as a document of its own: an SP header, one SPDet line
 * and, unless stock is off, an SF1 header with one SF2 line. WriteConsumedInput opens the header
 * first because the other rows hang on its key, then copies the output's header over it. The keys
 * travel in DocLinks, which is updated as rows are created. All writes go to the year database,
 * and a failure returns at once with the earlier writes still in place, so the caller has to hold
 * a transaction.
 */
#include "purchase/save/conversion_input.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kYear = QLatin1String(db::cnYear);
constexpr int kInputDocId = kConversionInDocId;

// The key comes from the table's present maximum, so the row must be inserted before another key
// of that table is asked for.
qint32 nextKey(const QString& sql, db::Result* read) {
    return static_cast<qint32>(core::GetNextId(kYear, sql, {}, read));
}

// The input's header: every column of the output's, but its own kind, no
// party or accounts, and the input quantity and unit where the output keeps
// its discount.
db::Result copyHeader(const ConsumedInput& in, qint32 inSpId) {
    // Works from whatever columns SP has, so a column added to the table is copied without a
    // change here. The output's header must already be saved, since it is read back by outSpId.
    QSqlQuery q;
    if (db::Result r =
            db::select(kYear, QStringLiteral("Select * from SP where SPId = ?"), {in.outSpId}, &q);
        !r)
        return r;
    if (!q.next()) return db::DbError{0, QStringLiteral("The conversion's header is missing")};
    const QSqlRecord output = q.record();
    q.finish();
    // The keys are in lower case because the field names are lowered before the lookup; an entry
    // in any other case would never match. An input of 40 in unit 3 is stored as discrate 40 and
    // discval 3, whatever discount the output has.
    const QHash<QString, QVariant> own{
        {QStringLiteral("docid"), kInputDocId},
        {QStringLiteral("grp1id"), 0},
        {QStringLiteral("act1id"), 0},
        {QStringLiteral("grp2id"), 0},
        {QStringLiteral("act2id"), 0},
        {QStringLiteral("cntid"), 0},
        {QStringLiteral("discrate"), in.qty},
        {QStringLiteral("discval"), in.unitId},
        {QStringLiteral("tptname"), QString(QLatin1String(""))},
    };
    // These identify the input's own row. Copying spid would give it the output's key, and the
    // prefix and number were settled when the row was inserted.
    const QStringList kept{QStringLiteral("spid"), QStringLiteral("docpref"),
                           QStringLiteral("docno")};
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < output.count(); ++i) {
        const QString name = output.fieldName(i);
        const QString key = name.toLower();
        if (kept.contains(key)) continue;
        sets << name + QStringLiteral(" = ?");
        values << (own.contains(key) ? own.value(key) : output.value(i));
    }
    // Must come last, since it fills the placeholder of the where clause after all the column
    // values.
    values << inSpId;
    return db::exec(kYear,
                    QStringLiteral("Update SP set ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" where SPId = ?"),
                    values);
}

// The input's header row: a new one under the output's prefix and number,
// or the edited one, which must still be there.
db::Result openHeader(const ConsumedInput& in, DocLinks* links, bool* gone) {
    // An edited document whose row has vanished sets *gone and still returns success, so callers
    // have to test both. A link of 0 or less counts as vanished without a query.
    db::Result r;
    if (in.newDoc) {
        links->inSpId = nextKey(QStringLiteral("Select Max(SPId) from SP"), &r);
        if (!r) return r;
        return db::exec(kYear,
                        QStringLiteral("Insert into SP (SPId, DocPref, DocNo) values (?, ?, ?)"),
                        {links->inSpId, in.docPref, in.docNo});
    }
    const bool there = links->inSpId > 0 &&
                       core::IsRecExist(kYear, QStringLiteral("Select SPId from SP where SPId = ?"),
                                        {links->inSpId}, &r);
    if (r && !there) *gone = true;
    return r;
}

// The stock header, or without stock the removal of the one it had.
db::Result writeStockHeader(const ConsumedInput& in, qint32* sf1Id) {
    // Leaves *sf1Id at 0 without stock, otherwise at the key of a row that exists. A link whose
    // SF1 row is missing gets a new row and key instead of an update that would match nothing.
    db::Result r;
    if (in.noStock) {
        if (*sf1Id > 0)
            for (const QString& sql : {QStringLiteral("Delete from SF1 where SF1Id = ?"),
                                       QStringLiteral("Delete from SF2 where SF1Id = ?")})
                if (r = db::exec(kYear, sql, {*sf1Id}); !r) return r;
        *sf1Id = 0;
        return {};
    }
    const bool there =
        *sf1Id > 0 &&
        core::IsRecExist(kYear, QStringLiteral("Select SF1Id from SF1 where SF1Id = ?"), {*sf1Id},
                         &r);
    if (!r) return r;
    if (!there) {
        *sf1Id = nextKey(QStringLiteral("Select Max(SF1Id) from SF1"), &r);
        if (!r) return r;
        if (r = db::exec(
                kYear, QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo) values (?, ?, ?)"),
                {*sf1Id, in.docPref, in.docNo});
            !r)
            return r;
    }
    // Company, year, status and location come from the working context here, whereas the SP header
    // takes its columns from the output document.
    const core::WorkingContext& c = core::ctx();
    return db::exec(
        kYear,
        QStringLiteral("Update SF1 set NewId = ?, OldId = ?, DocId = ?, DocDate = ?, "
                       "PartyId = ?, LinkId = 0, SttsId = ?, LocId = ? where SF1Id = ?"),
        {c.intNewId, c.intOldId, kInputDocId, platform::vb::StoredDate(in.docDate), in.partyId,
         c.strSttsId.toInt(), c.intLocId, *sf1Id});
}

// The one line: the document's first, or a new one.
db::Result writeLine(const ConsumedInput& in, qint32 inSpId, YearSerials& serials) {
    // An existing line is updated in place, so its SPDetId stays valid for rows that refer to it
    // and its serial can be kept.
    QSqlQuery q;
    if (db::Result r =
            db::select(kYear,
                       QStringLiteral("Select SPDetId, PrdExt4 from SPDet where SPId = ? "
                                      "order by SrNo, SPDetId limit 1"),
                       {inSpId}, &q);
        !r)
        return r;
    const bool found = q.next();
    qint32 detId = found ? q.value(0).toInt() : 0;
    const QString before = found ? q.value(1).toString() : QString();
    q.finish();
    db::Result r;
    if (!found) {
        detId = nextKey(QStringLiteral("Select Max(SPDetId) from SPDet"), &r);
        if (!r) return r;
        if (r = db::exec(kYear, QStringLiteral("Insert into SPDet (SPDetId, SPId) values (?, ?)"),
                         {detId, inSpId});
            !r)
            return r;
    }
    // An existing line keeps a serial that reads above 0, such as "000017". A new line takes the
    // next one: after a largest serial of 41 it gets "000042". If the largest serial can't be
    // read, the save stops before the line is filled.
    const QString serial = serials.Give(before, !found, &r);
    if (!r) return r;
    // Sets the columns that the input doesn't use to 0 or empty text, so a reused line carries
    // nothing over from its last save. The waste value is stored in Rate, with the waste quantity
    // and unit in Qty1 and Unit1Id.
    return db::exec(
        kYear,
        QStringLiteral("Update SPDet set SrNo = 1, PrdId = ?, Qty = ?, UnitId = ?, Rate = ?, "
                       "MRPRate = 0, PrdExt4 = ?, RetlCode = '', TaxType = '', DRemark = '', "
                       "RgEntNo = '', RgPgNo = '', PrdExt3 = '', PrdExt5 = '', Disc1Rate = 0, "
                       "Disc1Val = 0, Disc2Rate = 0, Disc2Val = 0, ExRate = 0, SalesRate = 0, "
                       "ExPUnit = 0, AddRate1 = 0, AddVal1 = 0, STRate = 0, STVal = 0, "
                       "LessRate1 = 0, LessVal1 = 0, WSRate = 0, LandRate = 0, Qty1 = ?, "
                       "Unit1Id = ?, Qty2 = 0, Qty3 = 0, Qty4 = 0 where SPDetId = ?"),
        {in.prdId, in.qty, in.unitId, in.wasteValue, serial, in.wasteQty, in.wasteUnitId, detId});
}

}  // namespace

db::Result WriteConsumedInput(const ConsumedInput& in, YearSerials& serials, DocLinks* links,
                              bool* gone) {
    *gone = false;
    // When *gone is set, the result is a success and nothing has been written.
    if (db::Result r = openHeader(in, links, gone); !r || *gone) return r;
    if (db::Result r = copyHeader(in, links->inSpId); !r) return r;
    if (db::Result r = writeStockHeader(in, &links->inSF1Id); !r) return r;
    // The stock line is inserted afresh below, so an edited document must lose its old SF2 rows or
    // its quantity would count twice. Its code register rows are removed too, and no new ones are
    // added here.
    if (!in.newDoc) {
        if (links->inSF1Id > 0)
            if (db::Result r = db::exec(kYear, QStringLiteral("Delete from SF2 where SF1Id = ?"),
                                        {links->inSF1Id});
                !r)
                return r;
        if (db::Result r = db::exec(kYear, QStringLiteral("Delete from PrdEntDet where SPId = ?"),
                                    {links->inSpId});
            !r)
            return r;
    }
    if (db::Result r = writeLine(in, links->inSpId, serials); !r) return r;
    // Without stock, writeStockHeader has already set inSF1Id to 0, so there is no header for an
    // SF2 row to belong to.
    if (in.noStock) return {};
    db::Result r;
    const qint32 sf2Id = nextKey(QStringLiteral("Select Max(SF2Id) from SF2"), &r);
    if (!r) return r;
    return db::exec(kYear,
                    QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                                   "values (?, ?, 0, ?, ?, ?, 0)"),
                    {sf2Id, links->inSF1Id, in.prdId, in.qty, in.unitId});
}

}  // namespace purchase
