/*
 * Supplies the income and expense settings of one register dialog and adds a cash or bank account
 * frame to it. The settings carry the formula clauses, which SelectionFormula hands to
 * IncomeExpenseSelection together with the period and the chosen account. DataFiles adds the
 * master database to the files the base dialog names.
 */
#include "accounts/registers/frmIncoRpt.h"

#include <QDateEdit>
#include <QVBoxLayout>

#include "core/context.h"

namespace accounts::registers {

IncomeExpenseSettings IncomeRegisterSettings() {
    // The clauses are fragments, not whole conditions. The first closes a bracket and the last two
    // close a quote opened by the text put before them, so change their punctuation together with
    // IncomeExpenseSelection.
    return {"frmIncoRpt",
            QStringLiteral("Income Report"),
            {QStringLiteral(") and ({File1.DocId}='15' OR {File1.DocId}='67') and {File1.NewId}="),
             QStringLiteral(" and ({File1.DocId}='15' OR {File1.DocId}='67') and {File1.NewId}="),
             QStringLiteral("' and {ActGrpMst.ActGrpType}='INCO'"),
             QStringLiteral("'and {ActGrpMst.ActGrpType}='INCO'")},
            {QStringLiteral("RptInco.rpt"), QStringLiteral("Income Report for  "), "CrInco"}};
}

IncomeExpenseSettings ExpenseRegisterSettings() {
    return {"frmExpeRpt",
            QStringLiteral("Expences Register"),
            {QStringLiteral(")and ({File1.DocId}='16' OR {File1.DocId}='68')  and {File1.NewId}="),
             QStringLiteral("and ({File1.DocId}='16' OR {File1.DocId}='68') and {File1.NewId}="),
             QStringLiteral("' and{ActGrpMst.ActGrpType}='EXPN'"),
             QStringLiteral("'and {ActGrpMst.ActGrpType}='EXPN'")},
            {QStringLiteral("RptExpe.rpt"), QStringLiteral("Expences Report for  "), "CrExpe"}};
}

frmIncoRpt::frmIncoRpt(const IncomeExpenseSettings& settings, QWidget* parent)
    : AccountRegisterDialog(settings.name, settings.caption, {2000, 1000, 7425, 5775},
                            settings.report, parent),
      settings_(settings) {
    // The frame selects the voucher's own cash or bank account: its list
    // offers those accounts, as its code box takes them.
    cashBank = new AccountChoice(
        {"frCashBank", QStringLiteral("Cash / Bank Account"), "OptAll", "OptSelected", "txtaccount",
         "cboAccount", QStringLiteral("Account "), CashAndBankTypes(), CashAndBankTypes(), true},
        this);
    body()->addWidget(cashBank);
    MakeOkDefault();
}

bool frmIncoRpt::SelectionValid() const {
    // With All chosen no account is needed, so complete() is asked just for a single account.
    return cashBank->allChosen() || cashBank->complete();
}

// chosen() is passed on without being dereferenced, so a missing single account reaches
// IncomeExpenseSelection as such.
QString frmIncoRpt::SelectionFormula() const {
    return IncomeExpenseSelection(dtpfrom->date(), DTPTo->date(), settings_.clauses,
                                  cashBank->chosen());
}

QString frmIncoRpt::TitleAccount() const {
    return cashBank->shownName();
}

QMap<int, QString> frmIncoRpt::DataFiles() const {
    QMap<int, QString> files = AccountRegisterDialog::DataFiles();
    // Extends the base's map; an entry already under 3 would be replaced.
    files.insert(3, core::ctx().strMstDb);
    return files;
}

}  // namespace accounts::registers
