/*
 * Keeps, over the cnMst connection, the accounts that card, cheque and other payments are booked
 * to, and looks accounts up by name, user code or id. The two card readers differ only in their
 * SQL and share one routine that fills a CardSetting. The writers describe a row by its key
 * columns and hand it to core::WriteRowByKey inside a transaction. Readers reset their output
 * before they query, so success without a row leaves defaults and no values of an earlier call.
 */
#include "settings/payment_accounts.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "core/row_writer.h"
#include "platform/jet_functions.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// Reader and writer of the other-payment account both key on this TypeId; with a different value,
// rows stored before would no longer be found.
constexpr int kOtherPayType = 1;

// Used both for writing CrdDate and for searching it, so the equality test compares the same text
// form. An invalid date gives an empty text.
QString isoDate(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// The columns are read by position, so the SQL must select the date, the card account and the
// cheque account in this order.
db::Result readCardSetting(const QString& sql, const QVariantList& values, CardSetting* setting) {
    *setting = CardSetting{};
    QSqlQuery query;
    if (const db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    if (!query.next()) return {};
    setting->exists = true;
    // Ten characters are just the yyyy-MM-dd part, so a time after the date does not spoil the
    // parsing.
    setting->date = QDate::fromString(TextVal(query.value(0)).left(10), Qt::ISODate);
    setting->cardActId = static_cast<qint32>(NumVal(query.value(1)));
    setting->chequeActId = static_cast<qint32>(NumVal(query.value(2)));
    return {};
}

// Starts with " and" because it is appended to a where clause that already has conditions. For Any
// nothing is added, and the callers' join alone demands that the group exists.
QString groupTest(AccountKind kind) {
    return kind == AccountKind::Bank ? QStringLiteral(" and ActGrpType in ('BANK')") : QString();
}

}  // namespace

// Among rows of the same latest date the highest ActDef2Id wins. Nothing compares with today, so a
// setting dated ahead counts too.
db::Result ReadLastCardSetting(qint16 newId, CardSetting* setting) {
    return readCardSetting(
        QStringLiteral("Select CrdDate, CrdActId1, CrdActId2 from ActDef2 where NewId = ? order by "
                       "CrdDate Desc, ActDef2Id Desc limit 1"),
        {newId}, setting);
}

// There is no fallback to an earlier setting: a date between two stored ones gives success with
// exists false.
db::Result ReadCardSettingOn(qint16 newId, const QDate& date, CardSetting* setting) {
    return readCardSetting(QStringLiteral("Select CrdDate, CrdActId1, CrdActId2 from ActDef2 where "
                                          "NewId = ? And CrdDate = ? order by ActDef2Id limit 1"),
                           {newId, isoDate(date)}, setting);
}

db::Result WriteCardSetting(qint16 newId, const QDate& date, qint32 cardActId, qint32 chequeActId) {
    // Company and date form the key, so a second save for the same date replaces the two accounts.
    const core::RowKey key{QStringLiteral("ActDef2"),
                           QStringLiteral("ActDef2Id"),
                           {QStringLiteral("NewId"), QStringLiteral("CrdDate")},
                           {newId, isoDate(date)}};
    return db::inTransaction(db::cnMst, [&] {
        return core::WriteRowByKey(db::cnMst, key,
                                   {QStringLiteral("CrdActId1"), QStringLiteral("CrdActId2")},
                                   {cardActId, chequeActId});
    });
}

db::Result ReadOtherPayAccount(qint16 newId, qint32* actId) {
    *actId = 0;
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActId1 from ActDef3 where NewId = ? And TypeId = ? order by "
                           "ActDef3Id limit 1"),
            {newId, kOtherPayType}, &query);
        !read)
        return read;
    if (query.next()) *actId = static_cast<qint32>(NumVal(query.value(0)));
    return {};
}

db::Result WriteOtherPayAccount(qint16 newId, qint32 actId) {
    const core::RowKey key{QStringLiteral("ActDef3"),
                           QStringLiteral("ActDef3Id"),
                           {QStringLiteral("NewId"), QStringLiteral("TypeId")},
                           {newId, kOtherPayType}};
    // ActId2 and ActDef3Ext are written on each save too, replacing what an existing row held
    // there.
    return db::inTransaction(db::cnMst, [&] {
        return core::WriteRowByKey(
            db::cnMst, key,
            {QStringLiteral("ActId1"), QStringLiteral("ActId2"), QStringLiteral("ActDef3Ext")},
            {actId, 0, QString(QLatin1String(""))});
    });
}

db::Result ListAccounts(qint16 newId, AccountKind kind, QList<AccountItem>* accounts) {
    accounts->clear();
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnMst,
                       QStringLiteral("Select ActId, ActName from ActMst, ActGrpMst where "
                                      "ActMst.NewId = ? And ActMst.ActGrpId = ActGrpMst.ActGrpId") +
                           groupTest(kind) + QStringLiteral(" order by ActName"),
                       {newId}, &query);
        !read)
        return read;
    // Accounts whose ActGrpId matches no group have already been dropped by the join, even for
    // Any.
    while (query.next())
        accounts->append({static_cast<qint32>(NumVal(query.value(0))), TextVal(query.value(1))});
    return {};
}

// The column is folded in SQL and the argument here; both sides must be folded alike or the
// equality fails.
qint32 AccountIdByName(qint16 newId, const QString& name) {
    return static_cast<qint32>(NumVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? And Trim(Ucase(ActName)) = ?"),
        {newId, db::FoldCase(name.trimmed())})));
}

qint32 AccountIdByCode(qint16 newId, const QString& code) {
    return static_cast<qint32>(NumVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select ActId from ActMst where NewId = ? And Trim(Ucase(ActUsrCode1)) = ?"),
        {newId, db::FoldCase(code.trimmed())})));
}

// Goes by ActId alone, without a company test.
bool IsAccountOfKind(qint32 actId, AccountKind kind) {
    return core::IsRecExist(db::cnMst,
                            QStringLiteral("Select ActGrpMst.ActGrpId from ActMst, ActGrpMst where "
                                           "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = ?") +
                                groupTest(kind),
                            {actId});
}

QString AccountName(qint32 actId) {
    return TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"), {actId}));
}

QString AccountCode(qint32 actId) {
    return TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"), {actId}));
}

}  // namespace settings
