/*
 * Adapts the shared point-of-sale screen to the common window by supplying its captions, its party
 * list and its name lookup. The base's load() calls these overrides in a fixed order, building the
 * captions before they are laid out.
 */
#include "sales/variants/common_window/FrmSalCW.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "core/context.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/counter_lists.h"

namespace sales::variants {

namespace db = platform::db;

FrmSalCW::FrmSalCW(int decide, QWidget* parent)
    : PosScreen(PosWindow::CommonWindow, decide, parent) {
    setObjectName(QStringLiteral("FrmSalCW"));
    // load() calls virtual methods, which reach this class's overrides only once the base
    // constructor has finished, so it is called here.
    load();
}

// Its captions differ, and it has no charge accounts, rate type or line tax.
void FrmSalCW::buildOwnControls() {
    Label12_7 = makeLabel(this, "Label12_7", QStringLiteral("&Amount Received :"));
    Label12_6 = makeLabel(this, "Label12_6", QStringLiteral("Amount Returned :"));
    Label12_4 = makeLabel(this, "Label12_4", QStringLiteral("Balance :"));
    Label13_1->setText(QStringLiteral("Net Amount"));
    lblTotQty->setText(QStringLiteral("Total Quantity :"));
    lblAddOth->setText(QStringLiteral("Add Other"));
    // Hidden rather than left out, because the shared code still uses them: SetNewBill, for one,
    // selects an entry in cmbRateType.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbDiscAct, cmbAddOthAct, cmbPrdTax,
                                                      cmbRateType, lblRateType, LabTemp})
        w->hide();
}

void FrmSalCW::layOutOwnControls() {
    addControlRow({Label12_7, txtAmtRec, Label12_6, lblAmtRet, Label12_4, lblBalance});
}

ItemList FrmSalCW::partyItems(db::Result* result) {
    return ReadCustomers(result);
}

qint32 FrmSalCW::typedPartyId(const QString& text, db::Result* result) {
    return FindContactByListName(text, core::ctx().intNewId, result);
}

// A master closed without saving adds nothing: the bill keeps its customer.
bool FrmSalCW::customerKeptWithoutMaster() {
    // The customer's id is the tag of TxtParty. If the list has no such id, findData gives -1 and
    // the walk-in customer is taken instead.
    const int kept = CmbParty->findData(platform::Tag(TxtParty).toInt());
    if (kept < 0) {
        selectWalkIn();
        return true;
    }
    CmbParty->setCurrentIndex(kept);
    return true;
}

bool FrmSalCW::passesOnAfterCode(const QWidget* control) const {
    return control == CmbParty || PosScreen::passesOnAfterCode(control);
}

// Only the captions are hidden here, as SetTfrOutLayout has already hidden the figures beside
// them.
void FrmSalCW::hideForTransferOut() {
    for (QLabel* caption : {Label12_7, Label12_6, Label12_4}) caption->hide();
}

}  // namespace sales::variants
