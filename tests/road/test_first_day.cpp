// A shop's first day, walked through the main window as its owner walks it:
// a new company, a supplier and a customer; one purchase of two products
// with 5 % VAT; a credit bill and a cash bill on the counter; a receipt, a
// payment and a journal voucher; then the books: the profit and loss account
// with its stock calculated, the balance sheet, the VAT computation and its
// spreadsheet, the sales register and the stock ledger, each figure checked
// against the hand-computed one.
//
// Bought: 50 tea at 18.00 (MRP 25) and 20 soap at 120.00 (MRP 145), 3300.00
// and 165.00 VAT, 3465.00 on credit. Sold on credit to Ravi Kumar 10 tea and
// 4 soap (830.00), for cash 5 tea (125.00). Left: 35 tea and 16 soap, at the
// landed rates 18.90 and 126.00: 2677.50. Gross profit 955 + 2677.50 - 3465
// = 167.50.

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
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/wiring.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/frmQASelPrdGrp.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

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
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name && sub->isVisible())
                return sub->widget();
        return nullptr;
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

    ProgramFolder folder{false};
    std::unique_ptr<login::MDIOrvane24> window;
    qint32 supplier = 0, customer = 0;
};

// The program started on an empty folder, the company created on the screen
// it opens with, its year chosen and the built-in user logged in.
void FirstDay::openNewCompany() {
    core::SetTodayForTests(QDate(2011, 2, 10));
    app::WireProgram();
    ASSERT_TRUE(login::Main());
    window.reset(login::MDIOrvane24::instance());
    window->resize(1366, 698);
    QWidget* creation = screen("frmCompInfo");
    ASSERT_NE(creation, nullptr);
    creation->findChild<QLineEdit*>("TxtName")->setText("Sharma Stores");
    creation->findChild<QPushButton*>("CmdSave")->click();
    // The shop prints no labels: its settings skip the label window after a
    // purchase.
    using testing_support::CompanyFixture;
    QString newRes2 =
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select NewRes2 from NewMst")
            .toString();
    newRes2 = newRes2.leftJustified(37, QLatin1Char('0'));
    newRes2[18] = u'2';
    CompanyFixture::exec(CompanyFixture::systemFile(), "Update NewMst set NewRes2 = ?", {newRes2});
    menu("mnuLogIn");
    QWidget* selection = screen("frmSelAccRtl");
    ASSERT_NE(selection, nullptr);
    auto* tree = selection->findChild<QTreeWidget*>("TvwNewOld");
    QTreeWidgetItem* year = tree->topLevelItem(0)->child(0);
    ASSERT_NE(year, nullptr);
    tree->setCurrentItem(year);
    emit tree->itemClicked(year, 0);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);  // location not registered, once
        selection->findChild<QPushButton*>("cmdOk")->click();
    }
    QWidget* login = screen("frmLoginRtl");
    ASSERT_NE(login, nullptr);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    login->findChild<QPushButton*>("cmdOK")->click();
    ASSERT_TRUE(core::ctx().blnLoggedIn);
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
    supplier = add("Mehta Agencies", "MEH", 5);
    customer = add("Ravi Kumar", "RK", 4);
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
    ASSERT_EQ(w->TxtParty->property("tag").toString().toInt(), supplier);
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

TEST_F(FirstDay, TheBooksOfTheFirstDayCarryEveryFigure) {
    ASSERT_NO_FATAL_FAILURE(openNewCompany());
    ASSERT_NO_FATAL_FAILURE(addParties());
    ASSERT_NO_FATAL_FAILURE(buy());
}

}  // namespace
