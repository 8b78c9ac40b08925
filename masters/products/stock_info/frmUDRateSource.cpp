/*
 * Runs the rate and source update at the user's click and shows how far it has come. The
 * constructor builds the controls, then wires the buttons and the Escape key. The click passes the
 * two ids of the context and a progress callback to UpdateRatesAndSources, which does the database
 * work and returns a result. That call is made straight from the click handler, so control comes
 * back to the handler when the run has ended.
 */
#include "masters/products/stock_info/frmUDRateSource.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "masters/products/stock_info/rate_source_update.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace stock_info {

frmUDRateSource::frmUDRateSource(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUDRateSource"));
    setWindowTitle(QStringLiteral("Update Rate & Source"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(CmdUpdate, &QPushButton::clicked, this, [this] { CmdUpdate_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // This context limits Escape to the times when the focus is on this widget or one of its
    // children, so other screens in the same window keep their own Escape.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Escape presses the button instead of calling closeScreen, so both ways of closing share one
    // path.
    connect(escape, &QShortcut::activated, CmdClose, &QPushButton::click);
    platform::SetTwipsGeometry(this, 3000, 1100, 6570, 3135);
}

void frmUDRateSource::buildControls() {
    Label1 = new QLabel(
        QStringLiteral(
            "This utility will update the purchase rate and source/supplier of the products from "
            "'Purchase Vouchers'. One of the use of purchase rate and source of products is in "
            "the generation of Purchase Order from PO Explorer."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    CmdUpdate = new QPushButton(QStringLiteral("&Update"), this);
    CmdUpdate->setObjectName(QStringLiteral("CmdUpdate"));
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdUpdate);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1, 1);
    layout->addWidget(PrgBar);
    layout->addLayout(buttons);
}

// A failed run has written nothing; the user is told so and may run it again.
void frmUDRateSource::CmdUpdate_Click() {
    // Shown at 0 while the year's purchase lines are read.
    const core::RowProgress shown = core::ui::BarProgress(PrgBar);
    // The total is not known yet; UpdateRatesAndSources reports 0 of the real total itself once
    // the lines are read.
    shown(0, 0);
    const auto updated = UpdateRatesAndSources(core::ctx().intNewId, core::ctx().intOldId, shown);
    // Hidden before the result is tested, so the bar goes away after a failure as well as after a
    // success.
    PrgBar->hide();
    if (updated) return;
    platform::ErrorBox(QStringLiteral("(Updating) %1 %2\r\nNo rate or source has been changed.")
                           .arg(updated.error().description)
                           .arg(updated.error().number),
                       platform::vbInformation, QStringLiteral("Informative message"));
}

// Inside an MDI area the parent is the sub-window that frames this widget, and that is what has to
// close. With no parent, or a parent of another kind, the cast gives null and the widget closes
// itself.
void frmUDRateSource::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock_info
