/*
 * Fills the shared search list with the working company's accounts while the dialog is being
 * constructed.
 */
#include "masters/accounts/frmSrchAct.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/ui/twips.h"

namespace account_masters {

frmSrchAct::frmSrchAct(const SearchOpener& opener, QWidget* parent)
    : SearchListDialog(opener, parent) {
    setObjectName(QStringLiteral("frmSrchAct"));
    QList<SearchRow> rows;
    // A failed read is reported and the dialog is still built, with no rows, because the reader
    // empties the list first.
    if (const auto read = ListAccountsToSearch(core::ctx().intNewId, &rows); !read)
        core::ShowInfoError(QStringLiteral("(Loading) "), read.error());
    Form_Load(QStringLiteral("Search Accounts"),
              {QStringLiteral("Act Name"), QStringLiteral("Code"), QStringLiteral("ActId")}, rows);
    platform::SetTwipsGeometry(this, 2500, 1500, 6300, 5000);
}

}  // namespace account_masters
