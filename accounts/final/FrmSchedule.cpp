/*
 * Lists one schedule run in a window of its own, reading its lines from the work and master
 * databases once, in the constructor. Create takes no arguments, so ShowFor leaves the source in
 * PendingSource before it asks the screen registry for the window.
 */
#include "accounts/final/FrmSchedule.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/final/totals_list_view.h"
#include "accounts/final/trial_balance_rows.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts::final_accounts {

using platform::Named;

namespace {

// The local static is built at first use and lives until the program ends, so the source outlasts
// the ShowFor call that set it.
ScheduleSource& PendingSource() {
    static ScheduleSource source;
    return source;
}

}  // namespace

FrmSchedule::FrmSchedule(const ScheduleSource& source, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmSchedule"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Schedule"));
    platform::SetTwipsGeometry(this, 0, 0, 11235, 7200);
    auto* layout = new QVBoxLayout(this);
    lblHdng = Named(new QLabel(this), "lblHdng");
    lvwTotBal = Named(new QTreeWidget(this), "lvwTotBal");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lblHdng);
    layout->addWidget(lvwTotBal, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    SetUpTotalsList(lvwTotBal, {QStringLiteral("Particulars"), QStringLiteral("Debit Balance"),
                                QStringLiteral("Credit Balance"), QStringLiteral("ActId")});
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    lblHdng->setText(source.caption + QStringLiteral(" As on Date : ") +
                     source.asOn.toString(QStringLiteral("dd-MM-yyyy")));
    // The order asked for keeps the lines by group as the run built them; the list shows them in
    // that sequence.
    FillTotalsList(lvwTotBal,
                   ScheduleListLines(ReadTrialBalanceLines(
                       QLatin1String(platform::db::cnWork), QLatin1String(platform::db::cnMst),
                       source.runId, LineOrder::ByGroupAsBuilt)));
}

QWidget* FrmSchedule::Create() {
    return new FrmSchedule(PendingSource());
}

FrmSchedule* FrmSchedule::ShowFor(const ScheduleSource& source) {
    PendingSource() = source;
    auto* window =
        qobject_cast<FrmSchedule*>(core::OpenScreenByName(QStringLiteral("FrmSchedule")));
    // The cast gives null both for no window and for one of another class; either way the window
    // is built here from the source and shown.
    if (!window) {
        window = new FrmSchedule(source);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace accounts::final_accounts
