/*
 * Reads and removes the rows that hang on one purchase document in the year database, and tells
 * whether its goods have already been used or sold. ReadDocLinks gathers the related row ids into
 * a DocLinks; DeleteDocRows later turns those ids into a list of single-id statements and runs
 * them in order. An id of 0 means "no such row" all along that path. The reads share firstValue,
 * which gives an invalid value both for no row and for a failed read, so only the result argument
 * tells the two apart.
 */
#include "purchase/doc_store.h"

#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace purchase {

namespace db = platform::db;

namespace {

const QString kYear = QLatin1String(db::cnYear);

// Keeps the first failure of several reads for the caller.
void keepFailure(db::Result* to, const db::Result& run) {
    // Copies a failure only while *to is still ok, so a later failing read can't hide the first
    // cause. With a null pointer the failure is dropped.
    if (to && to->ok() && !run) *to = run;
}

// The first value of the first row (an invalid value when there is none).
QVariant firstValue(const QString& sql, const QVariantList& values, db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(kYear, sql, values, &q);
    keepFailure(result, run);
    // The query is stepped only after a successful run; a failure and an empty answer both come
    // back as an invalid QVariant, which toInt() turns into 0.
    return run && q.next() ? q.value(0) : QVariant();
}

// The link row of a document to one engine (1 accounts, 2 stock) and the
// engine's row it names.
void readLink(qint32 spId, int engineId, qint32* linkId, qint32* engineRowId, db::Result* result) {
    *linkId = firstValue(QStringLiteral("Select MdlDefMId from MdlsDefM where MdlId = 2 And "
                                        "EngnId = ? And MdlFrTrnId = ?"),
                         {engineId, spId}, result)
                  .toInt();
    *engineRowId = *linkId == 0 ? 0
                                : firstValue(QStringLiteral("Select EngnFrTrnId from MdlsDefM "
                                                            "where MdlDefMId = ?"),
                                             {*linkId}, result)
                                      .toInt();
}

}  // namespace

// Passes no result, so a failed read gives the same empty text as a kind without documents.
QString LatestPrefix(qint16 newId, qint16 oldId, qint16 docId) {
    return firstValue(QStringLiteral("Select DocPref from SP where DocId = ? and NewId = ? and "
                                     "OldId = ? order by DocDate desc limit 1"),
                      {docId, newId, oldId}, nullptr)
        .toString();
}

// A failed read doesn't stop the later ones; the id concerned just stays 0. DeleteDocRows would
// then skip that row, so check the result before using the links for a delete.
DocLinks ReadDocLinks(qint32 spId, db::Result* result) {
    DocLinks links;
    links.trnId = spId;
    readLink(spId, 1, &links.linkAccId, &links.file1Id, result);
    readLink(spId, 2, &links.linkStkId, &links.sf1Id, result);
    QSqlQuery q;
    const db::Result head = db::select(
        kYear, QStringLiteral("Select DocId, NewId, OldId, DocPref, DocNo from SP where SPId = ?"),
        {spId}, &q);
    keepFailure(result, head);
    // For a document that isn't a conversion's output, the three ids of the input document stay 0.
    if (!head || !q.next() || q.value(0).toInt() != kConversionOutDocId) return links;
    // The two halves of a conversion are matched by prefix and number, not by a stored id. The
    // prefix is bound twice, upper-cased once by the database and once by Qt, so that either form
    // may match: a prefix of " ab " finds one stored as "AB".
    links.inSpId =
        firstValue(QStringLiteral("Select SPId from SP where NewId = ? and OldId = ? "
                                  "and DocId = ? and Trim(Upper(DocPref)) in (upper(?), ?) "
                                  "and DocNo = ?"),
                   {q.value(1), q.value(2), kConversionInDocId, q.value(3).toString().trimmed(),
                    q.value(3).toString().trimmed().toUpper(), q.value(4)},
                   result)
            .toInt();
    if (links.inSpId > 0) readLink(links.inSpId, 2, &links.inLinkStkId, &links.inSF1Id, result);
    return links;
}

// E finds the batches the document entered, U the rows of the same PrdEntId written by the three
// counter kinds. One such row is enough to make the answer false; a failed read gives true, with
// the error only in the result.
bool BatchesUnused(qint32 spId, db::Result* result) {
    const QVariant use = firstValue(
        QStringLiteral("Select U.PrdEntDetId from PrdEntDet E, PrdEntDet U where E.SPId = ? and "
                       "U.PrdEntId = E.PrdEntId and U.DocId in (135, 141, 142)"),
        {spId}, result);
    return !use.isValid();
}

// Lines with a blank code are left out, since otherwise two lines without a bar code would count
// as the same goods. A failed read gives false.
bool BarCodeSold(qint32 spId, db::Result* result) {
    const QVariant sale =
        firstValue(QStringLiteral("Select S.SPId from SPDet D, SPDet SD, SP S where D.SPId = ? and "
                                  "Trim(D.RetlCode) <> '' and SD.RetlCode = D.RetlCode and "
                                  "S.SPId = SD.SPId and S.DocId in (135, 141, 142)"),
                   {spId}, result);
    return sale.isValid();
}

// Trim serves only to drop blank codes; the others are returned as stored, spaces included. The
// list is also empty when the read fails.
QStringList DocRetailCodes(qint32 spId, db::Result* result) {
    QStringList codes;
    QSqlQuery q;
    const db::Result run = db::select(kYear,
                                      QStringLiteral("Select Distinct RetlCode from SPDet where "
                                                     "SPId = ? and Trim(RetlCode) <> ''"),
                                      {spId}, &q);
    keepFailure(result, run);
    while (run && q.next()) codes << q.value(0).toString();
    return codes;
}

namespace {

using Step = std::pair<QString, qint32>;

// The statements of one document's rows: its extra fields, lines and header.
QList<Step> documentRows(qint32 spId, bool withExtras) {
    // The dependent rows are deleted before the SP header whose SPId they carry.
    QList<Step> steps;
    if (withExtras) steps << Step{QStringLiteral("Delete from SPDetExt where SPId = ?"), spId};
    steps << Step{QStringLiteral("Delete from SPDet where SPId = ?"), spId}
          << Step{QStringLiteral("Delete from SP where SPId = ?"), spId};
    return steps;
}

QList<Step> movementRows(qint32 sf1Id) {
    return {{QStringLiteral("Delete from SF2 where SF1Id = ?"), sf1Id},
            {QStringLiteral("Delete from SF1 where SF1Id = ?"), sf1Id}};
}

QList<Step> postingRows(qint32 file1Id) {
    return {{QStringLiteral("Delete from File2 where File1Id = ?"), file1Id},
            {QStringLiteral("Delete from File1 where File1Id = ?"), file1Id}};
}

Step batchRows(qint32 spId) {
    return {QStringLiteral("Delete from PrdEntDet where SPId = ?"), spId};
}

Step linkRow(qint32 linkId) {
    return {QStringLiteral("Delete from MdlsDefM where MdlDefMId = ?"), linkId};
}

// Ids of 0 are left in the list on purpose: DeleteDocRows skips them, so no mode has to test which
// rows exist.
QList<Step> stepsOfMode(int mode, const DocLinks& l) {
    QList<Step> steps = documentRows(l.trnId, true);
    switch (mode) {
        case 1:
            steps << movementRows(l.sf1Id) << postingRows(l.file1Id) << batchRows(l.trnId)
                  << linkRow(l.linkAccId) << linkRow(l.linkStkId);
            break;
        case 2:
            // A conversion removes both of its documents, each with its movement, batches and
            // stock link. If no input document was found, inSpId and the ids read through it are 0
            // and those steps fall away.
            steps << movementRows(l.sf1Id) << batchRows(l.trnId) << documentRows(l.inSpId, false)
                  << movementRows(l.inSF1Id) << batchRows(l.inSpId) << linkRow(l.linkStkId)
                  << linkRow(l.inLinkStkId);
            break;
        case 3:
            steps << batchRows(l.trnId);
            break;
        default:
            // Taken by every mode other than 1 to 3; it removes no accounts posting.
            steps << movementRows(l.sf1Id) << batchRows(l.trnId) << linkRow(l.linkStkId);
            break;
    }
    return steps;
}

}  // namespace

db::Result DeleteDocRows(int mode, const DocLinks& links) {
    for (const Step& step : stepsOfMode(mode, links)) {
        if (step.second == 0) continue;  // a row the document never had
        // Statements that ran before the failing one are not undone here, so the caller must roll
        // back on a failure.
        if (const db::Result ran = db::exec(kYear, step.first, {step.second}); !ran) return ran;
    }
    return {};
}

}  // namespace purchase
