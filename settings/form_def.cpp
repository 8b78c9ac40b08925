/*
 * Works on two databases: the catalogue of menus and forms in cnDef, which is only read here, and
 * the FormDef rows in cnSet, which are read and saved per company and year. Row lookups go through
 * firstRow, and the Ext1 and CapCol1 helpers take the packed texts apart or build them. For a
 * save, a caller fills one FormDefChoice with ReadMenuForSave and ReadFormForSave, builds the
 * option string with BuildExt1 and passes both to SaveFormDef, which merges them with what the row
 * already holds.
 */
#include "settings/form_def.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace settings {

namespace db = platform::db;
using core::ctx;
using core::NumVal;
using core::TextVal;

namespace {

const QString kSaveErrorTitle = QStringLiteral("Vornix internal error");
// Ends in "and " because firstRow appends its condition directly; a condition is therefore
// required.
const QString kRowColumns = QStringLiteral(
    "Select FormDefId, MenuListId, MenuName, FormListId, FormName, Ext1, CapQty1, CapCol1 "
    "from FormDef where NewId = ? and OldId = ? and ");

// Columns are taken by position, so the order here must match the select list in kRowColumns.
FormDefRow rowOf(const QSqlQuery& query) {
    FormDefRow row;
    row.found = true;
    row.FormDefId = static_cast<qint32>(NumVal(query.value(0)));
    row.MenuListId = static_cast<qint16>(NumVal(query.value(1)));
    row.MenuName = TextVal(query.value(2));
    row.FormListId = static_cast<qint16>(NumVal(query.value(3)));
    row.FormName = TextVal(query.value(4));
    row.Ext1 = TextVal(query.value(5));
    row.CapQty1 = TextVal(query.value(6));
    row.CapCol1 = TextVal(query.value(7));
    return row;
}

// The first row of the working company and year meeting the condition.
FormDefRow firstRow(const QString& condition, QVariantList values) {
    // Prepending OldId first and NewId second leaves the list as NewId, OldId, then the
    // condition's own values, which is the order of the placeholders in the finished statement.
    values.prepend(ctx().intOldId);
    values.prepend(ctx().intNewId);
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSet, kRowColumns + condition + QStringLiteral(" order by FormDefId"),
                       values, &query);
        !read) {
        // After the box the caller gets a row with found false, the same as when no row matches.
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), read.error());
        return {};
    }
    return query.next() ? rowOf(query) : FormDefRow{};
}

QChar flag(bool ticked, char on, char off) {
    return QLatin1Char(ticked ? on : off);
}

// Keeps one option to one character by taking the first of the number's text: 2 gives "2", but 12
// would give "1" and -1 would give "-". Values must therefore lie between 0 and 9.
QChar digit(int value) {
    return QString::number(value).at(0);
}

// The option string to store: the new characters, except at the kept
// positions, which take what the row holds (a blank beyond its end).
QString mergeExt1(const QString& fresh, const QString& stored, const QList<int>& kept) {
    // Padding or cutting to exactly kExt1Length makes each position from 1 to 50 valid for the
    // indexing below.
    QString merged = fresh.leftJustified(kExt1Length, QLatin1Char(' '), true);
    for (int position : kept) {
        if (position < 1 || position > kExt1Length) continue;
        // With a stored string of "12", kept position 2 takes "2" and kept position 5 takes a
        // blank, whatever the new string has there.
        const QString old = Ext1Char(stored, position);
        merged[position - 1] = old.isEmpty() ? QLatin1Char(' ') : old.at(0);
    }
    return merged;
}

// Rolls back before showing the message, so the transaction is not left open while the box is up.
// The false it returns lets a caller end with one statement.
bool failSave(db::Transaction& transaction, const db::Result& failed) {
    transaction.rollback();
    core::ShowLibError(kSaveErrorTitle, failed.error());
    return false;
}

// The statement must select the name first and the id second. No value means the read failed and
// the box was shown; an empty list means the read worked and found nothing.
std::optional<QList<CatalogueItem>> readItems(const QString& sql, const QVariantList& values) {
    QSqlQuery query;
    if (const db::Result read = db::select(db::cnDef, sql, values, &query); !read) {
        core::ShowLibError(kSaveErrorTitle, read.error());
        return std::nullopt;
    }
    QList<CatalogueItem> items;
    while (query.next()) items.append({TextVal(query.value(0)), query.value(1)});
    return items;
}

}  // namespace

std::optional<QList<CatalogueItem>> ReadSalesMenus() {
    return readItems(QStringLiteral("Select MenuUsrName, MenuListId from MenuList where ProdId = 6 "
                                    "order by MenuListId"),
                     {});
}

std::optional<MenuOfCaption> ReadMenuByCaption(const QString& caption, bool* failed) {
    *failed = false;
    QSqlQuery query;
    // The column is folded by Ucase and Trim in the statement and the caption by FoldCase and Trim
    // here; a change to one side needs the same change to the other or captions stop matching.
    if (const db::Result read =
            db::select(db::cnDef,
                       QStringLiteral("Select DocType, MenuListId from MenuList "
                                      "where Ucase(Trim(MenuUsrName)) = ?"),
                       {db::FoldCase(platform::vb::Trim(caption))}, &query);
        !read) {
        core::ShowLibError(kSaveErrorTitle, read.error());
        *failed = true;
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return MenuOfCaption{TextVal(query.value(0)), static_cast<qint16>(NumVal(query.value(1)))};
}

std::optional<QList<CatalogueItem>> ReadFormsOfDocType(const QString& docType) {
    return readItems(QStringLiteral("Select FormUsrName, FormListId from FormList where "
                                    "Ucase(Trim(DocType)) = ? order by FormListId"),
                     {platform::vb::Trim(docType).toUpper()});
}

QString ReadFormName(qint16 formListId) {
    return TextVal(core::GetScalar(
        db::cnDef, QStringLiteral("Select FormName from FormList where FormListId = ?"),
        {formListId}));
}

QString ReadFormDescription(const QString& caption) {
    return TextVal(core::GetScalar(
        db::cnDef,
        QStringLiteral("Select FormDesc from FormList where Ucase(Trim(FormUsrName)) = ?"),
        {db::FoldCase(platform::vb::Trim(caption))}));
}

// Fills only the menu half of *choice; ReadFormForSave fills the form half. A failed read and an
// unknown caption both give false without a box, and *choice is left as it was.
bool ReadMenuForSave(const QString& menuCaption, FormDefChoice* choice) {
    QSqlQuery menu;
    if (!db::select(db::cnDef,
                    QStringLiteral("Select MenuListId, MenuName from MenuList where "
                                   "Ucase(Trim(MenuUsrName)) = ?"),
                    {db::FoldCase(platform::vb::Trim(menuCaption))}, &menu) ||
        !menu.next())
        return false;
    choice->MenuListId = static_cast<qint16>(NumVal(menu.value(0)));
    choice->MenuName = TextVal(menu.value(1));
    return true;
}

bool ReadFormForSave(const QString& formCaption, FormDefChoice* choice) {
    QSqlQuery form;
    if (!db::select(db::cnDef,
                    QStringLiteral("Select FormName, FormListId from FormList where "
                                   "Ucase(Trim(FormUsrName)) = Ucase(?)"),
                    {formCaption}, &form) ||
        !form.next())
        return false;
    choice->FormName = TextVal(form.value(0));
    choice->FormListId = static_cast<qint16>(NumVal(form.value(1)));
    return true;
}

std::optional<FormText> ReadFormText(qint16 formListId) {
    QSqlQuery query;
    if (!db::select(db::cnDef,
                    QStringLiteral("Select FormUsrName, FormDesc from FormList where "
                                   "FormListId = ?"),
                    {formListId}, &query) ||
        !query.next())
        return std::nullopt;
    return FormText{TextVal(query.value(0)), TextVal(query.value(1))};
}

FormDefRow FormDefOfForm(const QString& formName) {
    return firstRow(QStringLiteral("Ucase(FormName) = Ucase(?)"), {formName});
}

FormDefRow FormDefOfMenu(qint16 menuListId) {
    return firstRow(QStringLiteral("MenuListId = ?"), {menuListId});
}

FormDefRow FormDefOfMenuAndForm(qint16 menuListId, qint16 formListId) {
    return firstRow(QStringLiteral("MenuListId = ? and FormListId = ?"), {menuListId, formListId});
}

// Positions count from 1 while mid counts from 0: for "12", position 2 gives "2", and positions 0
// and 3 give the empty text.
QString Ext1Char(const QString& ext1, int position) {
    if (position < 1 || position > ext1.size()) return QString();
    return ext1.mid(position - 1, 1);
}

int Ext1Value(const QString& ext1, int position) {
    return static_cast<int>(platform::vb::Val(Ext1Char(ext1, position)));
}

// Runs a query on each call. To read several options of one form, fetch the row once with
// FormDefOfForm and use Ext1Value on its Ext1.
int FormOption(const QString& formName, int position) {
    return Ext1Value(FormDefOfForm(formName).Ext1, position);
}

QString CapCol1Caption(const QString& capCol1) {
    return platform::vb::Mid(capCol1, 11);
}

// The head must come out exactly ten characters long, since CapCol1Caption cuts at character 11.
// Stored "AB" with caption " Cess " gives "AB", eight blanks and "Cess", from which CapCol1Caption
// reads "Cess" again.
QString ComposeCapCol1(const QString& stored, const QString& caption) {
    const QString head = platform::vb::Trim(stored).isEmpty()
                             ? core::SpcStr(10)
                             : stored.left(10).leftJustified(10, QLatin1Char(' '));
    return head + platform::vb::Trim(caption);
}

// Compares with "0" to "9" directly, so digits of other scripts are not accepted. "2.5" gives "2";
// "x2" and an empty text give "0".
QChar DecimalDigit(const QString& text) {
    const QString trimmed = platform::vb::Trim(text);
    if (!trimmed.isEmpty() && trimmed.at(0) >= QLatin1Char('0') &&
        trimmed.at(0) <= QLatin1Char('9'))
        return trimmed.at(0);
    return QLatin1Char('0');
}

// Starts from 50 blanks, so positions not written below stay blank. A new option needs its own
// position here and, where a screen may hide it, an entry in keptPositions.
QString BuildExt1(const FormOptionValues& v) {
    QString ext1(kExt1Length, QLatin1Char(' '));
    auto put = [&ext1](int position, QChar c) { ext1[position - 1] = c; };
    put(kPosEntCol, digit(v.entCol));
    put(kPosDisc, digit(v.disc));
    put(kPosEntColCopy, digit(v.entCol));
    put(kPosTaxOpt, digit(v.taxOpt));
    // Off is stored as "2" and not "0" here, so Ext1Value gives 2 for an option switched off and 0
    // for an older row too short to hold it.
    put(kPosFreeQty, flag(v.freeQty, '1', '2'));
    put(kPosTaxWhat, digit(v.taxWhat));
    put(kPosTaxExump, flag(v.taxExump, '1', '2'));
    put(kPosMRP, flag(v.mrp, '1', '2'));
    // Reversed against the other pairs: ticked means the amount is left out of the tax, which is
    // stored as "2".
    put(kPosAOBT, flag(v.aobt, '2', '1'));
    put(13, QLatin1Char('0'));
    put(kPosExcise, flag(v.excise, '1', '0'));
    put(kPosIns, flag(v.ins, '1', '0'));
    put(kPosDisc2, flag(v.disc2, '1', '0'));
    put(kPosDecRate, DecimalDigit(v.decRate));
    put(kPosPrdList, flag(v.prdList, '1', '0'));
    put(kPosPack, flag(v.pack, '1', '0'));
    put(kPosOthCol, digit(v.othCol));
    for (int position = 21; position <= 27; ++position) put(position, QLatin1Char('0'));
    put(kPosSManPos, flag(v.sManPos, '1', '0'));
    put(kPosSManComp, flag(v.sManComp, '1', '0'));
    return ext1;
}

bool SaveFormDef(const FormDefChoice& choice, const FormDefOptions& options) {
    const core::WorkingContext& c = ctx();
    db::Transaction transaction(db::cnSet);
    if (!transaction.begun()) return failSave(transaction, transaction.begun());
    // Fetched before it is known whether a row exists; the number is dropped when the menu already
    // has one.
    const qint64 newKey =
        core::GetNextId(db::cnSet, QStringLiteral("Select Max(FormDefId) from FormDef"));
    if (newKey <= 0) return false;  // the library box has been shown
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral("Select FormDefId, Ext1, CapQty1, CapCol1 from FormDef where "
                           "MenuListId = ? and NewId = ? and OldId = ? order by FormDefId"),
            {choice.MenuListId, c.intNewId, c.intOldId}, &query);
        !read)
        return failSave(transaction, read);
    // Stays the new key, and the stored texts stay empty, unless the select finds a row.
    qint64 key = newKey;
    QString storedExt1, storedCapQty1, storedCapCol1;
    if (query.next()) {
        key = static_cast<qint64>(NumVal(query.value(0)));
        storedExt1 = TextVal(query.value(1));
        storedCapQty1 = TextVal(query.value(2));
        storedCapCol1 = TextVal(query.value(3));
        query.finish();
    } else {
        query.finish();
        // Inserts only the keys; the update further down writes the remaining columns for both
        // cases.
        if (const db::Result added =
                db::exec(db::cnSet,
                         QStringLiteral("Insert into FormDef (FormDefId, NewId, OldId, MenuListId) "
                                        "values (?, ?, ?, ?)"),
                         {key, c.intNewId, c.intOldId, choice.MenuListId});
            !added)
            return failSave(transaction, added);
    }
    // For a new row the stored string is empty, so the kept positions become blanks, whatever
    // options.Ext1 holds there.
    const QString ext1 = mergeExt1(options.Ext1, storedExt1, options.keptPositions);
    // No value keeps the stored caption, while an empty text that is present overwrites it.
    const QString capQty1 = options.CapQty1.value_or(storedCapQty1);
    // Without a new caption the stored one is cut out and joined on again, so the first ten
    // characters survive in both cases. A stored text shorter than ten characters is padded on the
    // way.
    const QString capCol1 =
        ComposeCapCol1(storedCapCol1, options.ColCaption.value_or(CapCol1Caption(storedCapCol1)));
    if (const db::Result written = db::exec(
            db::cnSet,
            QStringLiteral("Update FormDef set MenuName = ?, FormListId = ?, FormName = ?, "
                           "Ext1 = ?, CapQty1 = ?, CapCol1 = ? where FormDefId = ?"),
            {choice.MenuName, choice.FormListId, choice.FormName, ext1, capQty1, capCol1, key});
        !written)
        return failSave(transaction, written);
    if (const db::Result committed = transaction.commit(); !committed)
        return failSave(transaction, committed);
    return true;
}

}  // namespace settings
