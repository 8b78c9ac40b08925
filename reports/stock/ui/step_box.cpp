/*
 * Joins step and number without a blank between them, so callers end the step with their own, as
 * "Inserting " does.
 */
#include "reports/stock/ui/step_box.h"

#include "platform/msgbox.h"

namespace reports::stock {

void ShowStepError(const QString& step, int number, const QString& description,
                   const QString& title) {
    platform::MsgBox(step + QString::number(number) + QLatin1Char(' ') + description,
                     platform::vbInformation, title);
}

}  // namespace reports::stock
