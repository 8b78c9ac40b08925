/*
 * Checks, loads, replaces and deletes the term rows of one quotation. The rows are read over the
 * year connection and the term names over the masters connection, so a load walks the rows and
 * looks each name up by its TermId. Saving a quotation again removes its rows through
 * DeleteQuotationTerms and inserts the whole list afresh.
 */
#include "sales/trade/quotation_terms.h"

#include <QSqlQuery>

#include "core/query_helpers.h"

namespace sales::trade {

namespace db = platform::db;

QString TermRowProblem(const QString& termIdCell, const QString& valueCell) {
    if (!termIdCell.isEmpty() && valueCell.isEmpty())
        return QStringLiteral("Value should not be blank.");
    return {};
}

db::Result LoadQuotationTerms(qint32 spId, QList<QuotationTerm>* terms) {
    terms->clear();
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("select TermId, TermVal from SPTerm where SPId = ? order by SPTermId"),
            {spId}, &query);
        !read)
        return read;
    // Prepared once, then run for each row with that row's TermId.
    QSqlQuery name =
        db::prepare(db::cnMst, QStringLiteral("select TermName from TermMst where TermId = ?"));
    if (db::Result ready = db::preparedResult(db::cnMst, name); !ready) return ready;
    while (query.next()) {
        QuotationTerm term;
        term.termId = static_cast<qint32>(core::NumVal(query.value(0)));
        term.value = core::TextVal(query.value(1));
        if (db::Result named = db::exec(name, {term.termId}); !named) return named;
        if (name.next()) term.termName = core::TextVal(name.value(0));
        // Releases the result so that the same statement can run again for the next term.
        name.finish();
        terms->append(term);
    }
    return {};
}

db::Result SaveQuotationTerms(qint32 spId, bool newDoc, const QList<QuotationTerm>& terms) {
    if (!newDoc)
        if (db::Result removed = DeleteQuotationTerms(spId); !removed) return removed;
    for (const QuotationTerm& term : terms) {
        db::Result read;
        // The highest key is read again for each term, because the insert before has raised it:
        // from a maximum of 40, three terms get 41, 42 and 43. Rising keys are also what lets the
        // load return the terms in list order.
        const qint64 id = core::GetNextId(
            db::cnYear, QStringLiteral("select max(SPTermId) from SPTerm"), {}, &read);
        if (!read) return read;
        if (db::Result added = db::exec(
                db::cnYear,
                QStringLiteral(
                    "insert into SPTerm (SPTermId, SPId, TermId, TermVal) values (?, ?, ?, ?)"),
                {id, spId, term.termId, term.value});
            !added)
            return added;
    }
    return {};
}

db::Result DeleteQuotationTerms(qint32 spId) {
    return db::exec(db::cnYear, QStringLiteral("Delete from SPTerm where SPId = ?"), {spId});
}

}  // namespace sales::trade
