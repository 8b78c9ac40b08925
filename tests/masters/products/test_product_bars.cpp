// The bars of the clean-up and the parts list: one step per product or name
// their run walks, seen as the user starts it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <memory>

#include "catalogue_fixture.h"
#include "core/clock.h"
#include "masters/products/frmPrdClean.h"
#include "masters/products/frmPrdMst.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::frmPrdClean;
using products::frmPrdMst;
using testing_support::BoxRecorder;

// A window ready for the click that runs it.
struct ReadyRun {
    // The window owns the two controls below it, so bar and button may be used only while this
    // pointer holds the window.
    std::unique_ptr<QWidget> window;
    QProgressBar* bar = nullptr;
    QAbstractButton* button = nullptr;
};

// Twelve unused products, each with a brand of its own in the first parts
// list.
class ProductBars : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        core::SetTodayForTests(QDate(2024, 7, 5));
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst1"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, "
                             "Cap5) values (1, ?, 'Brand', '', '', '', '')",
                             {newId}));
        // Round 1 writes brand 1, "BRAND 01", and product 101 that names it; round 12 ends with
        // "BRAND 12" and product 112. One brand for each product gives both runs the same length,
        // twelve.
        for (int i = 1; i <= kProducts; ++i) {
            const QString name = QStringLiteral("BRAND %1").arg(i, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(db::exec(db::cnMst,
                                 "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (?, ?, ?)",
                                 {i, newId, name}));
            addProduct(100 + i, 10, name, "", 1, i);
        }
    }
    void TearDown() override {
        core::SetTodayForTests({});
        CatalogueTest::TearDown();
    }
    static constexpr int kProducts = 12;
};

// The controls are read into locals before the return because a braced list is evaluated from left
// to right: once screen has been moved from, screen->PG would go through a null pointer.
ReadyRun CleanupList() {
    auto screen = std::make_unique<frmPrdClean>();
    QProgressBar* bar = screen->PG;
    QAbstractButton* start = screen->cmdStart;
    return {std::move(screen), bar, start};
}

// Start has to run before the select-all box is clicked, since the ticks go on rows that Start
// lists. Delete itself is left to the caller, so that its steps can be watched apart from those of
// the listing.
ReadyRun CleanupDelete() {
    auto screen = std::make_unique<frmPrdClean>();
    screen->cmdStart->click();
    screen->chkSelAll->click();
    QProgressBar* bar = screen->PG;
    QAbstractButton* remove = screen->cmdDelete;
    return {std::move(screen), bar, remove};
}

ReadyRun PartsList() {
    auto screen = std::make_unique<frmPrdMst>();
    // findData looks for the entry that carries the value 1, wherever it stands in the list.
    screen->cmbPrdCat->setCurrentIndex(screen->cmbPrdCat->findData(1));
    QProgressBar* bar = screen->pg;
    QAbstractButton* show = screen->cmdShow;
    return {std::move(screen), bar, show};
}

TEST_F(ProductBars, EachRunStepsThroughItsProductsOrNames) {
    const struct {
        const char* name;
        std::function<ReadyRun()> open;
        QList<int> answers;
    } cases[] = {
        {"parts list", PartsList, {}},
        {"clean-up list", CleanupList, {}},
        // Last: it deletes the products and their brands.
        {"clean-up delete", CleanupDelete, {platform::vbYes, platform::vbOK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyRun run = c.open();
        // The watcher is attached after open() has returned, so the listing done in CleanupDelete
        // does not count towards the steps of the delete.
        testing_support::BarSteps steps(run.bar);
        BoxRecorder boxes;
        // The answers are queued before the click because the boxes open while click() is still
        // running.
        for (int answer : c.answers) boxes.answer(answer);
        run.button->click();
        // At least twelve different values must be seen, which leaves room for a starting value
        // such as 0, while the bar must end full at exactly 12 of 12.
        EXPECT_GE(steps.distinct(), std::size_t(kProducts));
        EXPECT_EQ(run.bar->maximum(), kProducts);
        EXPECT_EQ(run.bar->value(), kProducts);
    }
}

}  // namespace
