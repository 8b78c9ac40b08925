/*
 * Judges the days in a due-days box against the last date its due-date picker holds, once as the
 * box is left and again before a save. The two calls share a refusal noted on the box:
 * DueDaysBoxLeft notes it when a save button has taken the focus, and TakeDueDaysBox looks for it
 * first, so the save stops there without judging the text again.
 */
#include "core/ui/due_days_box.h"

#include <QDateEdit>
#include <QLineEdit>

#include "core/due_days.h"
#include "core/typed_numbers.h"
#include "core/ui/identity_row.h"
#include "core/ui/typed_boxes.h"

namespace core {

bool TakeDueDaysBox(QLineEdit* box, const QDate& from, const QDateEdit* picker) {
    if (TakeRefusalOnLeaving(box)) {
        box->setFocus();
        return false;
    }
    const QString text = box->text();
    if (!ChangedByUser(box)) {
        const QString held =
            HeldDueDaysText(text, from, picker->minimumDate(), picker->maximumDate());
        if (held != text) box->setText(held);
        return true;
    }
    double days = 0;
    if (!TakeTypedFigure(text, FigureRule::SignedWholeCount, &days) ||
        !DueDaysFit(days, from, picker->maximumDate())) {
        box->setFocus();
        return false;
    }
    // A box of blanks only is emptied here instead of being filled with 0.
    box->setText(text.trimmed().isEmpty() ? QString() : QString::number(static_cast<qint64>(days)));
    return true;
}

bool DueDaysBoxLeft(QLineEdit* box, const QDate& from, const QDateEdit* picker,
                    std::initializer_list<const QWidget*> saveButtons) {
    if (!ChangedByUser(box)) return true;
    const TypedNumber read = ReadTypedNumber(box->text());
    const bool toSave = FocusIsOnOneOf(saveButtons);
    // Text that does not read as a number passes here; TakeDueDaysBox judges it at the save.
    if (read.kind != TypedNumber::Kind::Number ||
        DueDaysFit(read.value, from, picker->maximumDate()))
        return true;
    if (toSave) NoteRefusedOnLeaving(box);
    return false;
}

}  // namespace core
