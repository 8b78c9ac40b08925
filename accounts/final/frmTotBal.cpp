/*
 * Lists one trial balance run in a tree and opens the drill-down for the line the user picks.
 * ShowFor brings forward the live window or, when there is none, leaves the run id in a static
 * that Create reads back, since the registry's factory carries no run id. The constructor builds
 * the controls before it fills them, and the lines are read that one time. Double click and Enter
 * both end in OpenDrillDown, which reads its target from the hidden key column.
 */
#include "accounts/final/frmTotBal.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/final/drill_down_open.h"
#include "accounts/final/totals_list_view.h"
#include "accounts/final/trial_balance_rows.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts::final_accounts {

using platform::Named;

namespace {

// The window deletes itself on close and the QPointer then turns null by itself, so the next
// ShowFor builds a new window instead of touching a dead one.
QPointer<frmTotBal>& SharedInstance() {
    static QPointer<frmTotBal> instance;
    return instance;
}

// Carries the run id from ShowFor to Create. It is 0 until ShowFor first builds a window and keeps
// the last id afterwards.
qint32& PendingRun() {
    static qint32 runId = 0;
    return runId;
}

}  // namespace

frmTotBal::frmTotBal(qint32 runId, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTotBal"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    fill(runId);
}

QWidget* frmTotBal::Create() {
    return new frmTotBal(PendingRun());
}

frmTotBal* frmTotBal::ShowFor(qint32 runId) {
    QPointer<frmTotBal>& instance = SharedInstance();
    if (!instance) {
        PendingRun() = runId;
        instance = qobject_cast<frmTotBal*>(core::OpenScreenByName(QStringLiteral("frmTotBal")));
    }
    // Reached when the registry gave nothing or a widget of another class, which the cast turns
    // into null; the window is then built and shown here.
    if (!instance) {
        instance = new frmTotBal(runId);
        instance->show();
    }
    instance->raise();
    instance->activateWindow();
    return instance;
}

void frmTotBal::buildControls() {
    setWindowTitle(QStringLiteral("Total Balance"));
    platform::SetTwipsGeometry(this, 0, 0, 11235, 7155);
    auto* layout = new QVBoxLayout(this);
    lvwTotBal = Named(new QTreeWidget(this), "lvwTotBal");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    layout->addWidget(lvwTotBal, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    SetUpTotalsList(lvwTotBal, {QStringLiteral("Particulars"), QStringLiteral("Debit Amt"),
                                QStringLiteral("Credit Amt"), QStringLiteral("ActId")});
    lvwTotBal->installEventFilter(this);
    connect(lvwTotBal, &QTreeWidget::itemDoubleClicked, this, [this] { OpenDrillDown(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmTotBal::fill(qint32 runId) {
    const QVector<TrialBalanceLine> lines =
        ReadTrialBalanceLines(QLatin1String(platform::db::cnWork),
                              QLatin1String(platform::db::cnMst), runId, LineOrder::AsBuilt);
    FillTotalsList(lvwTotBal, TrialBalanceListLines(lines));
}

void frmTotBal::OpenDrillDown() {
    const QTreeWidgetItem* item = lvwTotBal->currentItem();
    const QString key = item ? item->text(ColKey).trimmed() : QString();
    // A key is one letter and an id: "G12" opens group 12, any other first letter opens the
    // account with the number behind it. A shorter key has no id to open.
    if (key.size() < 2) return;
    OpenActTally(key.startsWith(QLatin1Char('G')) ? DrillTarget::Group : DrillTarget::Account,
                 key.mid(1).toInt());
}

bool frmTotBal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwTotBal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenDrillDown();
            // Returning true ends the key press here, so the tree does not handle Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace accounts::final_accounts
