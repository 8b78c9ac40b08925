// The receipt, payment, cash deposit, cash withdrawal, income and expense
// registers: their selection formulas piece by piece, the account boxes,
// and the runs their Ok hands the report engine over the accounts fixture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/registers/frmCshDepRegRpt.h"
#include "accounts/registers/frmIncoRpt.h"
#include "accounts/registers/frmRcptRegRpt.h"
#include "accounts/registers/register_accounts.h"
#include "accounts/registers/register_screens.h"
#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "support/accounts_fixture.h"
#include "support/box_recorder.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "tests/accounts/registers/registers_test_support.h"

namespace {

using namespace accounts::registers;
using platform::reports::ReportRecord;
using testing_support::AccountsFixture;
using testing_support::AccountsPosting;

// Each test gets a fresh accounts fixture, whose year SetUp makes the working one before it
// registers the screens. From there open() brings up a register over the whole year, and ok()
// clicks its Ok and collects the report runs that click caused. The tests compare a run's
// template, formulas, selection and rendered rows with what the fixture, or the test itself, has
// posted. Message boxes go to the recorder, with the answer queued before the step that raises the
// box. The open screen is held in one pointer, so a test that opens several deletes each before
// the next.
const QDate kStart(2024, 4, 1);
const QDate kEnd(2025, 3, 31);

class AccountRegisters : public ::testing::Test {
  protected:
    // ASSERT_TRUE ends SetUp when the fixture does not open, and the test body is then skipped.
    // The context is filled before any register opens, because the selection formulas carry its
    // NewId, OldId and SttsId. The working day is the last of the year, 31/03/2025.
    void SetUp() override {
        ASSERT_TRUE(company.open());
        registers_test_support::UseAccountsYear(company, kEnd);
        core::ctx().strCompName = "Asha Traders";
        RegisterScreens();
    }
    // The screen goes first, while the fixture, the folder and the recorder still exist; as
    // members they are destroyed only after TearDown. The null date takes the place of the day
    // that SetUp fixed.
    void TearDown() override {
        delete screen;
        core::SetTodayForTests({});
    }
    // The name picks the screen and Dialog the class it must have; an unknown name or another
    // class gives null. One class serves several names: frmRcptRegRpt is also the payment
    // register, frmCshDepRegRpt the withdrawals and frmIncoRpt the expenses.
    template <typename Dialog>
    Dialog* open(const char* name) {
        auto* dialog = registers_test_support::OpenRegister<Dialog>(name, kStart, kEnd);
        EXPECT_NE(dialog, nullptr);
        // The former pointer is overwritten here without deleting its screen, so TearDown would
        // reach only the last one opened.
        screen = dialog;
        return dialog;
    }
    // An empty list means that Ok refused the input and no report was run.
    QList<ReportRecord> ok(AccountRegisterDialog* dialog) {
        return testing_support::ReportRunsOf([dialog] { dialog->cmdOk->click(); });
    }
    // Values keep the order of the rendered rows, so a comparison checks the sorting too. They are
    // compared as text, decimals included, and a field name the rows do not have gives empty
    // strings, not an error.
    static QStringList column(const ReportRecord& r, const char* name) {
        QStringList values;
        for (const QVariantMap& row : r.rendered.rows) values << row.value(name).toString();
        return values;
    }
    // Group 3 is what brings the account into the bank box: the deposit test finds that box empty
    // without such an account and holding one name after this call.
    qint32 addBank(const QString& name) { return company.addAccount(name, 3, name.toUpper()); }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // fixture opens and outlasts it.
    testing_support::ProgramFolder folder;
    AccountsFixture company;
    testing_support::BoxRecorder boxes;
    // A QPointer turns null when its widget is destroyed. A test may therefore delete the screen
    // itself, and the delete in TearDown then does nothing.
    QPointer<QWidget> screen;
};

TEST_F(AccountRegisters, SelectionFormulasArePutTogetherPieceByPiece) {
    // The ids are read from the context and not written as numbers, so the test holds whatever ids
    // the fixture gives. They stand bare in the formula, while SttsId is quoted as text.
    const QString company = " and {File1.NewId}=" + QString::number(core::ctx().intNewId) +
                            " and {File1.OldId}=" + QString::number(core::ctx().intOldId) +
                            " and {File1.SttsId}='1'";
    EXPECT_EQ(FileCompanyClause(), company);
    // Month and day are padded to two digits: 9 May 2024 becomes 2024,05,09.
    const QString period =
        "{File1.DocDate} >= date(2024,04,01) and {File1.DocDate} <= date(2024,05,09)";
    // The last two arguments are the account of File1 and that of File2. An empty optional leaves
    // its condition out, but 0 is a value like any other and gives {File2.ActId}=0.
    EXPECT_EQ(ReceiptPaymentSelection(kStart, {2024, 5, 9}, {"15", "67"}, std::nullopt, 0),
              period + " and ({File1.DocId}='15' OR {File1.DocId}='67')" + company +
                  " and {File2.ActId}=0");
    // The File1 account goes between the period and the document kinds, while a File2 account goes
    // at the very end.
    EXPECT_EQ(
        ReceiptPaymentSelection(kStart, {2024, 5, 9}, {"16", "68"}, 1, std::nullopt),
        period + " and {File1.ActId} = 1 and ({File1.DocId}='16' OR {File1.DocId}='68')" + company);
    EXPECT_EQ(CashBankSelection(kStart, {2024, 5, 9}, "63", 40),
              period + " and {File1.ActId} = 40 and {File1.DocId}='63'" + company);
    // Titles write dates day first, unlike the formulas, and the blanks around the name are part
    // of the expected text: two before it from the prefix and two after it.
    EXPECT_EQ(RegisterTitle("Receipt Register for  ", "All", kStart, kEnd),
              "Receipt Register for  All  From  01/04/2024 to 31/03/2025");
    const IncomeExpenseClauses expense = ExpenseRegisterSettings().clauses;
    const QString all = IncomeExpenseSelection(kStart, {2024, 5, 9}, expense, std::nullopt);
    // Taking the bracket off the period and putting it back with "and" shows the point of the
    // check: no blank stands between the period and the next condition.
    EXPECT_TRUE(all.startsWith(period.chopped(1) +
                               ")and ({File1.DocId}='16' OR {File1.DocId}='68')  and "
                               "{File1.NewId}="));
    // The two settings place their blanks differently, "and{" for expenses and "'1'and {" for
    // income. Each is compared with its own text, so tidying the blanks in one of them breaks its
    // check.
    EXPECT_TRUE(all.endsWith("{File1.SttsId}='1' and{ActGrpMst.ActGrpType}='EXPN'"));
    EXPECT_FALSE(all.contains("{File1.ActId}"));
    const QString one = IncomeExpenseSelection(kStart, kEnd, IncomeRegisterSettings().clauses, 5);
    EXPECT_TRUE(one.contains(")and {File1.ActId} = 5 and ({File1.DocId}='15' OR"));
    EXPECT_TRUE(one.endsWith("{File1.SttsId}='1'and {ActGrpMst.ActGrpType}='INCO'"));
}

TEST_F(AccountRegisters, TheReceiptRegisterOfTheYearSelectsMohansReceipt) {
    auto* d = open<frmRcptRegRpt>("frmRcptRegRpt");
    EXPECT_EQ(d->windowTitle(), "Receipt Register");
    EXPECT_EQ(d->cashBank->shownName(), "All");
    // While All is chosen the code box is locked; the tests that type a code into this box click
    // Selected first.
    EXPECT_FALSE(d->cashBank->code->isEnabled());
    EXPECT_TRUE(d->optSortDt->isChecked());
    QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("RptRcptReg.rpt"));
    // The title is the last of the five formulas, and the other tests rely on that when they read
    // formulas.last().
    EXPECT_EQ(r.run.formulas.size(), 5);
    EXPECT_EQ(r.run.formulas.last(),
              "RptTitle= 'Receipt Register for  All  From  01/04/2024 to 31/03/2025'");
    EXPECT_EQ(column(r, "Amt"), QStringList{"4000.00"});
    EXPECT_EQ(column(r, "LineName"), QStringList{"Mohan"});
    EXPECT_EQ(column(r, "OwnName"), QStringList{"Cash"});
    // After a run that went through Ok stays disabled; it is enabled again only where the input
    // was refused, as the invalid selection and the reversed dates show.
    EXPECT_FALSE(d->cmdOk->isEnabled());
}

// The sort order picks another template and leaves the selection of rows as it was: the same
// single receipt of 4000.00 comes out.
TEST_F(AccountRegisters, SortingOnNumberRunsItsOwnTemplate) {
    auto* d = open<frmRcptRegRpt>("frmRcptRegRpt");
    d->optSortNo->setChecked(true);
    const QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptRcptRegNo.rpt"));
    EXPECT_EQ(column(runs[0], "Amt"), QStringList{"4000.00"});
}

TEST_F(AccountRegisters, SelectedWithoutACodeIsAnInvalidSelection) {
    auto* d = open<frmRcptRegRpt>("frmRcptRegRpt");
    d->cashBank->optSelected->click();
    // The answer is queued before the click, since the box comes up while Ok is still being
    // handled.
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(ok(d).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "Invalid selection");
    EXPECT_EQ(boxes.last().title, "Information");
    EXPECT_TRUE(d->cmdOk->isEnabled());
}

TEST_F(AccountRegisters, TheCodeAndNameBoxesFindTheirAccounts) {
    auto* d = open<frmRcptRegRpt>("frmRcptRegRpt");
    AccountChoice* c = d->cashBank;
    c->optSelected->click();
    EXPECT_EQ(c->name->count(), 1);  // the cash account; the fixture has no bank
    // Three answers for the three failing lookups, "3a", "34" and "Nobody". The good ones, "1" and
    // "cASH", raise no box, so the indexes 0, 1 and 2 below follow the failures only.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    c->code->setText("3a");
    c->code_Validate();
    EXPECT_EQ(boxes.boxes()[0].prompt, "Please enter the numeric code.");
    EXPECT_EQ(boxes.boxes()[0].title, "Validation message");
    c->code->setText("34");
    c->code_Validate();
    EXPECT_EQ(boxes.boxes()[1].prompt, "Could not find name corresponding to 34");
    c->code->setText("1");
    c->code_Validate();
    EXPECT_EQ(c->shownName(), "Cash");
    // The name is found in spite of the blanks around it and the different case, and its code is
    // filled in.
    c->name->setEditText("  cASH ");
    c->name_Validate();
    EXPECT_EQ(c->code->text(), "1");
    // Coming back to the code box selects it whole.
    QFocusEvent focusIn(QEvent::FocusIn);
    // The event is sent straight to the box, so the check does not depend on the window being
    // active.
    QApplication::sendEvent(c->code, &focusIn);
    EXPECT_EQ(c->code->selectedText(), "1");
    c->name->setEditText("Nobody");
    c->name_Validate();
    EXPECT_EQ(boxes.boxes()[2].prompt, "Could not find name Nobody");
    // A name that is not found empties the code as well; otherwise the 1 of the cash account would
    // stay beside "Nobody" and be used by Ok.
    EXPECT_TRUE(c->code->text().isEmpty());
}

// The line account is treated differently from the cash or bank account: without a code it is not
// refused but taken as 0, which no line matches, so the report runs and comes out empty.
TEST_F(AccountRegisters, AnEmptyLineAccountAsksForAccountNought) {
    auto* d = open<frmRcptRegRpt>("frmRcptRegRpt");
    d->lineAccount->optSelected->click();
    const QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.selectionFormula.endsWith(" and {File2.ActId}=0"));
    EXPECT_TRUE(runs[0].rendered.rows.isEmpty());
}

TEST_F(AccountRegisters, ThePaymentRegisterListsTheFourPayments) {
    auto* d = open<frmRcptRegRpt>("frmPayRegRpt");
    EXPECT_EQ(d->windowTitle(), "Payment Register");
    // The payment register has no sort choice, and the pointer is null. Code shared with the
    // receipt register must check it before use.
    EXPECT_EQ(d->sortOptions, nullptr);
    EXPECT_EQ(d->lineAccount->title(), "Credit Account");
    // Selected twice lists each account once; All empties the boxes again.
    d->lineAccount->optSelected->click();
    const int accounts = d->lineAccount->name->count();
    d->lineAccount->optSelected->click();
    EXPECT_EQ(d->lineAccount->name->count(), accounts);
    // The code is set without validating it, so the check shows that All clears whatever text is
    // in the box.
    d->lineAccount->code->setText("35");
    d->lineAccount->optAll->click();
    EXPECT_TRUE(d->lineAccount->code->text().isEmpty());
    EXPECT_EQ(d->lineAccount->shownName(), "All");
    const QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptPayReg.rpt"));
    EXPECT_TRUE(
        runs[0].run.formulas.last().startsWith("RptTitle= 'Payment Register for  All  From  "));
    EXPECT_EQ(column(runs[0], "Amt"), (QStringList{"500.00", "1500.00", "7000.00", "1000.00"}));
}

// The fixture has no bank, so Ok is refused at once. Code 1 does exist, as the receipt register
// finds Cash under it, but this box looks among banks only and reports it as not found.
TEST_F(AccountRegisters, ACashDepositNeedsABankAccount) {
    auto* d = open<frmCshDepRegRpt>("frmCshDepRegRpt");
    EXPECT_EQ(d->bank->name->count(), 0);
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    EXPECT_TRUE(ok(d).isEmpty());
    EXPECT_EQ(boxes.boxes()[0].prompt, "Invalid selection");
    d->bank->code->setText("1");
    d->bank->code_Validate();
    EXPECT_EQ(boxes.boxes()[1].prompt, "Could not find name corresponding to 1");
}

// Two postings on the same bank with opposite sides, 2500 paid in as document 62 and 800 drawn as
// 63. Each register must show its own and leave out the other, though account and year are the
// same.
TEST_F(AccountRegisters, TheDepositAndWithdrawalRegistersOfOneBank) {
    const qint32 bank = addBank("State Bank");
    AccountsPosting deposit{62, {2024, 9, 2}, "CD", 1, bank, "1", 2500};
    deposit.lines = {{AccountsFixture::kCash, "2", 2500}};
    company.addPosting(deposit);
    AccountsPosting withdrawal{63, {2024, 9, 3}, "CW", 1, bank, "2", 800};
    withdrawal.lines = {{AccountsFixture::kCash, "1", 800}};
    company.addPosting(withdrawal);
    struct Case {
        const char* name;
        QString kind, report, title, amount;
    };
    for (const Case& c : {Case{"frmCshDepRegRpt", "62", "RptCshDepReg.rpt",
                               "Cash Deposit Register for  ", "2500.00"},
                          Case{"frmCshWthRegRpt", "63", "RptWithdrawalReg.rpt",
                               "Cash Withdrawal Register for  ", "800.00"}}) {
        auto* d = open<frmCshDepRegRpt>(c.name);
        ASSERT_EQ(d->bank->name->count(), 1);
        // The name is typed in small letters on purpose: the lookup finds State Bank, but the
        // title further down keeps the spelling that was typed.
        d->bank->name->setEditText("state bank");
        d->bank->name_Validate();
        EXPECT_EQ(d->bank->code->text(), QString::number(bank));
        const QList<ReportRecord> runs = ok(d);
        ASSERT_EQ(runs.size(), 1);
        const ReportRecord& r = runs[0];
        EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
        EXPECT_TRUE(r.run.templatePath.endsWith(c.report));
        EXPECT_TRUE(r.run.selectionFormula.contains(
            QStringLiteral("{File1.ActId} = %1 and {File1.DocId}='%2'").arg(bank).arg(c.kind)));
        EXPECT_TRUE(r.run.formulas.last().startsWith("RptTitle= '" + c.title + "state bank  From"));
        EXPECT_EQ(column(r, "Amt"), QStringList{c.amount});
        delete screen;
    }
}

// The payment register lists four payments. Only 500.00 and 1500.00 are booked to expense heads,
// so 7000.00 and 1000.00 must be missing here.
TEST_F(AccountRegisters, TheExpenseRegisterSelectsThePaymentsBookedToExpenseHeads) {
    auto* d = open<frmIncoRpt>("frmExpeRpt");
    EXPECT_EQ(d->windowTitle(), "Expences Register");
    EXPECT_EQ(d->cashBank->shownName(), "All");
    QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.templatePath.endsWith("RptExpe.rpt"));
    EXPECT_EQ(r.run.dataFiles.value(3), core::ctx().strMstDb);
    EXPECT_TRUE(r.run.formulas.last().startsWith("RptTitle= 'Expences Report for  All  From  "));
    EXPECT_EQ(column(r, "HeadName"), (QStringList{"Freight Inward", "Rent"}));
    EXPECT_EQ(column(r, "Amt"), (QStringList{"500.00", "1500.00"}));
    delete screen;

    // The cash account chosen: the same payments, the account in the title.
    d = open<frmIncoRpt>("frmExpeRpt");
    d->cashBank->optSelected->click();
    EXPECT_EQ(d->cashBank->name->count(), 1);
    d->cashBank->code->setText("1");
    d->cashBank->code_Validate();
    runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    // The expense clause puts no blank after the account number, "1and (", where the income clause
    // gives "5 and (".
    EXPECT_TRUE(runs[0].run.selectionFormula.contains(")and {File1.ActId} = 1and ("));
    EXPECT_TRUE(runs[0].run.formulas.last().startsWith("RptTitle= 'Expences Report for  Cash  "));
    EXPECT_EQ(column(runs[0], "Amt"), (QStringList{"500.00", "1500.00"}));
}

// The receipt of 120 is dated 9 May 2024, the last day asked for, so it also shows that the To
// date is included. Group 11 makes the new account an income head.
TEST_F(AccountRegisters, TheIncomeRegisterSelectsReceiptsBookedToIncomeHeads) {
    const qint32 interest = company.addAccount("Interest Received", 11, "INT");
    AccountsPosting receipt{67, {2024, 5, 9}, "RV", 7, AccountsFixture::kCash, "1", 120};
    receipt.lines = {{interest, "2", 120}};
    company.addPosting(receipt);
    auto* d = open<frmIncoRpt>("frmIncoRpt");
    d->dtpfrom->setDate({2024, 4, 1});
    d->DTPTo->setDate({2024, 5, 9});
    const QList<ReportRecord> runs = ok(d);
    ASSERT_EQ(runs.size(), 1);
    const ReportRecord& r = runs[0];
    EXPECT_TRUE(r.error.ok()) << r.error.description.toStdString();
    EXPECT_TRUE(r.run.selectionFormula.startsWith(
        "{File1.DocDate} >= date(2024,04,01) and {File1.DocDate} <= date(2024,05,09) and "));
    EXPECT_TRUE(r.run.selectionFormula.endsWith("' and {ActGrpMst.ActGrpType}='INCO'"));
    EXPECT_EQ(column(r, "HeadName"), QStringList{"Interest Received"});
}

// The dates are checked before anything is run: one box, no report, and Ok enabled so that the
// user can correct them.
TEST_F(AccountRegisters, AToDateBeforeTheFromDateGivesOkBack) {
    auto* d = open<frmIncoRpt>("frmIncoRpt");
    d->dtpfrom->setDate({2024, 6, 1});
    d->DTPTo->setDate({2024, 5, 1});
    boxes.answer(platform::vbOK);
    EXPECT_TRUE(ok(d).isEmpty());
    EXPECT_EQ(boxes.last().prompt, "ToDate Should be Greater than From Date");
    EXPECT_TRUE(d->cmdOk->isEnabled());
}

}  // namespace
