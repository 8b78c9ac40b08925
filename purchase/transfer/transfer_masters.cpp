/*
 * Finds masters by name and adds those that are absent, inside one transaction on the masters
 * database and one on the contacts database. Each public step looks up first and adds only when
 * nothing was found, passing the new id on to the rows that refer to it. All steps share one
 * failure: the first is kept with its tag, and from then on find, next and insert do nothing. The
 * caller must end with Finish, which commits or rolls back.
 */
#include "purchase/transfer/transfer_masters.h"

#include "core/clock.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"
#include "purchase/transfer/master_rows.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kMst = QLatin1String(db::cnMst);
const QString kCnt = QLatin1String(db::cnCnt);
// Account groups and accounts up to 30 are the shipped ones.
constexpr qint64 kFirstFreeId = 31;

// These tags say which step failed; fail stores the tag next to the first failure.
const QString kTagParty = QStringLiteral("Adding Party ");
const QString kTagUnit = QStringLiteral("Adding Unit ");
const QString kTagMain = QStringLiteral("Adding Main ");
const QString kTagProduct = QStringLiteral("Adding Product ");
const QString kTagProductMaster = QStringLiteral("Adding Product Master ");

QString partTag(int n) {
    return QStringLiteral("Adding Product Name%1 ").arg(n);
}

// The initials of a name: its first character and the one after each blank.
QString initialsOf(const QString& name) {
    // "Sundry Creditors Local" gives "SCL". Case is kept, a blank at the very end adds nothing,
    // and an empty name gives an empty code.
    QString code = name.left(1);
    for (qsizetype i = 0; i + 1 < name.size(); ++i)
        if (name.at(i) == QLatin1Char(' ')) code += name.at(i + 1);
    return code;
}

QString today() {
    return platform::vb::StoredDate(core::Today());
}

const QString kEmpty = QString(QLatin1String(""));

}  // namespace

TransferMasters::TransferMasters(qint16 newId, qint16 oldId)
    : newId_(newId),
      oldId_(oldId),
      masters_(std::make_unique<db::Transaction>(kMst)),
      contacts_(std::make_unique<db::Transaction>(kCnt)) {
    // A transaction that did not begin is recorded like any other failure, so the later steps
    // leave both databases alone.
    if (!masters_->begun()) fail(kTagProduct, masters_->begun());
    if (!contacts_->begun()) fail(kTagParty, contacts_->begun());
}

TransferMasters::~TransferMasters() = default;

void TransferMasters::fail(const QString& tag, const db::Result& result) {
    // The first failure wins and a success changes nothing, so callers may pass any result without
    // testing it. Later errors, often only a consequence, do not hide the cause.
    if (!failure_.ok() || result.ok()) return;
    failure_ = result;
    failedTag_ = tag;
}

qint64 TransferMasters::find(const QString& cn, const QString& sql, const QVariantList& values,
                             const QString& tag) {
    // A result of 0 means either no such row or a failure, now or earlier. Callers must ask ok()
    // before they take it as a reason to add a row.
    if (!ok()) return 0;
    db::Result read;
    const qint64 id = FindId(cn, sql, values, &read);
    fail(tag, read);
    return ok() ? id : 0;
}

qint64 TransferMasters::next(const QString& cn, const QString& maxSql, const QString& tag) {
    // The maximum is read on the connection that also does the inserts, so rows added earlier in
    // the same import count. A key must be used by its insert before the next one is asked for, or
    // both would be equal.
    if (!ok()) return 0;
    db::Result read;
    const qint64 id = NextKey(cn, maxSql, &read);
    fail(tag, read);
    return ok() ? id : 0;
}

void TransferMasters::insert(const QString& cn, const QString& table, const MasterColumns& row,
                             const QString& tag) {
    // Skipped after a failure, so the adding routines can call this without a test and check ok()
    // once at the end.
    if (ok()) fail(tag, InsertRow(cn, table, row));
}

// ---- The party ----------------------------------------------------------------------

qint32 TransferMasters::PartyGroup(const QString& name) {
    const auto id = static_cast<qint32>(
        find(kMst, QStringLiteral("Select ActGrpId from ActGrpMst where Ucase(ActGrpName) = ?"),
             {NameKey(name)}, kTagParty));
    // After a failed look-up the id is 0 as well; the test of ok() keeps that from being taken for
    // a missing group.
    return id > 0 || !ok() ? id : AddTfrPartyGrp(name);
}

qint32 TransferMasters::AddTfrPartyGrp(const QString& name) {
    // A row without a group name gets no new group, and the party then carries group 0.
    if (name.isEmpty()) return 0;
    // A highest id of 12 gives 31, not 13; a highest id of 40 gives 41. After a failed read this
    // still yields 31, but the insert is skipped and 0 is returned.
    const auto id = static_cast<qint32>(
        qMax(next(kMst, QStringLiteral("Select max(ActGrpId) from ActGrpMst"), kTagParty),
             kFirstFreeId));
    insert(kMst, QStringLiteral("ActGrpMst"),
           {{QStringLiteral("ActGrpId"), id},
            {QStringLiteral("ActGrpName"), name},
            {QStringLiteral("NewId"), newId_},
            {QStringLiteral("OldId"), oldId_},
            {QStringLiteral("ActGrpType"), QStringLiteral("LIAB")},
            {QStringLiteral("ActGrpCode"), initialsOf(name)}},
           kTagParty);
    return ok() ? id : 0;
}

qint32 TransferMasters::Party(const QString& name, qint32 groupId) {
    const auto id = static_cast<qint32>(
        find(kMst, QStringLiteral("Select ActId from ActMst where Ucase(ActName) = ?"),
             {NameKey(name)}, kTagParty));
    // An empty name never creates an account. The group matters only for a new account; one that
    // is found keeps its own.
    if (id > 0 || !ok() || name.isEmpty()) return id;
    return AddParty(name, groupId);
}

qint32 TransferMasters::AddParty(const QString& name, qint32 groupId) {
    // Ids for accounts start at 31 as well, in the same way as for groups.
    const auto actId = static_cast<qint32>(
        qMax(next(kMst, QStringLiteral("Select max(ActId) from ActMst"), kTagParty), kFirstFreeId));
    insert(kMst, QStringLiteral("ActMst"),
           {{QStringLiteral("ActId"), actId},
            {QStringLiteral("ActName"), name},
            {QStringLiteral("ActGrpId"), groupId},
            {QStringLiteral("NewId"), newId_},
            {QStringLiteral("OldId"), oldId_},
            {QStringLiteral("ActUsrCode1"), kEmpty},
            {QStringLiteral("ActUsrCode2"), 0},
            {QStringLiteral("ActType"), QStringLiteral("LIAB")},
            {QStringLiteral("Mstts"), 0}},
           kTagParty);
    // The contact lies in the other database with a key series of its own, without the lower limit
    // of 31. It is written after the account because it carries the account's id.
    const qint64 cntId = next(kCnt, QStringLiteral("Select max(CNTId) from CNTMst"), kTagParty);
    insert(kCnt, QStringLiteral("CNTMst"), {{QStringLiteral("CNTId"), cntId},
                                            {QStringLiteral("NewId"), newId_},
                                            {QStringLiteral("CNTCode"), kEmpty},
                                            {QStringLiteral("FName"), name},
                                            {QStringLiteral("MName"), kEmpty},
                                            {QStringLiteral("LName"), kEmpty},
                                            {QStringLiteral("NickName"), kEmpty},
                                            {QStringLiteral("CNTTypeId"), 0},
                                            {QStringLiteral("PrdCatId"), 0},
                                            {QStringLiteral("ProfnId"), 0},
                                            {QStringLiteral("DateBirth"), today()},
                                            {QStringLiteral("DateMarriage"), today()},
                                            {QStringLiteral("CreditCrdId"), 0},
                                            {QStringLiteral("CreditCrdNo"), kEmpty},
                                            {QStringLiteral("DebitCrdId"), 0},
                                            {QStringLiteral("DebitCrdNo"), QStringLiteral("0")},
                                            {QStringLiteral("PetroCrdId"), 0},
                                            {QStringLiteral("PetroCrdNo"), QStringLiteral("0")},
                                            {QStringLiteral("ITNo"), kEmpty},
                                            {QStringLiteral("ActId"), actId}},
           kTagParty);
    if (!ok()) return 0;
    // Noted only when both account and contact were written, so the list holds no half-added
    // party.
    parties_.append({actId, name});
    return actId;
}

// ---- The unit -----------------------------------------------------------------------

qint32 TransferMasters::Unit(const QString& name) {
    // The name is only folded in case here; unlike for parties and products, leading blanks are
    // not removed. An empty name is treated like any other and can be added.
    const auto id = static_cast<qint32>(
        find(kMst, QStringLiteral("Select UnitId from UnitMst where Ucase(UnitName) = ?"),
             {db::FoldCase(name)}, kTagUnit));
    return id > 0 || !ok() ? id : AddTfrUnit(name);
}

qint32 TransferMasters::AddTfrUnit(const QString& name) {
    const auto id = static_cast<qint32>(
        next(kMst, QStringLiteral("Select Max(unitId) From UnitMst"), kTagUnit));
    // The file gives a single name for a unit, which serves as both its long and its short name.
    insert(kMst, QStringLiteral("UnitMst"),
           {{QStringLiteral("UnitId"), id},
            {QStringLiteral("UnitName"), name},
            {QStringLiteral("UnitSName"), name}},
           kTagUnit);
    return ok() ? id : 0;
}

// ---- The product --------------------------------------------------------------------

qint32 TransferMasters::Product(const TransferRow& row, qint32 unitId) {
    // The name alone decides; the row's code, unit and groups are not compared. A product that is
    // found keeps its own unit and groups, and the row's are used only when one is added.
    const auto id = static_cast<qint32>(
        find(kMst, QStringLiteral("Select PrdId from PrdMst where Ucase(PrdName) = ?"),
             {NameKey(row.prodName)}, kTagProduct));
    return id > 0 || !ok() ? id : AddTfrPrd(row, unitId);
}

qint32 TransferMasters::AddTfrPrd(const TransferRow& row, qint32 unitId) {
    // The main group is settled first because a new subgroup stores its id. A subgroup that
    // already exists is taken by its name and keeps the main group it has.
    qint32 mainGroup = static_cast<qint32>(
        find(kMst, QStringLiteral("Select PrdGrpMnId from PrdGrpMn where Ucase(PrdGrpMnName) = ?"),
             {db::FoldCase(row.prodGrp)}, kTagMain));
    // This is also reached after a failed look-up, but then the adding routine writes nothing and
    // returns 0.
    if (mainGroup <= 0) mainGroup = AddTfrMnGrp(row.prodGrp);
    qint32 group = static_cast<qint32>(
        find(kMst, QStringLiteral("Select PrdGrpId from PrdGrpMst where Ucase(PrdGrpName) = ?"),
             {db::FoldCase(row.prodSubGrp)}, kTagMain));
    if (group <= 0) group = AddTfrGrp(row.prodSubGrp, mainGroup);
    return InsTfrPrd(row, group, unitId);
}

qint32 TransferMasters::AddTfrMnGrp(const QString& name) {
    // Does not look for the name itself; the caller must have done so, or a second group of the
    // same name would arise.
    const auto id = static_cast<qint32>(
        next(kMst, QStringLiteral("Select Max(PrdGrpMnId) From PrdGrpMn"), kTagMain));
    insert(kMst, QStringLiteral("PrdGrpMn"),
           {{QStringLiteral("PrdGrpMnId"), id},
            {QStringLiteral("NewId"), newId_},
            {QStringLiteral("PrdGrpMnName"), name},
            {QStringLiteral("PrdGrpMnCode"), QStringLiteral("0")},
            {QStringLiteral("PrdGrpMnRmk"), kEmpty}},
           kTagMain);
    return ok() ? id : 0;
}

qint32 TransferMasters::AddTfrGrp(const QString& name, qint32 mainGroupId) {
    // Subgroups have their own table and key series, so their ids say nothing about those of main
    // groups.
    const auto id = static_cast<qint32>(
        next(kMst, QStringLiteral("Select Max(PrdGrpId) From PrdGrpMst"), kTagMain));
    insert(kMst, QStringLiteral("PrdGrpMst"),
           {{QStringLiteral("PrdGrpId"), id},
            {QStringLiteral("NewId"), newId_},
            {QStringLiteral("PrdGrpMnId"), mainGroupId},
            {QStringLiteral("PrdGrpName"), name},
            {QStringLiteral("PrdGrpCode"), QStringLiteral("0")},
            {QStringLiteral("PrdGrpRmk"), kEmpty}},
           kTagMain);
    return ok() ? id : 0;
}

// A name part n of that name (an empty one too), added when missing.
qint32 TransferMasters::findOrAddPart(int n, const QString& name) {
    // The number replaces every marker in the text: for n = 2 it reads PrdId2 from PrdMst2 by
    // PrdName2.
    const auto id = static_cast<qint32>(
        find(kMst, QStringLiteral("Select PrdId%1 from PrdMst%1 where Ucase(PrdName%1) = ?").arg(n),
             {db::FoldCase(name)}, partTag(n)));
    return id > 0 || !ok() ? id : AddTfrPrdName(n, name);
}

qint32 TransferMasters::AddTfrPrdName(int n, const QString& name) {
    // Each of the five tables numbers its rows separately, so an id has meaning only together with
    // its n.
    const auto id = static_cast<qint32>(
        next(kMst, QStringLiteral("select Max(PrdId%1) from PrdMst%1").arg(n), partTag(n)));
    insert(kMst, QStringLiteral("PrdMst%1").arg(n),
           {{QStringLiteral("PrdId%1").arg(n), id},
            {QStringLiteral("NewId"), newId_},
            {QStringLiteral("PrdName%1").arg(n), name}},
           partTag(n));
    return ok() ? id : 0;
}

qint32 TransferMasters::InsTfrPrd(const TransferRow& row, qint32 groupId, qint32 unitId) {
    std::array<qint32, 5> parts{};
    // All five parts are settled before the product's row is built, since that row stores their
    // ids. An empty part gets an id as well.
    for (int n = 1; n <= 5; ++n) parts[n - 1] = findOrAddPart(n, row.prodNames[n - 1]);
    const auto id = static_cast<qint32>(
        next(kMst, QStringLiteral("Select Max(PrdId) From PrdMst"), kTagProductMaster));
    MasterColumns columns{{QStringLiteral("PrdId"), id},
                          {QStringLiteral("NewID"), newId_},
                          {QStringLiteral("PrdName"), row.prodName},
                          {QStringLiteral("PrdSpec"), kEmpty},
                          {QStringLiteral("PrdCode"), kEmpty},
                          {QStringLiteral("Prdtype"), QStringLiteral("3")},
                          {QStringLiteral("PrdGrpId"), groupId},
                          {QStringLiteral("PrdUnit1Id"), unitId},
                          {QStringLiteral("PrdMinLevel"), 0},
                          {QStringLiteral("PrdMaxLevel"), 0},
                          {QStringLiteral("PrdReOrd"), 0},
                          {QStringLiteral("PrdTerifCls"), kEmpty},
                          {QStringLiteral("PrdIdMark"), kEmpty},
                          {QStringLiteral("PrdChaptHead"), kEmpty},
                          {QStringLiteral("PrdNoCtrl"), QStringLiteral("0")},
                          {QStringLiteral("PrdExt1"), kEmpty},
                          {QStringLiteral("PrdExt2"), kEmpty}};
    // Adds the columns PrdId1 to PrdId5, which hold the parts; PrdId without a number is the
    // product's own key.
    for (int n = 1; n <= 5; ++n) columns.append({QStringLiteral("PrdId%1").arg(n), parts[n - 1]});
    insert(kMst, QStringLiteral("PrdMst"), columns, kTagProductMaster);
    if (!ok()) return 0;
    // Noted only after the row is in, so products that were found and not added do not appear in
    // the list.
    products_.append({id, row.prodName});
    return id;
}

// ---- The end ------------------------------------------------------------------------

db::Result TransferMasters::Finish() {
    // Masters are committed before contacts, because a contact refers to an account by its id.
    // After an earlier failure neither commit runs and both transactions are rolled back.
    if (ok()) fail(kTagProduct, masters_->commit());
    if (ok()) fail(kTagParty, contacts_->commit());
    if (ok()) return {};
    masters_->rollback();
    contacts_->rollback();
    // The lists of added parties and products are not emptied on this path, so they count only
    // when the result is a success.
    return failure_;
}

}  // namespace purchase
