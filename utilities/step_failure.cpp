/*
 * Splits a database failure in two: the provider's text goes to the log, while the caller's own
 * words, with a hint when the data is busy, go to the user.
 */
#include "utilities/step_failure.h"

#include "platform/failure_log.h"
#include "platform/msgbox.h"

namespace utilities {

namespace {

QString reasonOf(const platform::db::DbError& error) {
    if (error.busy)
        return QStringLiteral(" Another user is working on the same data; try again in a moment.");
    return {};
}

}  // namespace

QString FailureWords(const QString& logTag, const QString& whatFailed,
                     const platform::db::DbError& error) {
    const QString told = error.detail.isEmpty() ? error.description : error.detail;
    // The other two functions come through here, so using two of the three for one failure logs it
    // twice. Nothing separates tag and number: "T1:" and 5 give "T1:5".
    platform::failure_log::logNote(logTag + QString::number(error.number) + QLatin1Char(' ') +
                                   told + QLatin1Char(' ') + error.source);
    return whatFailed + reasonOf(error);
}

QString StepFailureText(const QString& tag, const QString& whatFailed,
                        const platform::db::DbError& error) {
    return tag + FailureWords(tag, whatFailed, error);
}

void TellStepFailure(const QString& tag, const QString& whatFailed,
                     const platform::db::DbError& error, const QString& title) {
    platform::ErrorBox(StepFailureText(tag, whatFailed, error), platform::vbInformation, title);
}

}  // namespace utilities
