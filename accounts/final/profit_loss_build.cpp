/*
 * Lays a period's profit and loss out as two-column rows and writes them as a run.
 * LayOutProfitLoss reads the stock values and period figures, then walks kSteps in order, handing
 * each account set group by group to ProfitLossLayout. Left entries append rows, right entries
 * fill existing rows from a moving pointer, so the left side of a section must be laid before its
 * right side. The first failed read stops the walk and yields no rows, and BuildPLStd then writes
 * nothing.
 */
#include "accounts/final/profit_loss_build.h"

#include <QHash>

#include "accounts/final/account_sets.h"
#include "accounts/final/stock_settings.h"
#include "core/grouped_balances.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// The rows in the making. The left column is appended row by row; the right
// column is laid into the rows already there from a pointer on, appending
// rows of its own when it runs past the last one.
class ProfitLossLayout {
  public:
    // The figures are held by reference, so the hash must outlive the layout.
    ProfitLossLayout(const QHash<qint32, core::PeriodFigures>& figures, bool withDetail)
        : figures_(figures), withDetail_(withDetail) {}

    void addOpeningStock(double value) {
        srNo_ = 1;
        appendRow(1, {QStringLiteral("Opening stock"), value, 0, 0}, {});
    }

    // Each group takes a number, also one that is then left out.
    void addLeftGroup(qint16 sec, const QVector<SetAccount>& group) {
        ++srNo_;
        const double total = totalOf(group);
        // The test is on the sum: accounts of 500 and -500 cancel out, and the group is left out
        // together with its accounts even when detail is asked for.
        if (total == 0) return;
        appendRow(sec, {group.first().grpName, total, group.first().grpId, 0}, {});
        if (!withDetail_) return;
        for (const SetAccount& account : group) {
            const double amount = MovementOf(figures_, account.actId);
            // Unlike a group, an account without movement takes no number, because the count goes
            // up only after this test.
            if (amount == 0) continue;
            ++srNo_;
            appendRow(sec, {account.actName, amount, account.grpId, account.actId}, {});
        }
    }

    void addRightGroup(qint16 sec, const QVector<SetAccount>& group) {
        const double total = totalOf(group);
        if (total == 0) return;
        // Movements on this side are shown with the sign turned: a group total of -1000 is written
        // as 1000. The closing stock below is passed on with its sign unchanged.
        addRightEntry(sec, {group.first().grpName, -total, group.first().grpId, 0});
        if (!withDetail_) return;
        for (const SetAccount& account : group) {
            const double amount = MovementOf(figures_, account.actId);
            if (amount != 0)
                addRightEntry(sec, {account.actName, -amount, account.grpId, account.actId});
        }
    }

    void addClosingStock(double value) {
        addRightEntry(1, {QStringLiteral("Closing stock"), value, 0, 0});
    }

    // The sales start beside the first row of the run.
    void pointAtFirstRow() {
        // With rows present the first sale goes to index 1, since addRightEntry steps before it
        // writes. Without rows the pointer already equals the size, and the first sale makes row
        // 0.
        if (!rows_.isEmpty()) pointer_ = 0;
    }

    // The incomes start beside the first row of section 2: the search starts
    // below the first row of the run.
    void pointAtSectionTwo() {
        // When no row of section 2 is found the pointer ends at the size, and the first income
        // appends a row of its own. With no rows at all qMin gives 0, which is the size again.
        pointer_ = qMin(1, static_cast<int>(rows_.size()));
        while (pointer_ < rows_.size() && rows_[pointer_].sec != 2) ++pointer_;
    }

    const QVector<TwoColumnRow>& rows() const { return rows_; }

  private:
    double totalOf(const QVector<SetAccount>& group) const {
        double total = 0;
        for (const SetAccount& account : group) total += MovementOf(figures_, account.actId);
        return total;
    }

    void appendRow(qint16 sec, const TwoColumnHalf& left, const TwoColumnHalf& right) {
        // Leaves the pointer on the new row, so a right entry that follows without repositioning
        // goes below all left lines.
        rows_.append({srNo_, sec, left, right});
        pointer_ = rows_.size() - 1;
    }

    // The pointer moves before the entry is written, so the first row of a
    // section with left lines keeps an empty right half.
    void addRightEntry(qint16 sec, const TwoColumnHalf& half) {
        // With three rows and the pointer at 2 it moves to 3, which is past the end, so row 3 is
        // appended and filled. With the pointer at 0 it moves to 1 and fills the right half of
        // that row, which keeps its own number and section; sec counts only for a new row.
        if (pointer_ < rows_.size()) ++pointer_;
        if (pointer_ >= rows_.size()) {
            ++srNo_;
            appendRow(sec, {}, {});
        }
        rows_[pointer_].right = half;
    }

    const QHash<qint32, core::PeriodFigures>& figures_;
    bool withDetail_;
    QVector<TwoColumnRow> rows_;
    qint32 srNo_ = 0;
    int pointer_ = 0;  // rows_.size(): past the last row
};

struct Step {
    const char* message;
    AccountSet set;
    bool left;
    qint16 sec;
};

// The order matters: purchases and direct expenses make the rows the sales are laid beside, and
// all of section 1, with any rows the right side added, is finished before section 2 appends its
// first row.
constexpr Step kSteps[] = {
    {"Step 1 of 5", AccountSet::Purchases, true, 1},
    {"Step 2 of 5...", AccountSet::DirectExpenses, true, 1},
    {"Step 3 of 5...", AccountSet::Sales, false, 1},
    {"Step 4 of 5...", AccountSet::IndirectExpenses, true, 2},
    {"Step 5 of 5...", AccountSet::Incomes, false, 2},
};

}  // namespace

QVector<TwoColumnRow> LayOutProfitLoss(const ProfitLossRequest& request,
                                       const FinalAccountsConnections& cn,
                                       const StepProgress& progress, db::Result* result) {
    db::Result read;
    const StockValues stock = ReadStockValues(request.newId, request.oldId, &read);
    QHash<qint32, core::PeriodFigures> figures;
    if (read)
        figures =
            core::PeriodFiguresOf(core::BalanceOwner::Account, request.fromDate, request.toDate,
                                  cn.year, request.newId, request.oldId, &read);
    ProfitLossLayout layout(figures, request.withDetail);
    if (read && stock.opening > 0) layout.addOpeningStock(stock.opening);
    for (const Step& step : kSteps) {
        if (!read) break;
        const QString message = QLatin1String(step.message);
        const QVector<SetAccount> accounts = ReadAccountSet(cn.masters, step.set, &read);
        // The callback may be empty, as it is by default in BuildPLStd, and calling an empty
        // std::function throws; hence the test before each call.
        if (progress) progress(message, 0, accounts.size());
        // The pointer is moved only for a set that has accounts. With no sales accounts it stays
        // on the last row, and the closing stock then gets a new row at the bottom.
        if (!accounts.isEmpty() && step.set == AccountSet::Sales) layout.pointAtFirstRow();
        if (!accounts.isEmpty() && step.set == AccountSet::Incomes) layout.pointAtSectionTwo();
        int done = 0;
        for (const QVector<SetAccount>& group : CutIntoGroups(accounts)) {
            if (step.left)
                layout.addLeftGroup(step.sec, group);
            else
                layout.addRightGroup(step.sec, group);
            done += group.size();
            if (progress) progress(message, done, accounts.size());
        }
        // Comes after the sales groups, so the closing stock takes the place just below the last
        // sales entry.
        if (step.set == AccountSet::Sales && stock.closing > 0)
            layout.addClosingStock(stock.closing);
    }
    db::passOn(result, read);
    // Rows laid before a failed read are dropped, so a caller never gets a partial account.
    return read ? layout.rows() : QVector<TwoColumnRow>{};
}

FinalAccountsOutcome BuildPLStd(const ProfitLossRequest& request, qint32 oldRunId,
                                const FinalAccountsConnections& cn, const StepProgress& progress) {
    FinalAccountsOutcome outcome;
    // Set before any work, so that both early returns hand back the old run's id with written
    // still false.
    outcome.runId = oldRunId;
    const QVector<TwoColumnRow> rows = LayOutProfitLoss(request, cn, progress, &outcome.result);
    if (!outcome.result) return outcome;
    const qint32 runId = WriteTwoColumnRun(cn.work, oldRunId, rows, &outcome.result);
    if (!outcome.result) return outcome;
    outcome.runId = runId;
    outcome.written = true;
    return outcome;
}

}  // namespace accounts::final_accounts
