/*
 * Supplies the term list to the shared master list: its layout, its rows and the rule for
 * deleting. The base class calls the overrides, which leave the database work to the term
 * functions and return their results.
 */
#include "sales/trade/frmTermMaster.h"

#include "core/context.h"
#include "core/ui/master_list_entry.h"
#include "sales/trade/frmTermEntry.h"
#include "sales/trade/term_records.h"

// The template's members are generated here, where frmTermEntry is complete.
template class core::MasterListOf<sales::trade::frmTermEntry>;

namespace sales::trade {

namespace {

core::MasterListLayout termLayout() {
    return {.objectName = "frmTermMaster",
            .title = "Term Master",
            .listName = "lvwTermMst",
            .idLabelName = "lblTermId",
            .headers = {QStringLiteral("Sr. No."), QStringLiteral("Term Name"),
                        QStringLiteral("Term Id")},
            .widths = {1000, 3900},
            .emptyText = "There is no record in the Term master",
            .geometry = QRect(3000, 1000, 5805, 6135),
            .headerSort = core::MasterListLayout::HeaderSort::Kept,
            .reportScreen = "RptTermMst"};
}

}  // namespace

frmTermMaster::frmTermMaster(QWidget* parent) : MasterListOf(termLayout(), parent) {
    lvwTermMst = list();
    lblTermId = idLabel();
    PopTermList();
}

platform::db::Result frmTermMaster::readRows(QList<QStringList>* rows) {
    QList<TermRow> terms;
    const auto read = ListTerms(&terms);
    // The columns follow the headers, id last; an empty list starts at number 1.
    for (const TermRow& row : terms)
        rows->append(
            {QString::number(rows->size() + 1), row.termName, QString::number(row.termId)});
    return read;
}

// A term listed by a quotation of any year stays, so that no quotation is
// left naming a term that is gone.
bool frmTermMaster::mayDelete(qint32 termId) {
    const TermUsage usage = CheckTermUsage(termId, core::ctx().intNewId);
    if (usage.verdict == TermUsage::Free) return true;
    // Both remaining cases refuse the deletion: a term in use, and a year that could not be read,
    // where use cannot be ruled out. The flag tells the message which one it was.
    tellInUse(usage.verdict == TermUsage::YearUnreadable, usage.dbName, QStringLiteral("term"));
    return false;
}

// Makes no usage check of its own; that is left to mayDelete.
platform::db::Result frmTermMaster::deleteRecord(qint32 termId) {
    return DeleteTerm(termId);
}

}  // namespace sales::trade
