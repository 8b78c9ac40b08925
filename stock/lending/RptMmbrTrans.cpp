/*
 * Sets up the window for a member transaction report: a member by code or name and a from and to
 * date go above the controls of the base ReportWindow. The constructor hands the base a run that
 * reads these controls when it is called, and sets a beforeRun check of the period. The event
 * filter checks the member boxes as the focus leaves them, and members_ supplies the account id
 * the run asks for.
 */
#include "stock/lending/RptMmbrTrans.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "stock/lending/book_store.h"
#include "stock/lending/lending_report_dates.h"
#include "stock/lending/library_reports.h"

namespace stock::lending {

RptMmbrTrans::RptMmbrTrans(QWidget* parent)
    : platform::ui::ReportWindow(
          QStringLiteral("RptMmbrTrans"), QStringLiteral("Member Transaction Report"),
          [this] { return MmbrTransRun(members_.ActId(), DTPFrDt->date(), DTPToDt->date()); },
          parent),
      members_(nullptr, nullptr) {
    buildMemberAndPeriod();
    // members_ was built on null boxes, as the real ones exist only after buildMemberAndPeriod.
    // The run given to the base reaches it through this, so it sees the new value.
    members_ = MemberBoxes(TxtParty, CmbParty);
    beforeRun = [this] { return periodIsRight(); };
    const core::WorkingContext& c = core::ctx();
    core::FillComboFrom(CmbParty, MemberList(c.intNewId));
    CmbParty->setCurrentIndex(-1);
    DTPFrDt->setDate(c.dtYrStart);
    DTPToDt->setDate(core::FinToDate(core::Today()));
    platform::SetTwipsGeometry(this, 2000, 2000, 7020, 3780);
}

void RptMmbrTrans::buildMemberAndPeriod() {
    auto* member = platform::Named(new QGroupBox(this), "Frame1");
    MakeMemberBoxes(member, &TxtParty, &CmbParty);
    DTPFrDt = YearDatePicker(member, "DTPFrDt");
    DTPToDt = YearDatePicker(member, "DTPToDt");
    auto* form = new QFormLayout(member);
    form->addRow(QStringLiteral("Member Code :"), TxtParty);
    form->addRow(QStringLiteral("Member Name :"), CmbParty);
    auto* dates = new QHBoxLayout;
    dates->addWidget(DTPFrDt);
    dates->addWidget(DTPToDt);
    form->addRow(QStringLiteral("From Date / To Date"), dates);
    Frame1->setTitle(QStringLiteral("Destination"));
    // The new member group has taken the object name Frame1, so the destination group is renamed
    // to keep the two names apart.
    Frame1->setObjectName(QStringLiteral("Frame2"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, member);
    for (QWidget* box : std::initializer_list<QWidget*>{TxtParty, CmbParty})
        box->installEventFilter(this);
}

bool RptMmbrTrans::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == TxtParty || watched == CmbParty) &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    // Leaving for Close checks nothing, so the window can be closed with a wrong code in the box.
    if (core::LosesFocusAway(event) && QApplication::focusWidget() != cmdClose) {
        if (watched == TxtParty && !TxtParty_Validate()) TxtParty->setFocus();
        if (watched == CmbParty && !CmbParty_Validate()) CmbParty->setFocus();
    }
    return ReportWindow::eventFilter(watched, event);
}

bool RptMmbrTrans::TxtParty_Validate() {
    return members_.CodeValidate(QStringLiteral("Code not found"), platform::vbInformation,
                                 QStringLiteral("Validation Message"));
}

bool RptMmbrTrans::CmbParty_Validate() {
    // Only a refused name holds the focus; a blank one passes.
    return members_.NameValidate() != MemberBoxes::Name::Refused;
}

bool RptMmbrTrans::periodIsRight() {
    switch (ChkTransPeriod(DTPFrDt->date(), DTPToDt->date())) {
        case PeriodCheck::Ok:
            return true;
        case PeriodCheck::FocusFrom:
            DTPFrDt->setFocus();
            return false;
        case PeriodCheck::FocusTo:
            DTPToDt->setFocus();
            return false;
        // The answer is false as in the two cases above, but the focus stays put.
        case PeriodCheck::Refused:
            return false;
    }
    return false;
}

}  // namespace stock::lending
