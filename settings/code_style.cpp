/*
 * Keeps two code-generation settings in different databases: one character inside NewMst.NewRes1
 * on cnSys and a CodeSet row on cnSet. The readers reset their output arguments before they query,
 * so a failed read leaves defaults there and not the caller's old values. The writers do not ask
 * YearHasDocuments themselves; a caller that wants to warn the user has to call it before saving.
 */
#include "settings/code_style.h"

#include <QSqlQuery>

#include "core/company_options.h"
#include "core/query_helpers.h"
#include "core/row_writer.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

db::Result ReadCodeStyle(qint16 newId, bool* found, QString* style) {
    *found = false;
    style->clear();
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                       {newId}, &query);
        !read)
        return read;
    // A company without a row is no error: the result is a success and *found stays false, so the
    // caller has to test both.
    if (!query.next()) return {};
    *found = true;
    *style = core::OptionChar(TextVal(query.value(0)), core::opt::ProductCodeStyle);
    return {};
}

db::Result WriteCodeStyle(qint16 newId, QChar style) {
    return db::inTransaction(db::cnSys, [&]() -> db::Result {
        QSqlQuery query;
        if (const db::Result read =
                db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                           {newId}, &query);
            !read)
            return read;
        // In SQL an Update that matches no row still succeeds, so the missing row has to be
        // reported here for the caller to learn that nothing was stored.
        if (!query.next()) return db::DbError{1, QStringLiteral("The company has no record.")};
        const QString stored = TextVal(query.value(0));
        // Releases the select before the same row is updated on this connection.
        query.finish();
        return db::exec(db::cnSys, QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                        {core::SetOptionChar(stored, core::opt::ProductCodeStyle, style), newId});
    });
}

bool YearHasDocuments(qint16 newId) {
    // One SpId above 0 is proof enough, so the rows are not counted.
    return NumVal(core::GetScalar(db::cnYear, QStringLiteral("Select SpId from Sp where NewId = ?"),
                                  {newId})) > 0;
}

db::Result ReadCodeLengths(qint16 newId, CodeLengths* lengths) {
    *lengths = CodeLengths{};
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral("Select PrtyCdLen, PrdCdLen, RateCdLen from CodeSet where NewId = ? "
                           "order by CodeSetId"),
            {newId}, &query);
        !read)
        return read;
    if (!query.next()) return {};
    lengths->exists = true;
    lengths->party = static_cast<int>(NumVal(query.value(0)));
    lengths->product = static_cast<int>(NumVal(query.value(1)));
    lengths->rate = static_cast<int>(NumVal(query.value(2)));
    return {};
}

CodeLengthSave WriteCodeLengths(qint16 newId, int party, int product, int rate,
                                db::Result* failure) {
    // The limit itself is allowed: 8 + 8 + 4 = 20 passes, 8 + 8 + 5 = 21 does not. This return
    // comes before any database work and leaves *failure untouched.
    if (party + product + rate > kMaxCodeLength) return CodeLengthSave::TooLong;
    const core::RowKey key{
        QStringLiteral("CodeSet"), QStringLiteral("CodeSetId"), {QStringLiteral("NewId")}, {newId}};
    const db::Result written = db::inTransaction(db::cnSet, [&] {
        return core::WriteRowByKey(
            db::cnSet, key,
            {QStringLiteral("PrtyCdLen"), QStringLiteral("PrdCdLen"), QStringLiteral("RateCdLen")},
            {party, product, rate});
    });
    db::passOn(failure, written);
    return written ? CodeLengthSave::Saved : CodeLengthSave::Failed;
}

}  // namespace settings
