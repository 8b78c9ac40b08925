#pragma once
// A voucher screen (the receipt, the payment) opened offscreen on the voucher fixture's company,
// with helpers that type into its boxes and grid as the staff do and answer the edit/delete
// password.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "accounts/frmRecVchrWP.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"
#include "voucher_fixture.h"

namespace voucher_testing {

using accounts::VoucherScreen;

// The screen of a voucher kind opened offscreen.
template <typename Screen>
class VoucherScreenTest : public VoucherTest {
  protected:
    void SetUp() override {
        VoucherTest::SetUp();
        bool found = false;
        ASSERT_TRUE(Succeeded(login::SetEditDeletePassword(newId, "secret", &found)));
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        screen.reset();
        login::frmEdtDelPass::setResponder({});
        core::ctx().lngShowTrnId = 0;
        VoucherTest::TearDown();
    }

    void open() {
        screen = std::make_unique<Screen>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    void press(int index) { screen->cmdVchr[index]->click(); }
    // A new voucher of the prefix, accepted.
    void startNew(const QString& prefix = "R") {
        screen->TxtDocNo[0]->setText(prefix);
        boxes.answer(platform::vbYes);
        press(accounts::cmdNew);
        ASSERT_EQ(screen->state(), VoucherScreen::State::New);
    }
    void own(const QString& code) {
        screen->txtActCode->setText(code);
        ASSERT_TRUE(screen->txtActCode_Validate());
    }
    void at(int row, int col) {
        screen->Fg->setRow(row);
        screen->Fg->setCol(col);
    }
    // Types into a cell's text editor and presses Enter.
    void typeCell(int row, int col, const QString& text) {
        at(row, col);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->txtGrid->setText(text);
        QTest::keyClick(screen->txtGrid, Qt::Key_Return);
    }
    // A line by account code and amount.
    void line(int row, const QString& code, const QString& amount) {
        typeCell(row, accounts::vcCode, code);
        typeCell(row, accounts::vcAmount, amount);
    }
    QString cell(int row, int col) const { return screen->Fg->TextMatrix(row, col); }

    testing_support::BoxRecorder boxes;
    std::unique_ptr<Screen> screen;
    QString password = "secret";
};

using ReceiptScreenTest = VoucherScreenTest<accounts::frmRecVchrWP>;

}  // namespace voucher_testing
