/*
 * Runs the five advanced sales registers from one dialog class, steered by a row of the settings
 * table. The constructor builds just the frames the row asks for, so the group and selection
 * controls can be null in some registers. Ok checks the input, gathers the choice, writes the
 * chosen products as a run where the register needs one, and passes the resulting report run to
 * the base dialog. The product list strPrdIdList links the Advance button to all of these steps.
 */
#include "reports/sales/AdvancedRegisterDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/progress_bar.h"
#include "masters/products/search/frmSrchMultiPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "reports/sales/NameSelection.h"

namespace reports::sales {

namespace {

using AR = AdvancedRegister;

// Each row follows the member order of AdvancedSettings, so the product row has to spell out false
// for the file destination to reach its own error title. The first row also serves as the fallback
// of AdvancedSettingsOf.
const AdvancedSettings kAdvancedSettings[] = {
    {"RptPrdGrpCustPrd",
     AR::PrdGrpCustPrd,
     "Product Group Customer Product wise report",
     {2500, 1500, 6135, 5355},
     AdvancedSelection::Parties},
    {"RptPrtyWseAdv",
     AR::PartyWise,
     "Party wise Sales Report",
     {2500, 1500, 6135, 4305},
     AdvancedSelection::Parties},
    {"RptPrdWseAdv",
     AR::ProductWise,
     "Product Wise Sales Report",
     {2500, 1200, 6075, 4320},
     AdvancedSelection::Products,
     false,
     "Help message"},
    {"RptDatewiseAdv",
     AR::DateWise,
     "Date Wise Sales Report",
     {2500, 1500, 5340, 3540},
     AdvancedSelection::None,
     true},
    {"RptSummaryAdv",
     AR::Summary,
     "Summary Report",
     {2500, 1500, 5340, 3540},
     AdvancedSelection::None,
     true},
};

// Bundles the frame's title, its not-found message, the list reader and the lookup by name.
// Everything but Parties gets the product set, so the constructor rules out None before this is
// reached.
NameSelectionSettings advancedSelectionOf(AdvancedSelection selection) {
    if (selection == AdvancedSelection::Parties)
        return {QStringLiteral("Parties"), QStringLiteral("Party Name does not found"),
                ReadRegisterPartiesByName, AccountIdByName};
    return {QStringLiteral("Products"), QStringLiteral("Product Name doesn't found"),
            ReadRegisterProducts, ProductIdByName};
}

QComboBox* listCombo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    platform::DropDownOnFocus(combo);
    return combo;
}

// The combo is the parent of its model, so Qt frees the model with it. An empty list selects
// nothing (-1), otherwise the first entry is selected.
void fill(QComboBox* combo, const EntryList& items) {
    combo->setModel(new core::ListEntryModel(items, combo));
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// The id of the chosen item; 0 for the empty first item or none.
qint32 chosenId(const QComboBox* combo) {
    // The null test matters: registers without the Groups frame never create these combos, and
    // choiceOfControls still asks for their ids.
    return combo && combo->currentIndex() > 0 ? combo->currentData(Qt::UserRole).toInt() : 0;
}

// Only reports the error; the caller goes on and fills its combo with whatever entries it has.
void showReadError(const platform::db::Result& read, const QString& tag) {
    if (!read)
        platform::ErrorBox(tag + read.error().description, platform::vbInformation,
                           QStringLiteral("Information"));
}

}  // namespace

AdvancedSettings AdvancedSettingsOf(AdvancedRegister reg) {
    for (const AdvancedSettings& settings : kAdvancedSettings)
        if (settings.reg == reg) return settings;
    return kAdvancedSettings[0];
}

AdvancedRegisterDialog::AdvancedRegisterDialog(const AdvancedSettings& settings, QWidget* parent)
    : SalesReportDialog(QLatin1String(settings.name), QLatin1String(settings.caption),
                        settings.place, parent),
      settings_(settings) {
    if (settings.reg == AR::PrdGrpCustPrd) buildGroups();
    // Created before buildSelection runs, because that function moves the button into the
    // selection frame's layout. Without such a frame the button goes straight into the body.
    CmdAdvance = new QPushButton(QStringLiteral("&Advance ..."), this);
    CmdAdvance->setObjectName(QStringLiteral("CmdAdvance"));
    if (settings.selection != AdvancedSelection::None)
        buildSelection();
    else
        body()->addWidget(CmdAdvance);
    if (settings.fileDestination)
        frDest->setTitle(QStringLiteral("Out Put"));
    else
        HideFileDestination();
    PrgBar1 = new QProgressBar(this);
    PrgBar1->setObjectName(QStringLiteral("PrgBar1"));
    PrgBar1->hide();
    body()->addWidget(PrgBar1);
    // The summary writes no product run, so it has no rows to keep track of.
    if (settings.reg != AR::Summary) KeepRunsIn(kPrdAdvTable);
    FitDatesWhenLeft();
    connect(CmdAdvance, &QPushButton::clicked, this, [this] { CmdAdvance_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void AdvancedRegisterDialog::buildSelection() {
    frSelect = new NameSelection(advancedSelectionOf(settings_.selection), this);
    frSelect->layout()->addWidget(CmdAdvance);
    body()->addWidget(frSelect);
    if (settings_.selection != AdvancedSelection::Products) return;
    // The product list stays disabled: products are chosen with the
    // Advance button alone, which "Selected" enables.
    disconnect(frSelect->OptSelected, &QRadioButton::toggled, frSelect->CmbSelected,
               &QWidget::setEnabled);
    // Starts disabled and then follows the "Selected" radio button.
    CmdAdvance->setEnabled(false);
    connect(frSelect->OptSelected, &QRadioButton::toggled, CmdAdvance, &QWidget::setEnabled);
}

void AdvancedRegisterDialog::buildGroups() {
    frGroups = new QGroupBox(QStringLiteral("Groups"), this);
    cmbPrdMn = listCombo("cmbPrdMn", frGroups);
    cmbPrdSubGrp = listCombo("cmbPrdSubGrp", frGroups);
    auto* form = new QFormLayout(frGroups);
    form->addRow(QStringLiteral("Main Group :"), cmbPrdMn);
    form->addRow(QStringLiteral("Sub Group :"), cmbPrdSubGrp);
    body()->addWidget(frGroups);
    EntryList mains;
    showReadError(ReadMainGroups(&mains), QStringLiteral("(PopComboPrdMn) "));
    fill(cmbPrdMn, mains);
    // Connected after the first fill, so that filling the main groups does not already trigger the
    // handler.
    connect(cmbPrdMn, &QComboBox::currentIndexChanged, this, [this] { cmbPrdMn_Validate(); });
}

// Reloads the sub groups whenever the main group changes. Index 0 is the empty entry and -1 means
// none; both clear the sub list, whose id then reads as 0.
void AdvancedRegisterDialog::cmbPrdMn_Validate() {
    if (cmbPrdMn->currentIndex() <= 0) {
        fill(cmbPrdSubGrp, {});
        return;
    }
    EntryList groups;
    showReadError(ReadGroupsOf(chosenId(cmbPrdMn), &groups), QStringLiteral("(PopComboPrdSub) "));
    fill(cmbPrdSubGrp, groups);
}

void AdvancedRegisterDialog::CmdAdvance_Click() {
    // Adds to the earlier choice instead of replacing it, so opening the search twice collects the
    // products of both visits.
    strPrdIdList = AppendPrdIds(strPrdIdList, products::search::SelectProducts(this));
}

bool AdvancedRegisterDialog::checkInput() {
    if (!CheckPeriod(YearCheck::OutOfYear, common::OrderCheck::FromNotGreater)) return false;
    // The register test comes first because frSelect is null in the registers without a selection
    // frame.
    if (settings_.reg == AR::ProductWise && frSelect->IsSelected() && strPrdIdList.isEmpty()) {
        platform::MsgBox(QStringLiteral("Select the products."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        CmdAdvance->setFocus();
        return false;
    }
    return true;
}

// Writes the product run with the progress bar showing and returns its id. The masters stay in
// scope until the function ends, covering the write; if attaching them failed, WriteRun is skipped
// and the same result carries the error to the message box.
qint32 AdvancedRegisterDialog::fillPrdAdv() {
    PrgBar1->setValue(0);
    PrgBar1->show();
    const MastersOnWork masters;
    platform::db::Result result = masters.attached();
    const core::RowProgress progress = core::ui::BarProgress(PrgBar1);
    const qint32 runId =
        !result ? 0
                : WriteRun([this, &progress](
                               qint32 id) { return WritePrdAdvRows(id, strPrdIdList, progress); },
                           &result);
    PrgBar1->hide();
    if (runId == 0) {
        const platform::db::DbError& e = result.error();
        platform::ErrorBox(
            QStringLiteral("(Printing) %1 %2 %3").arg(e.description).arg(e.number).arg(e.source),
            platform::vbInformation, QLatin1String(settings_.errorTitle));
    }
    return runId;
}

AdvancedChoice AdvancedRegisterDialog::choiceOfControls() const {
    AdvancedChoice choice{DTPFrDt->date(), DTPToDt->date(), core::ctx().intDocId};
    choice.prdIds = strPrdIdList;
    // The party is set only for "Selected" in a Parties register; otherwise the field keeps its
    // default.
    if (settings_.selection == AdvancedSelection::Parties && frSelect->IsSelected())
        choice.party = frSelect->FoundId();
    choice.mainGroup = chosenId(cmbPrdMn);
    choice.group = chosenId(cmbPrdSubGrp);
    return choice;
}

void AdvancedRegisterDialog::cmdOk_Click() {
    if (!checkInput()) return;
    AdvancedChoice choice = choiceOfControls();
    // A run is written only for a non-empty list outside the summary, and in the product register
    // only under "Selected". With the list 12,15 the date register writes one, while the product
    // register with "Selected" off does not.
    const bool fills = settings_.reg != AR::Summary && !strPrdIdList.isEmpty() &&
                       (settings_.reg != AR::ProductWise || frSelect->IsSelected());
    if (fills) {
        choice.advRunId = fillPrdAdv();
        // A report restricted to a run that was not written would show
        // nothing as if nothing had sold.
        if (choice.advRunId == 0) return;
    }
    const platform::reports::ReportRun run = AdvancedRun(settings_.reg, choice);
    if (settings_.reg == AR::Summary) {
        // When no destination results, the summary ends here, before its formula is shown.
        if (!Destination()) return;
        platform::MsgBox(run.selectionFormula);
    }
    Run(run, QLatin1String(settings_.errorTitle));
}

}  // namespace reports::sales
