// The return window's Export: the goods on the screen, saved or not,
// written into a fresh stock-transfer file as the counter's export does.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/transfer_export.h"
#include "core/ui/transfer_file_export.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"
#include "sales/party_lookup.h"
#include "sales/returns/FrmRFS.h"
#include "sales/return_boxes.h"
#include "sales/transfer_lines.h"

namespace sales::returns {

namespace db = platform::db;

namespace {

// The party list shows a customer as its name followed by "(CUST)".
QString partyNameOf(const QString& listText) {
    return listText.left(qMax(0, listText.size() - 6));
}

}  // namespace

void FrmRFS::connectExport() {
    connect(cmdExport, &QPushButton::clicked, this, &FrmRFS::cmdExport_Click);
}

void FrmRFS::cmdExport_Click() {
    core::ExportToTransferFile(this, [this](const QString& path) { return ExportRFsToFile(path); });
}

// Every grid row but the empty entry row is sent. A failure is shown and
// leaves no rows.
bool FrmRFS::ExportRFsToFile(const QString& path) {
    db::Result result;
    const CustomerRow party = FindCustomerByCode(TxtParty->text(), &result);
    lngPartyId_ = party.cntId;
    lngActId_ = party.actId;
    if (result) {
        core::TransferDocument document;
        document.docNo = platform::vb::Val(TxtDocNo->text());
        document.partyCode = TxtParty->text();
        document.partyName = partyNameOf(CmbParty->currentText());
        document.remarks = txtRmk->text();
        document.lines = TransferLinesOf(doc_.lines.mid(0, qMax(0, Fg->Rows() - 2)));
        result = core::ExportTfr(path, document, party.actId);
    }
    if (!result) InfoBox(QStringLiteral("Key Press"), result.error());
    return result.ok();
}

}  // namespace sales::returns
