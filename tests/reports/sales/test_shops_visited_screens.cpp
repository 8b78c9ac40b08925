// The shops-visited dialog and window through their controls: the checks in
// their order, the list and headings the window shows, Ok again with the
// window open, and the print in text mode.
#include "sales_reports_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "platform/ui/window_print.h"
#include "reports/sales/frmShopsVisited.h"
#include "reports/sales/rptShopsVisited.h"
#include "support/bar_steps.h"

namespace sales_reports_testing {
namespace {

using namespace reports::sales;

// The tests drive the dialog as a user would, setting its controls and clicking Ok, and then read
// the window it opened through ShownWindow(). Fixed page sizes and a counting hand-over take the
// place of the printer, so printing can be checked by the text file and the counter. These hooks
// are global to the platform code, so they are set before each test and cleared after it.
class ShopsVisitedScreens : public SalesReportsTest {
  protected:
    void SetUp() override {
        SalesReportsTest::SetUp();
        platform::setPrintableHeightSource([] { return std::optional<double>(11.69); });
        platform::setPrintableWidthSource([] { return std::optional<double>(8.27); });
        // The hook captures this test object, so it must not outlive it; TearDown clears it for
        // that reason.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver&) {
            ++handOvers;
            return platform::HandOverResult{};
        });
    }
    void TearDown() override {
        platform::setPrintableHeightSource({});
        platform::setPrintableWidthSource({});
        platform::setPrinterHandOver({});
        SalesReportsTest::TearDown();
    }
    // Sets the text without picking an entry, so names that are not in the list can be tried too.
    static void type(QComboBox* combo, const QString& text) { combo->setEditText(text); }
    // Joins the three columns with bars, so an empty cell shows as nothing between or after them:
    // "RAM DAS ||".
    static QStringList rows(const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return out;
    }
    int handOvers = 0;
};

TEST_F(ShopsVisitedScreens, ChecksInTheirOrder) {
    auto d = open<rptShopsVisited>();
    EXPECT_EQ(d->DTPFrDt->displayFormat(), "dd-MMM-yyyy");
    EXPECT_FALSE(d->optAll->isChecked() || d->optSelected->isChecked());
    BoxRecorder boxes;
    // The answer is queued before the click because the box comes up while the click is being
    // handled. Each call returns the prompt of the check that stopped Ok.
    const auto ok = [&] {
        boxes.answer(platform::vbOK);
        d->cmdOk->click();
        return boxes.last().prompt;
    };
    EXPECT_EQ(ok(), "Kindly select Group name");
    type(d->cmbGrpName, "No Such Group");
    EXPECT_EQ(ok(), "Kindly select Group name");
    // The group is found whatever the case of the letters, so Ok now gets as far as the salesman
    // option.
    type(d->cmbGrpName, "sundry debtors");
    EXPECT_EQ(ok(), "Please Select Proper Salesman option");
    d->optSelected->click();
    // isVisibleTo asks whether the combo would show if the dialog did, so the dialog itself need
    // not be on screen.
    EXPECT_TRUE(d->cmbSalesman->isVisibleTo(d.get()));
    EXPECT_EQ(ok(), "Kindly select Salesman name");
    type(d->cmbSalesman, "Nobody");
    EXPECT_EQ(ok(), "Kindly select Salesman name");
    // Choosing all salesmen hides the combo and drops its check: the text "Nobody" is still there,
    // but Ok moves on to the dates.
    d->optAll->click();
    EXPECT_FALSE(d->cmbSalesman->isVisibleTo(d.get()));
    period(*d, QDate(2024, 6, 2), QDate(2024, 6, 1));
    EXPECT_EQ(ok(), "To Date Should be Greater than From Date");
    // None of the refused clicks has opened a window.
    EXPECT_EQ(d->ShownWindow(), nullptr);
}

TEST_F(ShopsVisitedScreens, WindowListsTheGroupsShopsAndPrintsAsText) {
    auto d = open<rptShopsVisited>();
    type(d->cmbGrpName, "Sundry Debtors");
    d->optAll->click();
    period(*d);
    d->cmdOk->click();
    frmShopsVisited* w = d->ShownWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHead1->text(),
              "Group wise Salesman wise shops visited From :01-04-2024 To:31-03-2025. ");
    EXPECT_EQ(w->lblHead2->text(), "Group :Sundry Debtors Salesman : All");
    const QStringList expected{"RAM DAS |2|03-Jun-2024", "Total |2|", " ||",
                               "Numbers of shops visited|1|", " ||"};
    EXPECT_EQ(rows(w->lvwName), expected);
    EXPECT_TRUE(w->OptTxtMode->isChecked());
    // Ok again with the window open brings it forward unchanged.
    d->optSelected->click();
    // The dialog now asks for one salesman, but the open window keeps its list for all. The new
    // choice counts only after the window is closed and Ok is clicked again.
    type(d->cmbSalesman, "VIJAY");
    d->cmdOk->click();
    EXPECT_EQ(d->ShownWindow(), w);
    EXPECT_EQ(rows(w->lvwName), expected);

    w->cmdPrint->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The heading ends in a space, so it is trimmed before it is looked for in the printed text.
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains(w->lblHead1->text().trimmed()));
    EXPECT_EQ(handOvers, 1);
    // After the print, the list's tag holds the first heading followed by "~".
    EXPECT_EQ(platform::Tag(w->lvwName), w->lblHead1->text() + "~");
    w->cmdClose->click();
    // Lets the events left by the close run before the dialog is asked for its window. From here
    // on the window is fetched through ShownWindow() again, as w belongs to the closed one.
    QApplication::processEvents();
    EXPECT_EQ(d->ShownWindow(), nullptr);

    d->cmdOk->click();  // one salesman now: Ram's bills carry none of Vijay
    ASSERT_NE(d->ShownWindow(), nullptr);
    EXPECT_EQ(d->ShownWindow()->lblHead2->text(), "Group :Sundry Debtors Salesman :VIJAY");
    // The shop stays in the list with empty cells, and both totals show 0 rather than blank.
    EXPECT_EQ(rows(d->ShownWindow()->lvwName), QStringList({"RAM DAS ||", "Total |0|", " ||",
                                                            "Numbers of shops visited|0|", " ||"}));
}

// The dialog's bar runs over the group's shops, one step each; the rows of
// totals after them are no steps.
TEST_F(ShopsVisitedScreens, TheDialogsBarStepsOncePerShop) {
    // Twelve shops join RAM DAS in the group, which makes 13 steps.
    for (int i = 1; i <= 12; ++i)
        companies.addAccount(company, QString("SHOP %1").arg(i, 2, 10, QChar('0')), 4);
    auto d = open<rptShopsVisited>();
    type(d->cmbGrpName, "Sundry Debtors");
    d->optAll->click();
    period(*d);
    // Attached before Ok, since the bar runs during that click.
    testing_support::BarSteps steps(d->PgbPro);
    d->cmdOk->click();
    ASSERT_NE(d->ShownWindow(), nullptr);
    // 13 shops and 4 closing rows give 17 items, while the bar's maximum stays at 13.
    EXPECT_EQ(d->ShownWindow()->lvwName->topLevelItemCount(), 13 + 4);
    EXPECT_GE(steps.distinct(), 13u);
    EXPECT_EQ(d->PgbPro->maximum(), 13);
    EXPECT_EQ(d->PgbPro->value(), 13);
}

}  // namespace
}  // namespace sales_reports_testing
