// A salesman's code no salesman has, typed on the point of sale and the
// retail counter bill opened in the main window and refused as its box is
// left by Tab, stays shown: every way of asking the save (its key, Alt+S,
// the mouse on Save) is refused with the code's reason and writes nothing.
// The code corrected in the box and the save asked again from there, the
// bill is stored with the salesman the box shows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/context.h"
#include "login/MDIOrvane24.h"
#include "login/frmEdtDelPass.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "printing/print_lookups.h"
#include "sales/counter/frmPayMode.h"
#include "sales/variants/frame/PosScreen.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/grid_typing.h"
#include "support/rate_fixture.h"
#include "support/typing.h"

namespace {

namespace db = platform::db;
using testing_support::BoxRecorder;
using testing_support::PressKey;
using testing_support::TypeAtScannerSpeed;

const QString kNoSalesman = QStringLiteral("There is no SalesMan with this code.");

// How the save is asked: a key to whatever has the keyboard, or the mouse
// on the Save button.
struct SaveWay {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr SaveWay kMouse{"the mouse", Qt::Key_unknown, Qt::NoModifier};

class RefusedSalesmanCode : public testing_support::InsideTheYearTest {
  protected:
    void SetUp() override {
        InsideTheYearTest::SetUp();
        newId = core::ctx().intNewId;
        soap = companies.addProduct(newId, "SOAP", "SP1");
        testing_support::RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                                                {{"NewId", newId},
                                                 {"PrdId", soap},
                                                 {"RateDate", "2010-04-01"},
                                                 {"ActId", 0},
                                                 {"RateType", "1"},
                                                 {"SalRate", 100}});
        ravi = companies.addAccount(newId, "RAVI", 23);
        ASSERT_TRUE(
            db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'SM1' WHERE ActId = ?", {ravi}));
        sales::counter::frmPayMode::setResponder(
            [](sales::counter::frmPayMode& d) { d.cmdSave->click(); });
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver(
            [](const platform::PrinterHandOver&) { return platform::HandOverResult{}; });
    }
    void TearDown() override {
        platform::setPrinterHandOver({});
        sales::counter::frmPayMode::setResponder({});
        InsideTheYearTest::TearDown();
    }

    // The screen put in the main window as its menu puts it, its window the
    // active one.
    QWidget* open(const char* name) {
        QWidget* screen = window->OpenScreen(QLatin1String(name), {1, QString(), QString()}, true);
        if (!screen) return nullptr;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget()))
            window->mdiArea()->setActiveSubWindow(sub);
        QApplication::setActiveWindow(window);
        settle();
        return screen;
    }
    static void close(QWidget* screen) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) sub->close();
        settle();
    }

    // The code typed into the box and the box left by Tab.
    static void typeCodeAndTab(QLineEdit* box, const QString& code) {
        box->setFocus(Qt::TabFocusReason);
        settle();
        box->selectAll();
        TypeAtScannerSpeed(code);
        PressKey(Qt::Key_Tab);
        settle();
    }
    static void save(QAbstractButton* button, const SaveWay& way) {
        if (way.key == Qt::Key_unknown)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            PressKey(way.key, way.modifiers);
        // The access key clicks its button a moment later.
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(10);
            settle();
        }
    }
    static QStringList prompts(const BoxRecorder& boxes) {
        QStringList texts;
        for (const auto& box : boxes.boxes()) texts << box.prompt;
        return texts;
    }
    static int bills() {
        QSqlQuery q;
        db::select(db::cnYear, "SELECT count(*) FROM SP", {}, &q);
        return q.next() ? q.value(0).toInt() : -1;
    }
    static qint32 lastSalesman() {
        QSqlQuery q;
        db::select(db::cnYear, "SELECT SManId FROM SP WHERE SPId = (SELECT max(SPId) FROM SP)", {},
                   &q);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // A refused code stops every way of the save; corrected, it is saved.
    void refusedThenCorrected(QLineEdit* code, QAbstractButton* saveButton, const SaveWay& way) {
        BoxRecorder boxes;
        boxes.asWindows().answer(platform::vbOK);
        typeCodeAndTab(code, "zz");
        ASSERT_EQ(prompts(boxes), QStringList{kNoSalesman});
        ASSERT_EQ(QApplication::focusWidget(), code);
        boxes.clear();
        boxes.answer(platform::vbOK);
        const int before = bills();
        save(saveButton, way);
        EXPECT_EQ(bills(), before) << "saved under a code no salesman has";
        EXPECT_EQ(prompts(boxes), QStringList{kNoSalesman});
        EXPECT_EQ(code->text(), "zz");

        boxes.clear();
        code->setFocus();
        code->selectAll();
        TypeAtScannerSpeed("SM1");
        save(saveButton, way);
        EXPECT_EQ(prompts(boxes), QStringList());
        ASSERT_EQ(bills(), before + 1);
        EXPECT_EQ(lastSalesman(), ravi);
    }

    qint16 newId = 0;
    qint32 soap = 0, ravi = 0;
};

// The point of sale: F11, Alt+S and the mouse.
TEST_F(RefusedSalesmanCode, OnThePointOfSale) {
    const SaveWay ways[] = {
        {"F11", Qt::Key_F11, Qt::NoModifier}, {"Alt+S", Qt::Key_S, Qt::AltModifier}, kMouse};
    for (const SaveWay& way : ways) {
        SCOPED_TRACE(way.name);
        auto* pos = qobject_cast<sales::variants::PosScreen*>(open("FrmVXPOS"));
        ASSERT_NE(pos, nullptr);
        pos->Fg->setRow(pos->Fg->Rows() - 1);
        pos->FillLineFromPrd(soap);
        refusedThenCorrected(pos->txtSalCode, pos->CmdSave, way);
        close(pos);
    }
}

// The retail counter bill: Alt+S and the mouse.
TEST_F(RefusedSalesmanCode, OnTheRetailCounterBill) {
    const SaveWay ways[] = {{"Alt+S", Qt::Key_S, Qt::AltModifier}, kMouse};
    for (const SaveWay& way : ways) {
        SCOPED_TRACE(way.name);
        auto* bill = qobject_cast<sales::retail::RetailBillScreen*>(open("FrmSalCounter"));
        ASSERT_NE(bill, nullptr);
        ASSERT_NE(bill->txtSalCode, nullptr);
        testing_support::MakeCurrent(bill->Fg, 1, 2);
        QTest::keyClick(bill->Fg, Qt::Key_Space);
        bill->cmbPrd->setEditText("SOAP");
        QTest::keyClick(bill->cmbPrd, Qt::Key_Return);
        settle();
        refusedThenCorrected(bill->txtSalCode, bill->CmdSave, way);
        close(bill);
    }
}

}  // namespace
