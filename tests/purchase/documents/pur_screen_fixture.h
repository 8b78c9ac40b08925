#pragma once
// A purchase document screen opened offscreen on the company of
// pur_doc_fixture.h, with helpers that type into it as the staff do.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/FrmPurRet.h"
#include "purchase/documents/frmGRN.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"

namespace pur_doc_testing {

using testing_support::BoxRecorder;
using State = PurDocScreen::State;

class PurScreenTest : public PurDocTest {
  protected:
    void TearDown() override {
        screen.reset();
        core::ctx().lngShowTrnId = 0;
        PurDocTest::TearDown();
    }

    void openNote() { show(std::make_unique<frmGRN>()); }
    void openReturn() { show(std::make_unique<FrmPurRet>()); }
    void show(std::unique_ptr<PurDocScreen> opened) {
        screen = std::move(opened);
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }

    // A new document under the prefix, its number question answered Yes,
    // the party chosen.
    void startNew(const QString& prefix = "GR") {
        {
            BoxRecorder boxes;
            boxes.answer(platform::vbYes);
            screen->TxtDocPrefix->setText(prefix);
            screen->CmdNew->click();
        }
        ASSERT_EQ(screen->state(), State::New);
        screen->DTPDate->setDate(QDate(2024, 6, 15));
        screen->TxtParty->setText(QStringLiteral("P%1").arg(party));
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = ? where ActId = ?",
                             {QStringLiteral("P%1").arg(party), party}));
        ASSERT_TRUE(screen->TxtParty_Validate());
    }

    // A saved document shown as the staff find it: its prefix and number
    // typed and the number box left with Enter, so that Edit and Delete wake.
    void showSaved(qint32 spId) {
        screen->TxtDocNo->setFocus();
        screen->TxtDocPrefix->setText(
            yearValue("Select DocPref from SP where SPId = ?", {spId}).toString());
        screen->TxtDocNo->setText(
            yearValue("Select DocNo from SP where SPId = ?", {spId}).toString());
        QTest::keyClick(screen->TxtDocNo, Qt::Key_Return);
        ASSERT_EQ(screen->state(), State::Shown);
        ASSERT_EQ(screen->lngTrnId, spId);
    }

    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    QString cell(int row, int col) const { return screen->Fg->TextMatrix(row, col); }

    // A line by the product's code, then its quantity and rate.
    void typeLine(int row, const QString& code, const QString& qty, const QString& rate) {
        typeCell(row, 1, code);
        typeCell(row, screen->profile().grid.col[sales::trade::fQty], qty);
        typeCell(row, screen->profile().grid.col[sales::trade::fRate], rate);
    }

    std::unique_ptr<PurDocScreen> screen;
};

}  // namespace pur_doc_testing
