/*
 * Finds free bar codes, stores them in CDMst, keeps a second set of codes in RtlCd and spells a
 * purchase rate as letters. The two row writers first look for an existing row, then update it or
 * insert one under a new key. Only SaveBarCode opens a transaction and shows a box for a failed
 * write. The other writers return their result, and their lookup and write are separate statements
 * that stay together only in a transaction of the caller. The two Drop functions delete a code
 * only after the year's tables show no row holding it.
 */
#include "core/retail_codes.h"

#include <QSqlQuery>
#include <cmath>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// A document prefix as stored and compared: a document without one (opening
// stock) has the empty text, never Null, or the tests on DocPref below would
// neither find its rows nor tell its documents apart.
QString prefixText(const QString& docPref) {
    return platform::StoredText(docPref);
}

// True when another document of the company holds the code. The column
// compares without case (as codes always did), so the index serves the test.
// A failed query counts as free (GetScalar has shown its box), so the code is
// kept; the failure is told in *result when given.
bool IsCodeTaken(const QString& cn, qint16 newId, const QString& code, const QString& docPref,
                 qint32 docNo, qint16 docId, db::Result* result) {
    const QString sql = QStringLiteral(
        "Select RetlCode from CDMst where RetlCode = ? and NewId = ? and "
        "((DocPref <> ? and DocNo <> ?) or (DocId <> ?)) limit 1");
    db::Result read;
    const QVariant held =
        GetScalarCached(cn, sql, {code, newId, prefixText(docPref), docNo, docId}, &read);
    // Only a failure is written, so the caller must start with a good result; a later success does
    // not clear it.
    if (!read) db::passOn(result, read);
    // Empty text stands for no row, so an empty code counts as free.
    return !TextVal(held).isEmpty();
}

void ShowSaveError(const db::DbError& error, const QString& afterword = QString()) {
    platform::ErrorBox(
        QStringLiteral("Saving bar code: ") + error.description + QLatin1Char(' ') +
            QString::number(error.number) + QLatin1Char(' ') + error.source + afterword,
        platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Informative message"));
}

// The key of the row to rewrite: the given one when it exists, else the row
// of the code in the document (so that writing a code again, after the
// given row went, never adds it twice); 0 when there is none. The column
// compares without case, so the code's index finds the row.
db::Result FindCodeRow(qint32 cdId, qint16 newId, const QString& retlCode, const QString& docPref,
                       qint32 docNo, qint16 docId, qint32* found) {
    QVariantList row;
    if (cdId > 0) {
        const db::Result ran = db::selectFirstRow(
            db::cnCD, QStringLiteral("Select CDId from CDMst where CDId = ?"), {cdId}, &row);
        // A key that exists settles the search even if its row holds another code, which is how a
        // row gets a new code. On a failure *found stays as the caller set it.
        if (!ran || !row.isEmpty()) {
            if (ran) *found = static_cast<qint32>(NumVal(row.value(0)));
            return ran;
        }
    }
    // Compares the trimmed code. docPref must already have passed through prefixText, since a Null
    // would match no row.
    const db::Result ran = db::selectFirstRow(
        db::cnCD,
        QStringLiteral("Select CDId from CDMst where NewId = ? and RetlCode = ? and DocPref = ? "
                       "and DocNo = ? and DocId = ?"),
        {newId, vb::Trim(retlCode), docPref, docNo, docId}, &row);
    if (ran) *found = row.isEmpty() ? 0 : static_cast<qint32>(NumVal(row.value(0)));
    return ran;
}

}  // namespace

QString MakeCodeUnique(const QString& cn, qint16 newId, const QString& code, const QString& docPref,
                       qint32 docNo, qint16 docId, db::Result* result) {
    if (!IsCodeTaken(cn, newId, code, docPref, docNo, docId, result)) return code;
    return QLatin1Char('Z') + code;
}

QString IsDuplicateCode(const QString& cn, qint16 newId, const QString& code,
                        const QString& docPref, qint32 docNo, qint16 docId, db::Result* result) {
    QString unique = code;
    // Tests each longer code again: when A1 and ZA1 both count as taken, A1 becomes ZZA1. A failed
    // query ends the loop too, because IsCodeTaken then answers free.
    while (IsCodeTaken(cn, newId, unique, docPref, docNo, docId, result))
        unique.prepend(QLatin1Char('Z'));
    return unique;
}

db::Result WriteBarCodeRow(qint16 newId, const BarCodeRow& row) {
    qint32 rowId = 0;
    const QString prefix = prefixText(row.docPref);
    if (const db::Result found =
            FindCodeRow(row.cdId, newId, row.retlCode, prefix, row.docNo, row.docId, &rowId);
        !found)
        return found;
    // One list serves both statements: the update puts the key after it, the insert before it. A
    // new column has to go into the list and both SQL texts at the same place. Only the first two
    // characters of the tax type are stored.
    const QVariantList values{newId,
                              row.docId,
                              vb::StoredDate(row.docDate),
                              prefix,
                              row.docNo,
                              row.prdId,
                              platform::StoredText(row.prdName),
                              platform::StoredText(row.retlCode),
                              row.unitId,
                              platform::StoredText(row.unitName),
                              row.purRate,
                              row.mrpRate,
                              row.salRate,
                              row.wsQty,
                              row.wsRate,
                              platform::StoredText(row.taxType.left(2)),
                              row.taxRate,
                              row.taxId};
    if (rowId > 0)
        return db::execCached(db::cnCD,
                              QStringLiteral("Update CDMst set NewId = ?, DocId = ?, DocDate = ?, "
                                             "DocPref = ?, DocNo = ?, PrdId = ?, PrdName = ?, "
                                             "RetlCode = ?, UnitId = ?, UnitName = ?, PurRate = ?, "
                                             "MRPRate = ?, SalRate = ?, WSQty = ?, WSRate = ?, "
                                             "TaxType = ?, TaxRate = ?, TaxId = ? where CDId = ?"),
                              values + QVariantList{rowId});
    // The new key comes from the largest CDId, so this read and the insert belong in one
    // transaction; otherwise another writer could take the same key in between.
    qint64 newKey = 0;
    if (const db::Result keyRead =
            ReadNextId(db::cnCD, QStringLiteral("Select Max(CDId) from CDMst"), &newKey);
        !keyRead)
        return keyRead;
    return db::execCached(db::cnCD,
                          QStringLiteral("Insert into CDMst (CDId, NewId, DocId, DocDate, "
                                         "DocPref, DocNo, PrdId, PrdName, RetlCode, UnitId, "
                                         "UnitName, PurRate, MRPRate, SalRate, WSQty, WSRate, "
                                         "TaxType, TaxRate, TaxId) values (?, ?, ?, ?, ?, ?, ?, "
                                         "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          QVariantList{newKey} + values);
}

void ShowBarCodeError(const db::DbError& error, const QString& afterword) {
    ShowSaveError(error, afterword);
}

db::Result DropPurchaseCode(qint16 newId, const QString& code) {
    QVariantList held;
    // A code still on a line is kept, and the good result of the read is returned. Success
    // therefore does not tell whether anything was deleted.
    if (const db::Result read = db::selectFirstRow(
            db::cnYear, QStringLiteral("Select SPDetId from SPDet where RetlCode = ? limit 1"),
            {code}, &held);
        !read || !held.isEmpty())
        return read;
    // Limited to DocId 134, so rows of the same code from other documents stay.
    return db::execCached(
        db::cnCD,
        QStringLiteral("Delete from CDMst where RetlCode = ? and NewId = ? and DocId = 134"),
        {code, newId});
}

db::Result DropOpeningCode(qint16 newId, const QString& code) {
    // In opening stock the code sits in the first 20 characters of PrdExt1 and is compared after
    // trimming. The code passed in must be trimmed too, or the row that holds it is not found.
    QVariantList held;
    if (const db::Result read = db::selectFirstRow(
            db::cnYear,
            QStringLiteral("Select OpStkId from OpStk where NewId = ? and DocId = 85 and "
                           "trim(substr(PrdExt1, 1, 20)) = ? limit 1"),
            {newId, code}, &held);
        !read || !held.isEmpty())
        return read;
    return db::execCached(
        db::cnCD,
        QStringLiteral("Delete from CDMst where DocId = 85 and NewId = ? and RetlCode = ?"),
        {newId, code});
}

db::Result WriteUserCode(const UserCodeRow& row) {
    // Trimmed here and in the query, so a stored code with blanks around it is still found and
    // updated.
    const QString code = row.code.trimmed();
    QVariantList found;
    if (const db::Result read = db::selectFirstRow(
            db::cnMst,
            QStringLiteral("Select RtlCdId from RtlCd where trim(RtlCode) = ? and NewId = ?"),
            {code, row.newId}, &found);
        !read)
        return read;
    // Shared by both statements in this order. Both also set the further rates and quantities to 0
    // and empty RtlCdExt, so an update discards what the row held there.
    const QVariantList rates{row.prdId, row.qty, row.purRate, row.salRate, row.mrpRate};
    if (!found.isEmpty())
        return db::execCached(db::cnMst,
                              QStringLiteral("Update RtlCd set PrdId = ?, Qty = ?, PurRate = ?, "
                                             "SalRate = ?, MRPRate = ?, Rate1 = 0, Rate2 = 0, "
                                             "Rate3 = 0, Qty1 = 0, Qty2 = 0, RtlCdExt = '' "
                                             "where RtlCdId = ?"),
                              rates + QVariantList{found.value(0)});
    // As in WriteBarCodeRow, the key read and the insert need one transaction around them.
    qint64 newKey = 0;
    if (const db::Result keyRead =
            ReadNextId(db::cnMst, QStringLiteral("Select Max(RtlCdId) from RtlCd"), &newKey);
        !keyRead)
        return keyRead;
    return db::execCached(db::cnMst,
                          QStringLiteral("Insert into RtlCd (RtlCdId, NewId, RtlCode, PrdId, Qty, "
                                         "PurRate, SalRate, MRPRate, Rate1, Rate2, Rate3, Qty1, "
                                         "Qty2, RtlCdExt) values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, "
                                         "0, 0, 0, '')"),
                          QVariantList{newKey, row.newId, code} + rates);
}

// Touches only the two rates. A cdId without a row changes nothing and still gives a good result,
// as an update of no rows is no error in SQL.
db::Result SetCodeRates(qint64 cdId, double mrp, double rate) {
    return db::execCached(
        db::cnCD, QStringLiteral("Update CDMst set MRPRate = ?, SalRate = ? where CDId = ?"),
        {mrp, rate, cdId});
}

bool SaveBarCode(qint16 docId, const QDate& docDate, const QString& docPref, qint32 docNo,
                 qint32 prdId, const QString& prdName, const QString& retlCode, qint16 unitId,
                 const QString& unitName, double purRate, double mrpRate, double salRate,
                 double wsQty, double wsRate, const QString& taxType, double taxRate, qint32 taxId,
                 qint32 cdId) {
    db::Transaction transaction(db::cnCD);
    // Rolls back before the box, so the transaction is not held open while the box waits for the
    // user.
    auto fail = [&transaction](const db::Result& step) {
        transaction.rollback();
        ShowSaveError(step.error());
        return false;
    };
    if (!transaction.begun()) return fail(transaction.begun());
    // Filled by position: the rates and quantities are neighbouring doubles, and two of them
    // swapped would still compile.
    const BarCodeRow row{docId,    docDate, docPref,  docNo,   prdId,   prdName,
                         retlCode, unitId,  unitName, purRate, mrpRate, salRate,
                         wsQty,    wsRate,  taxType,  taxRate, taxId,   cdId};
    if (const db::Result written = WriteBarCodeRow(ctx().intNewId, row); !written)
        return fail(written);
    // A failed commit counts as a failed save: nothing is reported as stored before this succeeds.
    if (const db::Result committed = transaction.commit(); !committed) return fail(committed);
    return true;
}

// Joins the supplier's initials, fitted to width, with one letter for each digit of the rate.
// "North Paper Mill", 245, width 5 and rate code "ABCDEFGHIJ" give NPM00, then C, E and F for 2, 4
// and 5: "NPM00CEF".
QString GetPurCode(const QString& supplierName, double purRate, qint16 width,
                   const QString& rateCode) {
    QString supplier;
    for (const QString& word : supplierName.split(QLatin1Char(' ')))
        if (!word.isEmpty()) supplier += word.at(0);
    const int fit = qMax<int>(width, 0);
    // Cuts and pads in one line: NPM becomes "NP" at width 2 and "NPM0" at width 4. A negative
    // width counts as 0 and leaves no supplier part.
    supplier = supplier.left(fit).leftJustified(fit, QLatin1Char('0'));

    // The default rounding mode rounds a half to the even neighbour; adding
    // 0 turns a rounded -0 into 0.
    const QString digits = QString::number(std::nearbyint(purRate) + 0.0, 'f', 0);
    QString letters;
    for (const QChar ch : digits) {
        // A character that is no digit, such as a minus sign, is spelled like 0.
        const int digit = ch.isDigit() ? ch.digitValue() : 0;
        // Digit 0 takes the first character and 9 the tenth, so rateCode needs ten characters to
        // spell every digit.
        letters += vb::Mid(rateCode, digit + 1, 1);
    }
    return supplier + letters;
}

bool ReadPurCodeSetting(qint16 newId, PurCodeSetting* setting) {
    *setting = PurCodeSetting{};
    QSqlQuery query;
    // A failed read and a company without a row both give false, and the setting then holds its
    // defaults.
    if (!db::select(db::cnSet,
                    QStringLiteral("Select SuppDigit, RateCode from PurCode where NewId = ?"),
                    {newId}, &query) ||
        !query.next())
        return false;
    setting->suppDigit = static_cast<qint16>(NumVal(query.value(0)));
    setting->rateCode = TextVal(query.value(1));
    return true;
}

QString PurCodeOfLine(const QString& supplierName, double purRate) {
    PurCodeSetting setting;
    // The answer is not looked at: without a row the code is built from the defaults of
    // PurCodeSetting.
    ReadPurCodeSetting(ctx().intNewId, &setting);
    return GetPurCode(supplierName, purRate, setting.suppDigit, setting.rateCode);
}

}  // namespace core
