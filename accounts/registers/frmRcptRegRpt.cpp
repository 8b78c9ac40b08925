/*
 * Supplies the receipt and payment settings of one register dialog and builds its two account
 * frames, one for the voucher's cash or bank account and one for the line accounts.
 * SelectionFormula combines both choices with the period and the voucher kinds. Sort buttons are
 * made when the settings name a second template, and ReportFile then picks between the two.
 */
#include "accounts/registers/frmRcptRegRpt.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounts/registers/register_accounts.h"

namespace accounts::registers {

namespace {

// Both registers use this same frame for the voucher's own account; the frame for the lines comes
// from the settings instead.
AccountChoiceSetting CashBankFrame(const QString& label) {
    return {"frCashBank",
            QStringLiteral("Cash / Bank Account"),
            "OptAll",
            "OptSelected",
            "txtaccount",
            "cboAccount",
            label,
            CashAndBankTypes(),
            CashAndBankTypes(),
            true};
}

}  // namespace

ReceiptPaymentSettings ReceiptRegisterSettings() {
    return {
        "frmRcptRegRpt",
        QStringLiteral("Receipt Register"),
        {2000, 500, 7590, 6285},
        {QStringLiteral("15"), QStringLiteral("67")},
        // The line frame's All leaves its boxes as they are.
        {"frDrAccount",
         QStringLiteral("Debit Account"),
         "optdrall",
         "optdrselected",
         "txtdraccount",
         "cbodraccount",
         QString(),
         {},
         {},
         false},
        {QStringLiteral("RptRcptReg.rpt"), QStringLiteral("Receipt Register for  "), "CrRcptReg"},
        QStringLiteral("RptRcptRegNo.rpt")};
}

ReceiptPaymentSettings PaymentRegisterSettings() {
    // The empty last value means there is no template by number, which leaves out the sort
    // options.
    return {"frmPayRegRpt",
            QStringLiteral("Payment Register"),
            {2000, 500, 7680, 6120},
            {QStringLiteral("16"), QStringLiteral("68")},
            {"frCrAccount",
             QStringLiteral("Credit Account"),
             "optcrall",
             "optcrselected",
             "txtcraccount",
             "cbocraccount",
             QStringLiteral("Account"),
             {},
             {},
             true},
            {QStringLiteral("RptPayReg.rpt"), QStringLiteral("Payment Register for  "), "CrPayReg"},
            QString()};
}

frmRcptRegRpt::frmRcptRegRpt(const ReceiptPaymentSettings& settings, QWidget* parent)
    : AccountRegisterDialog(settings.name, settings.caption, settings.geometry, settings.report,
                            parent),
      settings_(settings) {
    cashBank = new AccountChoice(CashBankFrame(QStringLiteral("Account ")), this);
    lineAccount = new AccountChoice(settings.lines, this);
    body()->addWidget(cashBank);
    body()->addWidget(lineAccount);
    // When this is skipped, sortOptions and both buttons stay null, so code that uses them has to
    // test first.
    if (!settings.reportByNumber.isEmpty()) {
        sortOptions = new QGroupBox(QStringLiteral("Sort Options"), this);
        sortOptions->setObjectName(QStringLiteral("frSort"));
        optSortDt = new QRadioButton(QStringLiteral("Sort on date"), sortOptions);
        optSortDt->setObjectName(QStringLiteral("optSortDt"));
        optSortNo = new QRadioButton(QStringLiteral("Sort on document number"), sortOptions);
        optSortNo->setObjectName(QStringLiteral("optSortNo"));
        // Date order is the start because the settings' main template sorts that way.
        optSortDt->setChecked(true);
        auto* sorts = new QHBoxLayout(sortOptions);
        sorts->addWidget(optSortDt);
        sorts->addWidget(optSortNo);
        body()->addWidget(sortOptions);
    }
}

bool frmRcptRegRpt::SelectionValid() const {
    // A single cash or bank account must be complete, while All needs none.
    return cashBank->allChosen() || cashBank->complete();
}

QString frmRcptRegRpt::SelectionFormula() const {
    // Both choices are passed on without being dereferenced, so an absent one is left to
    // ReceiptPaymentSelection to handle.
    return ReceiptPaymentSelection(dtpfrom->date(), DTPTo->date(), settings_.kinds,
                                   cashBank->chosen(), lineAccount->chosen());
}

QString frmRcptRegRpt::ReportFile() const {
    // The null test comes first because the payment register has no such button. Receipts sorted
    // by number use RptRcptRegNo.rpt; every other case falls back to the base's template.
    return optSortNo && optSortNo->isChecked() ? settings_.reportByNumber
                                               : AccountRegisterDialog::ReportFile();
}

QString frmRcptRegRpt::TitleAccount() const {
    // The title names the cash or bank account; a chosen line account does not show in it.
    return cashBank->shownName();
}

}  // namespace accounts::registers
