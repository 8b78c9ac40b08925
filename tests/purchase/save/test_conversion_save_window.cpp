// The purchase window in conversion mode, which no menu opens: both save
// buttons save the lines produced and the product consumed, taken from the
// input-product boxes, and a shown conversion gives those boxes back.

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/purchase_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using testing_support::BoxRecorder;

// The window is a member, so a test can go on reading its boxes after a save; typeConversion
// replaces it with a fresh one.
class ConversionWindow : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled();
        cloth = addProduct(QStringLiteral("CLOTH"), QStringLiteral("CL1"));
    }
    // The test object outlives TearDown, so without the reset the window would still exist while
    // the base fixture is torn down.
    void TearDown() override {
        window.reset();
        PurSaveTest::TearDown();
    }
    // A new conversion C/<number> of 4 CLOTH into the two lines.
    void typeConversion(const QString& number) {
        window = std::make_unique<FrmPurRetl>(2);
        FrmPurRetl& w = *window;
        w.TxtDocPrefix->setText("C");
        w.TxtDocNo->setText(number);
        w.TxtDocNo_Validate();
        w.DTPDate->setDate(QDate(2024, 6, 1));
        w.txtPrdCode->setText("cl1");
        // A failed ASSERT here leaves only this helper; the calling test runs on with a
        // half-filled window.
        ASSERT_TRUE(w.txtPrdCode_Validate());
        w.txtQtyIn->setText("4");
        const PurDocument lines = purchaseOf(200, "C");
        w.document().Reset();
        // The header is taken over whole, so the document id 200 comes from purchaseOf and not
        // from the boxes typed above.
        w.document().header = lines.header;
        for (int row = 1; row <= lines.FilledRows(); ++row) {
            w.document().line(row) = lines.line(row);
            w.document().AddEntryLine();
        }
        total(w.document());
        w.ShowLines();
        w.ShowTotals();
    }
    // No row reads as 0, so a result above 0 proves that the document was saved.
    qint32 spOf(int docId, int docNo) {
        return yearValue("Select SPId from SP where DocId = ? and DocNo = ?", {docId, docNo})
            .toInt();
    }

    qint32 cloth = 0;
    std::unique_ptr<FrmPurRetl> window;
};

TEST_F(ConversionWindow, BothButtonsSaveTheOutputAndTheInputOfTheBoxes) {
    BoxRecorder boxes;
    struct Case {
        const char* button;
        int number;
    };
    for (const Case c : {Case{"CmdsavePrint", 1}, Case{"CmdSave", 2}}) {
        SCOPED_TRACE(c.button);
        typeConversion(QString::number(c.number));
        window->findChild<QPushButton*>(c.button)->click();
        ASSERT_TRUE(window->blnSaved);
        // One click saves two documents under the same number: 200 with the lines produced and 201
        // with the product consumed.
        const qint32 input = spOf(201, c.number);
        ASSERT_GT(spOf(200, c.number), 0);
        ASSERT_GT(input, 0);
        // The input line holds the product's id, the 4 typed into the quantity box and unit 1, so
        // "4.0" here is the stored quantity.
        EXPECT_EQ(yearValue("Select PrdId || '/' || Qty || '/' || UnitId from SPDet where SPId = ?",
                            {input})
                      .toString(),
                  QString("%1/4.0/1").arg(cloth));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
}

TEST_F(ConversionWindow, AnEmptyCodeBoxSavesNoInputProduct) {
    typeConversion("1");
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    // The next conversion leaves the cleared code box empty.
    window->TxtDocNo->setText("2");
    window->TxtDocNo_Validate();
    window->txtQtyIn->setText("1");
    // The document is emptied as well, so only its id 200 and the boxes feed this save.
    window->document() = {};
    window->document().header.docId = 200;
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    // The 201 document still gets its line, but with product 0 and unit 0.
    EXPECT_EQ(yearValue("Select PrdId || '/' || UnitId from SPDet where SPId = ?", {spOf(201, 2)})
                  .toString(),
              "0/0");
}

TEST_F(ConversionWindow, AShownConversionGivesTheInputBoxesBack) {
    typeConversion("1");
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    EXPECT_TRUE(window->txtPrdCode->text().isEmpty());
    ASSERT_TRUE(window->ShowDoc(spOf(200, 1)));
    // The code typed as "cl1" comes back as the product's own "CL1".
    EXPECT_EQ(window->txtPrdCode->text(), "CL1");
    // Ids travel in the "tag" property of the boxes, here the product's and below the unit's.
    EXPECT_EQ(window->txtPrdCode->property("tag").toString(), QString::number(cloth));
    EXPECT_EQ(window->txtQtyIn->text(), "4.00");
    EXPECT_EQ(window->lblUnit->property("tag").toString(), "1");
    EXPECT_EQ(window->ShownLinks().inSpId, spOf(201, 1));
}

}  // namespace
