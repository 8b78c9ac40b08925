/*
 * Loads, saves and looks up customers in the contacts database (cnCnt) and keeps their ledger
 * accounts in the master database (cnMst). SaveCustomerRecord is the centre: it writes the main
 * row, has AddCntAct find or make the account when asked, then replaces the side rows and commits.
 * The lookups rest on firstId, which returns 0 both for no row and for a failure, so callers must
 * check the result before they trust a 0. New keys come from nextKey, one above the highest in the
 * table.
 */
#include "sales/customer_records.h"

#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "core/context.h"
#include "core/name_checks.h"
#include "platform/files.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace sales {

namespace db = platform::db;

namespace {

ItemList readItems(const QString& cn, const QString& sql, db::Result* result) {
    ItemList items;
    QSqlQuery q;
    const db::Result run = db::select(cn, sql, {}, &q);
    db::passOn(result, run);
    while (run && q.next()) items.append({q.value(0).toString(), q.value(1).toLongLong()});
    return items;
}

// Gives the first column of the first row as a number. No row, a null value and a failed query all
// give 0; *result separates the failure from the rest.
qint32 firstId(const QString& cn, const QString& sql, const QVariantList& values,
               db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(cn, sql, values, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return 0;
    return q.value(0).toInt();
}

// An empty table gives 0 + 1 = 1, and a highest key of 41 gives 42. The number is not reserved: it
// counts as taken once the row is inserted, so insert before asking again. Table and key go into
// the statement as text and must be names fixed in the code.
qint32 nextKey(const QString& cn, const QString& table, const QString& key, db::Result* result) {
    return firstId(cn, "SELECT coalesce(max(" + key + "), 0) + 1 FROM " + table, {}, result);
}

// Runs the statements in order; the first failure ends the run.
db::Result runAll(const QList<std::pair<QString, QVariantList>>& statements) {
    for (const auto& [sql, values] : statements)
        if (db::Result r = db::exec(db::cnCnt, sql, values); !r) return r;
    return {};
}

db::Result writeCustomerRow(const CustomerRecord& r, bool isNew, qint16 newId, const QDate& today) {
    const QString date = platform::vb::StoredDate(today);
    // The order of these eight values is shared by the INSERT and the UPDATE below, so a change
    // here must be made in both statements. Texts are cut to 20 characters for the code and 50 for
    // each name.
    const QVariantList names{newId,
                             r.code.left(20),
                             r.fName.left(50),
                             r.mName.left(50),
                             r.lName.left(50),
                             r.profnId,
                             date,
                             date};
    if (isNew) {
        // The INSERT takes the id first, then the shared values. ActId starts at 0;
        // SaveCustomerRecord fills it afterwards when an account is made.
        QVariantList values{r.cntId};
        values += names;
        return db::exec(
            db::cnCnt,
            "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ProfnId, "
            "DateBirth, DateMarriage, NickName, CNTTypeId, PrdCatId, CreditCrdId, "
            "CreditCrdNo, DebitCrdId, DebitCrdNo, PetroCrdId, PetroCrdNo, ITNo, ActId, "
            "STRegNo, CNTExt1, CNTExt2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', 0, 0, 0, "
            "'', 0, '', 0, '', '', 0, '', '', '')",
            values);
    }
    // A change keeps the account the customer is linked to.
    QVariantList values = names;
    // The id comes last because its placeholder stands in the WHERE clause, after the eight
    // columns being set.
    values.append(r.cntId);
    return db::exec(db::cnCnt,
                    "UPDATE CNTMst SET NewId = ?, CNTCode = ?, FName = ?, MName = ?, LName = ?, "
                    "ProfnId = ?, DateBirth = ?, DateMarriage = ?, NickName = '', CNTTypeId = 0, "
                    "PrdCatId = 0, CreditCrdId = 0, CreditCrdNo = '', DebitCrdId = 0, "
                    "DebitCrdNo = '', PetroCrdId = 0, PetroCrdNo = '', ITNo = '', STRegNo = '', "
                    "CNTExt1 = '', CNTExt2 = '' WHERE CNTId = ?",
                    values);
}

// Removes the rows that hang on a customer, so that a save can write the address and the types
// afresh without comparing old and new. For a new customer the deletes normally find nothing.
// Relations are removed where the customer is the first of the pair (CNTId1).
db::Result clearSideRows(qint32 cntId) {
    return runAll({{"DELETE FROM CNTAdd WHERE CNTId = ?", {cntId}},
                   {"DELETE FROM CNTBiz WHERE CNTId = ?", {cntId}},
                   {"DELETE FROM CNTExt WHERE CNTId = ?", {cntId}},
                   {"DELETE FROM CNTRelCNT WHERE CNTId1 = ?", {cntId}},
                   {"DELETE FROM CNTTypeDet WHERE CNTId = ?", {cntId}},
                   {"DELETE FROM CNTFmly WHERE CNTId = ?", {cntId}}});
}

// Writes the one address row of a save. The key is read just before the insert, and a failure to
// read it must stop here, since nextKey would then give 0. The phone goes into PhoneO1, and the
// other contact columns are left empty.
db::Result addAddress(const CustomerRecord& r, qint32 cntId) {
    db::Result got;
    const qint32 addressId = nextKey(db::cnCnt, "CNTAdd", "CNTAddId", &got);
    if (!got) return got;
    return db::exec(
        db::cnCnt,
        "INSERT INTO CNTAdd (CNTAddId, CNTId, AddId, Add1, Add2, Add3, CityId, PhoneO1, "
        "PhoneO2, PhoneO3, PhoneO4, PhoneO5, PhoneOD, Mobile1, Mobile2, Fax, Email) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '', '', '', '', '', '', '', '')",
        {addressId, cntId, r.addId, r.add1.left(100), r.add2.left(100), r.add3.left(100), r.cityId,
         r.phone.left(20)});
}

db::Result addTypes(const QList<qint32>& typeIds, qint32 cntId) {
    for (qint32 typeId : typeIds) {
        db::Result got;
        // Read anew for each type, after the previous row is in. With a highest key of 10, two
        // types get 11 and 12; one key read before the loop would serve both rows.
        const qint32 detId = nextKey(db::cnCnt, "CNTTypeDet", "CNTTypeDetId", &got);
        if (!got) return got;
        if (db::Result r = db::exec(db::cnCnt,
                                    "INSERT INTO CNTTypeDet (CNTTypeDetId, CNTId, CNTTypeId) "
                                    "VALUES (?, ?, ?)",
                                    {detId, cntId, typeId});
            !r)
            return r;
    }
    return {};
}

// Makes the text of a report formula: "CompName" with the value Shop becomes CompName= 'Shop'.
QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

ItemList ReadCities(db::Result* result) {
    return readItems(db::cnMst, "SELECT CityName, CityId FROM CityMst ORDER BY CityName", result);
}

ItemList ReadContactTypes(db::Result* result) {
    return readItems(db::cnCnt, "SELECT CNTName, CNTTypeId FROM CNTType ORDER BY CNTName", result);
}

ItemList ReadProfessions(db::Result* result) {
    return readItems(db::cnCnt, "SELECT ProfnName, ProfnId FROM ProfnMst ORDER BY ProfnName",
                     result);
}

ItemList ReadAddressTypes(db::Result* result) {
    return readItems(db::cnCnt, "SELECT AddName, AddId FROM AddMst ORDER BY AddName", result);
}

// The customer's own id is excluded, so a customer can be saved again under an unchanged code. The
// comparison ignores case and outer blanks: " c7 " clashes with "C7".
bool CodeTaken(const QString& code, qint32 exceptCntId, db::Result* result) {
    // Sets a good outcome first, because an empty code returns without running a query and would
    // otherwise leave an earlier error in *result.
    db::passOn(result, {});
    if (code.trimmed().isEmpty()) return false;
    return firstId(db::cnCnt, "SELECT 1 FROM CNTMst WHERE Ucase(trim(CNTCode)) = ? AND CNTId <> ?",
                   {db::FoldCase(code.trimmed()), exceptCntId}, result) > 0;
}

// Gives the id of the profession of that name, ignoring case and outer blanks, or 0 when there is
// none. FindAddressType and FindCity work the same way on their own tables.
qint32 FindProfession(const QString& name, db::Result* result) {
    return firstId(db::cnCnt, "SELECT ProfnId FROM ProfnMst WHERE Ucase(trim(ProfnName)) = ?",
                   {db::FoldCase(name.trimmed())}, result);
}

qint32 FindAddressType(const QString& name, db::Result* result) {
    return firstId(db::cnCnt, "SELECT AddId FROM AddMst WHERE Ucase(trim(AddName)) = ?",
                   {db::FoldCase(name.trimmed())}, result);
}

qint32 FindCity(const QString& name, db::Result* result) {
    return firstId(db::cnMst, "SELECT CityId FROM CityMst WHERE Ucase(trim(CityName)) = ?",
                   {db::FoldCase(name.trimmed())}, result);
}

// Fills the record in three reads: the main row, the first address, the types. An unknown id gives
// an untouched record with a good result. A failure part way returns what was read so far, so
// check *result before saving the record back, as a save replaces address and types.
CustomerRecord LoadCustomerRecord(qint32 cntId, db::Result* result) {
    CustomerRecord r;
    QSqlQuery q;
    db::Result run = db::select(
        db::cnCnt,
        "SELECT CNTId, CNTCode, FName, MName, LName, ProfnId, ActId FROM CNTMst WHERE CNTId = ?",
        {cntId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return r;
    r.cntId = q.value(0).toInt();
    r.code = q.value(1).toString();
    r.fName = q.value(2).toString();
    r.mName = q.value(3).toString();
    r.lName = q.value(4).toString();
    r.profnId = q.value(5).toInt();
    r.actId = q.value(6).toInt();
    // A customer may have several addresses; the one with the lowest CNTAddId is taken. Having
    // none is no error and leaves the address fields as they were.
    run = db::select(db::cnCnt,
                     "SELECT AddId, Add1, Add2, Add3, CityId, PhoneO1 FROM CNTAdd WHERE CNTId = ? "
                     "ORDER BY CNTAddId LIMIT 1",
                     {cntId}, &q);
    db::passOn(result, run);
    if (run && q.next()) {
        r.addId = q.value(0).toInt();
        r.add1 = q.value(1).toString();
        r.add2 = q.value(2).toString();
        r.add3 = q.value(3).toString();
        r.cityId = q.value(4).toInt();
        r.phone = q.value(5).toString();
    }
    // Leaves before the next read, whose outcome would replace this error in *result.
    if (!run) return r;
    run = db::select(db::cnCnt, "SELECT CNTTypeId FROM CNTTypeDet WHERE CNTId = ?", {cntId}, &q);
    db::passOn(result, run);
    while (run && q.next()) r.typeIds.append(q.value(0).toInt());
    return r;
}

// Works in a fixed order: check the texts, open the transaction, settle the id, write the main
// row, then the account, then the side rows, then commit. The id must come first because the later
// rows refer to it. There are two outcomes: result for the customer and accountResult for the
// account, so a save can succeed while its account failed.
CustomerSaveOutcome SaveCustomerRecord(const CustomerRecord& record, bool addAccount, qint16 newId,
                                       qint16 oldId, qint16 userId, const QDate& today) {
    CustomerSaveOutcome out;
    const std::pair<QString, QString> texts[] = {{QStringLiteral("Customer code"), record.code},
                                                 {QStringLiteral("First name"), record.fName},
                                                 {QStringLiteral("Middle name"), record.mName},
                                                 {QStringLiteral("Last name"), record.lName}};
    // Done before the transaction opens, so a bad text costs no database work. The first field
    // that fails is the one reported.
    for (const auto& [field, text] : texts)
        if (out.result = core::ControlCharacterCheck(field, text); !out.result) return out;
    db::Transaction transaction(db::cnCnt);
    if (!transaction.begun()) {
        out.result = transaction.begun();
        return out;
    }
    CustomerRecord r = record;
    // An id of 0 or less is new without a query. A positive id that is not in the table also
    // counts as new and is replaced by a fresh key, so callers must take the id from out.cntId.
    const bool isNew =
        r.cntId <= 0 ||
        firstId(db::cnCnt, "SELECT CNTId FROM CNTMst WHERE CNTId = ?", {r.cntId}, &out.result) == 0;
    // A failed lookup also gives 0 and would pass for a new customer, so the result has to be
    // checked before isNew is used.
    if (!out.result) return out;
    if (isNew) {
        r.cntId = nextKey(db::cnCnt, "CNTMst", "CNTId", &out.result);
        if (!out.result) return out;
    }
    out.result = writeCustomerRow(r, isNew, newId, today);
    if (!out.result) return out;
    if (addAccount) {
        // The account is written in a transaction of its own on the master database, not in the
        // one open here. Its failure goes to accountResult and does not stop the save.
        const qint32 actId = AddCntAct(r.cntId, CustomerAccountName(r.fName, r.mName, r.lName),
                                       r.code, newId, oldId, userId, today, &out.accountResult);
        // The link is written just when there is an account, so after a failure the ActId already
        // in the row stays.
        if (out.accountResult && actId > 0) {
            out.result = db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = ? WHERE CNTId = ?",
                                  {actId, r.cntId});
            if (!out.result) return out;
        }
    }
    // Each step runs if the one before it succeeded, so out.result keeps the first error. The old
    // side rows must go before the new ones are added, or the deletes would remove them too.
    out.result = clearSideRows(r.cntId);
    if (out.result) out.result = addAddress(r, r.cntId);
    if (out.result) out.result = addTypes(r.typeIds, r.cntId);
    if (out.result) out.result = transaction.commit();
    // Set after the commit, so callers see an id here just for a customer that was really stored.
    if (out.result) out.cntId = r.cntId;
    return out;
}

// Each part is trimmed but both joining blanks stay, so without a middle name there are two blanks
// between first and last. This is the text AddCntAct looks up among the account names, so changing
// the spacing would stop it from finding existing accounts.
QString CustomerAccountName(const QString& first, const QString& middle, const QString& last) {
    return (first.trimmed() + QLatin1Char(' ') + middle.trimmed() + QLatin1Char(' ') +
            last.trimmed())
        .trimmed()
        .toUpper();
}

// Puts no blanks between the parts: "Ann", "B" and "Lee" give "AnnBLee". The first name is not
// trimmed on its own, so "Ann " keeps its blank and gives "Ann BLee".
QString JoinedCustomerName(const QString& first, const QString& middle, const QString& last) {
    return (first + middle.trimmed() + last.trimmed()).trimmed();
}

namespace {

// Whether the account is another contact's: it names another contact, or
// another contact is linked to it.
bool anothersAccount(qint32 actId, qint32 cntId, db::Result* result) {
    // The link is stored on both sides, ActMst.CNTId and CNTMst.ActId, in two databases, so it
    // takes two queries. An account that names a contact no longer in CNTMst, and that no other
    // contact points to, counts as free.
    const qint32 owner = firstId(db::cnMst, "SELECT coalesce(CNTId, 0) FROM ActMst WHERE ActId = ?",
                                 {actId}, result);
    // Here result must not be null, unlike in the public functions. The false after a failure
    // means nothing until the caller has checked it.
    if (!*result) return false;
    return firstId(db::cnCnt,
                   "SELECT CNTId FROM CNTMst WHERE CNTId <> ? AND (CNTId = ? OR ActId = ?) LIMIT 1",
                   {cntId, owner, actId}, result) > 0;
}

// The names the customer's account may take, in order: his own, then with
// his code, then with his id, so that another contact's account of his name
// is never taken from it.
QStringList accountNames(const QString& name, const QString& code, qint32 cntId) {
    // For the name "ANN LEE", the code "c7" and the id 42 the candidates are "ANN LEE", "ANN LEE
    // (C7)" and "ANN LEE (42)". Without a code the middle one is left out.
    QStringList names{name};
    if (!code.trimmed().isEmpty())
        names << name + QStringLiteral(" (") + code.trimmed().toUpper() + QLatin1Char(')');
    names << name + QStringLiteral(" (") + QString::number(cntId) + QLatin1Char(')');
    return names;
}

// The account of the first of the names that is free or the customer's own
// (0 with *name empty when a new one is to be made under *name).
db::Result findOwnAccount(qint32 cntId, const QStringList& names, qint32* actId, QString* name) {
    // On return *name holds the candidate the search stopped at, which is the name a new account
    // will get.
    db::Result r;
    for (const QString& candidate : names) {
        *name = candidate;
        *actId = firstId(db::cnMst, "SELECT ActId FROM ActMst WHERE Ucase(ActName) = ?",
                         {db::FoldCase(candidate)}, &r);
        // Stops on a failure or on a name no account has yet.
        if (!r || *actId == 0) return r;
        const bool anothers = anothersAccount(*actId, cntId, &r);
        // The account found is free or the customer's own, so it is reused; otherwise the next
        // candidate is tried.
        if (!r || !anothers) return r;
    }
    // Reached when each candidate belongs to another contact. The error lists the names tried, and
    // AddCntAct then changes nothing.
    db::DbError taken;
    taken.description = QStringLiteral(
                            "Every account name for the customer belongs to another "
                            "customer: ") +
                        names.join(QStringLiteral(", "));
    return taken;
}

}  // namespace

// Gives the id of the customer's account, or 0 with the error in *result. The name is checked and
// the account searched for before the transaction begins; the transaction then either links the
// account found or inserts a new one. Running it again for the same customer finds the account by
// name and links it again, without making a second one.
qint32 AddCntAct(qint32 cntId, const QString& accountName, const QString& code, qint16 newId,
                 qint16 oldId, qint16 userId, const QDate& today, db::Result* result) {
    const db::Result named =
        core::ControlCharacterCheck(QStringLiteral("Account name"), accountName);
    if (!named) {
        db::passOn(result, named);
        return 0;
    }
    qint32 actId = 0;
    QString name;
    if (const db::Result found =
            findOwnAccount(cntId, accountNames(accountName, code, cntId), &actId, &name);
        !found) {
        db::passOn(result, found);
        return 0;
    }
    const db::Result written = db::inTransaction(db::cnMst, [&]() -> db::Result {
        // An existing account is just linked to the customer; its name, group and other columns
        // stay as they are.
        if (actId > 0)
            return db::exec(db::cnMst, "UPDATE ActMst SET CNTId = ? WHERE ActId = ?",
                            {cntId, actId});
        db::Result got;
        // The lambda holds actId by reference, so the new key is still there for the return below.
        actId = nextKey(db::cnMst, "ActMst", "ActId", &got);
        if (!got) return got;
        const QString date = platform::vb::StoredDate(today);
        // A new account goes into group 4, with the same day in EDT and MDT.
        return db::exec(db::cnMst,
                        "INSERT INTO ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, "
                        "ActUsrCode1, ActUsrCode2, Mstts, UserId, CNTId, SManId, MOut, WID, EDT, "
                        "MDT, LocIdD, LocIdS, LocId, ActIdOL) "
                        "VALUES (?, ?, ?, ?, '', 4, '', 0, 1, ?, ?, 0, 0, 0, ?, ?, 0, 0, 0, 0)",
                        {actId, newId, oldId, name, userId, cntId, date, date});
    });
    db::passOn(result, written);
    // After a failed write actId may already hold a new key whose row was not kept, so 0 is
    // returned in its place.
    return written ? actId : 0;
}

// Contacts whose first name is blank are left out, even if they have a code or a last name. The
// rows come in the order of their ids.
QList<CustomerSearchRow> ListCustomersForSearch(db::Result* result) {
    QList<CustomerSearchRow> rows;
    QSqlQuery q;
    const db::Result run =
        db::select(db::cnCnt, "SELECT FName, CNTCode, CNTId FROM CNTMst ORDER BY CNTId", {}, &q);
    db::passOn(result, run);
    while (run && q.next()) {
        const QString first = q.value(0).toString().trimmed();
        if (!first.isEmpty()) rows.append({first, q.value(1).toString(), q.value(2).toInt()});
    }
    return rows;
}

// Reads at most one row, so it stays cheap on a large table. A failure also gives false.
bool AnyContact(db::Result* result) {
    return firstId(db::cnCnt, "SELECT 1 FROM CNTMst LIMIT 1", {}, result) > 0;
}

// Puts together the template, heading formulas, row filter and databases of the customer list;
// nothing is printed here. Without a print folder in the working context the template is looked
// for in the program folder.
platform::reports::ReportRun CustomerListReport() {
    const core::WorkingContext& c = core::ctx();
    const QString folder = c.strPrnFldr.isEmpty() ? platform::files::programFolder() : c.strPrnFldr;
    platform::reports::ReportRun run;
    run.templatePath = platform::files::resolveCase(folder + QStringLiteral("/rptCustMst.rpt"));
    run.formulas = {formula("CompName", c.strCompName),
                    formula("CompAdd1", c.strCompAdd1),
                    formula("CompAdd2", c.strCompAdd2),
                    formula("CompCity", c.strCompCity),
                    formula("CompPin", c.strCompZip),
                    "CompPhone1='" + c.strCompPhone + " / " + c.strCompBlank2 + "'",
                    QStringLiteral("RptHdng='Customer Information Report.'")};
    // Limits the report to the working company: with intNewId 3 the filter reads {CNTMst.NewId} =
    // 3.
    run.selectionFormula = "{CNTMst.NewId} = " + QString::number(c.intNewId);
    // Entries 0 to 3 point to the contacts database and entry 4 to the master database, so the
    // numbers must stay in step with the template.
    run.dataFiles = {
        {0, c.strCntDb}, {1, c.strCntDb}, {2, c.strCntDb}, {3, c.strCntDb}, {4, c.strMstDb}};
    return run;
}

}  // namespace sales
