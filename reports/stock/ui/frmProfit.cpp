/*
 * Turns one typed retail code into filled purchase labels, a grid of sales and a net profit. The
 * constructor builds the controls and blanks the figures; after that eventFilter decides when
 * txtRetlCode_Validate runs, on Enter or on leaving the code box. That method reads everything in
 * one call to ReadRetailCodeProfit and switches on the outcome, which settles the message shown
 * and whether the old figures stay, go or are replaced. Once closing_ is set, focus losses no
 * longer start a lookup.
 */
#include "reports/stock/ui/frmProfit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

// Seven columns parted by bars, in the order of the seven texts showSales passes for a row. A
// column added or moved here has to be matched there.
constexpr const char* kSalesFormat =
    "Sr.|DocNo      |Doc Date    |Customer Name                   |>Rate            |>Revised "
    "Rate |>Profit           ";

void ValidationBox(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation Message"));
}

// The form layout makes its own label for the caption. The one returned is the empty value label
// beside it, which the show methods fill later.
QLabel* AddLabel(QFormLayout* form, QWidget* owner, const QString& caption, const char* name) {
    auto* label = Named(new QLabel(owner), name);
    form->addRow(caption, label);
    return label;
}

}  // namespace

frmProfit::frmProfit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmProfit"));
    setWindowTitle(QStringLiteral("Profit"));
    platform::SetTwipsGeometry(this, 1000, 300, 10050, 6435);
    buildControls();
    // Has to follow buildControls, because it writes through label and grid pointers that are null
    // until then.
    clearFigures();
}

void frmProfit::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    txtRetlCode = Named(new QLineEdit(this), "txtRetlCode");
    // The length limit and the digit pattern restrict typing, but a shorter or empty text still
    // gets through, which is why the lookup has the outcomes WrongLength and Empty.
    txtRetlCode->setMaxLength(14);
    txtRetlCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtRetlCode));
    txtRetlCode->setProperty("tag", QStringLiteral("NOENTER"));
    txtRetlCode->installEventFilter(this);
    top->addRow(QStringLiteral("Enter Product Retail Code :"), txtRetlCode);
    lblPrdName = AddLabel(top, this, QStringLiteral("Product Name :"), "lblPrdName");
    layout->addLayout(top);

    frPurchase = Named(new QGroupBox(QStringLiteral("Purchase Information"), this), "frPurchase");
    auto* purchase = new QFormLayout(frPurchase);
    lblPDocNo = AddLabel(purchase, frPurchase, QStringLiteral("DocNo :"), "lblPDocNo");
    lblPDocDate = AddLabel(purchase, frPurchase, QStringLiteral("Date :"), "lblPDocDate");
    lblPParty = AddLabel(purchase, frPurchase, QStringLiteral("Party Name :"), "lblPParty");
    lblPRate = AddLabel(purchase, frPurchase, QStringLiteral("Rate :"), "lblPRate");
    lblPMRP = AddLabel(purchase, frPurchase, QStringLiteral("MRP :"), "lblPMRP");
    lblPRRate = AddLabel(purchase, frPurchase, QStringLiteral("Revised Rate :"), "lblPRRate");
    layout->addWidget(frPurchase);

    frSales = Named(new QGroupBox(QStringLiteral("Sales Information"), this), "frSales");
    auto* sales = new QVBoxLayout(frSales);
    fgSales = Named(new platform::FlexGrid(frSales), "fgSales");
    fgSales->setFont(QFont(QStringLiteral("Verdana")));
    fgSales->setFormatString(QLatin1String(kSalesFormat));
    // The grid takes its row height in twips while sizeHint answers in pixels, hence the
    // conversion.
    fgSales->setRowHeightMin(platform::PixelsToTwips(txtRetlCode->sizeHint().height()));
    sales->addWidget(fgSales);
    layout->addWidget(frSales, 1);

    auto* bottom = new QFormLayout;
    lblProfit = AddLabel(bottom, this, QStringLiteral("Net Profit :"), "lblProfit");
    layout->addLayout(bottom);
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    layout->addWidget(CmdCancel, 0, Qt::AlignRight);

    platform::InstallEnterAsTab(this);
    // Qt emits pressed before clicked, so closing_ is already true when close runs, and a focus
    // loss brought on by the closing itself starts no lookup.
    connect(CmdCancel, &QPushButton::pressed, this, [this] { closing_ = true; });
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

// lblPrdName is left alone, which lets the SaleNotFound case set the name first and still show it
// after clearing.
void frmProfit::clearFigures() {
    for (QLabel* label : {lblPDocNo, lblPDocDate, lblPParty, lblPRate, lblPMRP, lblPRRate})
        label->clear();
    lblProfit->clear();
    // Two rows are the headings in row 0 and one body row. Row 1 may still hold the first sale of
    // an earlier lookup, so it gets its own call.
    fgSales->setRows(2);
    fgSales->setRowTexts(1, {});
}

void frmProfit::showPurchase(const RetailPurchase& p) {
    lblPDocNo->setText(p.docNo);
    lblPDocDate->setText(p.docDate);
    lblPParty->setText(p.partyName);
    lblPRate->setText(p.rate);
    lblPMRP->setText(p.mrp);
    lblPRRate->setText(p.revisedRate);
}

void frmProfit::showSales(const RetailCodeProfit& profit) {
    // Cutting back to the heading row drops the sales of the previous code. With three sales the
    // count then grows from 1 to 4, filling rows 1 to 3, and the line after the loop makes it 5,
    // so row 4 ends the list without texts.
    fgSales->setRows(1);
    for (const RetailSale& s : profit.sales) {
        fgSales->setRows(fgSales->Rows() + 1);
        fgSales->setRowTexts(fgSales->Rows() - 1, {s.sr, s.docNo, s.docDate, s.customer, s.rate,
                                                   s.revisedRate, s.profit});
    }
    fgSales->setRows(fgSales->Rows() + 1);
    lblProfit->setText(profit.netProfit);
}

void frmProfit::txtRetlCode_Validate() {
    RetailCodeProfit profit;
    // A failed read returns before the switch, so the outcome is not looked at and the screen
    // keeps what it showed.
    if (const platform::db::Result read = ReadRetailCodeProfit(txtRetlCode->text(), &profit);
        !read) {
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
        return;
    }
    switch (profit.outcome) {
        // Leaving the box empty is no error: there is no message, and earlier figures remain.
        case ProfitLookup::Empty:
            return;
        case ProfitLookup::WrongLength:
            ValidationBox(QStringLiteral("Enter a 14 digit retail code."));
            clearFigures();
            // The focus is asked back in the two cases where the code itself must be corrected.
            // The later cases did find a product and leave the focus where it is.
            txtRetlCode->setFocus();
            return;
        case ProfitLookup::CodeNotFound:
            ValidationBox(QStringLiteral("Product Retail Code not found."));
            clearFigures();
            txtRetlCode->setFocus();
            return;
        case ProfitLookup::PurchaseDeleted:
            // What was shown stays; only the product is new.
            lblPrdName->setText(profit.productName);
            ValidationBox(
                QStringLiteral("Purchase Voucher of this product is deleted by somebody."));
            return;
        case ProfitLookup::SaleNotFound:
            lblPrdName->setText(profit.productName);
            ValidationBox(QStringLiteral(
                "Sales Voucher of this product not found, may be deleted by somebody."));
            // A missing sale wipes the purchase figures too, unlike a deleted purchase, which
            // leaves them standing.
            clearFigures();
            return;
        case ProfitLookup::Found:
            lblPrdName->setText(profit.productName);
            // No clearing is needed first: these two calls overwrite the six purchase labels, the
            // grid and the net profit.
            showPurchase(profit.purchase);
            showSales(profit);
            return;
    }
}

bool frmProfit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRetlCode) {
        if (event->type() == QEvent::FocusIn) core::SelAllText(txtRetlCode);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main key as Key_Return and the keypad one as Key_Enter. Returning
            // true consumes the key, so the line edit does not receive it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                txtRetlCode_Validate();
                return true;
            }
        }
        if (event->type() == QEvent::FocusOut && !closing_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A context menu or a switch to another window also sends FocusOut, with these
            // reasons. Without the test, a message box raised by a lookup after Enter would take
            // the focus and could start a second lookup while the first is still running.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                txtRetlCode_Validate();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
