#pragma once
// The book issue screen opened offscreen on the small lending company, with
// helpers that type into it as the library staff do.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "lending_fixture.h"
#include "login/frmEdtDelPass.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "stock/lending/FrmBookIss.h"
#include "stock/lending/frmSrchBkIss.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"

namespace lending_testing {

class BookScreenTest : public LendingTest {
  protected:
    void SetUp() override {
        LendingTest::SetUp();
        login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(QStringLiteral("secret"));
            prompt.cmdOK->click();
        });
    }
    void TearDown() override {
        screen.reset();
        login::frmEdtDelPass::setResponder({});
        stock::lending::frmSrchBkIss::Responder::set({});
        LendingTest::TearDown();
    }
    void open() {
        screen = std::make_unique<stock::lending::FrmBookIss>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    // A new issue begun under the prefix and number (Yes to the question).
    void begin(const QString& prefix, const QString& number) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(number);
        boxes.answer(platform::vbYes);
        screen->TxtDocNo_Validate();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
    }
    void chooseMember(const QString& code) {
        screen->TxtParty->setText(code);
        ASSERT_TRUE(screen->TxtParty_Validate());
    }
    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    // Types into a cell's text editor and presses Enter.
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    // A line: the book's code, then its days.
    // Enter after the code heads for the next row, which the due-date rule
    // refuses until the days are typed.
    void typeLine(int row, const QString& code, int days) {
        boxes.answer(platform::vbOK);
        typeCell(row, stock::lending::kColCode, code);
        typeCell(row, stock::lending::kColDays, QString::number(days));
    }

    testing_support::BoxRecorder boxes;
    std::unique_ptr<stock::lending::FrmBookIss> screen;
};

}  // namespace lending_testing
