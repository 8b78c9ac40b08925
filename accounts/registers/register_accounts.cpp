/*
 * Supplies the registers with account names and ids from the masters, and with the selection text
 * that their report templates filter by. The two name lookups share one query builder, which
 * appends the group types to the caller's value list in the order of the placeholders. The formula
 * builders join a period, the voucher kinds and optional account tests with the company, year and
 * status of the working context. The pieces carry their own " and ", quotes and parentheses, so a
 * formula is well formed only when they are joined in the order used here.
 */
#include "accounts/registers/register_accounts.h"

#include <QSqlQuery>
#include <QVariantList>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/registers/frmJVRegRpt.h"
#include "accounts/registers/value_marks.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "reports/common/report_dialog_rules.h"

namespace accounts::registers {

namespace db = platform::db;
using reports::common::DateClause;

namespace {

// The accounts of the company, of the types when any are given.
QString AccountsOfTypes(const QString& columns, const QString& more, const QStringList& types,
                        QVariantList* values) {
    // The first placeholder is the company id, so the caller must already have put it in values.
    // The types follow, and values for placeholders inside more come last.
    QString sql = QStringLiteral(
                      "Select %1 from ActMst inner join ActGrpMst on ActMst.ActGrpId "
                      "= ActGrpMst.ActGrpId where ActMst.NewId = ?")
                      .arg(columns);
    // Without types the clause is left out, since an empty "in ()" is not valid SQL; accounts of
    // every group type then qualify.
    if (!types.isEmpty())
        sql += QStringLiteral(" and ActGrpMst.ActGrpType in (%1)").arg(Placeholders(types.size()));
    for (const QString& type : types) *values << type;
    return sql + more;
}

}  // namespace

QStringList CashAndBankTypes() {
    return {QStringLiteral("CASH"), QStringLiteral("BANK")};
}

QStringList BankTypes() {
    return {QStringLiteral("BANK")};
}

QStringList AccountNamesOf(qint16 newId, const QStringList& groupTypes) {
    QVariantList values{newId};
    const QString sql =
        AccountsOfTypes(QStringLiteral("ActMst.ActName"), QStringLiteral(" order by ActMst.ActId"),
                        groupTypes, &values);
    QStringList names;
    QSqlQuery q;
    // A failed read gives the same empty list as a company without matching accounts.
    if (db::select(QString::fromLatin1(db::cnMst), sql, values, &q))
        while (q.next()) names << core::TextVal(q.value(0));
    return names;
}

QString AccountNameOfCode(qint16 newId, qint32 actId, const QStringList& groupTypes) {
    QVariantList values{newId};
    const QString sql =
        AccountsOfTypes(QStringLiteral("ActMst.ActName"), QStringLiteral(" and ActMst.ActId = ?"),
                        groupTypes, &values);
    // The id is added after the builder has run because its placeholder stands behind the types.
    // For BANK and account 7 the values are newId, "BANK", 7.
    values << actId;
    return core::TextVal(core::GetScalar(db::cnMst, sql, values));
}

qint32 AccountIdOfName(qint16 newId, const QString& name) {
    return ledgers::FindAccountByName(newId, name);
}

bool IsNumericCode(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

qint32 CodeValue(const QString& text) {
    // The cast drops a fraction: a value of 12.7 becomes 12.
    return static_cast<qint32>(platform::vb::Val(text));
}

QString FileCompanyClause() {
    const core::WorkingContext& c = core::ctx();
    // Starts with " and ", so it can only follow another condition. The status is compared as
    // quoted text, the two ids as bare numbers.
    return QStringLiteral(" and {File1.NewId}=%1 and {File1.OldId}=%2 and {File1.SttsId}='%3'")
        .arg(c.intNewId)
        .arg(c.intOldId)
        .arg(c.strSttsId);
}

QString KindsClause(const QString& first, const QString& second) {
    // The parentheses hold the OR together when further conditions are joined to it with "and".
    return QStringLiteral("({File1.DocId}='%1' OR {File1.DocId}='%2')").arg(first, second);
}

QString ReceiptPaymentSelection(const QDate& from, const QDate& to, const QStringList& kinds,
                                std::optional<qint32> cashBank, std::optional<qint32> lineAccount) {
    QString formula = reports::common::PeriodClause(QStringLiteral("File1"), from, to);
    if (cashBank) formula += QStringLiteral(" and {File1.ActId} = %1").arg(*cashBank);
    // value() gives an empty string for an absent entry, so a list with one kind still makes a
    // complete clause.
    formula +=
        QStringLiteral(" and ") + KindsClause(kinds.value(0), kinds.value(1)) + FileCompanyClause();
    if (lineAccount) formula += QStringLiteral(" and {File2.ActId}=%1").arg(*lineAccount);
    return formula;
}

QString CashBankSelection(const QDate& from, const QDate& to, const QString& kind, qint32 bank) {
    return reports::common::PeriodClause(QStringLiteral("File1"), from, to) +
           QStringLiteral(" and {File1.ActId} = %1 and {File1.DocId}='%2'").arg(bank).arg(kind) +
           FileCompanyClause();
}

QString IncomeExpenseSelection(const QDate& from, const QDate& to,
                               const IncomeExpenseClauses& clauses, std::optional<qint32> account) {
    const core::WorkingContext& c = core::ctx();
    // The last character of the closing date is cut off because the next piece begins with the ")"
    // that takes its place, both in the account test and in kindsAll.
    QString formula = QStringLiteral("{File1.DocDate} >= ") + DateClause(from) +
                      QStringLiteral(" and {File1.DocDate} <= ") + DateClause(to).chopped(1);
    formula += account
                   ? QStringLiteral(")and {File1.ActId} = %1").arg(*account) + clauses.kindsSelected
                   : clauses.kindsAll;
    // The company id comes first without a field name, because the kinds clause before it ends in
    // "{File1.NewId}=". The quote before the status stays open and is closed by the first
    // character of the last piece: "='A" and "' and ..." join to "='A' and ...".
    formula += QStringLiteral("%1 and {File1.OldId}=%2 and {File1.SttsId}='%3")
                   .arg(c.intNewId)
                   .arg(c.intOldId)
                   .arg(c.strSttsId);
    return formula + (account ? clauses.lastSelected : clauses.lastAll);
}

QString RegisterTitle(const QString& text, const QString& account, const QDate& from,
                      const QDate& to) {
    return VoucherRegisterTitle(text + account + QStringLiteral("  "), from, to);
}

}  // namespace accounts::registers
