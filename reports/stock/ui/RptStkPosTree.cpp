/*
 * Collects the choices for a stock position run, writes the run and hands its id to a list window
 * or the template. Options() gathers the widgets into one value, cmdOk_Click runs it and stores
 * the id in lngStkPosId, and sendToTemplate takes over for the other two destinations. The hidden
 * lblDef carries a mode that Options() and sendToTemplate both read through automatic(); it has to
 * be set after construction, since loadDefaults puts it to "0".
 */
#include "reports/stock/ui/RptStkPosTree.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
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
#include "core/ui/modal_screen.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/LVWStkPos.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

RptStkPosTree::RptStkPosTree(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptStkPosTree"));
    setWindowTitle(QStringLiteral("Stock Position Report"));
    buildControls();
    loadDefaults();
}

RptStkPosTree::~RptStkPosTree() {
    DeleteStkPosRun(lngStkPosId);
}

void RptStkPosTree::buildControls() {
    platform::SetTwipsGeometry(this, 1100, 100, 10125, 6825);
    auto* layout = new QGridLayout(this);
    auto* date = new QHBoxLayout;
    dtpDate = Named(new QDateEdit(this), "dtpDate");
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    dtpDate->installEventFilter(this);
    date->addWidget(new QLabel(QStringLiteral("Stock Position As On Date :"), this));
    date->addWidget(dtpDate);
    date->addStretch();
    layout->addLayout(date, 0, 0, 1, 2);
    panel = new ProductTreePanel(false, this);
    layout->addWidget(panel, 1, 0, 3, 1);

    FrStk = OptionFrame(this, QString(), "FrStk");
    const char* captions[] = {"Show Products with &Zero Stock", "Show &Non - Zero Stock Products",
                              "Show &All Selected Produtcs",    "Filter Quantity",
                              "Show Minimum Stock Only",        "Show Excess Stock Only"};
    // The position of a button is its filter: Options() casts the index to StkPosFilter, so the
    // captions must keep the order of that enum. Button 3 also opens the quantity fields in
    // stockFilterChosen.
    for (int i = 0; i < 6; ++i)
        optStk[i] =
            AddOption(FrStk, QString::fromLatin1(captions[i]), QStringLiteral("optStk(%1)").arg(i));
    AddQuantityFilter(FrStk, this, &CboComp, &TxtQty);
    layout->addWidget(FrStk, 1, 1);

    FrDest = OptionFrame(this, QStringLiteral("Destination"), "FrDest");
    const char* destinations[] = {"&Screen", "&Print Preview", "&File"};
    for (int i = 0; i < 3; ++i)
        OptDest[i] = AddOption(FrDest, QString::fromLatin1(destinations[i]),
                               QStringLiteral("OptDest(%1)").arg(i));
    layout->addWidget(FrDest, 2, 1);
    auto* file = new QHBoxLayout;
    txtFileName = Named(new QLineEdit(this), "txtFileName");
    file->addWidget(new QLabel(QStringLiteral("File Name :"), this));
    file->addWidget(txtFileName);
    layout->addLayout(file, 3, 1);

    const ButtonRow buttons = AddButtonRow(this, "PrgBar", false);
    PrgBar = buttons.bar;
    cmdOk = buttons.ok;
    cmdClose = buttons.close;
    Picture1 = Named(new QLabel(this), "Picture1");
    lblDef = Named(new QLabel(this), "lblDef");
    lblDef->setVisible(false);
    buttons.layout->insertWidget(0, Picture1, 1);
    layout->addLayout(buttons.layout, 4, 0, 1, 2);

    platform::InstallEnterAsTab(this);
    // A change of choice emits toggled twice, off for the old button and on for the new one;
    // acting on the second alone runs the update once.
    for (QRadioButton* option : optStk)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) stockFilterChosen();
        });
    connect(cmdOk, &QPushButton::clicked, this, &RptStkPosTree::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void RptStkPosTree::loadDefaults() {
    lblDef->setText(QStringLiteral("0"));
    PrgBar->setVisible(false);
    optStk[2]->setChecked(true);
    stockFilterChosen();
    OptDest[0]->setChecked(true);
    dtpDate->setDate(core::FinToDate(core::Today()));
    panel->PopSourceList();
    panel->PopPrdTree();
}

// The quantity goes back to 0 when another filter is chosen, so a typed 25 does not travel into
// Options() with, say, the zero stock filter.
void RptStkPosTree::stockFilterChosen() {
    const bool byQuantity = optStk[3]->isChecked();
    CboComp->setEnabled(byQuantity);
    TxtQty->setEnabled(byQuantity);
    if (!byQuantity) TxtQty->setText(QStringLiteral("0"));
}

bool RptStkPosTree::automatic() const {
    return lblDef->text().trimmed() == QLatin1String("1");
}

StkPosOptions RptStkPosTree::Options() const {
    StkPosOptions o;
    o.date = dtpDate->date();
    o.subGroupIds = panel->TickedSubGroupIds();
    o.sourceActId = panel->SourceActId();
    for (int i = 0; i < 6; ++i)
        if (optStk[i]->isChecked()) o.filter = static_cast<StkPosFilter>(i);
    o.comparison = static_cast<QtyComparison>(CboComp->currentData().toInt());
    o.quantity = TxtQty->text().toDouble();
    o.automatic = automatic();
    o.progress = core::ui::BarProgress(PrgBar);
    return o;
}

void RptStkPosTree::cmdOk_Click() {
    Picture1->setText(QStringLiteral("Generating Report, please Wait."));
    if (!core::IsDateInYear(dtpDate->date())) {
        platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
        dtpDate->setFocus();
        return;
    }
    // Disabled before the run and left so after a report. A failed run or a missing file name
    // enables it again.
    cmdOk->setEnabled(false);
    PrgBar->setVisible(true);
    platform::db::Result result;
    // The last id goes in with the options; the new one is stored only after the check, so a
    // failure leaves the destructor the old id to delete.
    const qint32 runId = RunStkPos(Options(), lngStkPosId, &result);
    if (!result) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar->setVisible(false);
        cmdOk->setEnabled(true);
        return;
    }
    lngStkPosId = runId;
    if (OptDest[0]->isChecked()) {
        const QDate date = dtpDate->date();
        core::ShowScreenModal(QStringLiteral("LVWStkPos"), this, [this, date](QWidget* screen) {
            static_cast<LVWStkPos*>(screen)->PopStkPosList(lngStkPosId, date);
        });
        return;
    }
    sendToTemplate();
}

// Reached with Print Preview or File chosen. The run is already written when an empty file name is
// refused, so pressing Ok again goes through cmdOk_Click and runs anew with that id passed along.
void RptStkPosTree::sendToTemplate() {
    const bool toFile = OptDest[2]->isChecked();
    if (toFile && txtFileName->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                         QStringLiteral("Validation message"));
        txtFileName->setFocus();
        cmdOk->setEnabled(true);
        return;
    }
    // A name typed earlier is left out unless File is chosen, so an empty string marks a report
    // that is not written to a file.
    StkPosReport report{
        lngStkPosId,         dtpDate->date(), panel->SourceActId(),
        panel->SourceName(), QString(),       toFile ? txtFileName->text() : QString()};
    if (automatic()) report.note = AutomaticNote(QDateTime(core::Today(), QTime::currentTime()));
    const platform::reports::ReportError error = platform::ui::RunReport(StkPosReportRun(report));
    if (!error.ok())
        platform::MsgBox(QStringLiteral("%1 : %2").arg(error.number).arg(error.description),
                         platform::vbInformation, QStringLiteral("Error Message"));
    PrgBar->setVisible(false);
    Picture1->clear();
    // The automatic mode closes the window whether or not the report gave an error.
    if (automatic()) close();
}

bool RptStkPosTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtQty && event->type() == QEvent::FocusIn) core::SelAllText(TxtQty);
    // Opening the calendar popup or switching to another window also takes the focus away. Those
    // two reasons are left out, so the date is fitted only when the user moves on to another
    // field.
    if (watched == dtpDate && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            core::FitDateBox(dtpDate);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
