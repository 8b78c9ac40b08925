/*
 * Deletes accounts postings and stock movements whose documents are gone, and link rows that
 * repeat another. The public checks choose the tables and flags, RunCheck wraps the work in a
 * transaction, and RemoveOrphans or RemoveDuplicates does it. Both workers first read their whole
 * list into memory and then delete by key through prepared statements, so no delete runs while the
 * list is still being read. The count of removed rows is passed down as one int pointer, and a
 * db::Result stops the work at the first failure.
 */
#include "core/data_checks.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include "core/context.h"
#include "platform/msgbox.h"

namespace core {

namespace db = platform::db;

namespace {

// What a posting check and a stock check differ in.
struct CheckedTables {
    QString header;  // File1 or SF1
    QString key;     // its key, named by the lines and the link rows
    QString lines;   // File2 or SF2
    int engnId;      // the kind of link row that names a header
    QString kinds;   // the document kinds checked
    QString tag;     // the box of a failure
};

// The posting kinds are quoted texts and the movement kinds bare numbers. Both are put into an "in
// (...)" list as they stand, so a new kind must be written in the style of its own list.
const CheckedTables& Postings() {
    static const CheckedTables tables{QStringLiteral("File1"),
                                      QStringLiteral("File1Id"),
                                      QStringLiteral("File2"),
                                      1,
                                      QString::fromLatin1(kCheckedPostingKinds),
                                      QStringLiteral("(Checking accounts entries) ")};
    return tables;
}

// The 2 here and the 1 in Postings() are written out again in DuplicateRemover::remove; the two
// places must agree.
const CheckedTables& Movements() {
    static const CheckedTables tables{QStringLiteral("SF1"),
                                      QStringLiteral("SF1Id"),
                                      QStringLiteral("SF2"),
                                      2,
                                      QString::fromLatin1(kCheckedMovementKinds),
                                      QStringLiteral("(Checking stock entries) ")};
    return tables;
}

const QString kDuplicateTag = QStringLiteral("(Checking duplicate entries) ");

void ShowCheckError(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Information message"));
}

// Runs a prepared delete and adds the rows it removed to *removed.
db::Result Delete(QSqlQuery& statement, const QVariantList& values, int* removed) {
    const db::Result ran = db::exec(statement, values);
    // Qt gives -1 when the number of rows is not known; qMax keeps that from lowering the count.
    if (ran) *removed += qMax(0, statement.numRowsAffected());
    return ran;
}

// The deletes of one header with its lines and its link rows.
class HeaderRemover {
  public:
    // Table and column names cannot be bound, so they are put into the text from the fixed
    // CheckedTables; only ids are bound. The statements are prepared once and run again for each
    // header.
    HeaderRemover(const QString& cn, const CheckedTables& t)
        : lines_(
              db::prepare(cn, QStringLiteral("Delete from %1 where %2 = ?").arg(t.lines, t.key))),
          header_(
              db::prepare(cn, QStringLiteral("Delete from %1 where %2 = ?").arg(t.header, t.key))),
          links_(db::prepare(
              cn, QStringLiteral("Delete from MdlsDefM where EngnFrTrnId = ? and EngnId = ?"))),
          engnId_(t.engnId) {}

    // Removes the lines and the header; with its link rows when asked.
    db::Result remove(const QVariant& id, bool withLinks, int* removed) {
        // A failure after this step leaves a header without its lines; only the rollback in
        // RunCheck puts them back, so call this inside its transaction.
        if (db::Result r = Delete(lines_, {id}, removed); !r) return r;
        if (db::Result r = Delete(header_, {id}, removed); !r) return r;
        if (!withLinks) return {};
        return Delete(links_, {id, engnId_}, removed);
    }

  private:
    QSqlQuery lines_;
    QSqlQuery header_;
    QSqlQuery links_;
    int engnId_;
};

// One header of the checked kinds: how many link rows name it and how many
// of those name a document that exists.
struct CheckedHeader {
    QVariant id;
    int links = 0;
    int linksToDocuments = 0;
};

db::Result ReadHeaders(const QString& cn, const CheckedTables& t, QVector<CheckedHeader>* rows) {
    // The inner join drops link rows whose document is missing, which is what sets the two counts
    // apart: a header with two link rows, one of them to a lost document, reads links 2 and
    // linksToDocuments 1.
    const QString sql =
        QStringLiteral(
            "Select h.%1, "
            "(Select Count(*) from MdlsDefM m where m.EngnFrTrnId = h.%1 and m.EngnId = ?), "
            "(Select Count(*) from MdlsDefM m inner join SP s on s.SPId = m.MdlFrTrnId "
            "where m.EngnFrTrnId = h.%1 and m.EngnId = ? and s.SPId > 0) "
            "from %2 h where h.NewId = ? and h.OldId = ? and h.DocId in (%3) "
            "order by h.DocDate, h.%1")
            .arg(t.key, t.header, t.kinds);
    QSqlQuery query;
    // The values follow the question marks in the text: the link kind for each of the two counts,
    // then company and year.
    const db::Result read =
        db::select(cn, sql, {t.engnId, t.engnId, ctx().intNewId, ctx().intOldId}, &query);
    if (!read) return read;
    while (query.next())
        rows->append({query.value(0), query.value(1).toInt(), query.value(2).toInt()});
    return {};
}

// One living document is enough to keep a header: counts 2 and 1 keep it, 2 and 0 remove it. With
// 0 links the caller's flag decides, since nothing shows whether a document ever existed.
bool IsOrphan(const CheckedHeader& row, bool withUnlinked) {
    if (row.links == 0) return withUnlinked;
    return row.linksToDocuments == 0;
}

db::Result RemoveOrphans(const RowProgress& progress, const QString& cn, const CheckedTables& t,
                         bool withUnlinked, int* removed) {
    QVector<CheckedHeader> rows;
    if (db::Result read = ReadHeaders(cn, t, &rows); !read) return read;
    // With nothing to check, no progress is reported and no delete is prepared.
    if (rows.isEmpty()) return {};
    const int total = static_cast<int>(rows.size());
    ReportProgress(progress, 0, total);
    HeaderRemover remover(cn, t);
    for (int i = 0; i < total; ++i) {
        if (IsOrphan(rows[i], withUnlinked)) {
            // The link rows go too, as they would otherwise name a header that has been deleted.
            if (db::Result r = remover.remove(rows[i].id, true, removed); !r) return r;
        }
        ReportProgress(progress, i + 1, total);
    }
    return {};
}

// Runs one check in a transaction of its own; a failure undoes it and shows
// the check's box.
int RunCheck(const QString& cn, const QString& tag, db::Result* ok,
             const std::function<db::Result(int*)>& check) {
    int removed = 0;
    db::Transaction transaction(cn);
    // Each step runs only when the one before it succeeded, so result ends up holding the first
    // error of begin, check or commit.
    db::Result result = transaction.begun();
    if (result) result = check(&removed);
    if (result) result = transaction.commit();
    db::passOn(ok, result);
    if (result) return removed;
    // A failed commit comes here as well. The rows counted so far are back after the rollback,
    // hence the 0 returned instead of removed.
    transaction.rollback();
    ShowCheckError(tag, result.error());
    return 0;
}

int CheckOrphans(const RowProgress& progress, const QString& cn, const CheckedTables& t,
                 bool withUnlinked, db::Result* ok) {
    return RunCheck(cn, t.tag, ok, [&](int* removed) {
        return RemoveOrphans(progress, cn, t, withUnlinked, removed);
    });
}

// A link row as the duplicate check walks them.
struct LinkRow {
    QVariant key;
    QVariant mdlId;
    QVariant documentId;
    int engnId = 0;
    QVariant linkedId;
    // linkedId is left out on purpose of the rule that a document has one link row per source and
    // kind: two rows that agree in these three fields are repeats even when they name different
    // postings.
    bool sameSetAs(const LinkRow& other) const {
        return mdlId == other.mdlId && documentId == other.documentId && engnId == other.engnId;
    }
};

db::Result ReadLinks(const QString& cn, QVector<LinkRow>* rows) {
    QSqlQuery query;
    // RemoveDuplicates compares neighbours only, so this order must bring equal sets together;
    // MdlDefMId comes last so that the row with the lowest key leads its set and is the one kept.
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId from MdlsDefM "
                       "order by MdlFrTrnId, MdlId, EngnId, MdlDefMId"),
        {}, &query);
    if (!read) return read;
    while (query.next())
        rows->append({query.value(0), query.value(1), query.value(2), query.value(3).toInt(),
                      query.value(4)});
    return {};
}

// Removes a repeated link row, then the posting or movement it named when no
// link row of that kind names it any more.
class DuplicateRemover {
  public:
    explicit DuplicateRemover(const QString& cn)
        : cn_(cn),
          link_(db::prepare(cn, QStringLiteral("Delete from MdlsDefM where MdlDefMId = ?"))),
          postings_(cn, Postings()),
          movements_(cn, Movements()) {}

    db::Result remove(const LinkRow& row, int* removed) {
        // The link row must go before isStillNamed counts, or it would count itself and the
        // posting would never be removed.
        if (db::Result r = Delete(link_, {row.key}, removed); !r) return r;
        // For another kind only the link row is removed.
        HeaderRemover* named = row.engnId == 1   ? &postings_
                               : row.engnId == 2 ? &movements_
                                                 : nullptr;
        if (!named) return {};
        bool stillNamed = false;
        if (db::Result r = isStillNamed(row, &stillNamed); !r) return r;
        // A later repeat still counts here. If rows 7 and 9 are both repeats and name posting 21,
        // removing 7 leaves the posting and removing 9 takes it.
        if (stillNamed) return {};
        // No link row names the header by now, so there are none to delete with it.
        return named->remove(row.linkedId, false, removed);
    }

  private:
    db::Result isStillNamed(const LinkRow& row, bool* named) {
        QSqlQuery query;
        const db::Result read = db::select(
            cn_,
            QStringLiteral("Select Count(*) from MdlsDefM where EngnFrTrnId = ? and EngnId = ?"),
            {row.linkedId, row.engnId}, &query);
        if (!read) return read;
        *named = query.next() && query.value(0).toInt() > 0;
        return {};
    }

    QString cn_;
    QSqlQuery link_;
    HeaderRemover postings_;
    HeaderRemover movements_;
};

db::Result RemoveDuplicates(const RowProgress& progress, const QString& cn, int* removed) {
    QVector<LinkRow> rows;
    if (db::Result read = ReadLinks(cn, &rows); !read) return read;
    if (rows.isEmpty()) return {};
    const int total = static_cast<int>(rows.size());
    ReportProgress(progress, 0, total);
    DuplicateRemover remover(cn);
    for (int i = 0; i < total; ++i) {
        // The row before is compared from memory, even if it has just been deleted, so a set of
        // any length shrinks to its first row: of keys 4, 7 and 9, key 4 stays.
        if (i > 0 && rows[i].sameSetAs(rows[i - 1])) {
            if (db::Result r = remover.remove(rows[i], removed); !r) return r;
        }
        ReportProgress(progress, i + 1, total);
    }
    return {};
}

}  // namespace

int ChkAccEntries(const RowProgress& progress, const QString& cn, db::Result* ok) {
    return CheckOrphans(progress, cn, Postings(), false, ok);
}

int ChkAccEntriesAll(const RowProgress& progress, const QString& cn, db::Result* ok) {
    return CheckOrphans(progress, cn, Postings(), true, ok);
}

int ChkStkEntries(const RowProgress& progress, const QString& cn, db::Result* ok) {
    return CheckOrphans(progress, cn, Movements(), false, ok);
}

int ChkStkEntriesAll(const RowProgress& progress, const QString& cn, db::Result* ok) {
    return CheckOrphans(progress, cn, Movements(), true, ok);
}

int ChkDupEntries(const RowProgress& progress, const QString& cn, db::Result* ok) {
    // This check touches postings and movements alike, so it carries its own tag instead of one
    // from CheckedTables.
    return RunCheck(cn, kDuplicateTag, ok,
                    [&](int* removed) { return RemoveDuplicates(progress, cn, removed); });
}

}  // namespace core
