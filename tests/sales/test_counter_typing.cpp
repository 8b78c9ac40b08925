// The counter window typed into at scanner speed through real key events:
// the cursor waits in the code cell of the first empty line when the window
// opens and whenever its child window is activated again, and a name typed
// fast keeps every letter though the product list drops open on its first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/ui/screen_registry.h"
#include "platform/ui/grid_cell_editor.h"
#include "scan_fixture.h"
#include "support/typing.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmSalCounterTP;
using testing_support::PressKey;
using testing_support::TypeAtScannerSpeed;

class CounterTyping : public ScanWindow {
  protected:
    void SetUp() override {
        ScanWindow::SetUp();
        soap = product("SOAP");
        batch("SOAP1", soap, "SOAP");
        stock(soap, 10);
        main.setCentralWidget(area);
        main.resize(1200, 700);
    }
    // A counter window in the main window, as the menu opens it.
    FrmSalCounterTP& openInMain() {
        auto* w = static_cast<FrmSalCounterTP*>(
            core::FindScreen("FrmSalCounterTP")->factory({1, QString(), {}}));
        counterSub = area->addSubWindow(w);
        main.show();
        counterSub->show();
        QApplication::setActiveWindow(&main);
        area->setActiveSubWindow(counterSub);
        QCoreApplication::processEvents();
        return *w;
    }
    void expectCursorInCodeCell(FrmSalCounterTP& w, int row) {
        EXPECT_EQ(QApplication::focusWidget(), w.Fg);
        EXPECT_EQ(w.Fg->Row(), row);
        EXPECT_EQ(w.Fg->Col(), sales::colRetlCode);
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    QMdiSubWindow* counterSub = nullptr;
    qint32 soap = 0;
};

TEST_F(CounterTyping, TheFirstScanGoesIntoTheBillAndActivationReturnsToTheCodeCell) {
    FrmSalCounterTP& w = openInMain();
    expectCursorInCodeCell(w, 1);
    TypeAtScannerSpeed("SOAP1");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    QMdiSubWindow* other = area->addSubWindow(new QWidget);
    other->show();
    area->setActiveSubWindow(other);
    QCoreApplication::processEvents();
    area->setActiveSubWindow(counterSub);
    QCoreApplication::processEvents();
    expectCursorInCodeCell(w, 2);
}

TEST_F(CounterTyping, ANameTypedFastKeepsEveryLetter) {
    FrmSalCounterTP& w = openInMain();
    w.Fg->setCol(sales::colPrdName);
    TypeAtScannerSpeed("Brev");
    EXPECT_EQ(w.cmbPrd->currentText(), "Brev");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A date out of the year pulled back to the year's end takes digits typed
// next into its day.
TEST_F(CounterTyping, TheDateBoxTakesDigitsAfterItsDateIsPulledBack) {
    FrmSalCounterTP& w = openInMain();
    w.DTPDate->setFocus(Qt::TabFocusReason);
    w.DTPDate->setDate(QDate(2025, 4, 3));
    w.DTPDate->setCurrentSection(QDateTimeEdit::YearSection);
    boxes.answer(platform::vbOK);
    w.DTPDate_Validate();
    ASSERT_EQ(w.DTPDate->date(), QDate(2025, 3, 31));
    TypeAtScannerSpeed("15");
    EXPECT_EQ(w.DTPDate->date(), QDate(2025, 3, 15));
}

}  // namespace
