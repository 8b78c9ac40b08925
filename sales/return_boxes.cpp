/*
 * Words a database error for the return window in OK-only boxes that differ in icon, title and
 * order of the parts. The step text is joined to what follows without a blank, so the caller's
 * text must end with its own.
 */
#include "sales/return_boxes.h"

#include "platform/msgbox.h"

namespace sales::returns {

void InfoBox(const QString& step, const platform::db::DbError& error) {
    platform::ErrorBox(step + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Information Message"));
}

void WarnBox(const QString& step, const platform::db::DbError& error) {
    platform::ErrorBox(step + error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

// Same text and icon as InfoBox; only the box title differs.
void SavingBox(const QString& step, const platform::db::DbError& error) {
    platform::ErrorBox(step + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

}  // namespace sales::returns
