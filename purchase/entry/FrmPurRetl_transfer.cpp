// The purchase window's share of stock transfer between locations: the
// export of a transfer-out into an exchange file, the import of such a file
// into a transfer-in (or a job-work receipt), and the take-over at load of
// a document in transit.

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/notifier.h"
#include "core/query_helpers.h"
#include "core/transfer_export.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/transfer/transfer_file.h"
#include "purchase/transfer/transfer_file_dialog.h"
#include "purchase/transfer/transfer_import.h"
#include "purchase/transfer/transfer_out.h"
#include "purchase/transfer/transit_choice.h"
#include "purchase/transfer/transit_doc.h"

namespace purchase {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// The document type under which an import asks for its next number.
constexpr qint16 kTransferIn = 197;
const QString kInformationMessage = QStringLiteral("Information Message");

// The box of a failed step: its tag, the error's number and description.
void inform(const QString& tag, const db::Result& failed) {
    // Number before description: tag "Export Data ", number 53 and "File not found" read "Export
    // Data 53 File not found".
    const db::DbError& e = failed.error();
    platform::ErrorBox(tag + QString::number(e.number) + QLatin1Char(' ') + e.description,
                       platform::vbInformation, kInformationMessage);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets) w->setEnabled(on);
}

}  // namespace

// To be called once for a window: a second call would connect the buttons again, and one click
// would then export or import twice.
void FrmPurRetl::connectTransfer() {
    connect(cmdExport, &QPushButton::clicked, this, &FrmPurRetl::cmdExport_Click);
    connect(cmdImport, &QPushButton::clicked, this, &FrmPurRetl::cmdImport_Click);
}

// ---- Export ---------------------------------------------------------------------------

void FrmPurRetl::cmdExport_Click() {
    QString folder, name;
    {
        // The dialog lives only inside this block, so its texts are copied out before it is
        // destroyed. A cancel returns before any file has been made.
        core::FrmStkTfrOExt dialog(this);
        dialog.ShowModal();
        folder = dialog.TxtPatName->text();
        name = dialog.txtFileName->text();
        if (dialog.blnExpCancel) return;
    }
    const QString path = core::TransferFilePath(folder, name);
    // The template is copied first because the rows are written into an existing file. strTfrFile
    // takes the new path only once the copy has succeeded, and FillTransfer reads the path from
    // there.
    if (const db::Result copied = core::CopyTransferTemplate(path); !copied) {
        core::ShowLibError(QStringLiteral("Vornix internal error(Expot To File)"), copied.error());
        return;
    }
    strTfrFile = path;
    // FillTransfer has already shown its own error, so nothing more is said here.
    if (!FillTransfer()) return;
    MsgBox(QStringLiteral("Record Exported in ") + QStringLiteral("' ") + folder +
               QLatin1Char('/') + name + QStringLiteral(".Mdb ' File Successfully "),
           platform::vbInformation, QStringLiteral("Export To File"));
}

// A failure leaves no rows, and the copy goes, so that no file that looks
// like a transfer is sent.
bool FrmPurRetl::FillTransfer() {
    // Taken from the window's fields and doc_ as they stand now, not read again from the database.
    const TransferHeader header{TxtDocNo->text(), TxtParty->text(), CmbParty->currentText(),
                                txtRmk->text()};
    // The qualifier is needed: the member of the same name hides the free function, and without it
    // the call would not compile.
    const db::Result written = purchase::FillTransfer(strTfrFile, doc_, header);
    if (written) return true;
    inform(QStringLiteral("Export Data "), written);
    QFile::remove(strTfrFile);
    return false;
}

// ---- Import ---------------------------------------------------------------------------

void FrmPurRetl::cmdImport_Click() {
    ImportTransfer();
}

// Reads the file into rows, turns the rows into lines and masters, and only then touches the
// window. An empty path or a failure in either of the first two steps leaves the shown document as
// it was.
void FrmPurRetl::ImportTransfer() {
    const QString path = ChooseTransferFile(QStringLiteral("Data Files(*.Mdb *.MDB *.mdb)"));
    if (path.isEmpty()) return;
    QList<TransferRow> rows;
    if (const db::Result read = ReadTransferFile(path, &rows); !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error(File Import)"), read.error());
        return;
    }
    const core::WorkingContext& c = core::ctx();
    const TransferImport imported = ImportTransferRows(rows, c.intNewId, c.intOldId);
    if (!imported.ok) {
        inform(imported.failedTag, imported.failure);
        return;
    }
    // Whatever the mode and prefix, the number is the next transfer-in's.
    if (!rows.isEmpty()) {
        // A file without rows keeps the number in the box. If the next number cannot be read, the
        // error is shown, the old number stays and the imported lines are still displayed.
        const core::SeriesNumber next =
            core::NextDocNo({c.intNewId, c.intOldId, kTransferIn, QString(QLatin1String(""))});
        if (next.result)
            TxtDocNo->setText(QString::number(next.next));
        else
            core::ShowLibError(QStringLiteral("Vornix internal error(File Import)"),
                               next.result.error());
    }
    showImported(imported, path);
}

void FrmPurRetl::showImported(const TransferImport& imported, const QString& path) {
    // New products are announced before the lines are drawn, so that a list connected directly to
    // the notifier already knows them when ShowLines runs.
    for (const TransferMasters::Created& product : imported.productsAdded)
        emit core::masterNotifier().productAdded(product.id, product.name);
    // The import brings lines but no footer, so the window's own footer is carried over the Reset
    // and takes part in the totals.
    const PurFooter footer = doc_.footer;
    doc_.Reset();
    doc_.header.docId = intCurDocId;
    doc_.footer = footer;
    for (const PurLine& line : imported.lines) {
        doc_.line(doc_.LineCount()) = line;
        doc_.AddEntryLine();
    }
    // Unlike showSavedLines, which rebuilds a saved document's totals, this works them out anew
    // from the imported lines and the kept footer. It has to come before ShowTotals.
    CalTotal(doc_, calcOptions_, 1);
    ShowLines();
    ShowTotals();
    txtRmk->setText(imported.narration);
    // Parties the import created join the list first, since the selection below looks for the
    // party by name and could not find one that is not yet listed.
    for (const TransferMasters::Created& party : imported.partiesAdded)
        addPartyToList(party.name, party.id);
    core::SelCboItem(CmbParty, 0, imported.partyName);
    // Without a party name the code and the chosen account are emptied, while the lines, totals
    // and remark already shown stay.
    if (imported.partyName.isEmpty()) {
        TxtParty->clear();
        party_.clear();
        return;
    }
    TxtParty->setText(imported.partyCode);
    party_.choose(imported.partyActId);
    MsgBox(QStringLiteral("Records Imported From '") + path + QStringLiteral("' Successfully."));
}

// ---- Taking over a document in transit --------------------------------------------------

void FrmPurRetl::ShowTransferInData() {
    TransitChoice& c = transitChoice();
    // A waiting transit choice is taken up only in mode 4 and only when no document id is set
    // already. The choice is held by reference, so zeroing it here uses it up and a later call
    // does not take the same document again.
    if (lngSpId <= 0 && intDecide == 4 && c.intTransitDocId == kTransitDocId) {
        intFromWorld = 1;
        lngSpId = c.lngTransitSPId;
        c.lngTransitSPId = 0;
        c.intTransitDocId = 0;
    }
    if (lngSpId <= 0) return;
    db::Result read;
    const SavedDoc saved = LoadTransitDoc(lngSpId, settings_.intCodeStyle, &read);
    // A failed read is reported, but whether anything is shown depends on found alone.
    if (!read) inform(QStringLiteral("(ShowTransferInData) "), read);
    if (!saved.found) {
        TxtDocNo->clear();
        return;
    }
    // An id that turns out to belong to any other document type is shown as an ordinary saved
    // document.
    if (saved.sp.value(QStringLiteral("DocId")).toInt() != kTransitDocId) {
        if (ShowDoc(lngSpId)) enableShown();
        return;
    }
    showTakenOver(saved);
}

// Shown as a new transfer-in under the next number and the date the window
// offers; only the saves and Close are at hand.
void FrmPurRetl::showTakenOver(const SavedDoc& saved) {
    const QSqlRecord& sp = saved.sp;
    // Marks the window as holding a document in transit, with lngSpIdOL keeping the id from its
    // SPidOL column.
    intTransitDoc = 1;
    lngSpIdOL = sp.value(QStringLiteral("SPidOL")).toInt();
    TxtDocPrefix_Validate();
    // Prefix, number and date are read after the prefix check and before showSavedHeader, which
    // writes the sender's values over all three. They are put back straight after it.
    const QString prefix = TxtDocPrefix->text();
    const QString number = TxtDocNo->text();
    const QDate date = DTPDate->date();
    doc_.totals = PurTotals();
    // The sender's links are dropped, unlike in ShowDoc, because this document is to be saved as a
    // new one.
    links_ = DocLinks();
    showSavedHeader(saved);
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(number);
    DTPDate->setDate(date);
    // The sender's party is an account of its own masters, not of these.
    TxtParty->clear();
    party_.clear();
    CmbParty->setCurrentIndex(-1);
    // Set again here because showSavedHeader picks a location by document type. A LocIdS of 4
    // selects location 4; 0 leaves the box empty.
    const int sender = sp.value(QStringLiteral("LocIdS")).toInt();
    cmbToLoc->setCurrentIndex(-1);
    if (sender > 0) core::SelCboItem(cmbToLoc, sender, QString());
    showSavedLines(saved);
    // lngTrnId holds the id of the document in transit although blnNewDoc is true, so an id here
    // does not mean that an existing document is being edited.
    lngTrnId = lngSpId;
    blnNewDoc = true;
    blnEditDoc = false;
    closeBrowse();
    // Unlocking comes first so that the two calls below have the last word on which controls are
    // usable.
    core::UnlockForm(this);
    enableAll({CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, cmdExport, CmdCancel, CmdPrintLbl,
               cmdImport, cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, cmbToLoc, CmdUnDo},
              false);
    enableAll({CmdSave, CmdsavePrint, CmdClose}, true);
}

}  // namespace purchase
