// The header of the basic purchase screen: the prefix's next number, the
// document date kept in the year with its due date, the due days, and the
// supplier by code or name. The apostrophe is never typed into the prefix
// or the supplier's code and name.

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/add_new_party.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_check.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/tags.h"
#include "purchase/party_lookup.h"
#include "purchase/variants/basic_header.h"
#include "purchase/variants/frame/BasicPurScreen.h"

namespace purchase::variants {

using platform::MsgBox;

void BasicPurScreen::connectHeader() {
    for (QWidget* box : std::initializer_list<QWidget*>{TxtDocPrefix, TxtDocNo, TxtParty, CmbParty,
                                                        CmbParty->lineEdit(), txtDueDays})
        box->installEventFilter(this);
    // Cancel and Close leave a box without checking it.
    auto checked = [this] { return !core::FocusIsOnOneOf({CmdCancel, CmdClose}); };
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this, checked] {
        if (TxtDocPrefix->isEnabled() && checked()) TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this, checked] {
        if (TxtDocNo->isEnabled() && checked()) TxtDocNo_Validate();
    });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this, checked] {
        if (checked()) DTPDate_Validate();
    });
    connect(txtDueDays, &QLineEdit::textChanged, this, [this] {
        if (showing_) return;
        showing_ = true;
        DTPDueDate->setDate(DueDateOf(DTPDate->date(), txtDueDays->text()));
        showing_ = false;
    });
    connect(DTPDueDate, &QDateEdit::dateChanged, this, [this] {
        if (showing_) return;
        showing_ = true;
        txtDueDays->setText(QString::number(DueDaysOf(DTPDate->date(), DTPDueDate->date())));
        showing_ = false;
    });
    // Each box checks only what the user typed: one passed as it was
    // changes nothing.
    for (const core::TypedBox& t : typedBoxes())
        platform::ValidateOnLeave(t.field, [this, t, checked] {
            return !checked() || core::CheckLeftTyped(t, {CmdSave, CmdsavePrint});
        });
    connect(CmbParty, &QComboBox::activated, this,
            [this] { core::CheckChosenItem(CmbParty, [this] { return CmbParty_Validate(); }); });
    platform::DropDownOnFocus(CmbParty);
    if (!design_.copiesGrn) return;
    for (QWidget* box : std::initializer_list<QWidget*>{txtGRNNo, TxtOrderNo})
        box->installEventFilter(this);
}

// The supplier's code and name, and the note a voucher is made from, each
// check only what the user typed.
QList<core::TypedBox> BasicPurScreen::typedBoxes() {
    QList<core::TypedBox> boxes = {
        {TxtParty, TxtParty, [this] { return TxtParty_Validate(); }},
        {CmbParty->lineEdit(), CmbParty, [this] { return CmbParty_Validate(); },
         [this] { return !core::ListShowsItem(CmbParty, party_.id()); }},
    };
    if (design_.copiesGrn)
        boxes.append(
            {txtGRNNo, txtGRNNo, [this] { return txtGRNNo_Validate(); }, {}, &notesCopied_});
    return boxes;
}

void BasicPurScreen::TxtDocPrefix_Validate() {
    walk_.Close();
    const core::WorkingContext& c = core::ctx();
    TxtDocNo->setText(
        QString::number(NextNumber(c.intNewId, c.intOldId, design_.docId, TxtDocPrefix->text())));
}

void BasicPurScreen::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
    if (!design_.dueDateFollowsDate) return;
    showing_ = true;
    DTPDueDate->setDate(DueDateOf(DTPDate->date(), txtDueDays->text()));
    showing_ = false;
}

bool BasicPurScreen::TxtParty_Validate() {
    const SupplierFound found = SupplierByCode(core::ctx().intNewId, TxtParty->text());
    if (found.outcome == SupplierOutcome::Empty) return true;
    if (found.outcome == SupplierOutcome::Found) {
        party_.choose(found.actId);
        core::SelectComboId(CmbParty, found.actId);
        CmbParty->setEditText(found.name);
        return true;
    }
    MsgBox(QStringLiteral("There is no party with this code."));
    if (found.outcome == SupplierOutcome::NotParty) {
        party_.clear();
        CmbParty->setEditText(QString());
    }
    return false;
}

bool BasicPurScreen::CmbParty_Validate() {
    // The item chosen is taken by its account, never looked up again by its
    // name, which another account may share.
    const SupplierFound found = core::ChosenOrNamed(
        CmbParty, SupplierOfAccount,
        [](const QString& name) { return SupplierByName(core::ctx().intNewId, name); });
    if (found.outcome == SupplierOutcome::Empty) {
        TxtParty->clear();
        party_.clear();
        return true;
    }
    if (found.outcome != SupplierOutcome::Found && design_.addsParty)
        return offerNewParty(found.outcome);
    if (found.outcome == SupplierOutcome::NoAccount) {
        MsgBox(QStringLiteral("There is no account with this name!"), platform::vbExclamation,
               QStringLiteral("Search message"));
        return false;
    }
    if (found.outcome == SupplierOutcome::NotParty) {
        MsgBox(QStringLiteral("There is no party with this name."));
        TxtParty->clear();
        party_.clear();
        return false;
    }
    if (blnAddingParty) addPartyToList(CmbParty->currentText().trimmed().toUpper(), found.actId);
    blnAddingParty = false;
    TxtParty->setText(found.code);
    party_.choose(found.actId);
    return true;
}

// A name that is no party's may be added as a supplier through the account
// master; the focus stays, and the name is checked again when the list is
// left after the account's save.
bool BasicPurScreen::offerNewParty(SupplierOutcome outcome) {
    const QString name = CmbParty->currentText();
    if (MsgBox(QStringLiteral("There is no party with this name.\n Do you want to add new one?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes) {
        blnAddingParty = false;
        if (outcome == SupplierOutcome::NotParty) {
            TxtParty->clear();
            party_.clear();
        }
        return false;
    }
    blnAddingParty = true;
    core::AddNewParty(name, kSupplierGroup);
    return false;
}

// The party just added joins the list with its account.
void BasicPurScreen::addPartyToList(const QString& name, qint32 actId) {
    QStringList texts;
    QList<qint64> ids;
    for (int i = 0; i < CmbParty->count(); ++i) {
        texts << CmbParty->itemText(i);
        ids << CmbParty->itemData(i).toLongLong();
    }
    texts << name;
    ids << actId;
    core::FillComboItems(CmbParty, texts, ids);
    core::SelectComboId(CmbParty, actId);
}

// The screen's one event filter: grid keys go to the grid's handlers and
// footer keys to their box's rule; Page Up and Page Down in the prefix step
// through the series; the apostrophe never reaches the prefix, the
// supplier's code and name or the note and order numbers of a note copy, the due days and the
// number take digits only, and the product and tax lists left otherwise than by Enter take what
// they show.
bool BasicPurScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != cmbPrdTax) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Fg) return gridKey(key);
        if (const int field = footerFieldOf(watched); field >= 0) return footerKey(field, key);
        if (watched == TxtDocPrefix &&
            (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
            walk(key->key() == Qt::Key_PageUp);
            return true;
        }
        const QString text = key->text();
        if (text == QStringLiteral("'")) return true;
        if ((watched == txtDueDays || watched == TxtDocNo) && !text.isEmpty() &&
            text.at(0).isPrint() && !text.at(0).isDigit())
            return true;
    }
    if (watched == cmbPrdTax && event->type() == QEvent::KeyPress &&
        core::IsEnterKey(static_cast<QKeyEvent*>(event))) {
        cmbPrdTax_Enter(true);
        return true;
    }
    if (event->type() == QEvent::FocusOut && !blnEditorEnter) {
        // An editor left otherwise than by Enter: the product list keeps
        // the focus while its name is no product's.
        if (watched == cmbPrd && cmbPrd->isVisible() && !cmbPrd_Validate()) return true;
        if (watched == cmbPrdTax && cmbPrdTax->isVisible()) cmbPrdTax_Enter(false);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace purchase::variants
