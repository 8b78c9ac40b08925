/*
 * Reads the working company's account groups once, at construction, and hands them to the shared
 * search list.
 */
#include "masters/accounts/frmSrchActGrp.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/ui/twips.h"

namespace account_masters {

frmSrchActGrp::frmSrchActGrp(const SearchOpener& opener, QWidget* parent)
    : SearchListDialog(opener, parent) {
    setObjectName(QStringLiteral("frmSrchActGrp"));
    QList<SearchRow> rows;
    if (const auto read = ListGroupsToSearch(core::ctx().intNewId, &rows); !read)
        core::ShowInfoError(QStringLiteral("(Loading) "), read.error());
    // The captions follow the order in which ListGroupsToSearch fills a row: name, code, id;
    // change both together.
    Form_Load(QStringLiteral("Search Account Group"),
              {QStringLiteral("Act Group Name"), QStringLiteral("Code"), QStringLiteral("GrpId")},
              rows);
    platform::SetTwipsGeometry(this, 2500, 1000, 6300, 5000);
}

}  // namespace account_masters
