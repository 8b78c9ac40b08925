#pragma once
// A new purchase voucher on the voucher screen, with the company's
// accounts for its footer amounts and helpers that type a voucher and read
// back what its save wrote.

#include <QSqlQuery>
#include <QStringList>

#include "voucher_screen_fixture.h"

namespace basic_testing {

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
            platform::db::cnSet, "TaxSet1", "TaxSet1Id",
            {{"NewId", newId}, {"OldId", oldId}, {"DocId", 8}, {"TaxDt", "2024-04-01 00:00:00"}});
        const std::pair<int, qint32> rows[] = {{1, disc}, {2, tax}, {5, add}, {6, less}};
        for (const auto& [valType, actId] : rows)
            if (actId > 0)
                AddRow(platform::db::cnSet, "TaxSet2", "TaxSet2Id",
                       {{"TaxSet1Id", set},
                        {"ValType", valType},
                        {"StaxType", ""},
                        {"ValActId", actId}});
    }
    // One line of 4 at 25 with a 10 % line discount: total 90.
    void typeVoucher() {
        screen->CmbParty->setEditText("Gupta Traders");
        ASSERT_TRUE(screen->CmbParty_Validate());
        at(1, purchase::variants::vcName);
        QTest::keyClick(screen->Fg, Qt::Key_Space);
        screen->cmbPrd->setEditText("Lux Soap");
        QTest::keyClick(screen->cmbPrd, Qt::Key_Return);
        typeCell(1, purchase::variants::vcQty, "4");
        typeCell(1, purchase::variants::vcRate, "25");
        typeCell(1, purchase::variants::vcDiscRate, "10");
    }
    // A saved voucher shown as the staff find it: its prefix and number
    // typed and the number box left with Enter, so that Edit wakes.
    void showSaved(qint32 spId) {
        screen->TxtDocNo->setFocus();
        screen->TxtDocPrefix->setText(
            value("Select DocPref from SP where SPId = ?", {spId}).toString());
        screen->TxtDocNo->setText(value("Select DocNo from SP where SPId = ?", {spId}).toString());
        QTest::keyClick(screen->TxtDocNo, Qt::Key_Return);
        ASSERT_EQ(screen->lngTrnId, spId);
        ASSERT_TRUE(screen->CmdEdit->isEnabled());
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
        if (!platform::db::select(platform::db::cnYear, sql, values, &query) || !query.next())
            return {};
        return query.value(0);
    }
    // The posting's lines as "tag:effect:amount", in tag order.
    QStringList postingOf(qint32 spId) {
        QSqlQuery query;
        EXPECT_TRUE(
            platform::db::select(platform::db::cnYear,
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

}  // namespace basic_testing
