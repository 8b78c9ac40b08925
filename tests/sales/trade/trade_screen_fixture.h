/*
 * Drives a real TradeDocScreen against the company and year that TradeTest sets up. A test first
 * stores what the screen will read, such as option text, saved documents and rated products, then
 * calls open and works the grid through at, typeCell and cell. Those three dereference the screen
 * pointer, which is null until open has run.
 */
#pragma once
// A trade document screen of one kind opened offscreen on a company with its
// year, with helpers that type into its grid as the staff do.

#include <QApplication>
#include <QTest>
#include <memory>

#include "core/context.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/trade/TradeDocScreen.h"
#include "support/document_fixture.h"
#include "support/grid_typing.h"
#include "support/rate_fixture.h"
#include "trade_fixture.h"

namespace trade_testing {

class TradeScreenTest : public TradeTest {
  protected:
    void SetUp() override {
        TradeTest::SetUp();
        setChallanOptions("112221222221000020020");
    }
    void TearDown() override {
        // The screen goes first, while the connections it may use are still open; the base
        // TearDown closes them.
        screen.reset();
        // The context outlives the test, so an id left here would reach the next one.
        core::ctx().lngShowTrnId = 0;
        TradeTest::TearDown();
    }

    void open(sales::trade::TradeKind kind) {
        screen = std::make_unique<sales::trade::TradeDocScreen>(kind);
        screen->show();
        // Key events and focus depend on an active window, which an offscreen run doesn't supply
        // by itself.
        QApplication::setActiveWindow(screen.get());
    }
    // The challan's entry-form option text (FormDef 'frmSalBilNew'); empty
    // removes the row.
    void setChallanOptions(const QString& ext1) {
        // The insert below uses the fixed id 900, so the row SetUp stored must be removed before
        // another text can replace it.
        platform::db::exec(platform::db::cnSet,
                           "Delete from FormDef where FormName = 'frmSalBilNew'");
        if (ext1.isEmpty()) return;
        ASSERT_TRUE(platform::db::exec(platform::db::cnSet,
                                       "Insert into FormDef (FormDefId, NewId, OldId, FormName, "
                                       "Ext1) values (900, ?, ?, 'frmSalBilNew', ?)",
                                       {newId, oldId, ext1}));
    }
    // A saved document of the kind with one line per amount.
    qint32 addDoc(qint16 docId, const QString& prefix, int number, const QString& date,
                  const QList<double>& rates = {100}) {
        QList<testing_support::DocumentLine> lines;
        // The number runs on across calls, so documents added in one test don't share item names.
        for (double rate : rates)
            lines.append({QStringLiteral("Item %1").arg(++items_), 1, rate, 0});
        // The document is stored with Act1Id 0; a test that needs a party must update the SP row
        // afterwards.
        return testing_support::DocumentFixture(newId, oldId)
            .addDocument(docId,
                         {{"DocPref", prefix}, {"DocNo", number}, {"DocDate", date}, {"Act1Id", 0}},
                         lines);
    }
    qint32 addProduct(const QString& name, const QString& code, double saleRate,
                      const QString& rateDate = "2024-04-01") {
        const qint32 prdId = companies.addProduct(newId, name, code);
        // The rate row has ActId 0, so it names no particular party, and by default it is dated
        // the first day of the year.
        testing_support::RateFixture::insertRow(platform::db::cnMst, "PrtyWRate", "PrtyWRateId",
                                                {{"NewId", newId},
                                                 {"PrdId", prdId},
                                                 {"RateDate", rateDate},
                                                 {"ActId", 0},
                                                 {"RateType", "1"},
                                                 {"SalRate", saleRate}});
        return prdId;
    }

    void at(int row, int col) { testing_support::MakeCurrent(screen->Fg, row, col); }
    // Types into a cell's text editor and presses Enter.
    void typeCell(int row, int col, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, col, text);
    }
    // Reads the text displayed in the grid, not the document behind it.
    QString cell(int row, int col) const { return screen->Fg->TextMatrix(row, col); }

    std::unique_ptr<sales::trade::TradeDocScreen> screen;

  private:
    int items_ = 0;
};

}  // namespace trade_testing
