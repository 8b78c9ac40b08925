/*
 * Drives the continuous cash-bill print from a range of document numbers down to what leaves the
 * program. Each bill in the range goes either through a text layout, which hands a file to the
 * printer, or through a report template run by the report engine. The fixture builds a small year,
 * and its hooks collect the two kinds of output in handOvers and runs, so a test can tell which
 * route was taken and in what order. A test first stores the company's format and option
 * characters in the database, then fills the screen's boxes and clicks cmdOk; the click returns
 * when the run is over. BoxRecorder stands in for the user at message boxes, and its answers are
 * queued before the click that needs them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <vector>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/reports/report_engine.h"
#include "platform/text_print.h"
#include "printing/format_catalogue.h"
#include "printing/print_lookups.h"
#include "reports/RptConBillPrn.h"
#include "reports/continuous_print.h"
#include "reports/register_screens.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/document_fixture.h"
#include "support/program_folder.h"
#include "support/year_fixture.h"

using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

// Expected both when the stored format is empty and when its number is not one the print knows,
// such as 99.
const QString kNotValid = "Either selected printing format is not valid OR format not selected.";

// The tests lean on these counts: the range 11 to 99 must end at bill 12, ranges up to 10 must be
// full, and at least one sales return must exist for the subreport test to link to.
testing_support::YearSizes smallYear() {
    testing_support::YearSizes s;
    s.products = 12;
    s.subGroups = 4;
    s.mainGroups = 2;
    s.customers = 3;
    s.suppliers = 1;
    s.ledgers = 1;
    s.cashBills = 12;
    s.creditInvoices = 2;
    s.salesReturns = 2;
    s.purchases = 1;
    s.receipts = 1;
    s.payments = 1;
    s.maxLines = 4;
    return s;
}

// A small year of counter cash bills (numbered 1 to 12, without prefix) as
// the working company and year; printer hand-overs and report runs are
// recorded instead of printed.
class ContinuousPrint : public ::testing::Test {
  protected:
    // The year is built and opened before the rest because the later steps work on its ids and
    // connections. A failed ASSERT here leaves SetUp at once; gtest then skips the test body but
    // still runs TearDown.
    void SetUp() override {
        year = testing_support::YearFixture::build(smallYear());
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(year.newId, year.oldId));
        core::WorkingContext& c = core::ctx();
        c.strCompName = "Alpha Traders";
        c.strCompPhone = "020-2345678";
        // This second number is expected behind strCompPhone in the CompPhone formula, joined by "
        // / ".
        c.strCompBlank2 = "9822012345";
        // A distinctive value, so that template mode can search the formulas for it and prove it
        // was not passed on.
        c.strDbPwd = "Jet-Secret-99";
        printing::SetPrinterListSource({});
        // Keeps the path and answers with a default result. The file's content is not kept, and a
        // later bill may write over the same file, so a test can read no more than the last one.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver.filePath;
            return platform::HandOverResult{};
        });
        rpt::setReportWatcher([this](const rpt::ReportRecord& r) { runs.append(r); });
        // Text mode with copies '0' is the starting point; tests that need another mode or copies
        // call setOptions again.
        setOptions('0', '0');
    }
    // Both hooks hold lambdas that capture this fixture. They are taken out before it is
    // destroyed, or a later report or hand-over would write into lists that no longer exist.
    void TearDown() override {
        rpt::setReportWatcher({});
        platform::setPrinterHandOver({});
    }

    // The company's cash-bill print mode (position 35) and copies (48).
    void setOptions(char mode, char copies) {
        // Positions in the option string count from 1 and QString indexes from 0, so position 35
        // is index 34 and 48 is index 47. The whole column is replaced, which resets the other
        // options to '0'.
        QString options(50, '0');
        // The tests use '0' for the text layout, '1' for the template on the printer and '2' for
        // the template in a window.
        options[34] = QLatin1Char(mode);
        options[47] = QLatin1Char(copies);
        // An ASSERT inside a helper returns from the helper alone; the calling test goes on after
        // the failure is recorded.
        ASSERT_TRUE(Succeeded(db::exec(db::cnSys, "Update NewMst set NewRes1 = ? where NewId = ?",
                                       {options, year.newId})));
    }
    // The company's format of cash bills in a mode (1 window, 2 text).
    void choose(qint16 mode, const QString& name) {
        // OldId holds the print mode in this table, not a year. Old rows of the mode are removed
        // first, so that the row inserted next is the single one the print can find.
        ASSERT_TRUE(Succeeded(
            db::exec(db::cnSet, "Delete from PrnFrmt where DocId = 135 and OldId = ?", {mode})));
        // Coalesce makes the first id 1 when the table is empty. The name is a layout number such
        // as "7" in text mode and a template file name in window mode; an empty name still leaves
        // a row.
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnSet,
            "Insert into PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName, FrmtListId, "
            "FormListId, RptHdng) values ((Select Coalesce(Max(PrnFrmtId), 0) + 1 from PrnFrmt), "
            "?, ?, 135, ?, 0, 0, '')",
            {year.newId, mode, name})));
    }
    // Turns a visible bill number into the SPId that the context and the selection formulas use,
    // or 0 when there is none. The prefix is not looked at, so bill 2 is still found after its
    // prefix was changed.
    qint32 bill(int docNo) const {
        QSqlQuery query;
        db::select(db::cnYear, "Select SPId from SP where DocId = 135 and DocNo = ?", {docNo},
                   &query);
        return query.next() ? query.value(0).toInt() : 0;
    }
    // A column name cannot be bound as a value, so it is joined into the statement; callers pass
    // literals for it.
    void setBill(int docNo, const QString& column, const QVariant& value) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnYear, "Update SP set " + column + " = ? where SPId = ?", {value, bill(docNo)})));
    }
    // The company's print folder: a folder of its own beside the program's.
    QString usePrintFolder() {
        // The folder is made on disk, stored in PrintSet and put in the context, so code that
        // reads either the table or the context gets the same place. EXPECT is used because ASSERT
        // cannot leave a function that returns a value.
        const QString printFolder = folder.file("Prints");
        EXPECT_TRUE(QDir().mkpath(printFolder));
        EXPECT_TRUE(Succeeded(
            db::exec(db::cnSet,
                     "Insert into PrintSet (PrintSetId, NewId, PrintName, LocFldr) values "
                     "((Select Coalesce(Max(PrintSetId), 0) + 1 from PrintSet), ?, '', ?)",
                     {year.newId, printFolder})));
        core::ctx().strPrnFldr = printFolder;
        return printFolder;
    }
    // The boxes are filled by setText without any focus event, so the check made on leaving a
    // number box does not run here. The screen is not shown; a test that looks at visibility has
    // to show it.
    std::unique_ptr<reports::RptConBillPrn> openScreen(const QString& prefix, const QString& from,
                                                       const QString& to) {
        auto screen = std::make_unique<reports::RptConBillPrn>();
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNoFr->setText(from);
        screen->txtDocNoTo->setText(to);
        return screen;
    }

    testing_support::ProgramFolder folder;
    testing_support::BuiltYear year;
    // One entry per hand-over, in the order they were made; further copies add entries of their
    // own.
    QStringList handOvers;
    QList<rpt::ReportRecord> runs;
    // Declared last and so destroyed first: replaced layouts stay in force for the whole test and
    // are released while the other members still exist.
    std::vector<std::unique_ptr<printing::ScopedTextLayout>> stubbed;
};

TEST_F(ContinuousPrint, BillsOfThePrefixAndRangeOnly) {
    // Bill 2 moves to prefix X, which leaves a gap: 1 to 3 without prefix must give 1 and 3, and
    // the same range with X just 2. The lowercase "x" finds nothing, so the prefix is matched by
    // case.
    setBill(2, "DocPref", "X");
    const struct {
        const char* prefix;
        double from, to;
        QList<int> docNos;
    } cases[] = {
        {"", 5, 3, {}},
        {"", 1, 3, {1, 3}},
        {"X", 1, 3, {2}},
        {"x", 1, 3, {}},
        // The typed prefix is a value, never part of the statement.
        {"' or '1'='1", 1, 100, {}},
        {"", 11, 99, {11, 12}},
    };
    for (const auto& c : cases) {
        // The lists are compared in order, so the bills must also come back by rising number. A
        // reversed range such as 5 to 3 is not turned round but gives an empty list.
        QList<qint32> expected;
        for (int docNo : c.docNos) expected << bill(docNo);
        QList<qint32> bills;
        ASSERT_TRUE(Succeeded(reports::CashBillsInRange(c.prefix, c.from, c.to, &bills)));
        EXPECT_EQ(bills, expected) << c.prefix << " " << c.from << "-" << c.to;
    }
}

TEST_F(ContinuousPrint, EmptyRangePrintsNothingAndSaysNothing) {
    // A printable format is chosen so that the empty range is the one reason left for nothing to
    // be printed.
    choose(2, "7");
    auto screen = openScreen("", "5", "3");
    // A child of a hidden window reports isVisible() as false whatever its own state, so without
    // this the check on the progress bar would prove nothing.
    screen->show();
    BoxRecorder noBoxes;
    screen->cmdOk->click();
    EXPECT_TRUE(handOvers.isEmpty());
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_FALSE(screen->Pg->isVisible());
    EXPECT_TRUE(noBoxes.boxes().isEmpty());
}

TEST_F(ContinuousPrint, NumberBoxLeftWithoutANumberAboveZeroIsRefused) {
    reports::RegisterScreens();
    // Goes through the registry instead of the constructor, so the registration and its factory
    // are tested along with the screen.
    std::unique_ptr<QWidget> made(core::FindScreen("RptConBillPrn")->factory({}));
    auto* screen = qobject_cast<reports::RptConBillPrn*>(made.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Report View");
    screen->show();
    for (QLineEdit* box : {screen->TxtDocNoFr, screen->txtDocNoTo}) {
        for (const char* typed : {"0", "", "-2", "abc"}) {
            box->setText(typed);
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            // The focus events are made by hand and sendEvent delivers them before it returns, so
            // the message has been recorded when the next check runs. Entering comes first, as
            // with a user, because the screen may act on both.
            QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &entered);
            QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(box, &left);
            ASSERT_EQ(boxes.boxes().size(), 1) << typed;
            EXPECT_EQ(boxes.last().prompt, "Please enter Proper Number");
            EXPECT_EQ(boxes.last().title, "Information Message");
            EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbInformation);
        }
    }
    // With a box still holding 0, "&Close" only brings the message back.
    BoxRecorder boxes;
    // The last box visited was txtDocNoTo, which still holds the refused "abc" from the loop.
    boxes.answer(platform::vbOK);
    screen->cmdClose->click();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(screen->isVisible());

    // TxtDocNoFr still holds "abc" here, yet closing is expected to work: a valid number in the
    // box last entered is enough.
    screen->txtDocNoTo->setText("4");
    BoxRecorder noBoxes;
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
}

// An empty number box is checked only when the user moves on from it in its
// own window: the program moving the keyboard to the prefix, or a click in
// another window, asks nothing and leaves the keyboard where it went; coming
// back to another box of its window is moving on from it.
TEST_F(ContinuousPrint, AnEmptyNumberBoxKeepsTheKeyboardOnlyFromItsOwnWindow) {
    reports::RegisterScreens();
    QMdiArea area;
    area.show();
    // QApplication::focusWidget() reports a widget of the active window, so the area has to be
    // active before the focus checks mean anything.
    QApplication::setActiveWindow(&area);
    auto* screen =
        qobject_cast<reports::RptConBillPrn*>(core::FindScreen("RptConBillPrn")->factory({}));
    ASSERT_NE(screen, nullptr);
    // addSubWindow wraps the screen in a QMdiSubWindow, which becomes its parent and belongs to
    // the area. That is why the screen is a plain pointer here and why its window is found through
    // parentWidget().
    area.addSubWindow(screen)->show();
    auto* otherBox = new QLineEdit;
    area.addSubWindow(otherBox)->show();
    // Puts the test back at its starting point, with the empty From box holding the keyboard, and
    // tells whether that worked. Each move takes the keyboard elsewhere, so it is called before
    // every one.
    const auto emptyFromHasTheKeyboard = [&] {
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(screen->parentWidget()));
        screen->TxtDocNoFr->clear();
        screen->TxtDocNoFr->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return QApplication::focusWidget() == screen->TxtDocNoFr;
    };
    // The first move stays in the screen's own window but has the reason of a program's call; the
    // second is a mouse click into the other window. Neither may ask.
    const std::pair<QWidget*, Qt::FocusReason> moves[] = {
        {screen->TxtDocPrefix, Qt::OtherFocusReason}, {otherBox, Qt::MouseFocusReason}};
    for (const auto& [to, reason] : moves) {
        ASSERT_TRUE(emptyFromHasTheKeyboard());
        // Created once the keyboard is in place, so that just the boxes caused by the move are
        // counted.
        BoxRecorder boxes;
        to->setFocus(reason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << to->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), to);
    }
    // The user's own Tab from it is refused, and the keyboard stays.
    ASSERT_TRUE(emptyFromHasTheKeyboard());
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // A real key press, unlike the setFocus calls above, takes Qt's own Tab handling and so
    // carries the reason of a user moving on.
    QTest::keyClick(screen->TxtDocNoFr, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->TxtDocNoFr);
    // Left for another window by any way (a click there, a window the toolbar
    // opens, a change of window by keys), it asks nothing then; coming back to
    // it asks nothing; coming back to another of its window's boxes (a click
    // straight into To) asks once and gives it the keyboard back.
    const auto screenWindow = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    // Three ways of leaving times two ways of coming back give six rounds, each starting again
    // from the empty From box.
    for (const Qt::FocusReason away :
         {Qt::MouseFocusReason, Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
        for (QWidget* back : {static_cast<QWidget*>(screen->TxtDocNoFr),
                              static_cast<QWidget*>(screen->txtDocNoTo)}) {
            const bool toTheBox = back == screen->TxtDocNoFr;
            ASSERT_TRUE(emptyFromHasTheKeyboard());
            BoxRecorder cameBack;
            // An answer is queued only for the return to the To box, the one case where a message
            // is expected.
            if (!toTheBox) cameBack.answer(platform::vbOK);
            otherBox->setFocus(away);
            QCoreApplication::processEvents();
            EXPECT_TRUE(cameBack.boxes().isEmpty()) << away;
            // The screen's window is activated first and the box focused second, the two steps of
            // a click straight into a box of an inactive window.
            area.setActiveSubWindow(screenWindow);
            back->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
            // Returning to From gives 0 messages and to To gives 1, but the keyboard ends in From
            // both times.
            ASSERT_EQ(cameBack.boxes().size(), toTheBox ? 0 : 1) << away;
            if (!toTheBox) EXPECT_EQ(cameBack.last().prompt, "Please enter Proper Number");
            EXPECT_EQ(QApplication::focusWidget(), screen->TxtDocNoFr) << away;
        }
    }
}

TEST_F(ContinuousPrint, TextFormatPrintsEachBillAndFillsTheProgressBar) {
    choose(2, "7");
    testing_support::DocumentFixture(year.newId, year.oldId).setMargins(135, 0, 0);
    auto screen = openScreen("", "1", "3");
    screen->show();
    QList<qint32> printedBills;
    BoxRecorder noBoxes;
    screen->cmdOk->click();
    // Stops the test here if nothing was handed over, because last() must not be called on an
    // empty list.
    ASSERT_EQ(handOvers.size(), 3);
    for (const QString& handed : handOvers) EXPECT_EQ(QFileInfo(handed).fileName(), "BillQYT.txt");
    EXPECT_TRUE(QFileInfo::exists(handOvers.last()));
    // The run leaves the context on the last bill it handled, here number 3, since layouts read
    // the current bill from there.
    EXPECT_EQ(core::ctx().intDocId, 135);
    EXPECT_EQ(core::ctx().lngCurTrnId, bill(3));
    EXPECT_TRUE(screen->Pg->isVisible());
    EXPECT_EQ(screen->Pg->maximum(), 3);
    EXPECT_EQ(screen->Pg->value(), 3);
    EXPECT_TRUE(runs.isEmpty());
}

TEST_F(ContinuousPrint, FormatTheRunCannotPrintIsSaidOnce) {
    const struct {
        const char* number;
        QString prompt;
        QString title;
    } cases[] = {
        {"2", "Printing format is not allowd here.", "Validation message"},
        {"", kNotValid, ""},
        {"99", kNotValid, ""},
    };
    // The range holds ten bills, so a message raised per bill would show as ten boxes instead of
    // one.
    for (const auto& c : cases) {
        choose(2, c.number);
        auto screen = openScreen("", "1", "10");
        // Attached before the click, or the steps of the run would already be over.
        testing_support::BarSteps steps(screen->Pg);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->cmdOk->click();
        ASSERT_EQ(boxes.boxes().size(), 1) << c.number;
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        // An empty title in the table stands for the application's own title.
        EXPECT_EQ(boxes.last().title, c.title.isEmpty() ? platform::applicationTitle() : c.title);
        EXPECT_TRUE(handOvers.isEmpty());
        // The run still goes through the range, a step per bill.
        EXPECT_EQ(screen->Pg->value(), 10);
        // At least ten, not exactly ten, because the values seen may include one from before the
        // first bill.
        EXPECT_GE(steps.distinct(), 10u);
    }
}

TEST_F(ContinuousPrint, FormatFiftyNineCopiesItsFileFromThePrintFolder) {
    const QString printFolder = usePrintFolder();
    bool writeFile = true;
    stubbed.push_back(std::make_unique<printing::ScopedTextLayout>(
        "PrintBillParnet5X6", [&writeFile](const printing::LayoutCall&) {
            // The folder is set before the path is asked for, because PrintFilePath builds on it.
            printing::SetPrintFolder(core::ctx().intNewId);
            const QString path = printing::PrintFilePath("Parnet5X6.txt");
            if (writeFile) {
                platform::TextPrintFile file;
                file.open(path);
                file.writeLine("Bill " + QString::number(core::ctx().lngCurTrnId));
                // Closed before it is handed on, so that the whole text is on disk by then.
                file.close();
                printing::CopyToCompanyPrinter(path);
            }
            return db::Result();
        }));
    choose(2, "59");
    setOptions('0', '3');
    BoxRecorder noBoxes;
    // The temporary screen lives until the end of the full expression, so it outlasts the click.
    openScreen("", "1", "2")->cmdOk->click();
    // Each bill once by the layout and twice more from the print folder.
    ASSERT_EQ(handOvers.size(), 6);
    for (const QString& handed : handOvers) EXPECT_EQ(handed, printFolder + "/Parnet5X6.txt");

    // No file in the print folder: no further copies.
    handOvers.clear();
    // Both steps are needed: the file left by the first run would be copied again if it were not
    // removed, and the layout would write a new one if writeFile stayed true.
    QFile::remove(printFolder + "/Parnet5X6.txt");
    writeFile = false;
    openScreen("", "1", "2")->cmdOk->click();
    EXPECT_TRUE(handOvers.isEmpty());

    // Other formats print each bill once whatever the copies.
    choose(2, "7");
    testing_support::DocumentFixture(year.newId, year.oldId).setMargins(135, 0, 0);
    // The copies are still set to '3' here, yet two bills give two hand-overs.
    openScreen("", "1", "2")->cmdOk->click();
    EXPECT_EQ(handOvers.size(), 2);
}

TEST_F(ContinuousPrint, TemplateModeSendsEachBillToThePrinterWithItsCopies) {
    choose(1, "RptSalRetl.rpt");
    // Mode '1' prints through the template row, and copies '3' must reach the engine as one run of
    // three copies, not as three runs.
    setOptions('1', '3');
    BoxRecorder noBoxes;
    openScreen("", "1", "2")->cmdOk->click();
    ASSERT_EQ(runs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const rpt::ReportRecord& r = runs[i];
        ASSERT_TRUE(r.error.ok()) << r.error.description.toStdString();
        EXPECT_EQ(r.run.destination, rpt::Destination::Printer);
        EXPECT_EQ(r.run.copies, 3);
        // Not in the print folder: the installed template.
        EXPECT_EQ(r.run.templatePath, folder.file("RptSalRetl.rpt"));
        // Runs are recorded in bill order, so run 0 must select bill 1 and run 1 bill 2.
        EXPECT_EQ(r.run.selectionFormula,
                  QString("{SP.SPId} = {SPDet.SPId} and {Sp.SPId} = %1").arg(bill(i + 1)));
        ASSERT_EQ(r.run.formulas.size(), 12);
        EXPECT_EQ(r.run.formulas[1], "CompName= 'Alpha Traders'");
        EXPECT_EQ(r.run.formulas[7], "CompPhone='020-2345678 / 9822012345'");
        EXPECT_EQ(r.run.formulas[10], "RptHdng='Sales Invoice'");
        EXPECT_EQ(r.run.formulas[11], "SalesReturn = '0'");
        // Slots 7 and 8 hold the work and master data. Slot 9 stays unset for this template; the
        // credit and return templates fill it.
        EXPECT_EQ(r.run.dataFiles.value(7), core::ctx().strWorkDb);
        EXPECT_EQ(r.run.dataFiles.value(8), core::ctx().strMstDb);
        EXPECT_FALSE(r.run.dataFiles.contains(9));
        for (const QString& formula : r.run.formulas)
            EXPECT_FALSE(formula.contains(core::ctx().strDbPwd));
        EXPECT_FALSE(r.rendered.rows.isEmpty());
        EXPECT_TRUE(r.rendered.html.contains("Sales Invoice"));
    }
    EXPECT_TRUE(handOvers.isEmpty());
}

// Each counter bill template reads only the data files the run hands it.
TEST_F(ContinuousPrint, EveryCounterBillTemplateRendersTheBill) {
    for (const char* name :
         {"rptSalRetlCr.rpt", "RptSalesQYT.rpt", "RPTDCRETL.RPT", "RptSlRtl3In-1.rpt",
          "RptSalRetl.rpt", "RptSalRetl1.rpt", "RptSalRetl2.rpt", "RptSalRetl3.rpt",
          "RptSalRetl5.rpt", "RptSalRetl6.rpt", "RptSalRetl7.rpt", "RptSalRetl8.rpt",
          "RptSalRetl9.rpt", "RptSalRetlCr1.rpt", "RptSalRetlSL.rpt", "RptSalRetlWTax.rpt"}) {
        // Builds and renders the run without the screen. The EXPECT checks let the loop go on, so
        // one failing template does not hide the others.
        const rpt::ReportRun run = reports::CashBillRun(name, bill(1), false, {1, 1});
        rpt::RenderedReport out;
        const rpt::ReportError error = rpt::Render(run, &out);
        EXPECT_TRUE(error.ok()) << name << ": " << error.description.toStdString();
        EXPECT_FALSE(out.rows.isEmpty()) << name;
    }
}

// The tax of each product of the last bill printed: its newest general rate
// with a tax rate above 0 on or before the bill.
TEST_F(ContinuousPrint, TemplateModeRebuildsTheBillsTaxes) {
    choose(1, "RptSalRetl.rpt");
    setOptions('2', '1');
    const qint32 spId = bill(4);
    // A set, because a bill may hold the same product on more than one line.
    QSet<qint32> products;
    QSqlQuery lines;
    ASSERT_TRUE(Succeeded(
        db::select(db::cnYear, "Select PrdId from SPDet where SPId = ?", {spId}, &lines)));
    while (lines.next()) products << lines.value(0).toInt();
    // Every product gets a newer taxed rate dated after the bill, which
    // must not count; the first product's taxed rates all turn untaxed.
    const QString docDate =
        core::TextVal(core::GetScalar(db::cnYear, "Select DocDate from SP where SPId = ?", {spId}));
    // Copies every rate under a shifted id with a date in 2099 and a rate of 28. A rebuild that
    // ignored the bill's date could pick 28 and so differ from the expected rate.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnMst,
        "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, TaxType, TaxRate) "
        "Select PrtyWRateId + 10000, NewId, PrdId, '1', '2099-01-01 00:00:00', 4, 28 from "
        "PrtyWRate")));
    // Which product comes first in the set does not matter. The update follows the insert, so the
    // product's 2099 copy is untaxed as well and it must drop out of the result.
    const qint32 untaxed = *products.begin();
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnMst, "Update PrtyWRate set TaxRate = 0 where PrdId = ?", {untaxed})));

    BoxRecorder noBoxes;
    openScreen("", "4", "4")->cmdOk->click();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].run.destination, rpt::Destination::Window);
    QMap<qint32, double> expected;
    for (qint32 prdId : products) {
        QSqlQuery rate;
        // The first ten characters of the bill's date are its day; the bound runs to the end of
        // that day, so a rate dated on the bill's own day still counts.
        ASSERT_TRUE(Succeeded(db::select(
            db::cnMst,
            "Select TaxRate from PrtyWRate where PrdId = ? and RateDate <= ? and TaxRate > 0",
            {prdId, docDate.left(10) + " 23:59:59"}, &rate)));
        if (rate.next()) expected.insert(prdId, rate.value(0).toDouble());
    }
    EXPECT_FALSE(expected.contains(untaxed));
    // Without at least one taxed product, the comparison below could pass with two empty maps.
    ASSERT_FALSE(expected.isEmpty());
    QMap<qint32, double> actual;
    QSqlQuery taxes;
    ASSERT_TRUE(
        Succeeded(db::select(db::cnWork, "Select PrdId, TaxRate from TempTax", {}, &taxes)));
    // Rows are counted apart from the map, since a second row for a product would vanish in it;
    // equal numbers prove one row per product.
    int rows = 0;
    while (taxes.next()) {
        ++rows;
        actual.insert(taxes.value(0).toInt(), taxes.value(1).toDouble());
    }
    EXPECT_EQ(rows, actual.size());
    EXPECT_EQ(actual, expected);
}

TEST_F(ContinuousPrint, BillPaidOnCreditOrByChequePrintsThroughTheCreditTemplate) {
    choose(1, "RptSalRetl.rpt");
    setOptions('2', '0');
    // Bill 1 stays as built and keeps the chosen template, while one amount in PayCheque or
    // PayCredit is enough to switch bills 2 and 3.
    setBill(2, "PayCheque", 100.0);
    setBill(3, "PayCredit", 50.0);
    BoxRecorder noBoxes;
    openScreen("", "1", "3")->cmdOk->click();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(QFileInfo(runs[0].run.templatePath).fileName(), "RptSalRetl.rpt");
    for (int i : {1, 2}) {
        const rpt::ReportRecord& r = runs[i];
        ASSERT_TRUE(r.error.ok()) << r.error.description.toStdString();
        EXPECT_EQ(r.run.templatePath, folder.file("rptSalRetlCr.rpt"));
        EXPECT_EQ(r.run.dataFiles.value(9), core::ctx().strCntDb);
        EXPECT_TRUE(r.rendered.html.contains("(Credit)"));
    }
    EXPECT_TRUE(runs[1].rendered.html.contains("by cheque: 100.00"));
}

TEST_F(ContinuousPrint, TemplateIsLookedForInThePrintFolderThenInTheProgramFolder) {
    const QString printFolder = usePrintFolder();
    // The copy is named in capitals, and the path returned has the spelling on disk, so the print
    // folder is searched without regard to case.
    QFile::copy(folder.file("RptSalRetl.rpt"), printFolder + "/RPTSALRETL.RPT");
    EXPECT_EQ(reports::CashBillTemplatePath("RptSalRetl.rpt"), printFolder + "/RPTSALRETL.RPT");
    EXPECT_EQ(reports::CashBillTemplatePath("RptSalRetl2.rpt"), folder.file("RptSalRetl2.rpt"));

    // In neither: the bill's failure names the print folder's file.
    choose(1, "RptMissing.rpt");
    setOptions('1', '1');
    BoxRecorder boxes;
    // Two answers for two bills: a missing template is reported for each bill, unlike an invalid
    // text format, which is reported once per run.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    openScreen("", "1", "2")->cmdOk->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.last().prompt,
              "Following file not found. Make sure that follwoing file exists.\n\n" +
                  QDir::toNativeSeparators(printFolder + "/RptMissing.rpt"));
    EXPECT_EQ(boxes.last().title, "File not found");
}

TEST_F(ContinuousPrint, ReturnSubreportShowsTheGoodsOfTheLinkedReturn) {
    QSqlQuery returned;
    ASSERT_TRUE(Succeeded(db::select(
        db::cnYear, "Select SPId from SP where DocId = 142 order by SPId limit 1", {}, &returned)));
    ASSERT_TRUE(returned.next());
    const qint32 returnId = returned.value(0).toInt();
    const int returnLines =
        core::GetScalar(db::cnYear, "Select Count(*) from SPDet where SPId = ?", {returnId})
            .toInt();
    // Bill 5 gets the link and bill 6 keeps none, so one run shows both forms of the subreport's
    // selection.
    setBill(5, "LinkId", returnId);
    choose(1, "RptSalRetl2.rpt");
    setOptions('2', '0');
    BoxRecorder noBoxes;
    openScreen("", "5", "6")->cmdOk->click();
    ASSERT_EQ(runs.size(), 2);
    for (const rpt::ReportRecord& r : runs) {
        ASSERT_TRUE(r.error.ok()) << r.error.description.toStdString();
        ASSERT_EQ(r.run.subreports.size(), 1);
        EXPECT_EQ(r.run.subreports[0].name, "SRSalRet");
        EXPECT_EQ(r.run.dataFiles.value(9), core::ctx().strCntDb);
    }
    EXPECT_EQ(runs[0].run.subreports[0].selectionFormula,
              QString("{Sp.SPId} = %1 and {SP.SPId} = {SPDet.SPId}").arg(returnId));
    const QString linked = runs[0].rendered.subreports.value("SRSalRet");
    EXPECT_TRUE(linked.contains("Return goods"));
    // One table row per line of the return: the linked goods are listed in full, with nothing
    // added from bill 5 itself.
    EXPECT_EQ(linked.count("<tr>"), returnLines);
    // A bill without a linked return: the subreport selects bill 0 and shows nothing.
    EXPECT_EQ(runs[1].run.subreports[0].selectionFormula,
              "{Sp.SPId} = 0 and {SP.SPId} = {SPDet.SPId}");
    EXPECT_EQ(runs[1].rendered.subreports.value("SRSalRet").count("<tr>"), 0);
}

}  // namespace
