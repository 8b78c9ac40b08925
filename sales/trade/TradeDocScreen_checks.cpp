// The checks of the trade document screens before a save: the date held in
// the financial year, the due date set again from the days, then the
// document's checks in their order; the first that fails is told and its
// control (or line) takes the focus.

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/trade_checks.h"
#include "sales/trade/trade_lines.h"

namespace sales::trade {

using platform::vb::Val;

// The failing line becomes current without the row check of a move.
void TradeDocScreen::focusLine(int row) {
    if (row > 0) {
        restoring_ = true;
        Fg->setRow(row);
        restoring_ = false;
        lngCurRow = row;
    }
    Fg->setFocus();
}

// Days whose due date the picker cannot hold are refused, when the box is
// left and at the save.
bool TradeDocScreen::dueDaysFit(double days) {
    return core::DueDaysFit(days, DTPDate->date(), DTPDueDate->maximumDate());
}

// The header's figures typed or pasted, read whole as every figure is: the
// due days a whole count (below zero when the due date was picked before
// the document's, which the document's checks refuse) whose due date the
// picker holds, the freight 0 or more. Each box then shows the figure as it
// is kept (the freight to the paisa); a refused one keeps the focus.
bool TradeDocScreen::headerFiguresTaken(double* dueDays) {
    double days = 0;
    if (TxtDueDays &&
        (!core::TakeTypedFigure(TxtDueDays->text(), core::FigureRule::SignedWholeCount, &days) ||
         !dueDaysFit(days))) {
        TxtDueDays->setFocus();
        return false;
    }
    double freight = 0;
    if (TxtFrieghtValue &&
        !core::TakeTypedFigure(TxtFrieghtValue->text(), core::FigureRule::NotNegative, &freight)) {
        TxtFrieghtValue->setFocus();
        return false;
    }
    if (TxtDueDays && !TxtDueDays->text().trimmed().isEmpty())
        TxtDueDays->setText(QString::number(static_cast<qint64>(days)));
    if (TxtFrieghtValue && !TxtFrieghtValue->text().trimmed().isEmpty())
        TxtFrieghtValue->setText(core::FmtAmt(freight, 2));
    *dueDays = days;
    return true;
}

bool TradeDocScreen::ChkBeforeSave() {
    // The date is brought into the year first: the due days are held to
    // the last due date from the date the document is saved with.
    const bool quotation = profile().kind == TradeKind::Quotation;
    if (!quotation) DTPDate_Validate();
    double dueDays = 0;
    if (!headerFiguresTaken(&dueDays)) return false;
    if (quotation)
        txtGrid->hide();
    else if (DTPDueDate)
        DTPDueDate->setDate(DTPDate->date().addDays(static_cast<qint64>(dueDays)));
    int refusedRow = 0;
    if (!TradeFiguresTaken(doc_, &refusedRow)) {
        if (refusedRow > 0) focusLine(refusedRow);
        return false;
    }
    TradeCheckInput in;
    in.doc = &doc_;
    in.partyTag = platform::Tag(TxtParty);
    in.partyIsAccount = IsAccount(static_cast<qint32>(Val(in.partyTag)));
    in.docNo = TxtDocNo->text();
    if (txtActCode) {
        in.salesActTag = platform::Tag(txtActCode);
        in.salesActVisible = !txtActCode->isHidden();
    }
    in.cash = optCash && optCash->isChecked();
    if (TxtDcNo) in.dcTag = platform::Tag(TxtDcNo);
    in.gross = LblGross ? Val(LblGross->text()) : 0;
    in.net = Val(LblNet->text());
    in.docDate = DTPDate->date();
    in.dueDate = DTPDueDate ? DTPDueDate->date() : DTPDate->date();
    in.dueDateVisible = DTPDueDate && !DTPDueDate->isHidden();

    const TradeCheckResult check = CheckTradeDoc(in);
    if (check.salesActDefaulted) platform::SetTag(txtActCode, QStringLiteral("2"));
    if (check.ok) return true;
    platform::MsgBox(check.message, platform::vbInformation + platform::vbOKOnly, check.title);
    switch (check.focus) {
        case CheckFocus::Party:
            TxtParty->setFocus();
            break;
        case CheckFocus::DocNo:
            TxtDocNo->setFocus();
            break;
        case CheckFocus::SalesAccount:
            txtActCode->setFocus();
            break;
        case CheckFocus::PartyList:
            CmbParty->setFocus();
            break;
        case CheckFocus::DueDate:
            DTPDueDate->setFocus();
            break;
        case CheckFocus::Grid:
            focusLine(check.row);
            break;
        case CheckFocus::None:
            break;
    }
    return false;
}

}  // namespace sales::trade
