/*
 * Shows the failure box; the tag is joined straight to the number, so callers end it with a blank.
 */
#include "reports/vat/step_failure.h"

#include "platform/msgbox.h"

namespace reports::vat {

void StepFailureBox(const QString& tag, const platform::db::DbError& error) {
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace reports::vat
