/*
 * Builds the income and expense summaries on top of the voucher register dialog. Build is replaced
 * as a whole: it reads one row per account through ReadSummary, reports what is missing and writes
 * the run through WriteSummary. Ok and printing stay with the base, which prints when Build
 * returns true.
 */
#include "accounts/registers/frmIncoSummRpt.h"

#include <QDateEdit>

#include "accounts/registers/income_summary.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

void Tell(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Information"));
}

}  // namespace

SummarySettings IncomeSummarySettings() {
    return {{"frmIncoSummRpt",
             QStringLiteral("Income Summary  "),
             1800,
             {QStringLiteral("15"), QStringLiteral("67")},
             QStringLiteral("RptIncoSumm.rpt"),
             QStringLiteral("Income Summary  "),
             "CrIncoSumm"},
            QStringLiteral("INCO")};
}

SummarySettings ExpenseSummarySettings() {
    return {{"frmExpeSummRpt",
             QStringLiteral("Expences Summary  "),
             1800,
             {QStringLiteral("16"), QStringLiteral("68")},
             QStringLiteral("RptExpeSumm.rpt"),
             QStringLiteral("Expences Summary  "),
             "CrExpeSumm"},
            QStringLiteral("EXPN")};
}

// The base takes the dialog part of the settings; the whole is kept here because Build also needs
// the group type.
frmIncoSummRpt::frmIncoSummRpt(const SummarySettings& settings, QWidget* parent)
    : frmJVRegRpt(settings.dialog, parent), settings_(settings) {
    MakeOkDefault();
}

bool frmIncoSummRpt::Build() {
    const core::WorkingContext& c = core::ctx();
    SummaryRows read;
    const db::Result result =
        ReadSummary(db::cnYear, db::cnMst,
                    {settings_.groupType, settings_.dialog.docIds, dtpfrom->date(), DTPTo->date(),
                     c.intNewId, c.intOldId, c.strSttsId},
                    &read);
    if (!result) {
        platform::MsgBox(
            QString::number(result.error().number) + QLatin1Char(' ') + result.error().description,
            platform::vbExclamation, QStringLiteral("Information"));
        return false;
    }
    // With no accounts found is false too, so this box is followed by the one below and the build
    // stops.
    if (!read.accounts) Tell(QStringLiteral("No record found"));
    // A voucher without lines is told and left out; the build goes on.
    for (int i = 0; i < read.withoutLines.size(); ++i)
        Tell(QStringLiteral("Missing records in File2"));
    if (!read.found) {
        Tell(QStringLiteral("No records found"));
        return false;
    }
    // The rows can be empty here, for example when an account has an opening amount but no
    // vouchers; WriteSummary then inserts nothing. A result above 0 counts as a written run.
    return WriteRunOrSay([&](qint32 runId) { return WriteSummary(db::cnWork, runId, read.rows); }) >
           0;
}

}  // namespace accounts::registers
