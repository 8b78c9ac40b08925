#pragma once
// The purchase voucher screen opened offscreen on the company of
// basic_fixture.h, with helpers that type into it as the staff do.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "basic_fixture.h"
#include "core/context.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "purchase/variants/voucher/FrmPur.h"
#include "purchase/variants/voucher/voucher_design.h"
#include "support/grid_typing.h"

namespace basic_testing {

using purchase::variants::FrmPur;

class VoucherScreenTest : public BasicLinesTest {
  protected:
    void TearDown() override {
        screen.reset();
        core::ctx().lngShowTrnId = 0;
        BasicLinesTest::TearDown();
    }
    void openScreen() {
        open(purchase::variants::kTaxInFooter);
        screen = std::make_unique<FrmPur>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    // New answered Yes to the question, on a date of the year.
    void startNew() {
        boxes.answer(platform::vbYes);
        screen->CmdNew->click();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
    }
    // A saved voucher of one line: its SPId.
    qint32 savedVoucher(const QString& prefix, int number, qint32 prdId) {
        const qint32 spId = AddRow(platform::db::cnYear, "SP", "SPId",
                                   {{"NewId", newId},
                                    {"OldId", oldId},
                                    {"DocId", 8},
                                    {"DocPref", prefix},
                                    {"DocNo", number},
                                    {"DocDate", "2024-05-01 00:00:00"}});
        AddRow(platform::db::cnYear, "SPDet", "SPDetId",
               {{"SPId", spId}, {"SrNo", 1}, {"PrdId", prdId}, {"Qty", 2}, {"Rate", 10}});
        return spId;
    }
    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    QString grid(int row, int col) const { return screen->Fg->TextMatrix(row, col); }

    std::unique_ptr<FrmPur> screen;
};

}  // namespace basic_testing
