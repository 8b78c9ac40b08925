// The product master in a child window of the main window, met with the
// mouse and the keyboard as the staff meet it: a click elsewhere while the
// first part is empty, Cancel and Close.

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
#include <QTest>

#include "catalogue_fixture.h"
#include "masters/products/frmFullPrdMst.h"
#include "platform/ui/whole_window.h"
#include "support/box_recorder.h"
#include "support/typing.h"

namespace {

namespace db = platform::db;
using products::frmFullPrdMst;
using testing_support::BoxRecorder;
using testing_support::TypeAtScannerSpeed;
using Mode = frmFullPrdMst::Mode;

class ProductMasterWindow : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        addMain(1, "GENERAL", "01");
        addSub(10, 1, "GENERAL", "0101");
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
    void TearDown() override {
        delete area;
        CatalogueTest::TearDown();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    QMainWindow main;
    QMdiArea* area = nullptr;
    QPointer<frmFullPrdMst> screen;
    QPointer<QMdiSubWindow> sub;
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
