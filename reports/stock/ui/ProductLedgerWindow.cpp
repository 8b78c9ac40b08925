/*
 * Builds the common frame of the one-product report windows and keeps the code box, the name list
 * and the product id in step. The id in the code box's tag is the shared state: the two leave
 * checks and the product search write it, and IsValidProduct tests it through ChosenProduct. A
 * click on Ok runs the steps of the derived window in a fixed order, IsValidInput, Build and then
 * Output. Output is reached only when the first two succeed.
 */
#include "reports/stock/ui/ProductLedgerWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <vector>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/ui/file_destination.h"
#include "reports/stock/ui/option_frames.h"
#include "reports/stock/ui/period_pickers.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

namespace {

void ValidationBox(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation Message"));
}

}  // namespace

// The pattern has to match the whole text, so an edit that would bring in an apostrophe is refused
// as a whole: pasting O'Neil inserts nothing. Text set by the program is not held back. The box
// owns the validator.
void NoApostrophes(QLineEdit* box) {
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), box));
}

void MakeNameList(QComboBox* list) {
    // This has to come first: a combo has no line edit until it is editable, and NoApostrophes
    // needs one.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    NoApostrophes(list->lineEdit());
    platform::DropDownOnFocus(list);
}

// The two lists run in parallel, so the name at position i belongs to the id at position i. Both
// are filled in the same loop to keep that true.
void FillNameList(QComboBox* list, const std::vector<ChoiceItem>& choices) {
    QStringList names;
    QList<qint64> ids;
    names.reserve(qsizetype(choices.size()));
    ids.reserve(qsizetype(choices.size()));
    for (const ChoiceItem& c : choices) {
        names << c.name;
        ids << c.id;
    }
    core::FillComboItems(list, names, ids);
}

// Grid row 0 and the left cell of row 3 are left free for the derived window. No virtual step may
// be called from here, because the derived part of the object does not exist yet.
ProductLedgerWindow::ProductLedgerWindow(const Captions& captions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QLatin1String(captions.name));
    setWindowTitle(captions.title);
    grid = new QGridLayout(this);
    auto* product = new QHBoxLayout;
    txtPrdId = Named(new QLineEdit(this), "txtPrdId");
    cboProduct = Named(new QComboBox(this), "cboProduct");
    cmdAdvSrchPrd = Named(new QPushButton(captions.advanceSearch, this), "cmdAdvSrchPrd");
    // It opens the product search: Enter after the last box goes to Ok.
    platform::PassOverByEnter(cmdAdvSrchPrd);
    product->addWidget(txtPrdId);
    product->addWidget(new QLabel(QStringLiteral("Product Name:"), this));
    product->addWidget(cboProduct, 1);
    product->addWidget(cmdAdvSrchPrd);
    grid->addLayout(product, 1, 0, 1, 2);
    grid->addLayout(AddPeriodPickers(this, &dtpStartDate, &dtpEndDate), 2, 0, 1, 2);
    const DestinationFrame destination = AddDestinationFrame(this, "Frame2", captions.printer);
    Frame2 = destination.frame;
    optScreen = destination.screen;
    optPrinter = destination.printer;
    optFile = destination.file;
    grid->addWidget(Frame2, 3, 1);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    cmdOk = buttons.ok;
    cmdCancel = buttons.close;
    grid->addLayout(buttons.layout, 4, 0, 1, 2);

    MakeNameList(cboProduct);
    NoApostrophes(txtPrdId);
    platform::InstallEnterAsTab(this);
    platform::ValidateOnLeave(txtPrdId, [this] { return txtPrdId_Validate(); });
    platform::ValidateOnLeave(cboProduct, [this] { return cboProduct_Validate(); });
    txtPrdId->installEventFilter(this);
    connect(cmdAdvSrchPrd, &QPushButton::clicked, this, &ProductLedgerWindow::cmdAdvSrchPrd_Click);
    connect(cmdOk, &QPushButton::clicked, this, &ProductLedgerWindow::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    PrgBar1->setVisible(false);
    optScreen->setChecked(true);
    std::vector<ChoiceItem> products;
    if (platform::db::Result read = ReadProductChoices(&products); !read)
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
    // Runs after a failed read too, with whatever was read, so the window still opens.
    FillNameList(cboProduct, products);
    dtpStartDate->setDate(core::ctx().dtYrStart);
    dtpEndDate->setDate(core::FinToDate(core::Today()));
}

// An empty or non-numeric tag converts to 0, so clearing the tag is enough to drop the choice.
qint32 ProductLedgerWindow::ChosenProduct() const {
    return platform::Tag(txtPrdId).trimmed().toInt();
}

// Writes id, code and name together without a lookup, for a caller that already has them. An id of
// 0 is stored as "0", which ChosenProduct reads as no product.
void ProductLedgerWindow::ShowProduct(qint32 prdId, const QString& code, const QString& name) {
    platform::SetTag(txtPrdId, QString::number(prdId));
    txtPrdId->setText(code);
    cboProduct->setEditText(name);
}

bool ProductLedgerWindow::txtPrdId_Validate() {
    if (txtPrdId->text().isEmpty()) return true;
    // A found code brings its id and name along. An unknown one clears the name and the tag but
    // leaves the typed code in the box to be corrected, so no earlier product stays chosen behind
    // it.
    const ChoiceItem found = FindProductByCode(txtPrdId->text());
    if (found.id > 0) {
        platform::SetTag(txtPrdId, QString::number(found.id));
        cboProduct->setEditText(found.name);
        return true;
    }
    ValidationBox(QStringLiteral("Product Not found"));
    cboProduct->setCurrentIndex(-1);
    cboProduct->clearEditText();
    platform::SetTag(txtPrdId, QString());
    return false;
}

// The mirror of txtPrdId_Validate, going from name to code. An empty name is accepted and drops
// the choice altogether, code and tag included. An unknown name also clears both but stays visible
// for correction.
bool ProductLedgerWindow::cboProduct_Validate() {
    if (cboProduct->currentText().isEmpty()) {
        txtPrdId->clear();
        platform::SetTag(txtPrdId, QString());
        return true;
    }
    const ChoiceItem found = FindProductByName(cboProduct->currentText());
    if (found.id > 0) {
        platform::SetTag(txtPrdId, QString::number(found.id));
        txtPrdId->setText(found.code);
        return true;
    }
    ValidationBox(QStringLiteral("Product not found."));
    txtPrdId->clear();
    platform::SetTag(txtPrdId, QString());
    return false;
}

void ProductLedgerWindow::cmdAdvSrchPrd_Click() {
    // The search screen answers through this shared field. Setting it to 0 first keeps the result
    // of an earlier search from being taken for a new one when the user picks nothing; the empty
    // item then clears the product shown.
    core::ctx().lngSrchPrdId = 0;
    core::ExecScreenByName(QStringLiteral("frmSrchPrd"), this);
    const qint32 prdId = core::ctx().lngSrchPrdId;
    const ChoiceItem found = prdId > 0 ? ProductChoiceOf(prdId) : ChoiceItem{};
    ShowProduct(prdId, found.code, found.name);
}

// Tests the stored id and not the visible text, so a code or name counts only once a lookup or the
// search has set the tag.
bool ProductLedgerWindow::IsValidProduct() {
    if (ChosenProduct() > 0) return true;
    platform::MsgBox(QStringLiteral("Please select a product for Ledger"), platform::vbInformation,
                     QStringLiteral("Billing.."));
    cboProduct->setFocus();
    return false;
}

// The start is tested before the end, so with both outside the year the start picker gets the
// focus whatever focusAtFault says. With only the end outside, true focuses the end picker and
// false the start. Equal dates pass as a period of one day.
bool ProductLedgerWindow::IsValidPeriod(bool focusAtFault) {
    for (QDateEdit* picker : {dtpStartDate, dtpEndDate}) {
        if (core::IsInFinYear(picker->date())) continue;
        (focusAtFault ? picker : dtpStartDate)->setFocus();
        return false;
    }
    if (dtpStartDate->date() <= dtpEndDate->date()) return true;
    platform::MsgBox(QStringLiteral("Start Date should not be greater than end date"),
                     platform::vbInformation, QStringLiteral("Billing.."));
    return false;
}

platform::reports::Destination ProductLedgerWindow::Destination() const {
    return ChosenDestination({Frame2, optScreen, optPrinter, optFile});
}

// After a successful build cmdOk_Click leaves the progress bar showing, and it is hidden here
// whether or not the report ran. An Output that does not come through here has to hide the bar
// itself.
void ProductLedgerWindow::ShowReport(const platform::reports::ReportRun& run, const QString& step) {
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (!error.ok()) ShowStepError(step, error.number, error.description);
    PrgBar1->setVisible(false);
}

// A failed build leaves Ok enabled for another try. After a completed build it is disabled, so the
// same window does not build a second run.
void ProductLedgerWindow::cmdOk_Click() {
    if (!IsValidInput()) return;
    PrgBar1->setVisible(true);
    platform::db::Result result;
    if (!Build(core::ui::BarProgress(PrgBar1), &result)) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("Processing records "), result.error().number,
                      result.error().description);
        PrgBar1->setVisible(false);
        return;
    }
    Output();
    cmdOk->setEnabled(false);
}

// Only reacts to the events and passes them on, so the widgets still handle them. Selecting the
// code on entry lets the next typed code replace it.
bool ProductLedgerWindow::eventFilter(QObject* watched, QEvent* event) {
    FitPeriodPickerOnLeave(watched, event, dtpStartDate, dtpEndDate);
    if (watched == txtPrdId && event->type() == QEvent::FocusIn) core::SelAllText(txtPrdId);
    return QWidget::eventFilter(watched, event);
}

}  // namespace reports::stock
