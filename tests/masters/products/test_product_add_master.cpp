// The product entry form driven through its named controls, alone and from
// the explorer's product buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "catalogue_fixture.h"
#include "core/context.h"
#include "core/notifier.h"
#include "masters/products/FrmProductAddMaster.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/product_entry.h"
#include "support/box_recorder.h"
#include "support/name_texts.h"
#include "support/typing.h"

namespace {

namespace db = platform::db;
using products::FrmProductAddMaster;
using products::FrmProductMaster;
using testing_support::BoxRecorder;

// Gives the form a known catalogue: main group 1 with the sub groups SHIRTS (10) and CAPS (11),
// the product OLD CAP (100) with code 0102001 under CAPS, the parts CAP (key 4 in list 1) and RED
// (key 6 in list 3), and one extra field, Colour. With no caption row the parts are called Part1,
// Part2 and so on. Keys and codes expected by the tests follow from these rows: the next product
// is 101 and the next code under CAPS is 0102002.
class ProductForm : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        addSub(11, 1, "CAPS", "0102");
        addProduct(100, 11, "OLD CAP", "0102001");
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) "
                             "values (1, ?, 'Colour', '0')",
                             {newId}));
        for (const auto& [n, id, name] : {std::tuple{1, 4, "CAP"}, std::tuple{3, 6, "RED"}})
            ASSERT_TRUE(db::exec(db::cnMst,
                                 QString("Insert into PrdMst%1 (PrdId%1, NewID, PrdName%1) "
                                         "values (?, ?, ?)")
                                     .arg(n),
                                 {id, newId, name}));
    }
    void TearDown() override {
        // The responder is set on the class, not on one form, and captures locals of its test by
        // reference; left in place, a later form would call into a test that has ended.
        FrmProductAddMaster::setResponder({});
        CatalogueTest::TearDown();
    }
    // Types into a parts box and leaves it.
    static void typePart(FrmProductAddMaster& form, int n, const QString& text) {
        // Setting the text from code moves no focus, so the check made on leaving the box is
        // called directly. n counts from 1, the array from 0.
        form.cmbPrd[n - 1]->setEditText(text);
        form.ValidatePart(n);
    }
};

TEST_F(ProductForm, NewProductFromAProductNodeSavesAndIsReadyForTheNext) {
    FrmProductMaster explorer;
    explorer.NodeClick(explorer.NodeOf("'P100'"));
    ASSERT_TRUE(explorer.CmdPAdd->isEnabled());
    ASSERT_TRUE(explorer.CmdpEdit->isEnabled());
    QList<std::pair<qint32, QString>> offered;
    // The connection is kept because the notifier outlives this test: the lambda writes to a local
    // list, so it is disconnected right after the click.
    const QMetaObject::Connection listening =
        QObject::connect(&core::masterNotifier(), &core::MasterNotifier::productOffered,
                         [&](qint32 id, const QString& name) {
                             offered.append({id, name});
                         });
    BoxRecorder boxes;
    // Plays the user of the form that CmdPAdd opens. It has to finish with CmdCancel, as saving
    // leaves the form open for the next product, and the checks below the click depend on what it
    // did.
    FrmProductAddMaster::setResponder([&](FrmProductAddMaster& form) {
        EXPECT_EQ(form.windowTitle(), "Add/Edit Product Add Master");
        EXPECT_EQ(form.CboGroup->currentText(), "CAPS");
        EXPECT_EQ(form.cboMGroup->currentText(), "GARMENTS");
        EXPECT_EQ(form.txtCode->text(), "0102002");
        EXPECT_EQ(form.lbl[0]->text(), "Part1");
        // Typed in lower case, the part is matched with the stored CAP, and the product name takes
        // the stored spelling. The empty part 2 adds neither text nor a hyphen.
        typePart(form, 1, "cap");
        typePart(form, 2, "");
        typePart(form, 3, "RED");
        EXPECT_EQ(form.TxtName->text(), "CAP-RED");
        form.txtNameOL->setText("Laal topi");
        form.CmdSave->click();
        EXPECT_TRUE(form.blnAddOk);
        // Ready for the next product of the same sub group.
        EXPECT_EQ(form.TxtName->text(), "");
        EXPECT_EQ(form.cmbPrd[0]->currentText(), "");
        EXPECT_EQ(form.txtNameOL->text(), "");
        EXPECT_EQ(form.txtCode->text(), "0102003");
        // focusWidget() reports which child of the form has or would get the focus, so this works
        // without an active window.
        EXPECT_EQ(form.focusWidget(), form.cmbPrd[0]);
        form.CmdCancel->click();
    });
    explorer.CmdPAdd->click();
    QObject::disconnect(listening);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // Every open product list was offered the new product.
    EXPECT_EQ(offered, (QList<std::pair<qint32, QString>>{{101, "CAP-RED"}}));
    // The new key 101 follows 100. A part left empty is stored as 0 rather than Null.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 101 and PrdName = 'CAP-RED' and "
                    "PrdCode = '0102002' and PrdGrpId = 11 and PrdId1 = 4 and PrdId2 = 0 and "
                    "PrdId3 = 6 and PrdUnit1Id = 1 and Prdtype = '3'"),
              1);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdDetFld where PrdId = 101 and "
                    "PrdFldId = 1 and PrdFldVal = ''"),
              1);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMstOL where PrdId = 101 and "
                    "PrdName = 'Laal topi'"),
              1);
    // The explorer rebuilt its tree with the new product.
    EXPECT_NE(explorer.NodeOf("'P101'"), nullptr);
    EXPECT_EQ(explorer.lblPrd->text(), "Total Products = 2");
}

TEST_F(ProductForm, PartOneIsRequiredAndANewPartIsAddedCutOrRefused) {
    FrmProductAddMaster form(true, 0, 10);
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        typePart(form, 1, "");
        EXPECT_EQ(boxes.last().prompt, "Enter Part1 of the product.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
    }
    // Five characters over the limit of 40, so the stored entry and the text in the box have to
    // lose the last five.
    const QString longText = QString(45, 'B');
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        // The box takes at most 40 characters; pasted text is cut on adding.
        form.cmbPrd[1]->lineEdit()->setMaxLength(100);
        typePart(form, 2, longText);
        EXPECT_EQ(boxes.last().prompt,
                  "Part2 not found in the master.\nDo you want to add new one?");
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst2 where PrdName2 = ? and NewID = ?",
                    {longText.left(40), newId}),
              1);
    EXPECT_EQ(form.cmbPrd[1]->currentText(), longText.left(40));
    {
        BoxRecorder boxes;
        // On No the box is emptied, so no text without an entry in the parts list stays in the
        // form.
        boxes.answer(platform::vbNo);
        typePart(form, 4, "BLUE");
        EXPECT_EQ(form.cmbPrd[3]->currentText(), "");
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst4"), 0);
}

TEST_F(ProductForm, SaveRefusalsKeepTheFormAsTyped) {
    struct Case {
        const char* name;
        const char* conversion;
        const char* message;
        const char* focus;
    } cases[] = {
        {"OLD CAP", "", "This name already exists.", "TxtName"},
        {"NEW CAP", "abc", "Please enter numeric value for conversion.", "txtConv"},
    };
    // Each round opens a new form under CAPS, so nothing typed in one case reaches the next. OLD
    // CAP fails because product 100 has that name, abc because it is not a number; both put the
    // focus on the box at fault.
    for (const Case& c : cases) {
        FrmProductAddMaster form(true, 0, 11);
        form.TxtName->setText(c.name);
        form.txtConv->setText(c.conversion);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        form.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_FALSE(form.blnAddOk);
        EXPECT_EQ(form.TxtName->text(), c.name);
        EXPECT_EQ(form.focusWidget()->objectName(), c.focus);
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 1);
}

// A name or code pasted with a control character in it is refused, and the
// product is not saved.
TEST_F(ProductForm, ANameOrCodeHoldingAControlCharacterIsRefused) {
    // The NUL is joined in as a QChar because a C string literal would end there and leave just
    // NEW. U+2028, the line separator, is refused as well, though Unicode files it under
    // separators and not under controls. An empty code here means that the code offered by the
    // form is kept.
    const struct {
        QString name;
        QString code;
        QString nameOL;
        QString message;
        QString focus;
    } cases[] = {
        {"NEW" + QString(QChar(0)) + "CAP", "", "", "Product name holds a control character",
         "TxtName"},
        {"NEW\tCAP", "", "", "Product name holds a control character", "TxtName"},
        {"NEW CAP", "0102\r002", "", "Product code holds a control character", "txtCode"},
        {"NEW CAP", "", "Nayi\ttopi", "Second language name holds a control character",
         "txtNameOL"},
        {"NEW CAP", "", "Nayi" + QString(QChar(0x2028)) + "topi",
         "Second language name holds a control character", "txtNameOL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        FrmProductAddMaster form(true, 0, 11);
        form.TxtName->setText(c.name);
        if (!c.code.isEmpty()) form.txtCode->setText(c.code);
        form.txtNameOL->setText(c.nameOL);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        form.CmdSave->click();
        EXPECT_TRUE(boxes.last().prompt.startsWith(c.message)) << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_FALSE(form.blnAddOk);
        EXPECT_EQ(form.focusWidget()->objectName(), c.focus);
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 1);
}

// The save itself refuses the second-language name with a control
// character, whoever calls it; a script's marks are stored exactly.
TEST_F(ProductForm, TheSecondLanguageNameIsCheckedByTheSaveAndKeptExactly) {
    // Built by hand to go past the form's own checks; the tab in the second-language name must
    // make the save fail and leave only OLD CAP.
    products::ProductEntry refused;
    refused.name = "NEW CAP";
    refused.nameOL = "Nayi\ttopi";
    EXPECT_FALSE(products::SaveProductEntry(refused, newId, 0));
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 1);
    int n = 0;
    for (const QString& nameOL : testing_support::NamesInScript()) {
        SCOPED_TRACE(nameOL.toStdString());
        FrmProductAddMaster form(true, 0, 11);
        // Product names must be unique, so a running number keeps the rounds apart: NEW CAP 1, NEW
        // CAP 2 and so on.
        form.TxtName->setText(QStringLiteral("NEW CAP %1").arg(++n));
        form.txtNameOL->setText(nameOL);
        BoxRecorder noBoxes;
        form.CmdSave->click();
        EXPECT_TRUE(form.blnAddOk);
        EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMstOL where PrdName = ?", {nameOL}), 1);
    }
}

TEST_F(ProductForm, EditShowsTheProductInTheWorkingFontAndRefusesNumberControlWithStock) {
    // Set before the form is constructed, which has to pick the font up for its second-language
    // boxes.
    core::ctx().strFontName = "DejaVu Serif";
    core::ctx().intFontSize = 14;
    core::ctx().intFontBold = 1;
    // Part 1 is linked to entry 4 (CAP) and product control starts off, so ticking the box later
    // is a real change.
    ASSERT_TRUE(
        db::exec(db::cnMst, "Update PrdMst set PrdId1 = 4, PrdNoCtrl = '0' where PrdId = 100"));
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdMstOL (PrdMstOLID, PrdId, PrdName, PrdSpec) "
                         "values (1, 100, 'Purani topi', 'x')"));
    // One OpStk row in the year database counts as a transaction for product 100 and is enough to
    // block the change.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Insert into OpStk (OpStkId, NewId, OldId, PrdId) values (1, ?, ?, 100)",
                         {newId, oldId}));
    FrmProductAddMaster form(false, 100, 11);
    EXPECT_EQ(form.TxtName->text(), "OLD CAP");
    EXPECT_EQ(form.txtCode->text(), "0102001");
    EXPECT_EQ(form.cmbPrd[0]->currentText(), "CAP");
    EXPECT_EQ(form.txtNameOL->text(), "Purani topi");
    EXPECT_EQ(form.txtNameOL->font().family(), "DejaVu Serif");
    EXPECT_EQ(form.txtNameOL->font().pointSize(), 14);
    EXPECT_TRUE(form.txtSpecOL->font().bold());
    form.ChEnbCtrl->setChecked(true);
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    form.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Transactions found for product. Can not enable Product Control.");
    form.ChEnbCtrl->setChecked(false);
    form.TxtName->setText("CAP OLD");
    // F12 in any box saves.
    QTest::keyClick(form.txtSpec, Qt::Key_F12);
    EXPECT_TRUE(form.blnAddOk);
    // The form was opened with false for an edit; after saving it has switched to adding.
    EXPECT_TRUE(form.blnAdd);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdMst where PrdId = 100 and PrdName = "
                    "'CAP OLD' and PrdId1 = 4"),
              1);
    // Still one row: saving an edit must not add a second one for the same product.
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMstOL where PrdId = 100"), 1);
}

TEST_F(ProductForm, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
    FrmProductAddMaster form(true, 0, 11);
    typePart(form, 1, "CAP");
    // Another write holds the masters connection's transaction open, so the
    // save cannot begin its own.
    ASSERT_TRUE(db::exec(db::cnMst, "BEGIN"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    form.CmdSave->click();
    // The outer transaction is closed before the count, so that the count looks at what is really
    // stored.
    ASSERT_TRUE(db::exec(db::cnMst, "ROLLBACK"));
    EXPECT_EQ(boxes.last().prompt, "\r\nData not saved, try saving later on");
    EXPECT_EQ(boxes.last().title, "Help message - Save bill after some time");
    EXPECT_FALSE(form.blnAddOk);
    EXPECT_EQ(form.TxtName->text(), "CAP");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), 1);
}

// A part typed fast is asked about only when it is left, and a save is
// followed by no box at all.
TEST_F(ProductForm, APartIsCheckedWhenLeftAndASaveRaisesNoBox) {
    FrmProductAddMaster form(true, 0, 10);
    // Key events reach the box only if the form is shown and active and the box has the focus, so
    // these steps come before the typing; processEvents lets the focus change take effect.
    form.show();
    QApplication::setActiveWindow(&form);
    form.cmbPrd[0]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    BoxRecorder boxes;
    testing_support::TypeAtScannerSpeed("Basmati");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(form.cmbPrd[0]->currentText(), "Basmati");
    boxes.answer(platform::vbYes);
    testing_support::PressKey(Qt::Key_Tab);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Part1 not found in the master.\nDo you want to add new one?");
    // Taken after the part was added, so that the rise by one can come only from the save.
    const qint64 before = count(db::cnMst, "Select count(*) from PrdMst");
    form.CmdSave->click();
    QCoreApplication::processEvents();
    // The count stays at the one box raised by Tab, so neither the save nor the events after it
    // raised another.
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdMst"), before + 1);
}

}  // namespace
