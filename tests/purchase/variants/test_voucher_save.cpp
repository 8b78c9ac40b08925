// The purchase voucher's save through its screen: its checks, the voucher
// stored as type 8 with its lines' discounts, the footer amounts posted to
// the accounts of the voucher's tax-account definition, and "Don't Update
// Stock".

#include <QCheckBox>
#include <QSqlQuery>

#include "voucher_screen_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherScreenTest;
namespace db = platform::db;

class VoucherSaveTest : public VoucherScreenTest {
  protected:
    void SetUp() override {
        VoucherScreenTest::SetUp();
        openScreen();
        soap = product("Lux Soap", "LX1");
        gupta = supplier("Gupta Traders");
        for (qint32* account : {&discAct, &taxAct, &addAct, &lessAct})
            *account = supplier(QStringLiteral("Account %1").arg(account - &discAct), 9);
        startNew();
    }
    // The voucher's tax-account definition; an account of 0 is not defined.
    void definition(qint32 disc, qint32 tax, qint32 add, qint32 less) {
        const qint32 set = AddRow(
            db::cnSet, "TaxSet1", "TaxSet1Id",
            {{"NewId", newId}, {"OldId", oldId}, {"DocId", 8}, {"TaxDt", "2024-04-01 00:00:00"}});
        const std::pair<int, qint32> rows[] = {{1, disc}, {2, tax}, {5, add}, {6, less}};
        for (const auto& [valType, actId] : rows)
            if (actId > 0)
                AddRow(db::cnSet, "TaxSet2", "TaxSet2Id",
                       {{"TaxSet1Id", set},
                        {"ValType", valType},
                        {"StaxType", ""},
                        {"ValActId", actId}});
    }
    // One line of 4 at 25 with a 10 % line discount: total 90.
    void typeVoucher() {
        screen->CmbParty->setEditText("Gupta Traders");
        ASSERT_TRUE(screen->CmbParty_Validate());
        at(1, vcName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText("Lux Soap");
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
        typeCell(1, vcQty, "4");
        typeCell(1, vcRate, "25");
        typeCell(1, vcDiscRate, "10");
    }
    void footer(const char* disc, const char* tax, const char* add, const char* less) {
        QLineEdit* boxes[] = {screen->TxtDiscVal, screen->TxtSTaxVal, screen->TxtAOVal,
                              screen->TxtLOVal};
        const char* values[] = {disc, tax, add, less};
        for (int i = 0; i < 4; ++i) {
            boxes[i]->setFocus();
            boxes[i]->selectAll();
            QTest::keyClicks(boxes[i], values[i]);
        }
    }
    static QVariant value(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!db::select(db::cnYear, sql, values, &query) || !query.next()) return {};
        return query.value(0);
    }
    // The posting's lines as "tag:effect:amount", in tag order.
    QStringList postingOf(qint32 spId) {
        QSqlQuery query;
        EXPECT_TRUE(db::select(db::cnYear,
                               "Select ChqNo, ActEffect, Amt from File2 where File1Id = (Select "
                               "File1Id from SP where SPId = ?) order by ChqNo",
                               {spId}, &query));
        QStringList lines;
        while (query.next())
            lines << QStringLiteral("%1:%2:%3")
                         .arg(query.value(0).toString(), query.value(1).toString())
                         .arg(query.value(2).toDouble());
        return lines;
    }

    qint32 soap = 0, gupta = 0, discAct = 0, taxAct = 0, addAct = 0, lessAct = 0;
};

TEST_F(VoucherSaveTest, WithAllFourAccountsThePurchaseLineIsTheGross) {
    definition(discAct, taxAct, addAct, lessAct);
    typeVoucher();
    footer("10", "4.5", "2", "1");
    EXPECT_EQ(screen->LblGross->text(), "90.00");
    EXPECT_EQ(screen->LblNet->text(), "85.50");
    screen->CmdSave_Click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 spId = screen->lngTemp;
    EXPECT_EQ(value("Select DocId from SP where SPId = ?", {spId}).toInt(), 8);
    EXPECT_EQ(value("Select DocId from File1 where File1Id = (Select File1Id from SP where SPId "
                    "= ?)",
                    {spId})
                  .toString(),
              "8");
    EXPECT_EQ(value("Select DocAmt from File1 where File1Id = (Select File1Id from SP where "
                    "SPId = ?)",
                    {spId})
                  .toDouble(),
              85.5);
    EXPECT_EQ(
        value("Select Disc1Rate || '/' || Disc1Val from SPDet where SPId = ?", {spId}).toString(),
        "10.0/10.0");
    EXPECT_EQ(postingOf(spId), QStringList({":1:90", "6:2:10", "7:1:4.5", "8:1:2", "9:2:1"}));
    EXPECT_EQ(value("Select count(*) from SF2 where SF1Id = (Select SF1Id from SF1 where DocId "
                    "= 8)")
                  .toInt(),
              1);
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
}

TEST_F(VoucherSaveTest, ADiscountWithoutItsAccountStaysInThePurchaseLine) {
    definition(0, taxAct, 0, 0);
    typeVoucher();
    footer("10", "0", "0", "0");
    screen->CmdSave_Click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(postingOf(screen->lngTemp), QStringList({":1:80"}));
}

TEST_F(VoucherSaveTest, DontUpdateStockWritesNoStock) {
    typeVoucher();
    screen->ChkUpStk->setChecked(true);
    screen->CmdSave_Click();
    ASSERT_TRUE(screen->blnSaved);
    EXPECT_EQ(value("Select count(*) from SF2").toInt(), 0);
    EXPECT_EQ(value("Select UpStk from SP where SPId = ?", {screen->lngTemp}).toString(), "2");
}

TEST_F(VoucherSaveTest, TheChecksRefuseInTheirOrder) {
    boxes.answer(platform::vbOK);
    screen->CmdSave_Click();
    EXPECT_EQ(boxes.last().prompt, "Please select the party.");
    EXPECT_FALSE(screen->blnSaved);
    typeVoucher();
    typeCell(1, vcDiscRate, "100");
    boxes.answer(platform::vbOK);
    screen->CmdSave_Click();
    EXPECT_EQ(boxes.last().prompt, "Total Amount can not be zero.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_FALSE(screen->blnSaved);
    EXPECT_EQ(value("Select count(*) from SP").toInt(), 0);
}

}  // namespace
