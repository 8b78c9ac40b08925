#pragma once
// The retail purchase screen opened offscreen on the company of
// basic_fixture.h, with its tax position set in the form settings, and
// helpers that type into it as the staff do.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "basic_fixture.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/variants/retail/FrmPurRetlTP.h"
#include "support/grid_typing.h"

namespace basic_testing {

using purchase::variants::FrmPurRetlTP;

class RetailScreenTest : public BasicLinesTest {
  protected:
    void TearDown() override {
        screen.reset();
        BasicLinesTest::TearDown();
    }
    // The tax position (the 4th option of the screen's form row; 0: no row).
    void openScreen(int taxPos, int codeStyle = 0) {
        open(taxPos, codeStyle);
        if (taxPos > 0)
            AddRow(platform::db::cnSet, "FormDef", "FormDefId",
                   {{"NewId", newId},
                    {"OldId", oldId},
                    {"FormName", "FrmPurRetlTP"},
                    {"Ext1", QStringLiteral("000%1").arg(taxPos)}});
        screen = std::make_unique<FrmPurRetlTP>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }
    void startNew() {
        screen->CmdNew->click();
        screen->DTPDate->setDate(QDate(2024, 6, 1));
    }
    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    // A product name typed into the list editor of the row, closed by Enter.
    void typeName(int row, const QString& name) {
        at(row, purchase::variants::rcName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText(name);
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
    }
    QString grid(int row, int col) const { return screen->Fg->TextMatrix(row, col); }

    std::unique_ptr<FrmPurRetlTP> screen;
};

}  // namespace basic_testing
