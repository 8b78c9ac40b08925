// The counter window's export of a transfer-out bill: the lines on the
// screen, saved or not, written into a fresh exchange file for the
// receiving location.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "core/query_helpers.h"
#include "core/transfer_export.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"
#include "sales/counter/FrmSalCounterTP.h"

namespace sales::counter {

namespace db = platform::db;
using platform::vb::Val;

void FrmSalCounterTP::cmdExport_Click() {
    QString folder, name;
    {
        core::FrmStkTfrOExt dialog(this);
        dialog.ShowModal();
        folder = dialog.TxtPatName->text();
        name = dialog.txtFileName->text();
        if (dialog.blnExpCancel) return;
    }
    const QString path = core::TransferFilePath(folder, name);
    if (const db::Result copied = core::CopyTransferTemplate(path); !copied) {
        core::ShowLibError(QStringLiteral("Vornix internal error(Expot To File)"), copied.error());
        return;
    }
    strTfrFile = path;
    if (!ExportTfr()) return;
    platform::MsgBox(QStringLiteral("Record Exported in ") + QStringLiteral("' ") + folder +
                         QLatin1Char('/') + name + QStringLiteral(".Mdb ' File Successfully "),
                     platform::vbInformation, QStringLiteral("Export To File"));
}

// A failure leaves no rows; the empty copy is removed so that no file that
// looks like a transfer is sent.
bool FrmSalCounterTP::ExportTfr() {
    db::Result result;
    const qint32 actId = core::TransferPartyAccount(TxtParty->text(), &result);
    doc_.header.actId = actId;
    core::TransferDocument document;
    document.docNo = Val(TxtDocNo->text());
    document.partyCode = TxtParty->text();
    document.partyName = CmbParty->currentText();
    document.remarks = txtRmk->text();
    for (int row = 1; row <= Fg->Rows() - 2; ++row) {
        core::TransferLine line;
        line.prodNo = Val(Fg->TextMatrix(row, colPrdId));
        line.prodCode = Fg->TextMatrix(row, colRetlCode);
        line.prodName = Fg->TextMatrix(row, colPrdName);
        line.qty = Val(Fg->TextMatrix(row, colQty));
        line.unitNo = Val(Fg->TextMatrix(row, colUnitId));
        line.unitName = Fg->TextMatrix(row, colUnit);
        line.mrp = Val(Fg->TextMatrix(row, colMRP));
        line.rate = Val(Fg->TextMatrix(row, colRate));
        line.wsQty = Val(Fg->TextMatrix(row, colWSQty));
        line.wsRate = Val(Fg->TextMatrix(row, colWSRate));
        document.lines.append(line);
    }
    if (result) result = core::ExportTfr(strTfrFile, document, actId);
    if (result) return true;
    const db::DbError& e = result.error();
    platform::ErrorBox(QStringLiteral("Export Data ") + e.description + QLatin1Char(' ') +
                           QString::number(e.number) + QLatin1Char(' ') + e.source,
                       platform::vbExclamation, QStringLiteral("Infrmative message"));
    QFile::remove(strTfrFile);
    return false;
}

}  // namespace sales::counter
