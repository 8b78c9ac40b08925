// Every product master that saves a name typed by the user refuses one
// holding a control character or a line or paragraph separator, in the
// masters' box, and writes nothing; the same name with a blank saves.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "catalogue_fixture.h"
#include "masters/products/FrmMGroupAddMaster.h"
#include "masters/products/FrmProductAddMaster.h"
#include "masters/products/PrdExtFldMstEntry.h"
#include "masters/products/frmAddPrdGrp.h"
#include "masters/products/frmPrdMst.h"
#include "masters/products/frmUnitEntry.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"

namespace {

namespace db = platform::db;
using testing_support::BoxRecorder;

class ProductNames : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addMain(1, "GARMENTS", "01");
        addSub(10, 1, "SHIRTS", "0101");
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdCaption"));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdCaption (PrdCapId, NewId, Cap1, Cap2, Cap3, Cap4, "
                             "Cap5) values (1, ?, 'Part1', 'Part2', '', '', '')",
                             {newId}));
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(db::exec(db::cnMst, QStringLiteral("Delete from PrdMst%1").arg(n)));
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (1, ?, 'CAP')",
                             {newId}));
        addProduct(100, 10, "CAP", "0101001", 1, 1);
    }
};

// One saver as the user meets it: what is typed where, and what the user
// answers to the boxes of a refusal and of a save.
// The text bound at every ? of the statement.
QVariantList atEvery(const QString& sql, const QString& text) {
    return QVariantList(sql.count(QLatin1Char('?')), text);
}

struct Saver {
    const char* name;
    QString field;  // the caption the refusal names
    std::function<void(const QString& typed)> typeAndSave;
    QList<int> answersWhenRefused;
    QList<int> answersWhenSaved;
    // Counts the rows holding the typed text (bound at every ?).
    QString storedSql;
};

TEST_F(ProductNames, EverySaverRefusesANameHoldingAControlCharacterAndWritesNothing) {
    const auto partsMaster = [](const QString& typed, bool rename) {
        products::frmPrdMst screen;
        screen.cmbPrdCat->setCurrentIndex(screen.cmbPrdCat->findData(1));
        screen.cmdShow->click();
        if (!rename) screen.cmdNew->click();  // else CAP, the first row, is shown
        screen.txtName->setText(typed);
        screen.cmdSave->click();
    };
    const Saver savers[] = {
        {"unit entry",
         "Unit name",
         [](const QString& typed) {
             products::frmUnitEntry entry(QString{});
             entry.txtUnit[0]->setText(typed);
             entry.txtUnit[1]->setText("KX");
             entry.Command1[0]->click();
         },
         {platform::vbOK},
         {platform::vbOK},
         "select count(*) from UnitMst where UnitName = ?"},
        // The part is refused as its box is left, before it is offered for
        // adding, and the product's save is then refused too: no part row
        // is left behind.
        {"product form part box",
         "Part2",
         [](const QString& typed) {
             products::FrmProductAddMaster form(true, 0, 10);
             form.cmbPrd[0]->setEditText("CAP");
             form.ValidatePart(1);
             form.cmbPrd[1]->setEditText(typed);
             form.ValidatePart(2);
             form.CmdSave->click();
         },
         {platform::vbOK, platform::vbOK},
         {platform::vbYes},
         "select (select count(*) from PrdMst2 where PrdName2 = ?) + "
         "(select count(*) from PrdMst where PrdName = 'CAP-' || ?)"},
        {"parts master, new name",
         "Part1",
         [&](const QString& typed) { partsMaster(typed, false); },
         {platform::vbOK},
         {platform::vbOK},
         "select count(*) from PrdMst1 where PrdName1 = ?"},
        // Renaming a part that a product uses rebuilds the product's name.
        {"parts master, rename with rebuild",
         "Part1",
         [&](const QString& typed) { partsMaster(typed, true); },
         {platform::vbOK},
         {platform::vbYes, platform::vbOK},
         "select (select count(*) from PrdMst1 where PrdName1 = ?) + "
         "(select count(*) from PrdMst where PrdName = ?)"},
        {"main group",
         "Main group name",
         [](const QString& typed) {
             products::FrmMGroupAddMaster dialog(true, 0);
             dialog.TxtName->setText(typed);
             dialog.CmdSave->click();
         },
         {platform::vbOK},
         {},
         "select count(*) from PrdGrpMn where PrdGrpMnName = ?"},
        {"sub group",
         "Product group name",
         [](const QString& typed) {
             products::frmAddPrdGrp dialog(true, 0, 1);
             dialog.TxtName->setText(typed);
             dialog.CmdSave->click();
         },
         {platform::vbOK},
         {},
         "select count(*) from PrdGrpMst where PrdGrpName = ?"},
        {"sub group code",
         "Product group code",
         [](const QString& typed) {
             products::frmAddPrdGrp dialog(true, 0, 1);
             dialog.TxtName->setText("JEANS");
             dialog.txtCode->setText(typed);
             dialog.CmdSave->click();
         },
         {platform::vbOK},
         {},
         "select count(*) from PrdGrpMst where PrdGrpCode = ?"},
        {"extra field",
         "Product extra field name",
         [](const QString& typed) {
             products::PrdExtFldMstEntry entry(QString{});
             entry.txtextname->setText(typed);
             entry.cmdsave->click();
         },
         {platform::vbOK},
         {platform::vbOK},
         "select count(*) from PrdFld where PrdFldName = ?"},
    };
    const QString refused[] = {"\t", "\r", QString(QChar(0x2028)), QString(QChar(0x2029))};
    int number = 0;
    for (const Saver& saver : savers) {
        // Each saver its own names, so that no save finds another's taken.
        const QString stem = QStringLiteral("N%1").arg(++number);
        for (const QString& character : refused) {
            SCOPED_TRACE(std::string(saver.name) + " with U+" +
                         QString::number(character[0].unicode(), 16).toStdString());
            const QString typed = stem + character + "X";
            BoxRecorder boxes;
            for (int answer : saver.answersWhenRefused) boxes.answer(answer);
            saver.typeAndSave(typed);
            EXPECT_EQ(count(db::cnMst, saver.storedSql, atEvery(saver.storedSql, typed)), 0);
            if (boxes.boxes().isEmpty()) {
                ADD_FAILURE() << "no box";
                continue;
            }
            const platform::BoxRequest& refusal = boxes.boxes().first();
            EXPECT_TRUE(refusal.prompt.startsWith(saver.field + " holds a control character"))
                << refusal.prompt.toStdString();
            EXPECT_EQ(refusal.title, "Validation message");
        }
        SCOPED_TRACE(std::string(saver.name) + " with a blank");
        BoxRecorder boxes;
        for (int answer : saver.answersWhenSaved) boxes.answer(answer);
        saver.typeAndSave(stem + " X");
        EXPECT_GE(count(db::cnMst, saver.storedSql, atEvery(saver.storedSql, stem + " X")), 1);
    }
    // No part was added for a product whose name was refused.
    EXPECT_EQ(count(db::cnMst, "select count(*) from PrdMst2"), 1);
}

}  // namespace
