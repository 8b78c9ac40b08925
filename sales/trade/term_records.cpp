/*
 * Keeps the terms in TermMst over the masters connection and finds out whether quotations still
 * use them. Names are compared trimmed and upper-cased on both sides: in SQL for the stored name,
 * through FoldCase and Trim for the typed one. The usage test leaves the masters and opens the
 * file of one company year after another. DeleteTerm does not run that test itself, so
 * CheckTermUsage has to be called before it.
 */
#include "sales/trade/term_records.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/company_years.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace sales::trade {

namespace db = platform::db;

namespace {

// The order is spliced into the SQL as it stands and cannot be bound as a value, so it must be a
// fixed column name and not text from a user.
db::Result listTerms(const QString& order, QList<TermRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("select TermId, TermName from TermMst order by ") + order, {},
            &query);
        !read)
        return read;
    while (query.next())
        rows->append(
            {static_cast<qint32>(core::NumVal(query.value(0))), core::TextVal(query.value(1))});
    return {};
}

db::Result nextTermId(qint32* id) {
    db::Result read;
    *id = static_cast<qint32>(
        core::GetNextId(db::cnMst, QStringLiteral("select max(TermId) from TermMst"), {}, &read));
    return read;
}

// Whether a quotation of the year lists the term; Unreadable when the year's
// file cannot be opened or read.
TermUsage::Verdict usageInYear(const core::CompanyYear& year, qint32 termId) {
    // A blank name or a missing file is reported as unreadable instead of free, since nothing can
    // then be said about that year's quotations.
    const QString path = core::YearFilePath(year.dbName);
    if (year.dbName.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return TermUsage::YearUnreadable;
    // Each year gets a connection of its own for the length of this call, so the year connection
    // the program works on is not redirected.
    db::PrivateConnection connection(path);
    if (!connection.isOpen()) return TermUsage::YearUnreadable;
    bool failed = false;
    const bool used = core::FindsRow(connection.name(),
                                     QStringLiteral("select SPTermId from SPTerm where TermId = ?"),
                                     {termId}, &failed);
    // The failure is tested before the answer, because a query that did not run must not pass for
    // a term without quotations.
    if (failed) return TermUsage::YearUnreadable;
    return used ? TermUsage::Used : TermUsage::Free;
}

}  // namespace

db::Result ListTerms(QList<TermRow>* rows) {
    return listTerms(QStringLiteral("TermId"), rows);
}

db::Result ListTermsByName(QList<TermRow>* rows) {
    return listTerms(QStringLiteral("TermName"), rows);
}

db::Result ReadTerm(qint32 termId, TermRow* row, bool* found) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("select TermId, TermName from TermMst where TermId = ?"),
            {termId}, &query);
        !read)
        return read;
    *found = query.next();
    // The id comes from the argument, so only the name is taken from the query; without a row *row
    // is left untouched.
    if (*found) *row = {termId, core::TextVal(query.value(1))};
    return {};
}

db::Result FindTermId(const QString& typed, qint32* termId) {
    db::Result read;
    *termId = static_cast<qint32>(core::NumVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select TermId from TermMst where Trim(Ucase(TermName)) = ?"),
        {db::FoldCase(platform::vb::Trim(typed))}, &read)));
    return read;
}

db::Result IsTermNameTaken(const QString& typed, qint32 exceptId, bool* taken) {
    *taken = false;
    const QString wanted = db::FoldCase(platform::vb::Trim(typed));
    // An empty name returns here without a query, with *taken still false, so refusing an empty
    // name is left to the caller.
    if (wanted.isEmpty()) return {};
    db::Result read;
    *taken = core::IsRecExist(
        db::cnMst,
        QStringLiteral(
            "Select TermName from TermMst where Ucase(Trim(TermName)) = ? and TermId <> ?"),
        {wanted, exceptId}, &read);
    return read;
}

db::Result SaveTerm(TermRow& row, qint32 locId) {
    // The name is checked before the transaction begins, so a refused name uses up no id and
    // writes nothing.
    if (db::Result refused = core::ControlCharacterCheck(QStringLiteral("Term name"), row.termName);
        !refused)
        return refused;
    // A copy takes the new key; row.termId changes only once the transaction has succeeded.
    qint32 id = row.termId;
    const QString now =
        platform::vb::StoredDateTime(QDateTime(core::Today(), QTime::currentTime()));
    const db::Result saved = db::inTransaction(db::cnMst, [&]() -> db::Result {
        // A new term is inserted with its key alone, and the update below then fills it in, so new
        // and edited terms get their columns from one statement. Both steps share the transaction,
        // so no row without a name is left behind if the update fails.
        if (id <= 0) {
            if (db::Result key = nextTermId(&id); !key) return key;
            if (db::Result added = db::exec(
                    db::cnMst, QStringLiteral("insert into TermMst (TermId) values (?)"), {id});
                !added)
                return added;
        }
        return db::exec(db::cnMst,
                        QStringLiteral("update TermMst set TermName = ?, LocId = ?, MOut = 0, "
                                       "MDT = ?, EDT = ?, LocIdD = 0, LocIdS = 0 where TermId = ?"),
                        {row.termName, locId, now, now, id});
    });
    if (saved) row.termId = id;
    return saved;
}

// The search stops at the first year that is not Free. An unreadable year therefore ends it even
// if a later year uses the term, and Free means that every listed year was read. If the list of
// years itself cannot be read, the verdict is YearUnreadable with an empty dbName.
TermUsage CheckTermUsage(qint32 termId, qint16 newId) {
    QList<core::CompanyYear> years;
    if (!core::ReadCompanyYears(newId, &years)) return {TermUsage::YearUnreadable, {}};
    for (const core::CompanyYear& year : years) {
        const TermUsage::Verdict verdict = usageInYear(year, termId);
        if (verdict != TermUsage::Free) return {verdict, year.dbName};
    }
    return {};
}

db::Result DeleteTerm(qint32 termId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst, QStringLiteral("Delete from TermMst where TermId = ?"),
                        {termId});
    });
}

}  // namespace sales::trade
