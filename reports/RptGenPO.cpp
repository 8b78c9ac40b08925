/*
 * Builds the purchase order print window and turns its two option groups into one of two print
 * paths. Ok first checks the document id in the working context, then goes to the text layout when
 * Text Mode and Printer are both chosen, and to a report run for every other combination. The
 * report run takes its destination from the option buttons, and a failed run is shown in a box.
 * The options are read again at each press, so nothing carries over from one print to the next.
 */
#include "reports/RptGenPO.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "printing/format_catalogue.h"
#include "reports/purchase_order_report.h"

namespace reports {

using platform::Named;

namespace {

constexpr qint16 kPurchaseOrder = 143;

}  // namespace

// buildControls has to run before the connections, because they use the pointers it sets.
RptGenPO::RptGenPO(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptGenPO"));
    setWindowTitle(QStringLiteral("Purchase Order"));
    buildControls();
    platform::SetTwipsGeometry(this, 2500, 2500, 4200, 2600);
    connect(cmdOk, &QPushButton::clicked, this, &RptGenPO::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The file name box follows the user's clicks: File enables it, Screen and Printer disable it.
    // QRadioButton emits clicked for a click but not for setChecked, so checking an option from
    // code leaves the box as it was.
    connect(optFile, &QRadioButton::clicked, txtFileName,
            [this] { txtFileName->setEnabled(true); });
    for (QRadioButton* each : {optScreen, optPrinter})
        connect(each, &QRadioButton::clicked, txtFileName,
                [this] { txtFileName->setEnabled(false); });
    // A plain QWidget does not close on Esc as a QDialog does, so the shortcut presses Close.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    platform::InstallEnterAsTab(this);
}

// Each radio button has its group box as parent. Qt makes radio buttons exclusive among siblings,
// so one print mode and one output can be checked together; with a shared parent, checking Screen
// would clear Text Mode.
void RptGenPO::buildControls() {
    frPrMode = Named(QStringLiteral("frPrMode"), new QGroupBox(QStringLiteral("Print Mode"), this));
    optTextMode = Named(QStringLiteral("optTextMode"),
                        new QRadioButton(QStringLiteral("Text Mode"), frPrMode));
    optWinMode = Named(QStringLiteral("optWinMode"),
                       new QRadioButton(QStringLiteral("Window Mode"), frPrMode));
    optTextMode->setChecked(true);
    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(optTextMode);
    modes->addWidget(optWinMode);

    Frame2 = Named(QStringLiteral("Frame2"), new QGroupBox(QStringLiteral("Out Put"), this));
    optScreen =
        Named(QStringLiteral("optScreen"), new QRadioButton(QStringLiteral("&Screen"), Frame2));
    optPrinter =
        Named(QStringLiteral("optPrinter"), new QRadioButton(QStringLiteral("&Printer"), Frame2));
    optFile = Named(QStringLiteral("optFile"), new QRadioButton(QStringLiteral("&File"), Frame2));
    optScreen->setChecked(true);
    txtFileName = Named(QStringLiteral("txtFileName"), new QLineEdit(Frame2));
    auto* outputs = new QHBoxLayout;
    for (QRadioButton* each : {optScreen, optPrinter, optFile}) outputs->addWidget(each);
    auto* output = new QVBoxLayout(Frame2);
    output->addLayout(outputs);
    output->addWidget(txtFileName);

    cmdOk = Named(QStringLiteral("cmdOk"), new QPushButton(QStringLiteral("&Ok"), this));
    cmdClose = Named(QStringLiteral("cmdClose"), new QPushButton(QStringLiteral("&Close"), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frPrMode);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
}

// Sets the fixed title again at each show; runReport hands this title on to the report.
void RptGenPO::showEvent(QShowEvent* event) {
    setWindowTitle(QStringLiteral("Purchase Order"));
    QWidget::showEvent(event);
}

// Does nothing unless the working context is on a purchase order. Text Mode counts only together
// with Printer: Text Mode with Screen or File still goes through runReport, which then passes
// false to PurchaseOrderReport.
void RptGenPO::cmdOk_Click() {
    if (core::ctx().intDocId != kPurchaseOrder) return;
    if (optPrinter->isChecked() && optTextMode->isChecked()) {
        printTextLayout();
        return;
    }
    runReport();
}

// The catalogue says what the purchase-order screen takes: "23" and "24"
// print, no format asks for one, any other number is refused in a box.
void RptGenPO::printTextLayout() {
    printing::PrintDocumentInTextMode(QLatin1Char('J'));
}

// With Screen chosen neither branch sets a destination, so the run keeps the one
// PurchaseOrderReport gave it.
void RptGenPO::runReport() {
    platform::reports::ReportRun run = PurchaseOrderReport(optWinMode->isChecked());
    run.windowTitle = windowTitle();
    if (optPrinter->isChecked()) {
        run.destination = platform::reports::Destination::Printer;
    } else if (optFile->isChecked()) {
        // An empty name stops before anything is run, with the focus put in the box to be filled.
        if (txtFileName->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("Please enter correct file name."),
                             platform::vbInformation, QStringLiteral("Validation message"));
            txtFileName->setFocus();
            return;
        }
        run.destination = platform::reports::Destination::File;
        run.printFileName = txtFileName->text();
    }
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (error.ok()) return;
    // A description "Cannot open", number 20 and source "Engine" read "(Printing) Cannot open 20
    // Engine".
    platform::ErrorBox(QStringLiteral("(Printing) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbInformation, QStringLiteral("Informative message"));
}

}  // namespace reports
