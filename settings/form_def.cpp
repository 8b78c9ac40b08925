#include "settings/form_def.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/vb_format.h"

namespace settings {

namespace db = platform::db;
using core::ctx;
using core::NumVal;
using core::TextVal;

namespace {

const QString kSaveErrorTitle = QStringLiteral("Vornix internal error");
const QString kRowColumns = QStringLiteral(
    "Select FormDefId, MenuListId, MenuName, FormListId, FormName, Ext1, CapQty1, CapCol1 "
    "from FormDef where NewId = ? and OldId = ? and ");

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
    values.prepend(ctx().intOldId);
    values.prepend(ctx().intNewId);
    QSqlQuery query;
    if (!db::select(db::cnSet, kRowColumns + condition + QStringLiteral(" order by FormDefId"),
                    values, &query)) {
        core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), db::lastError());
        return {};
    }
    return query.next() ? rowOf(query) : FormDefRow{};
}

QChar flag(bool ticked, char on, char off) {
    return QLatin1Char(ticked ? on : off);
}

QChar digit(int value) {
    return QString::number(value).at(0);
}

// The option string to store: the new characters, except at the kept
// positions, which take what the row holds (a blank beyond its end).
QString mergeExt1(const QString& fresh, const QString& stored, const QList<int>& kept) {
    QString merged = fresh.leftJustified(kExt1Length, QLatin1Char(' '), true);
    for (int position : kept) {
        if (position < 1 || position > kExt1Length) continue;
        const QString old = Ext1Char(stored, position);
        merged[position - 1] = old.isEmpty() ? QLatin1Char(' ') : old.at(0);
    }
    return merged;
}

bool failSave() {
    const db::DbError error = db::lastError();
    db::rollback(db::cnSet);
    core::ShowLibError(kSaveErrorTitle, error);
    return false;
}

}  // namespace

FormDefRow FormDefOfForm(const QString& formName) {
    return firstRow(QStringLiteral("Ucase(FormName) = Ucase(?)"), {formName});
}

FormDefRow FormDefOfMenu(qint16 menuListId) {
    return firstRow(QStringLiteral("MenuListId = ?"), {menuListId});
}

FormDefRow FormDefOfMenuAndForm(qint16 menuListId, qint16 formListId) {
    return firstRow(QStringLiteral("MenuListId = ? and FormListId = ?"), {menuListId, formListId});
}

QString Ext1Char(const QString& ext1, int position) {
    if (position < 1 || position > ext1.size()) return QString();
    return ext1.mid(position - 1, 1);
}

int Ext1Value(const QString& ext1, int position) {
    return static_cast<int>(platform::vb::Val(Ext1Char(ext1, position)));
}

int FormOption(const QString& formName, int position) {
    return Ext1Value(FormDefOfForm(formName).Ext1, position);
}

QString CapCol1Caption(const QString& capCol1) {
    return platform::vb::Mid(capCol1, 11);
}

QString ComposeCapCol1(const QString& stored, const QString& caption) {
    const QString head = platform::vb::Trim(stored).isEmpty()
                             ? core::SpcStr(10)
                             : stored.left(10).leftJustified(10, QLatin1Char(' '));
    return head + platform::vb::Trim(caption);
}

QChar DecimalDigit(const QString& text) {
    const QString trimmed = platform::vb::Trim(text);
    if (!trimmed.isEmpty() && trimmed.at(0) >= QLatin1Char('0') &&
        trimmed.at(0) <= QLatin1Char('9'))
        return trimmed.at(0);
    return QLatin1Char('0');
}

QString BuildExt1(const FormOptionValues& v) {
    QString ext1(kExt1Length, QLatin1Char(' '));
    auto put = [&ext1](int position, QChar c) { ext1[position - 1] = c; };
    put(kPosEntCol, digit(v.entCol));
    put(kPosDisc, digit(v.disc));
    put(kPosEntColCopy, digit(v.entCol));
    put(kPosTaxOpt, digit(v.taxOpt));
    put(kPosFreeQty, flag(v.freeQty, '1', '2'));
    put(kPosTaxWhat, digit(v.taxWhat));
    put(kPosTaxExump, flag(v.taxExump, '1', '2'));
    put(kPosMRP, flag(v.mrp, '1', '2'));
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
    if (!db::begin(db::cnSet)) return failSave();
    const qint64 newKey =
        core::GetNextId(db::cnSet, QStringLiteral("Select Max(FormDefId) from FormDef"));
    if (newKey <= 0) {  // the library box has been shown
        db::rollback(db::cnSet);
        return false;
    }
    QSqlQuery query;
    if (!db::select(db::cnSet,
                    QStringLiteral("Select FormDefId, Ext1, CapQty1, CapCol1 from FormDef where "
                                   "MenuListId = ? and NewId = ? and OldId = ? order by FormDefId"),
                    {choice.MenuListId, c.intNewId, c.intOldId}, &query))
        return failSave();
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
        if (!db::exec(db::cnSet,
                      QStringLiteral("Insert into FormDef (FormDefId, NewId, OldId, MenuListId) "
                                     "values (?, ?, ?, ?)"),
                      {key, c.intNewId, c.intOldId, choice.MenuListId}))
            return failSave();
    }
    const QString ext1 = mergeExt1(options.Ext1, storedExt1, options.keptPositions);
    const QString capQty1 = options.CapQty1.value_or(storedCapQty1);
    const QString capCol1 =
        ComposeCapCol1(storedCapCol1, options.ColCaption.value_or(CapCol1Caption(storedCapCol1)));
    if (!db::exec(
            db::cnSet,
            QStringLiteral("Update FormDef set MenuName = ?, FormListId = ?, FormName = ?, "
                           "Ext1 = ?, CapQty1 = ?, CapCol1 = ? where FormDefId = ?"),
            {choice.MenuName, choice.FormListId, choice.FormName, ext1, capQty1, capCol1, key}))
        return failSave();
    if (!db::commit(db::cnSet)) return failSave();
    return true;
}

}  // namespace settings
