/*
 * Runs the voucher registers from Ok to the printed report. cmdOk_Click calls Build, which reads
 * the period through ReadRows and writes the rows as a run, and then ShowReport, which prints that
 * run by its id. The journal, debit note and credit note registers differ in settings alone. Other
 * dialogs reuse the flow by overriding ReadRows and MissingLinesText, or Build as a whole.
 */
#include "accounts/registers/frmJVRegRpt.h"

#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/report_runs.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "reports/common/report_dialog_rules.h"

namespace accounts::registers {

namespace db = platform::db;
using reports::common::FormulaText;

VoucherRegisterSettings JournalRegisterSettings() {
    // The two voucher kinds go through ReadRows into the query, so one register lists both.
    return {"frmJVRegRpt",
            QStringLiteral("J V  Register "),
            1800,
            {QStringLiteral("64"), QStringLiteral("69")},
            QStringLiteral("RptJVReg.rpt"),
            QStringLiteral("J  V  Register  "),
            "CrJVReg"};
}

VoucherRegisterSettings DebitNoteRegisterSettings() {
    return {"frmDebitNoteRegRpt",
            QStringLiteral("Debit Note Register "),
            2000,
            {QStringLiteral("65"), QStringLiteral("70")},
            QStringLiteral("RptDebitNoteReg.rpt"),
            QStringLiteral("Debit Note Register  "),
            "CrDebitNoteReg"};
}

VoucherRegisterSettings CreditNoteRegisterSettings() {
    return {"frmCreditNoteRegRpt",
            QStringLiteral("Credit Note Register "),
            1700,
            {QStringLiteral("66"), QStringLiteral("71")},
            QStringLiteral("RptCreditNoteReg.rpt"),
            QStringLiteral("Credit Note Register  "),
            "CrCreditNoteReg"};
}

QString VoucherRegisterTitle(const QString& title, const QDate& from, const QDate& to) {
    return title + QStringLiteral("From  ") + from.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" to ") + to.toString(QStringLiteral("dd/MM/yyyy"));
}

frmJVRegRpt::frmJVRegRpt(const VoucherRegisterSettings& settings, QWidget* parent)
    : ReportDialogFrame(QLatin1String(settings.name), settings.caption,
                        {"dtpfrom", "DTPTo", "CmdClose", false}, parent),
      settings_(settings) {
    // These are second names for the base frame's own widgets, not new ones.
    dtpfrom = fromPicker;
    DTPTo = toPicker;
    CmdClose = closeButton;
    setGeometry(platform::TwipsToPixels(2700), platform::TwipsToPixels(settings.top),
                platform::TwipsToPixels(6555), platform::TwipsToPixels(4470));
    KeepRunsIn(core::kJVTempRegTable);
    SetUpDates(QLatin1String(settings.name));
    // The file name is open for typing just while the file option is on; the connection below
    // follows later changes, this line sets the start.
    txtFileName->setEnabled(false);
    connect(optFile, &QRadioButton::toggled, txtFileName, &QWidget::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &frmJVRegRpt::cmdOk_Click);
}

// ShowReport relies on the run Build has written, so it must not run after a false result. Ok is
// enabled again in that case, so the user can change the period and retry.
void frmJVRegRpt::cmdOk_Click() {
    if (!Build()) {
        cmdOk->setEnabled(true);
        return;
    }
    // Switched off before printing, so another click cannot write a second run meanwhile.
    cmdOk->setEnabled(false);
    ShowReport();
}

db::Result frmJVRegRpt::ReadRows(VoucherRegisterRows* rows) {
    const core::WorkingContext& c = core::ctx();
    return ReadVoucherRegister(
        db::cnYear, db::cnMst,
        {settings_.docIds, dtpfrom->date(), DTPTo->date(), c.intNewId, c.intOldId, c.strSttsId},
        rows);
}

QString frmJVRegRpt::MissingLinesText(qint32) const {
    return QStringLiteral("Missing records in File2");
}

bool frmJVRegRpt::Build() {
    VoucherRegisterRows read;
    if (!ReadRows(&read)) return false;
    // This counts vouchers, not rows: a period whose vouchers all lack lines passes here and gets
    // a box for each of them instead.
    if (read.vouchers == 0) {
        platform::MsgBox(QStringLiteral("No record found"), platform::vbInformation,
                         QStringLiteral("Information"));
        return false;
    }
    // A voucher without lines is told; the build goes on with the next.
    for (const qint32 file1Id : read.withoutLines)
        platform::MsgBox(MissingLinesText(file1Id), platform::vbInformation,
                         QStringLiteral("Information"));
    // The boxes above have already told why nothing is left to print, so no further one is shown.
    if (read.rows.isEmpty()) return false;
    // The lambda holds read by reference, so it must be called before Build returns.
    return WriteRunOrSay([&](qint32 runId) {
               return WriteVoucherRegister(db::cnWork, runId, read.rows);
           }) > 0;
}

void frmJVRegRpt::ShowReport() {
    const auto destination = Destination();
    // Without a destination nothing is printed.
    if (!destination) return;
    platform::reports::ReportRun run;
    run.templatePath = QDir(platform::files::programFolder()).filePath(settings_.reportFile);
    // Limits the template to this run's rows in the shared table: run 7 gives "{JVTempReg.TempId}
    // = 7".
    run.selectionFormula = QStringLiteral("{JVTempReg.TempId} = %1").arg(runId());
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    run.formulas = reports::common::CompanyFormulas(false);
    run.formulas << FormulaText(
        QStringLiteral("RptTitle"),
        VoucherRegisterTitle(settings_.title, dtpfrom->date(), DTPTo->date()));
    // The run was written to the work database, so the template's file 0 has to point there.
    run.dataFiles.insert(0, core::ctx().strWorkDb);
    RunReport(run, QLatin1String(settings_.reportControl), windowTitle());
}

}  // namespace accounts::registers
