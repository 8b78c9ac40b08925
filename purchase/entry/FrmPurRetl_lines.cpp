// The purchase window's product and unit lists over the grid, the product
// search on the product column, and the product lists that take a product
// added by name in any window.

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "core/context.h"
#include "core/notifier.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/event_hook.h"

namespace purchase {

namespace {

// The product search dialog, opened modally by its registered name; the
// product chosen, 0 when it was left without a choice.
qint32 searchProduct(QWidget* owner) {
    // A screen that is not registered, has no factory or is no dialog counts as a search left
    // without a choice, so callers need just the one test for 0.
    const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmSrchPrd"));
    if (!entry || !entry->factory) return 0;
    std::unique_ptr<QWidget> screen(entry->factory({}));
    auto* dialog = qobject_cast<QDialog*>(screen.get());
    if (!dialog) return 0;
    // The dialog answers through this shared field. Cleared first, it cannot return the product of
    // an earlier search when the dialog is accepted without a pick.
    core::ctx().lngSrchPrdId = 0;
    // The flags are passed again because setParent alone would turn the dialog into a plain child
    // inside the owner. The owner is just a parent for placement: the unique_ptr deletes the
    // dialog on return.
    dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    if (dialog->exec() != QDialog::Accepted) return 0;
    return core::ctx().lngSrchPrdId;
}

}  // namespace

// A product added by name in any window is offered at once by this
// window's product lists.
void FrmPurRetl::connectProductList() {
    connect(&core::masterNotifier(), &core::MasterNotifier::productOffered, this,
            [this](qint32 prdId, const QString& name) {
                auto* supplierList = dynamic_cast<core::ListEntryModel*>(cmbPrd->model());
                // While the combo still shows productModel_ itself, the append below is enough;
                // without this test the product would appear twice.
                if (supplierList && supplierList != productModel_)
                    supplierList->append({name, prdId});
                if (productModel_) productModel_->append({name, prdId});
            });
}

// ---- Product list ------------------------------------------------------------------

void FrmPurRetl::cmbPrd_Enter() {
    // Row and column are taken before the line logic runs, so the refresh covers the cell where
    // the product was entered. A refused product keeps the list open, a filled one moves the cell
    // to the right, and any other result closes the list where it stands.
    const int row = Fg->Row();
    const int col = curCol();
    syncLineContext();
    const EditorResult entered = lines_->ProductEnter(row, cmbPrd->currentText());
    refreshLines(row, col);
    if (entered == EditorResult::Refused) {
        cmbPrd->setFocus();
        return;
    }
    if (entered == EditorResult::Filled) moveRight();
    // Closing the list or focusing the grid can send a focus-out to editorFocusLeaving. The flag
    // covers the closing, and the leave step is then run once by hand below.
    closingEditor_ = true;
    cmbPrd->Close();
    closingEditor_ = false;
    Fg->setFocus();
    cmbPrd_Leave();
}

bool FrmPurRetl::cmbPrd_Leave() {
    const int row = Fg->Row();
    syncLineContext();
    const EditorResult left = lines_->ProductLeave(row, cmbPrd->currentText());
    refreshLines(row, curCol());
    // False means the line refused the text; editorFocusLeaving then gives the focus back to the
    // list.
    return left != EditorResult::Refused;
}

// ---- Unit list ---------------------------------------------------------------------

void FrmPurRetl::cmbUnit_Enter() {
    // The same course as cmbPrd_Enter, on the unit of the current line: refused stays, filled
    // moves right, and the leave step follows the closing.
    const int row = Fg->Row();
    const int col = curCol();
    const EditorResult entered = lines_->UnitEnter(row, cmbUnit->currentText());
    refreshLines(row, col);
    if (entered == EditorResult::Refused) {
        cmbUnit->setFocus();
        return;
    }
    if (entered == EditorResult::Filled) moveRight();
    closingEditor_ = true;
    cmbUnit->Close();
    closingEditor_ = false;
    Fg->setFocus();
    cmbUnit_Leave();
}

bool FrmPurRetl::cmbUnit_Leave() {
    const int row = Fg->Row();
    const EditorResult left = lines_->UnitLeave(row, cmbUnit->currentText());
    refreshLines(row, curCol());
    return left != EditorResult::Refused;
}

// Leaving a list for another control runs its leave step; a value it
// refuses keeps the list open with the focus.
bool FrmPurRetl::editorFocusLeaving(QWidget* editor, QFocusEvent* event) {
    // The leave step is passed over while the list is being closed by its own Enter, when another
    // window or a popup takes the focus, when the document is neither new nor under edit, when
    // checks are off, and when the list is already hidden. Returning false lets the event go on.
    if (closingEditor_ || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason || !(blnNewDoc || blnEditDoc) ||
        validationSkipped() || editor->isHidden())
        return false;
    // Any editor other than cmbPrd is treated as the unit list, so a third list would need its own
    // branch.
    const bool left = editor == cmbPrd ? cmbPrd_Leave() : cmbUnit_Leave();
    if (left) return false;
    editor->setFocus();
    return true;
}

// ---- Product search ------------------------------------------------------------------

void FrmPurRetl::gridSearch() {
    const int row = Fg->Row();
    // The line's detail id is checked before the dialog opens, so the user does not search for a
    // product that the line could not take.
    if (!lines_->ChkBatchUsed(static_cast<qint32>(doc_.line(row).num(kDetId)))) return;
    const qint32 prdId = searchProduct(this);
    if (prdId < 1) return;
    // The line logic gets the window's present values before it fills the row, as in cmbPrd_Enter.
    syncLineContext();
    lines_->SearchFill(row, prdId);
    refreshLines(row, curCol());
    moveRight();
}

// ---- Input product of a conversion ----------------------------------------------------

void FrmPurRetl::connectInputProduct() {
    auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
        // Queued, so the selection is made after the box has handled its own focus event, which
        // could otherwise undo it.
        if (watched == txtPrdCode && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtPrdCode, &QLineEdit::selectAll, Qt::QueuedConnection);
        // True swallows the key, so a typed apostrophe does not reach the box; other keys pass
        // through.
        if (watched == txtPrdCode && event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->text() == QLatin1String("'");
        if (event->type() != QEvent::FocusOut || validationSkipped() ||
            static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason ||
            static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        // A refused code takes the focus back and stops the event. The product list below has no
        // such branch, since its check clears the code instead of refusing.
        if (watched == txtPrdCode && !txtPrdCode_Validate()) {
            txtPrdCode->setFocus();
            return true;
        }
        if (watched == cmbPrdIN) cmbPrdIN_Validate();
        return false;
    });
    txtPrdCode->installEventFilter(hook);
    cmbPrdIN->installEventFilter(hook);
}

bool FrmPurRetl::txtPrdCode_Validate() {
    const QString code = txtPrdCode->text();
    if (code.trimmed().isEmpty()) return true;
    platform::db::Result ok;
    const qint32 prdId = PrdIdByCodeInAnyCompany(code, &ok);
    if (!ok)
        platform::ErrorBox(QStringLiteral("(Validating) ") + ok.error().description + ' ' +
                               QString::number(ok.error().number) + ' ' + ok.error().source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
    // The tag holds the product id that saveWith later reads as the input product. It is written
    // before the test, so a code that is not found does not leave the previous product's id
    // behind.
    txtPrdCode->setProperty("tag", QString::number(prdId));
    if (prdId <= 0) {
        platform::MsgBox(QStringLiteral("Not found any product with this code."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return false;
    }
    // A product that is not in the list gives findData -1, which leaves the list with no selection
    // while the code and tag stay valid.
    cmbPrdIN->setCurrentIndex(cmbPrdIN->findData(prdId));
    showInputUnit(prdId);
    return true;
}

void FrmPurRetl::cmbPrdIN_Validate() {
    const int index = cmbPrdIN->currentIndex();
    // Text typed over an item leaves the index where it was, so the text is compared as well. On a
    // mismatch the code and its tag are emptied, and the save sees no input product.
    if (index < 0 || cmbPrdIN->currentText() != cmbPrdIN->itemText(index)) {
        txtPrdCode->clear();
        txtPrdCode->setProperty("tag", QString());
        return;
    }
    const qint32 prdId = cmbPrdIN->itemData(index).toInt();
    const std::optional<ProductRow> product = ReadProduct(prdId);
    txtPrdCode->setText(product ? product->code : QString());
    txtPrdCode->setProperty("tag", QString::number(prdId));
    showInputUnit(prdId);
}

void FrmPurRetl::showInputUnit(qint32 prdId) {
    const std::optional<ProductRow> product = ReadProduct(prdId);
    // The unit's id rides in the label's tag for saveWith while the name is shown. Without a
    // product both are empty, and the empty tag reads as 0.
    lblUnit->setProperty("tag", product ? QString::number(product->unitId) : QString());
    lblUnit->setText(product ? product->unitName : QString());
}

}  // namespace purchase
