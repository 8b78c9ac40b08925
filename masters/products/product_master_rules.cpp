/*
 * Asks the open year's database whether a product has entry movements, and turns the outcome of a
 * save or delete into a message box. The outcome function hands an ordinary failure on to the
 * failure function. Nothing here writes data; callers act on the returned bool.
 */
#include "masters/products/product_master_rules.h"

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"

namespace products {

namespace db = platform::db;

// Entry detail rows carry no product themselves, so the join reaches it through PrdEnt. A found
// PrdEntDetId of 57 gives false; a value that counts as 0 gives true.
bool CanClearNumberControl(qint32 prdId) {
    return core::NumVal(core::GetScalar(
               db::cnYear,
               QStringLiteral("Select PrdEntDetId from PrdEntDet, PrdEnt where PrdEnt.PrdEntId = "
                              "PrdEntDet.PrdEntId And PrdEnt.PrdId = ?"),
               {prdId})) <= 0;
}

void TellProductSaveFailure(const db::DbError& error, bool notBegun) {
    if (core::TellControlCharacterRefusal(error)) return;
    const QString retry = QStringLiteral("Help message - Save bill after some time");
    // Busy is tested before notBegun, so a transaction that could not begin because of a lock
    // still gets the network message.
    if (error.busy)
        platform::ErrorBox(QStringLiteral("\r\nSomeone else on network is working on same bill "
                                          "OR same data. Please save this bill after some time. "),
                           platform::vbInformation, retry);
    else if (notBegun)
        platform::ErrorBox(QStringLiteral("\r\nData not saved, try saving later on"),
                           platform::vbInformation, retry);
    else
        platform::ErrorBox(QStringLiteral("(Saving): ") + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source +
                               QStringLiteral("\r\n\r\nPlease save this bill after some time."),
                           platform::vbExclamation, QStringLiteral("Informative message"));
}

bool TellProductSaveOutcome(const db::Result& saved, bool notBegun, bool codesKeptOldName) {
    if (saved) return true;
    // codesKeptOldName matters only when the result is a failure; the error then concerns the bar
    // codes, and true tells the caller the product is stored.
    if (!codesKeptOldName) {
        TellProductSaveFailure(saved.error(), notBegun);
        return false;
    }
    platform::ErrorBox(QStringLiteral("The product is saved, but its bar codes could not take "
                                      "the new name and keep the old one: ") +
                           saved.error().description,
                       platform::vbExclamation, QStringLiteral("Informative message"));
    return true;
}

}  // namespace products
