/*
 * Turns the lines of a run into display lines with finished text, for a trial balance or a
 * schedule. Both builders keep a running net and a pointer to the first line of the current group,
 * and write the group's total when the group id changes. This needs the lines of a group to stand
 * next to each other: a group that came back later would get a second heading and a second total.
 * The grand total is added up separately, from all the lines.
 */
#include "accounts/final/trial_balance_list.h"

#include "core/formatting.h"

namespace accounts::final_accounts {

namespace {

QString GroupKey(qint32 grpId) {
    return QStringLiteral("G") + QString::number(grpId);
}

ListLine AccountLine(const TrialBalanceLine& line, bool grouped) {
    ListLine l;
    l.kind = ListLineKind::Account;
    // An account without a group has no heading above it, so it stands unindented and in bold.
    l.text = grouped ? core::SpcStr(10) + line.actName : line.actName;
    l.debit = ListAmount(line.debit(), QStringLiteral("Dr"));
    l.credit = ListAmount(line.credit(), QStringLiteral("Cr"));
    l.key = QStringLiteral("A") + QString::number(line.actId);
    l.bold = !grouped;
    return l;
}

ListLine GroupLine(const TrialBalanceLine& line) {
    ListLine l;
    l.kind = ListLineKind::Group;
    l.text = line.grpName;
    l.key = GroupKey(line.actGrpId);
    l.bold = true;
    return l;
}

// The group's net on one side, the other side blank.
ListLine GroupTotalLine(const TrialBalanceLine& group, double net) {
    ListLine l;
    l.kind = ListLineKind::GroupTotal;
    l.text = core::SpcStr(10) + QStringLiteral("Total(") + group.grpName + QLatin1Char(')');
    // The sign of the net picks the side: accounts of 500 and -700 give -200, shown as 200 under
    // credit. A net of 0 takes the debit branch, where ListAmount turns it into a blank.
    l.debit = net >= 0 ? ListAmount(net, QStringLiteral("Dr")) : QStringLiteral(" ");
    l.credit = net < 0 ? ListAmount(-net, QStringLiteral("Cr")) : QStringLiteral(" ");
    l.key = GroupKey(group.actGrpId);
    l.bold = true;
    return l;
}

ListLine GrandTotalLine(const QVector<TrialBalanceLine>& lines) {
    // The two sides are added apart and not netted: accounts of 500 and -700 give 500 and 700
    // here.
    double totalDebit = 0, totalCredit = 0;
    for (const TrialBalanceLine& line : lines) {
        totalDebit += line.debit();
        totalCredit += line.credit();
    }
    ListLine total;
    total.kind = ListLineKind::GrandTotal;
    total.text = core::SpcStr(90) + QStringLiteral("   Total Amount :");
    // FmtAmt is called directly because ListAmount would blank a total of 0.
    total.debit = core::FmtAmt(totalDebit, 2) + QStringLiteral("Dr");
    total.credit = core::FmtAmt(totalCredit, 2) + QStringLiteral("Cr");
    total.bold = true;
    return total;
}

}  // namespace

QString ListAmount(double amount, const QString& side) {
    return amount == 0 ? QStringLiteral(" ") : core::FmtAmt(amount, 2) + side;
}

QVector<ListLine> ScheduleListLines(const QVector<TrialBalanceLine>& lines) {
    QVector<ListLine> list;
    double groupNet = 0;
    // Points into lines, which must stay unchanged while the list is built.
    const TrialBalanceLine* group = nullptr;
    const auto closeGroup = [&] {
        ListLine total = GroupTotalLine(*group, groupNet);
        total.key.clear();
        list.append(total);
    };
    for (const TrialBalanceLine& line : lines) {
        if (!group || group->actGrpId != line.actGrpId) {
            // The old group is closed before group and groupNet are overwritten, because its total
            // reads both.
            if (group) closeGroup();
            group = &line;
            groupNet = 0;
            list.append(GroupLine(line));
        }
        groupNet += line.amt;
        list.append(AccountLine(line, true));
    }
    if (group) closeGroup();
    list.append(ListLine{});
    list.append(GrandTotalLine(lines));
    return list;
}

QVector<ListLine> TrialBalanceListLines(const QVector<TrialBalanceLine>& lines) {
    QVector<ListLine> list;
    double groupNet = 0;
    const TrialBalanceLine* group = nullptr;
    for (const TrialBalanceLine& line : lines) {
        // Accounts without a group wait for the second loop, wherever they stand in the run.
        if (line.actGrpId == 0) continue;
        if (!group || group->actGrpId != line.actGrpId) {
            if (group) {
                list.append(GroupTotalLine(*group, groupNet));
                list.append(ListLine{});
            }
            group = &line;
            groupNet = 0;
            list.append(GroupLine(line));
        }
        groupNet += line.amt;
        list.append(AccountLine(line, true));
    }
    if (group) list.append(GroupTotalLine(*group, groupNet));
    // Parts the last group from the accounts without one; it is added even when there is no group
    // at all.
    list.append(ListLine{});
    for (const TrialBalanceLine& line : lines)
        if (line.actGrpId == 0) list.append(AccountLine(line, false));
    list.append(GrandTotalLine(lines));
    return list;
}

}  // namespace accounts::final_accounts
