// The purchase order print dialog and the party-wise, product-wise and
// date-wise order reports: their selection formulas, the party or product
// found by name, the date and file checks, the orders each report lists,
// and the explorer's print handing its date to the dialog and checking its
// own date when its picker is left.

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "platform/reports/selection_formula.h"
#include "platform/text_print.h"
#include "pur_doc_fixture.h"
#include "purchase/documents/PoReportDialog.h"
#include "purchase/documents/RptPOAll.h"
#include "purchase/documents/frmPOExp.h"
#include "purchase/documents/po_reports.h"
#include "support/box_recorder.h"

namespace pur_doc_testing {
namespace {

namespace rpt = platform::reports;
using purchase::documents::PoReportDialog;
using purchase::documents::po::OrderList;
using testing_support::BoxRecorder;

// Exact strings are compared, uneven spacing included: two blanks before "and" after the second
// date of the print formula, none before "and" after the first date of the list formula. A nonzero
// last argument to OrderPrintFormula, here 41, drops both dates and the NewId and OldId
// conditions, leaving DocId, the line join and the one SPId.
TEST(PoReportFormulas, PeriodsDesignatedOrderAndSelectionAsTheEngineReadsThem) {
    core::WorkingContext& c = core::ctx();
    // The formula functions take no company ids as arguments; the 3 and 7 in the expected texts
    // come from this context, so it has to be set before the cases are built.
    c.intNewId = 3;
    c.intOldId = 7;
    const QDate from(2010, 4, 5), to(2010, 11, 3), later(2010, 11, 12);
    const struct {
        QString formula, expected;
    } cases[] = {
        {purchase::documents::po::OrderPrintFormula(from, to, 143, 0),
         "{Sp.docdate} >= date(2010,04,05) and {Sp.docdate} <= date(2010,11,03)  and "
         "{SP.NewId} = 3 and {SP.OldId} = 7 and {SP.DocId} = 143 and {SP.SPId} = {SPDet.SPId}"},
        {purchase::documents::po::OrderPrintFormula(from, to, 143, 41),
         "{SP.DocId} = 143 and {SP.SPId} = {SPDet.SPId} And {Sp.SpId} = 41"},
        {purchase::documents::po::OrderListFormula(OrderList::PartyWise, from, later, 143, 9),
         "{Sp.DocDate} >= date(2010,04,05)and {Sp.DocDate} <= date(2010,11,12) and {SP.SPId} = "
         "{SPDet.SPId} and {SP.DocId} = 143 and {SP.NewId} = 3 and {SP.OldId} = 7 and "
         "{ActMst.ActId} = 9"},
        {purchase::documents::po::OrderListFormula(OrderList::ProductWise, from, later, 143, 0),
         "{Sp.DocDate} >= date(2010,04,05)and {Sp.DocDate} <= date(2010,11,12) and {SP.SPId} = "
         "{SPDet.SPId} and {SP.DocId} = 143 and {SP.NewId} = 3 and {SP.OldId} = 7 and "
         "{PrdMst.PrdId} = 0"},
        {purchase::documents::po::OrderListFormula(OrderList::DateWise, from, to, 143),
         purchase::documents::po::OrderPrintFormula(from, to, 143, 0)},
    };
    // Inside the loop c is a case and hides the context reference. Each text must also parse, so
    // an expected string the engine could not read fails here even when it matches.
    for (const auto& c : cases) {
        EXPECT_EQ(c.formula, c.expected);
        rpt::Selection selection;
        EXPECT_TRUE(rpt::ParseSelection(c.formula, &selection).ok()) << c.formula.toStdString();
    }
}

// Orders PO1 (RAM DAS, 5 April, shirt and soap), PO2 (RAM DAS, 12 November,
// comb) and PO3 (GUPTA STORES, 20 June, soap), and a goods received note
// that no order report lists.
class PoReports : public PurDocTest {
  protected:
    // The order ids equal the numbers given to order(), so po3 is 3; gupta is the id addAccount
    // hands back.
    qint32 gupta = 0, po1 = 0, po2 = 0, po3 = 0;
    // Filled by the watcher, one record per report run. Tests read the last record for its rows
    // and take an empty list as proof that no report was run.
    QList<rpt::ReportRecord> runs;

    void SetUp() override {
        PurDocTest::SetUp();
        gupta = companies.addAccount(newId, QStringLiteral("GUPTA STORES"), 5);
        // PO2 is dated after PO3, so number order and date order differ; the date-wise
        // expectations depend on that.
        po1 = order(1, "2024-04-05", party, {shirt, soap});
        po2 = order(2, "2024-11-12", party, {comb});
        po3 = order(3, "2024-06-20", gupta, {soap});
        // The note carries the prefix PO, number 1, RAM DAS and a shirt line. Only its DocId 102
        // sets it apart, so a report that lost its DocId condition would show one "PO1" too many.
        addDoc(9, 102, 1, "2024-06-20", party, {shirt});
        core::ctx().intDocId = 143;
        // Zero means that no order is designated, so the print dialog goes by its period unless a
        // test sets an id.
        core::ctx().lngCurTrnId = 0;
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs << r; });
    }
    // The watcher holds this fixture's pointer. Left in place, a later run would append to a
    // destroyed list.
    void TearDown() override {
        rpt::setReportWatcher({});
        PurDocTest::TearDown();
    }
    // The number serves as both SPId and DocNo, so each order needs a different one; 143 matches
    // the intDocId put in the context.
    qint32 order(int number, const char* date, qint32 actId, const QList<qint32>& products) {
        return addDoc(number, 143, number, date, actId, products);
    }
    qint32 addDoc(qint32 spId, int docId, int number, const char* date, qint32 actId,
                  const QList<qint32>& products) {
        // A failed insert is reported without stopping: googletest's ASSERT macros return nothing
        // and so cannot be used in a function that returns a value.
        EXPECT_TRUE(
            db::exec(db::cnYear,
                     "Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate, "
                     "Act1Id) values (?, ?, ?, ?, 'PO', ?, ?, ?)",
                     {spId, newId, oldId, docId, number, QString::fromLatin1(date), actId}));
        int sr = 0;
        // Each product becomes one line, SrNo counting from 1 within the document. SPDetId is the
        // table's highest plus one, starting at 1 when the table is empty, so it stays unique
        // across documents.
        for (qint32 prdId : products)
            EXPECT_TRUE(db::exec(db::cnYear,
                                 "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate) values "
                                 "((Select coalesce(max(SPDetId), 0) + 1 from SPDet), ?, ?, ?, 5, "
                                 "10)",
                                 {spId, ++sr, prdId}));
        return spId;
    }
    // The order numbers of the last run's rows, in their order.
    QStringList listed() const {
        QStringList numbers;
        // The marker keeps a report that never ran apart from one that ran and found no rows,
        // which gives an empty list.
        if (runs.isEmpty()) return {"no run"};
        for (const QVariantMap& row : runs.last().rendered.rows)
            numbers << row.value("OrderNo").toString();
        return numbers;
    }
    // The window is made active because Qt gives keyboard focus only within the active window, and
    // choose() and the focusWidget() checks rely on it. The caller owns the dialog.
    template <typename Dialog>
    std::unique_ptr<Dialog> open() {
        auto dialog = std::make_unique<Dialog>();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    // The option comes first, since the combo starts disabled and a disabled widget takes no
    // focus. Setting the text by code does not emit editingFinished, so it is emitted by hand to
    // start the search for the name.
    static void choose(PoReportDialog& d, const QString& name) {
        d.OptSelected->click();
        d.CmbSelected->setFocus();
        d.CmbSelected->setEditText(name);
        emit d.CmbSelected->lineEdit()->editingFinished();
    }
    static void period(PoReportDialog& d, const QDate& from, const QDate& to) {
        d.DTPFrDt->setDate(from);
        d.DTPToDt->setDate(to);
    }
};

TEST_F(PoReports, PartyWiseListsTheOrdersOfThePartyTypedAnyHowToThePrinter) {
    auto d = open<purchase::documents::RptPOPrtyWise>();
    EXPECT_EQ(d->windowTitle(), "Party wisePO Report");
    EXPECT_EQ(d->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(d->DTPToDt->date(), QDate(2024, 7, 1));
    EXPECT_FALSE(d->CmbSelected->isEnabled());
    EXPECT_FALSE(d->optFile->isVisible());
    // The blanks around the name and its lower case must not matter: this has to find RAM DAS.
    choose(*d, "  ram das ");
    // The dialog opens on 1 April to 1 July 2024, which would leave out PO2 of 12 November, so the
    // period is widened to the whole year.
    period(*d, QDate(2024, 4, 1), QDate(2025, 3, 31));
    d->optPrinter->click();
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    // Rows are order lines, so PO1 with its shirt and soap appears twice.
    EXPECT_EQ(listed(), QStringList({"PO1", "PO1", "PO2"}));
    EXPECT_EQ(runs[0].run.destination, rpt::Destination::Printer);
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("RptPOPrtyWise.rpt"));
    EXPECT_TRUE(runs[0].run.selectionFormula.endsWith(
        QStringLiteral(" and {ActMst.ActId} = %1").arg(party)));
    EXPECT_TRUE(runs[0].rendered.html.contains("RAM DAS"));
    EXPECT_EQ(runs[0].run.dataFiles.value(2), core::ctx().strMstDb);
    EXPECT_EQ(runs[0].run.dataFiles.value(4), core::ctx().strYrDb);
    // "All" lists the same documents as the date-wise report.
    d->OptAll->click();
    d->cmdOk->click();
    QStringList all = listed();
    // Sorted so that the check rests on which orders are listed and not on how the report groups
    // them by party.
    all.sort();
    EXPECT_EQ(all, QStringList({"PO1", "PO1", "PO2", "PO3"}));
}

TEST_F(PoReports, ProductWiseAndDateWiseList) {
    auto products = open<purchase::documents::RptPOPrdWise>();
    EXPECT_EQ(products->windowTitle(), "Product Wise PO Report");
    choose(*products, "shirt");
    products->cmdOk->click();
    // The product condition applies to lines: PO1 appears once for its shirt and its soap line is
    // left out.
    EXPECT_EQ(listed(), QStringList({"PO1"}));
    EXPECT_TRUE(runs.last().run.templatePath.endsWith("RptPOPrdWise.rpt"));

    auto dates = open<purchase::documents::RptPODateWise>();
    EXPECT_EQ(dates->windowTitle(), "DateWise PO Report");
    EXPECT_EQ(dates->DTPFrDt->displayFormat(), "dd-MM-yyyy");
    period(*dates, QDate(2024, 4, 1), QDate(2025, 3, 31));
    dates->cmdOk->click();
    // Date order: 5 April with two lines, 20 June, then 12 November, which puts PO3 before PO2.
    EXPECT_EQ(listed(), QStringList({"PO1", "PO1", "PO3", "PO2"}));
    EXPECT_TRUE(runs.last().run.templatePath.endsWith("RptPODtWise.rpt"));
}

TEST_F(PoReports, SelectedWithAnEmptyComboListsNothingAndUnknownNamesAreRefused) {
    auto parties = open<purchase::documents::RptPOPrtyWise>();
    // An empty name is not refused. It becomes id 0, which matches no account, so the report still
    // runs and lists nothing.
    choose(*parties, "");
    parties->cmdOk->click();
    EXPECT_TRUE(runs.last().run.selectionFormula.endsWith("{ActMst.ActId} = 0"));
    EXPECT_TRUE(listed().isEmpty());
    BoxRecorder boxes;
    // The answer is queued before the step that raises the box.
    boxes.answer(platform::vbOK);
    choose(*parties, "Nobody");
    EXPECT_EQ(boxes.last().prompt, "Party Name does not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(QApplication::focusWidget(), parties->CmbSelected);
    // Showing the next dialog takes the focus from this combo; "Nobody" left in it would be
    // searched for and refused again.
    parties->CmbSelected->setEditText("");  // left again without a box
    auto products = open<purchase::documents::RptPOPrdWise>();
    boxes.answer(platform::vbOK);
    choose(*products, "Nothing");
    EXPECT_EQ(boxes.last().prompt, "Product Name doesn't found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    products->CmbSelected->setEditText("");
}

TEST_F(PoReports, DatesAndTheFileNameAreCheckedBeforeAnyRun) {
    auto dates = open<purchase::documents::RptPODateWise>();
    BoxRecorder boxes;
    const struct {
        QDate from, to;
        const char* prompt;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 6, 1), "Out of financial year."},
        {QDate(2024, 6, 1), QDate(2025, 4, 2), "Out of financial year."},
        {QDate(2024, 6, 2), QDate(2024, 6, 1), "From Date Should not be Greater than To Date"},
    };
    // The first two cases fall outside the year at one end each, 1 March 2024 and 2 April 2025.
    // The third lies within the year but is reversed by a day.
    for (const auto& c : cases) {
        period(*dates, c.from, c.to);
        boxes.answer(platform::vbOK);
        dates->cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, c.prompt);
    }
    // A valid period, so that the missing file name is the only thing left to refuse.
    period(*dates, QDate(2024, 6, 1), QDate(2024, 6, 30));
    dates->optFile->click();
    boxes.answer(platform::vbOK);
    dates->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    EXPECT_TRUE(runs.isEmpty());
}

// The same orders and watcher under a suite name of their own.
class PoPrintDialog : public PoReports {};

TEST_F(PoPrintDialog, APeriodGoesToTheOrderTemplateWithTheCompany) {
    core::WorkingContext& c = core::ctx();
    c.strCompName = "Alpha Traders";
    c.strCompAdd1 = "1 Main Road";
    c.strCompAdd2 = "Ward 4";
    c.strCompCity = "Pune";
    c.strCompZip = "411001";
    // The year is moved before the dialog opens so that dates of 2010 pass its check. The stored
    // orders are of 2024, hence only the run's settings are checked here, not its rows.
    c.dtYrStart = QDate(2010, 4, 1);
    c.dtYrEnd = QDate(2011, 3, 31);
    auto d = open<purchase::documents::RptPOAll>();
    EXPECT_EQ(d->windowTitle(), "DateWise PO Report");
    EXPECT_TRUE(d->optMode[1]->isChecked());
    period(*d, QDate(2010, 4, 5), QDate(2010, 11, 3));
    d->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    const rpt::ReportRun& run = runs[0].run;
    EXPECT_TRUE(run.templatePath.endsWith("/RptGenPO.rpt"));
    EXPECT_TRUE(run.selectionFormula.startsWith(
        "{Sp.docdate} >= date(2010,04,05) and {Sp.docdate} <= date(2010,11,03) "));
    EXPECT_TRUE(run.selectionFormula.contains(
        QStringLiteral("{SP.NewId} = %1 and {SP.OldId} = %2 and {SP.DocId} = 143")
            .arg(newId)
            .arg(oldId)));
    // The two address lines are joined by a comma, the city and zip by " - ".
    EXPECT_EQ(run.formulas,
              QStringList({"CompName= 'Alpha Traders'", "Address= '1 Main Road, Ward 4'",
                           "City= 'Pune - 411001'"}));
    for (int file : {0, 1, 2}) EXPECT_EQ(run.dataFiles.value(file), c.strMstDb);
    for (int file : {3, 4}) EXPECT_EQ(run.dataFiles.value(file), c.strYrDb);
    // The mode picks the template: RptGenPO for optMode[1], on which the dialog opens, and
    // RptGenPOT for optMode[0].
    d->optMode[0]->click();
    d->cmdOk->click();
    EXPECT_TRUE(runs.last().run.templatePath.endsWith("/RptGenPOT.rpt"));
}

TEST_F(PoPrintDialog, ADesignatedOrderIsPrintedWhateverTheDates) {
    core::ctx().lngCurTrnId = po3;
    auto d = open<purchase::documents::RptPOAll>();
    // PO3 is of 20 June, outside this April period, and is still the one order listed.
    period(*d, QDate(2024, 4, 1), QDate(2024, 4, 30));
    d->cmdOk->click();
    EXPECT_EQ(listed(), QStringList({"PO3"}));
    EXPECT_EQ(runs.last().run.selectionFormula,
              QStringLiteral("{SP.DocId} = 143 and {SP.SPId} = {SPDet.SPId} And {Sp.SpId} = %1")
                  .arg(po3));
    // The whole year without a designated order: every order, no note.
    core::ctx().lngCurTrnId = 0;
    period(*d, QDate(2024, 4, 1), QDate(2025, 3, 31));
    d->cmdOk->click();
    EXPECT_EQ(listed(), QStringList({"PO1", "PO1", "PO3", "PO2"}));
}

TEST_F(PoPrintDialog, ChecksAndTheTextModeOnThePrinter) {
    auto d = open<purchase::documents::RptPOAll>();
    BoxRecorder boxes;
    // 31 March 2024 is one day before the year begins.
    period(*d, QDate(2024, 3, 31), QDate(2024, 6, 1));
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Date is out of financial year");
    period(*d, QDate(2024, 6, 2), QDate(2024, 6, 1));
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "From Date Should not be Greater than To Date");
    period(*d, QDate(2024, 6, 1), QDate(2024, 6, 30));
    d->optFile->click();
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter correct file name.");
    // Text Mode on the printer prints the designated order only.
    d->optPrinter->click();
    d->optMode[0]->click();
    boxes.answer(platform::vbOK);
    d->cmdOk->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("No purchase order is designated"));
    core::ctx().lngCurTrnId = po1;
    QList<platform::PrinterHandOver> handOvers;
    // Takes the place of the real printer and keeps what would have been sent. It refers to a
    // local list, so it is removed right after the click, before an ASSERT can leave the test.
    platform::setPrinterHandOver([&handOvers](const platform::PrinterHandOver& handOver) {
        handOvers << handOver;
        return platform::HandOverResult();
    });
    d->cmdOk->click();
    platform::setPrinterHandOver({});
    ASSERT_EQ(handOvers.size(), 1);
    EXPECT_TRUE(handOvers[0].filePath.endsWith("/PO6X6.txt"));
    // Text printing goes past the report engine: the file is handed to the printer and the watcher
    // sees no run.
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(PoReports, TheExplorersPrintHandsItsDateAndItsPickerIsCheckedWhenLeft) {
    purchase::documents::frmPOExp exp;
    exp.show();
    QApplication::setActiveWindow(&exp);
    QWidget* opened = nullptr;
    // Stands in for the application's opener: only RptPOAll is created, and other names get null.
    // It is reset after the click because it refers to a local variable.
    core::SetScreenOpener({[&opened](const QString& name, const core::ScreenRequest&, bool) {
                               if (name == "RptPOAll") opened = new purchase::documents::RptPOAll;
                               return opened;
                           },
                           {}});
    exp.DTPDate->setDate(QDate(2024, 8, 9));
    exp.cmdPrint->click();
    core::SetScreenOpener({});
    ASSERT_TRUE(opened);
    // Nothing owned the opened dialog until here; this deletes it at the end of the test.
    std::unique_ptr<QWidget> dialog(opened);
    auto* print = static_cast<purchase::documents::RptPOAll*>(opened);
    // Both ends take the explorer's date, so the dialog opens on a period of that single day.
    EXPECT_EQ(print->DTPFrDt->date(), QDate(2024, 8, 9));
    EXPECT_EQ(print->DTPToDt->date(), QDate(2024, 8, 9));

    BoxRecorder boxes;
    // The picker must hold the focus first, or moving to cmbSource would not count as leaving it.
    // 1 April 2025 is the first day after the year.
    exp.DTPDate->setFocus();
    exp.DTPDate->setDate(QDate(2025, 4, 1));
    boxes.answer(platform::vbOK);
    exp.cmbSource->setFocus();  // the picker is left
    EXPECT_EQ(boxes.last().prompt, "Out of Financial year.");
    EXPECT_EQ(QApplication::focusWidget(), exp.DTPDate);
    exp.DTPDate->setDate(QDate(2024, 8, 9));  // left again without a box
}

}  // namespace
}  // namespace pur_doc_testing
