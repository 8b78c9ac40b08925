/*
 * A form that edits, for each kind of document, a format name and the top, bottom and left margins
 * stored under that kind's id. Choosing a kind reads its row into the boxes, and saving checks the
 * boxes and writes them back under the kind chosen in the list. shownDocId_ remembers whose row
 * the boxes show, so the row is read again only when the chosen kind differs from it. The save
 * button stays disabled until a kind has been chosen.
 */
#include "printing/ui/frmPrnFrmt.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "printing/margin_setting.h"

namespace printing::ui {

using platform::Named;

using platform::MsgBox;

namespace {

// The document kinds whose stationery margins are set here, in the order
// offered.
const std::pair<const char*, int> kDocumentKinds[] = {
    {"Vusk - Sales Invoice - Cash(Retail)", 135},
    {"Vusk - Sales Invoice - Credit(Retail)", 141},
    {"Vusk - Sales Return (Retail)", 142},
    {"Cash Deposit", 62},
    {"Cash Withdrawal", 63},
    {"Rceipt Voucher", 67},
    {"Payment Voucher", 68},
    {"JV", 69},
    {"Debit Note", 70},
    {"Credit Note", 71},
    {"Sales Invoice (Appliances)", 87},
    {"JV - Mfg Buy Down", 138},
    {"JV - Dealer Buy Down", 139},
    {"Sales Invoice (Manufacturing)", 146},
    {"Sales Invoice (Cash/Card/Credit)", 148},
    {"Sales Invoice - Standard", 7},
    {"Goods Received Note Standard (6x6 Text)", 9},
    {"Delivery Challan Standard ", 10},
    {"Sales Return (6x6 Text)", 11},
    {"Sales Invoice Excise(Verlon) ", 165},
    {"Sales Invoice Excise(Pindrell) 2", 161},
    {"Quotation 6X6 Text mode", 77},
    {"Delivery Challan Prd Disc ", 171},
    {"Sales Invoice excise(Dealers)", 2},
    {"Sales Invoice Pharma", 93},
    {"Delivery challan Pharma", 95},
};

// Margins count whole lines and blanks: digits only, anything else is
// ignored as it is typed.
void DigitsOnly(QLineEdit* box) {
    // The pattern also matches an empty text, so a box can be emptied again. The box owns the
    // validator and deletes it.
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
}

// The cast cuts off a fraction. The validator does not check text put in by setText(), so a stored
// 2.5 would show as it is and be saved as 2.
int MarginOf(const QLineEdit* box) {
    return static_cast<int>(platform::vb::Val(box->text()));
}

}  // namespace

// buildControls() must come first, because filling the list and the connections use the widgets it
// creates.
frmPrnFrmt::frmPrnFrmt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrnFrmt"));
    setWindowTitle(QStringLiteral("Document Print Margin Setting"));
    buildControls();
    fillDocumentList();
    platform::InstallEnterAsTab(this);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The chosen kind's row shows at once, not only once the list is left.
    connect(cmbDocName, qOverload<int>(&QComboBox::activated), this,
            [this] { cmbDocName_LostFocus(); });
    platform::SetTwipsGeometry(this, 3000, 2000, 4800, 3510);
}

void frmPrnFrmt::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Document :"), this), "Label1");
    Label2 = Named(new QLabel(QStringLiteral("Format Name :"), this), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("Top Margin :"), this), "Label3");
    Label4 = Named(new QLabel(QStringLiteral("Bottom Margin :"), this), "Label4");
    Label5 = Named(new QLabel(QStringLiteral("Left Margin :"), this), "Label5");
    cmbDocName = Named(new QComboBox(this), "cmbDocName");
    txtFrmtName = Named(new QLineEdit(this), "txtFrmtName");
    txtTop = Named(new QLineEdit(this), "txtTop");
    txtBottom = Named(new QLineEdit(this), "txtBottom");
    txtLeft = Named(new QLineEdit(this), "txtLeft");
    auto* grid = new QGridLayout;
    // Label and box share a row: the counter moves on only with the second widget of each pair.
    int row = 0;
    grid->addWidget(Label1, row, 0);
    grid->addWidget(cmbDocName, row++, 1);
    for (auto [label, box] : {std::pair{Label2, txtFrmtName},
                              {Label3, txtTop},
                              {Label4, txtBottom},
                              {Label5, txtLeft}}) {
        // The format name is free text; the other three boxes take digits.
        if (box != txtFrmtName) DigitsOnly(box);
        box->installEventFilter(this);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    // The filter sees the list lose the focus, which is the second way, besides the activated
    // signal, to reach cmbDocName_LostFocus().
    cmbDocName->installEventFilter(this);
    // Entered, the list drops open; Tab and Shift+Tab in it move on.
    platform::DropDownOnFocus(cmbDocName);
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

void frmPrnFrmt::fillDocumentList() {
    // The id travels with its entry, so the order and wording of the table can change without
    // touching the code that reads or saves.
    for (const auto& [entry, docId] : kDocumentKinds)
        cmbDocName->addItem(QString::fromLatin1(entry), docId);
    // A combo box selects its first entry by itself when it is filled; this takes that selection
    // back, so that the user has to choose.
    cmbDocName->setCurrentIndex(-1);
    // Saving needs a chosen document kind.
    cmdSave->setEnabled(false);
}

void frmPrnFrmt::clearBoxes() {
    for (QLineEdit* box : {txtFrmtName, txtTop, txtBottom, txtLeft}) box->clear();
}

// Runs when an entry is picked and again when the list is left. Picking "JV" reads the row of kind
// 69; on leaving the list 69 equals shownDocId_, so the method returns and the typed values stay.
void frmPrnFrmt::cmbDocName_LostFocus() {
    if (cmbDocName->currentIndex() < 0) {
        clearBoxes();
        cmdSave->setEnabled(false);
        // With no kind remembered, the next choice is read whichever kind it is.
        shownDocId_ = -1;
        return;
    }
    const int docId = cmbDocName->currentData().toInt();
    if (docId == shownDocId_) return;
    // Remembered before the read, so leaving the list after a failed read does not try again and
    // show the same error twice.
    shownDocId_ = docId;
    MarginSetting setting;
    const platform::db::Result read = ReadMarginSetting(static_cast<qint16>(docId), &setting);
    // Cleared whatever the read brought: a kind without a row must not show the margins of the
    // kind before it.
    clearBoxes();
    if (!read) core::ShowInfoError(QStringLiteral("(Margin) "), read.error());
    if (setting.exists) {
        txtFrmtName->setText(setting.name);
        txtTop->setText(setting.top);
        txtBottom->setText(setting.bottom);
        txtLeft->setText(QString::number(setting.left));
    }
    // Saving is possible for a kind that has no row yet; its boxes simply start empty.
    cmdSave->setEnabled(true);
}

void frmPrnFrmt::cmdSave_Click() {
    // The button is disabled without a choice, but this public method can also be called directly.
    if (cmbDocName->currentIndex() < 0) return;
    if (txtFrmtName->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter format name."), platform::vbInformation,
               QStringLiteral("validation Message"));
        txtFrmtName->setFocus();
        return;
    }
    // An empty refusal means that the values are accepted. Otherwise its text is shown and the
    // boxes keep what was typed.
    if (const QString refusal = MarginRefusal(txtFrmtName->text(),
                                              {txtTop->text(), txtBottom->text(), txtLeft->text()});
        !refusal.isEmpty()) {
        MsgBox(refusal, platform::vbInformation, QStringLiteral("validation Message"));
        return;
    }
    // The kind is taken from the list, not from shownDocId_. Top and bottom go in as whole
    // numbers, left as Val() returns it.
    const platform::db::Result saved = WriteMarginSetting(
        static_cast<qint16>(cmbDocName->currentData().toInt()), txtFrmtName->text(),
        MarginOf(txtTop), MarginOf(txtBottom), platform::vb::Val(txtLeft->text()));
    if (!saved) {
        core::ShowInfoError(QStringLiteral("(Margin) "), saved.error());
        return;
    }
    MsgBox(QStringLiteral("Print Format Setting for selected doument saved."),
           platform::vbInformation, QStringLiteral("Validation Message"));
    // Back to the list for the next kind; the boxes keep the saved values until another kind is
    // chosen.
    cmbDocName->setFocus();
}

void frmPrnFrmt::cmdClose_Click() {
    core::CloseScreen(this);
}

// Watches the list and the four boxes without consuming anything: every event goes on to the base
// class.
bool frmPrnFrmt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbDocName && event->type() == QEvent::FocusOut) {
        // The list's own popup, or a box over the window, takes the focus:
        // that is no leaving of the list.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving with Tab or by clicking another box carries a different reason and does load the
        // chosen row.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            cmbDocName_LostFocus();
    } else if (event->type() == QEvent::FocusIn) {
        // The selection waits until the current event is done, because a mouse click places the
        // cursor after the focus has arrived and would undo it. Watched objects that are not line
        // edits, such as the list, give a null pointer here and are skipped.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace printing::ui
