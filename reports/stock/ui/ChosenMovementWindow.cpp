/*
 * Builds the controls that the stock movement windows share, gives them their starting values, and
 * turns their state into the options of a build and the data of a print run. The constructor
 * creates the widgets first and then loads the defaults, which also fill the product panel.
 * Afterwards the widgets themselves are the only state: MovementOptions and PrintRun read them
 * afresh at each call. The error and template helpers put the progress bar away again when a step
 * ends. The quantity filter is optional, so its widgets and the fourth stock option stay null in
 * windows without it.
 */
#include "reports/stock/ui/ChosenMovementWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

// Adds an option a caption to the frame, named by the pattern and its place.
template <std::size_t N>
void AddOptions(QGroupBox* frame, const QStringList& captions, const char* pattern,
                QRadioButton* (&options)[N]) {
    // Stops at the shorter of the captions and the array, so options without a caption stay null.
    // The place replaces %1 in the pattern: "optStk(%1)" names the first button optStk(0).
    for (int i = 0; i < captions.size() && i < int(N); ++i)
        options[i] = AddOption(frame, captions[i], QString::fromLatin1(pattern).arg(i));
}

}  // namespace

ChosenMovementWindow::ChosenMovementWindow(const ChosenMovementLook& look, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(look.name));
    setWindowTitle(look.caption);
    platform::SetTwipsGeometry(this, look.left, look.top, look.width, look.height);
    // The controls must exist before the defaults are loaded, because loadDefaults uses the
    // pickers, options and panel without a null check.
    buildControls(look);
    loadDefaults();
}

void ChosenMovementWindow::buildControls(const ChosenMovementLook& look) {
    grid = new QGridLayout(this);
    grid->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 0, 0, 1, 3);
    panel = new ProductTreePanel(false, this);
    grid->addWidget(panel, 1, 0, 4, 1);

    FrStk = OptionFrame(this, QString(), "FrStk");
    // The place of a caption is its meaning: MovementOptions casts the index of the checked button
    // to ClosingFilter, so the order here must match that enum. Three captions leave optStk[3]
    // null.
    QStringList stockCaptions{QStringLiteral("Show Products with &Zero Closing Stock"),
                              QStringLiteral("Show &Non - Zero Closing Stock Products"),
                              QStringLiteral("Show &All Selected Produtcs")};
    if (look.quantityFilter) stockCaptions << QStringLiteral("Filter Quantity");
    AddOptions(FrStk, stockCaptions, "optStk(%1)", optStk);
    if (look.quantityFilter) {
        AddQuantityFilter(FrStk, this, &CboComp, &TxtQty);
        for (QRadioButton* option : optStk)
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                // A change of choice toggles two buttons, one off and one on; reacting to the one
                // switched on runs the update once, after the new choice is set.
                if (on) stockFilterChosen();
            });
    }
    grid->addWidget(FrStk, 3, 1, 2, 1);

    chRate = Named(new QCheckBox(QStringLiteral("Print with &Rate"), this), "chRate");
    grid->addWidget(chRate, 1, 2);
    FrVal = OptionFrame(this, QStringLiteral("Calculate Value By"), "FrVal");
    // As with the stock options, the index of the checked button is cast to RateBasis, so a
    // caption inserted in the middle would shift the bases after it.
    AddOptions(
        FrVal,
        {QStringLiteral("Last Purchase Rate"), QStringLiteral("Last Sales Rate"),
         QStringLiteral("As Per Master Purchase Rate"), QStringLiteral("As Per Master Sales Rate"),
         QStringLiteral("Last Revised Purchase Rate")},
        "OptVal(%1)", OptVal);
    grid->addWidget(FrVal, 3, 2);
    FrDest = OptionFrame(this, QStringLiteral("Destination"), "FrDest");
    AddOptions(FrDest, {QStringLiteral("&Screen"), look.secondDestination, QStringLiteral("&File")},
               "OptDest(%1)", OptDest);
    txtFileName = Named(new QLineEdit(this), "txtFileName");
    FrDest->layout()->addWidget(txtFileName);
    grid->addWidget(FrDest, 4, 2);

    const ButtonRow buttons = AddButtonRow(this, "PrgBar", false);
    PrgBar = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    Picture1 = Named(new QLabel(this), "Picture1");
    buttons.layout->insertWidget(0, Picture1);
    grid->addLayout(buttons.layout, 5, 0, 1, 3);

    platform::InstallEnterAsTab(this);
    // The rate bases can be chosen only while "Print with &Rate" is ticked.
    connect(chRate, &QCheckBox::toggled, FrVal, &QWidget::setEnabled);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void ChosenMovementWindow::loadDefaults() {
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
    Picture1->clear();
    // With the quantity filter present, this check also reaches stockFilterChosen through the
    // toggled signal, which disables the comparison and quantity and puts 0 in the quantity.
    optStk[2]->setChecked(true);
    OptVal[0]->setChecked(true);
    chRate->setChecked(false);
    // Needed besides the line above: unticking a box that is already unticked emits no toggled
    // signal, so the connection to FrVal would not disable the frame at load.
    FrVal->setEnabled(false);
    OptDest[0]->setChecked(true);
    PrgBar->setVisible(false);
    panel->PopSourceList();
    panel->PopPrdTree();
}

// Runs only from the connections made with the quantity filter, so optStk[3], CboComp and TxtQty
// exist here. Leaving the quantity option puts the text back to 0, since MovementOptions reads the
// quantity whichever option is checked.
void ChosenMovementWindow::stockFilterChosen() {
    const bool byQuantity = optStk[3]->isChecked();
    CboComp->setEnabled(byQuantity);
    TxtQty->setEnabled(byQuantity);
    if (!byQuantity) TxtQty->setText(QStringLiteral("0"));
}

ChosenMovementOptions ChosenMovementWindow::MovementOptions() const {
    ChosenMovementOptions o;
    o.startDate = dtpStartDate->date();
    o.endDate = dtpEndDate->date();
    // The null test covers windows without the quantity filter, where the fourth button was not
    // created. Checking the third button, index 2, gives the ClosingFilter of value 2.
    for (int i = 0; i < 4; ++i)
        if (optStk[i] && optStk[i]->isChecked()) o.closing = static_cast<ClosingFilter>(i);
    // Without the filter the comparison and quantity keep the defaults of ChosenMovementOptions.
    // Text that is not a number converts to 0.
    if (CboComp) {
        o.comparison = static_cast<QtyComparison>(CboComp->currentData().toInt());
        o.filterQty = TxtQty->text().toDouble();
    }
    o.withRate = chRate->isChecked();
    // The basis is taken even when the rate is not wanted, as a disabled frame keeps its checked
    // button; withRate tells whether a rate is wanted.
    for (int i = 0; i < 5; ++i)
        if (OptVal[i]->isChecked()) o.basis = static_cast<RateBasis>(i);
    o.progress = core::ui::BarProgress(PrgBar);
    return o;
}

// Equal dates pass, so a period of one day is valid; a start of 2 April with an end of 1 April
// shows the box. The caller has to stop its run on false.
bool ChosenMovementWindow::StartNotAfterEnd() {
    if (dtpStartDate->date() <= dtpEndDate->date()) return true;
    platform::MsgBox(QStringLiteral("Start Date can not be greater than End Date"),
                     platform::vbInformation, QStringLiteral("Validation Message"));
    return false;
}

// Call it only with a failed result, since it reads the error without testing for one.
void ChosenMovementWindow::ShowBuildError(const platform::db::Result& result) {
    ShowStepError(QStringLiteral("(Processing records) "), result.error().number,
                  result.error().description);
    PrgBar->setVisible(false);
}

// The values fill StkMntPrintRun by position, so they must follow the order of its members. The
// two dates have the same type, and swapping them would still compile.
StkMntPrintRun ChosenMovementWindow::PrintRun(qint32 runId, const StkMntPrintChoice& choice) const {
    return {choice,
            runId,
            dtpStartDate->date(),
            dtpEndDate->date(),
            panel->SourceActId(),
            panel->SourceName(),
            OptDest[2]->isChecked()};
}

// The bar and the status line are reset after a failure as well as after success, so the window is
// ready for the next run either way.
void ChosenMovementWindow::RunTemplate(const platform::reports::ReportRun& run) {
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (!error.ok()) ShowStepError(QStringLiteral("Populating "), error.number, error.description);
    PrgBar->setVisible(false);
    Picture1->clear();
}

bool ChosenMovementWindow::eventFilter(QObject* watched, QEvent* event) {
    // TxtQty is null without the quantity filter, hence the second test. Selecting the text on
    // focus lets typing replace the 0 put there by default.
    if (watched == TxtQty && TxtQty && event->type() == QEvent::FocusIn) core::SelAllText(TxtQty);
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    // The event is passed on to the base class after both steps, so the base class decides whether
    // it goes on to the widget.
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
