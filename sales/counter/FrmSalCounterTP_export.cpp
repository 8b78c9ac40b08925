// The counter window's export of a transfer-out bill: the lines on the
// screen, saved or not, written into a fresh exchange file for the
// receiving location.

#include <QComboBox>
#include <QLineEdit>

#include "core/transfer_export.h"
#include "core/ui/transfer_file_export.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/transfer_lines.h"

namespace sales::counter {

namespace db = platform::db;
using platform::vb::Val;

void FrmSalCounterTP::cmdExport_Click() {
    core::ExportToTransferFile(this, [this](const QString& path) {
        strTfrFile = path;
        return ExportTfr();
    });
}

// A failure leaves no rows (the caller removes the empty copy).
bool FrmSalCounterTP::ExportTfr() {
    // The branch chosen for the bill, by name or by code; else the one of
    // the code typed.
    db::Result result;
    const qint32 actId = doc_.header.actId > 0
                             ? doc_.header.actId
                             : core::TransferPartyAccount(TxtParty->text(), &result);
    doc_.header.actId = actId;
    core::TransferDocument document;
    document.docNo = Val(TxtDocNo->text());
    document.partyCode = TxtParty->text();
    document.partyName = CmbParty->currentText();
    document.remarks = txtRmk->text();
    QList<BillLine> lines;
    for (int row = 1; row <= Fg->Rows() - 2; ++row) lines.append(gridLine(row));
    document.lines = TransferLinesOf(lines);
    if (result) result = core::ExportTfr(strTfrFile, document, actId);
    if (result) return true;
    const db::DbError& e = result.error();
    platform::ErrorBox(QStringLiteral("Export Data ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source,
                       platform::vbExclamation, QStringLiteral("Infrmative message"));
    return false;
}

}  // namespace sales::counter
