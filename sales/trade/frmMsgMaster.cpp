/*
 * Supplies the message list to the shared master list: its layout, its rows, and the rules for
 * editing and deleting. The base class drives the buttons and calls the overrides here, which pass
 * the database work on to the message functions and return their results.
 */
#include "sales/trade/frmMsgMaster.h"

#include "core/context.h"
#include "core/ui/master_list_entry.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "sales/trade/frmMsgEntry.h"
#include "sales/trade/message_records.h"

// Generates the template's members in this file, where frmMsgEntry is a complete type.
template class core::MasterListOf<sales::trade::frmMsgEntry>;

namespace sales::trade {

namespace {

// The list has no report: Print is there and prints nothing.
core::MasterListLayout messageLayout() {
    return {.objectName = "frmMsgMaster",
            .title = "Message Master",
            .listName = "lvwCrdMst",
            .idLabelName = "lblCrdId",
            .headers = {QStringLiteral("SrNo"), QStringLiteral("Message."),
                        QStringLiteral("Document Name"), QStringLiteral("Card Id")},
            .widths = {1000, 4500},
            .hiddenColumns = {2},
            .emptyText = "There is no record in the Card Master",
            .geometry = QRect(3000, 1000, 6405, 6135),
            .headerSort = core::MasterListLayout::HeaderSort::None,
            .closeCaption = "C&lose"};
}

}  // namespace

frmMsgMaster::frmMsgMaster(QWidget* parent) : MasterListOf(messageLayout(), parent) {
    lvwCrdMst = list();
    lblCrdId = idLabel();
    // Loaded here and not by the base constructor, from which the virtual readRows of this class
    // could not be reached.
    PopMsgList();
}

platform::db::Result frmMsgMaster::readRows(QList<QStringList>* rows) {
    QList<MessageRow> messages;
    const auto read = ListMessages(core::ctx().intNewId, &messages);
    // Each row has to follow the order of the headers, with the id last. Numbering comes from the
    // list size, so an empty list starts at 1.
    for (const MessageRow& row : messages)
        rows->append({QString::number(rows->size() + 1), row.msg, MessageDocumentName(row.docId),
                      QString::number(row.msgMstId)});
    return read;
}

bool frmMsgMaster::mayEdit(qint32 /*msgId*/) {
    return login::ChkEdtDelPass(core::ctx().intUserId);
}

bool frmMsgMaster::mayDelete(qint32 msgId) {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return false;
    // The password comes first, so the reserved check and its box are reached only by a user who
    // passed it.
    if (!IsReservedMessage(msgId)) return true;
    platform::MsgBox(QStringLiteral("Can't delete. First 10 messages are reserved."),
                     platform::vbCritical, QStringLiteral("Message"));
    return false;
}

platform::db::Result frmMsgMaster::deleteRecord(qint32 msgId) {
    return DeleteMessage(msgId);
}

}  // namespace sales::trade
