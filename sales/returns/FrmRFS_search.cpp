// Finding saved returns on the return window: F9 through the document
// search, and Page Up and Page Down in the prefix box stepping through the
// returns of the prefix's series in the order they were saved.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "sales/return_boxes.h"
#include "sales/returns/FrmRFS.h"
#include "sales/returns/return_load.h"

namespace sales::returns {

using core::ctx;
using platform::MsgBox;

namespace {

void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls) w->setEnabled(enabled);
}

}  // namespace

// A search cancelled shows the return on hand again, or starts a new one
// numbered in the series of the empty prefix when there is none.
void FrmRFS::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    const DocNumber shown = ReadDocNumber(lngTrnId);
    TxtDocNo->setText(shown.docNo);
    TxtDocPrefix->setText(shown.docPref);
    blnNew = false;
    if (const qint32 chosen = SearchSavedDocument(this, intRFSDocId_, settings_.intTaxSys))
        lngTrnId = chosen;
    blnDisplayed = false;
    DispDoc(lngTrnId);
    blnDisplayed = true;
    enableAll({CmdEdit, CmdSearch, CmdPrint, CmdClose, CmdCancel, cmdNewBill, Fg}, true);
}

void FrmRFS::cmdUp_Click() {
    walkSeries(true);
}

void FrmRFS::cmdDown_Click() {
    walkSeries(false);
}

void FrmRFS::walkSeries(bool up) {
    if (blnNavOpen_) {
        const WalkStep step = StepOfWalk(navIndex_, static_cast<int>(rsNav_.size()), up);
        if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
        navIndex_ = step.index;
    } else {
        platform::db::Result read;
        rsNav_ = ReadSeriesBills(
            {ctx().intNewId, ctx().intOldId, intRFSDocId_, TxtDocPrefix->text().trimmed()}, &read);
        if (!read) {
            InfoBox(QStringLiteral("Displaying "), read.error());
            return;
        }
        if (rsNav_.isEmpty()) {
            MsgBox(QStringLiteral("No records"), platform::vbInformation,
                   QStringLiteral("Search Bill"));
            core::ClearForm(this);
            SetDefault();
            if (!up) CmdNew_Click();
            return;
        }
        blnNavOpen_ = true;
        navIndex_ = StartOfWalk(rsNav_, TxtDocNo->text(), up);
    }
    showNavReturn(rsNav_[navIndex_].spId);
    enableAll({CmdEdit, CmdPrint}, true);
    if (!up) CmdDelete->setEnabled(true);
    chkTaxInvoice->setEnabled(false);
}

// A return of the series shown locked, the walk kept open: the prefix box
// and the arrows go on stepping.
void FrmRFS::showNavReturn(qint32 spId) {
    platform::db::Result read;
    const LoadedReturn loaded = LoadSavedReturn(spId, settings_.intTaxSys, &read);
    if (!read) InfoBox(QStringLiteral("Displaying "), read.error());
    if (!loaded.found) return;
    core::LockForm(this);
    lngTrnId = lngTemp = loaded.header.spId;
    links_ = ReadReturnLinks(lngTrnId);
    showHeader(loaded.header);
    showLoadedLines(loaded.lines, true);
    CalcTotalRFs();
    blnNew = false;
    enableAll({TxtDocPrefix, cmdUp, cmdDown}, true);
    enableAll({CmdSaveNext, CmdSave, CmdsavePrint}, false);
}

}  // namespace sales::returns
