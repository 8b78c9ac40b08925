#pragma once
// The counter fixture's company and year with the two point-of-sale screens
// opened by name through the screen registry, as an opener does.

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter_fixture.h"
#include "sales/variants/common_window/FrmSalCW.h"
#include "sales/variants/common_window/register_screens.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos/register_screens.h"
#include "support/box_recorder.h"

namespace pos_testing {

using namespace counter_testing;
using sales::variants::FrmSalCW;
using sales::variants::FrmVXPOS;
using sales::variants::PosScreen;

class PosScreens : public CounterTest {
  protected:
    void SetUp() override {
        CounterTest::SetUp();
        sales::variants::RegisterPosScreens();
        sales::variants::RegisterCommonWindowScreens();
    }
    void TearDown() override {
        windows.clear();
        CounterTest::TearDown();
    }

    template <typename Screen>
    Screen& make(const char* name, int intDecide, bool show) {
        const core::ScreenEntry* entry = core::FindScreen(name);
        EXPECT_TRUE(entry && entry->newInstanceEachTime);
        windows.emplace_back(entry->factory({intDecide, QString(), {}}));
        auto& w = *static_cast<Screen*>(windows.back().get());
        if (show) w.show();
        return w;
    }
    FrmVXPOS& pos(int intDecide = 1, bool show = true) {
        return make<FrmVXPOS>("FrmVXPOS", intDecide, show);
    }
    FrmSalCW& cw(int intDecide = 1, bool show = true) {
        return make<FrmSalCW>("FrmSalCW", intDecide, show);
    }

    // Lines of these amounts (quantity 1, MRP the amount), then the totals
    // as after a line change.
    static void putLines(PosScreen& w, const QStringList& amounts) {
        w.Fg->setRows(static_cast<int>(amounts.size()) + 2);
        const auto col = [&w](int lineCol) {
            return sales::variants::PosGridColumn(w.window(), lineCol);
        };
        for (int i = 0; i < amounts.size(); ++i) {
            w.Fg->setTextMatrix(i + 1, col(sales::colPrdId), "1");
            w.Fg->setTextMatrix(i + 1, col(sales::colQty), "1");
            w.Fg->setTextMatrix(i + 1, col(sales::colMRP), amounts[i]);
            w.Fg->setTextMatrix(i + 1, col(sales::colAmount), amounts[i]);
        }
        w.LineChanged();
    }
    // The screen's grid column of a line column.
    static int col(const PosScreen& w, int lineCol) {
        return sales::variants::PosGridColumn(w.window(), lineCol);
    }
    // A code typed on the code cell of the last row and Enter, as a scanner
    // does.
    static void scan(PosScreen& w, const QString& code) {
        w.Fg->setRow(w.Fg->Rows() - 1);
        w.Fg->setCol(col(w, sales::colRetlCode));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, code.left(1));
        QTest::keyClicks(w.txtGrid, code.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    static void typeIn(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->setSelection(0, static_cast<int>(box->text().size()));  // typing replaces it
        QTest::keyClicks(box, text);
    }

    testing_support::BoxRecorder boxes;
    std::vector<std::unique_ptr<QWidget>> windows;
};

}  // namespace pos_testing
