/*
 * Shows and edits one product's rates by date: general figures in boxes and one grid row per
 * party. ShowDateRates reads a date's sheet, showSheet fills the controls, and the form rests in
 * view mode. Edit, or agreeing to add a date, enters edit mode with the date locked, and Save
 * gathers the controls into a RateSheet. A successful save or delete returns to the last listed
 * date. The grid ends in a blank entry row, and a hidden id column tells whether a row has a
 * party. settingDate_ and deciding_ keep the date handlers from answering the form's own changes.
 */
#include "masters/products/frmPrdRate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "masters/products/FrmProductMaster.h"
#include "masters/products/catalogue_keys.h"
#include "masters/products/frmSearchRate.h"
#include "masters/products/product_rates.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace products {

using platform::MsgBox;

namespace {

// Columns of the party grid.
constexpr int kCode = 1;
constexpr int kName = 2;
constexpr int kPurRate = 3;
constexpr int kMrp = 4;
constexpr int kMarkRate = 5;
constexpr int kMarkVal = 6;
constexpr int kDiscRate = 7;
constexpr int kDiscVal = 8;
constexpr int kSalRate = 9;
// A column of zero width. Text in it is the test for a row having a party: rates can be typed only
// then, and the grid grows by it.
constexpr int kActId = 10;

const QString kValidation = QStringLiteral("Validation message");

// One responder serves all dialogs of this class and stays until replaced; while it is empty,
// ShowModal runs the dialog for the user.
frmPrdRate::Responder& heldResponder() {
    static frmPrdRate::Responder answer;
    return answer;
}

QString amount(double value) {
    return core::FmtAmt(value, 2);
}

// A figure the screen has taken: a box checked at the save, a cell its
// editor wrote, a stored id; a refused text counts 0 meanwhile.
double num(const QString& text) {
    return core::ReadTypedNumber(text).value;
}

// Rates, percentages and quantities are 0 or more: the keys take no sign
// and a paste is held to the same.
bool takeFigure(const QString& text, double* value = nullptr) {
    return core::TakeTypedFigure(text, core::FigureRule::NotNegative, value);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that types into a cell: a printable character or Backspace.
bool isTyped(const QKeyEvent* key) {
    return key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
}

// Relies on the rate columns being numbered without a gap, 3 to 9. A column put between them would
// be treated as a rate.
bool isRateColumn(int col) {
    return col >= kPurRate && col <= kSalRate;
}

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

// The lists must be filled before rates are shown, since showSheet finds the method and tax type
// by searching them. Today's date stands in the picker only if the product has no sheet.
frmPrdRate::frmPrdRate(qint32 prdId, QWidget* parent) : QDialog(parent), prdId_(prdId) {
    buildControls();
    fillLists();
    shownDate_ = core::Today();
    // Setting the date sends dateChanged; the flag makes DTPDate_Change ignore it, so the sheet is
    // not read before ShowLatestRates asks for it.
    settingDate_ = true;
    DTPDate->setDate(shownDate_);
    settingDate_ = false;
    lblPrdName->setText(ProductNameOf(prdId_));
    ShowLatestRates();
}

void frmPrdRate::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmPrdRate::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
}

void frmPrdRate::buildControls() {
    setObjectName(QStringLiteral("frmPrdRate"));
    setWindowTitle(QStringLiteral("Product Rate"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    // The grid has to exist before the layout can take it on the next line.
    buildGrid();
    layout->addWidget(Fg, 1);
    cmdEdit = named(new QPushButton(QStringLiteral("&Edit"), this), "cmdEdit");
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdDelete = named(new QPushButton(QStringLiteral("&Delete"), this), "cmdDelete");
    CmdSearch = named(new QPushButton(QStringLiteral("Sea&rch"), this), "CmdSearch");
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdEdit, cmdSave, cmdDelete, CmdSearch, cmdCancel}) {
        // In a dialog, Enter would otherwise press an automatic default button while the user is
        // filling in boxes.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // Search and Cancel work whatever the date picker being left holds.
    CmdSearch->setFocusPolicy(Qt::NoFocus);
    cmdCancel->setFocusPolicy(Qt::NoFocus);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPrdRate::Edit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrdRate::Save_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPrdRate::Delete_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &frmPrdRate::Search_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 0, 2000, 11730, 5835);
}

QWidget* frmPrdRate::buildFields() {
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    lblPrdName = named(new QLabel(box), "lblPrdName");
    DTPDate = named(new QDateEdit(box), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The picker answers Enter itself: the date's sheet or the add question.
    platform::SetTag(DTPDate, QStringLiteral("NOENTER"));
    // The filter sees Enter and the loss of focus, the two moments at which a date without rates
    // must be decided.
    DTPDate->installEventFilter(this);
    connect(DTPDate, &QDateEdit::dateChanged, this, [this] { DTPDate_Change(); });
    auto line = [&](const char* name) { return named(new QLineEdit(box), name); };
    txtPurRate = line("txtPurRate");
    TxtMRP = line("TxtMRP");
    TxtmuRat = line("TxtmuRat");
    TxtmuVal = line("TxtmuVal");
    TxtDiscRat = line("TxtDiscRat");
    TxtDiscVal = line("TxtDiscVal");
    txtSalRate = line("txtSalRate");
    txtWSPer = line("txtWSPer");
    txtWSQty = line("txtWSQty");
    txtTaxPer = line("txtTaxPer");
    cmbMethod = named(new QComboBox(box), "cmbMethod");
    cmbTaxType = named(new QComboBox(box), "cmbTaxType");
    g->addWidget(new QLabel(QStringLiteral("Product Name :"), box), 0, 0);
    g->addWidget(lblPrdName, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Date :"), box), 0, 4);
    g->addWidget(DTPDate, 0, 5);
    // The order of this list is the order on screen, and widgets take their place from it alone.
    const QList<std::pair<const char*, QWidget*>> fields{{"Purchase Rate :", txtPurRate},
                                                         {"MRP :", TxtMRP},
                                                         {"M U Rate :", TxtmuRat},
                                                         {"M U Val :", TxtmuVal},
                                                         {"DOMRP Rate :", TxtDiscRat},
                                                         {"DOMRP Value :", TxtDiscVal},
                                                         {"Sales Rate :", txtSalRate},
                                                         {"WS Percent", txtWSPer},
                                                         {"WSQty", txtWSQty},
                                                         {"Method", cmbMethod},
                                                         {"Tax Type", cmbTaxType},
                                                         {"Tax Percent", txtTaxPer}};
    int at = 0;
    for (const auto& [caption, control] : fields) {
        // Three fields share a row, each with a column for its caption and one for its box, under
        // the name and date in row 0. WS Percent is number 7, so it goes to row 3, with its
        // caption in column 2 and its box in column 3.
        const int row = 1 + at / 3;
        const int column = (at % 3) * 2;
        g->addWidget(new QLabel(QString::fromLatin1(caption), box), row, column);
        g->addWidget(control, row, column + 1);
        ++at;
    }
    const QRegularExpression amountKeys(QStringLiteral("[./0-9]*"));
    for (QLineEdit* number : numberBoxes()) {
        number->setValidator(new QRegularExpressionValidator(amountKeys, number));
        SelectAllOnEntry(number);
        // A text the reader refuses stays as typed, for the save to refuse.
        connect(number, &QLineEdit::editingFinished, this, [number] {
            // A figure that can be read is rewritten in the two-decimal form once the box is left,
            // the same form showSheet uses.
            const core::TypedNumber read = core::ReadTypedNumber(number->text());
            if (read.taken() && read.value >= 0) number->setText(amount(read.value));
        });
    }
    // A positive value in one member of a pair clears the other.
    const auto pair = [this](QLineEdit* typed, QLineEdit* other, const QString& cleared) {
        connect(typed, &QLineEdit::textEdited, this, [typed, other, cleared] {
            if (num(typed->text()) > 0) other->setText(cleared);
        });
    };
    pair(TxtmuRat, TxtmuVal, QStringLiteral("0.00"));
    pair(TxtmuVal, TxtmuRat, QStringLiteral("0.00"));
    pair(TxtDiscRat, TxtDiscVal, QStringLiteral("0"));
    pair(TxtDiscVal, TxtDiscRat, QStringLiteral("0"));
    for (QComboBox* list : {cmbMethod, cmbTaxType}) platform::DropDownOnFocus(list);
    return box;
}

void frmPrdRate::buildGrid() {
    Fg = named(new platform::FlexGrid(this), "Fg");
    Fg->setFixedRows(0);
    Fg->setFormatString(QStringLiteral(
        "Sr.|Party Code|Party Name                                             |>Purchase rate "
        "|>MRP           |>MU Rate  |>MU Val      |>Disc Rate  |>Disc Value   |>Sales Rate     |"));
    // Eleven columns, 0 to 10: the row number, code, name, seven rates and the hidden id.
    Fg->setCols(11);
    Fg->setRows(2);
    Fg->setFixedRows(1);
    Fg->setFixedCols(1);
    Fg->setColWidth(kActId, 0);
    QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    // Fg_KeyPress moves the cell on Enter, so the form's own Enter handling is marked off here as
    // it is for the date.
    platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    Fg->installEventFilter(this);
    txtGrid = named(new platform::GridCellEditor(Fg, this), "txtGrid");
    txtGrid->setFont(verdana);
    cmbAct = named(new platform::GridComboEditor(Fg, this), "cmbAct");
    // Rows are made at least as tall as the account list needs, because that list opens inside a
    // cell.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbAct->sizeHint().height()));
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbAct, &platform::GridComboEditor::enterPressed, this, [this] { cmbAct_Enter(); });
    // Needed to notice that the account list has lost the focus without Enter, which cmbAct_Leave
    // handles.
    cmbAct->installEventFilter(this);
    clearGrid();
}

void frmPrdRate::fillLists() {
    QList<AccountName> accounts;
    ListCompanyAccounts(core::ctx().intNewId, &accounts);
    for (const AccountName& account : accounts) cmbAct->addItem(account.name, account.actId);
    // The item data are the codes kept in the sheet: 1 and 2 for the method, 1 to 4 for the tax
    // types in the order below. Reordering the tax names would change what stored codes mean.
    cmbMethod->addItem(QStringLiteral("MU"), 1);
    cmbMethod->addItem(QStringLiteral("DOMRP"), 2);
    const char* taxes[] = {"VATE", "CST", "LST", "RST"};
    for (int i = 0; i < 4; ++i) cmbTaxType->addItem(QString::fromLatin1(taxes[i]), i + 1);
    // Adding the first item to an empty combo selects it; -1 undoes that, so nothing looks chosen
    // before a sheet is shown.
    cmbMethod->setCurrentIndex(-1);
    cmbTaxType->setCurrentIndex(-1);
}

// The one list of figure boxes. Key filter, enabling, clearing and the check at the save all go
// through it, so a new box must be added here to get them.
QList<QLineEdit*> frmPrdRate::numberBoxes() const {
    return {txtPurRate, TxtMRP,     TxtmuRat, TxtmuVal, TxtDiscRat,
            TxtDiscVal, txtSalRate, txtWSPer, txtWSQty, txtTaxPer};
}

// ---- Modes ----------------------------------------------------------------

void frmPrdRate::enableFields(bool enabled) {
    for (QLineEdit* number : numberBoxes()) number->setEnabled(enabled);
    cmbMethod->setEnabled(enabled);
    cmbTaxType->setEnabled(enabled);
    Fg->setEnabled(enabled);
}

// The resting state: figures are locked and only the date can be changed. An editor left open over
// the grid is closed first. Edit and Delete need a sheet to work on, so they follow hasSheet.
void frmPrdRate::setViewMode(bool hasSheet) {
    txtGrid->Close();
    cmbAct->Close();
    enableFields(false);
    DTPDate->setEnabled(true);
    cmdEdit->setEnabled(hasSheet);
    cmdDelete->setEnabled(hasSheet);
    cmdSave->setEnabled(false);
}

// The reverse of view mode. The date is locked because Save files the sheet under the picker's
// date; were it free, edits could land on another day.
void frmPrdRate::setEditMode() {
    enableFields(true);
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    DTPDate->setEnabled(false);
    // Comes after enableFields, since a disabled box cannot take the focus.
    txtPurRate->setFocus();
}

// Shrinking to the heading row throws away the old rows with their text; growing again gives one
// blank entry row, numbered 1.
void frmPrdRate::clearGrid() {
    Fg->setRows(1);
    Fg->setRows(2);
    Fg->setTextMatrix(1, 0, QStringLiteral("1"));
}

// ---- Showing sheets ---------------------------------------------------------

void frmPrdRate::ShowLatestRates() {
    // Starts from the state without a sheet, which remains if the product has no dates;
    // ShowDateRates turns Edit and Delete on otherwise.
    setViewMode(false);
    clearGrid();
    QList<QDate> dates;
    ReadRateDates(prdId_, core::ctx().intNewId, &dates);
    if (dates.isEmpty()) {
        for (QLineEdit* number : numberBoxes()) number->clear();
        cmbMethod->setCurrentIndex(-1);
        cmbTaxType->setCurrentIndex(-1);
        return;
    }
    // The last date of the list is shown. After a save this may be another date than the one just
    // saved.
    shownDate_ = dates.last();
    settingDate_ = true;
    // ShowDateRates takes its date from the picker, so the picker must be set first; the flag
    // prevents a second read through DTPDate_Change.
    DTPDate->setDate(shownDate_);
    settingDate_ = false;
    ShowDateRates();
}

// Loads the sheet for the picker's date and drops unsaved entries by going to view mode.
// shownDate_ is brought up to date here, as it is the date a declined question goes back to.
void frmPrdRate::ShowDateRates() {
    shownDate_ = DTPDate->date();
    RateSheet sheet;
    ReadRateSheet(prdId_, core::ctx().intNewId, shownDate_, &sheet);
    showSheet(sheet);
    setViewMode(true);
}

// Puts a sheet into the boxes and the grid without touching the mode; callers choose that
// afterwards.
void frmPrdRate::showSheet(const RateSheet& sheet) {
    const GeneralRate& g = sheet.general;
    if (sheet.hasGeneral) {
        const QList<std::pair<QLineEdit*, double>> values{
            {txtPurRate, g.purRate}, {txtSalRate, g.salRate}, {TxtMRP, g.mrp},
            {TxtmuRat, g.markRate},  {TxtmuVal, g.markVal},   {TxtDiscRat, g.discRate},
            {TxtDiscVal, g.discVal}, {txtWSPer, g.wsRate},    {txtWSQty, g.wsQty},
            {txtTaxPer, g.taxRate}};
        for (const auto& [box, value] : values) box->setText(amount(value));
        if (g.wsMethod == QLatin1String("1") || g.wsMethod == QLatin1String("2"))
            cmbMethod->setCurrentIndex(cmbMethod->findData(g.wsMethod.toInt()));
        // A tax type of 0 means none and shows as an empty choice; Save writes 0 back for it.
        cmbTaxType->setCurrentIndex(g.taxType > 0 ? cmbTaxType->findData(g.taxType) : -1);
    } else {
        // A sheet may hold party rates alone; the boxes are then emptied so that no figures of the
        // earlier sheet remain.
        for (QLineEdit* number : numberBoxes()) number->clear();
        cmbMethod->setCurrentIndex(-1);
        cmbTaxType->setCurrentIndex(-1);
    }
    // Going down to the heading first removes the old text, which a mere change of size would
    // leave in the rows that stay.
    Fg->setRows(1);
    // One row for the heading and one for entry are added to the parties: three parties give 5
    // rows, with entry in row 4.
    Fg->setRows(sheet.parties.size() + 2);
    int row = 1;
    for (const PartyRate& party : sheet.parties) {
        const QList<std::pair<int, double>> rates{
            {kPurRate, party.purRate}, {kMrp, party.mrp},           {kMarkRate, party.markRate},
            {kMarkVal, party.markVal}, {kDiscRate, party.discRate}, {kDiscVal, party.discVal},
            {kSalRate, party.salRate}};
        Fg->setTextMatrix(row, 0, QString::number(row));
        Fg->setTextMatrix(row, kActId, QString::number(party.actId));
        for (const auto& [col, value] : rates) Fg->setTextMatrix(row, col, amount(value));
        Fg->setTextMatrix(row, kCode, party.code);
        Fg->setTextMatrix(row, kName, party.name);
        ++row;
    }
    // After the loop, row stands on the entry row, which gets a number but no party.
    Fg->setTextMatrix(row, 0, QString::number(row));
}

// ---- The date ---------------------------------------------------------------

void frmPrdRate::DTPDate_Change() {
    // Runs at each change of the date, also while it is being typed or stepped. A date without
    // rates is passed over silently and the earlier sheet stays on screen; the question waits
    // until the picker is left.
    if (settingDate_) return;
    if (DateHasRates(prdId_, core::ctx().intNewId, DTPDate->date())) ShowDateRates();
}

// Settles the date when Enter is pressed or the picker loses the focus: show its sheet, start a
// new one, or go back to the date shown before.
void frmPrdRate::DTPDate_Validate() {
    // The question and the change to edit mode can take the focus from the picker and so call this
    // again; deciding_ turns the nested call away. A disabled picker is in edit mode and has
    // nothing to settle.
    if (deciding_ || !DTPDate->isEnabled()) return;
    deciding_ = true;
    if (DateHasRates(prdId_, core::ctx().intNewId, DTPDate->date())) {
        ShowDateRates();
    } else if (MsgBox(QStringLiteral("Do you want to add rate entries for this date?"),
                      platform::vbYesNo | platform::vbQuestion,
                      QStringLiteral("Question")) == platform::vbYes) {
        // WS percent, quantity, method, tax type and tax percent carry over
        // from the sheet shown before.
        for (QLineEdit* rate :
             {txtPurRate, txtSalRate, TxtMRP, TxtmuRat, TxtmuVal, TxtDiscRat, TxtDiscVal})
            rate->clear();
        // The parties of the earlier sheet are not carried over; the new date starts with a blank
        // entry row.
        clearGrid();
        setEditMode();
    } else {
        // The change goes through DTPDate_Change, so the sheet of the earlier date is read again
        // if it has one.
        DTPDate->setDate(shownDate_);
        DTPDate->setFocus();
    }
    deciding_ = false;
}

bool frmPrdRate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DTPDate) {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
            DTPDate_Validate();
            // Moves on only when a sheet is on show. In edit mode the picker is disabled and the
            // focus already sits in the first box; with no sheet there is nothing to go on to.
            if (DTPDate->isEnabled() && cmdEdit->isEnabled()) platform::FocusNextControl(DTPDate);
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening the calendar also takes the focus, but the
            // user has not finished with the date then, so no question is asked.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                DTPDate_Validate();
        }
    }
    // A hidden list means cmbAct_Enter has already dealt with the text, and this loss of focus
    // must not write the row again.
    if (watched == cmbAct && event->type() == QEvent::FocusOut && cmbAct->isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) cmbAct_Leave();
    }
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// ---- Buttons ----------------------------------------------------------------

void frmPrdRate::Edit_Click() {
    setEditMode();
}

// Checks the boxes, builds the sheet from the screen and stores it. If storing fails the form
// stays in edit mode with everything as typed.
void frmPrdRate::Save_Click() {
    txtGrid->Close();
    cmbAct->Close();
    // Must come before the figures are read: num counts a refused text as 0, so without this check
    // a mistyped rate would be stored as zero. The first refused box gets the focus.
    for (QLineEdit* number : numberBoxes())
        if (!takeFigure(number->text())) {
            number->setFocus();
            return;
        }
    RateSheet sheet;
    sheet.date = DTPDate->date();
    GeneralRate& g = sheet.general;
    g.purRate = num(txtPurRate->text());
    g.salRate = num(txtSalRate->text());
    g.mrp = num(TxtMRP->text());
    g.markRate = num(TxtmuRat->text());
    g.markVal = num(TxtmuVal->text());
    g.discRate = num(TxtDiscRat->text());
    g.discVal = num(TxtDiscVal->text());
    g.wsRate = num(txtWSPer->text());
    g.wsQty = num(txtWSQty->text());
    const QString method = platform::vb::Trim(cmbMethod->currentText()).toUpper();
    // The method is stored as text, 1 for MU and 2 for DOMRP; with nothing chosen it is a single
    // blank, which showSheet does not take for a method.
    g.wsMethod = method == QLatin1String("MU")      ? QStringLiteral("1")
                 : method == QLatin1String("DOMRP") ? QStringLiteral("2")
                                                    : QStringLiteral(" ");
    g.taxType = cmbTaxType->currentIndex() < 0 ? 0 : cmbTaxType->currentData().toInt();
    g.taxRate = num(txtTaxPer->text());
    // Skips the heading and the entry row at the end: with 5 rows, the parties are in rows 1 to 3.
    for (int row = 1; row <= Fg->Rows() - 2; ++row) {
        PartyRate party;
        // The id passes through a double on its way from the cell, which holds any 32-bit number
        // exactly.
        party.actId = static_cast<qint32>(num(Fg->TextMatrix(row, kActId)));
        party.purRate = num(Fg->TextMatrix(row, kPurRate));
        party.mrp = num(Fg->TextMatrix(row, kMrp));
        party.salRate = num(Fg->TextMatrix(row, kSalRate));
        party.markRate = num(Fg->TextMatrix(row, kMarkRate));
        party.markVal = num(Fg->TextMatrix(row, kMarkVal));
        party.discRate = num(Fg->TextMatrix(row, kDiscRate));
        party.discVal = num(Fg->TextMatrix(row, kDiscVal));
        sheet.parties.append(party);
    }
    // The product and the date identify the sheet. On failure the error's description, number and
    // source are shown together.
    if (const platform::db::Result saved = SaveRateSheet(prdId_, core::ctx().intNewId, sheet);
        !saved) {
        const platform::db::DbError& error = saved.error();
        platform::ErrorBox(QStringLiteral("(Saving) ") + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    ShowLatestRates();
}

// Removes the whole sheet of the picker's date, general figures and parties alike, after a
// question. A failed delete leaves the sheet on screen.
void frmPrdRate::Delete_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Delete the Rate Entries?"),
               platform::vbYesNo | platform::vbQuestion,
               QStringLiteral("Confirmation Message")) != platform::vbYes)
        return;
    if (const platform::db::Result deleted =
            DeleteRateSheet(prdId_, core::ctx().intNewId, DTPDate->date());
        !deleted) {
        const platform::db::DbError& error = deleted.error();
        platform::ErrorBox(QStringLiteral("(Deleting) ") + error.description + QLatin1Char(' ') +
                               QString::number(error.number) + QLatin1Char(' ') + error.source,
                           platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    ShowLatestRates();
}

void frmPrdRate::Search_Click() {
    // The search dialog is given the picker itself, so the date to look at afterwards is read from
    // there.
    frmSearchRate search(DTPDate, this);
    search.PopListView(prdId_);
    search.ShowModal();
    if (DateHasRates(prdId_, core::ctx().intNewId, DTPDate->date())) ShowDateRates();
}

// ---- The party grid -----------------------------------------------------------

bool frmPrdRate::Fg_KeyPress(QKeyEvent* key) {
    // Returning true uses the key up; false lets the grid have it. Typing opens one of two editors
    // over the cell: the account list for the name, the text box for the rest.
    const int col = Fg->Col();
    const int row = Fg->Row();
    if (isEnter(key)) {
        // Enter walks to the right and wraps within the row: from column 4 to 5, from Sales Rate
        // in 9 back to the code in 1. The hidden id column is never entered this way.
        Fg->setCol(col == kSalRate ? kCode : std::min(col + 1, kSalRate));
        return true;
    }
    if (!isTyped(key)) return false;  // arrows and the like move the cell
    // The id is written only by choosing a party, and the heading row is not data, so typing there
    // is swallowed.
    if (col == kActId || row < 1) return true;
    // A rate belongs to an account; typed into a row without one it would have nobody to be saved
    // for.
    if (isRateColumn(col) && Fg->TextMatrix(row, kActId).isEmpty()) {
        MsgBox(QStringLiteral("Please select the party first."), platform::vbInformation,
               kValidation);
        return true;
    }
    // An apostrophe is swallowed before an editor opens, so it cannot be the first character of an
    // entry.
    if (key->text() == QLatin1String("'")) return true;
    if (col == kName) {
        if (!cmbAct->OpenFor(key)) return true;
        const qint32 actId = static_cast<qint32>(num(Fg->TextMatrix(row, kActId)));
        // Space on a filled name opens the list at the party already there; another key starts a
        // fresh choice.
        if (actId > 0 && !Fg->TextMatrix(row, kName).isEmpty() && key->key() == Qt::Key_Space)
            cmbAct->setCurrentIndex(cmbAct->findData(actId));
        return true;
    }
    // Set before opening, since the same text box serves codes, where other keys are needed, and
    // amounts.
    txtGrid->setKeys(isRateColumn(col) ? platform::CellKeys::Amount : platform::CellKeys::Any);
    txtGrid->OpenFor(key);
    return true;
}

// Stops at Sales Rate, the last visible column, unlike Enter in the grid, which wraps.
void frmPrdRate::moveRight() {
    if (Fg->Col() < kSalRate) Fg->setCol(Fg->Col() + 1);
}

// Takes the text over from the cell editor. A refused code or figure returns early and leaves the
// editor open; an accepted one is written, the editor closed and the cell moved right.
void frmPrdRate::txtGrid_Enter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    const QString typed = txtGrid->text();
    if (col == kCode) {
        if (!checkPartyCode(row, typed)) return;  // the editor keeps the focus
        // An emptied code has already taken the party off the row, and the row may be gone, so
        // nothing more is written to it.
        if (typed.isEmpty()) {
            txtGrid->Close();
            return;
        }
        // checkPartyCode fills only the id and the name for a known code; the code itself is
        // written here as it was typed.
        Fg->setTextMatrix(row, kCode, typed);
    } else if (!typed.isEmpty()) {
        double rate = 0;
        if (!takeFigure(typed, &rate)) return;  // the editor keeps the text
        Fg->setTextMatrix(row, col, amount(rate));
        // Follows the write, because the figure is read back from the cell.
        clearPairPartner(row, col);
    } else {
        // Leaving a rate empty keeps the figure the cell already had; to clear it a 0 must be
        // typed.
        txtGrid->Close();
        return;
    }
    txtGrid->clear();
    txtGrid->Close();
    Fg->setFocus();
    moveRight();
}

// Ties a typed code to its party. True means the caller may go on, which includes an empty code;
// false means the code is unknown and the editor has the focus back.
bool frmPrdRate::checkPartyCode(int row, const QString& typed) {
    if (typed.isEmpty()) {
        Fg->setTextMatrix(row, kCode, QString());
        Fg->setTextMatrix(row, kName, QString());
        removeRowIfNotLast(row);
        return true;
    }
    const PartyRate party = FindPartyByCode(typed, core::ctx().intNewId);
    // An id of 0 or less is the sign that no party was found; the row keeps what it had.
    if (party.actId <= 0) {
        MsgBox(QStringLiteral("There is no party with this code!"), platform::vbInformation,
               kValidation);
        txtGrid->setFocus();
        return false;
    }
    Fg->setTextMatrix(row, kActId, QString::number(party.actId));
    Fg->setTextMatrix(row, kName, party.name);
    // Comes after the id is written, as the id is what shows that the entry row is now in use.
    addRowWhenLastHasParty();
    return true;
}

// Accepts the account list on Enter. A known name brings its id and code into the row, an empty
// text takes the party off, and an unknown name is reported with the list left open for another
// try.
void frmPrdRate::cmbAct_Enter() {
    const int row = Fg->Row();
    const QString typed = cmbAct->currentText();
    if (typed.isEmpty()) {
        clearParty(row);
        removeRowIfNotLast(row);
    } else {
        const PartyRate party = FindPartyByName(typed, core::ctx().intNewId);
        if (party.actId <= 0) {
            MsgBox(QStringLiteral("The following party not found in master.\n") + typed,
                   platform::vbInformation, QStringLiteral("Informative message"));
            cmbAct->setFocus();
            return;
        }
        Fg->setTextMatrix(row, kName, typed);
        Fg->setTextMatrix(row, kActId, QString::number(party.actId));
        Fg->setTextMatrix(row, kCode, party.code);
        moveRight();
        // If the party went into the entry row, a new blank one is added, so another party can
        // follow.
        addRowWhenLastHasParty();
    }
    cmbAct->hide();  // hidden first, so that losing the focus writes nothing more
    cmbAct->Close();
    Fg->setFocus();
}

// The account list left without Enter: an empty text takes the party off
// the row, a known name puts it there; another text is dropped.
void frmPrdRate::cmbAct_Leave() {
    const int row = Fg->Row();
    const QString typed = cmbAct->currentText();
    // Does the same as an emptied text confirmed with Enter, but the focus is left where the user
    // went.
    if (typed.isEmpty()) {
        clearParty(row);
        removeRowIfNotLast(row);
        return;
    }
    const PartyRate party = FindPartyByName(typed, core::ctx().intNewId);
    // No message here, unlike on Enter; the row keeps the party it had.
    if (party.actId <= 0) return;
    Fg->setTextMatrix(row, kActId, QString::number(party.actId));
    Fg->setTextMatrix(row, kCode, party.code);
    Fg->setTextMatrix(row, kName, typed);
    addRowWhenLastHasParty();
}

// Clears who the row is for but leaves its rates; when the row is not the last, removeRowIfNotLast
// takes those away as well.
void frmPrdRate::clearParty(int row) {
    for (int col : {kActId, kName, kCode}) Fg->setTextMatrix(row, col, QString());
}

// A row left without a party goes, unless it is the entry row; the rows
// below move up and keep their numbers.
void frmPrdRate::removeRowIfNotLast(int row) {
    const int last = Fg->Rows() - 1;
    // The last row is the entry row, which has to remain even when blank.
    if (row >= last) return;
    // Copies each lower row up one, leaving out column 0 so that numbering stays unbroken.
    // Removing row 2 of rows 0 to 4 moves row 3 to 2 and row 4 to 3.
    for (int r = row; r < last; ++r)
        for (int col = kCode; col <= kActId; ++col)
            Fg->setTextMatrix(r, col, Fg->TextMatrix(r + 1, col));
    // The bottom row is now a copy of the one above it and is cut off.
    Fg->setRows(last);
}

// Keeps the rule that the grid ends in a row without a party, which Save leaves out. Calling it
// when the last row is still free does nothing.
void frmPrdRate::addRowWhenLastHasParty() {
    const int last = Fg->Rows() - 1;
    if (Fg->TextMatrix(last, kActId).isEmpty()) return;
    // With last at 3 the grid gets 5 rows, and the new row 4 is numbered 4.
    Fg->setRows(last + 2);
    Fg->setTextMatrix(last + 1, 0, QString::number(last + 1));
}

// The grid's counterpart to the linked boxes: a markup or discount is given either as a rate or as
// a value.
void frmPrdRate::clearPairPartner(int row, int col) {
    // A zero leaves the partner alone, so typing 0 as the rate does not wipe out a value entered
    // before.
    if (num(Fg->TextMatrix(row, col)) <= 0) return;
    // Columns 5 and 6 are partners, as are 7 and 8; typing 12 into 5 sets 6 to 0.00. Purchase
    // rate, MRP and sales rate have no partner and give -1.
    const int partner = col == kMarkRate   ? kMarkVal
                        : col == kMarkVal  ? kMarkRate
                        : col == kDiscRate ? kDiscVal
                        : col == kDiscVal  ? kDiscRate
                                           : -1;
    if (partner > 0) Fg->setTextMatrix(row, partner, QStringLiteral("0.00"));
}

// ---- Opened from the explorer -------------------------------------------------

void ShowProductRates(FrmProductMaster& explorer) {
    const QTreeWidgetItem* node = explorer.TView1->currentItem();
    // Without a current node the key is empty; the test below then decides whether a product is
    // selected.
    const QString key = node ? node->data(0, Qt::UserRole).toString() : QString();
    // Only a product has rates; a group's id names no product.
    if (explorer.strNodeVal.isEmpty() || NodeKindOf(key) != NodeKind::Product) {
        MsgBox(QStringLiteral("Select Product First"), platform::vbInformation,
               QStringLiteral("validation message"));
        explorer.TView1->setFocus();
        return;
    }
    // The explorer's own selection is set to this product before the dialog opens, and the dialog
    // takes its product id from there.
    explorer.intId = NodeIdOf(key);
    explorer.strNodeVal = KindLetter(NodeKind::Product);
    // The dialog lives on the stack, so its unsaved entries end with this call; the focus then
    // returns to the tree.
    frmPrdRate rates(explorer.intId, &explorer);
    rates.ShowModal();
    explorer.TView1->setFocus();
}

}  // namespace products
