/*
 * Runs a book's build for the chosen account and hands the resulting run to the frame. The
 * constructor puts the frame into its one-run mode, and the frame calls BuildRun after its own
 * checks.
 */
#include "accounts/ledgers/BookScreen.h"

#include <QComboBox>
#include <QDateEdit>

#include "core/query_helpers.h"
#include "platform/ui/twips.h"

namespace accounts::ledgers {

BookScreen::BookScreen(const QString& name, const QString& caption, const QString& groupType,
                       Build build, int heightTwips, QWidget* parent)
    : AccountReportScreen(name, caption, core::kActLedgTable, groupType, parent), build_(build) {
    OneRunPerOpening();
    platform::SetTwipsGeometry(this, 2500, 1000, 6015, heightTwips);
}

bool BookScreen::BuildRun() {
    platform::db::Result result;
    const qint32 runId = build_(ChosenRequest(), {}, progressBar(), &result);
    // Run id 0 means the build failed; returning false keeps the frame from sending anything.
    if (runId == 0) {
        core::ShowInfoError(QStringLiteral("(Processing ledger) "), result.error());
        return false;
    }
    setRunId(runId);
    return true;
}

LedgerHeading BookScreen::heading(const QString& title) const {
    return {cmbActName->currentText(), DTPFrDt->date(), DTPToDt->date(), title};
}

}  // namespace accounts::ledgers
