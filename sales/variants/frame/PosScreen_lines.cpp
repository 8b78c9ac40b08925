// The point-of-sale screens' lines: the grid shows them and the line editing
// (sales/counter/line_grid_editor) works on them through the window's column
// table; the common window computes no tax on its lines.

#include <QComboBox>
#include <QDateEdit>

#include "core/context.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"
#include "sales/stock_issue.h"
#include "sales/variants/frame/PosScreen.h"

namespace sales::variants {

using core::ctx;

// The rows below move up and keep their serial numbers; the last row goes.
void PosScreen::DelGridRow(int row, int lastRow, int lastCol) {
    for (int r = row; r <= lastRow; ++r)
        for (int col = 1; col <= lastCol; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    Fg->setRows(Fg->Rows() - 1);
    LineChanged();
}

void PosScreen::putLine(int row, const BillLine& line) {
    for (int col = 1; col < Fg->Cols(); ++col) {
        const int lineCol = PosLineColumn(window_, col);
        if (lineCol >= 0) Fg->setTextMatrix(row, col, line.text(lineCol));
    }
}

void PosScreen::removeLineRow(int row) {
    DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
}

void PosScreen::addEntryRow() {
    Fg->setRows(Fg->Rows() + 1);
    Fg->setTextMatrix(Fg->Rows() - 1, 0, QString::number(Fg->Rows() - 1));
}

LineRequest PosScreen::lineRequest() const {
    LineRequest request;
    request.date = DTPDate->date();
    request.docId = mode_.docId;
    request.actId = lngActId_;
    request.taxSys = lineSettings().taxSys;
    request.rateType = lineSettings().rateType;
    request.rateMethod = settings_.strRateMethod;
    request.newId = ctx().intNewId;
    request.oldId = ctx().intOldId;
    return request;
}

// The common window has no tax and no rate type, takes a renamed product's
// code and refuses a rate below the purchase rate.
LineEntrySettings PosScreen::lineSettings() const {
    const bool commonWindow = window_ == PosWindow::CommonWindow;
    LineEntrySettings s;
    s.codeStyle = settings_.strCodeStyle;
    s.taxSys = commonWindow ? 0 : settings_.intTaxSys;
    s.rateChgPwd = settings_.intRatePass;
    s.rateType = commonWindow ? 1 : rateType();
    s.checksStock = IssueChecksStock(settings_.intNegStk, mode_.docId);
    s.negStk = settings_.intNegStk;
    s.anyFirm = commonWindow;
    s.refusesBelowLanding = commonWindow;
    s.taxOnDiscounted = true;
    return s;
}

int PosScreen::rateType() const {
    const int type = static_cast<int>(platform::vb::Val(cmbRateType->currentText().trimmed()));
    return type > 0 ? type : 1;
}

}  // namespace sales::variants
