// The VAT computation dialog's progress bar while each of its outputs runs:
// the result windows, the spreadsheets and the A4 print all move it one
// step per selected bill line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/file_dialog.h"
#include "print_seams.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/tax_switches.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"
#include "vat_values.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

// Fixture of twelve one-line bills with a stubbed file chooser and print seams, so each output
// runs unattended on data where the number of bill lines equals kBills.
class VatBars : public VatFixture {
  protected:
    void SetUp() override {
        VatFixture::SetUp();
        ASSERT_TRUE(WriteTaxSwitches(Switches({"DocDate", "party", "Vat4Bas", "NetAmt"})).ok());
        addOneLineBills(2, kBills);
        platform::setFileChooser(
            [this](const platform::FileDialogRequest&) { return folder.file("vat.xlsx"); });
    }
    void TearDown() override {
        platform::setFileChooser({});
        VatFixture::TearDown();
    }

    static constexpr int kBills = 12;
    testing_support::BoxRecorder boxes;
    // Initialised from folder, a base class member, which is already constructed when this one is.
    PrintSeams printer{folder.file("window.pdf")};
};

void chooseCustomAllTax(rptTaxReportNew& d) {
    d.optCustom->click();
    d.cmbTaxType->setCurrentText(QStringLiteral("All Tax"));
}

TEST_F(VatBars, EveryOutputStepsTheDialogsBarPerBillLine) {
    const std::vector<std::pair<const char*, std::function<void(rptTaxReportNew&)>>> outputs{
        {"standard window", [](rptTaxReportNew& d) { d.cmdOk->click(); }},
        {"custom window",
         [](rptTaxReportNew& d) {
             chooseCustomAllTax(d);
             d.cmdOk->click();
         }},
        {"standard spreadsheet",
         [](rptTaxReportNew& d) {
             d.OptXls->click();
             d.cmdOk->click();
         }},
        {"custom spreadsheet",
         [](rptTaxReportNew& d) {
             chooseCustomAllTax(d);
             d.OptXls->click();
             d.cmdOk->click();
         }},
        // No control of the dialog starts the A4 print.
        {"A4 text print", [](rptTaxReportNew& d) {
             d.optText->setChecked(true);
             d.PrintTaxA4();
         }}};
    for (const auto& [name, run] : outputs) {
        SCOPED_TRACE(name);
        auto dialog = std::make_unique<rptTaxReportNew>();
        // The unique_ptr owns the dialog and its bar is read after the run, so closing must not
        // delete it.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // The range covers the whole year and so takes in 1 May 2024, the date of all the bills.
        dialog->DTPFrDt->setDate(QDate(2024, 4, 1));
        dialog->DTPToDt->setDate(QDate(2025, 3, 31));
        // Attached before the run so that it sees the bar move from the start.
        testing_support::BarSteps steps(dialog->Pg);
        run(*dialog);
        // A bar that jumped from 0 straight to 12 would satisfy the maximum and value checks
        // below; only the count of distinct steps, at least 12, tells it from one that moved line
        // by line.
        EXPECT_GE(steps.distinct(), std::size_t(kBills));
        EXPECT_EQ(dialog->Pg->maximum(), kBills);
        EXPECT_EQ(dialog->Pg->value(), kBills);
        EXPECT_TRUE(boxes.boxes().isEmpty());
        // The next output must not find the windows of this one.
        DeleteResultWindows();
    }
}

}  // namespace
}  // namespace vat_tests
