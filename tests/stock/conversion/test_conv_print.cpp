// The conversion window's save buttons, print and labels: the save from
// the window, the label window on the conversion just saved (none after a
// failed save), and the kind and document the print dialog and the label
// window are handed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include "conv_fixture.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "stock/conversion/conv_labels.h"
#include "support/company_fixture.h"

namespace {

using namespace conv_testing;
using testing_support::BoxRecorder;

// Checks what the conversion window saves and what it hands to the print dialog and the label
// window. A dialog registered under both screen names takes their place; its exec copies the
// document id and transaction id of the shared context, and its own object name, into statics. A
// test clicks a button of the window, then reads those statics and the database. The later label
// tests use no window: they save a conversion, run the label functions on it and read the rows
// back from TblPrintLbl.
class PrintStandIn : public QDialog {
  public:
    // Static because the window opens a dialog made by the registered factory, so a test never
    // holds the instance. The values outlive the dialog and also the test.
    static inline int opened = 0;
    static inline int docId = 0;
    static inline qint32 trnId = 0;
    static inline QString name;
    int exec() override {
        ++opened;
        // The context is read when the dialog opens, so the window must have set the ids before it
        // calls exec.
        docId = core::ctx().intDocId;
        trnId = core::ctx().lngCurTrnId;
        name = objectName();
        return QDialog::Rejected;
    }
};

class ConvPrint : public ConvScreenTest {
  protected:
    void SetUp() override {
        ConvScreenTest::SetUp();
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.newId, f.oldId));
        // Only the count and the transaction id are reset. The document id and name keep what an
        // earlier test left until exec runs, so they mean something only once the count has risen.
        PrintStandIn::opened = 0;
        PrintStandIn::trnId = 0;
        for (const char* name : {"RptBill", "frmLabel"})
            core::RegisterScreen(
                name,
                [name](const core::ScreenRequest&) {
                    auto* d = new PrintStandIn;
                    // Both screens share one class, so the object name is what tells exec which of
                    // the two was asked for.
                    d->setObjectName(QString::fromLatin1(name));
                    return d;
                },
                true);
    }
    // A new conversion CV/1 of 10 packs and 2 free from 0.3 bags.
    void typeNewConversion() {
        openNumber("CV", "1");
        // The document is filled directly, past the grid, so no typing rules run on these values.
        ConvDocument& doc = screen->document();
        doc.input.prdId = rice;
        doc.input.packUnitId = bag;
        doc.input.qtyIn = "0.3";
        ConvLine line;
        line.set(ccSr, "1");
        line.set(ccPrdId, QString::number(pack1));
        line.set(ccPacks, "10");
        line.set(ccFree, "2");
        line.set(ccUnitId, QString::number(pkt));
        line.setAmt(ccRate, 12);
        doc.SetLines({line});
    }
};

TEST_F(ConvPrint, SaveAndPrintLabelSavesAndOpensTheLabelsOfTheSavedConversion) {
    open();
    BoxRecorder boxes;
    // A wrong id planted on purpose: the check for 200 below passes only if the window sets the
    // document id itself.
    core::ctx().intDocId = 85;  // left by another screen
    typeNewConversion();
    ASSERT_TRUE(screen->CmdSave->isEnabled());
    screen->CmdSave->click();
    const qint32 out = count("Select SPId from SP where DocId = 200 and DocPref = 'CV'");
    ASSERT_GT(out, 0);
    EXPECT_EQ(count("Select count(*) from SP where DocId = 201 and DocNo = 1"), 1);
    // The free packs are labelled too: 10 packs + 2 free = 12.
    EXPECT_EQ(count("Select QtyLbl from SPDet where SPId = ?", {out}), 12);
    EXPECT_EQ(PrintStandIn::opened, 1);
    EXPECT_EQ(PrintStandIn::name, "frmLabel");
    EXPECT_EQ(PrintStandIn::trnId, out);
    EXPECT_EQ(PrintStandIn::docId, 200);
    EXPECT_FALSE(screen->NewEntry());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ConvPrint, AFailedSaveIsToldKeepsTheEntryAndOpensNoLabels) {
    const Saved saved = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    openNumber("RP", "1");
    screen->CmdEdit->click();
    ASSERT_TRUE(screen->EditEntry());
    // The row goes only after the window has entered edit mode, so the save is the first step to
    // meet the missing document.
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from SP where SPId = ?", {saved.out}));
    screen->CmdSave->click();
    EXPECT_EQ(PrintStandIn::opened, 0);
    // The window stays in edit mode after the refusal, so what was typed is not dropped.
    EXPECT_TRUE(screen->EditEntry());
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(boxes.boxes().last().prompt, "Can't save. Somebody else has deleted this record.");
}

// A wastage typed and saved by its key without leaving the box is the one
// saved.
TEST_F(ConvPrint, AWastageTypedAndSavedByKeyIsSaved) {
    const Saved saved = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    BoxRecorder boxes;
    openNumber("RP", "1");
    screen->CmdEdit->click();
    ASSERT_TRUE(screen->EditEntry());
    screen->txtwquantity->setFocus();
    // setText does not emit editingFinished, and F12 is pressed with the box still focused. The
    // save therefore has to take the text of the box itself, or the old wastage would be written.
    screen->txtwquantity->setText("7");
    QTest::keyClick(screen->txtwquantity, Qt::Key_F12);
    EXPECT_EQ(PrintStandIn::opened, 1);
    // The wastage is kept on the line of the input document, hence saved.in and not saved.out.
    EXPECT_EQ(count("Select Qty1 from SPDet where SPId = ?", {saved.in}), 7);
}

TEST_F(ConvPrint, PrintAndLabelsHandOverTheShownConversion) {
    const Saved first = saveConv("RP", 1, {{pack1, 10, 12, "A1"}});
    open();
    BoxRecorder boxes;
    screen->TxtDocNo->clear();
    screen->cmdUp->click();
    ASSERT_EQ(screen->lngTrnId, first.out);
    screen->CmdPrint->click();
    EXPECT_EQ(PrintStandIn::name, "RptBill");
    EXPECT_EQ(PrintStandIn::docId, 200);
    EXPECT_EQ(PrintStandIn::trnId, first.out);
    // CmdPrint has just left 200 in the context. Without another value here the check below would
    // pass even if CmdPrintLbl set nothing.
    core::ctx().intDocId = 8;
    screen->CmdPrintLbl->click();
    EXPECT_EQ(PrintStandIn::opened, 2);
    EXPECT_EQ(PrintStandIn::name, "frmLabel");
    EXPECT_EQ(PrintStandIn::docId, 200);
    EXPECT_EQ(PrintStandIn::trnId, first.out);
}

class ConvLabels : public ConvTest {};

TEST_F(ConvLabels, EveryPackOfEveryLineGetsALabelRow) {
    ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.newId, f.oldId));
    // A leftover row of an earlier print. It is absent from the expected text, so filling has to
    // empty the table first.
    ASSERT_TRUE(db::exec(db::cnWork, "Insert into TblPrintLbl (PrintId, PrdId) values (9, 1)"));
    // Three packs of pack1 give rows 1 to 3; the line of pack5 has 0 packs and gives no row.
    const Saved saved = saveConv("RP", 1, {{pack1, 3, 12, "A1"}, {pack5, 0, 40, "A2"}});
    QList<platform::reports::ReportRecord> runs;
    platform::reports::setReportWatcher(
        [&runs](const platform::reports::ReportRecord& r) { runs << r; });
    EXPECT_TRUE(FillConvLblRows(saved.out));
    // The watcher holds a reference to the local list, so it is removed before the list goes out
    // of scope. An assertion that returns early must not stand between setting and removing it.
    platform::reports::setReportWatcher({});
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select group_concat(PrintId || ':' || PrdId || ':' || RetlCode, ',') "
                           "from TblPrintLbl",
                           {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1:%1:A1,2:%1:A1,3:%1:A1").arg(pack1));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptPrdLbl.rpt"));
    EXPECT_EQ(runs[0].run.dataFiles.value(1), core::ctx().strWorkDb);
}

TEST_F(ConvLabels, APartPackCountsAsTheNearestWholePackAsShown) {
    ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(f.newId, f.oldId));
    // 2.6 packs are shown as about three; 2.5 goes to the even two.
    const Saved saved = saveConv("RP", 1, {{pack1, 2.6, 12, "A1"}, {pack5, 2.5, 40, "A2"}});
    ASSERT_TRUE(WriteConvLblRows(saved.out));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select group_concat(RetlCode, ',') from (Select RetlCode from "
                           "TblPrintLbl order by PrintId)",
                           {}, &q));
    ASSERT_TRUE(q.next());
    // Three rows for A1 and two for A2, five in all, in the order of PrintId.
    EXPECT_EQ(q.value(0).toString(), "A1,A1,A1,A2,A2");
}

}  // namespace
