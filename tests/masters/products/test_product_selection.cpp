// The product selection popup, played by a stand-in caller as the billing
// grid plays it: the text typed so far goes into txtPrd, the popup is shown
// over the grid's current cell, and txtPrdId, txtPrd and TxtUnit1 are read
// when it hides.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "catalogue_fixture.h"
#include "core/ui/screen_registry.h"
#include "login/frmLoginRtl.h"
#include "masters/products/FrmPrdSelect.h"
#include "masters/products/register_screens.h"
#include "platform/settings.h"
#include "platform/ui/twips.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using products::FrmPrdSelect;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;

// GARMENTS (SHIRTS: SHIRT-XL, SHIRT-M; CAPS: RED CAP) and TOYS (BALLS: BALL).
class Popup : public products_testing::CatalogueTest {
  protected:
    // The groups, products and units must be in place before the factory runs, because the popup
    // reads its lists when it is loaded and not when it is shown.
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addMain(2, "TOYS", "02");
        addSub(10, 1, "SHIRTS", "0101");
        addSub(11, 1, "CAPS", "0102");
        addSub(20, 2, "BALLS", "0201");
        // Emptied so that id 4 is free for SHIRT. Product 100 refers to it, and the popup shows it
        // in cmbPrd[0] once that product is chosen.
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdMst1"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (4, ?, 'SHIRT')",
                             {newId}));
        addProduct(100, 10, "SHIRT-XL", "0101001", 1, 4);
        addProduct(101, 10, "SHIRT-M", "0101002");
        addProduct(102, 11, "RED CAP", "0102001");
        addProduct(103, 20, "BALL", "0201001");
        ASSERT_TRUE(db::exec(db::cnMst, "Update PrdMst set PrdUnit1Id = 3 where PrdId = 100"));
        // Registering comes first, since FindScreen looks the popup up by its name. The factory
        // returns it hidden and ready for a caller.
        products::RegisterScreens();
        // As a login does.
        popup = static_cast<FrmPrdSelect*>(core::FindScreen("FrmPrdSelect")->factory({}));
        grid.setRowCount(3);
        grid.setColumnCount(4);
        grid.setCurrentCell(1, 2);
        caller.resize(600, 300);
        grid.setParent(&caller);
        grid.setGeometry(10, 10, 500, 200);
        caller.show();
    }
    void TearDown() override {
        FrmPrdSelect::setResponder({});
        // A Qt parent deletes its children, but grid is a member of the fixture, so it is taken
        // from caller before the two are destroyed.
        grid.setParent(nullptr);
        CatalogueTest::TearDown();
    }
    // The caller's side: shows the popup over the cell with the text typed.
    void pick(const QString& typed, const FrmPrdSelect::Responder& user) {
        // The text, the calling window and the grid are set before ShowModal, which needs them for
        // the opening text and the position. The responder plays the user and has to end the
        // showing by a choice or by Close; the answers are read from the popup afterwards.
        popup->txtPrd->setText(typed);
        popup->frmMe = &caller;
        popup->fgMe = &grid;
        FrmPrdSelect::setResponder(user);
        popup->ShowModal();
    }
    static QStringList items(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }

    // The one shared instance, the same that Instance returns. A later load fills it again, so
    // this pointer stays valid through a company change or a login.
    FrmPrdSelect* popup = nullptr;
    QWidget caller;
    QTableWidget grid;
};

TEST_F(Popup, OpensAsOneComboOverTheCellWithTheCallersText) {
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(popup, FrmPrdSelect::Instance());
    pick("S", [&](FrmPrdSelect& shown) {
        EXPECT_EQ(shown.CmbPrd->currentText(), "S");
        // The cursor stands behind the S with nothing selected, so further typing continues the
        // caller's text instead of replacing it.
        EXPECT_EQ(shown.CmbPrd->lineEdit()->cursorPosition(), 1);
        EXPECT_FALSE(shown.CmbPrd->lineEdit()->hasSelectedText());
        EXPECT_FALSE(shown.CmbPrd->isHidden());
        for (QWidget* hidden :
             {static_cast<QWidget*>(shown.CmbMGroup), static_cast<QWidget*>(shown.CmbGroup),
              static_cast<QWidget*>(shown.CmbPrdAdv)})
            EXPECT_TRUE(hidden->isHidden());
        EXPECT_EQ(shown.size(), shown.CmbPrd->size());
        EXPECT_EQ(shown.CmbPrd->pos(), QPoint(0, 0));
        // visualRect counts from the viewport's corner, so the viewport and not the grid turns it
        // into a screen position. TxtLeft holds the same x in twips.
        const QPoint cell =
            grid.viewport()->mapToGlobal(grid.visualRect(grid.currentIndex()).topLeft());
        EXPECT_EQ(shown.pos(), cell);
        EXPECT_EQ(shown.TxtLeft->text().toInt(), platform::PixelsToTwips(cell.x()));
        EXPECT_EQ(items(shown.CmbPrd), (QStringList{"BALL", "RED CAP", "SHIRT-M", "SHIRT-XL"}));
        // The name is found without regard to case, and txtPrd keeps it as typed. Unit 3 comes
        // from the update in SetUp; the missing second unit is answered as 0.
        shown.CmbPrd->setEditText("shirt-xl");
        QTest::keyClick(shown.CmbPrd->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(popup->txtPrdId->text(), "100");
    EXPECT_EQ(popup->txtPrd->text(), "shirt-xl");
    EXPECT_EQ(popup->TxtUnit1->text(), "3");
    EXPECT_EQ(popup->TxtPrdCode->text(), "0101001");
    EXPECT_EQ(popup->cmbPrd[0]->currentText(), "SHIRT");
    EXPECT_EQ(popup->TxtUnit2->text(), "0");
    EXPECT_TRUE(popup->isHidden());
}

TEST_F(Popup, AnUnknownNameIsRefusedAndCloseAnswersNoProduct) {
    pick("", [&](FrmPrdSelect& shown) {
        shown.CmbPrd->setEditText("RED CAP");
        shown.CmdSelect->click();
    });
    ASSERT_EQ(popup->txtPrdId->text(), "102");
    pick("X", [&](FrmPrdSelect& shown) {
        // An earlier answer does not survive the next showing.
        EXPECT_EQ(shown.txtPrdId->text(), "0");
        shown.CmbPrd->setEditText("NO SUCH THING");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // A refused name leaves the popup open with the id at 0, so the user still has to press
        // Close. Close then empties the name too, although the caller had passed X.
        shown.CmdSelect->click();
        EXPECT_EQ(boxes.last().prompt, "Product Not Found ?");
        EXPECT_EQ(boxes.last().title, "Product Selection");
        EXPECT_EQ(shown.txtPrdId->text(), "0");
        shown.CmdClose->click();
    });
    EXPECT_EQ(popup->txtPrdId->text(), "0");
    EXPECT_EQ(popup->txtPrd->text(), "");
    EXPECT_EQ(popup->TxtUnit1->text(), "0");
}

TEST_F(Popup, F2GroupsNarrowTheProducts) {
    pick("", [&](FrmPrdSelect& shown) {
        // F2 switches to the layout with both group boxes, where CmbPrdAdv takes the place of
        // CmbPrd. The LostFocus methods are called directly, as setting the text moves no focus.
        QTest::keyClick(shown.CmbPrd->lineEdit(), Qt::Key_F2);
        EXPECT_FALSE(shown.CmbMGroup->isHidden());
        EXPECT_FALSE(shown.CmbGroup->isHidden());
        EXPECT_EQ(shown.CmdF2->text(), "F2 - Norm&al");
        EXPECT_EQ(items(shown.CmbMGroup), (QStringList{"GARMENTS", "TOYS"}));
        shown.CmbMGroup->setEditText("garments");
        shown.CmbMGroup_LostFocus();
        EXPECT_EQ(items(shown.CmbGroup), (QStringList{"SHIRTS", "CAPS"}));
        EXPECT_TRUE(shown.CmbPrd->isHidden());
        // GARMENTS drops BALL, which belongs to TOYS; CAPS then leaves RED CAP alone.
        EXPECT_EQ(items(shown.CmbPrdAdv), (QStringList{"RED CAP", "SHIRT-M", "SHIRT-XL"}));
        shown.CmbGroup->setEditText("CAPS");
        shown.CmbGroup_LostFocus();
        EXPECT_EQ(items(shown.CmbPrdAdv), (QStringList{"RED CAP"}));
        shown.CmbPrdAdv->setCurrentIndex(0);
        shown.CmdSelect->click();
    });
    EXPECT_EQ(popup->txtPrdId->text(), "102");
    // The next showing starts in the normal layout again.
    pick("", [&](FrmPrdSelect& shown) {
        EXPECT_TRUE(shown.CmbMGroup->isHidden());
        EXPECT_EQ(shown.CmdF2->text(), "F2 - &Addvance");
        shown.CmdClose->click();
    });
}

TEST_F(Popup, AfterACompanyChangeOnlyThatCompanysProductsAreOffered) {
    const qint16 other = companies.addCompany("Beta Stores", QString(50, '0'));
    const qint16 otherYear = companies.addYear(other, QDate(2024, 4, 1), QDate(2025, 3, 31));
    // The product is written straight into the other company's master file, since the open
    // connection still belongs to the first company.
    CompanyFixture::exec(CompanyFixture::companyFile("M", other),
                         "Insert into PrdMst (PrdId, NewID, PrdName, PrdUnit1Id) values (500, ?, "
                         "'KITE', 1)",
                         {other});
    ASSERT_TRUE(CompanyFixture::openWorkingYear(other, otherYear));
    // The next login loads the popup again.
    core::FindScreen("FrmPrdSelect")->factory({});
    EXPECT_EQ(items(popup->CmbPrd), QStringList{"KITE"});
    EXPECT_TRUE(items(popup->CmbMGroup).isEmpty() || !items(popup->CmbMGroup).contains("GARMENTS"));
    pick("", [&](FrmPrdSelect& shown) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        shown.CmbPrd->setEditText("SHIRT-XL");
        shown.CmdSelect->click();
        EXPECT_EQ(boxes.last().prompt, "Product Not Found ?");
        shown.CmdClose->click();
    });
}

TEST_F(Popup, EachLoginReadsThePopupsListsAgain) {
    addProduct(104, 20, "KITE", "0201002");
    // The popup still shows the list from its last load. KITE appears only after the login, which
    // refills the same instance and leaves it hidden.
    EXPECT_FALSE(items(popup->CmbPrd).contains("KITE"));
    platform::settings::setValue("Login/InitialSuPassword", "Open Sesame");
    login::frmLoginRtl login(nullptr);
    login.txtPassword->setText("Open Sesame");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    login.cmdOK->click();
    EXPECT_EQ(boxes.last().title, "Login success.");
    EXPECT_EQ(FrmPrdSelect::Instance(), popup);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_TRUE(items(popup->CmbPrd).contains("KITE"));
}

}  // namespace
