/*
 * Builds the two option strings of a company position by position, and moves them between NewMst
 * and the caller. The Compose functions do not touch the database: the caller reads the stored
 * strings, passes them in with the characters of its controls and writes both results back
 * together. Positions count from 1 while QString counts from 0, hence at(position - 1) throughout.
 * The remaining functions serve the copies box, the document type list and the print folder.
 */
#include "settings/company_settings.h"

#include <QDir>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "core/company_options.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "printing/text_layout.h"

namespace settings {

namespace db = platform::db;

namespace {

// Splits NewRes2: the characters up to here are copied as one block, and the option loop starts at
// the next position.
constexpr int kPasswordLength = core::opt::EditDeletePasswordLength;

// Option groups of NewRes1 whose "none chosen" is a blank.
const QSet<int>& blankWhenNone() {
    static const QSet<int> positions{core::opt::NegativeStock, core::opt::NegativeCash,
                                     core::opt::OrderExcessQty};
    return positions;
}

// Positions of NewRes1 that keep the stored character when the screen gives
// none: the code style (its own screen) and the groups whose "none" keeps.
const QSet<int>& keptInNewRes1() {
    // ComposeNewRes1 tests this set before blankWhenNone(), so a position listed in both would
    // keep its stored character.
    static const QSet<int> positions{
        core::opt::ProductCodeStyle,          core::opt::TaxPickup,
        core::opt::TaxUpdateFromPurchase,     core::opt::PurchaseProductSelection,
        core::opt::DefaultSellingPriceMethod, core::opt::CashBillPrintMode,
        core::opt::SeparateCashCreditFormats};
    return positions;
}

// Position 34 of NewRes2 belongs to no control and is never rewritten here;
// 26 keeps when no credit print mode is chosen.
bool keptInNewRes2(int position) {
    return position <= kPasswordLength || position == core::opt::CreditBillPrintMode ||
           position == 34;
}

// The stored string filled with "0" so that every position up to `length`
// has a character.
QString filled(const QString& stored, int length) {
    // For example, "12" with length 5 gives "12000". A string that is already long enough comes
    // back uncut, and an empty one becomes all "0".
    return stored.size() >= length ? stored : stored + QString(length - stored.size(), u'0');
}

}  // namespace

QString ComposeNewRes1(const QString& stored, const OptionChars& chars) {
    constexpr int length = core::opt::NewRes1Length;
    // Without the filling, at(position - 1) would read past the end of a short stored string.
    const QString base = filled(stored, length);
    QString result;
    result.reserve(length);
    for (int position = 1; position <= length; ++position) {
        // The control's character wins except at the code style position, where it is ignored even
        // if the caller supplies one and the stored character is kept.
        if (chars.contains(position) && position != core::opt::ProductCodeStyle)
            result += chars.value(position);
        else if (keptInNewRes1().contains(position))
            result += base.at(position - 1);
        else if (blankWhenNone().contains(position))
            result += u' ';
        else
            result += u'0';
    }
    // Holds exactly NewRes1Length characters; a longer stored string loses its tail here, unlike
    // in ComposeNewRes2.
    return result;
}

QString ComposeNewRes2(const QString& stored, const OptionChars& chars) {
    constexpr int length = core::opt::NewRes2Length;
    // The blanks have to come before the filling with "0". In the other order a stored "abcd"
    // would become a password with zeros behind it.
    QString base = stored.size() < kPasswordLength
                       ? printing::PadRightFill(kPasswordLength, stored, QStringLiteral(" "))
                       : stored;
    base = filled(base, length);
    QString result = base.left(kPasswordLength);
    for (int position = kPasswordLength + 1; position <= length; ++position) {
        if (chars.contains(position))
            result += chars.value(position);
        else if (keptInNewRes2(position))
            result += base.at(position - 1);
        else
            result += u'0';
    }
    // Puts back what lies beyond the option positions; mid() gives an empty text when there is
    // nothing.
    return result + base.mid(length);
}

QChar CopiesChar(const QString& typed) {
    const double copies = core::ReadTypedNumber(typed).value;
    // After these two tests the number is above 1 and at most 9, so its whole part is a single
    // digit. "9.5" already counts as above 9, and "-3" gives "1".
    if (copies <= 1) return u'1';
    if (copies > 9) return u'9';
    return QString::number(static_cast<int>(std::floor(std::fabs(copies)))).at(0);
}

QString CopiesText(const QString& stored) {
    const int copies = core::OptionNumber(stored);
    return copies <= 1 ? QStringLiteral("1") : QString::number(copies);
}

db::Result ReadCompanyOptionStrings(qint16 newId, CompanyOptionStrings* strings) {
    *strings = CompanyOptionStrings{};
    QSqlQuery query;
    const db::Result read =
        db::select(db::cnSys, QStringLiteral("Select NewRes1, NewRes2 from NewMst where NewId = ?"),
                   {newId}, &query);
    if (!read) return read;
    // No row counts as a success with exists false and both strings empty.
    if (!query.next()) return {};
    strings->exists = true;
    strings->newRes1 = query.value(0).toString();
    strings->newRes2 = query.value(1).toString();
    return {};
}

db::Result WriteCompanyOptionStrings(qint16 newId, const QString& newRes1, const QString& newRes2,
                                     bool* written) {
    // Cleared first so that each early return leaves it false. A successful result with *written
    // false means that the company has no row.
    if (written) *written = false;
    CompanyOptionStrings stored;
    if (const db::Result read = ReadCompanyOptionStrings(newId, &stored); !read) return read;
    // The strings just read serve no other purpose than this test, since an Update without a
    // matching row would report no error.
    if (!stored.exists) return {};
    const db::Result saved = db::inTransaction(db::cnSys, [&] {
        return db::exec(
            db::cnSys, QStringLiteral("Update NewMst set NewRes1 = ?, NewRes2 = ? where NewId = ?"),
            {newRes1, newRes2, newId});
    });
    if (saved && written) *written = true;
    return saved;
}

db::Result ReadDocTypes(QList<DocTypeItem>* items) {
    // Emptied before the query, so after a failed read the list holds no old entries.
    items->clear();
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnDef, QStringLiteral("Select DocName, DocId from DocIdDef order by DocName"), {},
        &query);
    if (!read) return read;
    while (query.next()) items->append({query.value(0).toString(), query.value(1).toInt()});
    return {};
}

bool MakePrintFolder(const QString& path) {
    const QString folder = path.trimmed();
    // A blank path means that no folder is wanted and counts as success.
    if (folder.isEmpty() || QDir(folder).exists()) return true;
    // Also creates missing parent folders, so "Prints/Bills" works when neither exists.
    return QDir().mkpath(folder);
}

}  // namespace settings
