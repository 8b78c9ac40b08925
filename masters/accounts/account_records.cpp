/*
 * Loads, checks, saves and deletes accounts, whose data is spread over ActMst, ActLimit and ActDet
 * in the masters and CNTMst and CNTAdd in the contacts. SaveAccount works on a copy of the record:
 * writeAll settles the id of a new account, then writes contact, account, credit terms and details
 * in that order, since the account row stores the id of the contact just made. The steps share the
 * transactions SaveAccount opened and stop at the first failure, before the first commit. A change
 * of group also rewrites the group ids kept in the year, in a third transaction.
 */
#include "masters/accounts/account_records.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

#include "core/clock.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "masters/accounts/profit_shares.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace account_masters {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

QString today() {
    return platform::vb::StoredDate(core::Today());
}

QString contactDate(bool withTime) {
    if (!withTime) return today();
    return platform::vb::StoredDateTime(QDateTime(core::Today(), QTime::currentTime()));
}

// A key taken as the highest plus one inside the open save.
db::Result nextKey(const QString& cn, const QString& sql, qint64* key) {
    db::Result read;
    *key = core::GetNextId(cn, sql, {}, &read);
    return read;
}

// *exists is false after a failed read as well as for no row, so callers look at the result before
// they use it.
db::Result rowExists(const QString& cn, const QString& sql, const QVariantList& values,
                     bool* exists) {
    QSqlQuery query;
    const db::Result read = db::select(cn, sql, values, &query);
    *exists = read && query.next();
    return read;
}

// The city's id, adding the city when it is new; 0 for an empty city.
db::Result cityIdOf(const QString& city, qint64* cityId) {
    *cityId = 0;
    // City names are compared trimmed and with case folded on both sides, so "pune " finds a
    // stored "Pune" instead of adding a second one. A city of blanks alone counts as empty.
    const QString wanted = db::FoldCase(platform::vb::Trim(city));
    if (wanted.isEmpty()) return {};
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select CityId from CityMst where Trim(Ucase(CityName)) = ?"),
            {wanted}, &query);
        !read)
        return read;
    if (query.next()) {
        *cityId = static_cast<qint64>(NumVal(query.value(0)));
        return {};
    }
    if (db::Result key =
            nextKey(db::cnMst, QStringLiteral("Select Max(CityId) from CityMst"), cityId);
        !key)
        return key;
    // The insert names no columns, so the values must follow the order of CityMst exactly. The
    // second is made from the first four characters, "Mumbai" giving "MUMB". The row belongs to
    // the masters transaction of the save and lasts only if that commits.
    return db::exec(db::cnMst, QStringLiteral("Insert into CityMst values (?, ?, ?, 0)"),
                    {*cityId, city.left(4).toUpper(), city});
}

db::Result removeContact(qint32 cntId) {
    if (db::Result r =
            db::exec(db::cnCnt, QStringLiteral("Delete from CNTMst where CNTId = ?"), {cntId});
        !r)
        return r;
    return db::exec(db::cnCnt, QStringLiteral("Delete from CNTAdd where CNTId = ?"), {cntId});
}

db::Result addContact(const AccountRecord& a, qint16 newId, bool withTime, qint64* cntId) {
    if (db::Result key = nextKey(db::cnCnt, QStringLiteral("Select Max(CNTId) from CNTMst"), cntId);
        !key)
        return key;
    // Made once for the three date columns: with the time included, separate calls could differ by
    // a second. a.actId is stored here too, so the id of a new account must be settled before.
    const QString date = contactDate(withTime);
    return db::exec(
        db::cnCnt,
        QStringLiteral("Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, NickName, "
                       "CNTTypeId, PrdCatId, ProfnId, DateBirth, DateMarriage, CreditCrdId, "
                       "CreditCrdNo, DebitCrdId, DebitCrdNo, PetroCrdId, PetroCrdNo, ITNo, ActId, "
                       "STRegNo, CNTExt1, CNTExt2, JoinDate, Stts) values (?, ?, ?, ?, '', '', '', "
                       "1, 1, 0, ?, ?, 0, '', 0, '', 0, '', '', ?, '', '', '', ?, '')"),
        {*cntId, newId, a.code, a.name, date, date, a.actId, date});
}

db::Result addContactAddress(const AccountDetails& d, qint64 cntId, qint64 cityId) {
    qint64 addId = 0;
    if (db::Result key =
            nextKey(db::cnCnt, QStringLiteral("Select Max(CNTAddId) from CNTAdd"), &addId);
        !key)
        return key;
    // phoneR goes to PhoneO1 and phoneO to PhoneO2. The third address line is cut to 50 characters
    // here, while writeDetails keeps up to 100 of it.
    return db::exec(db::cnCnt,
                    QStringLiteral("Insert into CNTAdd (CNTAddId, CNTId, AddId, Add1, Add2, Add3, "
                                   "CityId, PhoneO1, PhoneO2, PhoneO3, PhoneO4, PhoneO5, PhoneOD, "
                                   "Mobile1, Mobile2, Fax, Email) values (?, ?, 1, ?, ?, ?, ?, ?, "
                                   "?, '', '', '', '', ?, '', '', ?)"),
                    {addId, cntId, d.add1.left(50), d.add2.left(50), d.add3.left(50), cityId,
                     d.phoneR.left(30), d.phoneO.left(30), d.mobile.left(15), d.email.left(50)});
}

// A new account whose id another workstation has taken since New gets the
// next free id, and is checked again under it.
db::Result settleNewId(AccountRecord& a, qint16 newId, AccountCheck* check) {
    bool taken = false;
    if (db::Result read =
            rowExists(db::cnMst, QStringLiteral("select ActId from ActMst where ActId = ?"),
                      {a.actId}, &taken);
        !read || !taken)
        return read;
    // Under the old id the lookups in CheckAccount would leave out the very account that took it.
    // If both workstations had 57, row 57 now belongs to the other one and is compared only once
    // this account has become 58.
    a.actId = NextAccountId();
    // NextAccountId gives 0 after a failure; the error stops the save before a row is written
    // under that id.
    if (a.actId <= 0) return db::DbError{13, QStringLiteral("No account id could be taken.")};
    *check = CheckAccount(a, newId);
    return {};
}

db::Result writeAccount(const AccountRecord& a, bool isNew, const AccountScope& s) {
    if (isNew) {
        // Only the id is inserted; the update below fills the row, so that new and existing
        // accounts share one list of columns.
        if (db::Result added = db::exec(
                db::cnMst, QStringLiteral("Insert into ActMst (ActId) values (?)"), {a.actId});
            !added)
            return added;
    } else {
        bool exists = false;
        if (db::Result read =
                rowExists(db::cnMst, QStringLiteral("select ActId from ActMst where ActId = ?"),
                          {a.actId}, &exists);
            !read)
            return read;
        // An update that matches no row is no error in SQL, so without this test the save of an
        // account deleted elsewhere would seem to succeed.
        if (!exists)
            return db::DbError{3021, QStringLiteral("The account has been deleted meanwhile.")};
    }
    return db::exec(db::cnMst,
                    QStringLiteral("Update ActMst set ActName = ?, ActGrpId = ?, NewId = ?, "
                                   "OldId = ?, ActType = '', ActUsrCode1 = ?, ActUsrCode2 = 0, "
                                   "Mstts = ?, LocId = ?, MOut = 0, MDT = ?, EDT = ?, LocIdD = 0, "
                                   "CNTId = ? where ActId = ?"),
                    {a.name.left(50), a.grpId, s.newId, s.oldId, a.code.left(15), a.mstts, s.locId,
                     today(), today(), a.cntId, a.actId});
}

db::Result writeCreditTerms(const AccountRecord& a, qint16 newId) {
    bool exists = false;
    if (db::Result read =
            rowExists(db::cnMst, QStringLiteral("Select ActLimitId From ActLimit Where ActId = ?"),
                      {a.actId}, &exists);
        !read)
        return read;
    if (!exists) {
        qint64 limitId = 0;
        if (db::Result key = nextKey(
                db::cnMst, QStringLiteral("Select Max(ActLimitId) From ActLimit"), &limitId);
            !key)
            return key;
        if (db::Result added = db::exec(
                db::cnMst, QStringLiteral("Insert into ActLimit (ActLimitId, ActId) values (?, ?)"),
                {limitId, a.actId});
            !added)
            return added;
    }
    // Matches by ActId, so where an account has several ActLimit rows all of them get the same
    // terms, and LoadAccount, which reads the one with the lowest ActLimitId, finds what was
    // saved.
    return db::exec(db::cnMst,
                    QStringLiteral("Update ActLimit set NewId = ?, ActLimitDr = ?, "
                                   "ActLimitDays = ?, ActLimitExt1 = 0, ActLimitExt2 = ' ' "
                                   "where ActId = ?"),
                    {newId, a.creditAmount, static_cast<qint64>(a.creditDays), a.actId});
}

db::Result writeDetails(const AccountRecord& a, qint16 locId) {
    const AccountDetails& d = a.details;
    if (d.isEmpty())
        return db::exec(db::cnMst, QStringLiteral("Delete from ActDet where ActId = ?"), {a.actId});
    bool exists = false;
    if (db::Result read =
            rowExists(db::cnMst, QStringLiteral("select ActId from ActDet where ActId = ?"),
                      {a.actId}, &exists);
        !read)
        return read;
    if (!exists) {
        // The ids and phone columns named here are not touched by the update below, so a new row
        // needs their starting values now.
        if (db::Result added = db::exec(
                db::cnMst,
                QStringLiteral("Insert into ActDet (ActId, MCityId, MStateId, MCountryId, "
                               "MPhoneO1, MPhoneO2, MPhoneO3, MPhoneO4, MFax) values (?, 0, 0, 0, "
                               "'', '', '', '', '')"),
                {a.actId});
            !added)
            return added;
    }
    // Outside 1 to 4 the column is left alone: an existing row keeps the MType it had, so 0 does
    // not clear an earlier 3.
    if (a.mType >= 1 && a.mType <= 4) {
        if (db::Result kind =
                db::exec(db::cnMst, QStringLiteral("Update ActDet set MType = ? where ActId = ?"),
                         {a.mType, a.actId});
            !kind)
            return kind;
    }
    // The values bind by position and must stay in step with the columns. Each text is cut to a
    // fixed length, so a 60-character city keeps its first 50 here, while cityIdOf gets it whole.
    return db::exec(
        db::cnMst,
        QStringLiteral("Update ActDet set MName = '', MSirName = '', MAdd1 = ?, MAdd2 = ?, "
                       "MAdd3 = ?, MCity = ?, MPin = ?, MState = ?, MCountry = ?, MPhoneR = ?, "
                       "MPhoneO = ?, MWLL = '', MMobile = ?, MEmail = ?, MURL = ?, CSTNo = ?, "
                       "BSTNo = ?, ExRegNo = ?, EccNo = ?, ExRng = ?, ExCom = ?, ExDiv = ?, "
                       "MOut = 0, MDT = ?, EDT = ?, LocIdD = 0, LocIdS = 0, LocId = ? "
                       "where ActId = ?"),
        {d.add1.left(50),
         d.add2.left(50),
         d.add3.left(100),
         d.city.left(50),
         d.pin.left(10),
         d.state.left(50),
         d.country.left(50),
         d.phoneR.left(30),
         d.phoneO.left(30),
         d.mobile.left(15),
         d.email.left(50),
         d.url.left(50),
         d.cstNo.left(20),
         d.bstNo.left(20),
         d.exRegNo.left(20),
         d.eccNo.left(20),
         d.exRng.left(30),
         d.exCom.left(30),
         d.exDiv.left(30),
         today(),
         today(),
         locId,
         a.actId});
}

// The contact and its address, made anew at every save.
db::Result writeContact(AccountRecord& a, qint16 newId, bool withTime) {
    qint64 cityId = 0;
    if (db::Result city = cityIdOf(a.details.city, &cityId); !city) return city;
    // Removing comes before the new key is read. If the account's own contact 120 was the highest
    // and 119 is the next, the new one is 120 again; had it been 80 with 120 the highest, it
    // becomes 121.
    if (db::Result removed = removeContact(a.cntId); !removed) return removed;
    qint64 cntId = 0;
    if (db::Result added = addContact(a, newId, withTime, &cntId); !added) return added;
    // writeAccount stores this id in ActMst, so the contact has to be written first.
    a.cntId = static_cast<qint32>(cntId);
    return addContactAddress(a.details, cntId, cityId);
}

// Writes everything of the save into the open transactions; the check is
// set when a renumbered new account no longer passes.
db::Result writeAll(AccountRecord& a, const SaveSettings& settings, const AccountScope& scope,
                    bool moveGroup, AccountCheck* check) {
    if (settings.isNew) {
        // A refused check returns with a good result and nothing written; SaveAccount sees the
        // refusal in *check.
        if (db::Result settled = settleNewId(a, scope.newId, check);
            !settled || *check != AccountCheck::Ok)
            return settled;
    }
    if (db::Result r = writeContact(a, scope.newId, settings.contactDatesWithTime); !r) return r;
    if (db::Result r = writeAccount(a, settings.isNew, scope); !r) return r;
    if (moveGroup) MoveAccountGroup(db::cnYear, a.actId, a.grpId);
    if (db::Result r = writeCreditTerms(a, scope.newId); !r) return r;
    // The callback runs only for accounts of the capital group and only if one is set, while the
    // transactions are open and after the contact, the account row and the credit terms are
    // written.
    if (a.grpId == kCapitalGroupId && settings.withinSave) settings.withinSave();
    return writeDetails(a, scope.locId);
}

QString detailText(const QSqlQuery& q, const char* column) {
    return TextVal(q.value(QLatin1String(column)));
}

}  // namespace

bool AccountDetails::isEmpty() const {
    // Boxes are compared untrimmed, so a single blank counts as content and keeps the ActDet row.
    // A new text member of AccountDetails has to be added here, or writeDetails would delete a row
    // holding nothing else.
    for (const QString* box :
         {&add1, &add2, &add3, &city, &pin, &state, &country, &phoneR, &phoneO, &mobile, &email,
          &url, &cstNo, &bstNo, &exRegNo, &eccNo, &exRng, &exCom, &exDiv})
        if (!box->isEmpty()) return false;
    return true;
}

db::Result ListAccountGroups(qint16 newId, QList<GroupItem>* groups) {
    groups->clear();
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnMst,
        QStringLiteral("select ActGrpId, ActGrpName from ActGrpMst where NewId = ? order by "
                       "ActGrpName"),
        {newId}, &query);
    while (read && query.next())
        groups->append({static_cast<qint32>(NumVal(query.value(0))), TextVal(query.value(1))});
    return read;
}

QString AccountGroupName(qint32 grpId) {
    return TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("Select ActGrpName from ActGrpMst where ActGrpId = ?"), {grpId}));
}

QString AccountGroupType(qint32 grpId) {
    return TextVal(core::GetScalar(
        db::cnMst, QStringLiteral("select ActGrpType from ActGrpMst where ActGrpId = ?"), {grpId}));
}

bool GroupTypeKeepsAddress(const QString& grpType) {
    const QString type = grpType.trimmed().toUpper();
    return type == QLatin1String("ASST") || type == QLatin1String("LIAB") ||
           type == QLatin1String("EMPY");
}

qint32 NextAccountId() {
    const qint64 next = core::GetNextId(db::cnMst, QStringLiteral("select Max(ActId) from ActMst"));
    if (next <= 0) return 0;
    // Numbering starts at kFirstFreeId while the highest id lies below it; after that it is the
    // highest plus one, 4200 giving 4201.
    return static_cast<qint32>(qMax<qint64>(next, kFirstFreeId));
}

// A name, code or city holding a control character; Ok when none does.
static AccountCheck controlCharacterIn(const AccountRecord& a) {
    if (core::HoldsControlCharacter(a.name)) return AccountCheck::NameHasControl;
    if (core::HoldsControlCharacter(a.code)) return AccountCheck::CodeHasControl;
    // The city is added to the cities every account shares.
    if (core::HoldsControlCharacter(a.details.city)) return AccountCheck::CityHasControl;
    return AccountCheck::Ok;
}

// Whether another account of the company holds the text in the column
// (ActName or ActUsrCode1, never typed text) in any case, with or without
// blanks around it.
static bool heldByAnother(const char* column, const QString& text, qint16 newId, qint32 actId) {
    // A placeholder can stand for a value but not for a column, so the column name is put into the
    // text; one arg() call fills both %1. The last condition keeps the account from clashing with
    // itself.
    const QString sql = QStringLiteral(
        "select %1 from ActMst where Ucase(Trim(%1)) = ? And "
        "NewId = ? and ActId <> ?");
    return core::IsRecExist(db::cnMst, sql.arg(QLatin1String(column)),
                            {db::FoldCase(platform::vb::Trim(text)), newId, actId});
}

// The name and code the account is stored with; empty for a new account.
static QStringList storedNameAndCode(qint32 actId) {
    QVariantList row;
    db::selectFirstRow(db::cnMst,
                       QStringLiteral("select ActName, ActUsrCode1 from ActMst where ActId = ?"),
                       {actId}, &row);
    if (row.isEmpty()) return {};
    return {TextVal(row.value(0)), TextVal(row.value(1))};
}

// The first failure found is the answer. The tests that need no database come first, and the name
// is looked up before the code, so an account with both taken reports NameTaken.
AccountCheck CheckAccount(const AccountRecord& a, qint16 newId) {
    if (a.name.isEmpty()) return AccountCheck::NoName;
    if (const AccountCheck control = controlCharacterIn(a); control != AccountCheck::Ok)
        return control;
    if (a.grpId <= 0) return AccountCheck::NoGroup;
    // A new or changed name or code is looked up in any case and trimmed:
    // one that differs from another only in case or blanks around it could
    // never be told apart. A name or code the account keeps as stored is
    // not looked up, so that accounts a shop already holds apart only so
    // (from before these checks, or a file from elsewhere) still save.
    const QStringList stored = storedNameAndCode(a.actId);
    // The comparison is exact: renaming "Cash" to "CASH" counts as a change and is looked up, but
    // the account's own row is left out there.
    const bool nameKept = !stored.isEmpty() && stored[0] == a.name;
    const bool codeKept = !stored.isEmpty() && stored[1] == a.code;
    if (!nameKept && heldByAnother("ActName", a.name, newId, a.actId))
        return AccountCheck::NameTaken;
    // A code of blanks alone is not looked up, so any number of accounts can go without one.
    if (!codeKept && !platform::vb::Trim(a.code).isEmpty() &&
        heldByAnother("ActUsrCode1", a.code, newId, a.actId))
        return AccountCheck::CodeTaken;
    return AccountCheck::Ok;
}

db::Result LoadAccount(qint32 actId, AccountRecord* a, bool* found) {
    *a = AccountRecord{};
    QSqlQuery q;
    // The credit terms come from subselects, so an account without an ActLimit row is still found
    // and one with several still gives a single row. *found is set only after a read that worked.
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActId, ActName, ActUsrCode1, ActGrpId, Mstts, CNTId, "
                           "(Select ActLimitDr From ActLimit Where ActLimit.ActId = ActMst.ActId "
                           "order by ActLimitId limit 1), (Select ActLimitDays From ActLimit "
                           "Where ActLimit.ActId = ActMst.ActId order by ActLimitId limit 1) "
                           "from ActMst where ActId = ?"),
            {actId}, &q);
        !read)
        return read;
    *found = q.next();
    if (!*found) return {};
    a->actId = actId;
    a->name = TextVal(q.value(1));
    a->code = TextVal(q.value(2));
    a->grpId = static_cast<qint32>(NumVal(q.value(3)));
    a->mstts = static_cast<qint16>(NumVal(q.value(4)));
    a->cntId = static_cast<qint32>(NumVal(q.value(5)));
    a->creditAmount = NumVal(q.value(6));
    a->creditDays = NumVal(q.value(7));
    QSqlQuery d;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select * from ActDet where ActId = ?"), {actId}, &d);
        !read)
        return read;
    if (!d.next()) return {};
    a->hasDetails = true;
    AccountDetails& x = a->details;
    // Filled by position, so this list must follow the order in which AccountDetails declares its
    // members.
    x = {detailText(d, "MAdd1"),    detailText(d, "MAdd2"),   detailText(d, "MAdd3"),
         detailText(d, "MCity"),    detailText(d, "MPin"),    detailText(d, "MState"),
         detailText(d, "MCountry"), detailText(d, "MPhoneR"), detailText(d, "MPhoneO"),
         detailText(d, "MMobile"),  detailText(d, "MEmail"),  detailText(d, "MURL"),
         detailText(d, "CSTNo"),    detailText(d, "BSTNo"),   detailText(d, "ExRegNo"),
         detailText(d, "EccNo"),    detailText(d, "ExRng"),   detailText(d, "ExCom"),
         detailText(d, "ExDiv")};
    a->mType = static_cast<int>(NumVal(d.value(QStringLiteral("MType"))));
    return {};
}

// Runs only the control character test on every save. Missing groups and taken names are for the
// caller to rule out with CheckAccount beforehand; it is repeated here only when a new account has
// to be renumbered.
SaveOutcome SaveAccount(AccountRecord& account, const SaveSettings& settings,
                        const AccountScope& scope) {
    SaveOutcome outcome;
    // Every caller gets the check, not only the screens that ran CheckAccount.
    if (outcome.check = controlCharacterIn(account); outcome.check != AccountCheck::Ok)
        return outcome;
    // writeAll changes the account id and the contact id in its argument. On a copy, a failed
    // write does not leave the caller holding the id of a contact that was never committed.
    AccountRecord draft = account;
    // The group copies of the year move in a transaction of their own that
    // commits only after the account, so a failed save leaves them unmoved.
    // It is begun first, as the documents' saves take the year before the
    // masters.
    const bool moveGroup = !settings.isNew && draft.grpId != settings.groupAtEdit;
    std::optional<db::Transaction> year;
    if (moveGroup) year.emplace(db::cnYear);
    db::Transaction masters(db::cnMst);
    db::Transaction contacts(db::cnCnt);
    // The first pointer is null when no group moves. A transaction that did not begin ends the
    // save before any write, and notBegun lets the caller tell this from a failed write.
    for (const db::Transaction* t : {year ? &*year : nullptr, &masters, &contacts}) {
        if (t && !t->begun()) {
            outcome.result = t->begun();
            outcome.notBegun = true;
            return outcome;
        }
    }
    outcome.result = writeAll(draft, settings, scope, moveGroup, &outcome.check);
    // The caller gets the new id even though the account was refused, so the next attempt starts
    // from it and not from the taken one.
    if (outcome.check != AccountCheck::Ok) account.actId = draft.actId;
    if (!outcome.saved()) return outcome;
    // Contacts are committed before masters, so a new contact id reaches ActMst only once the
    // contact itself is stored.
    if (outcome.result = contacts.commit(); !outcome.result) return outcome;
    if (outcome.result = masters.commit(); !outcome.result) return outcome;
    // The account is stored from here on. The caller gets its final ids even if the commit of the
    // year then fails, in which case the result reports that failure.
    account = draft;
    if (year) outcome.result = year->commit();
    return outcome;
}

// Overwrites the group id stored beside the account in each of these tables, matching by account
// alone, so older rows move too. SP and SPOrd hold two accounts, each with its own group column,
// and need one statement per side.
void MoveAccountGroup(const QString& cn, qint32 actId, qint32 grpId) {
    const char* const moves[] = {
        "Update AgA1 set GrpId = ? where ActId = ?",
        "Update AgA2 set GrpId = ? where ActId = ?",
        "Update File1 set GrpId = ? where ActId = ?",
        "Update File2 set GrpId = ? where ActId = ?",
        "Update OpBal set ActGrpId = ? where ActId = ?",
        "Update SP set Grp1Id = ? where Act1Id = ?",
        "Update SP set Grp2Id = ? where Act2Id = ?",
        "Update SPOrd set Grp1Id = ? where Act1Id = ?",
        "Update SPOrd set Grp2Id = ? where Act2Id = ?",
    };
    for (const char* sql : moves) db::exec(cn, QLatin1String(sql), {grpId, actId});
}

bool AccountExists(qint32 actId, db::Result* read) {
    bool exists = false;
    *read = rowExists(db::cnMst, QStringLiteral("Select ActId from ActMst where ActId = ?"),
                      {actId}, &exists);
    return exists;
}

// Does not look for postings itself; CheckAccountPostings answers that and belongs before this
// call.
SaveOutcome DeleteAccount(qint32 actId, qint32 cntId) {
    SaveOutcome outcome;
    db::Transaction masters(db::cnMst);
    db::Transaction contacts(db::cnCnt);
    for (const db::Transaction* t : {&masters, &contacts}) {
        if (!t->begun()) {
            outcome.result = t->begun();
            outcome.notBegun = true;
            return outcome;
        }
    }
    const auto run = [&]() -> db::Result {
        if (db::Result r = removeContact(cntId); !r) return r;
        // Asked while the ActMst row still exists, since the group is read from it.
        bool capital = false;
        if (db::Result r = rowExists(
                db::cnMst,
                QStringLiteral("Select ActId From ActMst Where ActId = ? and ActGrpId = ?"),
                {actId, kCapitalGroupId}, &capital);
            !r)
            return r;
        if (capital) {
            if (db::Result r = db::exec(
                    db::cnMst,
                    QStringLiteral("Delete from ActExt where ActExtId = (Select ActExtId From "
                                   "ActExt Where ActId = ? order by ActExtId limit 1)"),
                    {actId});
                !r)
                return r;
        }
        // The credit terms go with the account, so that no later account
        // with the same id takes them over.
        for (const char* sql :
             {"Delete from ActMst where ActId = ?", "Delete from ActDet where ActId = ?",
              "Delete from ActLimit where ActId = ?"})
            if (db::Result r = db::exec(db::cnMst, QLatin1String(sql), {actId}); !r) return r;
        return {};
    };
    // Every delete has to succeed before the first commit; contacts go first, as in SaveAccount.
    if (outcome.result = run(); !outcome.result) return outcome;
    if (outcome.result = contacts.commit(); !outcome.result) return outcome;
    outcome.result = masters.commit();
    return outcome;
}

}  // namespace account_masters
