/*
 * Turns a typed name into master rows: name parts, products and units. Each creating routine
 * drives one MasterWrite, whose steps do nothing after the first failure, so the code runs
 * straight down and learns the outcome from finish. A product row holds the ids of its parts, so
 * findOrAddPart and nextProductId run before productRow and insert. The notifier is told of a new
 * row only after finish has committed it. The installed group picker is state shared by the whole
 * program.
 */
#include "core/product_creation.h"

#include <QPair>
#include <QSqlQuery>
#include <QStringList>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/name_checks.h"
#include "core/notifier.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

constexpr int kPartLength = 40;
constexpr int kPartCount = 5;
// 5 parts of 40 characters give 200, the longest name AddNewPrd stores.
constexpr int kNameLength = kPartLength * kPartCount;

using Columns = QList<QPair<QString, QVariant>>;

// The empty text written into a product's descriptive columns. A null
// QString would be bound as Null, which a search for '' does not find.
const QString kEmptyText = QString(QLatin1String(""));

// The picker is created empty on first use and returned by reference, so that
// SetProductGroupPicker can replace it in place; AddNewPrd tests it for empty before calling it.
ProductGroupPicker& installedPicker() {
    static ProductGroupPicker picker;
    return picker;
}

// The group the product-group dialog selects when it opens: the first by name.
qint32 firstGroupByName(qint16 newId, const QString& cn) {
    return static_cast<qint32>(NumVal(GetScalar(
        cn, QStringLiteral("select PrdGrpId from PrdGrpMst where NewId = ? order by PrdGrpName"),
        {newId})));
}

// How the routines report a failure: the tag, the description, the number and
// the source, separated by blanks, with the routine's icon and title.
struct ErrorBox {
    QString tag;
    int icon;
    QString title;
    void show(const db::DbError& error) const {
        platform::ErrorBox(tag + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source,
                           icon + platform::vbOKOnly, title);
    }
};

const ErrorBox kAddNewPrdBox{QStringLiteral("Adding product in master: "), platform::vbExclamation,
                             QStringLiteral("Informtive message")};
const ErrorBox kAddPrdQuickBox{QStringLiteral("(Util-01/05) "), platform::vbInformation,
                               QStringLiteral("Informative message")};
const ErrorBox kAddUnitBox{QStringLiteral("(Adding unit in master) "), platform::vbInformation,
                           QStringLiteral("Informaiton message")};

// The writes of one creation, in one transaction of the masters connection.
// The first failing step stops the others; the library helpers have shown
// their own box already, a failed statement is reported once at the end.
class MasterWrite {
  public:
    // The transaction starts here. If it does not begin, the object is already failed: the steps
    // that follow leave the database alone and finish shows the reason. The box is kept by
    // reference and must outlive the object, which the constants above do.
    MasterWrite(const QString& cn, const ErrorBox& box) : cn_(cn), box_(box), transaction_(cn) {
        check(transaction_.begun());
    }
    // One object stands for one transaction, so a copy that could also commit or roll back is
    // ruled out.
    MasterWrite(const MasterWrite&) = delete;
    MasterWrite& operator=(const MasterWrite&) = delete;

    bool ok() const { return !failed_; }
    const QString& cn() const { return cn_; }

    // The next key by the library helper (which reports its own failure).
    qint64 nextId(const QString& sql) {
        if (failed_) return 0;
        const qint64 id = GetNextId(cn_, sql);
        // A key of 0 or less counts as a failure. The helper has shown its box by then, so shown_
        // keeps finish from showing a second one.
        if (id <= 0) {
            failed_ = true;
            shown_ = true;
        }
        return id;
    }

    // The first column of the first row; an invalid value when there is none.
    QVariant lookUp(const QString& sql, const QVariantList& values) {
        // An invalid value can mean a failed step as well as no row, so a caller that acts on a
        // missing row checks ok() first.
        if (failed_) return {};
        QSqlQuery query;
        if (!check(db::select(cn_, sql, values, &query))) return {};
        return query.next() ? query.value(0) : QVariant();
    }

    void insert(const QString& table, const Columns& columns) {
        if (failed_) return;
        QStringList names;
        QVariantList values;
        for (const auto& column : columns) {
            names << column.first;
            values << column.second;
        }
        // Names and values come from the same list in the same order, which keeps each mark with
        // its column: two columns give "(UnitId, UnitName) values (?, ?)". The values are bound,
        // so quotes in a typed name do no harm to the statement; table and column names are put in
        // as text and must come from the code.
        const QString sql =
            QStringLiteral("Insert into %1 (%2) values (%3)")
                .arg(table, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        check(db::exec(cn_, sql, values));
    }

    // Commits when every step succeeded; otherwise rolls back and reports.
    bool finish() {
        // The commit may fail too and then sets failed_, which is why the flag is tested again on
        // the next lines instead of in an else branch.
        if (!failed_) check(transaction_.commit());
        if (failed_) transaction_.rollback();
        if (failed_ && !shown_) box_.show(error_);
        return !failed_;
    }

  private:
    // Notes the first failure; true when the step succeeded.
    bool check(const db::Result& step) {
        // Once a failure is noted, later ones do not overwrite error_, so the box names the cause
        // and not a consequence of it.
        if (step || failed_) return step.ok();
        failed_ = true;
        error_ = step.error();
        return false;
    }

    QString cn_;
    const ErrorBox& box_;
    db::DbError error_;
    // Nothing sets this back to false: after a failure the object can only be finished, and a new
    // attempt needs a new object.
    bool failed_ = false;
    bool shown_ = false;
    db::Transaction transaction_;
};

// The exchange stamps of a master row made at this location.
Columns stamps(const QString& keyColumnOL) {
    // Both date columns get the same day, as the row is new. The caller names the last column
    // because it differs by table: PrdIdOL for products, UnitIdOL for units, PrdId1OL for the
    // first name part.
    const QString today = platform::vb::StoredDate(Today());
    return {{QStringLiteral("MOut"), 0},
            {QStringLiteral("WID"), 0},
            {QStringLiteral("EDT"), today},
            {QStringLiteral("MDT"), today},
            {QStringLiteral("LocIdD"), 0},
            {QStringLiteral("LocIdS"), 0},
            {QStringLiteral("LocId"), ctx().intLocId},
            {keyColumnOL, 0}};
}

// A name part k (1 to 5): the row whose text, trimmed and capitalised, is the
// search text, else a new row holding the stored text.
struct PartRequest {
    // The number picks the table and its columns: 3 gives PrdMst3, PrdId3 and PrdName3.
    int k = 1;
    // Must arrive trimmed and capitalised, because the query does this to the stored column only
    // and compares this text as it stands.
    QString searchText;
    QString storedText;
    qint16 newId = 0;
    bool ofCompanyOnly = false;  // search the company's rows alone
    bool withStamps = false;
};

// Returns the id of the part found or added, or 0 after a failure. A caller need not stop at that
// 0: the write is marked failed, so the product row that would have held it is not inserted.
qint32 findOrAddPart(MasterWrite& write, const PartRequest& part) {
    const QString k = QString::number(part.k);
    const QString table = QStringLiteral("PrdMst") + k;
    const QString key = QStringLiteral("PrdId") + k;
    QString sql = QStringLiteral("Select %1 from %2 where ").arg(key, table);
    QVariantList values;
    if (part.ofCompanyOnly) {
        sql += QStringLiteral("NewId = ? And ");
        values << part.newId;
    }
    // If several rows hold the same text, the lowest key is taken, so that repeated calls settle
    // on the same part.
    sql += QStringLiteral("Ucase(Trim(PrdName%1)) = ? Order by %2").arg(k, key);
    values << part.searchText;
    const QVariant found = write.lookUp(sql, values);
    // A failed look-up gives an invalid value just as a missing row does, so failure is ruled out
    // before the value is read as "not there".
    if (!write.ok()) return 0;
    if (found.isValid()) return found.toInt();

    const auto id =
        static_cast<qint32>(write.nextId(QStringLiteral("Select Max(%1) from %2").arg(key, table)));
    // A new part belongs to the company asking, even when the search went through the parts of all
    // companies.
    Columns row{{key, id},
                {QStringLiteral("NewId"), part.newId},
                {QStringLiteral("PrdName") + k, part.storedText}};
    if (part.withStamps) row += stamps(key + QStringLiteral("OL"));
    write.insert(table, row);
    return write.ok() ? id : 0;
}

// The columns every product created by name shares.
Columns productRow(qint32 prdId, qint16 newId, const QString& name, const QString& code,
                   const QString& type, qint32 groupId, qint32 unitId, const QString& numberCtrl,
                   const QVector<qint32>& parts) {
    Columns row{
        {QStringLiteral("PrdId"), prdId},          {QStringLiteral("NewId"), newId},
        {QStringLiteral("PrdName"), name},         {QStringLiteral("PrdSpec"), kEmptyText},
        {QStringLiteral("PrdCode"), code},         {QStringLiteral("Prdtype"), type},
        {QStringLiteral("PrdGrpId"), groupId},     {QStringLiteral("PrdUnit1Id"), unitId},
        {QStringLiteral("PrdMinLevel"), 0},        {QStringLiteral("PrdMaxLevel"), 0},
        {QStringLiteral("PrdReOrd"), 0},           {QStringLiteral("PrdTerifCls"), kEmptyText},
        {QStringLiteral("PrdIdMark"), kEmptyText}, {QStringLiteral("PrdChaptHead"), kEmptyText},
        {QStringLiteral("PrdNoCtrl"), numberCtrl}, {QStringLiteral("PrdExt1"), kEmptyText},
        {QStringLiteral("PrdExt2"), kEmptyText}};
    for (int k = 1; k <= kPartCount; ++k)
        row.append({QStringLiteral("PrdId") + QString::number(k), parts.value(k - 1, 0)});
    return row;
}

// The highest key is sought over the whole table, not within the company, so PrdId stays unique
// across companies. It runs inside the write's transaction, together with the insert that uses it.
qint32 nextProductId(MasterWrite& write) {
    return static_cast<qint32>(write.nextId(QStringLiteral("Select Max(PrdId) from PrdMst")));
}

// The product-number flag of new products: character 2 of NewRes1, "0" when
// the company has none.
QString productNumberFlag(qint16 newId) {
    const QString flag = ProductNumberControlDefaultOption(
        ReadOptionString(OptionString::NewRes1, newId).value_or(QString()));
    return flag.isEmpty() ? QStringLiteral("0") : flag;
}

}  // namespace

// Replaces whatever picker was installed before. Only AddNewPrd asks it; AddPrdQuick and AskAddPrd
// choose the group by a query.
void SetProductGroupPicker(ProductGroupPicker picker) {
    installedPicker() = std::move(picker);
}

qint32 AddNewPrd(const QString& name, qint16 newId, qint16 /*oldId*/, const QString& cn) {
    if (RefuseControlCharacter(QStringLiteral("Product name"), name)) return 0;
    const QString numberCtrl = productNumberFlag(newId);
    // The group is asked for before the transaction, so that no lock is held
    // while the dialog waits for the user.
    const qint32 groupId =
        installedPicker() ? installedPicker()(newId, cn) : firstGroupByName(newId, cn);

    MasterWrite write(cn, kAddNewPrdBox);
    // The search text is trimmed and folded once for the whole name; the stored parts are cut from
    // the name as typed, so its case is kept.
    const QString key = db::FoldCase(name.trimmed());
    QVector<qint32> parts;
    for (int k = 1; k <= kPartCount && write.ok(); ++k) {
        const int from = kPartLength * (k - 1);
        // A name of 95 characters gives parts starting at 0, 40 and 80 and stops at 120; one of
        // exactly 40 gives a single part. The first part is made even for an empty name.
        if (k > 1 && name.size() <= from) break;
        parts << findOrAddPart(write, {k, key.mid(from, kPartLength), name.mid(from, kPartLength),
                                       newId, false, true});
    }
    const qint32 prdId = nextProductId(write);
    // What lies beyond the five parts is dropped here too, and the notifier is given this cut
    // name, so that lists show what the table holds.
    const QString stored = name.left(kNameLength);
    Columns row = productRow(prdId, newId, stored, kEmptyText, QStringLiteral("3"), groupId, 1,
                             numberCtrl, parts);
    row += stamps(QStringLiteral("PrdIdOL"));
    write.insert(QStringLiteral("PrdMst"), row);
    // Finish comes before the signal, so that no list offers a product whose row was rolled back.
    if (!write.finish()) return 0;
    emit masterNotifier().productAdded(prdId, stored);
    return prdId;
}

// The part is looked for among all companies and added without exchange stamps. Only the part is
// cut to 40 characters; the product row gets the name in full.
qint32 AddPrdQuick(const QString& name, qint16 newId, qint16 /*oldId*/, const QString& cn) {
    if (RefuseControlCharacter(QStringLiteral("Product name"), name)) return 0;
    const qint32 groupId = static_cast<qint32>(NumVal(
        GetScalar(cn, QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ?"), {newId})));

    MasterWrite write(cn, kAddPrdQuickBox);
    // The part text keeps the 40 characters its column holds.
    const qint32 part1 = findOrAddPart(write, {1, db::FoldCase(name.trimmed()).left(kPartLength),
                                               name.left(kPartLength), newId, false, false});
    const qint32 prdId = nextProductId(write);
    Columns row = productRow(prdId, newId, name, kEmptyText, QStringLiteral("3"), groupId, 1,
                             QStringLiteral("0"), {part1});
    row.append({QStringLiteral("UserId"), 0});
    write.insert(QStringLiteral("PrdMst"), row);
    if (!write.finish()) return 0;
    emit masterNotifier().productAdded(prdId, name);
    return prdId;
}

// An existing product is returned before any check or question, with *added left false. A new one
// gets its part from the company's own parts only.
qint32 AskAddPrd(const QString& cn, qint16 newId, const QString& prdCode, const QString& name,
                 bool* added) {
    if (added) *added = false;
    const QString key = db::FoldCase(name.trimmed());
    const auto existing = static_cast<qint32>(NumVal(GetScalar(
        cn, QStringLiteral("Select PrdId from PrdMst where NewId = ? And Trim(Ucase(PrdName)) = ?"),
        {ctx().intNewId, key})));
    if (existing != 0) return existing;
    if (RefuseControlCharacter(QStringLiteral("Product name"), name) ||
        RefuseControlCharacter(QStringLiteral("Product code"), prdCode))
        return 0;

    // The question is asked before MasterWrite exists, so no transaction stays open while the user
    // decides.
    if (platform::MsgBox(QStringLiteral("Product not found in the master.\nDo you want to add "
                                        "new product?"),
                         platform::vbQuestion + platform::vbYesNo,
                         platform::applicationTitle()) != platform::vbYes)
        return 0;

    MasterWrite write(cn, kAddNewPrdBox);
    const qint32 part1 = findOrAddPart(
        write, {1, key.left(kPartLength), name.left(kPartLength), newId, true, false});
    const qint32 prdId = nextProductId(write);
    // Unit and group are those with the lowest ids, read within the transaction; AddNewPrd and
    // AddPrdQuick use unit 1 instead.
    const auto unitId = static_cast<qint32>(
        NumVal(write.lookUp(QStringLiteral("Select UnitId from UnitMst Order by UnitId"), {})));
    const auto groupId = static_cast<qint32>(NumVal(write.lookUp(
        QStringLiteral("Select PrdGrpId from PrdGrpMst where NewId = ? Order by PrdGrpId"),
        {newId})));
    write.insert(QStringLiteral("PrdMst"),
                 productRow(prdId, newId, name, prdCode, QStringLiteral("1"), groupId, unitId,
                            QStringLiteral("0"), {part1}));
    if (!write.finish()) return 0;
    // Set only after the commit, so a refusal, a declined question or a failed write leaves it
    // false.
    if (added) *added = true;
    emit masterNotifier().productAdded(prdId, name);
    return prdId;
}

// Writes nothing: it only sends the offer signal, which is separate from the productAdded signal
// of the creating routines.
void AddPrdToCbo(qint32 prdId, const QString& name) {
    emit masterNotifier().productOffered(prdId, name);
}

// The search and the insert share one transaction. If the search fails, the code still runs on to
// finish, but nextId and insert do nothing and finish shows the error.
qint16 AddUnit(const QString& cn, const QString& name, qint16 /*newId*/, qint16 /*oldId*/) {
    if (RefuseControlCharacter(QStringLiteral("Unit name"), name)) return 0;
    MasterWrite write(cn, kAddUnitBox);
    const QVariant existing = write.lookUp(
        QStringLiteral(
            "Select UnitId from UnitMst where Ucase(Trim(UnitName)) = ? Order by UnitId"),
        {db::FoldCase(name.trimmed())});
    if (existing.isValid()) {
        // Nothing was written, so this only closes the transaction; its result is not needed, as
        // the id has already been read.
        write.finish();
        return static_cast<qint16>(existing.toInt());
    }
    const auto unitId =
        static_cast<qint16>(write.nextId(QStringLiteral("Select Max(UnitId) from UnitMst")));
    // The typed name serves as both the full and the short name, and the unit starts with no
    // second unit.
    Columns row{{QStringLiteral("UnitId"), unitId},
                {QStringLiteral("UnitName"), name},
                {QStringLiteral("UnitSName"), name},
                {QStringLiteral("Unit2Id"), 0},
                {QStringLiteral("UnitConv"), 0}};
    row += stamps(QStringLiteral("UnitIdOL"));
    write.insert(QStringLiteral("UnitMst"), row);
    if (!write.finish()) return 0;
    emit masterNotifier().unitAdded(unitId, name);
    return unitId;
}

}  // namespace core
