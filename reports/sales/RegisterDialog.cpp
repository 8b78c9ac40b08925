/*
 * Turns one row of a settings table into a working register dialog. SettingsOf finds the row, the
 * constructor adds the controls that the row asks for, and cmdOk_Click collects their values into
 * a RegisterChoice, from which RegisterRun makes the run that is handed to the base dialog.
 * Optional controls that were not built stay null, and cmdOk_Click tests for that instead of
 * asking for the register again.
 */
#include "reports/sales/RegisterDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "reports/sales/NameSelection.h"

namespace reports::sales {

namespace {

using common::OrderCheck;

// Values are matched to the RegisterSettings fields by position, so a new field must go in at the
// same place in each row, or at the end with a default. Rows that stop early take the defaults:
// RptProductWise gives no error title and so gets "Information message". The first row also serves
// as the fallback of SettingsOf.
const RegisterSettings kSettings[] = {
    {"RptSalesReport",
     Register::General,
     "Sales Report",
     {2500, 2500, 6120, 3810},
     RegisterSelection::None,
     true,
     YearCheck::None,
     OrderCheck::ToDateGreater,
     "Help message"},
    {"RptPartyWise",
     Register::PartyWise,
     "Party wise Sales Report",
     {2500, 1500, 6135, 4305},
     RegisterSelection::Parties,
     false,
     YearCheck::None,
     OrderCheck::ToDateGreater,
     "Informative message"},
    {"RptProductWise",
     Register::ProductWise,
     "Product Wise Sales Report",
     {2500, 1200, 6075, 4320},
     RegisterSelection::Products,
     false,
     YearCheck::None,
     OrderCheck::ToDateGreater},
    {"RptSalesDatewise",
     Register::DateWise,
     "Date Wise Sales Report",
     {2500, 900, 5340, 5295},
     RegisterSelection::None,
     true,
     YearCheck::None,
     OrderCheck::ToDateGreater},
    {"RptSummary",
     Register::Summary,
     "Date Wise Sales Report",
     {2500, 1500, 5340, 3540},
     RegisterSelection::None,
     true,
     YearCheck::OutOfYear,
     OrderCheck::FromNotGreater,
     "Help message"},
    {"RptGrpSal",
     Register::GroupWise,
     "Group Wise Sales Report",
     {2500, 2500, 6120, 3810},
     RegisterSelection::None,
     true,
     YearCheck::InFinYear,
     OrderCheck::FromNotGreater},
    {"RptDateWiseSales",
     Register::DateWiseSales,
     "Date Wise Sales Report",
     {2500, 2500, 5340, 3540},
     RegisterSelection::None,
     true,
     YearCheck::OutOfYear,
     OrderCheck::FromNotGreater},
};

// Every value other than Parties gives the product settings, so None must be kept out by the
// caller, as the constructor does.
NameSelectionSettings selectionOf(RegisterSelection selection) {
    if (selection == RegisterSelection::Parties)
        return {QStringLiteral("Parties"), QStringLiteral("Party Name does not found"),
                ReadRegisterParties, AccountIdByName};
    return {QStringLiteral("Products"), QStringLiteral("Product Name doesn't found"),
            ReadRegisterProducts, ProductIdByName};
}

}  // namespace

RegisterSettings SettingsOf(Register reg) {
    for (const RegisterSettings& settings : kSettings)
        if (settings.reg == reg) return settings;
    return kSettings[0];
}

RegisterDialog::RegisterDialog(const RegisterSettings& settings, QWidget* parent)
    : SalesReportDialog(QLatin1String(settings.name), QLatin1String(settings.caption),
                        settings.place, parent),
      settings_(settings) {
    if (settings.selection != RegisterSelection::None) buildSelection();
    if (settings.fileDestination) {
        if (settings.reg == Register::General) frDest->setTitle(QStringLiteral("Out Put"));
    } else {
        HideFileDestination();
    }
    if (settings.reg == Register::GroupWise) {
        Chk3 = new QCheckBox(QStringLiteral("Report Size 3 Inch"), this);
        Chk3->setObjectName(QStringLiteral("Chk3"));
        body()->addWidget(Chk3);
    }
    if (settings.reg == Register::DateWiseSales) buildModes();
    // The general register takes dates from 30 April 1990 on, with no upper
    // limit, so that any later year can be reported.
    if (settings.reg == Register::General)
        for (QDateEdit* picker : {DTPFrDt, DTPToDt}) picker->setMinimumDate(QDate(1990, 4, 30));
    if (settings.year != YearCheck::None) FitDatesWhenLeft();
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void RegisterDialog::buildSelection() {
    frSelect = new NameSelection(selectionOf(settings_.selection), this);
    body()->addWidget(frSelect);
}

void RegisterDialog::buildModes() {
    frMode = AddModeFrame(optMode, QStringLiteral("Text Mode"), QStringLiteral("Window Mode"));
}

void RegisterDialog::cmdOk_Click() {
    if (!CheckPeriod(settings_.year, settings_.order)) return;
    // The document kind is read at each click, not when the dialog is made, so a change of
    // intDocId in between counts for the next run.
    RegisterChoice choice{DTPFrDt->date(), DTPToDt->date(), core::ctx().intDocId};
    // With "Selected" chosen but no name found, FoundId gives 0.
    if (frSelect && frSelect->IsSelected()) choice.selected = frSelect->FoundId();
    choice.narrow = Chk3 && Chk3->isChecked();
    // The mode buttons are built for DateWiseSales alone; for the other registers both entries of
    // optMode are null and textMode is false.
    choice.textMode = optMode[0] && optMode[0]->isChecked();
    const platform::reports::ReportRun run = RegisterRun(settings_.reg, choice);
    // An empty template path means that RegisterRun has no report for this kind; the message names
    // the kind and the dialog stays open for another try.
    if (run.templatePath.isEmpty()) {
        platform::MsgBox(
            QStringLiteral("There is no register of document type %1.").arg(choice.docId),
            platform::vbInformation, QLatin1String(settings_.errorTitle));
        return;
    }
    Run(run, QLatin1String(settings_.errorTitle));
}

}  // namespace reports::sales
