// A shop's first day, walked through the main window as its owner walks it:
// a new company, a supplier and a customer; one purchase of two products
// with 5 % VAT; a credit bill and a cash bill on the counter; a receipt, a
// payment and a journal voucher; then the books: the profit and loss account
// with its stock calculated, the balance sheet, the VAT computation and its
// spreadsheet, the sales registers and the stock ledger, each figure checked
// against the hand-computed one.
//
// Bought: 50 tea at 18.00 (MRP 25) and 20 soap at 120.00 (MRP 145), 3300.00
// and 165.00 VAT, 3465.00 on credit. Sold on credit to Ravi Kumar 10 tea and
// 4 soap (830.00 and 5 % VAT: 872.00), for cash 5 tea (125.00 and VAT:
// 131.00). Left: 35 tea and 16 soap, at the landed rates 18.90 and 126.00:
// 2677.50. Gross profit 1003 + 2677.50 - 3465 = 215.50; net profit after
// 30.00 freight 185.50. Ravi Kumar pays 500, the supplier is paid 2000.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <memory>

#include "accounts/VoucherScreen.h"
#include "accounts/final/FrmBS.h"
#include "accounts/final/FrmPNL.h"
#include "accounts/final/RptBS.h"
#include "accounts/final/RptPNL.h"
#include "app/wiring.h"
#include "core/balance_engine.h"
#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/frmQASelPrdGrp.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "reports/sales/AdvancedRegisterDialog.h"
#include "reports/sales/NameSelection.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/RptStkLdgTreeSel.h"
#include "reports/vat/RptLvTax.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/xlsx_reader.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/new_shop.h"
#include "support/program_folder.h"
#include "support/report_runs.h"
#include "support/year_fixture.h"

namespace {

using testing_support::BoxRecorder;
using testing_support::ProgramFolder;
namespace db = platform::db;

QVariant Year(const QString& sql, const QVariantList& values = {}) {
    return core::GetScalar(db::cnYear, sql, values);
}

class FirstDay : public ::testing::Test {
  protected:
    // The dialogs the day meets, answered as the owner answers them: the
    // first product group for a product named in a purchase, the bill-wise
    // record of a credit document saved as it stands.
    void SetUp() override {
        core::frmQASelPrdGrp::setResponder([](core::frmQASelPrdGrp& d) { d.cmdOK->click(); });
        account_masters::FrmBilAdjDoc::setResponder(
            [](account_masters::FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    }
    void TearDown() override {
        core::frmQASelPrdGrp::setResponder({});
        account_masters::FrmBilAdjDoc::setResponder({});
        window.reset();
        core::SetTodayForTests(QDate());
    }

    QWidget* screen(const QString& name) const {
        return testing_support::ShownScreen(*window, name);
    }
    template <typename Screen>
    Screen* screenOf(const QString& name) const {
        return qobject_cast<Screen*>(screen(name));
    }
    void menu(const char* name) {
        QAction* item = window->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        item->trigger();
    }

    void openNewCompany();
    void addParties();
    void buy();
    void sell();
    void enterVoucher(const char* menuItem, const QString& ownCode,
                      const QList<QPair<QString, QString>>& lines,
                      const QString& amount = QString());
    void vouchers();
    void closeTheBooks();
    void taxAccounts();
    QStringList registerParties(const char* menuItem);
    void salesAndStockReports();
    void sellOnCounter(const char* menuItem, const QString& customerCode,
                       const QString& accountName, const QList<QPair<QString, QString>>& lines);

    ProgramFolder folder{false};
    std::unique_ptr<login::MDIOrvane24> window;
    qint32 supplier = 0, customer = 0;
};

// The program started on an empty folder, the company created on the screen
// it opens with, its year chosen and the built-in user logged in.
void FirstDay::openNewCompany() {
    core::SetTodayForTests(QDate(2011, 2, 10));
    ASSERT_NO_FATAL_FAILURE(testing_support::StartWithNewCompany(window, "Sharma Stores"));
    // The company's default settings, as its owner saves them first (they
    // choose the code style that gives each purchase line its bar code); the
    // shop prints no labels, so the label window is skipped after a purchase.
    using testing_support::CompanyFixture;
    CompanyFixture::exec(CompanyFixture::systemFile(), "Update NewMst set NewRes1 = ?",
                         {core::CompanyDefaultsNewRes1()});
    QString newRes2 =
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select NewRes2 from NewMst")
            .toString();
    newRes2 = newRes2.leftJustified(37, QLatin1Char('0'));
    newRes2[18] = u'2';
    CompanyFixture::exec(CompanyFixture::systemFile(), "Update NewMst set NewRes2 = ?", {newRes2});
    ASSERT_NO_FATAL_FAILURE(testing_support::LogInFirstYear(*window));
    ASSERT_EQ(core::ctx().dtYrStart, QDate(2010, 4, 1));
}

// The supplier among the sundry creditors, the customer among the sundry
// debtors with his contact card for the counter.
void FirstDay::addParties() {
    const qint16 newId = core::ctx().intNewId;
    auto add = [newId](const QString& name, const QString& code, int group) {
        const qint32 id = core::GetNextId(db::cnMst, "Select max(ActId) from ActMst");
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Insert into ActMst (ActId, NewId, ActName, ActGrpId, ActUsrCode1) "
                             "values (?, ?, ?, ?, ?)",
                             {id, newId, name, group, code}));
        return id;
    };
    // The banks of cards and cheques the counter asks for, as the settings
    // name them.
    testing_support::SetPaymentAccounts(newId, core::ctx().dtYrStart);
    supplier = add("Mehta Agencies", "MEH", 5);
    add("Freight Inward", "FRT", 8);
    customer = add("Ravi Kumar", "RK", 4);
    // The customer's credit limit in his account master.
    ASSERT_TRUE(db::exec(db::cnMst, "Insert into ActLimit (ActId, ActLimitDr) values (?, 20000)",
                         {customer}));
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "values (50, ?, 'RK1', 'Ravi', '', 'Kumar', ?)",
                         {newId, customer}));
}

// Types the text into the purchase grid's cell of the column and presses
// Enter: the first key opens the cell's editor, the rest go into it.
void TypeCell(purchase::FrmPurRetl& w, int row, int docCol, const QString& text) {
    w.Fg->setRow(row);
    w.Fg->setCol(w.GridColOf(docCol));
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, text.left(1));
    ASSERT_TRUE(w.txtGrid->isVisible()) << docCol;
    QTest::keyClicks(w.txtGrid, text.mid(1));
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
}

void NameProduct(purchase::FrmPurRetl& w, int row, const QString& name, BoxRecorder& boxes) {
    w.Fg->setRow(row);
    w.Fg->setCol(w.GridColOf(purchase::kName));
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, name.left(1));
    ASSERT_TRUE(w.cmbPrd->isVisible());
    QTest::keyClicks(w.cmbPrd, name.mid(1));
    boxes.answer(platform::vbYes);  // "The following product not found in master."
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
}

void ChooseVat(purchase::FrmPurRetl& w, int row) {
    w.Fg->setRow(row);
    w.Fg->setCol(w.GridColOf(purchase::kTaxType));
    w.Fg->setFocus();
    QTest::keyClick(w.Fg, 'v');
    ASSERT_TRUE(w.CboTaxType->isVisible());
    w.CboTaxType->setEditText("VAT");
    QTest::keyClick(w.CboTaxType, Qt::Key_Return);
}

// The purchase of the morning, on credit from the supplier, saved with F12.
void FirstDay::buy() {
    menu("mnuPurch2");
    auto* w = screenOf<purchase::FrmPurRetl>("FrmPurRetl");
    ASSERT_NE(w, nullptr);
    BoxRecorder boxes;
    QApplication::setActiveWindow(w);
    w->CmdNew->click();
    w->TxtParty->setFocus();
    QTest::keyClicks(w->TxtParty, "MEH");
    QTest::keyClick(w->TxtParty, Qt::Key_Return);
    ASSERT_EQ(w->PartyId(), supplier);
    const struct {
        const char *name, *qty, *rate, *mrp;
    } lines[] = {{"Tea 250g", "50", "18", "25"}, {"Soap Bar", "20", "120", "145"}};
    int row = 1;
    for (const auto& l : lines) {
        NameProduct(*w, row, l.name, boxes);
        TypeCell(*w, row, purchase::kQty, l.qty);
        TypeCell(*w, row, purchase::kRate, l.rate);
        TypeCell(*w, row, purchase::kMRP, l.mrp);
        // A tax rate needs its type first.
        boxes.answer(platform::vbOK);
        TypeCell(*w, row, purchase::kTaxRate, "5");
        EXPECT_EQ(boxes.last().prompt, "Please select the tax type in the Tax Type column.");
        ChooseVat(*w, row);
        TypeCell(*w, row, purchase::kTaxRate, "5");
        ++row;
    }
    EXPECT_EQ(w->Fg->TextMatrix(1, w->GridColOf(purchase::kLanding)), "18.90");
    EXPECT_EQ(w->Fg->TextMatrix(2, w->GridColOf(purchase::kLanding)), "126.00");
    EXPECT_EQ(w->LblNet->text(), "3465.00");
    w->Fg->setFocus();
    QTest::keyClick(w->Fg, Qt::Key_F12);
    ASSERT_TRUE(w->blnSaved);
    EXPECT_EQ(Year("Select count(*) from SP where DocId = 134 and Act1Id = ?", {supplier}).toInt(),
              1);
    EXPECT_EQ(Year("Select sum(STVal) from SPDet").toDouble(), 165);
}

qint32 ProductId(const QString& name) {
    return core::GetScalar(db::cnMst, "Select PrdId from PrdMst where PrdName = ?", {name}).toInt();
}

QString CodeOf(const QString& product) {
    return Year(
               "Select d.RetlCode from SPDet d join SP s on s.SPId = d.SPId where s.DocId = 134 "
               "and d.PrdId = ?",
               {ProductId(product)})
        .toString();
}

// Types into the counter grid's cell of the column and presses Enter.
void TypeCounterCell(sales::counter::FrmSalCounterTP& w, int row, int col, const QString& text) {
    w.Fg->setRow(row);
    w.Fg->setCol(col);
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, text.left(1));
    ASSERT_TRUE(w.txtGrid->isVisible()) << col;
    QTest::keyClicks(w.txtGrid, text.mid(1));
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
}

// A bill on the counter window of the menu item: the customer by his code
// (none for a walk-in cash bill), each product by its code with its
// quantity, saved with its button; a cash bill is paid in cash.
void FirstDay::sellOnCounter(const char* menuItem, const QString& customerCode,
                             const QString& accountName,
                             const QList<QPair<QString, QString>>& lines) {
    const int windows = window->mdiArea()->subWindowList().size();
    menu(menuItem);
    ASSERT_EQ(window->mdiArea()->subWindowList().size(), windows + 1);
    auto* w = qobject_cast<sales::counter::FrmSalCounterTP*>(
        window->mdiArea()->subWindowList().last()->widget());
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    if (!customerCode.isEmpty()) {
        w->TxtParty->setFocus();
        QTest::keyClicks(w->TxtParty, customerCode);
        QTest::keyClick(w->TxtParty, Qt::Key_Return);
        // The account the credit goes to, chosen from its list.
        w->cmbAct->setFocus();
        for (int i = 0; i < w->cmbAct->count() && w->cmbAct->currentText() != accountName; ++i)
            QTest::keyClick(w->cmbAct, Qt::Key_Down);
        ASSERT_EQ(w->cmbAct->currentText(), accountName);
    }
    int row = 1;
    for (const auto& [product, qty] : lines) {
        const QString code = CodeOf(product);
        ASSERT_FALSE(code.isEmpty()) << product.toStdString();
        TypeCounterCell(*w, row, sales::colRetlCode, code);
        TypeCounterCell(*w, row, sales::colQty, qty);
        ++row;
    }
    // A cash bill is paid in cash, the whole amount; a credit bill's payment
    // box, where one opens, is taken as it stands.
    const bool cash = customerCode.isEmpty();
    sales::counter::frmPayMode::setResponder([cash](sales::counter::frmPayMode& d) {
        if (cash) d.txtCash->setText(d.txtNetAmount->text());
        d.cmdSave->click();
    });
    w->CmdSave->click();
    sales::counter::frmPayMode::setResponder({});
}

// The counter's day: a credit bill to Ravi Kumar, then a cash bill.
void FirstDay::sell() {
    BoxRecorder boxes;
    sellOnCounter("mnuSal2Inv2", "RK1", "Ravi Kumar", {{"Tea 250g", "10"}, {"Soap Bar", "4"}});
    sellOnCounter("mnuSalCntrBill2", QString(), QString(), {{"Tea 250g", "5"}});
    // 5 % VAT on each sale, the nets rounded to the rupee: 830 + 41.50 and
    // 125 + 6.25.
    EXPECT_EQ(Year("Select count(*) from SP where DocId = 141 and Act1Id = ? and "
                   "abs(PayCredit - 872) < 0.001",
                   {customer})
                  .toInt(),
              1)
        << "the credit bill stands under its customer";
    EXPECT_EQ(Year("Select count(*) from SP where DocId = 135 and Act1Id = 1 and abs(PayCash - "
                   "131) < 0.001")
                  .toInt(),
              1)
        << "the cash bill stands under cash";
}

// A voucher of the menu item: a new one, the own account by its code, each
// line by account code and amount, saved with its button.
void FirstDay::enterVoucher(const char* menuItem, const QString& ownCode,
                            const QList<QPair<QString, QString>>& lines, const QString& amount) {
    const int windows = window->mdiArea()->subWindowList().size();
    menu(menuItem);
    ASSERT_EQ(window->mdiArea()->subWindowList().size(), windows + 1);
    auto* w =
        qobject_cast<accounts::VoucherScreen*>(window->mdiArea()->subWindowList().last()->widget());
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);  // "Do you want to add new voucher?"
    w->cmdVchr[accounts::cmdNew]->click();
    ASSERT_EQ(w->state(), accounts::VoucherScreen::State::New);
    w->txtActCode->setFocus();
    QTest::keyClicks(w->txtActCode, ownCode);
    QTest::keyClick(w->txtActCode, Qt::Key_Return);
    if (!amount.isEmpty()) {
        auto* total = w->findChild<QLineEdit*>("txtAmt");
        ASSERT_NE(total, nullptr);
        total->setFocus();
        QTest::keyClicks(total, amount);
        QTest::keyClick(total, Qt::Key_Return);
    }
    int row = 1;
    for (const auto& [code, amount] : lines) {
        for (const auto& [col, text] :
             {std::pair{int(accounts::vcCode), code}, std::pair{int(accounts::vcAmount), amount}}) {
            w->Fg->setRow(row);
            w->Fg->setCol(col);
            w->Fg->setFocus();
            QTest::keyClicks(w->Fg, text.left(1));
            ASSERT_TRUE(w->txtGrid->isVisible()) << col;
            QTest::keyClicks(w->txtGrid, text.mid(1));
            QTest::keyClick(w->txtGrid, Qt::Key_Return);
        }
        ++row;
    }
    boxes.answer(platform::vbOK);
    w->cmdVchr[accounts::cmdSave]->click();
    EXPECT_EQ(boxes.last().prompt, "Voucher Saved.");
}

// The afternoon's money: Ravi Kumar pays 500 in cash, the supplier is paid
// 2000 in cash, and his freight of 30 is journalled to the supplier.
void FirstDay::vouchers() {
    ASSERT_NO_FATAL_FAILURE(enterVoucher("mnuRctVoc2", "CASH", {{"RK", "500"}}));
    ASSERT_NO_FATAL_FAILURE(enterVoucher("mnuPayVoc2", "CASH", {{"MEH", "2000"}}));
    ASSERT_NO_FATAL_FAILURE(enterVoucher("mnuJV2", "MEH", {{"FRT", "30"}}, "30"));
    EXPECT_DOUBLE_EQ(core::GetActBal(customer, QDate(2011, 2, 10), "CL", db::cnYear, db::cnMst,
                                     core::ctx().intNewId, core::ctx().intOldId, "1"),
                     372);
    EXPECT_DOUBLE_EQ(core::GetActBal(supplier, QDate(2011, 2, 10), "CL", db::cnYear, db::cnMst,
                                     core::ctx().intNewId, core::ctx().intOldId, "1"),
                     -1495);
}

// The texts of the list's line whose cell of the column holds the text.
QStringList LineWith(QTreeWidget* list, int column, const QString& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(column).trimmed() != text) continue;
        QStringList texts;
        for (int c = 0; c < list->columnCount(); ++c) texts << item->text(c).trimmed();
        return texts;
    }
    return {};
}

// The profit and loss account with the stock its button calculates, then
// the balance sheet with the stock its own button calculates: both at the
// landed rates, one net profit, the sheet tallying although the company has
// no capital account.
void FirstDay::closeTheBooks() {
    menu("mnuPL2");
    auto* pnl = screenOf<accounts::final_accounts::RptPNL>("RptPNL");
    ASSERT_NE(pnl, nullptr);
    pnl->cmdCal->click();
    EXPECT_EQ(pnl->TxtOpStk->text(), "0.00");
    EXPECT_EQ(pnl->TxtClStk->text(), "2677.50");
    pnl->cmdOk->click();
    auto* pnlList = screenOf<accounts::final_accounts::FrmPNL>("FrmPNL");
    ASSERT_NE(pnlList, nullptr);
    EXPECT_EQ(pnlList->windowTitle(), "Profit & Loss Amount");
    const QStringList closing = LineWith(pnlList->LvwPNL, 2, "Closing stock");
    ASSERT_FALSE(closing.isEmpty());
    EXPECT_TRUE(closing[3].startsWith("2677.50")) << closing.join('|').toStdString();
    // Sales 872 + 131 (their VAT in the sales account, as no tax account is
    // set), purchases 3465 with their VAT, freight 30.
    EXPECT_EQ(LineWith(pnlList->LvwPNL, 2, "Sales Accounts").value(3), "1003.00 Cr");
    EXPECT_EQ(LineWith(pnlList->LvwPNL, 0, "Gross Profit").value(1), "215.50");
    EXPECT_EQ(LineWith(pnlList->LvwPNL, 0, "Net Profit").value(1), "185.50");

    menu("mnuBalSht2");
    auto* bs = screenOf<accounts::final_accounts::RptBS>("RptBS");
    ASSERT_NE(bs, nullptr);
    bs->cmdCal->click();
    EXPECT_EQ(bs->TxtClStk->text(), "2677.50") << "the landed rates, as in the profit and loss";
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    bs->cmdOk->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("There is no any capital account."));
    auto* bsList = screenOf<accounts::final_accounts::FrmBS>("FrmBS");
    ASSERT_NE(bsList, nullptr);
    QTreeWidget* lines = bsList->LvwPNL;
    ASSERT_GT(lines->topLevelItemCount(), 0);
    const QTreeWidgetItem* totals = lines->topLevelItem(lines->topLevelItemCount() - 1);
    EXPECT_EQ(totals->text(1).trimmed(), "3049.50");
    EXPECT_EQ(totals->text(3).trimmed(), "3049.50") << "the sheet tallies";
    const QString profit = LineWith(pnlList->LvwPNL, 0, "Net Profit").value(1);
    EXPECT_EQ(LineWith(lines, 0, "Net Profit").value(1), profit + " Cr")
        << "both final accounts show one net profit";
}

// The VAT computation of the purchases, on screen and as a spreadsheet:
// 3300.00 at 5 % with 165.00 VAT in both.
void FirstDay::taxAccounts() {
    menu("mnuTaxRptSalPrd2");
    auto* dialog = screenOf<reports::vat::rptTaxReportNew>("rptTaxReportNew");
    ASSERT_NE(dialog, nullptr);
    dialog->optPurchase->click();
    dialog->cmdOk->click();
    auto* list = screenOf<reports::vat::RptLvTax>("RptLvTax");
    ASSERT_NE(list, nullptr);
    QTreeWidget* lvw = list->lvwsales;
    QStringList heads;
    for (int c = 0; c < lvw->columnCount(); ++c) heads << lvw->headerItem()->text(c);
    const QTreeWidgetItem* total = lvw->topLevelItem(lvw->topLevelItemCount() - 1);
    ASSERT_NE(total, nullptr);
    const int vat5 = heads.indexOf("VAT 5%");
    ASSERT_GE(vat5, 0) << heads.join('|').toStdString();
    EXPECT_EQ(total->text(vat5), "3300.00");
    EXPECT_EQ(total->text(vat5 + 1), "165.00");

    const QString sheet = folder.file("first-day-vat.xlsx");
    platform::setFileChooser([&sheet](const platform::FileDialogRequest&) { return sheet; });
    dialog->OptXls->click();
    dialog->cmdOk->click();
    platform::setFileChooser({});
    const QMap<QString, QString> cells = vat_tests::ReadXlsxCells(sheet);
    // The two columns headed "VAT 5%" (basis, value) and the totals row.
    auto letters = [](const QString& cell) {
        return cell.left(cell.indexOf(QRegularExpression("[0-9]")));
    };
    auto number = [](const QString& letters) {
        int n = 0;
        for (QChar ch : letters) n = n * 26 + (ch.unicode() - u'A' + 1);
        return n;
    };
    QStringList vat5Columns;
    QString totalsRow;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QString column = letters(it.key()), row = it.key().mid(column.size());
        if (row == "8" && it.value() == "VAT 5%") vat5Columns << column;
        if (it.value() == "Total") totalsRow = row;
    }
    std::sort(vat5Columns.begin(), vat5Columns.end(),
              [&](const QString& a, const QString& b) { return number(a) < number(b); });
    ASSERT_EQ(vat5Columns.size(), 2);
    ASSERT_FALSE(totalsRow.isEmpty());
    EXPECT_DOUBLE_EQ(cells.value(vat5Columns[0] + totalsRow).toDouble(), 3300);
    EXPECT_DOUBLE_EQ(cells.value(vat5Columns[1] + totalsRow).toDouble(), 165);

    // The sales: each bill under its own party, 955.00 at 5 % with 47.75.
    dialog->optScreen->click();
    dialog->otpSales->click();
    dialog->cmdOk->click();
    auto* sales =
        qobject_cast<reports::vat::RptLvTax*>(window->mdiArea()->subWindowList().last()->widget());
    ASSERT_NE(sales, nullptr);
    ASSERT_NE(sales, list);
    QTreeWidget* bills = sales->lvwsales;
    QStringList salesHeads;
    for (int c = 0; c < bills->columnCount(); ++c) salesHeads << bills->headerItem()->text(c);
    const int party = salesHeads.indexOf("Party"), salesVat5 = salesHeads.indexOf("VAT 5%");
    ASSERT_GE(party, 0);
    QStringList parties;
    for (int i = 1; i + 1 < bills->topLevelItemCount(); ++i)
        parties << bills->topLevelItem(i)->text(party);
    EXPECT_EQ(parties, QStringList({"Ravi Kumar", "Cash"}));
    const QTreeWidgetItem* salesTotal = bills->topLevelItem(bills->topLevelItemCount() - 1);
    EXPECT_EQ(salesTotal->text(salesVat5), "955.00");
    EXPECT_EQ(salesTotal->text(salesVat5 + 1), "47.75");
}

// The parties the party-wise register of the menu item lists, one per line.
QStringList FirstDay::registerParties(const char* menuItem) {
    menu(menuItem);
    auto* dialog = qobject_cast<reports::sales::AdvancedRegisterDialog*>(screen("RptPrtyWseAdv"));
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    dialog->frSelect->OptAll->click();
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([dialog] { dialog->cmdOk->click(); });
    EXPECT_EQ(runs.size(), 1);
    QStringList parties;
    if (!runs.isEmpty())
        for (const QVariantMap& row : runs.last().rendered.rows)
            parties << row.value("ActName").toString();
    return parties;
}

// Each bill under its own party: the registers of credit and of cash
// bills, and the stock ledger's sale lines.
void FirstDay::salesAndStockReports() {
    EXPECT_EQ(registerParties("mnuSalCrPrty2"), QStringList({"Ravi Kumar", "Ravi Kumar"}));
    EXPECT_EQ(registerParties("mnuSalRegP2"), QStringList({"Cash"}));

    menu("mnuStkLeg2");
    auto* ledger = screenOf<reports::stock::RptStkLdgTreeSel>("RptStkLdgTreeSel");
    ASSERT_NE(ledger, nullptr);
    ledger->optPrinter->setChecked(true);
    for (QTreeWidgetItemIterator it(ledger->panel->TvwPrd); *it; ++it)
        if ((*it)->text(0).compare("Tea 250g", Qt::CaseInsensitive) == 0)
            (*it)->setCheckState(0, Qt::Checked);
    testing_support::ReportRunsOf([ledger] { ledger->cmdOk->click(); });
    QSqlQuery rows;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select DocType || ' ' || PartyName || ' ' || RctQty || ' ' || IsuQty "
                           "|| ' ' || ClStk from StkLdgr where SLId = ? and DocType <> '' order "
                           "by TempId",
                           {ledger->lSLID}, &rows));
    QStringList lines;
    while (rows.next()) lines << rows.value(0).toString();
    EXPECT_EQ(lines, QStringList({"PURC Mehta Agencies 50.0 0.0 50.0",
                                  "SALE Ravi Kumar 0.0 10.0 40.0", "SALE Cash 0.0 5.0 35.0"}));
}

TEST_F(FirstDay, TheBooksOfTheFirstDayCarryEveryFigure) {
    ASSERT_NO_FATAL_FAILURE(openNewCompany());
    ASSERT_NO_FATAL_FAILURE(addParties());
    ASSERT_NO_FATAL_FAILURE(buy());
    ASSERT_NO_FATAL_FAILURE(sell());
    ASSERT_NO_FATAL_FAILURE(vouchers());
    ASSERT_NO_FATAL_FAILURE(closeTheBooks());
    ASSERT_NO_FATAL_FAILURE(taxAccounts());
    ASSERT_NO_FATAL_FAILURE(salesAndStockReports());
}

}  // namespace
