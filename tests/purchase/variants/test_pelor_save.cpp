// The second purchase screen's save of a purchase: the live save under this
// screen's rules (no bill-wise step, no extra fields, style 7 uncoded, the
// MRP required, the quantity as the label count) and the labels after
// "S&ave && Print Label (F12)".

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "pelor_fixture.h"
#include "platform/msgbox.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase::pelor;
using namespace purchase_testing;
using pelor_testing::LabelStandIn;
using testing_support::BoxRecorder;

class PelorSave : public pelor_testing::PelorTest {
  protected:
    QString savedTypedCodes(QChar style);
    // A new document of the mode, prefix/1 dated 1 June, with the fixture's
    // two lines.
    FrmPurRetlPelor& typeNewDocument(int mode, const QString& prefix, QChar style) {
        openStyled(style);
        FrmPurRetlPelor& w = openScreen(mode);
        w.CmdNew->click();
        w.TxtDocPrefix->setText(prefix);
        w.TxtDocNo->setText("1");
        w.TxtDocNo_Validate();
        w.DTPDate->setDate(QDate(2024, 6, 1));
        takeLines(w.document(), purchaseOf(w.CurDocId(), prefix));
        return w;
    }
    qint32 spOf(int docId) {
        return yearValue("Select SPId from SP where DocId = ?", {docId}).toInt();
    }
};

// Posted and balanced as the live purchase, but with no bill-wise step; each
// line's quantity is its label count.
TEST_F(PelorSave, APurchaseIsPostedWithoutBillWiseAndCountsItsLabels) {
    FrmPurRetlPelor& w = typeNewPurchase();
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 134 and Act1Id = ?", {supplier}), 1);
    EXPECT_EQ(savedLines("PrdId || ':' || cast(QtyLbl as integer)"),
              QString("%1:3 %2:10").arg(shirt).arg(soap));
    EXPECT_EQ(billWiseShown, 0);
    EXPECT_EQ(yearValue("Select Act1Id || '/' || CNTId from SP").toString(),
              QString("%1/0").arg(supplier));
    EXPECT_EQ(savedLines("'[' || RgEntNo || ']'"), "[] []");
    EXPECT_EQ(yearCount("Select count(*) from AgA1"), 0);
    const qint32 spId = yearValue("Select SPId from SP").toInt();
    EXPECT_DOUBLE_EQ(yearValue("Select DocAmt from File1 where File1Id = (Select EngnFrTrnId from "
                               "MdlsDefM where EngnId = 1 and MdlFrTrnId = ?)",
                               {spId})
                         .toDouble(),
                     440);
}

// A purchase under the style with codes typed on both lines: the codes
// saved.
QString PelorSave::savedTypedCodes(QChar style) {
    FrmPurRetlPelor& w = typeNewPurchase(style);
    w.document().line(1).set(kCode, "TYPED1");
    w.document().line(2).set(kCode, "8901234567890");
    w.ShowLines();
    w.CmdsavePrint->click();
    EXPECT_TRUE(w.blnSaved);
    return savedLines("'[' || RetlCode || ']'");
}

TEST_F(PelorSave, StyleSevenSavesNoCodeTypedOrNot) {
    EXPECT_EQ(savedTypedCodes(u'7'), "[] []");
}

TEST_F(PelorSave, BarCodesTypedUnderStyleSixAreKept) {
    EXPECT_EQ(savedTypedCodes(u'6'), "[TYPED1] [8901234567890]");
}

// The MRP is checked after the amount, line by line, here only.
TEST_F(PelorSave, ALineWithoutMRPIsRefusedAtItsRow) {
    FrmPurRetlPelor& w = typeNewPurchase();
    w.document().line(2).setAmt(kMRP, 0);
    EXPECT_FALSE(ValidatePurDoc(w.document(), creditHeader(), 0).refused());
    const PurRefusal refusal = ValidatePurDoc(w.document(), creditHeader(), 0, true);
    EXPECT_EQ(refusal.message, "MRP can not be zero.");
    EXPECT_EQ(refusal.title, "Validation Message");
    EXPECT_EQ(refusal.row, 2);
    w.document().line(1).setAmt(kAmount, 0);
    EXPECT_EQ(ValidatePurDoc(w.document(), creditHeader(), 0, true).message,
              "Amount can not be zero.");
    w.document().line(1).setAmt(kAmount, 240);

    w.ShowLines();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    w.CmdsavePrint->click();
    EXPECT_FALSE(w.blnSaved);
    ASSERT_EQ(boxes.boxes().size(), 1) << "the refusal alone, no \"This voucher not saved\"";
    EXPECT_EQ(boxes.boxes()[0].prompt, "MRP can not be zero.");
    EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
}

// A unit id past 16 bits reaches the code rows and the code register whole.
TEST_F(PelorSave, UnitIdsPastSixteenBitsReachTheCodeRowsAndTheRegister) {
    FrmPurRetlPelor& w = typeNewPurchase(u'2');
    insert("cnSet", "CodeSet", "CodeSetId",
           {{"NewId", core::ctx().intNewId}, {"PrdCdLen", 4}, {"PrtyCdLen", 3}, {"RateCdLen", 2}});
    for (int row = 1; row <= 2; ++row) w.document().line(row).set(kUnitId, "70000");
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearCount("Select count(*) from PrdEntDet where UnitId = 70000"), 2);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where UnitId = 70000"), 2);
}

// Both documents of one number (the next free one), their stock and links;
// under style 7 no code; the wholesale method and percentage in PrdExt5.
TEST_F(PelorSave, AConversionWritesItsOutputAndInputUnderTheNextFreeNumber) {
    FrmPurRetlPelor& w = typeNewDocument(2, "C", u'7');
    addDocument(200, "C", 1, 0);
    w.txtPrdCode->setText("so1");
    ASSERT_TRUE(w.txtPrdCode_Validate());
    w.txtQtyIn->setText("4");
    PurLine& first = w.document().line(1);
    first.set(kSaleMethod, kMarkUp);
    first.set(kWsMethod, kDiscOnMRP);
    first.set(kWsPct, "12.50");
    w.ShowLines();
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearValue("Select group_concat(DocId || ' ' || DocPref || DocNo, ', ') from (Select "
                        "* from SP where DocNo = 2 order by DocId)")
                  .toString(),
              "200 C2, 201 C2");
    const qint32 out = yearValue("Select SPId from SP where DocId = 200 and DocNo = 2").toInt();
    EXPECT_EQ(yearCount("Select count(*) from SF1"), 2);
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 3);
    EXPECT_EQ(yearCount("Select count(*) from MdlsDefM where EngnId = 2"), 2);
    EXPECT_EQ(yearCount("Select count(*) from File1"), 0);
    EXPECT_EQ(yearValue("Select group_concat('[' || RetlCode || '] ' || Qty || ' ' || Qty3 || ' ' "
                        "|| Qty2 || ' ' || QtyLbl || ' ' || PrdExt5, ', ') from (Select * from "
                        "SPDet where SPId = ? order by SrNo)",
                        {out})
                  .toString(),
              "[] 3.0 1.0 1.0 3.0 1212.50, [] 10.0 0.0 0.0 10.0 2");
    EXPECT_EQ(yearValue("Select group_concat(Qty, ' ') from (Select SF2.Qty from SF2, MdlsDefM "
                        "where SF2.SF1Id = MdlsDefM.EngnFrTrnId and MdlsDefM.MdlFrTrnId = ? "
                        "order by SF2.SrNo)",
                        {out})
                  .toString(),
              "5.0 10.0")
        << "quantity, free and wastage move in";
}

// No stock, posting or links; a typed code another document holds is kept
// as typed; an edit rewrites the rows under their ids and the code's row.
TEST_F(PelorSave, ABarCodeDocumentMovesNothingAndAnEditKeepsItsIds) {
    FrmPurRetlPelor& w = typeNewDocument(3, "B", u'6');
    addLine(addDocument(134, "P", 9, supplier), soap, 20, 25, "HELD");
    w.document().line(1).set(kCode, "HELD");
    w.ShowLines();
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    const qint32 spId = spOf(203);
    for (const char* table : {"SF1", "SF2", "File1", "File2", "MdlsDefM"})
        EXPECT_EQ(yearCount(QString("Select count(*) from %1").arg(table)), 0) << table;
    EXPECT_EQ(
        yearValue("Select RetlCode || ' ' || QtyLbl from SPDet where SPId = ? and SrNo = 1", {spId})
            .toString(),
        "HELD 3.0");
    const QString detIds =
        yearValue("Select group_concat(SPDetId) from SPDet where SPId = ?", {spId}).toString();

    w.TxtDocPrefix->setText("B");
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    w.CmdEdit->click();
    ASSERT_TRUE(w.EditDoc());
    w.document().line(1).setAmt(kMRP, 150);
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(spOf(203), spId);
    EXPECT_EQ(
        yearValue("Select group_concat(SPDetId) from SPDet where SPId = ?", {spId}).toString(),
        detIds);
    EXPECT_EQ(count("cnCD", "Select count(*) from CDMst where DocId = 203 and RetlCode = 'HELD'"),
              1);
    EXPECT_DOUBLE_EQ(
        value("cnCD", "Select MRPRate from CDMst where DocId = 203 and RetlCode = 'HELD'")
            .toDouble(),
        150);
}

// Line serials of six digits (four for a line without a code), and a
// purchase without charge accounts keeps ten zeros for them.
TEST_F(PelorSave, SerialsArePaddedAndNoChargeAccountsAreTenZeros) {
    FrmPurRetlPelor& w = typeNewPurchase();
    w.document().line(1).set(kCode, "SH1");
    w.ShowLines();
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(savedLines("PrdExt4"), "000001 0002");
    EXPECT_EQ(yearValue("Select TPTName from SP").toString(), "0000000000");
}

TEST_F(PelorSave, ABarCodeDocumentsSerialsAreSixDigits) {
    FrmPurRetlPelor& w = typeNewDocument(3, "B", u'3');
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(savedLines("PrdExt4"), "000001 000002");
}

TEST_F(PelorSave, SaveAndPrintLabelOpensTheLabelWindowOnTheSavedPurchase) {
    core::RegisterScreen("frmLabel", [](const core::ScreenRequest&) { return new LabelStandIn; });
    LabelStandIn::shown = 0;
    FrmPurRetlPelor& w = typeNewPurchase();
    w.CmdSave->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(LabelStandIn::shown, 1);
    EXPECT_EQ(LabelStandIn::spId, yearValue("Select SPId from SP").toInt());
}

}  // namespace
