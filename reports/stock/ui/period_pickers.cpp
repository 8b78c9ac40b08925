/*
 * Makes the two date boxes of a report period and holds the checks on them. The owner is installed
 * as their event filter and has to pass its events on to FitPeriodPickerOnLeave, or no date is
 * fitted on leaving. OutOfYear stands apart and answers for one picker when asked.
 */
#include "reports/stock/ui/period_pickers.h"

#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"

namespace reports::stock {

QHBoxLayout* AddPeriodPickers(QWidget* owner, QDateEdit** start, QDateEdit** end) {
    auto* dates = new QHBoxLayout;
    *start = platform::Named(new QDateEdit(owner), "dtpStartDate");
    *end = platform::Named(new QDateEdit(owner), "dtpEndDate");
    dates->addWidget(new QLabel(QStringLiteral("Start Date :"), owner));
    dates->addWidget(*start);
    dates->addWidget(new QLabel(QStringLiteral("End Date :"), owner));
    dates->addWidget(*end);
    for (QDateEdit* picker : {*start, *end}) {
        picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        picker->setCalendarPopup(true);
        picker->installEventFilter(owner);
    }
    return dates;
}

void FitPeriodPickerOnLeave(QObject* watched, QEvent* event, QDateEdit* start, QDateEdit* end) {
    if (event->type() != QEvent::FocusOut || (watched != start && watched != end)) return;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Opening the calendar or switching windows also takes the focus, with these reasons. Fitting
    // then would act while the user is still choosing.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        core::FitDateBox(static_cast<QDateEdit*>(watched));
}

bool OutOfYear(QDateEdit* picker) {
    const QDate d = picker->date();
    // Both ends belong to the year: for one running from 01-04 to 31-03, those two days pass and
    // the next 01-04 does not.
    if (d >= core::ctx().dtYrStart && d <= core::ctx().dtYrEnd) return false;
    platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                     QStringLiteral("Validation Message"));
    picker->setFocus();
    return true;
}

}  // namespace reports::stock
