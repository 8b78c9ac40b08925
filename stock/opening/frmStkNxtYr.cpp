/*
 * Looks up the year after the working one and, only when it is found, carries the stock codes into
 * it behind a progress bar. The lookup must come first, because it fills the NextYear that the
 * carry takes as its target. Each other outcome ends the click early with its own message. The
 * company and year come from the working context at the moment of the click, so the window keeps
 * no state between runs.
 */
#include "stock/opening/frmStkNxtYr.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "stock/opening/stock_carry.h"

namespace stock::opening {

frmStkNxtYr::frmStkNxtYr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmStkNxtYr"));
    setWindowTitle(QStringLiteral("Transfer stock next year with bar codes."));
    lblUpBal = new QLabel(
        QStringLiteral(
            "This will carry next year the bar codes of all those products who are in stock in "
            "current year. This may take time depending on the size of data and the hardware "
            "configuration. Once this activity starts, it can not be stoped before completion. "
            "If your data is more than please make arrangement of upinterupted power supply so "
            "that the computer should not get switch off."),
        this);
    lblUpBal->setObjectName(QStringLiteral("lblUpBal"));
    lblUpBal->setWordWrap(true);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    cmdUpdate = new QPushButton(QStringLiteral("Start &Update Now"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{lblUpBal, PrgBar, cmdUpdate, cmdClose})
        layout->addWidget(w);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmStkNxtYr::cmdUpdate_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // The parent is closed as well, so no empty frame is left around this window; without a
        // parent only the window itself closes.
        if (parentWidget()) parentWidget()->close();
        close();
    });
}

void frmStkNxtYr::cmdUpdate_Click() {
    const core::WorkingContext& c = core::ctx();
    NextYear next;
    platform::db::Result read;
    const NextYearState state = FindNxtYr(c.intNewId, c.dtYrEnd, &next, &read);
    // Shared by the lookup and the carry, so both report a database error in the same form.
    const auto failed = [](const platform::db::Result& r) {
        const platform::db::DbError& e = r.error();
        platform::ErrorBox(QStringLiteral("(Carrying stock) ") + e.description + ' ' +
                               QString::number(e.number) + ' ' + e.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
    };
    if (state == NextYearState::Failed) return failed(read);
    // Failed has been dealt with above, so what reaches this line is a lookup that ran but gave no
    // year to carry into.
    if (state != NextYearState::Found) return TellNextYearState(state, next);
    PrgBar->setValue(0);
    PrgBar->show();
    const platform::db::Result carried =
        CarryStkNxtYr(c.intNewId, c.intOldId, next, nullptr, core::ui::BarProgress(PrgBar));
    // Hidden before the result is tested, so the bar goes away after a failure as well as a
    // success.
    PrgBar->hide();
    if (!carried) return failed(carried);
    platform::MsgBox(QStringLiteral("Completed updating."), platform::vbInformation,
                     QStringLiteral("Informative message"));
}

}  // namespace stock::opening
