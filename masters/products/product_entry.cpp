/*
 * Checks the product of an entry form, stores it in the masters database and reads it back, for a
 * full form and a small one. The Check functions must run before a save, since the saves repeat
 * just the control-character test and read the figures unchecked. Both saves go through
 * saveWithBarCodeRename, which gives a copy of the entry to a writer working inside an open
 * transaction and then renames the bar codes in the code database. New ids are the stored maximum
 * plus one, read in the transaction that inserts the row. FindPart and AddPart serve the numbered
 * part lists apart from any save.
 */
#include "masters/products/product_entry.h"

#include <QSqlQuery>
#include <functional>

#include "core/clock.h"
#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "masters/products/product_record.h"
#include "platform/jet_functions.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"

namespace products {

namespace db = platform::db;
using platform::StoredText;

namespace {

const QString kValidation = QStringLiteral("Validation message");
const QString kSecondLanguageName = QStringLiteral("Second language name");

// A figure the checks below have taken; what the form shows is what is stored.
double num(const QString& text) {
    // Whether the text was taken is not tested here, so a level must have passed checkLevels, and
    // a conversion CheckConversionAndControl, before its value is stored.
    return core::ReadTypedNumber(text).value;
}

// A level box takes no sign from the keys, so a pasted negative is refused
// as well; the text of the reader's box.
QString levelRefusal(const QString& text) {
    const core::TypedNumber read = core::ReadTypedNumber(text);
    // The reader's own refusal comes before the sign test, because the value counts only for a
    // text that was taken.
    if (!read.taken()) return core::RefusedNumberText(read, text);
    if (read.value < 0) return core::BelowZeroText(text);
    return {};
}

// Tests the three texts one by one before comparing any, so the comparison works on figures that
// were taken. The first bad box gets the message and the focus: with both the minimum and the
// reorder level bad, the user hears of the minimum.
EntryRefusal checkLevels(const ProductEntry& entry) {
    const std::pair<const QString*, const char*> levels[] = {{&entry.minLevel, "TxtMinLvl"},
                                                             {&entry.maxLevel, "txtMaxLvl"},
                                                             {&entry.reorder, "TxtRecord"}};
    for (const auto& [text, control] : levels)
        if (const QString refused = levelRefusal(*text); !refused.isEmpty())
            return {refused, QLatin1String(core::kRefusedNumberTitle), QLatin1String(control)};
    // Equal levels pass: minimum 5 with maximum 5 is taken, 10 with 5 is refused. The reorder
    // level is compared with neither.
    if (num(entry.minLevel) > num(entry.maxLevel))
        return {QStringLiteral("Maximum level can not be less than minimum level."),
                QStringLiteral("Validation Message"), QStringLiteral("txtMaxLvl")};
    return {};
}

// The columns of a part list carry the number of its table: list 2 is PrdMst2 with PrdId2 and
// PrdName2. The result is put into the SQL text itself, so n must be a list number and never
// something typed.
QString listTable(int n) {
    return QStringLiteral("PrdMst") + QString::number(n);
}

// Fills a PrdMst row that must already exist, as this is a plain update; writeMasterRows inserts
// the row of a new product first.
db::Result writeMasterRow(const ProductEntry& entry, qint16 newId, qint16 locId) {
    const QString today = platform::vb::StoredDate(core::Today());
    // The values follow the question marks of the statement one for one: ten here, the five part
    // ids, then second unit, conversion, location and two dates make twenty; the type comes next
    // if it is known, and the id for the where clause is last. A column added to the statement
    // needs its value at the same place here.
    QVariantList values{newId,
                        StoredText(entry.name),
                        StoredText(entry.description.left(250)),
                        StoredText(entry.code),
                        entry.prdGrpId,
                        entry.unit1Id,
                        num(entry.minLevel),
                        num(entry.maxLevel),
                        num(entry.reorder),
                        entry.numberControl ? QStringLiteral("1") : QStringLiteral("0")};
    for (qint32 part : entry.partIds) values << part;
    values << entry.unit2Id << num(entry.conversion) << locId << today << today;
    // The columns set to a literal take nothing from the entry and are reset by each full save,
    // whatever the row held.
    QString sql = QStringLiteral(
        "update PrdMst set NewID = ?, PrdName = ?, PrdSpec = ?, PrdCode = ?, PrdGrpId = ?, "
        "PrdUnit1Id = ?, PrdMinLevel = ?, PrdMaxLevel = ?, PrdReOrd = ?, PrdNoCtrl = ?, "
        "PrdId1 = ?, PrdId2 = ?, PrdId3 = ?, PrdId4 = ?, PrdId5 = ?, Unit2Id = ?, UnitConv = ?, "
        "LocId = ?, MDT = ?, EDT = ?, PrdTerifCls = '', PrdIdMark = '', PrdChaptHead = '', "
        "PrdExt1 = '', PrdExt2 = '', MOut = 0, LocIdD = 0, LocIdS = 0");
    // An unknown type caption leaves the stored type as it was.
    const QString type = ProductTypeOf(entry.typeCaption);
    if (!type.isEmpty()) {
        sql += QStringLiteral(", Prdtype = ?");
        values << type;
    }
    values << entry.prdId;
    return db::exec(db::cnMst, sql + QStringLiteral(" where PrdId = ?"), values);
}

// The number the query's one value holds, 0 for none; reads without the
// library's box, so that the save's caller reports the failure once.
db::Result readNumber(const QString& sql, const QVariantList& values, qint64* number) {
    QSqlQuery query;
    // A failed read leaves *number as the caller set it, so the result has to be tested before the
    // number is used.
    if (db::Result read = db::select(db::cnMst, sql, values, &query); !read) return read;
    *number = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 0;
    return {};
}

// Makes sure the product has a PrdMstOL row and then updates it, so a first save and a later one
// share the same update. The row is written even when both second-language texts are empty.
db::Result writeSecondLanguage(const ProductEntry& entry) {
    qint64 rowId = 0;
    if (db::Result read =
            readNumber(QStringLiteral("Select PrdMstOLID from PrdMstOL where PrdId = ?"),
                       {entry.prdId}, &rowId);
        !read)
        return read;
    // 0 means there is no row yet. rowId is then used again for the highest id of the table: with
    // 12 stored, the new row gets 13.
    if (rowId == 0) {
        if (db::Result read =
                readNumber(QStringLiteral("Select max(PrdMstOLID) from PrdMstOL"), {}, &rowId);
            !read)
            return read;
        if (db::Result added = db::exec(
                db::cnMst, QStringLiteral("insert into PrdMstOL (PrdMstOLID, PrdId) values (?, ?)"),
                {rowId + 1, entry.prdId});
            !added)
            return added;
    }
    return db::exec(db::cnMst,
                    QStringLiteral("update PrdMstOL set PrdName = ?, PrdSpec = ? where PrdId = ?"),
                    {StoredText(entry.nameOL), StoredText(entry.specOL), entry.prdId});
}

// The product's rows inside the open masters transaction; a new product
// takes the maximum id plus one into saved.prdId.
db::Result writeMasterRows(ProductEntry& saved, qint16 newId, qint16 locId) {
    // A new product first gets a row holding nothing but its id, which writeMasterRow then fills
    // just as for a changed product. With a highest id of 41 it becomes 42.
    if (saved.prdId <= 0) {
        qint64 last = 0;
        if (db::Result read =
                readNumber(QStringLiteral("select max(PrdId) from PrdMst"), {}, &last);
            !read)
            return read;
        saved.prdId = static_cast<qint32>(last + 1);
        if (db::Result added = db::exec(
                db::cnMst, QStringLiteral("insert into PrdMst (PrdId) values (?)"), {saved.prdId});
            !added)
            return added;
    }
    if (db::Result row = writeMasterRow(saved, newId, locId); !row) return row;
    // The grid rows and the second-language row belong to the product by its id, so they follow
    // once that is settled. The first failure ends the sequence and keeps the caller from
    // committing.
    if (db::Result grids = WriteProductGridRows(saved.prdId, saved.fields, saved.suppliers); !grids)
        return grids;
    return writeSecondLanguage(saved);
}

// Whether the part-1 entry can carry the product's new name: it exists and
// no other product names it.
db::Result partEntryOwnedBy(qint32 prdId, qint32 partId, bool* owned) {
    *owned = false;
    // No entry is a normal case, not a failure: the result is good and *owned stays false. As
    // *owned is false after a failed read too, the caller tests the result first.
    if (partId <= 0) return {};
    qint64 exists = 0;
    if (db::Result read = readNumber(
            QStringLiteral("Select count(*) from PrdMst1 where PrdId1 = ?"), {partId}, &exists);
        !read)
        return read;
    // The product's own row is left out of the count. Part 7 named by product 3 alone has 0 others
    // and may be renamed; once product 9 names it too, the count is 1 and it may not.
    qint64 others = 0;
    if (db::Result read = readNumber(
            QStringLiteral("Select count(*) from PrdMst where PrdId1 = ? And PrdId <> ?"),
            {partId, prdId}, &others);
        !read)
        return read;
    *owned = exists > 0 && others == 0;
    return {};
}

// Opens no transaction of its own, unlike AddPart, because it runs inside that of the save: the
// entry is committed together with the product that names it.
db::Result addPartOneEntry(const QString& name, qint16 newId, qint16 locId, qint32* partId) {
    qint64 last = 0;
    if (db::Result read = readNumber(QStringLiteral("select max(PrdId1) from PrdMst1"), {}, &last);
        !read)
        return read;
    const QString today = platform::vb::StoredDate(core::Today());
    *partId = static_cast<qint32>(last + 1);
    // *partId is already set if this insert fails. It lies in the working copy of the save, which
    // does not reach the caller then.
    return db::exec(db::cnMst,
                    QStringLiteral("Insert into PrdMst1 (PrdId1, NewId, PrdName1, LocId, MOut, "
                                   "MDT, EDT, LocIdD, LocIdS) values (?, ?, ?, ?, 0, ?, ?, 0, 0)"),
                    {*partId, newId, name.left(40), locId, today, today});
}

// The product's part-1 entry named as the product.
db::Result writePartOne(ProductEntry& entry, qint16 newId, qint16 locId) {
    // The part id comes from the stored row and not from entry.partIds, so this has to run before
    // PrdId1 is updated in PrdMst. Whatever partIds[0] held is replaced on both paths below.
    qint32 partId = 0;
    if (entry.prdId > 0) {
        qint64 stored = 0;
        if (db::Result read =
                readNumber(QStringLiteral("Select PrdId1 From PrdMst Where PrdId = ?"),
                           {entry.prdId}, &stored);
            !read)
            return read;
        partId = static_cast<qint32>(stored);
    }
    bool owned = false;
    if (db::Result read = partEntryOwnedBy(entry.prdId, partId, &owned); !read) return read;
    // Renaming a shared entry would change the part name of the other products as well, so the
    // product gets a new entry and the shared one stays as it is.
    if (!owned) return addPartOneEntry(entry.name, newId, locId, &entry.partIds[0]);
    entry.partIds[0] = partId;
    return db::exec(db::cnMst,
                    QStringLiteral("Update PrdMst1 set NewId = ?, PrdName1 = ? where PrdId1 = ?"),
                    {newId, entry.name.left(40), partId});
}

// The columns the small form has; a new row starts without other parts and
// without a second unit.
db::Result writeSmallMasterRow(ProductEntry& entry, qint16 newId, qint16 locId) {
    if (entry.prdId <= 0) {
        qint64 last = 0;
        if (db::Result read =
                readNumber(QStringLiteral("select max(PrdId) from PrdMst"), {}, &last);
            !read)
            return read;
        const QString today = platform::vb::StoredDate(core::Today());
        // PrdId1 is left out because writePartOne settles it next. The columns given here are ones
        // the update below does not touch, so a changed product keeps its values in them, LocId
        // and the two dates included.
        if (db::Result added =
                db::exec(db::cnMst,
                         QStringLiteral(
                             "insert into PrdMst (PrdId, PrdId2, PrdId3, PrdId4, PrdId5, Unit2Id, "
                             "UnitConv, LocId, MDT, EDT, MOut, LocIdD, LocIdS) values (?, 0, 0, "
                             "0, 0, 0, 0, ?, ?, ?, 0, 0, 0)"),
                         {last + 1, locId, today, today});
            !added)
            return added;
        // Needed before writePartOne, which uses this id to find the product's row and to leave it
        // out of the count of others.
        entry.prdId = static_cast<qint32>(last + 1);
    }
    if (db::Result part = writePartOne(entry, newId, locId); !part) return part;
    // Built after writePartOne because the eleventh value is the part id it has just set. The
    // order is that of the question marks below, with the type, if known, and the product id added
    // at the end.
    QVariantList values{newId,
                        StoredText(entry.name),
                        StoredText(entry.description.left(250)),
                        StoredText(entry.code),
                        entry.prdGrpId,
                        entry.unit1Id,
                        num(entry.minLevel),
                        num(entry.maxLevel),
                        num(entry.reorder),
                        entry.numberControl ? QStringLiteral("1") : QStringLiteral("0"),
                        entry.partIds[0]};
    QString sql = QStringLiteral(
        "update PrdMst set NewID = ?, PrdName = ?, PrdSpec = ?, PrdCode = ?, PrdGrpId = ?, "
        "PrdUnit1Id = ?, PrdMinLevel = ?, PrdMaxLevel = ?, PrdReOrd = ?, PrdNoCtrl = ?, "
        "PrdId1 = ?, PrdTerifCls = '', PrdIdMark = '', PrdChaptHead = '', PrdExt1 = '', "
        "PrdExt2 = ''");
    const QString type = ProductTypeOf(entry.typeCaption);
    if (!type.isEmpty()) {
        sql += QStringLiteral(", Prdtype = ?");
        values << type;
    }
    values << entry.prdId;
    return db::exec(db::cnMst, sql + QStringLiteral(" where PrdId = ?"), values);
}

}  // namespace

// The caption is compared trimmed and without regard to case, so " finished " gives "3". Both
// PrdMst updates leave Prdtype out when the result is empty, so an unknown caption does not wipe a
// stored type.
QString ProductTypeOf(const QString& caption) {
    const QString wanted = platform::vb::Trim(caption).toUpper();
    for (const ProductType& type : ProductTypes())
        if (type.caption.toUpper() == wanted) return type.value;
    return {};
}

// Returns the first refusal met, so the order of the tests decides which message the user sees; an
// empty refusal, for which refused() is false, means that all of them passed.
EntryRefusal CheckProductEntry(const ProductEntry& entry, qint16 newId) {
    if (entry.name.isEmpty())
        return {QStringLiteral("Please enter Product name"), kValidation,
                QStringLiteral("TxtName")};
    if (core::HoldsControlCharacter(entry.name))
        return {core::ControlCharacterRefusal(QStringLiteral("Product name")), kValidation,
                QStringLiteral("TxtName")};
    if (core::HoldsControlCharacter(entry.code))
        return {core::ControlCharacterRefusal(QStringLiteral("Product code")), kValidation,
                QStringLiteral("txtCode")};
    if (core::HoldsControlCharacter(entry.nameOL))
        return {core::ControlCharacterRefusal(kSecondLanguageName), kValidation,
                QStringLiteral("txtNameOL")};
    // The product's own id goes along so that a changed product keeping its name is not refused
    // because of its own row.
    if (PrdNameExists(entry.name, newId, entry.prdId))
        return {QStringLiteral("This name already exists."), kValidation,
                QStringLiteral("TxtName")};
    // An empty code is not searched for, so several products may go without one.
    if (!entry.code.isEmpty() && PrdCodeExists(entry.code, newId, entry.prdId))
        return {QStringLiteral("This code already exists."), kValidation,
                QStringLiteral("txtCode")};
    if (const EntryRefusal levels = checkLevels(entry); levels.refused()) return levels;
    if (entry.prdGrpId <= 0)
        return {QStringLiteral("Please select group."), kValidation, QStringLiteral("CboGroup")};
    if (entry.unit1Id <= 0)
        return {QStringLiteral("Please select Unit."), kValidation, QStringLiteral("CboUnit")};
    return {};
}

// Tests the conversion of any product first, then a change of number control against the year
// database. wasNumberControlled has to be the flag from before the user's change; passing the
// current one would make the two equal and skip the second part.
EntryRefusal CheckConversionAndControl(const ProductEntry& entry, bool wasNumberControlled,
                                       qint16 newId, qint16 oldId) {
    const core::TypedNumber conversion = core::ReadTypedNumber(entry.conversion);
    // A text that is no number gets a message naming the conversion; the reader's other refusals
    // use its common wording.
    if (conversion.kind == core::TypedNumber::Kind::NotANumber)
        return {QStringLiteral("Please enter numeric value for conversion."), kValidation,
                QStringLiteral("txtConv")};
    if (!conversion.taken())
        return {core::RefusedNumberText(conversion, entry.conversion), kValidation,
                QStringLiteral("txtConv")};
    // Zero passes and -1 is refused. The last member replaces the default icon 64 by 32.
    if (num(entry.conversion) < 0)
        return {QStringLiteral("Please enter conversion value either greater than or equal to "
                               "zero."),
                kValidation, QStringLiteral("txtConv"), 32};
    // A new product has no documents yet, and an unchanged flag needs no proof, so neither case
    // queries the year.
    if (entry.prdId <= 0 || entry.numberControl == wasNumberControlled) return {};
    const QVariantList ids{newId, oldId, entry.prdId};
    bool used = false;
    if (entry.numberControl) {
        // Turning control on is refused once the year holds a document line or an opening stock
        // row of the product under this NewId and OldId. One id above 0 is enough, and the second
        // query runs only if the first finds none.
        used = core::NumVal(core::GetScalar(
                   db::cnYear,
                   QStringLiteral("Select SpDetId from SpDet, Sp where Sp.SpId = SpDet.SpId And "
                                  "NewId = ? And OldId = ? And PrdId = ?"),
                   ids)) > 0 ||
               core::NumVal(core::GetScalar(db::cnYear,
                                            QStringLiteral("Select OpStkId from OpStk where NewId "
                                                           "= ? And OldId = ? And PrdId = ?"),
                                            ids)) > 0;
        if (used)
            return {QStringLiteral("Transactions found for product. Can not enable Product "
                                   "Control."),
                    QStringLiteral("Validation Message"), QStringLiteral("ChEnbCtrl")};
        return {};
    }
    // Turning control off is refused once a detail row exists under an entry of the product. This
    // search goes by the product id alone, without NewId and OldId.
    used = core::NumVal(core::GetScalar(
               db::cnYear,
               QStringLiteral("Select PrdEntDetId from PrdEntDet, PrdEnt where PrdEnt.PrdEntId = "
                              "PrdEntDet.PrdEntId And PrdEnt.PrdId = ?"),
               {entry.prdId})) > 0;
    if (used)
        return {QStringLiteral("Transactions found for product. Can not remove Product Control."),
                QStringLiteral("Validation Message"), QStringLiteral("ChEnbCtrl")};
    return {};
}

// The bar-code entries carry the product's name. Their rename waits in its
// own open transaction of the code database while the masters commit, and
// commits right after: a failure before the masters commit stores neither;
// only a failure of that last commit leaves the product stored with its bar
// codes under the old name, which *codesKeptOldName tells.
static db::Result saveWithBarCodeRename(
    ProductEntry& entry, qint16 newId, bool* notBegun, bool* codesKeptOldName,
    const std::function<db::Result(ProductEntry&)>& writeMasters) {
    // Both flags are cleared before anything can fail, so the caller may read them after any
    // result.
    if (notBegun) *notBegun = false;
    if (codesKeptOldName) *codesKeptOldName = false;
    // Every caller gets the name checks, whichever screen it is.
    if (db::Result refused =
            core::ControlCharacterCheck({{QStringLiteral("Product name"), entry.name},
                                         {QStringLiteral("Product code"), entry.code},
                                         {kSecondLanguageName, entry.nameOL}});
        !refused)
        return refused;
    // Held open until the code database has taken its update as well, so that nothing is final
    // before both sets of changes have succeeded. Each return above the commit leaves the product
    // uncommitted.
    db::Transaction masters(db::cnMst);
    if (!masters.begun()) {
        // This is the one case reported as not begun; a code database whose transaction cannot
        // begin returns its failure with *notBegun still false.
        if (notBegun) *notBegun = true;
        return masters.begun();
    }
    // The writers put new ids into this copy. If the save fails, a new product's entry still has
    // id 0 and a second try starts afresh, instead of updating a row that was never stored.
    ProductEntry saved = entry;
    if (db::Result rows = writeMasters(saved); !rows) return rows;
    // Comes after writeMasters because the update needs saved.prdId, which a new product has only
    // now.
    db::Transaction codes(db::cnCD);
    if (!codes.begun()) return codes.begun();
    if (db::Result renamed = db::exec(
            db::cnCD, QStringLiteral("Update CDMst set PrdName = ? where NewId = ? and PrdId = ?"),
            {saved.name, newId, saved.prdId});
        !renamed)
        return renamed;
    if (db::Result done = masters.commit(); !done) return done;
    // Copied back before the last commit: even if that one fails the product is stored, and the
    // entry must carry its id so that a repeated save changes it instead of adding a second
    // product.
    entry = saved;
    const db::Result renamed = codes.commit();
    if (!renamed && codesKeptOldName) *codesKeptOldName = true;
    return renamed;
}

// Stores the whole entry, including the second unit, all five parts, both grids and the
// second-language texts. The caller has to fill all of these first, or the values left empty are
// what is handed to the writers.
db::Result SaveProductEntry(ProductEntry& entry, qint16 newId, qint16 locId, bool* notBegun,
                            bool* codesKeptOldName) {
    return saveWithBarCodeRename(
        entry, newId, notBegun, codesKeptOldName,
        [&](ProductEntry& saved) { return writeMasterRows(saved, newId, locId); });
}

// The name is typed in cmbPrd1 here, so its tests are made first with that control to focus,
// before CheckProductEntry, which would name TxtName.
EntryRefusal CheckSmallProductEntry(const ProductEntry& entry, qint16 newId) {
    const QString part1 = QStringLiteral("cmbPrd1");
    if (entry.name.isEmpty())
        return {QStringLiteral("Please enter Product name"), kValidation, part1};
    if (core::HoldsControlCharacter(entry.name))
        return {core::ControlCharacterRefusal(QStringLiteral("Product name")), kValidation, part1};
    // Asked for a new product only, since a changed one would meet its own part-1 entry bearing
    // its name. Entries of another NewId do not count.
    const bool partTaken =
        entry.prdId <= 0 &&
        core::IsRecExist(db::cnMst,
                         QStringLiteral("select PrdName1 from PrdMst1 where Trim(Ucase(PrdName1)) "
                                        "= ? And NewId = ?"),
                         {db::FoldCase(platform::vb::Trim(entry.name)), newId});
    if (partTaken || PrdNameExists(entry.name, newId, entry.prdId))
        return {QStringLiteral("This name already exists."), kValidation, part1};
    // The name passed; the common checks go on with the code, the levels,
    // the sub group and the unit.
    return CheckProductEntry(entry, newId);
}

db::Result SaveSmallProductEntry(ProductEntry& entry, qint16 newId, qint16 locId, bool* notBegun,
                                 bool* codesKeptOldName) {
    return saveWithBarCodeRename(
        entry, newId, notBegun, codesKeptOldName, [&](ProductEntry& saved) -> db::Result {
            // Sets saved.prdId for a new product, so the suppliers can only be written after it.
            if (db::Result row = writeSmallMasterRow(saved, newId, locId); !row) return row;
            return WriteProductSuppliers(saved.prdId, saved.suppliers);
        });
}

db::Result FindPart(int n, qint16 newId, const QString& typed, qint32* partId, QString* stored) {
    *partId = 0;
    // Both results are emptied first, so no earlier part remains after a failed read or an absent
    // text; the returned result tells these two apart.
    stored->clear();
    QSqlQuery query;
    // n is a list number 1 to 5, never typed text.
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdId%1, PrdName%1 from %2 where Trim(Ucase(PrdName%1)) = ? "
                           "And NewId = ? order by PrdId%1")
                .arg(n)
                .arg(listTable(n)),
            {db::FoldCase(platform::vb::Trim(typed)), newId}, &query);
        !read)
        return read;
    // If several entries match, the ordering by id makes the one with the lowest id the answer.
    if (query.next()) {
        *partId = static_cast<qint32>(core::NumVal(query.value(0)));
        *stored = core::TextVal(query.value(1));
    }
    return {};
}

// Does not look for an entry of the same name, so the caller asks FindPart first to avoid a
// duplicate. The part is committed here and stays even if the product is not saved afterwards.
db::Result AddPart(int n, qint16 newId, qint16 locId, const QString& typed, qint32* partId) {
    if (db::Result refused = core::ControlCharacterCheck(QStringLiteral("Part name"), typed);
        !refused)
        return refused;
    const QString today = platform::vb::StoredDate(core::Today());
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        qint64 id = 0;
        if (db::Result read = readNumber(
                QStringLiteral("Select max(PrdId%1) from %2").arg(n).arg(listTable(n)), {}, &id);
            !read)
            return read;
        ++id;
        // arg() fills the lowest number still open, so n goes to each %1 and the table name to %2,
        // although %2 stands first in this text. For n = 3 the row goes into PrdMst3 with PrdId3
        // and PrdName3.
        if (db::Result added = db::exec(
                db::cnMst,
                QStringLiteral("Insert into %2 (PrdId%1, NewID, PrdName%1, LocId, MOut, MDT, EDT, "
                               "LocIdD, LocIdS) values (?, ?, ?, ?, 0, ?, ?, 0, 0)")
                    .arg(n)
                    .arg(listTable(n)),
                {id, newId, typed.left(40), locId, today, today});
            !added)
            return added;
        *partId = static_cast<qint32>(id);
        return {};
    });
}

// The way back from ProductTypeOf. A value that fits no type is shown as stored; if that text is
// no caption either, ProductTypeOf gives "" for it and the next save leaves Prdtype alone.
QString ProductTypeCaption(const QString& value) {
    for (const ProductType& type : ProductTypes())
        if (type.value == platform::vb::Trim(value)) return type.caption;
    return value;
}

// The lists fields and suppliers are not touched, yet SaveProductEntry hands them on to be
// written, so they have to be filled from the grids before a save.
db::Result ReadProductEntry(qint32 prdId, ProductEntry* entry, bool* found) {
    *found = false;
    QSqlQuery row;
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("select PrdName, PrdSpec, PrdCode, Prdtype, PrdGrpId, PrdUnit1Id, "
                           "Unit2Id, UnitConv, PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdNoCtrl, "
                           "PrdId1, PrdId2, PrdId3, PrdId4, PrdId5 From PrdMst where PrdId = ?"),
            {prdId}, &row);
        !read)
        return read;
    // A missing product is a good result with *found false, and *entry is unchanged. After this
    // point a failure of the second read can come with *found true and a partly filled entry.
    if (!row.next()) return {};
    *found = true;
    // The numbers given to value() follow the column order of the select: 0 to 11 are the plain
    // columns and 12 to 16 the five part ids. A column put in between shifts all that follow.
    entry->prdId = prdId;
    entry->name = core::TextVal(row.value(0));
    entry->description = core::TextVal(row.value(1));
    entry->code = core::TextVal(row.value(2));
    entry->typeCaption = ProductTypeCaption(core::TextVal(row.value(3)));
    entry->prdGrpId = static_cast<qint32>(core::NumVal(row.value(4)));
    entry->unit1Id = static_cast<qint32>(core::NumVal(row.value(5)));
    entry->unit2Id = static_cast<qint32>(core::NumVal(row.value(6)));
    entry->conversion = core::TextVal(row.value(7));
    entry->minLevel = core::TextVal(row.value(8));
    entry->maxLevel = core::TextVal(row.value(9));
    entry->reorder = core::TextVal(row.value(10));
    entry->numberControl = core::TextVal(row.value(11)) == QStringLiteral("1");
    // A null part id counts as none.
    for (int n = 0; n < 5; ++n)
        entry->partIds[n] = static_cast<qint32>(core::NumVal(row.value(12 + n)));
    QSqlQuery ol;
    if (db::Result read = db::select(
            db::cnMst, QStringLiteral("Select PrdName, PrdSpec from PrdMstOL where PrdId = ?"),
            {prdId}, &ol);
        !read)
        return read;
    // Without a second-language row the two texts keep what *entry held, so a reused entry would
    // show those of the product read before; pass a fresh one.
    if (ol.next()) {
        entry->nameOL = core::TextVal(ol.value(0));
        entry->specOL = core::TextVal(ol.value(1));
    }
    return {};
}

// Needs no NewId, because AddPart and addPartOneEntry number a list across all companies and the
// id alone names the entry.
QString PartNameOf(int n, qint32 partId) {
    return core::TextVal(core::GetScalar(
        db::cnMst,
        QStringLiteral("Select PrdName%1 from %2 where PrdId%1 = ?").arg(n).arg(listTable(n)),
        {partId}));
}

}  // namespace products
