/*
 * Inserts rows straight into the year and code databases, without running the purchase save, so
 * that a test can start from a stored document. AddSavedPurchase writes the SP header first
 * because the link rows, lines and batches carry its id, and reads the links back last.
 * SellBatchOf comes after it, as it looks up a batch that the purchase entered. The working year
 * must already be open for both.
 */
#pragma once
// A saved purchase in the working year as the purchase save leaves it: the
// header, its lines with their retail codes, the batches they entered, the
// stock movement and accounts posting with their link rows, a bill-wise item
// of a credit purchase, and the codes in the code database.

#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include "platform/db.h"
#include "purchase/doc_store.h"
#include "support/rate_fixture.h"

namespace purchase_testing {

// Callers use the result as the key of the new row, so a parent row has to be added before the
// rows that refer to it.
inline qint32 AddRow(const char* cn, const QString& table, const QString& key,
                     const QVariantMap& columns) {
    return testing_support::RateFixture::insertRow(QLatin1String(cn), table, key, columns);
}

// Reads the first column of the first row, so it serves Max and Min queries as well as counts. A
// query that fails or gives no row returns -1, while a NULL result reads as 0.
inline qint64 CountRows(const char* cn, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q;
    if (!platform::db::select(QLatin1String(cn), sql, values, &q) || !q.next()) return -1;
    return q.value(0).toLongLong();
}

struct SavedPurchase {
    qint32 spId = 0;
    purchase::DocLinks links;
};

// A purchase of type 134 numbered prefix/number, on the party (1 for cash),
// one line per retail code.
inline SavedPurchase AddSavedPurchase(qint16 newId, qint16 oldId, const QString& prefix,
                                      qint32 number, qint32 actId, const QStringList& codes,
                                      qint16 docId = 134) {
    SavedPurchase p;
    const QString date = QStringLiteral("2024-04-10 00:00:00");
    // The party goes into both Act1Id and CNTId. A test of a cash purchase with a named supplier
    // has to change CNTId afterwards.
    p.spId = AddRow(platform::db::cnYear, QStringLiteral("SP"), QStringLiteral("SPId"),
                    {{"NewId", newId},
                     {"OldId", oldId},
                     {"DocId", docId},
                     {"DocPref", prefix},
                     {"DocNo", number},
                     {"DocDate", date},
                     {"Act1Id", actId},
                     {"CNTId", actId}});
    const qint32 sf1 = AddRow(platform::db::cnYear, QStringLiteral("SF1"), QStringLiteral("SF1Id"),
                              {{"NewId", newId}});
    AddRow(platform::db::cnYear, QStringLiteral("SF2"), QStringLiteral("SF2Id"), {{"SF1Id", sf1}});
    const qint32 file1 = AddRow(platform::db::cnYear, QStringLiteral("File1"),
                                QStringLiteral("File1Id"), {{"NewId", newId}});
    AddRow(platform::db::cnYear, QStringLiteral("File2"), QStringLiteral("File2Id"),
           {{"File1Id", file1}});
    // The two link rows differ in EngnId: 1 leads to the File1 row and 2 to the SF1 row. Both name
    // this purchase as first and last, so each link covers one document.
    const qint32 linkAcc =
        AddRow(platform::db::cnYear, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"),
               {{"MdlId", 2},
                {"EngnId", 1},
                {"MdlFrTrnId", p.spId},
                {"MdlToTrnId", p.spId},
                {"EngnFrTrnId", file1}});
    const qint32 linkStk =
        AddRow(platform::db::cnYear, QStringLiteral("MdlsDefM"), QStringLiteral("MdlDefMId"),
               {{"MdlId", 2},
                {"EngnId", 2},
                {"MdlFrTrnId", p.spId},
                {"MdlToTrnId", p.spId},
                {"EngnFrTrnId", sf1}});
    int srNo = 0;
    for (const QString& code : codes) {
        // Each line is one unit at 10, so two codes make a purchase of 20. Discount and tax
        // columns are not written here.
        const qint32 det =
            AddRow(platform::db::cnYear, QStringLiteral("SPDet"), QStringLiteral("SPDetId"),
                   {{"SPId", p.spId},
                    {"SrNo", ++srNo},
                    {"PrdId", 1},
                    {"RetlCode", code},
                    {"Qty", 1},
                    {"Rate", 10}});
        // One above the highest PrdEntDetId, or 1 in an empty table. It is read before the insert,
        // so that each line enters a batch of its own.
        const qint32 batch =
            CountRows(platform::db::cnYear, QStringLiteral("Select IfNull(Max(PrdEntDetId), 0) + 1 "
                                                           "from PrdEntDet"));
        AddRow(platform::db::cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
               {{"PrdEntId", batch}, {"DocId", docId}, {"SPId", p.spId}, {"SPDetId", det}});
        // The code row is filed under type 134 whatever docId was passed.
        AddRow(platform::db::cnCD, QStringLiteral("CDMst"), QStringLiteral("CDId"),
               {{"NewId", newId}, {"DocId", 134}, {"RetlCode", code}, {"PrdId", 1}});
    }
    // Party 1 is cash and gets no bill-wise item. The amount of 100 is fixed and does not follow
    // the lines.
    if (actId != 1)
        AddRow(platform::db::cnYear, QStringLiteral("AgA1"), QStringLiteral("AgA1Id"),
               {{"NewId", newId},
                {"OldId", oldId},
                {"LocId", 0},
                {"DocId", docId},
                {"DocPref", prefix},
                {"DocNo", number},
                {"ActId", actId},
                {"ActEffect", "2"},
                {"DocAmt", 100}});
    // Has to follow the MdlsDefM inserts, or there would be no links to read.
    p.links = purchase::ReadDocLinks(p.spId);
    return p;
}

// A counter document of the kind that uses the batch of a purchase line.
inline void SellBatchOf(qint32 purchaseSpId, qint16 docId) {
    // Min picks one batch, the lowest, so the other lines of a longer purchase stay unsold.
    const qint32 batch = CountRows(platform::db::cnYear,
                                   QStringLiteral("Select Min(PrdEntId) from PrdEntDet "
                                                  "where SPId = ?"),
                                   {purchaseSpId});
    // The row shares only the batch number with the purchase. SPId 0 keeps it from being counted
    // among the purchase's own rows.
    AddRow(platform::db::cnYear, QStringLiteral("PrdEntDet"), QStringLiteral("PrdEntDetId"),
           {{"PrdEntId", batch}, {"DocId", docId}, {"SPId", 0}});
}

}  // namespace purchase_testing
