/*
 * Copies products and parties from the tables of a source database into the masters, each import
 * in one transaction. SourceTable reads the rows and cleans their texts; ProductImport finds or
 * adds the parts, unit and groups a product refers to before it inserts the product itself. It
 * keeps names and codes in memory, loaded once and extended after each insert, while importParty
 * asks the database for every row. Names already present are skipped, not updated. New keys are
 * the table's maximum plus one, and the first error returns before the commit.
 */
#include "masters/products/product_import.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "core/clock.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;

namespace {

// Names are matched trimmed and folded as SQL's Ucase() folds them.
QString keyOf(const QString& name) {
    return db::FoldCase(platform::vb::Trim(name));
}

// A text of the source as the masters take it: apostrophes removed, trimmed,
// cut to the column's width.
QString cut(const QString& text, int width) {
    // Cutting comes before trimming, so blanks left at the cut go as well: at width 5, "AB   CD"
    // becomes "AB". The apostrophes are already gone when the text came through
    // SourceTable::text().
    return platform::vb::Trim(text.left(width));
}

// Gives a failure found by this code the form of a database error, so callers handle both as one
// db::Result.
db::DbError importError(const QString& description) {
    db::DbError error;
    error.number = 1;
    error.description = description;
    error.source = QStringLiteral("Import");
    return error;
}

// One table of the source, read row by row with its columns by name.
class SourceTable {
  public:
    SourceTable(const QString& cn, const QString& table) : cn_(cn), table_(table) {}

    // The count serves the progress display only. Every wanted column is checked before a row is
    // taken, because a missing one would otherwise give an invalid value on each row; the lookup
    // by name ignores case. The query then stands before the first row, so next() has to come
    // before text() or raw().
    db::Result open(const QStringList& columns, int* rows) {
        QSqlQuery count;
        if (db::Result read =
                db::select(cn_, QStringLiteral("Select count(*) from ") + table_, {}, &count);
            !read)
            return read;
        *rows = count.next() ? count.value(0).toInt() : 0;
        if (db::Result read =
                db::select(cn_, QStringLiteral("Select * from ") + table_, {}, &query_);
            !read)
            return read;
        for (const QString& column : columns)
            if (query_.record().indexOf(column) < 0)
                return importError(QStringLiteral("Column '%1' not found in table '%2' of '%3'.")
                                       .arg(column, table_, kImportFileName));
        return {};
    }
    bool next() { return query_.next(); }
    // The cell as text with its apostrophes removed and trimmed; a Null cell
    // is the empty text.
    QString text(const QString& column) const { return core::StripQuote(raw(column)); }
    // The cell without StripQuote's changes; the bar code is read this way.
    QString raw(const QString& column) const { return core::TextVal(query_.value(column)); }

  private:
    QString cn_;
    QString table_;
    QSqlQuery query_;
};

// The next key of a table: the maximum of the whole table plus one, at
// least `first`.
db::Result nextKey(const QString& table, const QString& key, qint64 first, qint64* next) {
    // With first at 31, a highest key of 12 gives 31 and one of 40 gives 41. The table is asked
    // again for each new row, so rows inserted earlier in the same transaction are counted.
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select Max(%1) from %2").arg(key, table), {}, &query);
        !read)
        return read;
    *next = qMax(first, (query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 0) + 1);
    return {};
}

// The stamps of a master row made here.
QString stampColumns() {
    // These columns must keep the number and order of the values in stampValues, because insertRow
    // pairs them by place.
    return QStringLiteral("MOut, LocIdD, LocIdS, LocId, MDT, EDT");
}
QVariantList stampValues(qint16 locId) {
    const QString today = platform::vb::StoredDate(core::Today());
    return {0, 0, 0, locId, today, today};
}

// columns and values are paired by place and must be equally long; the stamps go at the end of
// both. A null QString becomes empty text, while a QVariant without a type stays Null, as
// addPartyDetails needs for MType. The marks are counted after the stamps are added: a new part
// has 3 values and gets 9 marks. Table and column names go into the SQL as text, so they must be
// literals of the program, not source data.
db::Result insertRow(const QString& table, const QStringList& columns, QVariantList values,
                     qint16 locId) {
    // An empty text is stored as empty text, not as Null.
    for (QVariant& value : values)
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            value = QStringLiteral("");
    values << stampValues(locId);
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
    return db::exec(db::cnMst,
                    QStringLiteral("Insert into %1 (%2, %3) values (%4)")
                        .arg(table, columns.join(QStringLiteral(", ")), stampColumns(),
                             marks.join(QStringLiteral(", "))),
                    values);
}

// The names of one master list of the company (or of all companies), by
// their trimmed upper-cased text, read once per import: the import is the
// only writer while its transaction is open, so what it adds keeps the map
// whole.
class NameIndex {
  public:
    NameIndex(QString table, QString key, QString name, bool byCompany)
        : table_(std::move(table)),
          key_(std::move(key)),
          name_(std::move(name)),
          byCompany_(byCompany) {}

    db::Result load(qint16 newId) {
        QSqlQuery query;
        QString sql = QStringLiteral("Select %1, %2 from %3").arg(key_, name_, table_);
        QVariantList values;
        if (byCompany_) {
            sql += QStringLiteral(" where NewId = ?");
            values << newId;
        }
        if (db::Result read = db::select(db::cnMst, sql + QStringLiteral(" order by %1").arg(key_),
                                         values, &query);
            !read)
            return read;
        // Rows come in key order and a name already held is passed over, so the lowest id stands
        // for a name that occurs more than once.
        while (query.next()) {
            const QString name = keyOf(core::TextVal(query.value(1)));
            if (!ids_.contains(name)) ids_.insert(name, query.value(0).toLongLong());
        }
        return {};
    }
    // 0 means not found, which fits because nextKey gives keys from 1 upwards.
    qint64 find(const QString& name) const { return ids_.value(keyOf(name), 0); }
    void add(const QString& name, qint64 id) { ids_.insert(keyOf(name), id); }
    const QString& table() const { return table_; }
    const QString& key() const { return key_; }
    const QString& name() const { return name_; }

  private:
    QString table_, key_, name_;
    bool byCompany_ = true;
    QHash<QString, qint64> ids_;
};

NameIndex partIndex(int n) {
    return NameIndex(QStringLiteral("PrdMst%1").arg(n), QStringLiteral("PrdId%1").arg(n),
                     QStringLiteral("PrdName%1").arg(n), true);
}

// Holds the state of one product import: the name indexes and the codes in use. load() has to run
// once, before the first importRow(), because it creates the five part indexes that findOrAddPart
// reaches by number. An object should serve one transaction only, since its maps also hold rows
// that are not yet committed.
class ProductImport {
  public:
    ProductImport(qint16 newId, qint16 locId) : newId_(newId), locId_(locId) {}

    db::Result load() {
        for (int n = 1; n <= 5; ++n) parts_.append(partIndex(n));
        // allIndexes() returns pointers into parts_, so all five part indexes must be appended
        // before it is called; a later append could move them.
        for (NameIndex* index : allIndexes())
            if (db::Result read = index->load(newId_); !read) return read;
        QSqlQuery codes;
        if (db::Result read =
                db::select(db::cnMst, QStringLiteral("Select PrdCode from PrdMst where NewId = ?"),
                           {newId_}, &codes);
            !read)
            return read;
        while (codes.next()) codes_.insert(keyOf(core::TextVal(codes.value(0))));
        return {};
    }

    // The product row stores the ids of its parts, unit and sub group, so these are settled before
    // it is inserted. A row whose product name is already known returns success after its parts
    // and unit, without touching groups or the product.
    db::Result importRow(const SourceTable& row) {
        QString name;
        qint32 partIds[5] = {0, 0, 0, 0, 0};
        for (int n = 1; n <= 5; ++n) {
            const QString text = row.text(QStringLiteral("Part%1").arg(n));
            // Part 1 is looked up (and added) also when empty.
            if (n > 1 && text.isEmpty()) continue;
            qint64 id = 0;
            if (db::Result found = findOrAddPart(n, text, &id); !found) return found;
            partIds[n - 1] = static_cast<qint32>(id);
            // An empty later part is left out together with its hyphen: "PIPE", "", "20MM" gives
            // "PIPE-20MM", with ids in places 1 and 3. An empty first part still begins the name,
            // so "", "", "20MM" gives "-20MM". The name joins the source texts, not the part names
            // cut to 40 characters.
            if (n == 1)
                name = text;
            else
                name += QLatin1Char('-') + text;
        }
        qint64 unitId = 0;
        if (db::Result unit = findOrAddUnit(row.text(QStringLiteral("Unit")), &unitId); !unit)
            return unit;
        const QString productName = cut(name, 200);
        // The index also holds products added by earlier rows, so a product repeated in the source
        // comes in once.
        if (products_.find(productName) > 0) return {};
        qint32 groupId = 0;
        if (db::Result group = FindOrAddGroup(row.text(QStringLiteral("SubGroup")),
                                              row.text(QStringLiteral("MainGroup")), &groupId);
            !group)
            return group;
        return addProduct(row, productName, groupId, unitId, partIds);
    }

  private:
    // A main group by name, added when missing.
    db::Result FindOrAddMainGroup(const QString& text, qint32* id) {
        qint64 found = 0;
        const db::Result result =
            findOrAdd(mainGroups_,
                      {QStringLiteral("NewId"), QStringLiteral("PrdGrpMnCode"),
                       QStringLiteral("PrdGrpMnRmk")},
                      {newId_, QString(), QString()}, cut(text, 100), &found);
        *id = static_cast<qint32>(found);
        return result;
    }

    // A sub group by name within the company, whatever its main group;
    // a new one goes under the main group named, which is
    // found or added in any case (an empty name: "MAIN GROUP").
    db::Result FindOrAddGroup(const QString& subGroup, const QString& mainGroup, qint32* id) {
        // The main group is settled first, because a new sub group stores its id. A sub group that
        // already exists keeps the main group it has.
        qint32 mainId = 0;
        if (db::Result main = FindOrAddMainGroup(
                mainGroup.isEmpty() ? QStringLiteral("MAIN GROUP") : mainGroup, &mainId);
            !main)
            return main;
        qint64 found = 0;
        const db::Result result =
            findOrAdd(subGroups_,
                      {QStringLiteral("NewId"), QStringLiteral("PrdGrpMnId"),
                       QStringLiteral("PrdGrpCode"), QStringLiteral("PrdGrpRmk")},
                      {newId_, mainId, QString(), QString()}, cut(subGroup, 100), &found);
        *id = static_cast<qint32>(found);
        return result;
    }

    QList<NameIndex*> allIndexes() {
        QList<NameIndex*> all{&units_, &mainGroups_, &subGroups_, &products_};
        for (NameIndex& part : parts_) all << &part;
        return all;
    }

    // name must already be cut to its column's width, so that the text searched for is the text
    // stored; an uncut name would be missed by the next import and added again. extraColumns and
    // extraValues are paired by place. The index is extended only after the insert succeeded, and
    // from then on later rows find the new id.
    db::Result findOrAdd(NameIndex& index, const QStringList& extraColumns,
                         const QVariantList& extraValues, const QString& name, qint64* id) {
        *id = index.find(name);
        if (*id > 0) return {};
        if (db::Result key = nextKey(index.table(), index.key(), 1, id); !key) return key;
        if (db::Result added =
                insertRow(index.table(), QStringList{index.key(), index.name()} + extraColumns,
                          QVariantList{*id, name} + extraValues, locId_);
            !added)
            return added;
        index.add(name, *id);
        return {};
    }

    db::Result findOrAddPart(int n, const QString& text, qint64* id) {
        return findOrAdd(parts_[n - 1], {QStringLiteral("NewId")}, {newId_}, cut(text, 40), id);
    }

    // The short name is the trimmed name's first 10 characters as they
    // stand: a blank at the cut is kept ("PIECES OF " of "PIECES OF UNIT").
    db::Result findOrAddUnit(const QString& text, qint64* id) {
        const QString name = cut(text, 50);
        return findOrAdd(
            units_,
            {QStringLiteral("UnitSName"), QStringLiteral("Unit2Id"), QStringLiteral("UnitConv")},
            {name.left(10), 0, 0}, name, id);
    }

    db::Result addProduct(const SourceTable& row, const QString& name, qint32 groupId,
                          qint64 unitId, const qint32 partIds[5]) {
        qint64 id = 0;
        if (db::Result key = nextKey(QStringLiteral("PrdMst"), QStringLiteral("PrdId"), 1, &id);
            !key)
            return key;
        // A code that another product already has would make two products
        // answer to one code: the product comes in without one.
        QString code = cut(row.text(QStringLiteral("ProductCode")), 20);
        // codes_ holds the company's stored codes and those given to earlier rows, trimmed and
        // folded, so "ab1" meets "AB1". An empty code is no clash, and any number of products may
        // have one.
        if (!code.isEmpty() && codes_.contains(keyOf(code))) code.clear();
        // The values follow the order of the column list below, with the five part ids appended at
        // the end. A column added to one must be added at the same place in the other, or the
        // values after it land in the wrong columns.
        QVariantList values{id,
                            newId_,
                            name,
                            cut(row.text(QStringLiteral("Specification")), 250),
                            code,
                            QStringLiteral("3"),
                            groupId,
                            unitId,
                            0,
                            0,
                            0,
                            QString(),
                            QString(),
                            QString(),
                            QString(),
                            QString(),
                            QString(),
                            QStringLiteral("0"),
                            row.raw(QStringLiteral("BarCode")),
                            0,
                            0};
        for (int n = 0; n < 5; ++n) values << partIds[n];
        if (db::Result added =
                insertRow(QStringLiteral("PrdMst"),
                          {QStringLiteral("PrdId"),       QStringLiteral("NewID"),
                           QStringLiteral("PrdName"),     QStringLiteral("PrdSpec"),
                           QStringLiteral("PrdCode"),     QStringLiteral("Prdtype"),
                           QStringLiteral("PrdGrpId"),    QStringLiteral("PrdUnit1Id"),
                           QStringLiteral("PrdMinLevel"), QStringLiteral("PrdMaxLevel"),
                           QStringLiteral("PrdReOrd"),    QStringLiteral("PrdTerifCls"),
                           QStringLiteral("PrdIdMark"),   QStringLiteral("PrdChaptHead"),
                           QStringLiteral("PrdExt1"),     QStringLiteral("PrdExt2"),
                           QStringLiteral("UPC"),         QStringLiteral("PrdNoCtrl"),
                           QStringLiteral("UPCBar"),      QStringLiteral("Unit2Id"),
                           QStringLiteral("UnitConv"),    QStringLiteral("PrdId1"),
                           QStringLiteral("PrdId2"),      QStringLiteral("PrdId3"),
                           QStringLiteral("PrdId4"),      QStringLiteral("PrdId5")},
                          values, locId_);
            !added)
            return added;
        // Both are extended after the insert, so later rows are compared with this product's name
        // and, if it kept one, its code.
        products_.add(name, id);
        if (!code.isEmpty()) codes_.insert(keyOf(code));
        return {};
    }

    qint16 newId_;
    qint16 locId_;
    QList<NameIndex> parts_;
    // The false makes load() read the units without a NewId condition, so one unit list serves all
    // companies; the other indexes are limited to the company.
    NameIndex units_{QStringLiteral("UnitMst"), QStringLiteral("UnitId"),
                     QStringLiteral("UnitName"), false};
    NameIndex mainGroups_{QStringLiteral("PrdGrpMn"), QStringLiteral("PrdGrpMnId"),
                          QStringLiteral("PrdGrpMnName"), true};
    NameIndex subGroups_{QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"),
                         QStringLiteral("PrdGrpName"), true};
    NameIndex products_{QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
                        QStringLiteral("PrdName"), true};
    QSet<QString> codes_;
};

// SourceTable::open refuses a table that lacks one of these columns, even if its cells would all
// be empty.
const QStringList kProductColumns{
    QStringLiteral("Part1"),         QStringLiteral("Part2"),       QStringLiteral("Part3"),
    QStringLiteral("Part4"),         QStringLiteral("Part5"),       QStringLiteral("Unit"),
    QStringLiteral("Specification"), QStringLiteral("ProductCode"), QStringLiteral("SubGroup"),
    QStringLiteral("MainGroup"),     QStringLiteral("BarCode")};

// Name and Code must stay the first two, because kAddressColumns takes the rest with mid(2), from
// Address1 to CST. It can be built from this list since objects of one source file are initialised
// in the order they are defined.
const QStringList kPartyColumns{
    QStringLiteral("Name"),     QStringLiteral("Code"),   QStringLiteral("Address1"),
    QStringLiteral("Address2"), QStringLiteral("City"),   QStringLiteral("PIN"),
    QStringLiteral("phone1"),   QStringLiteral("Phone2"), QStringLiteral("Phone3"),
    QStringLiteral("Phone4"),   QStringLiteral("LST"),    QStringLiteral("CST")};

// The address columns of the source that give an account its details row.
const QStringList kAddressColumns = kPartyColumns.mid(2);

db::Result addPartyDetails(const SourceTable& row, qint64 actId, qint16 locId) {
    QSqlQuery existing;
    if (db::Result read =
            db::select(db::cnMst, QStringLiteral("Select ActId from ActDet where ActId = ?"),
                       {actId}, &existing);
        !read)
        return read;
    // Details already stored under this id are left as they are, and the call succeeds.
    if (existing.next()) return {};
    const auto t = [&row](const char* column, int width) {
        return cut(row.text(QLatin1String(column)), width);
    };
    const QString empty;
    // Values and columns are paired by place over two long lists, so change them together. CST
    // goes to CSTNo and LST to BSTNo, the reverse of their order in kPartyColumns.
    return insertRow(
        QStringLiteral("ActDet"),
        {QStringLiteral("ActId"),    QStringLiteral("MName"),    QStringLiteral("MAdd1"),
         QStringLiteral("MAdd2"),    QStringLiteral("MCity"),    QStringLiteral("MPin"),
         QStringLiteral("MPhoneO"),  QStringLiteral("MPhoneO1"), QStringLiteral("MPhoneO2"),
         QStringLiteral("MPhoneO3"), QStringLiteral("CSTNo"),    QStringLiteral("BSTNo"),
         QStringLiteral("MCityId"),  QStringLiteral("MStateId"), QStringLiteral("MCountryId"),
         QStringLiteral("MCountry"), QStringLiteral("MSirName"), QStringLiteral("MAdd3"),
         QStringLiteral("MState"),   QStringLiteral("MPhoneO4"), QStringLiteral("MWLL"),
         QStringLiteral("MFax"),     QStringLiteral("MPhoneR"),  QStringLiteral("MMobile"),
         QStringLiteral("MEmail"),   QStringLiteral("MURL"),     QStringLiteral("ExRegNo"),
         QStringLiteral("EccNo"),    QStringLiteral("ExRng"),    QStringLiteral("ExCom"),
         QStringLiteral("ExDiv"),    QStringLiteral("MType")},
        {actId,
         t("Name", 30),
         t("Address1", 50),
         t("Address2", 50),
         t("City", 30),
         t("PIN", 10),
         t("phone1", 30),
         t("Phone2", 20),
         t("Phone3", 20),
         t("Phone4", 20),
         t("CST", 20),
         t("LST", 20),
         0,
         0,
         0,
         0,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         empty,
         QVariant()},
        locId);
}

// Tests the trimmed texts, so cells holding only blanks or apostrophes do not count as an address.
bool hasAddress(const SourceTable& row) {
    for (const QString& column : kAddressColumns)
        if (!row.text(column).isEmpty()) return true;
    return false;
}

// An account with the same trimmed and folded name is skipped without an update. The query runs on
// the connection of the open transaction and sees the rows already added, so a name repeated in
// the source is imported once.
db::Result importParty(const SourceTable& row, PartyKind kind, qint16 newId, qint16 oldId,
                       qint16 locId) {
    const QString name = cut(row.text(QStringLiteral("Name")), 50);
    QSqlQuery existing;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select ActId from ActMst where Trim(Ucase(ActName)) = ? and NewId = ?"),
            {keyOf(name), newId}, &existing);
        !read)
        return read;
    if (existing.next()) return {};
    // Account ids up to 30 belong to the accounts the program itself makes.
    qint64 actId = 0;
    if (db::Result key = nextKey(QStringLiteral("ActMst"), QStringLiteral("ActId"), 31, &actId);
        !key)
        return key;
    // The group id depends on kind alone: 4 for customers, 5 otherwise. The account row is written
    // before the details row, which carries its id.
    if (db::Result added = insertRow(
            QStringLiteral("ActMst"),
            {QStringLiteral("ActId"), QStringLiteral("NewId"), QStringLiteral("OldId"),
             QStringLiteral("ActName"), QStringLiteral("ActType"), QStringLiteral("ActGrpId"),
             QStringLiteral("ActUsrCode1"), QStringLiteral("ActUsrCode2"), QStringLiteral("Mstts")},
            {actId, newId, oldId, name, QString(), kind == PartyKind::Customers ? 4 : 5,
             cut(row.text(QStringLiteral("Code")), 15), 0, 1},
            locId);
        !added)
        return added;
    // When all columns from Address1 to CST are empty, the account is imported without a details
    // row.
    if (!hasAddress(row)) return {};
    return addPartyDetails(row, actId, locId);
}

}  // namespace

QString ImportFileIn(const QString& folder) {
    // QDir takes an empty path as the current directory, so without this test the file would be
    // looked for there.
    if (folder.isEmpty()) return {};
    const QString path = platform::files::resolveCase(QDir(folder).filePath(kImportFileName));
    // A directory of that name does not count; the answer is then empty, as for a missing file.
    return QFileInfo(path).isFile() ? path : QString();
}

// The source is opened and its columns checked before the transaction begins, so an unsuitable
// source fails without one. The names are loaded after it has begun, because the maps must match
// the tables until the commit. commit() is reached only when every row succeeded.
db::Result ImportProducts(const QString& sourceCn, qint16 newId, qint16 locId,
                          const core::RowProgress& progress) {
    SourceTable source(sourceCn, QStringLiteral("Products"));
    int rows = 0;
    if (db::Result opened = source.open(kProductColumns, &rows); !opened) return opened;
    db::Transaction import(db::cnMst);
    if (!import.begun()) return import.begun();
    ProductImport products(newId, locId);
    if (db::Result loaded = products.load(); !loaded) return loaded;
    if (rows > 0) core::ReportProgress(progress, 0, rows);
    int done = 0;
    while (source.next()) {
        if (db::Result row = products.importRow(source); !row) return row;
        // The total follows the count if the table gives more rows than were counted at opening:
        // row 11 of a counted 10 is reported as 11 of 11.
        core::ReportProgress(progress, ++done, qMax(rows, done));
    }
    return import.commit();
}

// Takes the same steps as ImportProducts but loads no names beforehand, as importParty queries for
// each row. kind chooses the source table here and the account group there, so a new kind needs a
// case in both places.
db::Result ImportParties(const QString& sourceCn, PartyKind kind, qint16 newId, qint16 oldId,
                         qint16 locId, const core::RowProgress& progress) {
    SourceTable source(sourceCn, kind == PartyKind::Customers ? QStringLiteral("Customers")
                                                              : QStringLiteral("Suppliers"));
    int rows = 0;
    if (db::Result opened = source.open(kPartyColumns, &rows); !opened) return opened;
    db::Transaction import(db::cnMst);
    if (!import.begun()) return import.begun();
    if (rows > 0) core::ReportProgress(progress, 0, rows);
    int done = 0;
    while (source.next()) {
        if (db::Result row = importParty(source, kind, newId, oldId, locId); !row) return row;
        core::ReportProgress(progress, ++done, qMax(rows, done));
    }
    return import.commit();
}

}  // namespace products
