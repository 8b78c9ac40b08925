// What a save stores while a line's list, or a cell emptied in its editor,
// is still open, in windows the menus put in the main window: the save asked
// by its key, by its access key through the main window's key handling and
// by the mouse each stores the line the screen shows (the open list's name,
// the emptied figure as Enter takes it), never what the cell held before.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <functional>

#include "core/context.h"
#include "core/query_helpers.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_columns.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "stock/adjustments/StkAdjScreen.h"
#include "stock/adjustments/stock_adj_document.h"
#include "support/box_recorder.h"
#include "support/every_screen.h"
#include "support/grid_typing.h"
#include "support/rate_fixture.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;
using testing_support::PressKey;
using testing_support::RateFixture;
using testing_support::TypeAtScannerSpeed;

// A way of asking the save: a key, an access key or the mouse.
struct Way {
    const char* what;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* button = nullptr;  // clicked with the mouse instead
};

void settle() {
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

void ask(const Way& way, QWidget* screen) {
    if (way.button) {
        auto* button = screen->findChild<QAbstractButton*>(QLatin1String(way.button));
        ASSERT_NE(button, nullptr) << way.button;
        testing_support::ClickWithMouse(button);
    } else {
        PressKey(way.key, way.modifiers);
    }
    QTest::qWait(150);  // an access key's click comes when its animation ends
    settle();
}

QVariant yearScalar(const QString& sql) {
    QSqlQuery query;
    EXPECT_TRUE(db::select(QLatin1String(db::cnYear), sql, {}, &query)) << sql.toStdString();
    return query.next() ? query.value(0) : QVariant();
}

class OpenCellSaves : public testing_support::InsideTheYearTest {
  protected:
    void TearDown() override {
        frmPayMode::setResponder({});
        InsideTheYearTest::TearDown();
    }

    template <typename Screen>
    Screen* open(const QString& name, const core::ScreenRequest& request = {}) {
        auto* screen = qobject_cast<Screen*>(window->OpenScreen(name, request, true));
        settle();
        return screen;
    }
    static void close(QWidget* screen) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) sub->close();
        settle();
    }

    // SOAP with a batch selling at 100 and stock to sell.
    static qint32 addSoap() {
        const core::WorkingContext& c = core::ctx();
        const qint32 prdId = RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", c.intNewId}, {"PrdName", "SOAP"}, {"PrdUnit1Id", 1}, {"LocId", 0}});
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", c.intNewId},
                                {"DocId", 134},
                                {"DocDate", "2010-04-01"},
                                {"PrdId", prdId},
                                {"PrdName", "SOAP"},
                                {"RetlCode", "SOAP1"},
                                {"UnitId", 1},
                                {"UnitName", "NOS"},
                                {"PurRate", 80},
                                {"MRPRate", 120},
                                {"SalRate", 100}});
        RateFixture::insertRow(db::cnYear, "OpStk", "OpStkId",
                               {{"NewId", c.intNewId},
                                {"OldId", c.intOldId},
                                {"DocId", 85},
                                {"PrdId", prdId},
                                {"Qty", 50},
                                {"Rate", 80}});
        return prdId;
    }

    // Keys typed on the grid's cell: the first opens its editor, the rest
    // go to whatever then has the keyboard.
    static void typeOnCell(platform::FlexGrid* grid, int row, int col, const QString& keys) {
        grid->setFocus();
        grid->setRow(row);
        grid->setCol(col);
        settle();
        TypeAtScannerSpeed(keys);
    }
};

// "SOAP" typed into line 1's item list of a cash bill and no Enter: the
// save takes the name as Enter would, so the payment asks for the line and
// the bill stores the line the grid shows.
TEST_F(OpenCellSaves, ANameLeftInTheCountersItemListIsTheLineSaved) {
    const qint32 soap = addSoap();
    testing_support::SetPaymentAccounts(core::ctx().intNewId, core::ctx().dtYrStart);
    testing_support::BoxRecorder boxes;
    const Way ways[] = {{"F11", Qt::Key_F11},
                        {"Alt+N", Qt::Key_N, Qt::AltModifier},
                        {"a click on Save, Next", Qt::Key_unknown, {}, "CmdSaveNext"}};
    int bills = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        FrmSalCounterTP* counter = open<FrmSalCounterTP>("FrmSalCounterTP", {1});
        ASSERT_NE(counter, nullptr);
        typeOnCell(counter->Fg, 1, sales::colPrdName, "SOAP");
        ASSERT_TRUE(counter->cmbPrd->isVisible());
        ASSERT_EQ(counter->cmbPrd->currentText(), "SOAP");
        QString payable;
        QStringList shown;
        frmPayMode::setResponder([&](frmPayMode& d) {
            payable = d.txtNetAmount->text();
            for (int col : {sales::colPrdName, sales::colQty, sales::colRate, sales::colAmount})
                shown << counter->Fg->TextMatrix(1, col);
            d.cmdSave->click();
        });
        ask(way, counter);
        EXPECT_EQ(payable, "100.00");
        EXPECT_EQ(shown, QStringList({"SOAP", "1.00", "100.00", "100.00"}));
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
        ASSERT_EQ(yearScalar("select count(*) from SP").toInt(), ++bills);
        EXPECT_EQ(yearScalar("select PrdId || '/' || Qty || '/' || Rate from SPDet where SPId = "
                             "(select max(SPId) from SP)")
                      .toString(),
                  QStringLiteral("%1/1.0/100.0").arg(soap));
        close(counter);
    }
}

// "SO" typed into line 1's item list and, the list dropped down, "SOAP"
// lit in it: Enter takes the highlighted entry, and the
// save's key asked with the list still dropped down takes it too, so the
// bill stores SOAP and no box asks about a product named "SO".
TEST_F(OpenCellSaves, TheSavesKeyTakesADroppedItemListsHighlightedEntryAsEnterDoes) {
    const qint32 soap = addSoap();
    testing_support::SetPaymentAccounts(core::ctx().intNewId, core::ctx().dtYrStart);
    testing_support::BoxRecorder boxes;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F11}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        FrmSalCounterTP* counter = open<FrmSalCounterTP>("FrmSalCounterTP", {1});
        ASSERT_NE(counter, nullptr);
        platform::GridComboEditor* list = counter->cmbPrd;
        typeOnCell(counter->Fg, 1, sales::colPrdName, "SO");
        ASSERT_TRUE(list->isVisible());
        if (!list->view()->isVisible()) PressKey(Qt::Key_F4);
        ASSERT_TRUE(list->view()->isVisible());
        const int row = list->findText("SOAP");
        ASSERT_GE(row, 0);
        // Lit as the mouse passing over it lights it.
        list->view()->setCurrentIndex(list->view()->model()->index(row, list->modelColumn()));
        ASSERT_EQ(list->view()->currentIndex().row(), row);
        ASSERT_EQ(list->currentText(), "SO");
        QStringList shown;
        frmPayMode::setResponder([&](frmPayMode& d) {
            shown << counter->Fg->TextMatrix(1, sales::colPrdName);
            d.cmdSave->click();
        });
        const int billsBefore = yearScalar("select count(*) from SP").toInt();
        ask({"", key}, counter);
        // Enter in the dropped list puts the highlighted entry in the box;
        // Enter again takes it into the line.
        if (key == Qt::Key_Return && list->isVisible()) {
            EXPECT_EQ(list->currentText(), "SOAP");
            ask({"", key}, counter);
        }
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
        EXPECT_FALSE(list->isVisible());
        if (key == Qt::Key_Return) {
            EXPECT_EQ(counter->Fg->TextMatrix(1, sales::colPrdName), "SOAP");
            EXPECT_EQ(counter->Fg->TextMatrix(1, sales::colPrdId).toInt(), soap);
        } else {
            EXPECT_EQ(shown, QStringList{"SOAP"});
            ASSERT_EQ(yearScalar("select count(*) from SP").toInt(), billsBefore + 1);
            EXPECT_EQ(yearScalar("select PrdId from SPDet where SPId = (select max(SPId) from SP)")
                          .toInt(),
                      soap);
        }
        frmPayMode::setResponder({});
        close(counter);
    }
}

// "SOAP" typed into a purchase line's product list and left open, the save
// asked with no party chosen: the name is taken into the line, the save is
// refused for the party, and the list is no longer shown over the line; the
// keyboard is in the party code.
TEST_F(OpenCellSaves, APurchaseRefusedAfterTakingAnOpenListLeavesNoListShown) {
    addSoap();
    const Way ways[] = {{"Alt+S", Qt::Key_S, Qt::AltModifier},
                        {"a click on Save", Qt::Key_unknown, {}, "CmdsavePrint"}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        auto* screen = open<purchase::FrmPurRetl>("FrmPurRetl", {1});
        ASSERT_NE(screen, nullptr);
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->CmdNew->click();
        settle();
        boxes.clear();
        typeOnCell(screen->Fg, 1, screen->GridColOf(purchase::kName), "SOAP");
        ASSERT_TRUE(screen->cmbPrd->isVisible());
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        settle();
        boxes.answer(platform::vbOK);
        boxes.answer(platform::vbOK);
        ask(way, screen);
        ASSERT_EQ(boxes.boxes().size(), 2);
        EXPECT_EQ(boxes.boxes()[0].prompt, "Please select the party.");
        EXPECT_EQ(boxes.boxes()[1].prompt, "This voucher not saved");
        EXPECT_EQ(screen->Fg->TextMatrix(1, screen->GridColOf(purchase::kName)), "SOAP");
        EXPECT_FALSE(screen->cmbPrd->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), screen->TxtParty);
        close(screen);
    }
}

// A rate emptied in its editor on an excess of stock and the document saved
// with the editor open: the line is stored with the rate the screen shows
// (Enter takes an empty rate as 0), not the 12.50 the cell held.
TEST_F(OpenCellSaves, ARateEmptiedInItsEditorIsTheRateSaved) {
    using namespace stock::adjustments;
    const Way ways[] = {{"Alt+S", Qt::Key_S, Qt::AltModifier},
                        {"a click on Save", Qt::Key_unknown, {}, "CmdSave"}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        auto* screen = open<StkAdjScreen>("FrmExcsStk");
        ASSERT_NE(screen, nullptr);
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->CmdNew->click();
        settle();
        boxes.clear();
        for (const auto& [col, keys] : {std::pair{cCode, "R01"}, {cQty, "4"}, {cRate, "12.50"}}) {
            typeOnCell(screen->Fg, 1, col, keys);
            PressKey(Qt::Key_Return);
        }
        ASSERT_EQ(screen->Fg->TextMatrix(1, cRate), "12.50");
        typeOnCell(screen->Fg, 1, cRate, " ");
        PressKey(Qt::Key_Backspace);
        ASSERT_TRUE(screen->txtGrid->isVisible());
        ASSERT_EQ(screen->txtGrid->text(), "");
        // The rate the screen shows as the save is asked (the emptied
        // editor over the cell), and the cell's as the save is told.
        const QString askedRate = screen->txtGrid->text();
        QString cellAtSave = "(no save)";
        boxes.whileNextBoxIsOpen([&] { cellAtSave = screen->Fg->TextMatrix(1, cRate); });
        boxes.answer(platform::vbOK);
        ask(way, screen);
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "Record Saved.");
        const double stored =
            yearScalar("select Rate from SF2 where SF1Id = (select max(SF1Id) from SF1)")
                .toDouble();
        EXPECT_EQ(stored, core::NumVal(askedRate));
        EXPECT_EQ(stored, core::NumVal(cellAtSave)) << "cell: " << cellAtSave.toStdString();
        close(screen);
    }
}

}  // namespace
