/*
 * Turns the dialog's dates, destination and subclass choices into one report run for the engine.
 * The base frame supplies the controls; the constructor places and wires them, and
 * DestinationChanged keeps the file name box in step with the chosen output. On Ok, cmdOk_Click
 * collects the run, asking virtual methods for the template, the selection formula, the account in
 * the title and the data files. The constructor body calls none of these methods, as the subclass
 * part does not exist yet at that point.
 */
#include "accounts/registers/AccountRegisterDialog.h"

#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "accounts/registers/register_accounts.h"
#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "reports/common/report_dialog_rules.h"

namespace accounts::registers {

AccountRegisterDialog::AccountRegisterDialog(const char* name, const QString& caption,
                                             const RegisterGeometry& geometry,
                                             const RegisterReport& report, QWidget* parent)
    : ReportDialogFrame(QLatin1String(name), caption, {"dtpfrom", "DTPTo", "CmdClose", false},
                        parent),
      report_(report) {
    // These members point to the controls the frame already made; nothing is created here, and
    // they are null until these lines have run.
    dtpfrom = fromPicker;
    DTPTo = toPicker;
    CmdClose = closeButton;
    setGeometry(platform::TwipsToPixels(geometry.left), platform::TwipsToPixels(geometry.top),
                platform::TwipsToPixels(geometry.width), platform::TwipsToPixels(geometry.height));
    SetUpDates(QLatin1String(name));
    txtFileName->setEnabled(false);
    txtFileName->installEventFilter(this);
    for (QRadioButton* option : {optScreen, optPrinter, optFile})
        connect(option, &QRadioButton::clicked, this, [this] { DestinationChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, &AccountRegisterDialog::cmdOk_Click);
}

// Wired to clicked, so an option set from code leaves the file name alone, while a second click on
// the chosen option clears it again.
void AccountRegisterDialog::DestinationChanged() {
    txtFileName->clear();
    txtFileName->setEnabled(optFile->isChecked());
    if (optFile->isChecked()) txtFileName->setFocus();
}

bool AccountRegisterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFileName && event->type() == QEvent::FocusIn) core::SelAllText(txtFileName);
    // The event is passed on to the frame's filter after the selection, not consumed here.
    return ReportDialogFrame::eventFilter(watched, event);
}

QMap<int, QString> AccountRegisterDialog::DataFiles() const {
    const core::WorkingContext& c = core::ctx();
    return {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}};
}

void AccountRegisterDialog::cmdOk_Click() {
    // Tested while Ok is still enabled, so this exit has nothing to restore; a failed date check
    // below has to enable Ok again.
    if (!SelectionValid()) {
        platform::MsgBox(QStringLiteral("Invalid selection"), platform::vbInformation,
                         QStringLiteral("Information"));
        return;
    }
    cmdOk->setEnabled(false);
    if (!CheckDates(reports::common::OrderCheck::ToDateGreater, false)) {
        cmdOk->setEnabled(true);
        return;
    }
    const auto destination = Destination();
    if (!destination) return;
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(ReportFile());
    run.selectionFormula = SelectionFormula();
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    run.formulas = reports::common::CompanyFormulas(false);
    // RptTitle goes behind the company formulas in the list and takes both dates as they stand at
    // this click.
    run.formulas << reports::common::FormulaText(
        QStringLiteral("RptTitle"),
        RegisterTitle(report_.title, TitleAccount(), dtpfrom->date(), DTPTo->date()));
    run.dataFiles = DataFiles();
    RunReport(run, QLatin1String(report_.reportControl), windowTitle());
}

}  // namespace accounts::registers
