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
    return head + value + QLatin1Char('\'');
}

}  // namespace

db::Result FillDebtorList(const QDate& date, qint16 newId, qint16 oldId, QList<Debtor>* debtors) {
    debtors->clear();
    db::Result balancesRead;
    const QHash<qint32, double> balances =
        core::ClosingBalances(core::BalanceOwner::Account, date, QString::fromLatin1(db::cnYear),
                              newId, oldId, &balancesRead);
    if (!balancesRead) return balancesRead;
    QSqlQuery q;
    const db::Result read = db::select(
        QString::fromLatin1(db::cnMst),
        QStringLiteral(
            "Select ActId, ActName from ActMst where ActGrpId = ? and NewId = ? order by ActId"),
        {kSundryDebtors, newId}, &q);
    if (!read) return read;
    while (q.next()) {
        const qint32 actId = q.value(0).toInt();
        const double balance = balances.value(actId);
        if (balance > 0)
            debtors->append({actId, core::TextVal(q.value(1)), core::FmtAmt(balance, 0)});
    }
    return {};
}

qint32 BuildReminderRows(qint32 oldRunId, const QList<Debtor>& ticked, db::Result* result) {
    const QString work = QString::fromLatin1(db::cnWork);
    return core::ReplaceRun(
        work, kRemLetTable, oldRunId,
        [&](qint32 runId) -> db::Result {
            db::RowStatement insert(
                work,
                QStringLiteral("Insert into RemLet (RemLetId, ActId, DrBal) values (?, ?, ?)"));
            if (!insert.prepared()) return insert.prepared();
            for (const Debtor& d : ticked)
                // The balance is stored as the list shows it.
                if (const db::Result done = insert.run({runId, d.actId, d.drBal.toDouble()}); !done)
                    return done;
            return {};
        },
        result);
}

QStringList ReminderFormulas(const QDate& date) {
    const core::WorkingContext& c = core::ctx();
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
    run.selectionFormula = QStringLiteral("{RemLet.RemLetId} = ") + QString::number(runId);
    run.destination = toPrinter ? platform::reports::Destination::Printer
                                : platform::reports::Destination::Window;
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
