/*
 * One dialog class serves several purchase order reports, and a PoReportSettings value decides
 * what it shows. The constructor takes over the date pickers and buttons of ReportDialogFrame and
 * adds the selection and print mode groups the settings ask for. Ok checks the dates, builds
 * template name and formula from the chosen list and passes them to RunOrders, which gets the
 * destination and starts the report. The functions at the end supply the settings of each report.
 */
#include "purchase/documents/PoReportDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/list_entry.h"
#include "core/ui/form_helpers.h"
#include "core/ui/list_entry_model.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "reports/common/selected_name.h"
#include "sales/trade/trade_store.h"

namespace purchase::documents {

namespace {

// Qt makes radio buttons with the same parent exclude each other, so the group box passed as
// parent decides which options belong together.
QRadioButton* option(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

PoReportDialog::PoReportDialog(const PoReportSettings& settings, QWidget* parent)
    : ReportDialogFrame(QLatin1String(settings.name), settings.caption,
                        {"DTPFrDt", "DTPToDt", "cmdClose", true}, parent),
      settings_(settings) {
    // These members name widgets the frame has already made. They have to be set before the
    // connections below, which use them.
    DTPFrDt = fromPicker;
    DTPToDt = toPicker;
    cmdClose = closeButton;
    platform::SetTwipsGeometry(this, settings.left, settings.top, settings.width, settings.height);
    // Without a selection group its widgets are never built, which is why cmdOk_Click tests
    // OptSelected before using it.
    if (settings.selectFrame) buildSelection();
    if (settings.outPut) {
        frDest->setTitle(QStringLiteral("Out Put"));
        buildModes();
    } else {
        // Only the window and the printer.
        optFile->hide();
        txtFileName->hide();
        // The label is found by its shown text, so a change of that caption in the frame would
        // leave it visible beside the hidden field.
        for (QLabel* label : findChildren<QLabel*>())
            if (label->text() == QLatin1String("File Name")) label->hide();
    }
    SetUpDates(QLatin1String(settings.name));
    // Leaving a picker pulls its date into the year, unless for "&Close".
    for (QDateEdit* picker : {DTPFrDt, DTPToDt})
        connect(picker, &QDateEdit::editingFinished, this, [this, picker] {
            if (QApplication::focusWidget() != cmdClose) core::FitDateBox(picker);
        });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

void PoReportDialog::buildSelection() {
    frSelect = new QGroupBox(QLatin1String(settings_.selectFrame), this);
    OptAll = option(QStringLiteral("OptAll"), QStringLiteral("All"), frSelect);
    OptSelected = option(QStringLiteral("OptSelected"), QStringLiteral("Selected"), frSelect);
    CmbSelected = new QComboBox(frSelect);
    CmbSelected->setObjectName(QStringLiteral("CmbSelected"));
    CmbSelected->setEditable(true);
    auto* row = new QHBoxLayout(frSelect);
    row->addWidget(OptAll);
    row->addWidget(OptSelected);
    row->addWidget(CmbSelected, 1);
    body()->addWidget(frSelect);
    OptAll->setChecked(true);
    QList<core::ListEntry> items;
    // Any list other than the party-wise one is filled with products, so a new kind of list with a
    // selection needs its own branch here.
    const platform::db::Result read =
        settings_.list == po::OrderList::PartyWise
            ? sales::trade::ReadPartyList(core::ctx().intNewId, &items)
            : sales::trade::ReadProductList(core::ctx().intNewId, &items);
    // After a failed read the dialog still opens, with whatever entries were read.
    if (!read) platform::ErrorBox(read.error().description, platform::vbInformation);
    CmbSelected->setModel(new core::ListEntryModel(items, CmbSelected));
    // Starts with no name chosen, so that the first entry isn't taken for the user's choice.
    CmbSelected->setCurrentIndex(-1);
    CmbSelected->setEnabled(false);
    platform::DropDownOnFocus(CmbSelected);
    // The combo follows the "Selected" button from here on; it was disabled above to match "All",
    // which is checked at the start.
    connect(OptSelected, &QRadioButton::toggled, CmbSelected, &QWidget::setEnabled);
    connect(CmbSelected->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // An unknown name brings the focus back to the combo. The check is skipped when the focus
        // has gone to the close button, as the user could otherwise not leave with a wrong name in
        // the box.
        if (QApplication::focusWidget() != cmdClose && !CmbSelected_Validate())
            CmbSelected->setFocus();
    });
}

void PoReportDialog::buildModes() {
    frMode = new QGroupBox(QStringLiteral("Printng Mode"), this);
    optMode[0] = option(QStringLiteral("optMode(0)"), QStringLiteral("Text Mode"), frMode);
    optMode[1] = option(QStringLiteral("optMode(1)"), QStringLiteral("Window Mode"), frMode);
    // Set at the start so that one of the two modes is always checked.
    optMode[1]->setChecked(true);
    auto* row = new QHBoxLayout(frMode);
    row->addWidget(optMode[0]);
    row->addWidget(optMode[1]);
    body()->addWidget(frMode);
}

bool PoReportDialog::CmbSelected_Validate() {
    return reports::ValidateSelectedName(CmbSelected, settings_.lookUp, settings_.notFound);
}

// The period's orders of the kind, of the selected party or product when
// one is chosen (0 when the combo was left empty: nothing is listed).
void PoReportDialog::cmdOk_Click() {
    // Settings without a list end here without a message, before the optional is dereferenced
    // below.
    if (!settings_.list || !CheckDates(reports::common::OrderCheck::FromNotGreater, true)) return;
    std::optional<qint32> selected;
    // The id is read from the combo's tag, not from its text. No value at all stands for every
    // party or product, which is a different case from an id of 0.
    if (OptSelected && OptSelected->isChecked()) selected = platform::Tag(CmbSelected).toInt();
    RunOrders(po::OrderListTemplate(*settings_.list),
              po::OrderListFormula(*settings_.list, DTPFrDt->date(), DTPToDt->date(),
                                   core::ctx().intDocId, selected));
}

bool PoReportDialog::RunOrders(const QString& templateName, const QString& formula) {
    const auto destination = Destination();
    // No destination means that no report is run, and the caller gets false.
    if (!destination) return false;
    platform::reports::ReportRun run = po::OrderReportRun(templateName, formula);
    run.destination = *destination;
    // Passed on for every destination, even when the constructor has hidden the field.
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    return RunReport(run, QStringLiteral("Cr"), windowTitle());
}

// The values are given by position, so they must follow the order of the members in
// PoReportSettings. The false leaves out the file output and the print mode group.
PoReportSettings PartyWiseReportSettings() {
    return {"RptPOPrtyWise",
            QStringLiteral("Party wisePO Report"),
            2500,
            1500,
            6135,
            4305,
            false,
            "Parties",
            QStringLiteral("Party Name does not found"),
            po::ReportPartyByName,
            po::OrderList::PartyWise};
}

// Differs from the party report in its list and lookup as well as its texts: the combo is filled
// with products, and a typed name is checked against them.
PoReportSettings ProductWiseReportSettings() {
    return {"RptPOPrdWise",
            QStringLiteral("Product Wise PO Report"),
            2500,
            1200,
            6075,
            4320,
            false,
            "Products",
            QStringLiteral("Product Name doesn't found"),
            po::ReportProductByName,
            po::OrderList::ProductWise};
}

// The null frame title leaves out the selection group, so the empty message and lookup are not
// needed and the report covers all orders of the period. The true keeps the file output and adds
// the print modes.
PoReportSettings DateWiseReportSettings() {
    return {"RptPODateWise",
            QStringLiteral("DateWise PO Report"),
            2500,
            2500,
            5340,
            3540,
            true,
            nullptr,
            QString(),
            {},
            po::OrderList::DateWise};
}

}  // namespace purchase::documents
