/*
 * Looks a product up by name, or creates it together with the rows it refers to in one
 * transaction. AddPrdDefGrp sends its reads and writes through one ProductWrite, which keeps the
 * first error and turns the later steps into no-ops, so the steps can follow each other without a
 * test after each. Referenced rows come first because the product row stores their ids: name
 * pieces, then the group, with a main group if one is needed. Nothing lasts until finish commits,
 * and listeners are told only after that.
 */
#include "sales/my_product.h"

#include <QPair>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "core/company_options.h"
#include "core/notifier.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace sales {

namespace db = platform::db;

namespace {

constexpr int kPieceLength = 40;
constexpr int kPieceCount = 5;
// Equal to five pieces of 40 characters; a change to one of these three constants has to keep them
// in step.
constexpr int kNameLength = 200;
const QString kAllProducts = QStringLiteral("All Products");
const QString kEmpty = QString(QLatin1String(""));

using Columns = QList<QPair<QString, QVariant>>;

// The writes of one product, all on the masters connection inside one
// transaction; the first failure stops the rest and is kept for the box.
class ProductWrite {
  public:
    // A transaction that fails to begin counts as the first failure, so no statement of this
    // object runs outside a transaction.
    explicit ProductWrite(const QString& cn) : cn_(cn), transaction_(cn) {
        check(transaction_.begun());
    }
    bool ok() const { return !failed_; }

    // An invalid value means either no row or a failure; ok() tells the two apart.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        if (!ok()) return {};
        QSqlQuery query;
        if (!check(db::select(cn_, sql, values, &query))) return {};
        return query.next() ? query.value(0) : QVariant();
    }
    // Highest key plus one, so 41 gives 42. After a failure it still returns a number, but insert
    // then does nothing with it.
    qint32 nextKey(const QString& key, const QString& table) {
        return static_cast<qint32>(
                   core::NumVal(scalar(QStringLiteral("Select Max(%1) from %2").arg(key, table)))) +
               1;
    }
    void insert(const QString& table, const Columns& columns) {
        if (!ok()) return;
        QStringList names;
        QVariantList values;
        for (const auto& [name, value] : columns) {
            names << name;
            values << value;
        }
        // One placeholder is made per column, so three columns give "?, ?, ?", and values bind by
        // position in the same order as the names. Table and column names become part of the SQL
        // text and must come from code, not from input.
        check(db::exec(
            cn_,
            QStringLiteral("Insert into %1 (%2) values (%3)")
                .arg(table, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values));
    }
    // Commits when all went well; otherwise rolls back and shows the box.
    bool finish() {
        // A failed commit passes through check as well, and so ends in the same rollback and box
        // as a failed statement.
        if (ok()) check(transaction_.commit());
        if (ok()) return true;
        transaction_.rollback();
        platform::ErrorBox(
            QStringLiteral("Adding product in master: ") + error_.description + QLatin1Char(' ') +
                QString::number(error_.number) + QLatin1Char(' ') + error_.source,
            platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Informtive message"));
        return false;
    }

  private:
    // Only the first failure is stored, so the box names the cause and not a later consequence.
    bool check(const db::Result& step) {
        if (step || failed_) return step.ok();
        failed_ = true;
        error_ = step.error();
        return false;
    }
    QString cn_;
    db::Transaction transaction_;
    db::DbError error_;
    bool failed_ = false;
};

qint32 findOrAddPiece(ProductWrite& write, int k, const QString& piece, qint16 newId) {
    const QString n = QString::number(k);
    const QString table = QStringLiteral("PrdMst") + n;
    const QString key = QStringLiteral("PrdId") + n;
    // The number k picks table, key and name column together: 2 means PrdMst2, PrdId2 and
    // PrdName2. Among equal names the lowest id wins.
    const QVariant found = write.scalar(
        QStringLiteral(
            "Select %1 from %2 where upper(trim(PrdName%3)) = upper(trim(?)) order by %1")
            .arg(key, table, n),
        {piece});
    if (found.isValid()) return found.toInt();
    const qint32 id = write.nextKey(key, table);
    write.insert(table, {{key, id}, {QStringLiteral("NewId"), newId}, {"PrdName" + n, piece}});
    // A failed search also ends up here, since it looks like no match; the insert is then skipped
    // and 0 is returned.
    return write.ok() ? id : 0;
}

qint32 defaultMainGroup(ProductWrite& write, qint16 newId) {
    const auto id = static_cast<qint32>(
        core::NumVal(write.scalar(QStringLiteral("select PrdGrpMnId from PrdGrpMn"))));
    // Any row with an id above 0 will do, whatever its name; the query sets no order, so the
    // database decides which comes first.
    if (id > 0) return id;
    const qint32 next = write.nextKey(QStringLiteral("PrdGrpMnId"), QStringLiteral("PrdGrpMn"));
    write.insert(QStringLiteral("PrdGrpMn"), {{QStringLiteral("PrdGrpMnId"), next},
                                              {QStringLiteral("NewId"), newId},
                                              {QStringLiteral("PrdGrpMnName"), kAllProducts},
                                              {QStringLiteral("PrdGrpMnCode"), kEmpty},
                                              {QStringLiteral("PrdGrpMnRmk"), kEmpty}});
    return next;
}

qint32 defaultGroup(ProductWrite& write, qint16 newId) {
    const auto id = static_cast<qint32>(
        core::NumVal(write.scalar(QStringLiteral("select PrdGrpId from PrdGrpMst"))));
    if (id > 0) return id;
    // Reached only when no usable group exists, so an existing group leaves PrdGrpMn untouched.
    // The main group must come first because the new group stores its id.
    const qint32 mainGroup = defaultMainGroup(write, newId);
    const qint32 next = write.nextKey(QStringLiteral("PrdGrpId"), QStringLiteral("PrdGrpMst"));
    write.insert(QStringLiteral("PrdGrpMst"), {{QStringLiteral("PrdGrpId"), next},
                                               {QStringLiteral("NewId"), newId},
                                               {QStringLiteral("PrdGrpMnId"), mainGroup},
                                               {QStringLiteral("PrdGrpName"), kAllProducts},
                                               {QStringLiteral("PrdGrpCode"), kEmpty},
                                               {QStringLiteral("PrdGrpRmk"), kEmpty}});
    return next;
}

QString productNumberFlag(qint16 newId) {
    // An option that cannot be read is passed on as an empty text, and an empty answer is stored
    // as "0".
    const QString flag = core::ProductNumberControlDefaultOption(
        core::ReadOptionString(core::OptionString::NewRes1, newId).value_or(QString()));
    return flag.isEmpty() ? QStringLiteral("0") : flag;
}

}  // namespace

qint32 FindProductByName(const QString& name) {
    QSqlQuery query;
    if (!db::select(db::cnMst,
                    QStringLiteral("select PrdId from PrdMst where upper(trim(PrdName)) = "
                                   "upper(trim(?)) order by PrdId limit 1"),
                    {name}, &query))
        return 0;
    return query.next() ? query.value(0).toInt() : 0;
}

// Does not look for an existing product of the name, so a caller that wants no second one calls
// FindProductByName first. An empty name still adds a row, with all five piece ids 0.
qint32 AddPrdDefGrp(const QString& name, qint16 newId, qint16 /*oldId*/, const QString& cn) {
    const QString numberFlag = productNumberFlag(newId);
    ProductWrite write(cn);
    const QString trimmed = name.trimmed();
    QVector<qint32> pieces(kPieceCount, 0);
    for (int k = 1; k <= kPieceCount && write.ok(); ++k) {
        const int from = kPieceLength * (k - 1);
        // A name of 95 characters gives pieces of 40, 40 and 15; the loop ends at k = 4, where the
        // start would be 120, and the last two ids stay 0.
        if (trimmed.size() <= from) break;
        pieces[k - 1] = findOrAddPiece(write, k, trimmed.mid(from, kPieceLength), newId);
    }
    const qint32 groupId = defaultGroup(write, newId);
    const qint32 prdId = write.nextKey(QStringLiteral("PrdId"), QStringLiteral("PrdMst"));
    // Cut from the name as given, while the pieces come from the trimmed one, so leading blanks
    // remain in PrdName only. FindProductByName trims both sides and is not affected by them.
    const QString stored = name.left(kNameLength);
    Columns row{{QStringLiteral("PrdId"), prdId},         {QStringLiteral("NewId"), newId},
                {QStringLiteral("PrdName"), stored},      {QStringLiteral("Prdtype"), "3"},
                {QStringLiteral("PrdGrpId"), groupId},    {QStringLiteral("PrdUnit1Id"), 1},
                {QStringLiteral("PrdMinLevel"), 0},       {QStringLiteral("PrdMaxLevel"), 0},
                {QStringLiteral("PrdReOrd"), 0},          {QStringLiteral("PrdNoCtrl"), numberFlag},
                {QStringLiteral("PrdSpec"), kEmpty},      {QStringLiteral("PrdCode"), kEmpty},
                {QStringLiteral("PrdTerifCls"), kEmpty},  {QStringLiteral("PrdIdMark"), kEmpty},
                {QStringLiteral("PrdChaptHead"), kEmpty}, {QStringLiteral("PrdExt1"), kEmpty},
                {QStringLiteral("PrdExt2"), kEmpty}};
    for (int k = 1; k <= kPieceCount; ++k)
        row.append({QStringLiteral("PrdId") + QString::number(k), pieces[k - 1]});
    write.insert(QStringLiteral("PrdMst"), row);
    if (!write.finish()) return 0;
    // Sent after the commit, so a listener that reads the masters finds the new row, and with the
    // name as stored.
    emit core::masterNotifier().productAdded(prdId, stored);
    return prdId;
}

}  // namespace sales
