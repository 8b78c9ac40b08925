#pragma once
// What the receipt, payment, cash deposit, cash withdrawal, income and
// expense registers share without widgets: the accounts their boxes offer
// and find, and their selection formulas, piece by piece. The registers read
// the year through their templates; nothing is written.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace accounts::registers {

// Group types of the accounts a box takes: the cash and bank accounts, the
// bank accounts, or (empty) every account of the company.
QStringList CashAndBankTypes();
QStringList BankTypes();

// The names of the company's accounts of the types, in the order of their
// ids.
QStringList AccountNamesOf(qint16 newId, const QStringList& groupTypes);

// The name of the account with the id among the types; empty when none.
QString AccountNameOfCode(qint16 newId, qint32 actId, const QStringList& groupTypes);

// The id of the company's account of the name, any group; compared trimmed
// and without regard to case; 0 when none.
qint32 AccountIdOfName(qint16 newId, const QString& name);

// Whether a code box holds a number, and its value (0 for an empty box).
bool IsNumericCode(const QString& text);
qint32 CodeValue(const QString& text);

// " and {File1.NewId}=n and {File1.OldId}=y and {File1.SttsId}='s'".
QString FileCompanyClause();

// "({File1.DocId}='15' OR {File1.DocId}='67')".
QString KindsClause(const QString& first, const QString& second);

// The receipt or payment register: the period, the voucher's own cash or
// bank account when one is chosen, the kinds, the company, year and status,
// and the line account when one is chosen.
QString ReceiptPaymentSelection(const QDate& from, const QDate& to, const QStringList& kinds,
                                std::optional<qint32> cashBank, std::optional<qint32> lineAccount);

// The cash deposit or withdrawal register of one bank account.
QString CashBankSelection(const QDate& from, const QDate& to, const QString& kind, qint32 bank);

// The income or expense register, in the pieces its setting gives: the
// kinds with all accounts or after the chosen one, and the group-type
// clause at the end.
struct IncomeExpenseClauses {
    QString kindsAll;       // ") and (...) and {File1.NewId}="
    QString kindsSelected;  // " and (...) and {File1.NewId}=" after the code
    QString lastAll;        // "' and {ActGrpMst.ActGrpType}='INCO'"
    QString lastSelected;
};
QString IncomeExpenseSelection(const QDate& from, const QDate& to,
                               const IncomeExpenseClauses& clauses, std::optional<qint32> account);

// "Receipt Register for  All  From  01/04/2024 to 31/03/2025".
QString RegisterTitle(const QString& text, const QString& account, const QDate& from,
                      const QDate& to);

}  // namespace accounts::registers
