// The product step of the master merge: each source product without a
// namesake comes with its sub group (and the group's main group), its parts,
// its unit, its suppliers, its purchase and sale rate rows and its extra
// field values. Groups, main groups and parts are added when the
// destination has none of that name, so they always resolve.

#include <QHash>
#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/statement_cache.h"
#include "utilities/merge_masters.h"

namespace utilities {

namespace db = platform::db;

namespace {

// The rows of a source table that hang on a product, by product.
using RowsByProduct = QHash<qint64, QVector<QVariantList>>;

// Reads every row of the table in key order: the columns after PrdId, a
// column the source lacks (an older file) read as Null. Rate rows of groups
// (DefType "2", "3") are not a product's and are left out.
db::Result LoadByProduct(const QString& cn, const QString& table, const QString& key,
                         const QStringList& columns, RowsByProduct* rows) {
    // The whole table is read once and grouped in memory, so that the walk over the products needs
    // no query for each of them.
    SourceRows read;
    if (const db::Result r =
            read.open(cn, QStringLiteral("Select * from %1 order by %2").arg(table, key));
        !r)
        return r;
    const QString defType = QStringLiteral("DefType");
    while (read.next()) {
        const QString type = read.text(defType).trimmed();
        // Blank and "1" pass, "2" and "3" do not. Blank has to pass because tables without a
        // DefType column go through here too.
        if (!type.isEmpty() && type != QLatin1String("1")) continue;
        // The order of columns becomes the positions by which suppliers(), rates() and
        // fieldValues() read the row, so a change in prepare() must be followed there.
        QVariantList row;
        for (const QString& column : columns) row << read.value(column);
        (*rows)[read.id(QStringLiteral("PrdId"))].append(row);
    }
    return {};
}

// One table the step adds rows to, with its next id.
struct Added {
    // Holds the destination's names and takes in each name as it is added, so that one name is not
    // added twice in a run.
    NameIndex names;
    // The id for the next new row, counted up in memory after NextKey has set it.
    qint64 next = 1;
};

// Merges the products of one source company inside a transaction that the caller opens. run() has
// prepare() load the source tables and destination names, then walks the source products;
// addProduct() settles the group and parts first, as the product row carries their ids, and writes
// suppliers, rates and field values after it. An object serves one run, since keys, names and
// counts carry on.
class ProductStep {
  public:
    explicit ProductStep(MergeSession& s) : s_(s) {}

    db::Result run();
    // Includes rows added before a failure, so it holds only when run() and its transaction
    // succeeded.
    const ProductCounts& counts() const { return counts_; }

  private:
    db::Result prepare();
    db::Result addProduct(const SourceRows& row, qint64 prdId);
    db::Result productGroup(qint64 srcGrpId, qint64* grpId);
    db::Result mainGroup(qint64 srcMnId, qint64* mnId);
    db::Result part(qint64 srcId, int list, qint64* partId);
    db::Result suppliers(qint64 srcPrdId, qint64 prdId);
    db::Result rates(qint64 srcPrdId, qint64 prdId);
    db::Result fieldValues(qint64 srcPrdId, qint64 prdId);
    // The destination account of a source account, 0 when none (logged).
    qint64 account(qint64 srcActId);

    MergeSession& s_;
    ProductCounts counts_;
    // The destination side. Element k of parts_ stands for table PrdMst1 to PrdMst5, that is for
    // number k + 1.
    Added products_, groups_, mains_, parts_[5];
    // The source indexes turn an id into a name, and the destination indexes turn the name into an
    // id there.
    NameIndex srcGroupNames_, srcMains_, srcParts_[5], srcUnits_, dstUnits_;
    NameIndex srcActs_, dstActs_, srcFields_, dstFields_;
    QHash<qint64, QVariantList> srcGroups_;  // PrdGrpMnId, PrdGrpCode, PrdGrpRmk
    QHash<qint64, QString> srcMainCodes_;
    // Keyed by the source's product id, not by the new one.
    RowsByProduct sources_, rates_, fields_;
    qint64 nextSource_ = 1, nextRate_ = 1, nextField_ = 1;
    // The inserts run once per product or more, prepared once.
    std::unique_ptr<db::RowStatement> insertProduct_, insertSource_, insertRate_, insertField_;
};

// Loads everything the walk looks up, so that afterwards the database is asked only to insert. The
// chains below stop at the first failure and leave it in r.
db::Result ProductStep::prepare() {
    const QString src = s_.srcMst(), dst = s_.dstMst();
    const QString nid = QStringLiteral("NewId");
    // Left without a company, an index covers the whole table. That suits the source, where names
    // are looked up by id, and the units, which are not kept per company; other destination
    // indexes are limited to the open company.
    const auto load = [](NameIndex& index, const QString& cn, const char* table, const char* id,
                         const char* name, const QString& company = QString(), qint16 newId = 0) {
        return index.load(cn, QLatin1String(table), QLatin1String(id), QLatin1String(name), company,
                          newId);
    };
    db::Result r;
    (r = load(products_.names, dst, "PrdMst", "PrdId", "PrdName", nid, s_.newId)) &&
        (r = load(groups_.names, dst, "PrdGrpMst", "PrdGrpId", "PrdGrpName", nid, s_.newId)) &&
        (r = load(mains_.names, dst, "PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName", nid, s_.newId)) &&
        (r = load(srcGroupNames_, src, "PrdGrpMst", "PrdGrpId", "PrdGrpName")) &&
        (r = load(srcMains_, src, "PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName")) &&
        (r = load(srcUnits_, src, "UnitMst", "UnitId", "UnitName")) &&
        (r = load(dstUnits_, dst, "UnitMst", "UnitId", "UnitName")) &&
        (r = load(srcActs_, src, "ActMst", "ActId", "ActName")) &&
        (r = load(dstActs_, dst, "ActMst", "ActId", "ActName", nid, s_.newId)) &&
        (r = load(srcFields_, src, "PrdFld", "PrdFldId", "PrdFldName")) &&
        (r = load(dstFields_, dst, "PrdFld", "PrdFldId", "PrdFldName", nid, s_.newId));
    if (!r) return r;
    // The five part tables differ only in their number: k = 0 reads PrdMst1 with PrdId1 and
    // PrdName1, k = 4 reads PrdMst5.
    for (int k = 0; k < 5; ++k) {
        const QString table = QStringLiteral("PrdMst%1").arg(k + 1);
        const QString id = QStringLiteral("PrdId%1").arg(k + 1);
        const QString name = QStringLiteral("PrdName%1").arg(k + 1);
        if (!(r = srcParts_[k].load(src, table, id, name)) ||
            !(r = parts_[k].names.load(dst, table, id, name, nid, s_.newId)) ||
            !(r = NextKey(dst, table, id, 1, &parts_[k].next)))
            return r;
    }
    // The name indexes hold ids and names only, so main group, code and remark of each source
    // group are read separately here.
    QSqlQuery groups;
    if (!(r = db::select(src,
                         QStringLiteral("Select PrdGrpId, PrdGrpMnId, PrdGrpCode, PrdGrpRmk "
                                        "from PrdGrpMst"),
                         {}, &groups)))
        return r;
    while (groups.next())
        srcGroups_.insert(groups.value(0).toLongLong(),
                          {groups.value(1), groups.value(2), groups.value(3)});
    // The main groups' codes, for mainGroup() to copy along with the name.
    QSqlQuery mains;
    if (!(r = db::select(src, QStringLiteral("Select PrdGrpMnId, PrdGrpMnCode from PrdGrpMn"), {},
                         &mains)))
        return r;
    while (mains.next())
        srcMainCodes_.insert(mains.value(0).toLongLong(), mains.value(1).toString());
    (r = LoadByProduct(
         src, QStringLiteral("PrdSource"), QStringLiteral("PrdSourceId"),
         {QStringLiteral("PrdSourceDt"), QStringLiteral("ActId"), QStringLiteral("SupplCode")},
         &sources_)) &&
        (r = LoadByProduct(
             src, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"),
             {QStringLiteral("RateType"), QStringLiteral("RateDate"), QStringLiteral("ActId"),
              QStringLiteral("PurRate"), QStringLiteral("SalRate")},
             &rates_)) &&
        (r = LoadByProduct(src, QStringLiteral("PrdDetFld"), QStringLiteral("PrdDetFldId"),
                           {QStringLiteral("PrdFldId"), QStringLiteral("PrdFldVal")}, &fields_)) &&
        (r = NextKey(dst, QStringLiteral("PrdMst"), QStringLiteral("PrdId"), 1, &products_.next)) &&
        (r = NextKey(dst, QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"), 1,
                     &groups_.next)) &&
        (r = NextKey(dst, QStringLiteral("PrdGrpMn"), QStringLiteral("PrdGrpMnId"), 1,
                     &mains_.next)) &&
        (r = NextKey(dst, QStringLiteral("PrdSource"), QStringLiteral("PrdSourceId"), 1,
                     &nextSource_)) &&
        (r = NextKey(dst, QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"), 1,
                     &nextRate_)) &&
        (r = NextKey(dst, QStringLiteral("PrdDetFld"), QStringLiteral("PrdDetFldId"), 1,
                     &nextField_));
    // The result of the chain above: its first failure, or success when all tables and keys were
    // read.
    return r;
}

// Prepares, then walks the source company's products and adds those whose name the destination
// lacks. The first failure ends the walk and is returned, so the surrounding transaction learns of
// it.
db::Result ProductStep::run() {
    if (const db::Result r = prepare(); !r) return r;
    const QString dst = s_.dstMst();
    insertProduct_ = std::make_unique<db::RowStatement>(
        dst, QStringLiteral("Insert into PrdMst (PrdId, NewID, PrdName, PrdSpec, PrdCode, Prdtype, "
                            "PrdUnit1Id, PrdGrpId, PrdMinLevel, PrdMaxLevel, PrdReOrd, "
                            "PrdTerifCls, PrdIdMark, PrdChaptHead, PrdNoCtrl, PrdExt1, PrdExt2, "
                            "PrdId1, PrdId2, PrdId3, PrdId4, PrdId5) values (?, ?, ?, ?, ?, ?, ?, "
                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insertSource_ = std::make_unique<db::RowStatement>(
        dst, QStringLiteral("Insert into PrdSource (PrdSourceId, PrdSourceDt, PrdId, ActId, "
                            "SupplCode) values (?, ?, ?, ?, ?)"));
    insertRate_ = std::make_unique<db::RowStatement>(
        dst, QStringLiteral("Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, "
                            "ActId, PurRate, SalRate) values (?, ?, ?, ?, ?, ?, ?, ?)"));
    insertField_ = std::make_unique<db::RowStatement>(
        dst, QStringLiteral("Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) "
                            "values (?, ?, ?, ?)"));
    // Checked before the walk, so a statement that cannot be prepared fails the step before any
    // row is written.
    for (const auto* statement : {&insertProduct_, &insertSource_, &insertRate_, &insertField_})
        if (!(*statement)->prepared()) return (*statement)->prepared();
    SourceRows rows;
    if (const db::Result r =
            rows.open(s_.srcMst(),
                      QStringLiteral("Select PrdId, PrdName, PrdSpec, PrdCode, Prdtype, "
                                     "PrdUnit1Id, PrdGrpId, PrdMinLevel, "
                                     "PrdMaxLevel, PrdReOrd, PrdTerifCls, "
                                     "PrdIdMark, PrdChaptHead, PrdNoCtrl, "
                                     "PrdExt1, PrdExt2, PrdId1, PrdId2, PrdId3, "
                                     "PrdId4, PrdId5 from PrdMst where NewId = "
                                     "?"),
                      {s_.source.newId});
        !r)
        return r;
    if (rows.count() > 0)
        s_.status(QStringLiteral("Product Master (%1 records)").arg(rows.count()));
    int walked = 0;
    while (rows.next()) {
        const QString name = rows.text(QStringLiteral("PrdName"));
        // A product with a namesake is left out whole: its group, parts, suppliers, rates and
        // field values are not looked at either.
        if (products_.names.find(name) == 0) {
            const qint64 prdId = products_.next++;
            if (const db::Result r = addProduct(rows, prdId); !r) return r;
            // Entered after the row is written, so a second source product of the same name finds
            // this one and is not added again.
            products_.names.add(name, prdId);
            ++counts_.products;
        }
        s_.bar2(-1);
        s_.bar1(++walked, rows.count());
    }
    return {};
}

// Resolves the references first, then writes the product row, then the rows that hang on it. The
// second bar moves from 0 to 10 through these stages.
db::Result ProductStep::addProduct(const SourceRows& row, qint64 prdId) {
    s_.bar2(0);
    qint64 grpId = 0;
    // The group comes back as a destination id, 0 when the source product has none.
    if (const db::Result r = productGroup(row.id(QStringLiteral("PrdGrpId")), &grpId); !r) return r;
    s_.bar2(2);
    qint64 partIds[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        if (const db::Result r = part(row.id(QStringLiteral("PrdId%1").arg(k + 1)), k, &partIds[k]);
            !r)
            return r;
        // The five parts take the bar from 3 to 7; group and main group used the steps before, the
        // dependent rows use 8 to 10.
        s_.bar2(k + 3);
    }
    qint64 unitId = dstUnits_.find(srcUnits_.name(row.id(QStringLiteral("PrdUnit1Id"))));
    // A product does not go without a unit: when the source's unit has no namesake, unit 1 takes
    // its place.
    if (unitId == 0) unitId = 1;
    const auto text = [&row](const char* column) { return QVariant(row.text(column)); };
    const auto value = [&row](const char* column) { return row.value(column); };
    // 22 values bound by position, in the column order of the statement prepared in run(). Texts
    // go in as text, while the stock levels keep their own type.
    if (const db::Result r = insertProduct_->run({prdId,
                                                  s_.newId,
                                                  text("PrdName"),
                                                  text("PrdSpec"),
                                                  text("PrdCode"),
                                                  text("Prdtype"),
                                                  unitId,
                                                  grpId,
                                                  value("PrdMinLevel"),
                                                  value("PrdMaxLevel"),
                                                  value("PrdReOrd"),
                                                  text("PrdTerifCls"),
                                                  text("PrdIdMark"),
                                                  text("PrdChaptHead"),
                                                  text("PrdNoCtrl"),
                                                  text("PrdExt1"),
                                                  text("PrdExt2"),
                                                  partIds[0],
                                                  partIds[1],
                                                  partIds[2],
                                                  partIds[3],
                                                  partIds[4]});
        !r)
        return r;
    // The dependent rows are looked up by the source's id and written under the new one, so both
    // are passed on.
    const qint64 srcPrdId = row.id(QStringLiteral("PrdId"));
    // In the chain below the comma moves the bar first and then runs the next call, whose result
    // decides whether the chain goes on. After a failure the later calls are not made, and r still
    // holds the failure.
    db::Result r;
    (r = suppliers(srcPrdId, prdId)) && (s_.bar2(8), r = rates(srcPrdId, prdId)) &&
        (s_.bar2(9), r = fieldValues(srcPrdId, prdId));
    s_.bar2(10);
    return r;
}

// Returns the destination's sub group of the same name, or adds it together with its main group.
// Ten new products of one missing group cause a single insert, since the later nine find the name.
db::Result ProductStep::productGroup(qint64 srcGrpId, qint64* grpId) {
    *grpId = 0;
    // A product without a group, or with an id that the source's group table lacks, gets group 0.
    if (srcGrpId <= 0 || !srcGroups_.contains(srcGrpId)) return {};
    const QString name = srcGroupNames_.name(srcGrpId);
    // A group already there is used as it stands, under its own main group; the source's main
    // group is not brought over for it.
    if ((*grpId = groups_.names.find(name)) != 0) return {};
    // value() returns a copy, which the const reference keeps alive to the end of the function.
    const QVariantList& group = srcGroups_.value(srcGrpId);
    qint64 mnId = 0;
    // Settled before the insert, because the group's row carries the main group's id.
    if (const db::Result r = mainGroup(group.value(0).toLongLong(), &mnId); !r) return r;
    s_.bar2(1);
    *grpId = groups_.next++;
    if (const db::Result r = db::execCached(
            s_.dstMst(),
            QStringLiteral("Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpName, PrdGrpMnId, "
                           "PrdGrpCode, PrdGrpRmk) values (?, ?, ?, ?, ?, ?)"),
            {*grpId, s_.newId, name, mnId, group.value(1).toString(), group.value(2).toString()});
        !r)
        return r;
    // Only after the insert succeeded, so names does not list a group that was not written.
    groups_.names.add(name, *grpId);
    ++counts_.subGroups;
    return {};
}

// Finds or adds the main group by name, in the way of productGroup(). A group without a main group
// gets 0, and the remark of a new row is left empty.
db::Result ProductStep::mainGroup(qint64 srcMnId, qint64* mnId) {
    *mnId = 0;
    if (srcMnId <= 0) return {};
    const QString name = srcMains_.name(srcMnId);
    if ((*mnId = mains_.names.find(name)) != 0) return {};
    *mnId = mains_.next++;
    if (const db::Result r = db::execCached(
            s_.dstMst(),
            QStringLiteral("Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode, "
                           "PrdGrpMnRmk) values (?, ?, ?, ?, '')"),
            {*mnId, s_.newId, name, srcMainCodes_.value(srcMnId)});
        !r)
        return r;
    mains_.names.add(name, *mnId);
    ++counts_.mainGroups;
    return {};
}

// list counts from 0 and picks both the source index and the destination table. Each list has its
// own names and keys, so the same name in two lists gives a row in each.
db::Result ProductStep::part(qint64 srcId, int list, qint64* partId) {
    *partId = 0;
    if (srcId < 1) return {};
    const QString name = srcParts_[list].name(srcId);
    // A reference, so that the key and the new name are kept in the list itself for the next
    // product.
    Added& added = parts_[list];
    if ((*partId = added.names.find(name)) != 0) return {};
    *partId = added.next++;
    const QString n = QString::number(list + 1);
    // arg() replaces every %1, so list 2 gives: Insert into PrdMst3 (PrdId3, PrdName3, NewId).
    if (const db::Result r = db::execCached(
            s_.dstMst(),
            QStringLiteral("Insert into PrdMst%1 (PrdId%1, PrdName%1, NewId) values (?, ?, ?)")
                .arg(n),
            {*partId, name, s_.newId});
        !r)
        return r;
    added.names.add(name, *partId);
    ++counts_.parts[list];
    return {};
}

// Logs at each call, so an account missing in the destination appears once for each supplier or
// rate row that names it.
qint64 ProductStep::account(qint64 srcActId) {
    const QString name = srcActs_.name(srcActId);
    const qint64 actId = dstActs_.find(name);
    if (actId == 0) s_.log.line(QStringLiteral("Not merged, no such account: ") + name);
    return actId;
}

// A row holds the date at 0, the account at 1 and the supplier's code at 2. A product without
// suppliers yields an empty list and the loop does not run.
db::Result ProductStep::suppliers(qint64 srcPrdId, qint64 prdId) {
    for (const QVariantList& row : sources_.value(srcPrdId)) {
        const qint64 actId = account(row.value(1).toLongLong());
        // Without an account the supplier row has no use and is left out; no key is spent on it
        // and the step goes on.
        if (actId == 0) continue;
        if (const db::Result r = insertSource_->run(
                {nextSource_++, row.value(0), prdId, actId, row.value(2).toString()});
            !r)
            return r;
    }
    return {};
}

// A row holds type, date, account, purchase rate and sale rate at 0 to 4. The rates are written
// under the new product id and the open company.
db::Result ProductStep::rates(qint64 srcPrdId, qint64 prdId) {
    for (const QVariantList& row : rates_.value(srcPrdId)) {
        // A general rate names no party; a party's rate needs its namesake.
        const qint64 srcActId = row.value(2).toLongLong();
        // The source account is tested first so that a general rate is not logged as a missing
        // account. A row with account 0 is written with 0; a row with account 57 is written under
        // its namesake's id or left out when there is none.
        const qint64 actId = srcActId > 0 ? account(srcActId) : 0;
        if (srcActId > 0 && actId == 0) continue;
        if (const db::Result r =
                insertRate_->run({nextRate_++, s_.newId, prdId, row.value(0).toString(),
                                  row.value(1), actId, row.value(3), row.value(4)});
            !r)
            return r;
    }
    return {};
}

// A row holds the field's id at 0 and its value at 1. The field is found by name among the
// destination's fields, which the product field step has added beforehand.
db::Result ProductStep::fieldValues(qint64 srcPrdId, qint64 prdId) {
    for (const QVariantList& row : fields_.value(srcPrdId)) {
        const qint64 fieldId = dstFields_.find(srcFields_.name(row.value(0).toLongLong()));
        if (const db::Result r =
                insertField_->run({nextField_++, prdId, fieldId, row.value(1).toString()});
            !r)
            return r;
    }
    return {};
}

}  // namespace

// Runs the product step in one transaction of the destination masters and writes eight log lines,
// whether it succeeded or not: main groups, sub groups, five parts and products.
ProductCounts ImpProduct(MergeSession& s) {
    s.bar1(0, 0);
    ProductStep step(s);
    const bool ok = InStepTransaction(s.dstMst(), QStringLiteral("(Merging products) "),
                                      [&step] { return step.run(); });
    s.bar2(-1);
    // After a failure a fresh ProductCounts takes the place of the step's own, so every line shows
    // 0 and not the rows counted before the failure.
    const ProductCounts counts = ok ? step.counts() : ProductCounts();
    s.log.line(QStringLiteral("Product Main Groups Merged : ") +
               QString::number(counts.mainGroups));
    s.log.line(QStringLiteral("Product Sub Groups Merged : ") + QString::number(counts.subGroups));
    // The log numbers the parts from 1 to 5, like the tables.
    for (int k = 0; k < 5; ++k)
        s.log.line(QStringLiteral("Product Part%1 Merged : ").arg(k + 1) +
                   QString::number(counts.parts[k]));
    s.log.line(QStringLiteral("Products Merged : ") + QString::number(counts.products));
    return counts;
}

}  // namespace utilities
