/*
 * Shows a check box for each entry of TaxSwitchList and writes the boxes back as 0 or 1 in that
 * same order. The constructor only builds the controls; the caller sets strReport and then runs
 * Form_Load, which reads the stored switches and applies the rules for the purchase kind. The chk
 * array, indexed like the switch list, is what loading, Select All and saving work on.
 */
#include "reports/vat/frmColOptions.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QPushButton>

#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "reports/vat/step_failure.h"

namespace reports::vat {

namespace {

constexpr int kRowsPerColumn = 11;

}  // namespace

frmColOptions::frmColOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmColOptions"));
    setWindowTitle(QStringLiteral("Customize Coloumns"));
    BuildControls();
    platform::SetTwipsGeometry(this, 1500, 1300, 6765, 5235);
}

void frmColOptions::BuildControls() {
    auto* grid = new QGridLayout(this);
    ChkAll = new QCheckBox(QStringLiteral("Select All"), this);
    ChkAll->setObjectName(QStringLiteral("ChkAll"));
    QFont bold = ChkAll->font();
    bold.setBold(true);
    ChkAll->setFont(bold);
    grid->addWidget(ChkAll, 0, 0);
    const auto& list = TaxSwitchList();
    for (int i = 0; i < kTaxSwitchCount; ++i) {
        chk[i] = new QCheckBox(QLatin1String(list[i].caption), this);
        chk[i]->setObjectName(QLatin1String(list[i].box));
        // Places run down a column and then on to the next: i = 9 gives place 10, row 10 of column
        // 0, and i = 10 gives place 11, row 0 of column 1.
        const int place = i + 1;  // "Select All" heads the first column
        grid->addWidget(chk[i], place % kRowsPerColumn, place / kRowsPerColumn);
    }
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(cmdOk, (kTaxSwitchCount + 1) % kRowsPerColumn, 2);
    connect(ChkAll, &QCheckBox::toggled, this, &frmColOptions::ChkAll_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmColOptions::cmdOk_Click);
}

// The index is used without a check, so column has to be a name that TaxSwitchList holds.
QCheckBox* frmColOptions::box(const char* column) const {
    return chk[TaxSwitchIndex(QLatin1String(column))];
}

void frmColOptions::Form_Load() {
    core::ClearForm(this);
    TaxSwitches stored;
    if (const platform::db::Result read = ReadTaxSwitches(&stored); !read)
        StepFailureBox(QStringLiteral("(Loading) "), read.error());
    // The date and the document number are always offered checked.
    for (int i = 0; i < kTaxSwitchCount; ++i)
        chk[i]->setChecked(stored.hasRow && stored.values[i] == 1);
    box("DocDate")->setChecked(true);
    box("BillNo")->setChecked(true);
    const bool purchase = strReport == QLatin1String("Purchase");
    // Both bill columns are fixed on for purchases; for other kinds the boxes are hidden but keep
    // their stored state, which cmdOk_Click still writes.
    for (const char* column : {"BillNoNew", "BillDate"}) {
        QCheckBox* b = box(column);
        b->setVisible(purchase);
        if (!purchase) continue;
        b->setChecked(true);
        b->setEnabled(false);
    }
}

void frmColOptions::ChkAll_Click(bool checked) {
    // Unchecking Select All leaves the boxes as they are.
    if (!checked) return;
    for (QCheckBox* b : chk) b->setChecked(true);
    cmdOk->setFocus();
}

void frmColOptions::cmdOk_Click() {
    std::array<int, kTaxSwitchCount> values{};
    for (int i = 0; i < kTaxSwitchCount; ++i) values[i] = chk[i]->isChecked() ? 1 : 0;
    if (const platform::db::Result saved = WriteTaxSwitches(values); !saved)
        StepFailureBox(QStringLiteral("(Saving) "), saved.error());
    accept();
}

}  // namespace reports::vat
