// The VAT computation dialog and its column chooser, driven through their
// named controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "core/ui/dialog_responder.h"
#include "reports/vat/frmColOptions.h"
#include "reports/vat/rptTaxReportNew.h"
#include "reports/vat/tax_switches.h"
#include "support/box_recorder.h"
#include "vat_fixture.h"

namespace vat_tests {
namespace {

using namespace reports::vat;

class VatDialog : public VatFixture {
  protected:
    // Called by VatFixture::SetUp while it creates the company. The text is 24 characters long,
    // one short of the 25th, from which the tax pick is taken, so a plain open() gives intTaxPick
    // 0.
    QVariant newRes1() const override { return QStringLiteral("111111111111111111111111"); }
    // Gives the test sole ownership: with delete-on-close left on, a dialog that closed itself
    // would be deleted a second time by the unique_ptr.
    std::unique_ptr<rptTaxReportNew> open() {
        auto dialog = std::make_unique<rptTaxReportNew>();
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    testing_support::BoxRecorder boxes;
};

TEST_F(VatDialog, OpensWithItsDefaults) {
    // Today must be set before open(), since the dialog takes its To date from it while being
    // built. 10 September 2024 lies inside the year and is used as it stands.
    core::SetTodayForTests(QDate(2024, 9, 10));
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "VAT Computation Report");
    EXPECT_TRUE(d->otpSales->isChecked());
    EXPECT_EQ(d->otpSales->text(), "Sales All");
    EXPECT_TRUE(d->optStd->isChecked());
    EXPECT_EQ(d->optStd->text(), "Standadrd");
    EXPECT_EQ(d->DTPFrDt->date(), QDate(2024, 4, 1));
    EXPECT_EQ(d->DTPToDt->date(), QDate(2024, 9, 10));
    EXPECT_EQ(d->findChild<QLabel*>("Label1(1)")->text(), "Customize Coloumns in \r\nReport");
    QStringList taxTypes;
    for (int i = 0; i < d->cmbTaxType->count(); ++i) taxTypes << d->cmbTaxType->itemText(i);
    EXPECT_EQ(taxTypes,
              (QStringList{"All Tax", "VAT", "CST", "LST", "RST", "URD", "S.T.", "Excise"}));
    EXPECT_EQ(d->cmbTaxType->currentText(), "All Tax");
    EXPECT_FALSE(d->cmbTaxType->isEnabled());
    EXPECT_FALSE(d->txtTaxPer->isEnabled());
    EXPECT_TRUE(d->Pg->isHidden());
    EXPECT_TRUE(d->frPrMode->isHidden());
    EXPECT_EQ(d->intTaxPick, 0);  // the option string is shorter than 25
    EXPECT_EQ(d->intTaxPos, 0);   // no form row of its own

    // Today is now past the year's end, so the To date stops at 31 March 2025 instead of following
    // it.
    core::SetTodayForTests(QDate(2025, 4, 2));
    EXPECT_EQ(open()->DTPToDt->date(), QDate(2025, 3, 31));
}

TEST_F(VatDialog, TaxControlsFollowTheLayoutAndKeepTheirTexts) {
    auto d = open();
    d->optCustom->click();
    EXPECT_TRUE(d->cmbTaxType->isEnabled());
    EXPECT_TRUE(d->lblTaxPer->isEnabled());
    // Typed key by key so that the box's own filtering applies: the letter and the comma are
    // dropped, and 1, 2, the point and 5 remain as 12.5.
    QTest::keyClicks(d->txtTaxPer, "1a2,.5");
    EXPECT_EQ(d->txtTaxPer->text(), "12.5");
    d->optStd->click();
    EXPECT_FALSE(d->txtTaxPer->isEnabled());
    EXPECT_FALSE(d->lblTaxType->isEnabled());
    EXPECT_EQ(d->txtTaxPer->text(), "12.5");
}

// One dialog runs all five cases in turn, so each OK must also replace what the one before it
// left: the second LST case has to bring the code back from "1" to empty.
TEST_F(VatDialog, OkTakesTheTaxTypeAndPercentage) {
    auto d = open();
    QList<VatRunRequest> runs;
    QObject::connect(d.get(), &rptTaxReportNew::runRequested,
                     [&](const VatRunRequest& r) { runs << r; });
    d->optCustom->click();
    struct Case {
        const char* type;
        const char* percent;
        QString code;
        double per;
    };
    // An empty percentage gives -1. "5+2" gives 5, the number it starts with; setText puts it in
    // the box past the key handling that typing goes through. LST has an empty code, while Excise
    // is passed on under its own name.
    for (const Case& c :
         {Case{"LST", "", "", -1}, Case{"VAT", "12.5", "1", 12.5}, Case{"LST", "5+2", "", 5},
          Case{"CST", "4", "2", 4}, Case{"Excise", "", "Excise", -1}}) {
        d->cmbTaxType->setCurrentText(c.type);
        d->txtTaxPer->setText(c.percent);
        d->cmdOk->click();
        EXPECT_EQ(d->strTaxType, c.code) << c.type;
        EXPECT_EQ(d->dblTaxPer, c.per) << c.type;
    }
    // An assertion rather than an expectation, because the indexing below needs all five runs.
    ASSERT_EQ(runs.size(), 5);
    EXPECT_TRUE(runs[0].custom);
    // Run 4 had no percentage and gets 0; run 1, with 12.5, gets 1.
    EXPECT_EQ(runs[4].intDecideCol, 0);
    EXPECT_EQ(runs[1].intDecideCol, 1);
    // The percentage box is still empty from the Excise case, and the selection then carries no
    // percentage at all rather than -1.
    d->optCashMemo->click();
    d->cmdOk->click();
    EXPECT_EQ(d->intOptType, 5);
    EXPECT_FALSE(d->GetQrySelection().taxPercent.has_value());
}

TEST_F(VatDialog, SettingsComeFromTheCompanyAndTheDialogsFormRow) {
    // Twenty-four zeros and a "2" put the digit in the 25th place, which gives intTaxPick 2. Both
    // this and the FormDef row must be written before open(), as the dialog's fields are checked
    // straight after it is built.
    CompanyFixture::exec(CompanyFixture::systemFile(),
                         "UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?",
                         {QString(24, '0') + "2", newId});
    // The new id is one above the highest, or 1 in an empty table. The Ext1 value '0001' comes out
    // as intTaxPos 1; without a row for this form it is 0.
    db::exec(db::cnSet,
             "INSERT INTO FormDef (FormDefId, FormName, Ext1, NewId, OldId) SELECT "
             "coalesce(max(FormDefId), 0) + 1, 'RPTTAXREPORTNEW', '0001', ?, ? FROM FormDef",
             {newId, oldId});
    auto d = open();
    EXPECT_EQ(d->intTaxPick, 2);
    EXPECT_EQ(d->intTaxPos, 1);
}

// ---- the column chooser ----

class ColumnChooser : public VatDialog {
  protected:
    // Each test starts with no TaxDetails row, so the chooser shows its own defaults unless the
    // test writes switches first.
    void SetUp() override {
        VatDialog::SetUp();
        db::exec(db::cnYear, "DELETE FROM TaxDetails");
    }
    // Opens the chooser from the dialog's Customize, then lets the test act.
    void customize(rptTaxReportNew& d, const std::function<void(frmColOptions&)>& act) {
        // The action has to be in place before the click, because the chooser is opened and
        // answered within it. It is cleared afterwards so that a later chooser is not driven by an
        // old test step.
        core::DialogResponder<frmColOptions>::set(act);
        d.cmdColOpt->click();
        core::DialogResponder<frmColOptions>::set({});
    }
    static QCheckBox* box(frmColOptions& c, const char* name) {
        return c.findChild<QCheckBox*>(name);
    }
    // Names come in the order of the chk array, so the expected lists depend on order as well as
    // content. Hidden boxes count too if they are checked.
    static QStringList checked(frmColOptions& c) {
        QStringList names;
        for (QCheckBox* b : c.chk)
            if (b->isChecked()) names << b->objectName();
        return names;
    }
    // The query has no WHERE, so its answer stands for the whole table only while there is a
    // single row; the tests check rows() along with it.
    static int stored(const char* column) {
        return CompanyFixture::scalar(db::filePath(db::cnYear),
                                      QString("SELECT %1 FROM TaxDetails").arg(column))
            .toInt();
    }
    static int rows() {
        return CompanyFixture::scalar(db::filePath(db::cnYear), "SELECT count(*) FROM TaxDetails")
            .toInt();
    }
};

TEST_F(ColumnChooser, EmptyTableOffersDateAndNumberAndPurchaseBillColumns) {
    auto d = open();
    customize(*d, [](frmColOptions& c) {
        EXPECT_EQ(c.windowTitle(), "Customize Coloumns");
        EXPECT_EQ(checked(c), (QStringList{"chkDocDate", "chkDocNo"}));
        EXPECT_TRUE(box(c, "chkBillNoNew")->isHidden());
    });
    d->optPurchase->click();
    customize(*d, [](frmColOptions& c) {
        EXPECT_EQ(checked(c),
                  (QStringList{"chkDocDate", "chkDocNo", "chkBillNoNew", "chkBillDate"}));
        // The bill date is forced for purchases: checked and shown, but not open to change.
        EXPECT_FALSE(box(c, "chkBillDate")->isEnabled());
        EXPECT_FALSE(box(c, "chkBillDate")->isHidden());
        c.cmdOk->click();
    });
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("BillNoNew"), 1);
    EXPECT_EQ(stored("BillDate"), 1);
    EXPECT_EQ(stored("party"), 0);
    d->optPurMnuf->click();
    customize(*d, [](frmColOptions& c) { EXPECT_TRUE(box(c, "chkBillDate")->isHidden()); });
}

TEST_F(ColumnChooser, SelectAllChecksEveryBoxAndMovesToOk) {
    auto d = open();
    customize(*d, [](frmColOptions& c) {
        c.show();
        c.ChkAll->click();
        // The dialog is on Sales All, where the bill boxes are hidden, yet the full count is
        // expected: Select All checks the hidden ones as well.
        EXPECT_EQ(checked(c).size(), kTaxSwitchCount);
        EXPECT_EQ(c.focusWidget(), c.cmdOk);
        c.cmdOk->click();
    });
    TaxSwitches s;
    ASSERT_TRUE(ReadTaxSwitches(&s).ok());
    for (int v : s.values) EXPECT_EQ(v, 1);
}

TEST_F(ColumnChooser, SalesAllKeepsStoredBillColumnsAndDateComesBackChecked) {
    std::array<int, kTaxSwitchCount> values{};
    values[TaxSwitchIndex("BillNoNew")] = 1;
    values[TaxSwitchIndex("Vat4Bas")] = 1;
    ASSERT_TRUE(WriteTaxSwitches(values).ok());
    // With two rows present, saving must leave one, which rows() checks below.
    db::exec(db::cnYear, "INSERT INTO TaxDetails (DocDate) VALUES (1)");  // a second row
    auto d = open();
    customize(*d, [](frmColOptions& c) {
        EXPECT_TRUE(box(c, "chkVat4B")->isChecked());
        // The stored DocDate is 0, yet the box opens checked, so this click clears it and 0 is
        // saved. On the second opening it is checked again.
        box(c, "chkDocDate")->click();
        c.cmdOk->click();
    });
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("DocDate"), 0);
    // Sales All hides the bill boxes, so their stored values pass through a save unchanged:
    // BillNoNew stays 1 and BillDate stays 0.
    EXPECT_EQ(stored("BillNoNew"), 1);
    EXPECT_EQ(stored("BillDate"), 0);
    EXPECT_EQ(stored("Vat4Bas"), 1);
    customize(*d, [](frmColOptions& c) {
        EXPECT_TRUE(box(c, "chkDocDate")->isChecked());
        box(c, "chkVat4B")->click();
        c.reject();  // closed another way: nothing saved
    });
    EXPECT_EQ(stored("Vat4Bas"), 1);
}

TEST_F(ColumnChooser, ALockedYearFileKeepsTheOldRow) {
    std::array<int, kTaxSwitchCount> values{};
    values[TaxSwitchIndex("NetAmt")] = 1;
    ASSERT_TRUE(WriteTaxSwitches(values).ok());
    // Shortens the wait for the lock to a tenth of a second, so the save fails quickly.
    QSqlQuery(db::database(db::cnYear)).exec("PRAGMA busy_timeout = 100");
    db::PrivateConnection other(db::filePath(db::cnYear));
    // Takes SQLite's write lock at once from a second connection. Reading is still possible, so
    // the chooser can open and only its save fails.
    ASSERT_TRUE(db::exec(other.name(), "BEGIN IMMEDIATE"));
    boxes.answer(platform::vbOK);
    auto d = open();
    customize(*d, [](frmColOptions& c) {
        c.ChkAll->click();
        c.cmdOk->click();
    });
    db::exec(other.name(), "ROLLBACK");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith("(Saving) "));
    EXPECT_EQ(boxes.boxes()[0].title, "Information Message");
    // Select All would have set every column to 1. NetAmt still 1 and Vat0Bas still 0 in a single
    // row show that the old row was neither removed nor partly replaced.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("NetAmt"), 1);
    EXPECT_EQ(stored("Vat0Bas"), 0);
}

}  // namespace
}  // namespace vat_tests
