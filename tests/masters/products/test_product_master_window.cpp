// The product master in a child window of the main window, met with the
// mouse and the keyboard as the staff meet it: the groups of a new company
// chosen with the keys, a click elsewhere while the first part is empty,
// Cancel and Close.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "catalogue_fixture.h"
#include "core/connections.h"
#include "masters/products/frmFullPrdMst.h"
#include "platform/ui/whole_window.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "support/typing.h"

namespace {

namespace db = platform::db;
using products::frmFullPrdMst;
using testing_support::BoxRecorder;
using testing_support::PressKey;
using testing_support::TypeAtScannerSpeed;
using Mode = frmFullPrdMst::Mode;

static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The screen shown in a child window of a main window of the size the shops
// use, as the main window's menu shows it.
struct ScreenInWindow {
    ScreenInWindow() {
        area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(1366, 698);
        main.show();
        screen = new frmFullPrdMst;
        sub = platform::OpenWhole(area, screen);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        area->setActiveSubWindow(sub);
        QApplication::setActiveWindow(&main);
        settle();
    }
    ~ScreenInWindow() { delete area; }

    QMainWindow main;
    QMdiArea* area = nullptr;
    QPointer<frmFullPrdMst> screen;
    QPointer<QMdiSubWindow> sub;
};

// A company just made, with only the groups it is made with: the main group
// "GENERAL" and its sub group "GENERAL".
class NewCompanyProductMaster : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("New Shop", QString(50, '0'));
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
        window = std::make_unique<ScreenInWindow>();
    }
    void TearDown() override {
        window.reset();
        core::lists().closeAll();
    }
    frmFullPrdMst& screen() { return *window->screen; }

    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    qint16 newId = 0;
    std::unique_ptr<ScreenInWindow> window;
};

TEST_F(NewCompanyProductMaster, TheShippedGroupsChosenWithTheKeysTakeANewProduct) {
    // The sub group list offers the first main group's sub groups from the start.
    ASSERT_EQ(screen().CboGroup->count(), 1);
    // Each group found in its dropped list by its first letter and the list
    // left with Tab, or moved to with Down, taken with Enter and left with
    // Enter.
    struct Case {
        const char* product;
        QList<Qt::Key> keys;
        const char* code;
    };
    const Case cases[] = {{"Tea", {Qt::Key_G, Qt::Key_Tab}, "0101001"},
                          {"Coffee", {Qt::Key_Down, Qt::Key_Return, Qt::Key_Return}, "0101002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Cancel starts afresh, on the main group with its list dropped.
        screen().CmdCancel->click();
        settle();
        ASSERT_TRUE(screen().cboMGroup->view()->isVisible());
        for (QComboBox* list : {screen().cboMGroup, screen().CboGroup}) {
            for (Qt::Key key : c.keys) PressKey(key);
            EXPECT_EQ(list->currentText(), "GENERAL");
        }
        BoxRecorder boxes;
        screen().CmdNew->click();
        settle();
        ASSERT_EQ(screen().mode(), Mode::New);
        EXPECT_EQ(screen().txtCode->text(), c.code);
        boxes.answer(platform::vbYes);
        TypeAtScannerSpeed(QLatin1String(c.product));
        PressKey(Qt::Key_Return);
        screen().CmdSave->click();
        QSqlQuery row;
        ASSERT_TRUE(db::select(db::cnMst,
                               "Select PrdCode, PrdGrpId from PrdMst where NewID = ? and "
                               "PrdName = ?",
                               {newId, QLatin1String(c.product)}, &row));
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), c.code);
        EXPECT_EQ(row.value(1).toInt(), 1);
    }
}

TEST_F(NewCompanyProductMaster, TheListDroppedOnEntryLiesBelowItsBoxWhichShowsNoGroupYet) {
    screen().CmdCancel->click();
    settle();
    QComboBox* box = screen().cboMGroup;
    const QWidget* list = box->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->geometry().top(), box->mapToGlobal(QPoint(0, box->height())).y() - 1);
    EXPECT_EQ(box->currentText(), "");
}

TEST_F(NewCompanyProductMaster, AMainGroupWithoutSubGroupsIsRefusedEachTimeItsListIsLeft) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) "
                         "values (2, ?, 'EMPTY', '02')",
                         {newId}));
    window = std::make_unique<ScreenInWindow>();
    screen().CmdCancel->click();
    settle();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    PressKey(Qt::Key_E);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        PressKey(Qt::Key_Tab);
        settle();
        ASSERT_EQ(boxes.boxes().size(), attempt);
        EXPECT_EQ(boxes.last().prompt, "There are no SubGroups under this group.");
        EXPECT_TRUE(screen().cboMGroup->hasFocus());
    }
    EXPECT_EQ(screen().cboMGroup->currentText(), "EMPTY");
}

class ProductMasterWindow : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        addMain(1, "GENERAL", "01");
        addSub(10, 1, "GENERAL", "0101");
        window = std::make_unique<ScreenInWindow>();
        screen = window->screen;
        area = window->area;
    }
    void TearDown() override {
        window.reset();
        CatalogueTest::TearDown();
    }
    // The groups chosen and New pressed: the caret stands in the first part.
    void startNewProduct() {
        screen->cboMGroup->setCurrentIndex(0);
        screen->ValidateMainGroup();
        screen->CmdNew->click();
        settle();
        ASSERT_EQ(screen->mode(), Mode::New);
        ASSERT_TRUE(screen->cmbPrd[0]->hasFocus());
    }
    void clickOn(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        settle();
    }

    std::unique_ptr<ScreenInWindow> window;
    QMdiArea* area = nullptr;
    QPointer<frmFullPrdMst> screen;
};

TEST_F(ProductMasterWindow, AClickOnTheNameWithPart1EmptyShowsNoBoxAndTheTypingLandsInPart1) {
    startNewProduct();
    BoxRecorder noBoxes;
    clickOn(screen->TxtName);
    EXPECT_TRUE(screen->cmbPrd[0]->hasFocus());
    TypeAtScannerSpeed("Tata ");
    EXPECT_EQ(screen->cmbPrd[0]->currentText(), "Tata ");
    EXPECT_EQ(screen->TxtName->text(), "");
}

TEST_F(ProductMasterWindow, LeavingPart1EmptyByTabStillTellsWhy) {
    startNewProduct();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    testing_support::PressKey(Qt::Key_Tab);
    settle();
    EXPECT_EQ(boxes.last().prompt, "Enter Part1 of the product.");
    EXPECT_TRUE(screen->cmbPrd[0]->hasFocus());
}

TEST_F(ProductMasterWindow, CancelAndCloseWorkWhateverPart1Holds) {
    for (const char* part : {"", "NEWPART"}) {
        SCOPED_TRACE(part);
        startNewProduct();
        TypeAtScannerSpeed(QLatin1String(part));
        BoxRecorder noBoxes;
        clickOn(screen->CmdCancel);
        EXPECT_EQ(screen->mode(), Mode::Idle);
    }
    startNewProduct();
    screen->cmbPrd[0]->hidePopup();
    settle();
    BoxRecorder boxes;
    // No: the screen stays as it was, Part1's list not dropped open anew
    // under the box, where it would take the keys meant for the box.
    boxes.answer(platform::vbNo);
    clickOn(screen->CmdClose);
    EXPECT_FALSE(screen->cmbPrd[0]->view()->isVisible());
    EXPECT_EQ(screen->mode(), Mode::New);
    boxes.clear();
    boxes.answer(platform::vbYes);
    clickOn(screen->CmdClose);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to quit?");
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

}  // namespace
