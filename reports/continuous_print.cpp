/*
 * Reprints a range of counter cash bills. PrintCashBills reads the settings, collects the bill ids
 * in number order and sends them one at a time down one of two paths: mode 0 to the text layout,
 * other modes through PrintThroughTemplate, which builds a ReportRun and hands it to the caller's
 * hook. Both paths rely on the shared working context, where the document id and the current bill
 * id are set before a bill prints. A failed report run is shown in a box and the loop goes on; a
 * failed read of the range ends the job.
 */
#include "reports/continuous_print.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>

#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "printing/bill_taxes.h"
#include "printing/format_catalogue.h"
#include "printing/print_lookups.h"
#include "reports/document_prints.h"

namespace reports {

namespace db = platform::db;
namespace rpt = platform::reports;

namespace {

// Spelled with a small r, unlike the entry in BillDataFiles; the two meet because SameName ignores
// case.
const QString kCreditTemplate = QStringLiteral("rptSalRetlCr.rpt");
const QString kReturnSubreport = QStringLiteral("SRSalRet");

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void SayPopulatingFailed(const db::DbError& error) {
    platform::ErrorBox(QStringLiteral("Populating ") + QString::number(error.number) +
                           QLatin1Char(' ') + error.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

// The print folder of the moment; the program folder when none is set.
QString PrintFolder() {
    // This is a reference into the context, so the fallback is stored there and later readers of
    // strPrnFldr see it too.
    QString& folder = core::ctx().strPrnFldr;
    if (folder.isEmpty()) folder = platform::files::programFolder();
    return folder;
}

// The data files a bill's template reads by slot: the year, the masters and
// the work file, then what the template needs beyond them.
QMap<int, QString> BillDataFiles(const QString& templateName) {
    const core::WorkingContext& c = core::ctx();
    // The slot numbers are the keys the run uses for its data files, so they must not shift.
    // RptSalRetlSL.rpt, for example, ends with year data in 0 and 1, masters in 2 to 6, 8 and 10,
    // work data in 7 and contacts in 9.
    QMap<int, QString> files{{0, c.strYrDb}, {1, c.strYrDb}, {7, c.strWorkDb}};
    for (int slot = 2; slot <= 6; ++slot) files.insert(slot, c.strMstDb);
    // A chosen template may carry a folder; the comparisons below need the bare file name.
    const QString name = QFileInfo(templateName).fileName();
    const QStringList withContacts{"RptSalRetl1.rpt", "RptSalRetl2.rpt", "RptSalRetl3.rpt",
                                   "RptSalRetlCr.rpt", "RptSalRetlSL.rpt"};
    if (SameName(name, QStringLiteral("RptSalRetl.rpt"))) files.insert(8, c.strMstDb);
    for (const QString& each : withContacts)
        if (SameName(name, each)) {
            files.insert(8, c.strMstDb);
            files.insert(9, c.strCntDb);
        }
    if (SameName(name, QStringLiteral("RptSalRetlSL.rpt"))) files.insert(10, c.strMstDb);
    // The tendered bill names who made it, as it does printed at the counter.
    if (SameName(name, QStringLiteral("RptSlRtl3In-1.rpt"))) files.insert(10, c.strSecDb);
    return files;
}

// The goods returned on the bill: the sales return its link names (none: 0,
// which selects nothing).
rpt::SubreportRun ReturnSubreport(qint32 spId) {
    const QVariant link =
        core::GetScalar(db::cnYear, QStringLiteral("select LinkId from Sp where SpId = ?"), {spId});
    const core::WorkingContext& c = core::ctx();
    // The link is cast to a whole number before it becomes text, because QString::number on a
    // double keeps six digits: 1234567 would turn into 1.23457e+06 and spoil the formula.
    return {kReturnSubreport,
            QStringLiteral("{Sp.SPId} = ") + QString::number(qint64(core::NumVal(link))) +
                QStringLiteral(" and {SP.SPId} = {SPDet.SPId}"),
            {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}},
            {QStringLiteral("RptHdng='Return goods'")}};
}

void SayReportFailed(const ReportRun& run, const ReportError& error) {
    if (error.number == rpt::kErrTemplateMissing) {
        platform::ErrorBox(
            QStringLiteral("Following file not found. Make sure that follwoing file exists.\n\n") +
                QDir::toNativeSeparators(run.templatePath),
            platform::vbInformation, QStringLiteral("File not found"));
        return;
    }
    platform::ErrorBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

void PrintThroughTemplate(const QString& chosenTemplate, qint32 spId,
                          const CashBillPrintSettings& settings,
                          const ContinuousPrintHooks& hooks) {
    // The tax rows are rebuilt before the report runs. If that fails, the error is shown and the
    // bill is still printed.
    const bool credit = PaidOnCreditOrCheque(spId);
    if (const db::Result rebuilt = printing::RebuildBillTaxes(spId, core::ctx().intNewId); !rebuilt)
        SayPopulatingFailed(rebuilt.error());
    const ReportRun run = CashBillRun(chosenTemplate, spId, credit, settings);
    if (const ReportError error = hooks.runReport(run); !error.ok()) SayReportFailed(run, error);
}

// Whether the text format can print the run's other bills, after the first
// bill's outcome: a number the run refuses, or whose layout it lacks, is
// said once.
bool TextFormatUsable(printing::PrintOutcome outcome) {
    // Failed counts as usable, since it concerns one bill and the next may still print. Other
    // outcomes rule out the format for the rest of the run.
    return outcome == printing::PrintOutcome::Printed || outcome == printing::PrintOutcome::Failed;
}

}  // namespace

CashBillPrintSettings ReadCashBillPrintSettings() {
    const QString options = core::CompanyNewRes1();
    return {core::OptionNumberAt(options, core::opt::CashBillPrintMode),
            core::OptionNumberAt(options, core::opt::BillCopies)};
}

db::Result CashBillsInRange(const QString& prefix, double from, double to, QList<qint32>* bills) {
    // Cleared before the read, so after a failure the caller holds an empty list and not the bills
    // of an earlier call.
    bills->clear();
    QSqlQuery query;
    // Both limits are inclusive, and a from above to selects nothing. SpId settles the order of
    // bills that share a number. The 135 in the text has to agree with kCounterCashBill.
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("select SpId from Sp where DocPref = ? and DocNo >= ? and DocNo <= ? and "
                       "DocId = 135 order by DocNo, SpId"),
        {prefix, from, to}, &query);
    if (!read) return read;
    while (query.next()) bills->append(query.value(0).toInt());
    return read;
}

bool PaidOnCreditOrCheque(qint32 spId) {
    // A null amount counts as 0, so null credit with a cheque of 250 gives 250 and the bill counts
    // as credit. The join with SPDet is why a bill without lines yields no row.
    const QVariant paid = core::GetScalar(
        db::cnYear,
        QStringLiteral("Select IFNULL(PayCredit, 0) + IFNULL(PayCheque, 0) from Sp, SPDet where "
                       "SP.SPId = SPDet.SPId and SP.SPId = ?"),
        {spId});
    return core::NumVal(paid) > 0;
}

QString CashBillTemplatePath(const QString& templateName) {
    const QString inPrintFolder = PrintFolder() + QLatin1Char('/') + templateName;
    if (!templateName.isEmpty()) {
        // The print folder is tried first, so a template placed there takes precedence over the
        // installed one of the same name.
        for (const QString& candidate :
             {inPrintFolder, platform::files::inProgramFolder(templateName)}) {
            const QString found = platform::files::resolveCase(candidate);
            if (QFileInfo(found).isFile()) return found;
        }
    }
    return inPrintFolder;
}

ReportRun CashBillRun(const QString& chosenTemplate, qint32 spId, bool credit,
                      const CashBillPrintSettings& settings) {
    // Everything below works from this name and not from chosenTemplate, so a credit bill also
    // gets the credit template's data files.
    const QString templateName = credit ? kCreditTemplate : chosenTemplate;
    // The company and the heading as the sales invoice dialog hands them.
    ReportRun run = SalesInvoiceRun(templateName, spId);
    run.templatePath = CashBillTemplatePath(templateName);
    run.selectionFormula =
        QStringLiteral("{SP.SPId} = {SPDet.SPId} and {Sp.SPId} = ") + QString::number(spId);
    while (run.formulas.size() <= 11) run.formulas.append(QString());
    // The formula belongs at index 11, whatever stood there before. The padding makes that index
    // exist: a list of 9 grows by 3 to 12. RptSalesQYT.rpt gets an empty entry instead.
    run.formulas[11] = SameName(templateName, QStringLiteral("RptSalesQYT.rpt"))
                           ? QString()
                           : QStringLiteral("SalesReturn = '0'");
    run.dataFiles = BillDataFiles(templateName);
    if (SameName(templateName, QStringLiteral("RptSalRetl2.rpt")))
        run.subreports = {ReturnSubreport(spId)};
    // Mode 1 prints and any other value opens the viewer. PrintCashBills does not come here with
    // mode 0.
    run.destination = settings.mode == 1 ? rpt::Destination::Printer : rpt::Destination::Window;
    run.copies = settings.copies;
    run.windowTitle = QStringLiteral("Report View");
    return run;
}

void PrintFileCopies(const QString& fileName, int copies) {
    if (copies < 2) return;
    // Called for its side effect: the context's print folder is filled in before the file's path
    // is worked out.
    PrintFolder();
    const QString path = printing::PrintFilePath(fileName);
    if (!QFileInfo(path).isFile()) return;
    // The first copy is already printed, so copies = 3 sends the file twice more. The first
    // refusal ends the loop.
    for (int copy = 2; copy <= copies; ++copy)
        if (!printing::CopyToCompanyPrinter(path)) return;
}

void PrintCashBills(const QString& prefix, double from, double to,
                    const ContinuousPrintHooks& hooks) {
    const CashBillPrintSettings settings = ReadCashBillPrintSettings();
    QList<qint32> bills;
    if (const db::Result read = CashBillsInRange(prefix, from, to, &bills); !read) {
        SayPopulatingFailed(read.error());
        return;
    }
    // An empty range leaves before the context is touched and without a progress call.
    if (bills.isEmpty()) return;
    core::WorkingContext& c = core::ctx();
    c.intDocId = kCounterCashBill;
    const QString chosen = settings.mode != 0 ? ChosenWindowTemplate(kCounterCashBill)
                                              : printing::GetPrnFrmt(kCounterCashBill, 2)[0];
    bool textUsable = true;
    for (int i = 0; i < bills.size(); ++i) {
        hooks.progress(i, int(bills.size()));
        // PrintTextFormat is given no bill id, so the current bill has to be in the context before
        // the call.
        c.lngCurTrnId = bills[i];
        if (settings.mode != 0) {
            PrintThroughTemplate(chosen, bills[i], settings, hooks);
        } else if (textUsable) {
            const printing::PrintResult printed =
                printing::PrintTextFormat(QLatin1Char('G'), chosen);
            // Once false it stays false, as this branch is then skipped. The remaining bills still
            // move the progress on.
            textUsable = TextFormatUsable(printed.outcome);
            // Only this format's bills go out more than once.
            if (printed.outcome == printing::PrintOutcome::Printed && chosen == QLatin1String("59"))
                PrintFileCopies(printed.fileName, settings.copies);
        }
        hooks.progress(i + 1, int(bills.size()));
    }
}

}  // namespace reports
