/*
 * Builds the balance sheet in memory from the period figures of the accounts, then stores it as a
 * run and saves the stock values and partners' capital. CalcBS drives it: LayOutBalanceSheet works
 * out the rounded profit, feeds the account groups one by one to a BalanceSheetBuilder and returns
 * the rows, which are written before the settings. The builder chooses a side for each group and
 * places its lines through BalanceSheetRows, which keeps a separate position for each column. A
 * debit balance is positive and a credit balance negative throughout, so liability amounts are
 * negated when they are placed. One db::Result is carried through the layout, and the first
 * failure makes it return empty.
 */
#include "accounts/final/balance_sheet_build.h"

#include <QHash>
#include <cmath>

#include "accounts/final/account_sets.h"
#include "core/balance_engine.h"
#include "core/formatting.h"
#include "core/grouped_balances.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

// Must agree with the group id written into the conditions of AccountSet::Capital and
// AccountSet::OtherLiabilities.
constexpr qint32 kCapitalGroup = 1;
// AccountSet::Assets leaves this account out, so its balance enters the sheet only through
// addOpeningDifference.
constexpr qint32 kOpeningDifference = 13;

// A number in its plain general form: no grouping, no fixed decimals.
QString GeneralNumber(double value, int digits) {
    return QString::number(value, 'g', digits);
}

// The partner's share of the profit in per cent, as single precision.
float CapShareOf(const QString& cnMst, qint32 actId, db::Result* result) {
    QVariantList row;
    *result = db::selectFirstRow(
        cnMst, QStringLiteral("Select CapShare from ActExt where ActId = ?"), {actId}, &row);
    // An account without a row in ActExt has a share of 0. A failed read may look the same, so the
    // caller checks result first.
    return row.isEmpty() ? 0.0f : static_cast<float>(core::NumVal(row.first()));
}

// Each column fills the rows from the top without gaps; a column that runs
// past the last row appends one with the other half free.
class BalanceSheetRows {
  public:
    // The reference points into rows_ and may dangle once another row is added, so it is assigned
    // to at once and not kept.
    TwoColumnHalf& nextLiability() { return place(&nextLiab_).left; }
    TwoColumnHalf& nextAsset() { return place(&nextAsst_).right; }

    // The stock and difference rows always come last, in rows of their own.
    void appendAsset(const TwoColumnHalf& half) { rows_.append({++srNo_, 1, {}, half}); }

    const QVector<TwoColumnRow>& rows() const { return rows_; }

  private:
    TwoColumnRow& place(int* next) {
        // The position is never past the end by more than one, so a single new row is enough.
        // After three liabilities and two assets there are three rows, the third with its right
        // half free.
        if (*next >= rows_.size()) rows_.append({++srNo_, 1, {}, {}});
        return rows_[(*next)++];
    }

    QVector<TwoColumnRow> rows_;
    qint32 srNo_ = 0;
    int nextLiab_ = 0;
    // appendAsset does not move this position. A nextAsset call after it could reach the appended
    // row and overwrite its right half, so the appended rows have to come last.
    int nextAsst_ = 0;
};

// Collects the rows of one sheet. All groups go in first, then addUnplacedProfit, then the closing
// stock and the opening difference, and layout is taken at the end. The figures are held by
// reference and must outlive the builder.
class BalanceSheetBuilder {
  public:
    BalanceSheetBuilder(const QString& cnMst, const QHash<qint32, core::PeriodFigures>& figures,
                        double netProfit, bool withDetail)
        : cnMst_(cnMst), figures_(figures), netProfit_(netProfit), withDetail_(withDetail) {}

    // A group goes to the side of its total's sign; the capital group's
    // total is taken after the profit, so that the profit always reaches it.
    db::Result addGroup(const QVector<SetAccount>& group) {
        const bool capital = group.first().grpId == kCapitalGroup;
        // Set before the sign is known: when the profit brings the capital total to exactly 0 no
        // row is written, yet the profit has been used up and must not get a line of its own.
        if (capital) profitPlaced_ = true;
        // Capital of 1000 in credit is -1000; with a profit of 200 the total is -1200, shown as a
        // liability of 1200. A loss of 200 gives -800.
        const double total = totalOf(group) - (capital ? netProfit_ : 0.0);
        if (total < 0) return addLiabGrp(group, -total, capital);
        if (total > 0) addAsstGrp(group, total);
        return {};
    }

    // Without a capital account the profit reaches no group: it stands as
    // a line of its own, a profit among the liabilities and a loss among the
    // assets, so that the sheet still tallies.
    void addUnplacedProfit() {
        if (profitPlaced_ || netProfit_ == 0) return;
        if (netProfit_ > 0)
            rows_.nextLiability() = {QStringLiteral("Net Profit"), netProfit_, 0, 0};
        else
            rows_.nextAsset() = {QStringLiteral("Net Loss"), -netProfit_, 0, 0};
    }

    // Written even when the value is 0, unlike the opening difference.
    void addClosingStock(double value) {
        rows_.appendAsset({QStringLiteral("Closing stock value."), value, 0, 0});
    }

    void addOpeningDifference() {
        const double balance = balanceOf(kOpeningDifference);
        // A credit balance also stays on the asset side, as a negative amount.
        if (balance != 0)
            rows_.appendAsset({QStringLiteral("Opening Balance Difference "), balance, 0, 0});
    }

    // hasCapitalAccount is only filled in by LayOutBalanceSheet, because an empty capital set
    // never reaches the builder.
    BalanceSheetLayout layout() const { return {netProfit_, rows_.rows(), capitals_, false}; }

  private:
    double balanceOf(qint32 actId) const { return figures_.value(actId).balance; }
    double totalOf(const QVector<SetAccount>& group) const {
        double total = 0;
        for (const SetAccount& account : group) total += balanceOf(account.actId);
        return total;
    }

    // AddLiabGrp
    db::Result addLiabGrp(const QVector<SetAccount>& group, double amount, bool capital) {
        const SetAccount& first = group.first();
        rows_.nextLiability() = {first.grpName, amount, first.grpId, 0};
        for (const SetAccount& account : group) {
            const double balance = balanceOf(account.actId);
            if (balance == 0) continue;
            // Partner lines are written with or without detail; the accounts of other groups need
            // withDetail_.
            if (capital) {
                if (db::Result added = addPartner(account, balance); !added) return added;
            } else if (withDetail_) {
                // An account in debit inside a liability group shows as a negative amount, so that
                // the lines still add up to the group's total.
                rows_.nextLiability() = {account.actName, -balance, account.grpId, account.actId};
            }
        }
        return {};
    }

    // The partner's capital after the share, with the balance and the share
    // told in two memo lines whose amounts stay 0.
    db::Result addPartner(const SetAccount& account, double balance) {
        db::Result read;
        const float share = CapShareOf(cnMst_, account.actId, &read);
        if (!read) return read;
        const double shareAmount = netProfit_ * share / 100;
        // A balance of -1000, a profit of 200 and a share of 25 per cent give a share amount of 50
        // and a capital of -(-1000 - 50) = 1050. A loss makes the share amount negative and lowers
        // the capital.
        const double capital = -(balance - shareAmount);
        rows_.nextLiability() = {account.actName + QStringLiteral(" 's Capital"), capital,
                                 kCapitalGroup, account.actId};
        rows_.nextLiability() = {QStringLiteral("Balance = ") + core::FmtDrCr(balance), 0,
                                 kCapitalGroup, account.actId};
        const QString memo = netProfit_ >= 0 ? QStringLiteral("Add profit %1% = %2")
                                             : QStringLiteral("Deduct loss %1% =%2");
        // Seven digits suit the single precision share: 33.33 would read 33.3300018310547 with
        // fifteen.
        rows_.nextLiability() = {memo.arg(GeneralNumber(share, 7), GeneralNumber(shareAmount, 15)),
                                 0, kCapitalGroup, account.actId};
        // Kept unrounded; CalcBS passes these amounts on to SaveStkVal.
        capitals_.append({account.actId, capital});
        return {};
    }

    // AddAsstGrp
    void addAsstGrp(const QVector<SetAccount>& group, double amount) {
        const SetAccount& first = group.first();
        rows_.nextAsset() = {first.grpName, amount, first.grpId, 0};
        // The group's row already holds the whole total; the account rows below only break it
        // down.
        if (!withDetail_) return;
        for (const SetAccount& account : group) {
            const double balance = balanceOf(account.actId);
            if (balance != 0)
                rows_.nextAsset() = {account.actName, balance, account.grpId, account.actId};
        }
    }

    QString cnMst_;
    const QHash<qint32, core::PeriodFigures>& figures_;
    double netProfit_;
    bool withDetail_;
    BalanceSheetRows rows_;
    QVector<CapitalAmount> capitals_;
    bool profitPlaced_ = false;
};

double RoundedToPaise(double value) {
    // Rounding goes through the displayed text, so the profit that is shared out and placed is the
    // very figure shown: 1234.567 becomes 1234.57.
    return platform::vb::Val(core::FmtAmt(value));
}

// Shared by CalcBSProfit and LayOutBalanceSheet, so that both take the profit from the same period
// and year ids.
QHash<qint32, core::PeriodFigures> FiguresOf(const BalanceSheetRequest& request,
                                             const FinalAccountsConnections& cn,
                                             db::Result* result) {
    return core::PeriodFiguresOf(core::BalanceOwner::Account, request.yearStart, request.asOn,
                                 cn.year, request.newId, request.oldId, result);
}

void TellNoCapitalAccount() {
    platform::MsgBox(QStringLiteral("There is no any capital account. The balance sheet may not "
                                    "tally.\nPlease create capital account."),
                     platform::vbInformation + platform::vbOKOnly,
                     QStringLiteral("Informative message"));
}

}  // namespace

double CalcBSProfit(const BalanceSheetRequest& request, const FinalAccountsConnections& cn,
                    db::Result* result) {
    db::Result read;
    const QHash<qint32, core::PeriodFigures> figures = FiguresOf(request, cn, &read);
    double profit = 0;
    if (read)
        profit =
            NetProfitOf(cn.masters, figures, request.stock.opening, request.stock.closing, &read);
    db::passOn(result, read);
    // A failure also gives 0, so only result can tell it from a period without profit.
    return read ? RoundedToPaise(profit) : 0;
}

BalanceSheetLayout LayOutBalanceSheet(const BalanceSheetRequest& request,
                                      const FinalAccountsConnections& cn,
                                      const StepProgress& progress, db::Result* result) {
    db::Result read;
    const QHash<qint32, core::PeriodFigures> figures = FiguresOf(request, cn, &read);
    double profit = 0;
    if (read)
        profit = RoundedToPaise(
            NetProfitOf(cn.masters, figures, request.stock.opening, request.stock.closing, &read));
    BalanceSheetBuilder builder(cn.masters, figures, profit, request.withDetail);
    bool hasCapital = false;
    // The order of the sets is the order down the liability column, capital first. Both liability
    // sets report as step 1, and the progress count starts again at 0 for each set.
    const struct {
        const char* message;
        AccountSet set;
    } steps[] = {{"Step 1 of 2 ...", AccountSet::Capital},
                 {"Step 1 of 2 ...", AccountSet::OtherLiabilities},
                 {"Step 2 of 2 ...", AccountSet::Assets}};
    for (const auto& step : steps) {
        if (!read) break;
        const QVector<SetAccount> accounts = ReadAccountSet(cn.masters, step.set, &read);
        // Judged by the accounts that exist, not by their balances: a capital account without any
        // balance still counts.
        if (step.set == AccountSet::Capital) hasCapital = !accounts.isEmpty();
        if (progress) progress(QLatin1String(step.message), 0, accounts.size());
        int done = 0;
        for (const QVector<SetAccount>& group : CutIntoGroups(accounts)) {
            // After a failure the remaining groups are only counted for the progress, not added.
            if (read) read = builder.addGroup(group);
            done += group.size();
            if (progress) progress(QLatin1String(step.message), done, accounts.size());
        }
    }
    // Only after all groups is it known whether a capital group took the profit. It also has to
    // precede the two calls below, since a net loss is placed with nextAsset.
    if (read) builder.addUnplacedProfit();
    builder.addClosingStock(request.stock.closing);
    builder.addOpeningDifference();
    db::passOn(result, read);
    // Rows gathered before a failure are dropped, so a partial sheet is never returned.
    if (!read) return {};
    BalanceSheetLayout layout = builder.layout();
    layout.hasCapitalAccount = hasCapital;
    return layout;
}

BalanceSheetOutcome CalcBS(const BalanceSheetRequest& request, qint32 oldRunId,
                           const FinalAccountsConnections& cn, const StepProgress& progress) {
    BalanceSheetOutcome outcome;
    // Until a new run is written the outcome keeps the old id, so the caller still holds a run id
    // when the layout or the write fails.
    outcome.runId = oldRunId;
    const BalanceSheetLayout layout = LayOutBalanceSheet(request, cn, progress, &outcome.result);
    if (!outcome.result) return outcome;
    if (!layout.hasCapitalAccount) TellNoCapitalAccount();
    outcome.netProfit = layout.netProfit;
    outcome.hidPNL = core::FmtAmt(layout.netProfit);
    const qint32 runId = WriteTwoColumnRun(cn.work, oldRunId, layout.rows, &outcome.result);
    if (!outcome.result) return outcome;
    outcome.runId = runId;
    // From here the run counts as written whatever happens to the settings: their failure goes
    // into saved, and result stays good.
    outcome.written = true;
    outcome.saved =
        SaveStkVal(request.newId, request.oldId, request.stock, outcome.hidPNL, layout.capitals);
    if (!outcome.saved)
        core::ShowInfoError(QStringLiteral("(Saving capital) "), outcome.saved.error());
    return outcome;
}

}  // namespace accounts::final_accounts
