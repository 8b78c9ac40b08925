#pragma once
// The second purchase screen on a company of a given code style (purchase
// rates kept), with the save fixture's supplier and two products, and a new
// purchase P/1 of its two lines typed in.

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <memory>

#include "purchase/purchase_save_fixture.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"

namespace pelor_testing {

// The label window: records the document it was handed.
struct LabelStandIn : QDialog {
    static inline int shown = 0;
    static inline qint32 spId = 0;
    int exec() override {
        ++shown;
        spId = property("lngSpId").toInt();
        return 0;
    }
};

class PelorTest : public purchase_testing::PurSaveTest {
  protected:
    void TearDown() override {
        screen.reset();
        PurSaveTest::TearDown();
    }
    purchase::pelor::FrmPurRetlPelor& openScreen(int mode = 1) {
        screen = std::make_unique<purchase::pelor::FrmPurRetlPelor>(mode);
        return *screen;
    }
    // A new purchase P/1 from the supplier with the fixture's two lines.
    purchase::pelor::FrmPurRetlPelor& typeNewPurchase(QChar style = u'3') {
        openStyled(style);
        purchase::pelor::FrmPurRetlPelor& w = openScreen();
        w.CmdNew->click();
        w.TxtDocPrefix->setText("P");
        w.TxtDocNo->setText("1");
        w.TxtDocNo_Validate();
        w.DTPDate->setDate(QDate(2024, 6, 1));
        w.DTPDueDate->setDate(QDate(2024, 6, 1));
        w.TxtParty->setText("MEH");
        EXPECT_TRUE(w.TxtParty_Validate());
        takeLines(w.document(), purchaseOf());
        w.ShowLines();
        w.ShowTotals();
        return w;
    }
    // A column of the saved lines in serial order, joined by blanks.
    QString savedLines(const QString& columns) {
        return yearValue("Select group_concat(" + columns +
                         ", ' ') from (Select * from SPDet order by SrNo)")
            .toString();
    }

    std::unique_ptr<purchase::pelor::FrmPurRetlPelor> screen;
};

}  // namespace pelor_testing
