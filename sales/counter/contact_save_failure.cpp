/*
 * Turns a failed contact save into message boxes, testing the narrowest cause first: a refused
 * name, then a busy database, then whatever is left. The first test that holds ends the reporting,
 * so a single failure is not told in two ways.
 */
#include "sales/counter/contact_save_failure.h"

#include "core/name_checks.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace sales::counter {

void ReportContactSaveFailure(const platform::db::DbError& error) {
    // A name refused as typed is told as the masters tell it: nothing was
    // saved, and the entry waits to be corrected.
    if (core::TellControlCharacterRefusal(error)) return;
    // Being busy passes with time, so this case asks for patience and shows no error number.
    if (error.busy) {
        platform::ErrorBox(
            QStringLiteral("1. Someone else on network is working on same bill. Please save this "
                           "bill after some time. ") +
                QStringLiteral(" 2. OR The text data you entered is more in lenght, please enter "
                               "less data."),
            platform::vbInformation, QStringLiteral("Help message - Save bill after some time"));
        return;
    }
    // Built once because both boxes below show it: "Write failed", 12 and "db" give "Write failed
    // 12 db".
    const QString detail = error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source;
    platform::ErrorBox(QStringLiteral("(Saving) ") + detail, platform::vbExclamation,
                       QStringLiteral("Informative message"));
    platform::MsgBox(detail + QStringLiteral("\r\n\r\nPlease save this bill once again"),
                     platform::vbInformation, QStringLiteral("Help message"));
}

}  // namespace sales::counter
