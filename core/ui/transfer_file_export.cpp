/*
 * Asks for a destination, copies the transfer template there and has the caller fill the copy,
 * stopping at the first step that is cancelled or fails.
 */
#include "core/ui/transfer_file_export.h"

#include <QFile>
#include <QLineEdit>

#include "core/query_helpers.h"
#include "core/transfer_export.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "platform/msgbox.h"

namespace core {

namespace db = platform::db;

bool ExportToTransferFile(QWidget* parent, const TransferRowsWriter& writeRows) {
    QString folder, name;
    {
        // The inner scope destroys the dialog before copying starts, so its texts are taken out
        // first.
        FrmStkTfrOExt dialog(parent);
        dialog.ShowModal();
        folder = dialog.TxtPatName->text();
        name = dialog.txtFileName->text();
        if (dialog.blnExpCancel) return false;
    }
    const QString path = TransferFilePath(folder, name);
    if (const db::Result copied = CopyTransferTemplate(path); !copied) {
        ShowLibError(QStringLiteral("Vornix internal error(Expot To File)"), copied.error());
        return false;
    }
    // No box here, because the writer has already shown its own failure.
    if (!writeRows(path)) {
        QFile::remove(path);
        return false;
    }
    // Folder D:/Out and name May are told as ' D:/Out/May.Mdb '.
    platform::MsgBox(QStringLiteral("Record Exported in ") + QStringLiteral("' ") + folder +
                         QLatin1Char('/') + name + QStringLiteral(".Mdb ' File Successfully "),
                     platform::vbInformation, QStringLiteral("Export To File"));
    return true;
}

}  // namespace core
