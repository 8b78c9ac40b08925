#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/tags.h"
#include "reports/stock/ui/RptStkLdgParty.h"
#include "reports/stock/ui/RptStkLdgRate.h"
#include "reports/stock/ui/RptStockLedger.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptPrdPurRate.h"
#include "stock_fixture.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"

using namespace reports::stock;
namespace db = platform::db;
using testing_support::BoxRecorder;

namespace {

// The product the stand-in of the single-product search hands back.
qint32 g_searched = 0;

// The window's run in the work tables: ledger rows and layers.
int CountOf(const char* table, qint32 runId) {
    QSqlQuery q;
    // A table name cannot be bound as a parameter, so it is placed in the text and only the run id
    // is bound. The result -1 means no count was read, which keeps a failed query apart from an
    // empty table.
    EXPECT_TRUE(db::select(
        db::cnWork,
        QStringLiteral("Select count(*) from %1 where SLId = ?").arg(QLatin1String(table)), {runId},
        &q));
    return q.next() ? q.value(0).toInt() : -1;
}

// The file a template run wrote, read and removed.
QString WrittenFile(const platform::reports::ReportRun& run) {
    QFile written(run.printFileName);
    // A file that cannot be opened gives an empty string, so the caller's checks on the text fail.
    // The file is removed after reading so that a later test cannot pick up old output.
    if (!written.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(written.readAll());
    written.close();
    written.remove();
    return text;
}

class LedgerWindows : public ::testing::Test {
  protected:
    LedgerWindows() {
        RegisterStockScreens();
        core::RegisterScreen(
            QStringLiteral("frmSrchPrd"),
            [](const core::ScreenRequest&) {
                auto* dialog = new QDialog;
                // The chosen product travels through the shared context and not through the
                // dialog. It is set when the dialog is created, so g_searched must have its value
                // before the search button is clicked.
                core::ctx().lngSrchPrdId = g_searched;
                // Accepting is put off to the event loop, so the dialog closes itself once it is
                // being run and no user is needed.
                QTimer::singleShot(0, dialog, &QDialog::accept);
                return dialog;
            },
            true);
        shop.NameDocuments();
        const qint32 creditors = group("Sundry Creditors", "LIAB");
        const qint32 cashGroup = group("Cash-in-hand", "CASH");
        // The expense group is there to be left out: its one account, RENT, must not be offered as
        // a party.
        const qint32 expenses = group("Indirect Expenses", "EXPS");
        account(shop.kaveri, "KM01", creditors);
        account(shop.cash, "CS02", cashGroup);
        rent = shop.row("ActMst", "ActId",
                        {{"NewId", shop.f.newId}, {"ActName", "RENT"}, {"ActUsrCode1", "RE01"}});
        account(rent, "RE01", expenses);
        core::SetTodayForTests(QDate(2024, 6, 30));
        platform::reports::setReportWatcher(
            [this](const platform::reports::ReportRecord& r) { runs.push_back(r.run); });
    }
    ~LedgerWindows() override {
        // The watcher holds a pointer to this fixture and appends to its runs, so it must be taken
        // off before the fixture is gone.
        platform::reports::setReportWatcher({});
        core::SetTodayForTests(QDate());
    }

    qint32 group(const char* name, const char* type) {
        return shop.row("ActGrpMst", "ActGrpId",
                        {{"NewId", shop.f.newId}, {"ActGrpName", name}, {"ActGrpType", type}});
    }
    // Gives an existing account its user code and its group, the two things the party window's
    // lookup is tested on.
    void account(qint32 actId, const char* code, qint32 groupId) {
        EXPECT_TRUE(db::exec(db::cnMst,
                             "Update ActMst set ActUsrCode1 = ?, ActGrpId = ? where ActId = ?",
                             {code, groupId, actId}));
    }

    testing_support::StockShop shop;
    qint32 rent = 0;
    std::vector<platform::reports::ReportRun> runs;
};

TEST_F(LedgerWindows, ProductByCodeNameOrSearch) {
    RptStkLdgRate window;
    EXPECT_EQ(window.cboProduct->count(), 4);
    // Spaces around the code and small letters do not matter: " cs01 " finds CS01. A code fills in
    // the name, and below a name fills in the code.
    window.txtPrdId->setText(" cs01 ");
    EXPECT_TRUE(window.txtPrdId_Validate());
    EXPECT_EQ(window.ChosenProduct(), shop.cotton);
    EXPECT_EQ(window.cboProduct->currentText(), "COTTON SHIRT");
    window.cboProduct->setEditText("linen shirt");
    EXPECT_TRUE(window.cboProduct_Validate());
    EXPECT_EQ(window.ChosenProduct(), shop.linen);
    EXPECT_EQ(window.txtPrdId->text(), "LS01");

    BoxRecorder boxes;
    // One answer for each of the two failing lookups that follow.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    window.txtPrdId->setText("XX01");
    EXPECT_FALSE(window.txtPrdId_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product Not found");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // A failed lookup drops the earlier choice as well: the linen shirt found above is forgotten
    // and the other field is emptied, so no old product can be used by mistake.
    EXPECT_EQ(window.ChosenProduct(), 0);
    EXPECT_TRUE(window.cboProduct->currentText().isEmpty());
    // The apostrophe must count as an ordinary character of the name, giving the usual message and
    // not a broken query.
    window.cboProduct->setEditText("NO SUCH'S");
    EXPECT_FALSE(window.cboProduct_Validate());
    EXPECT_EQ(boxes.last().prompt, "Product not found.");
    EXPECT_TRUE(window.txtPrdId->text().isEmpty());

    g_searched = shop.shoe;
    window.cmdAdvSrchPrd->click();
    EXPECT_EQ(window.txtPrdId->text(), "SS01");
    EXPECT_EQ(window.cboProduct->currentText(), "SPORTS SHOE");
    // A search that hands back 0 has chosen nothing. The window then stores 0 as the product and
    // empties both fields, though a shoe was chosen before.
    g_searched = 0;
    window.cmdAdvSrchPrd->click();
    EXPECT_EQ(platform::Tag(window.txtPrdId), "0");
    EXPECT_TRUE(window.txtPrdId->text().isEmpty());
    EXPECT_TRUE(window.cboProduct->currentText().isEmpty());
}

// A product whose name and code have small letters beyond ASCII is found when
// picked from the window's own list and when its code is typed in any case.
TEST_F(LedgerWindows, AProductNamedBeyondAsciiIsFoundAsPickedOrTyped) {
    // The code is stored in small letters and typed in both cases below. SQLite's own upper and
    // lower change only ASCII letters, so é and É would not meet through them. The row is added
    // before the window is built so that its list can offer the product.
    const qint32 cafe = shop.row("PrdMst", "PrdId",
                                 {{"NewId", shop.f.newId},
                                  {"PrdName", QString::fromUtf8("Café Noël Traders")},
                                  {"PrdCode", QString::fromUtf8("café1")}});
    RptStkLdgRate window;
    // No answer is queued, because none of these lookups should raise a box.
    BoxRecorder boxes;
    window.cboProduct->setCurrentIndex(
        window.cboProduct->findText(QString::fromUtf8("Café Noël Traders")));
    EXPECT_TRUE(window.cboProduct_Validate());
    EXPECT_EQ(window.ChosenProduct(), cafe);
    EXPECT_EQ(window.txtPrdId->text(), QString::fromUtf8("café1"));
    for (const char* typed : {"café1", "CAFÉ1"}) {
        window.txtPrdId->setText(QString::fromUtf8(typed));
        EXPECT_TRUE(window.txtPrdId_Validate()) << typed;
        EXPECT_EQ(window.ChosenProduct(), cafe) << typed;
    }
}

TEST_F(LedgerWindows, FifoChecksBuildNothing) {
    RptStkLdgRate window;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select a product for Ledger");
    EXPECT_EQ(boxes.last().title, "Billing..");
    window.txtPrdId->setText("CS01");
    window.txtPrdId_Validate();
    // With the product settled, the dates are the next check. Both days lie in the financial year,
    // so only their order is wrong.
    window.dtpStartDate->setDate(QDate(2024, 6, 1));
    window.dtpEndDate->setDate(QDate(2024, 5, 1));
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Start Date should not be greater than end date");
    // A refused click leaves no run id and no report, and the button stays enabled so the user can
    // correct the input and try again.
    EXPECT_EQ(window.runId(), 0);
    EXPECT_TRUE(window.cmdOk->isEnabled());
    EXPECT_TRUE(runs.empty());
}

TEST_F(LedgerWindows, FifoFileWritesEachRowWithItsLayers) {
    // Held by pointer so that the test can destroy the window midway and then look at what its
    // closing did to the tables.
    auto window = std::make_unique<RptStkLdgRate>();
    window->txtPrdId->setText("CS01");
    window->txtPrdId_Validate();
    // Only the end date is set. The heading checked below starts on 01/04/2024, so that is the
    // start the window opens with.
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->optFile->setChecked(true);
    window->cmdOk->click();
    const qint32 runId = window->runId();
    ASSERT_GT(runId, 0);
    EXPECT_FALSE(window->cmdOk->isEnabled());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkLdgrRate.rpt"));
    // The template reads ledger rows and their layers, so the selection picks the run and also
    // ties the two tables by TempId. That is why two data files are listed, both the work
    // database.
    EXPECT_EQ(runs[0].selectionFormula, "{StkLdgr.SLId} = " + QString::number(runId) +
                                            " And {StkLdgr.TempId} = {TempStkRate.TempId}");
    EXPECT_EQ(runs[0].formulas.value(0),
              "DateValues = 'From date : 01/04/2024    To Date : 30/06/2024'");
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_EQ(runs[0].dataFiles.value(1), core::ctx().strWorkDb);
    EXPECT_TRUE(runs[0].printFileName.endsWith("StkLdgrRate.doc"));
    EXPECT_EQ(runs[0].printFileType, 17);
    // The file is named .doc but holds HTML, so its text can be searched directly.
    const QString text = WrittenFile(runs[0]);
    EXPECT_TRUE(text.startsWith("<!DOCTYPE HTML"));
    // The purchase row's layers: 10 at 200 and 20 at 210 (value 4200).
    EXPECT_TRUE(text.contains("4200.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("KAVERI MILLS"));
    // One layer for the opening, two for the purchase, one for the sale and two for the return
    // make six.
    EXPECT_EQ(CountOf("TempStkRate", runId), 6);
    window.reset();
    // Destroying the window deletes its run, from the ledger rows and the layers alike.
    EXPECT_EQ(CountOf("StkLdgr", runId), 0);
    EXPECT_EQ(CountOf("TempStkRate", runId), 0);
}

TEST_F(LedgerWindows, SingleProductDateChecksFocusTheirPicker) {
    RptStockLedger window;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select a product for Ledger");
    EXPECT_EQ(boxes.last().title, "Billing..");
    window.txtPrdId->setText("CS01");
    window.txtPrdId_Validate();
    struct Case {
        QDate start, end;
        QDateEdit* focused;
    };
    // The first case starts before the year and the second ends after it, so the focus goes to the
    // date at fault. In the third the end falls before both the year and the start, and the focus
    // goes to the start picker.
    const std::vector<Case> cases{
        {QDate(2024, 3, 1), QDate(2024, 6, 30), window.dtpStartDate},
        {QDate(2024, 4, 1), QDate(2025, 4, 1), window.dtpEndDate},
        {QDate(2024, 4, 1), QDate(2024, 3, 31), window.dtpStartDate},
    };
    for (const Case& c : cases) {
        // Focus is moved away first, or the picker focused by an earlier case could make this one
        // pass.
        window.cmdCancel->setFocus();
        window.dtpStartDate->setDate(c.start);
        window.dtpEndDate->setDate(c.end);
        boxes.answer(platform::vbOK);
        window.cmdOk->click();
        EXPECT_EQ(boxes.last().prompt, "Out of financial year.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        // focusWidget gives the child that last asked for focus inside the window, so it works
        // although the window is never shown or active.
        EXPECT_EQ(window.focusWidget(), c.focused) << c.end.toString().toStdString();
    }
    EXPECT_EQ(window.runId(), 0);
    EXPECT_TRUE(runs.empty());
}

TEST_F(LedgerWindows, SingleProductFileShowsCodeLocationAndOpeningRate) {
    // The location printed in the report comes from a product field: one PrdFld row defines it and
    // a PrdDetFld row holds the cotton shirt's value, A1.
    const qint32 field = shop.row("PrdFld", "PrdFldId", {{"NewId", shop.f.newId}});
    shop.row("PrdDetFld", "PrdDetFldId",
             {{"PrdId", shop.cotton}, {"PrdFldId", field}, {"PrdFldVal", "A1"}});
    auto window = std::make_unique<RptStockLedger>();
    window->txtPrdId->setText("CS01");
    window->txtPrdId_Validate();
    window->dtpStartDate->setDate(QDate(2024, 4, 1));
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->optFile->setChecked(true);
    window->cmdOk->click();
    const qint32 runId = window->runId();
    ASSERT_GT(runId, 0);
    EXPECT_FALSE(window->cmdOk->isEnabled());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkLdgr.rpt"));
    // This ledger has no layers, so the run id alone selects its rows and one data file is enough.
    EXPECT_EQ(runs[0].selectionFormula, "{StkLdgr.SLId} = " + QString::number(runId));
    EXPECT_EQ(runs[0].formulas.value(0),
              "DateValues = 'From date : 01/04/2024    To Date : 30/06/2024'");
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_TRUE(runs[0].printFileName.endsWith("StkLdgr.doc"));
    EXPECT_EQ(runs[0].printFileType, 17);
    const QString text = WrittenFile(runs[0]);
    EXPECT_TRUE(text.contains("Code : CS01")) << text.toStdString();
    EXPECT_TRUE(text.contains("Location : A1"));
    EXPECT_TRUE(text.contains("200.00"));
    EXPECT_FALSE(text.contains("210.00"));  // line rows carry no rate
    // Opening, purchase, sale and return: one row each.
    EXPECT_EQ(CountOf("StkLdgr", runId), 4);
    window.reset();
    EXPECT_EQ(CountOf("StkLdgr", runId), 0);
}

TEST_F(LedgerWindows, PartyByCodeOrNameOfTheFiveGroupTypes) {
    RptStkLdgParty window;
    // Both cash accounts and the supplier, not the expense account.
    EXPECT_EQ(window.CmbParty->count(), 3);
    EXPECT_EQ(window.CmbParty->findText("RENT"), -1);
    window.TxtParty->setText("cs02");
    EXPECT_TRUE(window.TxtParty_Validate());
    EXPECT_EQ(window.ChosenParty(), shop.cash);
    EXPECT_EQ(window.CmbParty->currentText(), "Cash");
    // Names are matched like codes, without regard to case or to the space in front.
    window.CmbParty->setEditText(" kaveri mills");
    EXPECT_TRUE(window.CmbParty_Validate());
    EXPECT_EQ(window.TxtParty->text(), "KM01");
    EXPECT_EQ(window.ChosenParty(), shop.kaveri);

    BoxRecorder boxes;
    // Three lookups fail below: the unknown code, the expense account's code and its name.
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    window.TxtParty->setText("ZZ99");
    EXPECT_FALSE(window.TxtParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
    EXPECT_EQ(window.ChosenParty(), shop.kaveri);  // an unknown code keeps the tag
    // This code exists but belongs to an account outside the allowed groups. Unlike an unknown
    // code, it clears the party chosen before.
    window.TxtParty->setText("RE01");
    EXPECT_FALSE(window.TxtParty_Validate());
    EXPECT_EQ(window.ChosenParty(), 0);
    EXPECT_TRUE(window.CmbParty->currentText().isEmpty());
    window.CmbParty->setEditText("RENT");
    EXPECT_FALSE(window.CmbParty_Validate());
    EXPECT_EQ(boxes.last().prompt, "There is no party with this name.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    window.CmbParty->setEditText("");
    // An empty name is valid and raises no box; it simply clears the code too.
    EXPECT_TRUE(window.CmbParty_Validate());
    EXPECT_TRUE(window.TxtParty->text().isEmpty());
}

TEST_F(LedgerWindows, PartyChecksBuildNothing) {
    RptStkLdgParty window;
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Select the party.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    window.CmbParty->setEditText("KAVERI MILLS");
    window.CmbParty_Validate();
    // Choosing the single-product option makes a product necessary. The party is checked first, so
    // this message can only come once a party is set.
    window.OptPrd[1]->setChecked(true);
    boxes.answer(platform::vbOK);
    window.cmdOk->click();
    EXPECT_EQ(boxes.last().prompt, "Please select a product for Ledger");
    EXPECT_EQ(boxes.last().title, "Billing..");
    EXPECT_EQ(window.lSLID, 0);
    EXPECT_TRUE(window.cmdOk->isEnabled());
}

TEST_F(LedgerWindows, PartyScreenShowsTheSuppliersOpenings) {
    RptStkLdgParty window;
    window.CmbParty->setEditText("KAVERI MILLS");
    window.CmbParty_Validate();
    window.dtpStartDate->setDate(QDate(2024, 5, 1));
    window.dtpEndDate->setDate(QDate(2024, 6, 30));
    QString heading, party;
    QStringList shown;
    // The click below opens a modal list and does not return until it closes. The timer is queued
    // beforehand, fires inside the list's event loop, copies the contents and closes it. If no
    // modal window is up it returns at once, and the row count checked later fails.
    QTimer::singleShot(0, [&] {
        QWidget* list = QApplication::activeModalWidget();
        if (!list) return;
        heading = list->findChild<QLabel*>("lblHdng")->text();
        party = list->findChild<QLabel*>("LblParty")->text();
        auto* lvw = list->findChild<QTreeWidget*>("lvwLedger");
        for (int r = 0; r < lvw->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c <= 6; ++c) cells << lvw->topLevelItem(r)->text(c);
            shown << cells.join('|');
        }
        list->close();
    });
    window.cmdOk->click();
    EXPECT_EQ(heading, " Partywise Stock Ledger  From : 01-May-2024 To : 30-Jun-2024  ");
    EXPECT_EQ(party, "KAVERI MILLS");
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown[0], " COTTON SHIRT| | | |PCS| | ");
    // The supplier's opening is the 20 shirts bought from it in April. The shop as a whole opened
    // May with 30, as 10 were there before that purchase.
    EXPECT_EQ(shown[1], " |01-May-2024||OPST|20.00| |20.00");
    // The cotton shirt's 20 and 8 from other goods make the 28.00.
    EXPECT_EQ(shown[7], "Grand Total| | | |28.00|0.00| ");
    // The button stays disabled after the list is closed, since the window now holds a run.
    EXPECT_FALSE(window.cmdOk->isEnabled());
}

TEST_F(LedgerWindows, PartyTemplateAndFile) {
    RptStkLdgParty window;
    window.TxtParty->setText("CS02");
    window.TxtParty_Validate();
    window.OptPrd[1]->setChecked(true);
    window.txtPrdId->setText("CS01");
    window.txtPrdId_Validate();
    window.dtpEndDate->setDate(QDate(2024, 6, 30));
    window.optFile->setChecked(true);
    window.cmdOk->click();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].templatePath.endsWith("RptStkLdgrPrty.rpt"));
    EXPECT_EQ(runs[0].selectionFormula, "{StkLdgr.SLId} = " + QString::number(window.lSLID));
    EXPECT_EQ(runs[0].dataFiles.value(0), core::ctx().strWorkDb);
    EXPECT_TRUE(runs[0].printFileName.endsWith("StkLdgr.doc"));
    const QString text = WrittenFile(runs[0]);
    // Seen from the cash party, the sale of 12 and the return of 1 come to -12 + 1 = -11. Those
    // two lines are also the two stored rows counted below.
    EXPECT_TRUE(text.contains("-11.00")) << text.toStdString();
    EXPECT_EQ(CountOf("StkLdgr", window.lSLID), 2);
}

// Each ledger of one product moves its bar one step per stock line of the
// period, the party's ledger per line of the party's period, the purchase
// rates per product: the cotton shirt bought twelve times more from the
// supplier in June, and twelve more shirts.
TEST_F(LedgerWindows, EachRunStepsItsBarThroughItsLinesOrProducts) {
    for (int day = 1; day <= 12; ++day)
        shop.move(134, QStringLiteral("2024-06-%1").arg(day, 2, 10, QLatin1Char('0')),
                  {{shop.cotton, 1}});
    // The party is set on every line of document 134, so the April purchase gets it as well as the
    // twelve June lines.
    ASSERT_TRUE(
        db::exec(db::cnYear, "Update SF1 set PartyId = ? where DocId = 134", {shop.kaveri}));
    // Twelve more products on top of the shop's four give the 16 steps expected of the purchase
    // rates.
    shop.AddShirts(12);
    // Takes the base window, so the single-product and the first-in-first-out ledgers get the same
    // product, period and output.
    auto ofCotton = [](ProductLedgerWindow* window) {
        window->txtPrdId->setText("CS01");
        EXPECT_TRUE(window->txtPrdId_Validate());
        window->dtpStartDate->setDate(QDate(2024, 4, 1));
        window->dtpEndDate->setDate(QDate(2024, 6, 30));
        window->optPrinter->setChecked(true);
    };
    // Each opener returns its window as the common base, so one loop can press the button and
    // watch the bar for all four.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ProductLedgerWindow>()> open;
        int steps;
    };
    const std::vector<Case> cases{
        // The purchase, the bill and the return before June, and June's twelve.
        {"single product",
         [&] {
             auto window = std::make_unique<RptStockLedger>();
             ofCotton(window.get());
             return std::unique_ptr<ProductLedgerWindow>(std::move(window));
         },
         15},
        {"first in first out",
         [&] {
             auto window = std::make_unique<RptStkLdgRate>();
             ofCotton(window.get());
             return std::unique_ptr<ProductLedgerWindow>(std::move(window));
         },
         15},
        {"party",
         [] {
             auto window = std::make_unique<RptStkLdgParty>();
             window->CmbParty->setEditText("KAVERI MILLS");
             EXPECT_TRUE(window->CmbParty_Validate());
             // Starting in May leaves the April purchase outside the period, so only June's twelve
             // lines count.
             window->dtpStartDate->setDate(QDate(2024, 5, 1));
             window->dtpEndDate->setDate(QDate(2024, 6, 30));
             window->optPrinter->setChecked(true);
             return std::unique_ptr<ProductLedgerWindow>(std::move(window));
         },
         12},
        {"purchase rates",
         [] {
             auto window = std::make_unique<rptPrdPurRate>();
             window->optPrinter->setChecked(true);
             return std::unique_ptr<ProductLedgerWindow>(std::move(window));
         },
         16}};
    // Shared by all the cases with no answers queued, as none of these runs should raise a box.
    BoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The watcher keeps adding to the fixture's list, so it is emptied to let each case expect
        // exactly one report.
        runs.clear();
        const std::unique_ptr<ProductLedgerWindow> window = c.open();
        // Attached before the click so that it sees the bar from its first value. Being declared
        // after the window, it is also destroyed before the bar it watches.
        testing_support::BarSteps steps(window->PrgBar1);
        window->cmdOk->click();
        EXPECT_EQ(runs.size(), 1u);
        EXPECT_EQ(window->PrgBar1->maximum(), c.steps);
        // One more value than steps, because the starting value counts too: 15 lines take the bar
        // from 0 to 15, which is 16 different values. A bar that jumped over lines would show
        // fewer.
        EXPECT_EQ(steps.distinct(), std::size_t(c.steps) + 1);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
}

}  // namespace
