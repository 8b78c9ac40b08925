/*
 * Runs up to two carry steps, account balances and then product stock, into the year that follows
 * the selected one. cmdUpdate_Click looks that year up once and hands it to both steps. Each step
 * names itself in lblMessage, drives PrgBar through a progress callback and hides the bar however
 * the carry ends. A failure in the first step is told, and the second still runs if its box is
 * ticked.
 */
#include "login/frmUpBalStk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/context.h"
#include "login/carry_boxes.h"
#include "login/year_carry.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using core::ctx;

frmUpBalStk::frmUpBalStk(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUpBalStk"));
    setWindowTitle(QStringLiteral("Update Next Year Balances"));
    // Has to come before the connections below, which use the buttons it makes.
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to the time when the focus is in this screen, so it does not clash with an
    // Escape shortcut of another open screen.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Going through click() makes Escape follow the button: while cmdClose is disabled, the key
    // does nothing either.
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    platform::SetTwipsGeometry(this, 1000, 1500, 7095, 3105);
}

void frmUpBalStk::buildControls() {
    chActBal = new QCheckBox(QStringLiteral("Update Account Balances"), this);
    chActBal->setObjectName(QStringLiteral("chActBal"));
    chPrdStk = new QCheckBox(QStringLiteral("Update Product Stock"), this);
    chPrdStk->setObjectName(QStringLiteral("chPrdStk"));
    auto* boxes = new QVBoxLayout;
    boxes->addWidget(chActBal);
    boxes->addWidget(chPrdStk);
    boxes->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(boxes);
    // The option buttons are kept in OptVal, the same array that updateProductStock passes to
    // ChosenCarryRate.
    row->addWidget(BuildCarryRateOptions(this, OptVal));

    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->hide();
    cmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMessage, 1);
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(PrgBar);
    layout->addLayout(buttons);
}

void frmUpBalStk::cmdUpdate_Click() {
    // The year is looked up from the company id and the end date of the selected year; without a
    // match neither step starts.
    const NextYear next = FindNextYear(ctx().intNewId, ctx().dtYrEnd);
    if (!NextYearFoundOrSaid(next)) return;
    lblMessage->show();
    if (chActBal->isChecked()) updateAccountBalances(next);
    if (chPrdStk->isChecked()) updateProductStock(next);
    lblMessage->hide();
}

void frmUpBalStk::updateAccountBalances(const NextYear& next) {
    lblMessage->setText(QStringLiteral("Updating Account Balances ..."));
    const platform::db::Result carried =
        CarryAccountBalances(CarryForm::Update, next, ShowCarryProgress(PrgBar));
    // Hidden before the result is tested, so that the early return on failure does not leave the
    // bar standing.
    PrgBar->hide();
    if (!carried) {
        ShowCarryFailure(QStringLiteral("account balances"), carried);
        return;
    }
    lblMessage->setText(QStringLiteral("Account Balances Updated"));
}

// A product whose step fails is said and left; the others are carried.
void frmUpBalStk::updateProductStock(const NextYear& next) {
    lblMessage->setText(QStringLiteral("Updating Product Stock ..."));
    const platform::db::Result carried =
        CarryProductStock(CarryForm::Update, ChosenCarryRate(OptVal), next,
                          ShowCarryProgress(PrgBar), ShowStockStepFailure);
    PrgBar->hide();
    // The callback passed above tells of failures while the run goes on; this tells of the error
    // that the run itself returned.
    if (!carried) {
        ShowStockStepFailure(carried.error());
        return;
    }
    lblMessage->setText(QStringLiteral("Product Stock Updated"));
}

void frmUpBalStk::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
