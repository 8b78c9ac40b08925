/*
 * Reads and writes stock adjustments as one SF1 header with SF2 lines in the year's database,
 * taking product and unit names from the master database. A save opens a transaction, reads the
 * highest line key, writes or rewrites the header, inserts the lines and commits; each step runs
 * only if the one before it succeeded, and the first failure is reported with its step name. Names
 * and amounts are not stored with the lines, so loading looks them up or computes them again. Most
 * readers give an empty or zero result for a failed query as well as for no match.
 */
#include "stock/adjustments/stock_adj_store.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"

namespace stock::adjustments {

namespace db = platform::db;

namespace {

// Only the first ten characters count, so a stored "2024-03-31 00:00:00" gives 31 March 2024. Text
// that is not an ISO date gives a null QDate.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

// Binds company, year, document kind and prefix in this order. The prefix is trimmed and
// upper-cased on both sides, so "ab " finds "AB".
const char* const kSeriesWhere =
    " from SF1 where NewId = ? and OldId = ? and DocId = ? and upper(trim(DocPrefix)) = "
    "upper(trim(?))";

// The first column of the first row on the connection; an invalid value when
// none or after a failure.
QVariant firstValue(const QString& cn, const QString& sql, const QVariantList& values) {
    QSqlQuery query;
    if (!db::select(cn, sql, values, &query) || !query.next()) return {};
    return query.value(0);
}

// The names a line shows, read from the masters with statements prepared
// once per document.
class LineNames {
  public:
    // Preparing here lets a document of many lines bind new ids to the same two statements instead
    // of preparing them for each line.
    LineNames()
        : product_(db::prepare(
              db::cnMst, QStringLiteral("select PrdCode, PrdName from PrdMst where PrdId = ?"))),
          unit_(db::prepare(db::cnMst,
                            QStringLiteral("select UnitSName from UnitMst where UnitId = ?"))) {}

    void product(qint32 prdId, QString* code, QString* name) {
        // Both texts are emptied first, so a product missing from the master or a failed read
        // shows blanks and does not stop the load.
        code->clear();
        name->clear();
        if (!db::exec(product_, {prdId}) || !product_.next()) return;
        *code = product_.value(0).toString();
        *name = product_.value(1).toString();
    }
    QString unit(qint32 unitId) {
        if (!db::exec(unit_, {unitId}) || !unit_.next()) return {};
        return unit_.value(0).toString();
    }

  private:
    QSqlQuery product_;
    QSqlQuery unit_;
};

// The step is named even when the result is a success; SaveStkAdj reads it only after testing the
// result.
struct Failure {
    QString step;
    db::Result result;
};

// The lines under keys above the highest one read when the save began, so
// that an edit's lines never take back the keys of the lines it replaces.
db::Result insertLines(qint32 sf1Id, const StkAdjDocument& doc, qint64 sf2Id) {
    QSqlQuery insert = db::prepare(
        db::cnYear, QStringLiteral("insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, UnitId, Rate) "
                                   "values (?, ?, ?, ?, ?, ?, ?)"));
    // A statement that could not be prepared is reported before the loop, which also covers a
    // document without lines.
    if (const db::Result ready = db::preparedResult(db::cnYear, insert); !ready) return ready;
    // LineCount leaves out the blank entry row. If the highest key was 200, three lines get 201,
    // 202 and 203. With no lines this succeeds and the header stands alone, which is why the
    // caller checks the document first.
    for (int row = 1; row <= doc.LineCount(); ++row) {
        if (const db::Result written = db::exec(
                insert, {++sf2Id, sf1Id, doc.number(row, cSr), doc.number(row, cPrdId),
                         doc.number(row, cQty), doc.number(row, cUnitId), doc.number(row, cRate)});
            !written)
            return written;
    }
    return {};
}

// The new document's header under the next SF1Id and the next free number.
Failure insertHeader(const StkAdjSaveRequest& r, StkAdjSaveOutcome* out) {
    const QVariant maxId = firstValue(db::cnYear, QStringLiteral("select max(SF1Id) from SF1"), {});
    // The next key is the highest one plus 1, so 40 gives 41. It is read inside the save's
    // transaction, because the insert below depends on it still being free.
    out->sf1Id = static_cast<qint32>(core::NumVal(maxId)) + 1;
    const core::DocSeries series{r.newId, r.oldId, r.kind->docId, r.header.prefix};
    const core::SeriesNumber number = core::NextStockDocNo(series, r.header.docNo);
    if (!number.result) return {QStringLiteral("numbering"), number.result};
    // If 12 was asked for and is taken while 15 is next, 15 is stored; if 12 is free it is kept. A
    // number of 0 or less means none was proposed and takes the next one.
    out->docNo = number.taken || r.header.docNo <= 0 ? number.next : r.header.docNo;
    return {
        QStringLiteral("header"),
        db::exec(db::cnYear,
                 QStringLiteral("insert into SF1 (SF1Id, DocPrefix, DocNo, NewID, OldId, DocId, "
                                "DocDate, PartyId) values (?, ?, ?, ?, ?, ?, ?, 0)"),
                 {out->sf1Id, r.header.prefix, out->docNo, r.newId, r.oldId, r.kind->docId,
                  r.header.date.toString(Qt::ISODate)})};
}

// The edited document's header: its date and owner written again, its old
// lines removed. A header gone meanwhile is told apart.
Failure rewriteHeader(const StkAdjSaveRequest& r, StkAdjSaveOutcome* out) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnYear, QStringLiteral("select DocNo from SF1 where SF1Id = ?"), {r.sf1Id}, &query);
        !read)
        return {QStringLiteral("header"), read};
    // This is not a database failure, so the returned result reads as a success; deletedElsewhere
    // alone carries the news to SaveStkAdj.
    if (!query.next()) {
        out->deletedElsewhere = true;
        return {};
    }
    out->sf1Id = r.sf1Id;
    // The number is taken from the stored row, not from the request, since the update below leaves
    // DocPrefix and DocNo untouched.
    out->docNo = static_cast<qint64>(core::NumVal(query.value(0)));
    if (const db::Result written = db::exec(
            db::cnYear,
            QStringLiteral("update SF1 set NewID = ?, OldId = ?, DocId = ?, DocDate = ?, "
                           "PartyId = 0 where SF1Id = ?"),
            {r.newId, r.oldId, r.kind->docId, r.header.date.toString(Qt::ISODate), r.sf1Id});
        !written)
        return {QStringLiteral("header"), written};
    // The lines are removed as a whole and not compared with the new ones; insertLines then writes
    // the complete set from the document.
    return {QStringLiteral("old lines"),
            db::exec(db::cnYear, QStringLiteral("delete from SF2 where SF1Id = ?"), {r.sf1Id})};
}

}  // namespace

QString LastStkAdjPrefix(qint16 newId, qint16 oldId, qint16 docId) {
    // Dates are stored as ISO text, which sorts in date order; among documents of the same date
    // the highest SF1Id wins.
    return firstValue(db::cnYear,
                      QStringLiteral("select DocPrefix from SF1 where NewId = ? and OldId = ? and "
                                     "DocId = ? order by DocDate desc, SF1Id desc limit 1"),
                      {newId, oldId, docId})
        .toString();
}

qint64 NextStkAdjNo(const core::DocSeries& series) {
    const core::SeriesNumber number = core::NextStockDocNo(series);
    // A 0 passed on as the document number is harmless to the save, which then picks the next
    // number itself.
    return number.result ? number.next : 0;
}

qint32 FindStkAdj(const core::DocSeries& series, qint64 number) {
    // Headers without lines are passed over, because LoadStkAdj could not open them. If several
    // documents carry the number, the lowest SF1Id is taken.
    return static_cast<qint32>(core::NumVal(firstValue(
        db::cnYear,
        QStringLiteral("select SF1Id") + QLatin1String(kSeriesWhere) +
            QStringLiteral(" and DocNo = ? and exists (select 1 from SF2 where SF2.SF1Id = "
                           "SF1.SF1Id) order by SF1Id limit 1"),
        {series.newId, series.oldId, series.docId, series.prefix, number})));
}

StkAdjRef ReadStkAdjRef(qint32 sf1Id) {
    StkAdjRef ref;
    // An id of 0 or less is answered without a query. The caller recognises a missing document by
    // sf1Id still being 0.
    if (sf1Id <= 0) return ref;
    QSqlQuery query;
    if (!db::select(
            db::cnYear,
            QStringLiteral("select SF1Id, DocPrefix, DocNo, DocDate from SF1 where SF1Id = ?"),
            {sf1Id}, &query) ||
        !query.next())
        return ref;
    ref.sf1Id = query.value(0).toInt();
    ref.prefix = query.value(1).toString();
    ref.docNo = static_cast<qint64>(core::NumVal(query.value(2)));
    ref.date = dateOf(query.value(3));
    return ref;
}

QList<StkAdjRef> ReadStkAdjSeries(const core::DocSeries& series) {
    QList<StkAdjRef> refs;
    QSqlQuery query;
    const bool anyPrefix = series.prefix.trimmed().isEmpty();
    QVariantList values{series.newId, series.oldId, series.docId};
    QString sql = QStringLiteral(
        "select SF1Id, DocPrefix, DocNo, DocDate from SF1 where NewId = ? and OldId = ? and DocId "
        "= ?");
    // The condition and its value are added together, so the placeholders and the bound values
    // stay equal in number: three without a prefix, four with one.
    if (!anyPrefix) {
        sql += QStringLiteral(" and upper(trim(DocPrefix)) = upper(trim(?))");
        values << series.prefix;
    }
    if (!db::select(db::cnYear, sql + QStringLiteral(" order by SF1Id"), values, &query))
        return refs;
    while (query.next())
        refs << StkAdjRef{query.value(0).toInt(), query.value(1).toString(),
                          static_cast<qint64>(core::NumVal(query.value(2))),
                          dateOf(query.value(3))};
    return refs;
}

bool LoadStkAdj(qint32 sf1Id, const core::DocSeries& kindOf, StkAdjHeader* header,
                StkAdjDocument* doc) {
    QSqlQuery query;
    // The join returns a row per line with the header repeated, so a header without lines gives no
    // row and counts as not found. Company, year and kind must match as well as the id; the prefix
    // in kindOf is not used. Header and document are still unchanged when false is returned.
    if (!db::select(db::cnYear,
                    QStringLiteral("select SF1.DocPrefix, SF1.DocNo, SF1.DocDate, SF2.SrNo, "
                                   "SF2.PrdId, SF2.Qty, SF2.UnitId, SF2.Rate from SF1, SF2 where "
                                   "SF1.SF1Id = SF2.SF1Id and SF1.SF1Id = ? and SF1.NewId = ? and "
                                   "SF1.OldId = ? and SF1.DocId = ? order by SF2.SrNo, SF2.SF2Id"),
                    {sf1Id, kindOf.newId, kindOf.oldId, kindOf.docId}, &query) ||
        !query.next())
        return false;
    header->prefix = query.value(0).toString();
    header->docNo = static_cast<qint64>(core::NumVal(query.value(1)));
    header->date = dateOf(query.value(2));
    doc->clear();
    doc->dropLastRow();
    LineNames names;
    // The entry row is rebuilt as the first line and a new one added.
    int row = 0;
    do {
        if (row > 0) doc->appendEntryRow();
        row = doc->LastRow();
        const qint32 prdId = static_cast<qint32>(core::NumVal(query.value(4)));
        const qint32 unitId = static_cast<qint32>(core::NumVal(query.value(6)));
        const double qty = core::NumVal(query.value(5));
        const double rate = core::NumVal(query.value(7));
        QString code, name;
        names.product(prdId, &code, &name);
        doc->setCell(row, cSr, numberText(core::NumVal(query.value(3))));
        doc->setCell(row, cCode, code);
        doc->setCell(row, cName, name);
        doc->setCell(row, cQty, numberText(qty));
        doc->setCell(row, cUnit, names.unit(unitId));
        doc->setCell(row, cRate, core::FmtAmt(rate, 0));
        doc->setCell(row, cAmount, LineAmount(qty, rate));
        doc->setCell(row, cPrdId, QString::number(prdId));
        doc->setCell(row, cUnitId, QString::number(unitId));
    } while (query.next());
    doc->appendEntryRow();
    return true;
}

StkAdjSaveOutcome SaveStkAdj(const StkAdjSaveRequest& request) {
    StkAdjSaveOutcome out;
    // Opened before any key or number is read, since new keys are worked out from those reads and
    // must still hold when the rows are written.
    db::Transaction transaction(QLatin1String(db::cnYear));
    if (!transaction.begun()) {
        out.step = QStringLiteral("begin");
        out.result = transaction.begun();
        return out;
    }
    QSqlQuery maxLine;
    if (const db::Result read =
            db::select(db::cnYear, QStringLiteral("select max(SF2Id) from SF2"), {}, &maxLine);
        !read) {
        out.step = QStringLiteral("lines");
        out.result = read;
        return out;
    }
    // Read before rewriteHeader deletes the old lines. Read afterwards, the maximum could drop and
    // the new lines could get the keys just freed.
    const qint64 lastLine =
        maxLine.next() ? static_cast<qint64>(core::NumVal(maxLine.value(0))) : 0;
    Failure failed = request.newDoc ? insertHeader(request, &out) : rewriteHeader(request, &out);
    // Must come before the line insert: the result still reads as a success here, and out.sf1Id is
    // 0, so the lines would be written under no document.
    if (out.deletedElsewhere) return out;
    if (failed.result)
        failed = {QStringLiteral("lines"), insertLines(out.sf1Id, *request.doc, lastLine)};
    if (failed.result) failed = {QStringLiteral("commit"), transaction.commit()};
    // Catches a failure of the header, the lines or the commit alike. The outcome's sf1Id and
    // docNo may already be filled by then, so they count only when saved is true.
    if (!failed.result) {
        out.step = failed.step;
        out.result = failed.result;
        return out;
    }
    out.saved = true;
    return out;
}

db::Result DelStkAdj(qint32 sf1Id) {
    return db::inTransaction(QLatin1String(db::cnYear), [sf1Id]() -> db::Result {
        // Lines go first and the header only after that succeeded. An id that matches nothing
        // deletes nothing and is not reported as a separate case.
        if (const db::Result lines =
                db::exec(db::cnYear, QStringLiteral("delete from SF2 where SF1Id = ?"), {sf1Id});
            !lines)
            return lines;
        return db::exec(db::cnYear, QStringLiteral("delete from SF1 where SF1Id = ?"), {sf1Id});
    });
}

namespace {

// Expects the text in the first column and the id in the second, and reads from the master
// database. A failed query gives an empty list.
QList<StkAdjListItem> readList(const QString& sql, const QVariantList& values) {
    QList<StkAdjListItem> items;
    QSqlQuery query;
    if (!db::select(db::cnMst, sql, values, &query)) return items;
    while (query.next())
        items << StkAdjListItem{query.value(0).toString(), query.value(1).toLongLong()};
    return items;
}

}  // namespace

QList<StkAdjListItem> ReadStkAdjProducts(qint16 newId) {
    return readList(
        QStringLiteral("select PrdName, PrdId from PrdMst where NewId = ? order by PrdName"),
        {newId});
}

// Unlike the products, units are not filtered by company.
QList<StkAdjListItem> ReadStkAdjUnits() {
    return readList(QStringLiteral("select UnitSName, UnitId from UnitMst order by UnitSName"), {});
}

void TellStkAdjFailure(const QString& step, const db::DbError& e) {
    // A busy database is a passing state, so the user is asked to save again later and sees no
    // technical details. Other failures show the step in brackets, such as "(header)", then the
    // description, number and source.
    if (e.busy) {
        platform::MsgBox(QStringLiteral("Someone else on network is working on same bill OR same "
                                        "data. Please save this bill after some time."),
                         platform::vbExclamation);
        return;
    }
    platform::ErrorBox(QLatin1Char('(') + step + QStringLiteral(") ") + e.description +
                           QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') +
                           e.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace stock::adjustments
