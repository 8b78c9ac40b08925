#pragma once
// The purchase with MRP screen opened offscreen on the company of
// basic_fixture.h (today fixed inside its year), with two products, a
// supplier and helpers that type into it as the staff do.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/variants/basic_fixture.h"
#include "purchase/variants/mrp/FrmPurMRP.h"
#include "purchase/variants/mrp/mrp_design.h"
#include "support/db_assert.h"
#include "support/grid_typing.h"

namespace basic_testing {

using purchase::variants::FrmPurMRP;

class MrpScreenTest : public BasicLinesTest {
  protected:
    void TearDown() override {
        screen.reset();
        core::SetTodayForTests(QDate());
        BasicLinesTest::TearDown();
    }
    // The company's code style is 3: the screen's codes follow a rule of
    // their own.
    void openScreen() {
        core::SetTodayForTests(QDate(2024, 7, 15));
        open(purchase::variants::kTaxInFooter, 3);
        shirt = product("Cotton Shirt", "SH1");
        soap = product("Lux Soap", "LX1");
        party = supplier("Gupta Traders");
        screen = std::make_unique<FrmPurMRP>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    // New answered Yes to the question.
    void startNew() {
        boxes.answer(platform::vbYes);
        screen->CmdNew->click();
    }
    void chooseParty() {
        screen->CmbParty->setEditText("Gupta Traders");
        ASSERT_TRUE(screen->CmbParty_Validate());
    }
    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    // A product name typed into the list editor of the row, closed by Enter.
    void typeName(int row, const QString& name) {
        at(row, purchase::variants::mcName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText(name);
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    }
    void line(int row, const QString& name, const QString& qty, const QString& rate,
              const QString& mrp) {
        typeName(row, name);
        typeCell(row, purchase::variants::mcQty, qty);
        typeCell(row, purchase::variants::mcRate, rate);
        if (!mrp.isEmpty()) typeCell(row, purchase::variants::mcMRP, mrp);
    }
    // A new purchase of 3 shirts at 80 (MRP 120) and 10 soaps at 20 (MRP
    // 25) from the supplier: net 440.00.
    void twoLines() {
        startNew();
        chooseParty();
        line(1, "Cotton Shirt", "3", "80", "120");
        line(2, "Lux Soap", "10", "20", "25");
    }
    // Saves through "&Save" and gives the purchase's SPId.
    qint32 save() {
        screen->CmdSave->setEnabled(true);
        screen->CmdSave->click();
        EXPECT_TRUE(screen->blnSaved);
        return core::ctx().lngCurTrnId;
    }
    QString grid(int row, int col) const { return screen->Fg->TextMatrix(row, col); }
    static QVariant valueOf(const char* cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        EXPECT_TRUE(testing_support::Succeeded(
            platform::db::select(QLatin1String(cn), sql, values, &query)));
        return query.next() ? query.value(0) : QVariant();
    }
    static int countOf(const char* cn, const QString& sql, const QVariantList& values = {}) {
        return valueOf(cn, sql, values).toInt();
    }

    std::unique_ptr<FrmPurMRP> screen;
    qint32 shirt = 0, soap = 0, party = 0;
};

}  // namespace basic_testing
