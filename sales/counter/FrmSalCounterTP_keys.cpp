// The counter window's grid keys beyond typing: F3 picks a product through
// the product search, the rate columns ask the edit password when the
// company wants it, and the tax-type and incentive lists over their columns
// write the line when they are answered or left.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <functional>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "login/rights.h"
#include "masters/products/search/frmSrchPrd.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter_lists.h"
#include "sales/scan_lookup.h"

namespace sales::counter {

using core::ctx;
using platform::MsgBox;
namespace db = platform::db;

namespace {

// Runs a handler on the focus entering or leaving a control, before the
// control itself; true from the handler keeps the event from the control.
class FocusHook : public QObject {
  public:
    using Handler = std::function<bool(QFocusEvent*)>;
    FocusHook(QObject* watched, QEvent::Type type, Handler handler)
        : QObject(watched), type_(type), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == type_ && handler_(static_cast<QFocusEvent*>(event));
    }

  private:
    QEvent::Type type_;
    Handler handler_;
};

// Leaving for another window or the list's own drop-down is not leaving it,
// nor is coming back from them arriving.
bool leavesForGood(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason && !QApplication::activePopupWidget();
}

void moveRight(platform::FlexGrid* grid) {
    for (int next = grid->Col() + 1; next < grid->Cols(); ++next)
        if (grid->ColWidth(next) > 0) {
            grid->setCol(next);
            return;
        }
}

void commissionNotFound(const QString& code) {
    MsgBox(QStringLiteral("The following Commision Code not found in master.") + QLatin1Char('\n') +
               code,
           platform::vbInformation, QStringLiteral("Informative message"));
}

// The code's amount, 0 after its box when the masters have no such code or
// a zero amount; nothing after the box of a failed look-up (tagged `step`),
// which is no verdict on the code.
std::optional<double> commissionOf(const QString& code, const QString& step) {
    db::Result result;
    const double amount = CommissionAmount(code, &result);
    if (!result) {
        const db::DbError& e = result.error();
        platform::ErrorBox(step + QString::number(e.number) + QLatin1Char(' ') + e.description,
                           platform::vbInformation, QStringLiteral("Information Message"));
        return std::nullopt;
    }
    if (amount == 0) commissionNotFound(code);
    return amount;
}

}  // namespace

void FrmSalCounterTP::connectKeys() {
    connect(cmbPrdTax, &platform::GridComboEditor::enterPressed, this,
            &FrmSalCounterTP::cmbPrdTax_Enter);
    connect(cmbComm, &platform::GridComboEditor::enterPressed, this,
            &FrmSalCounterTP::cmbComm_Enter);
    platform::DropDownOnFocus(cmbPrdTax);
    platform::DropDownOnFocus(cmbComm);
    new FocusHook(cmbPrdTax, QEvent::FocusOut, [this](QFocusEvent* e) {
        if (!cmbPrdTax->isHidden() && leavesForGood(e) && !unloaded_) cmbPrdTax_Validate();
        return false;
    });
    new FocusHook(cmbComm, QEvent::FocusOut, [this](QFocusEvent* e) {
        if (cmbComm->isHidden() || !leavesForGood(e) || unloaded_ || validationSkipped())
            return false;
        if (cmbComm_Validate()) return false;
        // The code stays to be mended: the focus comes back to the list.
        QMetaObject::invokeMethod(
            cmbComm, [this] { cmbComm->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return true;
    });
    for (QComboBox* combo : {CmbParty, cmbAct, cmbSalMan})
        new FocusHook(combo, QEvent::FocusIn, [this, combo](QFocusEvent* e) {
            if (leavesForGood(e)) comboGotFocus(combo, e->reason());
            return false;
        });
}

// ---- The header's lists ----------------------------------------------------------

// A list drops down as it gets the focus; the salesman list passes the focus
// on once a salesman or customer code has been taken, the way the focus came
// (Shift+Tab goes on backwards).
void FrmSalCounterTP::comboGotFocus(QComboBox* combo, Qt::FocusReason reason) {
    const bool passOn = combo == cmbSalMan && blnSkipSalMan_;
    QMetaObject::invokeMethod(
        combo,
        [this, combo, passOn, reason] {
            if (!combo->hasFocus()) return;
            if (passOn) {
                reason == Qt::BacktabFocusReason ? focusPreviousChild() : focusNextChild();
                return;
            }
            // Opening the list takes the focus from the box for a moment:
            // that is not the box being left.
            droppingDown_ = true;
            combo->showPopup();
            droppingDown_ = false;
        },
        Qt::QueuedConnection);
}

void FrmSalCounterTP::setLineCell(int row, int col, const QString& text) {
    BillLine line = gridLine(row);
    line.set(col, text);
    putGridLine(row, line);
}

// ---- F3: the product search ----------------------------------------------------

// The product picked fills the line as one chosen by name does.
void FrmSalCounterTP::gridSearchProduct() {
    const qint32 prdId = products::search::SearchProduct(this);
    if (prdId < 1) return;
    db::Result read;
    const std::optional<QString> name = ProductMasterName(prdId, &read);
    lngPrdId = prdId;
    blnCommitted = false;
    cmbPrd->setEditText(name.value_or(QString()));
    if (!ChkPrdStock()) return;
    DispPrdInfo();
}

// ---- The rate password -----------------------------------------------------------

bool FrmSalCounterTP::ratePasswordGiven() {
    blnNoActivate_ = true;
    if (login::ChkEdtDelPass(ctx().intUserId)) return true;
    Fg->setFocus();
    return false;
}

// ---- Tax type ----------------------------------------------------------------------

// Only the four types are taken; any other text leaves the cell as it was.
bool FrmSalCounterTP::writeTaxType() {
    const int row = Fg->Row();
    const QString text = cmbPrdTax->currentText().trimmed();
    if (text.isEmpty()) {
        setLineCell(row, colTaxName, QString());
        return true;
    }
    const int item = cmbPrdTax->findText(text, Qt::MatchFixedString);
    if (item < 0) return false;
    setLineCell(row, colTaxName, cmbPrdTax->itemText(item));
    setLineCell(row, colTaxType, cmbPrdTax->itemData(item).toString());
    return true;
}

void FrmSalCounterTP::cmbPrdTax_Enter() {
    blnCommitted = true;
    const bool typed = !cmbPrdTax->currentText().trimmed().isEmpty();
    if (writeTaxType() && typed) {
        moveRight(Fg);
        keepEmptyLastLine();
    }
    cmbPrdTax->Close();
    Fg->setFocus();
}

void FrmSalCounterTP::cmbPrdTax_Validate() {
    if (blnCommitted) return;
    if (writeTaxType()) keepEmptyLastLine();
}

// ---- Incentive code -----------------------------------------------------------------

// The list shows the line's code: the first item of its amount, none when
// the line has none.
void FrmSalCounterTP::cmbComm_GotFocus() {
    if (Fg->Col() != colCommCode) return;
    const double amount = core::NumVal(Fg->TextMatrix(Fg->Row(), colCommAmt));
    int item = -1;
    for (int i = 0; amount > 0 && i < cmbComm->count() && item < 0; ++i)
        if (cmbComm->itemData(i).toDouble() == amount) item = i;
    cmbComm->setCurrentIndex(item);
    if (item < 0) cmbComm->setEditText(QString());
}

void FrmSalCounterTP::cmbComm_Enter() {
    blnCommitted = true;
    const int row = Fg->Row();
    const QString code = cmbComm->currentText();
    if (code.isEmpty()) {
        setLineCell(row, colCommAmt, QString());
        setLineCell(row, colCommCode, QString());
        cmbComm->Close();
        Fg->setFocus();
        return;
    }
    const std::optional<double> amount = commissionOf(code, QStringLiteral("Key Press "));
    if (!amount || *amount == 0) return;
    setLineCell(row, colCommCode, code);
    setLineCell(row, colCommAmt, QString::number(*amount));
    moveRight(Fg);
    cmbComm->Close();
    Fg->setFocus();
}

// False keeps the focus in the list: the code is not in the masters.
bool FrmSalCounterTP::cmbComm_Validate() {
    const int row = Fg->Row();
    const QString code = cmbComm->currentText();
    if (code.isEmpty()) {
        setLineCell(row, colCommAmt, QString());
        setLineCell(row, colCommCode, QString());
        return true;
    }
    const std::optional<double> amount = commissionOf(code, QStringLiteral("Validating "));
    if (!amount || *amount == 0) return false;
    if (!blnCommitted) setLineCell(row, colCommCode, code);
    setLineCell(row, colCommAmt, QString::number(*amount));
    return true;
}

}  // namespace sales::counter
