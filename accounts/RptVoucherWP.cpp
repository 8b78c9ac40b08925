/*
 * Asks whether the current voucher goes to the screen, the printer or a file, and produces it
 * there. The voucher's kind and id are read from the working context when Ok is pressed, so the
 * context has to be set by then. Ok first tries the text modes, which apply to the printer alone
 * and bypass the report run; otherwise it builds a ReportRun, gives it a destination and hands it
 * to RunReport. Ok itself does not close the dialog, so another output can follow.
 */
#include "accounts/RptVoucherWP.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounts/voucher_print.h"
#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/twips.h"

namespace accounts {

namespace rpt = platform::reports;

namespace {

// Each frame gets a button group of its own, so a choice in one frame does not undo the choice in
// the other. The buttons arrive without a parent and belong to the frame from here on.
QGroupBox* optionFrame(const QString& title, const QList<QRadioButton*>& options, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (QRadioButton* each : options) {
        each->setParent(frame);
        layout->addWidget(each);
        group->addButton(each);
    }
    return frame;
}

}  // namespace

RptVoucherWP::RptVoucherWP(QWidget* parent) : QDialog(parent) {
    buildControls();
    // The kind in the context can change while the dialog exists, so the caption is worked out
    // again on activation as well as in showEvent.
    platform::OnActivation(this, [this] { setCaptionOfKind(); });
}

void RptVoucherWP::buildControls() {
    setObjectName(QStringLiteral("RptVoucherWP"));
    setWindowTitle(QStringLiteral("Report View"));
    setModal(true);
    optScreen = platform::Named(new QRadioButton(QStringLiteral("&Screen")), "optScreen");
    optPrinter = platform::Named(new QRadioButton(QStringLiteral("&Printer")), "optPrinter");
    optFile = platform::Named(new QRadioButton(QStringLiteral("&File")), "optFile");
    optTextMode = platform::Named(new QRadioButton(QStringLiteral("Text Mode")), "optTextMode");
    optTextMode2 = platform::Named(new QRadioButton(QStringLiteral("Text Mode 2")), "optTextMode2");
    optWinMode = platform::Named(new QRadioButton(QStringLiteral("Window Mode")), "optWinMode");
    QGroupBox* output =
        optionFrame(QStringLiteral("Out Put"), {optScreen, optPrinter, optFile}, this);
    frPrMode = platform::Named(
        optionFrame(QStringLiteral("Print Mode"), {optTextMode, optTextMode2, optWinMode}, this),
        "frPrMode");
    txtFileName = platform::Named(new QLineEdit(this), "txtFileName");
    cmdOk = platform::Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = platform::Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    // Push buttons in a QDialog are auto-default and would take Enter as a click; with that off,
    // Enter can move between the controls as Tab does.
    for (QPushButton* button : {cmdOk, cmdClose}) button->setAutoDefault(false);
    // The screen, and the window mode for the printer, until the user says
    // otherwise.
    optScreen->setChecked(true);
    // With this mode printedAsText returns false, so a printer choice goes through the report
    // template.
    optWinMode->setChecked(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(output);
    layout->addWidget(frPrMode);
    layout->addWidget(txtFileName);
    layout->addLayout(buttons);
    platform::SetTwipsGeometry(this, 2500, 2500, 5400, 3600);

    // One change toggles two buttons, the one going off and the one coming on. enableForOutput
    // reads the buttons afresh on each call, so the second call leaves the right state.
    for (QRadioButton* each : {optScreen, optPrinter, optFile})
        connect(each, &QRadioButton::toggled, this, &RptVoucherWP::enableForOutput);
    connect(cmdOk, &QPushButton::clicked, this, &RptVoucherWP::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
    // The first choice was made before the signals were connected, so the boxes are brought in
    // line by hand.
    enableForOutput();
}

void RptVoucherWP::setCaptionOfKind() {
    const QString caption = VoucherReportCaption(core::ctx().intDocId);
    // A kind without a caption leaves the title as it was.
    if (!caption.isEmpty()) setWindowTitle(caption);
}

void RptVoucherWP::showEvent(QShowEvent* event) {
    setCaptionOfKind();
    QDialog::showEvent(event);
}

void RptVoucherWP::enableForOutput() {
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

// The return value tells cmdOk_Click whether the work is done. Window Mode and the other
// destinations give false and leave the printing to the report run.
bool RptVoucherWP::printedAsText() {
    if (!optPrinter->isChecked()) return false;
    const core::WorkingContext& c = core::ctx();
    if (optTextMode2->isChecked()) {
        PrintVoucherTextMode2(c.lngCurTrnId);
        return true;
    }
    if (optTextMode->isChecked()) {
        PrintVoucherTextMode(c.intDocId, c.lngCurTrnId);
        return true;
    }
    return false;
}

// The screen has no branch: the run then keeps the destination VoucherReportRun gave it.
bool RptVoucherWP::chooseDestination(rpt::ReportRun* run) {
    if (optPrinter->isChecked()) {
        run->destination = rpt::Destination::Printer;
    } else if (optFile->isChecked()) {
        if (txtFileName->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("Please enter correct file name."),
                             platform::vbInformation, QStringLiteral("Validation message"));
            // The focus goes to the empty box, and false makes cmdOk_Click stop before the report
            // is run.
            txtFileName->setFocus();
            return false;
        }
        run->destination = rpt::Destination::File;
        run->printFileName = txtFileName->text();
    }
    return true;
}

void RptVoucherWP::cmdOk_Click() {
    if (printedAsText()) return;
    const core::WorkingContext& c = core::ctx();
    rpt::ReportRun run = VoucherReportRun(c.intDocId, c.lngCurTrnId, blnChqPrn);
    // The report window takes the dialog's title, which carries the caption of the voucher's kind
    // when there is one.
    run.windowTitle = windowTitle();
    if (!chooseDestination(&run)) return;
    const rpt::ReportError error = platform::ui::RunReport(run);
    if (!error.ok()) SayPrintFailure(error.description, error.number, error.source);
}

}  // namespace accounts
