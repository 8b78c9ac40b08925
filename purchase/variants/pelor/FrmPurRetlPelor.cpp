#include "purchase/variants/pelor/FrmPurRetlPelor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/doc_store.h"
#include "purchase/party_lookup.h"
#include "purchase/save/purchase_save.h"
#include "purchase/variants/pelor/pelor_saved.h"

namespace purchase::pelor {

namespace {

// The live window's controls this screen does not have: cash or credit, the
// transfer location, job work, the exchange files and the line totals of
// amount, discounts and tax.
const char* const kOtherControls[] = {
    "Frame1",         "lblTfrto",       "cmbToLoc",     "lblMsg",        "lblServiceType",
    "cmbServiceType", "lblEngineer",    "txtEngineer",  "lblDeliveryDt", "DTPDispDt",
    "cmdExport",      "cmdImport",      "lblPrdAmtCap", "lblPrdAmt",     "lblPrdDisc1Cap",
    "lblPrdDisc1",    "lblPrdDisc2Cap", "lblPrdDisc2",  "lblPrdTaxCap",  "lblPrdTax",
};

}  // namespace

FrmPurRetlPelor::FrmPurRetlPelor(int mode, QWidget* parent)
    : FrmPurRetl(PelorLayoutOf(mode).docType > 0 ? mode : 0, 0, 0, parent),
      layout_(PelorLayoutOf(mode)) {
    setObjectName(QStringLiteral("FrmPurRetlPelor"));
    hideOtherWindowsControls();
    applyGrid();
    applyFooter();
    UseTaxTypeNames(PelorTaxTypes());
    PurOptions& rules = calcOptionsToSet();
    // A typed less-other value and its percentage invert each other.
    rules.lessOtherAfterAddOther = true;
    // Mark-up on the purchase rate, no sale rate under the landing rate, and
    // a new line keeps the mark-up of its product's entry unless the company
    // names a default method.
    rules.markUpOnPurRate = true;
    rules.saleRateUnderLandingRefused = true;
    rules.methodOnlyByOption = true;
    // Bar codes under styles 5 and 6 alone, found among this year's lines.
    lineEntry().context.yearLinesOnly = true;
    // A code sold at a counter refuses the delete, a deleted purchase's
    // codes stay in the code database, and a failed save is told by its own
    // box alone.
    docCommandRulesToSet() = {true, true, false};
    // The live window resets before it knows its document type; this screen
    // opens on the prefix of the mode's latest document, as every reset
    // after it gives.
    if (CurDocId() > 0)
        TxtDocPrefix->setText(LatestPrefix(core::ctx().intNewId, core::ctx().intOldId, CurDocId()));
    if (layout_.docType == 0) disconnectSaves();
    keepF12ToItsButton();
}

// F12 is the save button's key: while the button rests (a waiting screen or
// a shown document) the key does nothing.
void FrmPurRetlPelor::keepF12ToItsButton() {
    for (QShortcut* key : findChildren<QShortcut*>()) {
        if (key->key() != QKeySequence(Qt::Key_F12)) continue;
        disconnect(key, &QShortcut::activated, nullptr, nullptr);
        connect(key, &QShortcut::activated, this, [this] {
            if (CmdSave->isEnabled() && !CmdSave->isHidden()) CmdSave->click();
        });
    }
}

// A mode the screen does not know saves nothing: its save buttons do
// nothing at all.
void FrmPurRetlPelor::disconnectSaves() {
    for (QPushButton* save : {CmdSave, CmdsavePrint})
        disconnect(save, &QPushButton::clicked, nullptr, nullptr);
}

void FrmPurRetlPelor::hideOtherWindowsControls() {
    for (const char* name : kOtherControls)
        if (auto* control = findChild<QWidget*>(QLatin1String(name))) control->hide();
}

// The grid is its own: 36 columns over the document's lines (no balance
// stock, label count or import columns), its headings and hidden columns.
void FrmPurRetlPelor::applyGrid() {
    QList<int> docCols;
    for (const PelorColumn& column : PelorColumns()) docCols << column.docCol;
    UseGridColumns(docCols, PelorFormatString());
    for (int col : PelorHiddenColumns(intDecide)) Fg->setColWidth(col, 0);
    Fg->setTextMatrix(0, pcCode, PelorCodeHeading(settings().intCodeStyle));
    Fg->setTextMatrix(1, pcSr, QStringLiteral("1"));
    NoteShownColumns();
}

// "S.Tax " never shows; the add-other and less-other lists only where their
// fields do (the screen's activation keeps them in step).
void FrmPurRetlPelor::applyFooter() {
    for (QWidget* tax : std::initializer_list<QWidget*>{lblTax_0, TxtSTaxRate, TxtSTaxVal})
        tax->hide();
    if (layout_.footerLists) return;
    for (QWidget* other : std::initializer_list<QWidget*>{Label12_2, TxtAORate, TxtAOVal,
                                                          lblLessOth_3, TxtLORate, TxtLOVal})
        other->hide();
    Form_Activate();
}

bool FrmPurRetlPelor::SavePurDoc() {
    return saveWith(
        [](const PurDocument& doc, const PurSaveHeader& head, const PurSaveState& state) {
            return purchase::SavePurDoc(doc, head, state, PelorPurchaseRules(), {});
        });
}

SavedDoc FrmPurRetlPelor::LoadShownDoc(qint32 spId) const {
    return LoadPelorDoc(spId, settings().intCodeStyle);
}

const PurSaveRules& FrmPurRetlPelor::saveRules() const {
    return PelorRulesOf(CurDocId());
}

bool FrmPurRetlPelor::SaveBarPrnDoc() {
    return saveWith(
        [](const PurDocument& doc, const PurSaveHeader& head, const PurSaveState& state) {
            return purchase::SavePurDoc(doc, head, state, PelorBarPrnRules(), {});
        });
}

bool FrmPurRetlPelor::SaveConvDoc() {
    return saveWith(
        [](const PurDocument& doc, const PurSaveHeader& head, const PurSaveState& state) {
            return purchase::SaveConvDoc(doc, head, state, PelorConversionRules());
        });
}

bool FrmPurRetlPelor::CmbParty_Validate() {
    const QString name = CmbParty->currentText();
    platform::db::Result read;
    if (!name.trimmed().isEmpty() && PartyOfName(name, &read) <= 0 && read) {
        platform::MsgBox(QStringLiteral("There is no account with this name!"),
                         platform::vbExclamation, QStringLiteral("Search message"));
        return false;
    }
    return FrmPurRetl::CmbParty_Validate();
}

}  // namespace purchase::pelor
