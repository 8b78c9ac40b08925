// The counter window's line entry: a code typed or scanned into the code
// column, the checks of every value typed into a line's cells, the fill of a
// line for a product chosen by name, and the product editor over the name
// column. What a line is filled from, and its arithmetic, live in the sales
// library (product_fill, line_cells, line_amount); this file moves cells,
// shows boxes and keeps the cursor.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <functional>

#include "core/company_options.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "core/typed_numbers.h"
#include "masters/products/search/frmCodeSel.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/vb_format.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/line_amount.h"
#include "sales/line_cells.h"
#include "sales/party_lookup.h"
#include "sales/stock_issue.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

constexpr int kCreditInvoiceMode = 10;
constexpr int kQuotationMethod = 6;

const QString& kStockTitle = kStockShortTitle;

// The box of an unexpected failure in the line entry.
void validatingBox(int number, const QString& description) {
    MsgBox(QStringLiteral("Validating ") + QString::number(number) + QLatin1Char(' ') + description,
           platform::vbInformation, QStringLiteral("Information Message"));
}

void validatingBox(const db::Result& result) {
    if (!result) validatingBox(result.error().number, result.error().description);
}

// The box of a failed step of the fill and of the product editor: the
// step's tag, the description, number and source; the routine goes on.
void stepBox(const QString& tag, const db::Result& result) {
    if (result) return;
    MsgBox(tag + result.error().description + QLatin1Char(' ') +
               QString::number(result.error().number) + QLatin1Char(' ') + result.error().source,
           platform::vbExclamation, QStringLiteral("Informative message"));
}

void divisionByZeroBox(const Divided& divided) {
    if (divided.byZero) validatingBox(11, QLatin1String(kZeroDivisorText));
}

// The figure in the editor, read whole (a text the reader refuses never
// reaches the checks from the editor's Enter).
double typedValue(const QLineEdit* editor) {
    return core::ReadTypedNumber(editor->text()).value;
}

// The code, the salesman's code and the remark keep the text as typed; every
// other cell takes a figure.
bool keepsTypedText(int col) {
    return col == colRetlCode || col == colSManCode || col == colRemark;
}

// The Right key on the grid: the next column shown, if any.
void moveToNextShownCol(platform::FlexGrid* grid) {
    for (int next = grid->Col() + 1; next < grid->Cols(); ++next)
        if (grid->ColWidth(next) > 0) {
            grid->setCol(next);
            return;
        }
}

// The batch chooser reads the typed code and answers with the chosen CDId.
class CodeSelAnswer : public products::search::CodeSelCaller {
  public:
    CodeSelAnswer(QString code, qint32* cdId) : code_(std::move(code)), cdId_(cdId) {}
    QString txtGridText() const override { return code_; }
    void setTmpSPDetId(qint32 cdId) override { *cdId_ = cdId; }

  private:
    QString code_;
    qint32* cdId_;
};

// Runs a handler on events of one control, before the control itself.
class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QEvent*)>;
    EventHook(QObject* watched, Handler handler) : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

  private:
    Handler handler_;
};

}  // namespace

void FrmSalCounterTP::connectScan() {
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this,
            &FrmSalCounterTP::txtGrid_Enter);
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, &FrmSalCounterTP::cmbPrd_Enter);
    // Number columns take only ".", "/" and the digits.
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this] { txtGrid->setAmountOnly(KindOfColumn(Fg->Col()) == ColKind::Number); });
    new EventHook(cmbPrd, [this](QEvent* e) {
        if (e->type() == QEvent::FocusIn) {
            // Back from its own list the box keeps what is typed in it.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (!refocusPrd_ && reason != Qt::PopupFocusReason) cmbPrd_GotFocus();
            refocusPrd_ = false;
            return false;
        }
        // Nothing is checked while the window closes or for Cancel and Close.
        if (e->type() != QEvent::FocusOut || closingPrd_ || unloaded_ || cmbPrd->isHidden() ||
            validationSkipped())
            return false;
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // The list's own drop-down taking the focus is not leaving the name.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            QApplication::activePopupWidget())
            return false;
        if (cmbPrd_Validate()) return false;
        // The name stays to be answered: the focus comes back to the editor.
        refocusPrd_ = true;
        QMetaObject::invokeMethod(
            cmbPrd, [this] { cmbPrd->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return true;
    });
}

// ---- The cell editor ----------------------------------------------------------

void FrmSalCounterTP::txtGrid_Enter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    blnCommitted = true;
    if (txtGrid->text().isEmpty()) {
        ChkGridCell(col);
        if (col == colRemark) Fg->setTextMatrix(row, col, QString());
        txtGrid->Close();
        return;
    }
    footer_.editBox = core::kLineChanged;
    if ((!keepsTypedText(col) && !core::TakeTypedNumber(txtGrid->text())) || !ChkGridCell(col)) {
        txtGrid->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString text = txtGrid->text();
    if (text.isEmpty()) {  // a repeated scan went to an earlier line
        txtGrid->Close();
        return;
    }
    const double value = typedValue(txtGrid);
    if (keepsTypedText(col))
        Fg->setTextMatrix(row, col, text);
    else if (col == colQty)
        Fg->setTextMatrix(row, col, PlainNumber(value));
    else if (col != colRate || rateType() == 1)  // other rate types keep their own rate
        Fg->setTextMatrix(row, col, core::FmtAmt(value, 2));
    putGridLine(row, gridLine(row));
    txtGrid->clear();
    txtGrid->Close();
    moveAfterEntry(col);
}

// After a code, rate or amount the cursor goes to the next line's first
// column when the company asks so and there is no commission to enter;
// otherwise it moves right. After a code the next line is the entry line: a
// code that corrected an earlier line must not send the next scan onto the
// filled line below it.
void FrmSalCounterTP::moveAfterEntry(int col) {
    const bool lineEnd = col == colRetlCode || col == colRate || col == colAmount;
    if (!lineEnd || Fg->ColWidth(colCommCode) > 0) {
        moveToNextShownCol(Fg);
        return;
    }
    if (core::AdvancedCursorMovement(settings_.strCurMove)) {
        for (int first = Fg->FixedCols(); first < Fg->Cols(); ++first)
            if (Fg->ColWidth(first) > 0) {
                Fg->setCol(first);
                break;
            }
        const int next = col == colRetlCode ? entryRow() : Fg->Row() + 1;
        if (next > 0 && next < Fg->Rows()) Fg->setRow(next);
        return;
    }
    Fg->setCol(col + 1);
    moveToNextShownCol(Fg);
}

// The first line with no product (the bill's empty last line), or -1.
int FrmSalCounterTP::entryRow() const {
    for (int row = 1; row < Fg->Rows(); ++row)
        if (Fg->TextMatrix(row, colPrdId).isEmpty()) return row;
    return -1;
}

bool FrmSalCounterTP::ChkGridCell(int col) {
    switch (col) {
        case colRetlCode:
            return ChkBarCode();
        case colQty:
            return ChkQty();
        case colMRP:
            return ChkMRP();
        case colRate:
            return ChkRate();
        case colDiscRate:
            return ChkDiscRate();
        case colDiscVal:
            return ChkDiscVal();
        case colTaxRate:
            return ChkTaxRate();
        case colTaxVal:
            return ChkTaxVal();
        case colSManCode:
            return ChkSalMan();
        case colAmount:
            return ChkAmount();
        default:
            return true;
    }
}

// ---- The line and the bill it belongs to ---------------------------------------

BillLine FrmSalCounterTP::gridLine(int row) const {
    BillLine line;
    for (int col = 0; col < kGridCols; ++col) line.set(col, Fg->TextMatrix(row, col));
    return line;
}

// The grid shows the document's lines: both take the line.
void FrmSalCounterTP::putGridLine(int row, const BillLine& line) {
    for (int col = 1; col < kGridCols; ++col)
        if (Fg->TextMatrix(row, col) != line.text(col)) Fg->setTextMatrix(row, col, line.text(col));
    while (doc_.lines.size() < row) doc_.lines.append(BillLine{});
    doc_.lines[row - 1] = gridLine(row);
}

// A line worked out from a typed figure is kept only while its figures, and
// the total of the bill's lines with it, are figures a bill may keep;
// otherwise the box says so and the line stays as it was.
bool FrmSalCounterTP::lineFits(int row, const BillLine& line) {
    QList<BillLine> lines = doc_.lines;
    while (lines.size() < row) lines.append(BillLine{});
    lines[row - 1] = line;
    if (LineFiguresFit(line) && LinesTotalFits(lines)) return true;
    core::TellFigureTooLarge();
    return false;
}

int FrmSalCounterTP::rateType() const {
    return static_cast<int>(platform::vb::Val(cmbRateType->currentText().trimmed()));
}

LineRequest FrmSalCounterTP::lineRequest() const {
    LineRequest r;
    r.date = DTPDate->date();
    r.rateType = rateType();
    r.docId = intCurDocId_;
    r.actId = doc_.header.actId;
    r.rateMethod = settings_.strRateMethod;
    r.taxSys = settings_.intTaxSys;
    r.newId = ctx().intNewId;
    r.oldId = ctx().intOldId;
    return r;
}

// Stock is checked in the issuing modes while the company refuses or asks.
bool FrmSalCounterTP::checksStock() const {
    return IssueChecksStock(settings_.intNegStk, intCurDocId_);
}

// A quantity above the stock is refused (option 1) or asked about (2).
bool FrmSalCounterTP::stockAllows(double qty, double stock, const QString& title) {
    return StockAllowsIssue(qty, stock, settings_.intNegStk, title);
}

void FrmSalCounterTP::showLastItem(int row) {
    txtBarCode->setText(Fg->TextMatrix(row, colRetlCode));
    lblPrdName->setText(Fg->TextMatrix(row, colPrdName));
    lblPrdQty->setText(Fg->TextMatrix(row, colQty));
    lblMRP->setText(Fg->TextMatrix(row, colMRP));
    lblRate->setText(Fg->TextMatrix(row, colRate));
}

void FrmSalCounterTP::warnRateAboveMRP(int row) {
    if (Fg->ColWidth(colMRP) < 1) return;
    if (core::NumVal(Fg->TextMatrix(row, colRate)) > core::NumVal(Fg->TextMatrix(row, colMRP)))
        MsgBox(QStringLiteral("Selling rate is more than MRP...!"), platform::vbInformation,
               QStringLiteral("Selling rate is more than MRP"));
}

// The grid always ends with an empty line to enter the next product on.
void FrmSalCounterTP::keepEmptyLastLine() {
    const int last = Fg->Rows() - 1;
    if (Fg->TextMatrix(last, colPrdId).isEmpty()) return;
    Fg->setRows(last + 2);
    Fg->setTextMatrix(last + 1, colSrNo, QString::number(last + 1));
    while (doc_.lines.size() < last + 1) doc_.lines.append(BillLine{});
    doc_.renumber();
}

// ---- Bar-code entry ---------------------------------------------------------------

bool FrmSalCounterTP::ChkBarCode() {
    const int row = Fg->Row();
    const QString code = txtGrid->text();
    if (code.isEmpty()) {
        Fg->setTextMatrix(row, colRetlCode, QString());
        Fg->setTextMatrix(row, colPrdName, QString());
        blnCommitted = false;
        if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
        return true;
    }
    const QString style = settings_.strCodeStyle;
    if ((style == QLatin1String("1") && code.size() != 14) ||
        (style == QLatin1String("4") && code.size() != 7)) {
        MsgBox(style == QLatin1String("1") ? QStringLiteral("Enter 14 digit code.")
                                           : QStringLiteral("Enter 7 digit code."),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    if (settings_.strScanAddQty != QLatin1String("1")) {
        const int matched = earlierLineOfCode(row, code);
        if (matched > 0) return addOneToScanned(matched, row);
    }
    CodeBatch batch;
    if (!chooseBatch(code, &batch)) return false;
    db::Result read;
    const std::optional<QString> masterName = ProductMasterName(batch.prdId, &read);
    validatingBox(read);
    if (masterName.value_or(QString()).trimmed().toUpper() != batch.prdName.trimmed().toUpper()) {
        MsgBox(QStringLiteral("This product is not of this firm."), platform::vbExclamation,
               QStringLiteral("Product not found"));
        return false;
    }
    const BatchFill fill = LookUpBatchFill(batch, lineRequest(), &read);
    validatingBox(read);
    BillLine line = gridLine(row);
    WriteBatchIdentity(line, batch, code, fill.stock);
    putGridLine(row, line);
    if (checksStock() && !stockAllows(1, fill.stock, kStockTitle)) return false;
    WriteBatchRates(line, fill, settings_.intTaxSys);
    putGridLine(row, line);
    showLastItem(row);
    warnRateAboveMRP(row);
    CalTotal();
    keepEmptyLastLine();
    blnCommitted = false;
    return true;
}

// The first earlier line holding the code (trimmed, any case); 0 when none.
int FrmSalCounterTP::earlierLineOfCode(int row, const QString& code) const {
    const QString key = code.trimmed().toUpper();
    for (int r = 1; r < row; ++r)
        if (Fg->TextMatrix(r, colRetlCode).trimmed().toUpper() == key) return r;
    return 0;
}

bool FrmSalCounterTP::addOneToScanned(int matched, int row) {
    BillLine line = gridLine(matched);
    if (checksStock()) {
        db::Result read;
        const double stock = core::GetPrdStk(
            DTPDate->date(), DTPDate->date(), static_cast<qint32>(CellNumber(line, colPrdId)),
            QLatin1String(db::cnYear), QStringLiteral("Cl"), ctx().intNewId, ctx().intOldId, &read);
        validatingBox(read);
        line.set(colBalStk, core::FmtAmt(stock, 2));
        putGridLine(matched, line);
        if (!stockAllows(CellNumber(line, colQty) + 1, stock, kStockTitle)) return false;
    }
    AddOneScanned(line, rateType(), settings_.intTaxSys);
    putGridLine(matched, line);
    showLastItem(matched);
    warnRateAboveMRP(matched);
    CalTotal();
    txtGrid->clear();
    if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
    return true;
}

// The batch of the code: the only or latest one, or the one the cashier
// picks when the code has several and the company asks for a choice.
bool FrmSalCounterTP::chooseBatch(const QString& code, CodeBatch* batch) {
    db::Result read;
    const CodeBatches found = FindCodeBatches(code, ctx().intNewId, &read);
    validatingBox(read);
    if (!found.latest) {
        MsgBox(QStringLiteral("There is no product with bar code!"), platform::vbInformation,
               QStringLiteral("Validation message"));
        return false;
    }
    if (!found.several || settings_.intHideLots == 1) {
        *batch = *found.latest;
        return true;
    }
    tmpSPDetId = 0;
    CodeSelAnswer answer(code, &tmpSPDetId);
    products::search::frmCodeSel chooser(this);
    chooser.frmCalling = &answer;
    chooser.ShowModal();
    if (tmpSPDetId < 1) {
        MsgBox(QStringLiteral("You have not selected the code"), platform::vbInformation,
               QStringLiteral("Information Message"));
        return false;
    }
    const std::optional<CodeBatch> chosen = ReadBatch(tmpSPDetId, &read);
    validatingBox(read);
    if (!chosen) return false;
    *batch = *chosen;
    return true;
}

// ---- Cell checks ----------------------------------------------------------------

bool FrmSalCounterTP::ChkQty() {
    return takeQty(Fg->Row(), typedValue(txtGrid));
}

// The line's quantity: the stock it needs, its rate by the rate type, the
// amount from that same quantity, and the totals.
bool FrmSalCounterTP::takeQty(int row, double qty) {
    BillLine line;
    if (!lineWithQty(row, qty, &line)) return false;
    putQtyLine(row, line);
    return true;
}

// The line as the quantity would make it, when the line takes it: above 0,
// within the stock, and with figures a bill may keep (a box says why not).
bool FrmSalCounterTP::lineWithQty(int row, double qty, BillLine* line) {
    if (qty <= 0) return false;
    *line = gridLine(row);
    if (checksStock()) {
        db::Result read;
        const double stock = core::GetPrdStk(
            DTPDate->date(), DTPDate->date(), static_cast<qint32>(CellNumber(*line, colPrdId)),
            QLatin1String(db::cnYear), QStringLiteral("Cl"), ctx().intNewId, ctx().intOldId, &read);
        validatingBox(read);
        if (!stockAllows(qty, stock, QStringLiteral("Validation message"))) return false;
    }
    TakeTypedQty(*line, qty, rateType(), settings_.intTaxSys);
    return lineFits(row, *line);
}

void FrmSalCounterTP::putQtyLine(int row, const BillLine& line) {
    putGridLine(row, line);
    lblPrdQty->setText(line.text(colQty));
    CalTotal();
}

bool FrmSalCounterTP::ChkMRP() {
    const int row = Fg->Row();
    const double mrp = typedValue(txtGrid);
    if (mrp <= 0) {
        MsgBox(QStringLiteral("MRP should not be zero"), platform::vbInformation,
               QStringLiteral("Control message"));
        return false;
    }
    Fg->setTextMatrix(row, colMRP, core::FmtAmt(mrp, 2));
    if (core::NumVal(Fg->TextMatrix(row, colRate)) > mrp)
        MsgBox(QStringLiteral("The MRP is less than selling rate!"), platform::vbInformation,
               QStringLiteral("Informative message"));
    putGridLine(row, gridLine(row));
    lblMRP->setText(Fg->TextMatrix(row, colMRP));
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkRate() {
    const int row = Fg->Row();
    const double rate = typedValue(txtGrid);
    if (rate <= 0) return false;
    BillLine line = gridLine(row);
    const double purRate = CellNumber(line, colLandRate);
    if (purRate > rate &&
        MsgBox(QStringLiteral("Your purchase rate is ") + core::FmtAmt(purRate, 2) +
                   QStringLiteral(" and you are selling less than it!\r\rDo you want to proceed?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2,
               QStringLiteral("Control message")) != platform::vbYes)
        return false;
    TakeTypedRate(line, rate, rateType(), settings_.intTaxSys);
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    if (Fg->ColWidth(colMRP) >= 1 && CellNumber(line, colRate) > CellNumber(line, colMRP))
        MsgBox(QStringLiteral("The selling rate is more than MRP...!"), platform::vbInformation,
               QStringLiteral("Informative message"));
    lblRate->setText(line.text(colRate));
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkDiscRate() {
    const int row = Fg->Row();
    BillLine line = gridLine(row);
    double discRate = CellNumber(line, colDiscRate);
    if (!blnSkipEntry) {
        discRate = typedValue(txtGrid);
        if (discRate < 0) return false;
        line.set(colDiscRate, core::FmtAmt(discRate, 2));
    }
    WriteDiscValFromRate(line);
    WriteLineAmount(line, settings_.intTaxSys);
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkDiscVal() {
    const int row = Fg->Row();
    const double discVal = typedValue(txtGrid);
    if (discVal < 0) return false;
    BillLine line = gridLine(row);
    const Divided divided = TakeDiscVal(line, discVal, settings_.intTaxSys);
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    divisionByZeroBox(divided);
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkTaxRate() {
    const int row = Fg->Row();
    if (core::NumVal(Fg->TextMatrix(row, colTaxType)) <= 0) {
        MsgBox(QStringLiteral("Please select the tax type."), platform::vbInformation,
               QStringLiteral("Validation message"));
        return false;
    }
    BillLine line = gridLine(row);
    TakeTaxRate(line, typedValue(txtGrid), settings_.intTaxSys);
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkTaxVal() {
    const int row = Fg->Row();
    if (core::NumVal(Fg->TextMatrix(row, colTaxType)) <= 0) {
        MsgBox(QStringLiteral("Please select the tax type."), platform::vbInformation,
               QStringLiteral("Validation message"));
        return false;
    }
    if (txtGrid->text().isEmpty()) return false;
    BillLine line = gridLine(row);
    const Divided divided = TakeTaxVal(line, typedValue(txtGrid));
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    divisionByZeroBox(divided);
    CalTotal();
    return true;
}

bool FrmSalCounterTP::ChkSalMan() {
    const int row = Fg->Row();
    const QString code = txtGrid->text();
    db::Result read;
    const qint32 actId = FindSalesmanByCode(code, ctx().intNewId, &read);
    validatingBox(read);
    if (actId > 0) {
        Fg->setTextMatrix(row, colSManId, QString::number(actId));
        putGridLine(row, gridLine(row));
        return true;
    }
    if (!code.trimmed().isEmpty())
        MsgBox(QStringLiteral("There is no Salse man with this code."), platform::vbInformation,
               QStringLiteral("Information message"));
    return false;
}

bool FrmSalCounterTP::ChkAmount() {
    const int row = Fg->Row();
    const double amount = typedValue(txtGrid);
    if (amount <= 0) return false;
    BillLine line = gridLine(row);
    const Divided divided = TakeAmount(line, amount);
    if (!lineFits(row, line)) return false;
    putGridLine(row, line);
    divisionByZeroBox(divided);
    lblRate->setText(line.text(colRate));
    CalTotal();
    return true;
}

// ---- Product line fill ------------------------------------------------------------

void FrmSalCounterTP::DispPrdInfo() {
    const int row = Fg->Row();
    const LineRequest request = lineRequest();
    db::Result read;
    const std::optional<CodeBatch> batch = LatestBatchOfProduct(lngPrdId, ctx().intNewId, &read);
    stepBox(QStringLiteral("(Display product info) "), read);
    BillLine line = gridLine(row);
    if (batch) {
        const BatchFill fill = LookUpBatchFill(*batch, request, &read);
        stepBox(QStringLiteral("(Display product info) "), read);
        WriteBatchIdentity(line, *batch, batch->retlCode, fill.stock);
        WriteBatchRates(line, fill, settings_.intTaxSys);
        putGridLine(row, line);
        showLastItem(row);
        warnRateAboveMRP(row);
        if (intDecide == kCreditInvoiceMode && settings_.intRateMethod == kQuotationMethod)
            GetInfoFromSetting();
        CalTotal();
        keepEmptyLastLine();
        blnCommitted = false;
        return;
    }
    const MasterFill fill = LookUpMasterFill(lngPrdId, request, &read);
    stepBox(QStringLiteral("(Display product info) "), read);
    line.set(Fg->Col(), cmbPrd->currentText());
    line.set(colPrdId, QString::number(lngPrdId));
    WriteMasterFill(line, fill, settings_.intTaxSys);
    putGridLine(row, line);
    if (intDecide == kCreditInvoiceMode && settings_.intRateMethod == kQuotationMethod)
        GetInfoFromSetting();
    showLastItem(row);
    lblPrdName->setText(cmbPrd->currentText());
    CalTotal();
    keepEmptyLastLine();
    // A rate of 0 keeps the cursor on the line for a rate to be typed.
    if (core::NumVal(Fg->TextMatrix(row, colRate)) != 0 && row + 1 < Fg->Rows()) {
        Fg->setCol(colRetlCode);
        Fg->setRow(row + 1);
    }
}

// The party's quotation rate and discount on a credit invoice.
void FrmSalCounterTP::GetInfoFromSetting() {
    const int row = Fg->Row();
    db::Result read;
    const std::optional<QuotationRate> quoted = FindQuotationRate(
        static_cast<qint32>(core::NumVal(Fg->TextMatrix(row, colPrdId))), doc_.header.actId,
        DTPDate->date(), ctx().intNewId, ctx().intOldId, &read);
    if (!read)
        MsgBox(QStringLiteral("(GetInfoFromSetting) ") + QString::number(read.error().number) +
                   QLatin1Char(' ') + read.error().description,
               platform::vbInformation, QStringLiteral("Information Message"));
    if (!quoted) return;
    Fg->setTextMatrix(row, colRate, PlainNumber(quoted->rate));
    Fg->setTextMatrix(row, colDiscRate, PlainNumber(quoted->discRate));
    blnSkipEntry = true;
    ChkDiscRate();
    blnSkipEntry = false;
}

// ---- The product editor -------------------------------------------------------------

// A name not in the masters may be added at once; false when the cashier
// declines (or the product could not be stored).
bool FrmSalCounterTP::addNamedProduct(const QString& name) {
    if (MsgBox(QStringLiteral("The following product not found in master.\n") + name +
                   QStringLiteral("\n\nDo you want to add in master?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return false;
    lngPrdId = core::AddNewPrd(name, ctx().intNewId, ctx().intOldId, QLatin1String(db::cnMst));
    if (lngPrdId < 1) return false;
    core::AddPrdToCbo(lngPrdId, name);
    return true;
}

bool FrmSalCounterTP::ChkPrdStock() {
    if (!checksStock()) return true;
    db::Result read;
    const double stock =
        core::GetPrdStk(DTPDate->date(), DTPDate->date(), lngPrdId, QLatin1String(db::cnYear),
                        QStringLiteral("Cl"), ctx().intNewId, ctx().intOldId, &read);
    validatingBox(read);
    return stockAllows(1, stock, kStockTitle);
}

void FrmSalCounterTP::closeProductEditor() {
    closingPrd_ = true;
    cmbComm->hide();
    cmbPrd->Close();
    closingPrd_ = false;
    Fg->setFocus();
    moveToNextShownCol(Fg);
}

void FrmSalCounterTP::cmbPrd_Enter() {
    const int row = Fg->Row();
    blnCommitted = true;
    const QString name = cmbPrd->currentText();
    if (name.isEmpty()) {
        Fg->setTextMatrix(row, colPrdId, QString());
        Fg->setText(QString());
        Fg->setTextMatrix(row, colRetlCode, QString());
        closeProductEditor();
        return;
    }
    db::Result read;
    lngPrdId = FindProductNamed(name, ctx().intNewId, &read);
    if (!read) {
        stepBox(QStringLiteral("(Prod 1) "), read);
        return;
    }
    if (lngPrdId == 0 && !addNamedProduct(name)) return;
    if (!ChkPrdStock()) return;
    DispPrdInfo();
    closeProductEditor();
}

// The focus leaves the editor: an empty name removes the line, a name not
// confirmed with Enter fills it. False keeps the focus in the editor.
bool FrmSalCounterTP::cmbPrd_Validate() {
    const int row = Fg->Row();
    const QString name = cmbPrd->currentText();
    if (name.isEmpty()) {
        Fg->setTextMatrix(row, colPrdId, QString());
        Fg->setText(QString());
        if (row < Fg->Rows() - 1) DelGridRow(row, Fg->Rows() - 2, Fg->Cols() - 1);
        cmbPrd->hide();
        return true;
    }
    db::Result read;
    lngPrdId = FindProductNamed(name, ctx().intNewId, &read);
    stepBox(QStringLiteral("(Prod Val-1) "), read);
    if (lngPrdId == 0) {
        if (!addNamedProduct(name)) return false;
        if (!ChkPrdStock()) return true;
        DispPrdInfo();
    } else if (!blnCommitted) {
        if (!ChkPrdStock()) return true;
        DispPrdInfo();
    }
    cmbPrd->hide();
    return true;
}

// On a filled line the list shows the line's product; on an empty one
// nothing is selected.
void FrmSalCounterTP::cmbPrd_GotFocus() {
    if (Fg->Col() != colPrdName) return;
    const qint32 prdId = static_cast<qint32>(core::NumVal(Fg->TextMatrix(Fg->Row(), colPrdId)));
    if (prdId <= 0) {
        cmbPrd->setCurrentIndex(-1);
        return;
    }
    const int found = cmbPrd->findData(prdId);
    cmbPrd->setCurrentIndex(found >= 0 ? found : cmbPrd->count() - 1);
}

}  // namespace sales::counter
