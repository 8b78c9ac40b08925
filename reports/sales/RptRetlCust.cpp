/*
 * Collects dates, an account, a customer type and a customer, and turns them into the report run
 * of the mode given at construction. The document kind is copied once into docId_ and decides
 * whether PopAccounts fills the two combos; SetRptMode picks the matching button in a hidden frame
 * each time the window is shown. cmdOk_Click takes the report from intDecide through
 * CustomerModeOf, not from the checked button.
 */
#include "reports/sales/RptRetlCust.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "reports/sales/NameSelection.h"
#include "reports/sales/customer_report_rules.h"

namespace reports::sales {

namespace {

// The position is the mode less 3: mode 3 chooses optSum at index 0 and mode 9 optCustSalRpt at
// index 6. Reordering the rows would break that match in SetRptMode.
constexpr const char* kOptions[][2] = {
    {"optSum", "Customer wise product wise summary"},
    {"optGrSum", "Group wise total summary"},
    {"optPrtyTot", "Customer wise total summany"},
    {"optPrdCustSum", "Product wise customer wise summary"},
    {"optPrdGrpSum", "Product wise group wise summary"},
    {"optDet", "w"},
    {"optCustSalRpt", "Customer Sales Report"},
};

QComboBox* accountList(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    platform::DropDownOnFocus(combo);
    return combo;
}

void fillWithAll(QComboBox* combo, const QString& first, const EntryList& entries) {
    combo->addItem(first, 0);
    for (const core::ListEntry& entry : entries) combo->addItem(entry.text, entry.id);
}

}  // namespace

RptRetlCust::RptRetlCust(int decide, QWidget* parent)
    : SalesReportDialog(QStringLiteral("RptRetlCust"), QStringLiteral("Party wise Document Report"),
                        {2500, 0, 6075, 7650}, parent),
      intDecide(decide),
      docId_(core::ctx().intDocId) {
    HideFileDestination();
    buildLists();
    buildOptions();
    FitDatesWhenLeft();
    // buildLists must have run by now, as both branches use the widgets it makes. PopAccounts also
    // fills cmbActGrp, so for other kinds that combo has no entries.
    if (docId_ == 135) {
        PopAccounts();
        cmbActName->setCurrentIndex(0);
    } else {
        lblAccount->hide();
        cmbActName->hide();
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RptRetlCust::buildLists() {
    auto* grid = new QGridLayout;
    lblAccount = new QLabel(QStringLiteral("Sales account."), this);
    lblAccount->setObjectName(QStringLiteral("Label1(1)"));
    cmbActName = accountList("cmbActName", this);
    auto* lblGroup = new QLabel(QStringLiteral("Select Account Group"), this);
    lblGroup->setObjectName(QStringLiteral("Label1(2)"));
    cmbActGrp = accountList("cmbActGrp", this);
    grid->addWidget(lblAccount, 0, 0);
    grid->addWidget(cmbActName, 0, 1);
    grid->addWidget(lblGroup, 1, 0);
    grid->addWidget(cmbActGrp, 1, 1);
    body()->addLayout(grid);
    frCustomer =
        new NameSelection({QStringLiteral("Customer"), QStringLiteral("Party Name does not found"),
                           ReadCustomers, CustomerIdByName, true},
                          this);
    body()->addWidget(frCustomer);
}

void RptRetlCust::buildOptions() {
    frOptions = new QGroupBox(QStringLiteral("Report options"), this);
    auto* column = new QVBoxLayout(frOptions);
    for (const auto& [name, caption] : kOptions) {
        QRadioButton* option = NamedOption(name, QLatin1String(caption), frOptions);
        column->addWidget(option);
        options << option;
    }
    body()->addWidget(frOptions);
    frOptions->hide();
}

void RptRetlCust::showEvent(QShowEvent* event) {
    SalesReportDialog::showEvent(event);
    SetRptMode();
}

// The mode alone decides the report; its option is chosen, the frame hidden.
void RptRetlCust::SetRptMode() {
    frOptions->hide();
    // Modes outside 3 to 9 leave the buttons as they are, which also keeps the index within the
    // list.
    if (intDecide >= 3 && intDecide - 3 < options.size()) options[intDecide - 3]->setChecked(true);
}

void RptRetlCust::PopAccounts() {
    EntryList accounts, types;
    // Both reads are made before either error is shown, and a failed read does not stop the
    // filling: each combo still gets its "All" entry at index 0.
    const platform::db::Result readAccounts = ReadSalesAccounts(&accounts);
    const platform::db::Result readTypes = ReadCustomerTypes(&types);
    for (const platform::db::Result& read : {readAccounts, readTypes})
        if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    fillWithAll(cmbActName, QStringLiteral("All sales accounts"), accounts);
    fillWithAll(cmbActGrp, QStringLiteral("All groups"), types);
}

void RptRetlCust::cmdOk_Click() {
    if (!CheckPeriod(YearCheck::OutOfYearOwnPicker, common::OrderCheck::FromNotGreater)) return;
    const CustomerMode* mode = CustomerModeOf(intDecide);
    // A mode for which CustomerModeOf gives null ends the click here with no run.
    if (!mode) return;
    CustomerChoice choice{DTPFrDt->date(), DTPToDt->date(), docId_};
    // isHidden tells whether the combo itself was hidden by the constructor, while isVisible would
    // also depend on the window being shown. Index 0 gives account id 0 with the text "All sales
    // accounts".
    if (!cmbActName->isHidden() && cmbActName->currentIndex() >= 0) {
        choice.accountId = cmbActName->currentData().toInt();
        choice.accountText = cmbActName->currentText();
    }
    choice.selected = frCustomer->IsSelected();
    choice.customerId = frCustomer->FoundId();
    // Index 0 is "All groups" and -1 an unfilled combo; in both cases typeId keeps its default.
    if (cmbActGrp->currentIndex() > 0) choice.typeId = cmbActGrp->currentData().toInt();
    Run(CustomerReportRun(*mode, choice), QStringLiteral("Informative message"));
}

}  // namespace reports::sales
