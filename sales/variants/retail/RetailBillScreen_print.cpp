// Printing on the retail bill screens: the text bill of the bill shown, the
// Print command (the counter bill's print dialog), and the print that
// follows Save & Print (the counter bill's by the company's format number).

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/footer_boxes.h"
#include "core/formatting.h"
#include "core/ui/modal_screen.h"
#include "platform/vb_format.h"
#include "printing/format_catalogue.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_print.h"

namespace sales::retail {

using platform::vb::Val;

void RetailBillScreen::connectPrint() {
    connect(CmdPrint, &QPushButton::clicked, this, &RetailBillScreen::CmdPrint_Click);
}

// The footer is printed as the bill keeps it: each box's figure as it
// shows once left, which the save stores, whatever its text still reads.
RetailPrintView RetailBillScreen::printView() const {
    const core::FooterBoxes& footer = doc_.footer;
    RetailPrintView view;
    view.prefix = TxtDocPrefix->text();
    view.number = TxtDocNo->text();
    view.date = DTPDate->date();
    view.partyCode = TxtParty->text();
    view.partyName = CmbParty->currentText();
    view.doc = &doc_;
    view.discText = core::FmtAmt(footer.num(core::fbDiscVal), 2);
    view.addOthVal = footer.num(core::fbAOVal);
    view.lessOthVal = footer.num(core::fbLOVal);
    view.addOthRmk = TxtAORmk ? TxtAORmk->text() : QString();
    view.narration = txtRmk->text();
    view.roundNet = Val(lblRoundNet->text());
    view.words = lblAmtTxt->text();
    return view;
}

bool RetailBillScreen::PrintTextBill() {
    return PrintRetailTextBill(*profile_, printView());
}

// The bill shown, by its saved prefix and number; the counter bill hands it
// to the print dialog.
void RetailBillScreen::CmdPrint_Click() {
    if (!CmdPrint->isEnabled()) return;
    putBackShownNumber();
    core::WorkingContext& c = core::ctx();
    c.intDocId = profile_->lines.docId;
    c.lngCurTrnId = lngTrnId;
    if (profile_->alwaysNewBill)
        core::ShowScreenModal(QStringLiteral("RptSales"), this);
    else
        PrintTextBill();
}

// After a committed save: the text bill of the screen, or on the counter
// bill the company's format for its cash bills, its own text bill made from
// the bill as saved (the save's id in lngCurTrnId).
void RetailBillScreen::PrintAfterSave() {
    if (!profile_->alwaysNewBill) {
        PrintTextBill();
        return;
    }
    core::WorkingContext& c = core::ctx();
    c.intDocId = profile_->lines.docId;
    const qint32 saved = c.lngCurTrnId;
    printing::PrintRequest request;
    request.printButton = false;
    request.ownBill = [this, saved] { PrintSavedRetailBill(*profile_, saved); };
    printing::PrintDocumentInTextMode(QLatin1Char('E'), request);
}

}  // namespace sales::retail
