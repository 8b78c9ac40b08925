/*
 * Chooses one box for a failed save: a refused posting is tested first, then a busy database, and
 * the caller's text is the last resort.
 */
#include "core/ui/save_failure_box.h"

#include "core/posting_balance.h"
#include "platform/msgbox.h"

namespace core {

void TellDocumentSaveFailure(const QString& text, const platform::db::DbError& error) {
    if (IsPostingRefused(error)) {
        TellPostingRefused(error);
        return;
    }
    // Busy data may be free later, so the advice to retry replaces the caller's text.
    if (error.busy) {
        platform::MsgBox(QStringLiteral("Someone else on network is working on same bill OR same "
                                        "data. Please save this bill after some time."),
                         platform::vbExclamation);
        return;
    }
    platform::ErrorBox(text, platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace core
