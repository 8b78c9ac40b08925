/*
 * Finds the debtors who owe money on a date, stores the chosen ones in the work database and
 * describes the report that prints their letters. FillDebtorList gives the list to tick,
 * BuildReminderRows turns the ticked entries into a run, and ReminderRun selects exactly that run
 * by the id returned. The balance travels between the first two steps as formatted text, so the
 * stored amount is the rounded one.
 */
#include "accounts/registers/reminder_letters.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/formatting.h"
#include "core/grouped_balances.h"
#include "core/query_helpers.h"
#include "platform/files.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

QString Formula(const QString& head, const QString& value) {
    // The head brings the opening quote and this adds the closing one: "CompPin= '" with 12345
    // becomes "CompPin= '12345'".
    return head + value + QLatin1Char('\'');
}

}  // namespace

db::Result FillDebtorList(const QDate& date, qint16 newId, qint16 oldId, QList<Debtor>* debtors,
                          const core::RowProgress& progress) {
    // Emptied before any read, so a failure leaves no debtors of an earlier date in the list.
    debtors->clear();
    db::Result balancesRead;
    const QHash<qint32, double> balances =
        core::ClosingBalances(core::BalanceOwner::Account, date, QString::fromLatin1(db::cnYear),
                              newId, oldId, &balancesRead);
    // Stops here because a missing balance counts as zero below: going on after a failed read
    // would look like a company without debtors.
    if (!balancesRead) return balancesRead;
    QSqlQuery q;
    const db::Result read = db::select(
        QString::fromLatin1(db::cnMst),
        QStringLiteral(
            "Select ActId, ActName from ActMst where ActGrpId = ? and NewId = ? order by ActId"),
        {kSundryDebtors, newId}, &q);
    if (!read) return read;
    // The accounts are collected first so that the progress knows its total before the first step.
    QList<QPair<qint32, QString>> accounts;
    while (q.next()) accounts.append({q.value(0).toInt(), core::TextVal(q.value(1))});
    core::ProgressSteps steps(progress, static_cast<int>(accounts.size()));
    for (const auto& [actId, name] : accounts) {
        // An account without an entry in the balances gives 0 and is therefore not listed.
        const double balance = balances.value(actId);
        // The test uses the unrounded balance, so a debit of 0.004 is listed although it shows as
        // 0.00.
        if (balance > 0) debtors->append({actId, name, core::FmtAmt(balance, 0)});
        steps.Step();
    }
    return {};
}

qint32 BuildReminderRows(qint32 oldRunId, const QList<Debtor>& ticked, db::Result* result,
                         const core::RowProgress& progress) {
    const QString work = QString::fromLatin1(db::cnWork);
    return core::ReplaceRun(
        work, kRemLetTable, oldRunId,
        [&](qint32 runId) -> db::Result {
            db::RowStatement insert(
                work,
                QStringLiteral("Insert into RemLet (RemLetId, ActId, DrBal) values (?, ?, ?)"));
            // Checked before the loop because with no debtor ticked the loop would not run and the
            // failure would go unnoticed.
            if (!insert.prepared()) return insert.prepared();
            core::ProgressSteps steps(progress, static_cast<int>(ticked.size()));
            for (const Debtor& d : ticked) {
                // The balance is stored as the list shows it.
                if (const db::Result done = insert.run({runId, d.actId, d.drBal.toDouble()}); !done)
                    return done;
                steps.Step();
            }
            return {};
        },
        result);
}

QStringList ReminderFormulas(const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    // The first entry stays empty, so the company name stands at index 1 and the date at index 8.
    return {QString(),
            Formula(QStringLiteral("CompName= '"), c.strCompName),
            Formula(QStringLiteral("CompAdd1= '"), c.strCompAdd1),
            Formula(QStringLiteral("CompAdd2= '"), c.strCompAdd2),
            Formula(QStringLiteral("CompCity= '"), c.strCompCity),
            Formula(QStringLiteral("CompPin= '"), c.strCompZip),
            Formula(QStringLiteral("CompState= '"), c.strCompState),
            Formula(QStringLiteral("CompPhone='"),
                    c.strCompPhone + QStringLiteral(" / ") + c.strCompBlank2),
            Formula(QStringLiteral("OnDate = '"), date.toString(QStringLiteral("dd-MM-yyyy")))};
}

platform::reports::ReportRun ReminderRun(qint32 runId, bool plainPaper, bool toPrinter,
                                         const QDate& date) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        plainPaper ? QStringLiteral("RptRemLetPlain.Rpt") : QStringLiteral("RptRemLet.Rpt"));
    // RemLet can hold rows of other runs; this condition keeps them out of the letters.
    run.selectionFormula = QStringLiteral("{RemLet.RemLetId} = ") + QString::number(runId);
    run.destination = toPrinter ? platform::reports::Destination::Printer
                                : platform::reports::Destination::Window;
    // The index is the position at which a database is handed over, so the entries cannot be
    // swapped freely. The preview receives three, with the masters twice, the printer two.
    if (toPrinter) {
        run.dataFiles.insert(0, c.strMstDb);
        run.dataFiles.insert(1, c.strWorkDb);
    } else {
        run.dataFiles.insert(0, c.strWorkDb);
        run.dataFiles.insert(1, c.strMstDb);
        run.dataFiles.insert(2, c.strMstDb);
    }
    run.formulas = ReminderFormulas(date);
    return run;
}

}  // namespace accounts::registers
