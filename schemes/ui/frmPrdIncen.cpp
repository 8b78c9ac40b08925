/*
 * Edits the incentive rates of the products of one sub group in a grid and saves or prints them.
 * Picking a main group fills the sub group list, and picking a sub group loads its products into
 * the grid. Rates are typed through the cell editor txtGrid, or written to all product rows at
 * once from txtIncen while chkIncen is ticked. Saving reads the grid's text back into records,
 * while printing passes on the two group ids alone. filling_ is held while the code itself changes
 * the lists, so that their signals load nothing; a successful save and a print both end in
 * SetFormDefault.
 */
#include "schemes/ui/frmPrdIncen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/entry_grid_helpers.h"
#include "core/ui/typed_character.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "schemes/product_incentives.h"
#include "schemes/product_lists.h"
#include "schemes/ui/RptPrdIncen.h"

namespace schemes::ui {

using platform::MsgBox;

namespace {

// The order must match the format string in DesignTable. kPrdId is given no width, and a row with
// text there holds a product; saving and filling skip the others.
enum Col : int { kSr = 0, kCode, kName, kIncentive, kPrdId };

// One responder shared by all instances of the screen, created on first use. While it is empty,
// PrintData shows the report window to the user.
frmPrdIncen::ReportResponder& reportResponder() {
    static frmPrdIncen::ReportResponder responder;
    return responder;
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    return push;
}

// Index 0 is a blank entry with id 0, so real groups start at index 1 and callers test for an
// index above 0. Clearing and adding can change the current index and emit its signal, so callers
// hold filling_ around this call.
void fillList(QComboBox* list, const QList<NamedId>& items) {
    list->clear();
    list->addItem(QString(), 0);
    for (const NamedId& item : items) list->addItem(item.name, item.id);
    list->setCurrentIndex(-1);
}

}  // namespace

// The order matters: buildControls creates the widgets that the later calls use, and DesignTable
// sets up the columns that SetFormDefault clears. The effective date is set here and not in
// SetFormDefault, so a date the user picks stays after a save or a cancel.
frmPrdIncen::frmPrdIncen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrdIncen"));
    setWindowTitle(QStringLiteral("Product Incentive"));
    buildControls();
    platform::SetTwipsGeometry(this, 200, 100, 8850, 5040);
    DTPEffDt->setDate(core::ctx().dtYrStart);
    DesignTable();
    SetFormDefault();
    PopMnGrp();
}

void frmPrdIncen::setReportResponder(ReportResponder responder) {
    reportResponder() = std::move(responder);
}

void frmPrdIncen::buildControls() {
    cmbMnPrd = new QComboBox(this);
    cmbMnPrd->setObjectName(QStringLiteral("cmbMnPrd"));
    cmbSubPrd = new QComboBox(this);
    cmbSubPrd->setObjectName(QStringLiteral("cmbSubPrd"));
    DTPEffDt = new QDateEdit(this);
    DTPEffDt->setObjectName(QStringLiteral("DTPEffDt"));
    DTPEffDt->setCalendarPopup(true);
    DTPEffDt->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    FG = new platform::FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    txtGrid = new platform::GridCellEditor(FG, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    chkIncen = new QCheckBox(QStringLiteral("Allow Same Incentive to all Products"), this);
    chkIncen->setObjectName(QStringLiteral("chkIncen"));
    txtIncen = new QLineEdit(this);
    txtIncen->setObjectName(QStringLiteral("txtIncen"));
    CmdSave = button("CmdSave", "&Save", this);
    CmdSavePrint = button("CmdSavePrint", "Save Print", this);
    CmdPrint = button("CmdPrint", "&Print", this);
    CmdCancel = button("CmdCancel", "&Cancel", this);
    CmdClose = button("CmdClose", "C&lose", this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Main Group"), this), 0, 0);
    fields->addWidget(cmbMnPrd, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Sub Group"), this), 0, 2);
    fields->addWidget(cmbSubPrd, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("Effective Date"), this), 1, 0);
    fields->addWidget(DTPEffDt, 1, 1);
    fields->addWidget(chkIncen, 1, 2);
    fields->addWidget(txtIncen, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* each : {CmdSave, CmdSavePrint, CmdPrint, CmdCancel, CmdClose})
        buttons->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(FG, 1);
    layout->addLayout(buttons);

    platform::MarkCurrentCell(FG);
    FG->installEventFilter(this);
    txtIncen->installEventFilter(this);
    // An editor left open would otherwise stay over the cell that was current before the move.
    connect(FG, &platform::FlexGrid::currentCellChanged, txtGrid, [this] { txtGrid->hide(); });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    // Index 0 is the blank entry and -1 means no choice; neither has sub groups to load.
    connect(cmbMnPrd, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_ && index > 0) PopSubGrp();
    });
    connect(cmbSubPrd, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) showSubGroup();
    });
    // This uses clicked and not toggled because clicked is not emitted by setChecked. The code
    // unticks the box after loading a sub group, and with toggled that would run
    // chkIncen_Click(false) and set the loaded rates to zero.
    connect(chkIncen, &QCheckBox::clicked, this, [this](bool ticked) { chkIncen_Click(ticked); });
    connect(txtIncen, &QLineEdit::editingFinished, this, [this] { txtIncen_LostFocus(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdSavePrint, &QPushButton::clicked, this, [this] { CmdSavePrint_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    for (QComboBox* list : {cmbMnPrd, cmbSubPrd}) platform::DropDownOnFocus(list);
    platform::InstallEnterAsTab(this);
}

void frmPrdIncen::DesignTable() {
    FG->setFormatString(QStringLiteral(
        "Sr       |Code       |Product Name                                                      "
        "                                             |>Incentive        |"));
    FG->setRows(2);
    FG->setTextMatrix(1, kSr, QStringLiteral("1"));
    FG->setColWidth(kPrdId, 0);
    platform::SetTag(txtGrid, QStringLiteral("NOENTER"));
    platform::SetTag(FG, QStringLiteral("NOENTER"));
    txtGrid->setAlignment(Qt::AlignRight);
}

// Row 1 is emptied cell by cell, its hidden product id included, so that a later save does not
// take up a product from before the reset. The sub group list keeps its entries and loses only its
// selection.
void frmPrdIncen::SetFormDefault() {
    FG->setRows(2);
    for (int col = 0; col < FG->Cols(); ++col) FG->setTextMatrix(1, col, QString());
    FG->setTextMatrix(1, kSr, QStringLiteral("1"));
    txtGrid->hide();
    // Without the flag, dropping the selection of cmbSubPrd would run showSubGroup in the middle
    // of the reset.
    filling_ = true;
    cmbMnPrd->setCurrentIndex(-1);
    cmbSubPrd->setCurrentIndex(-1);
    filling_ = false;
    txtIncen->clear();
    txtIncen->setEnabled(false);
    chkIncen->setChecked(false);
    saved_ = false;
}

void frmPrdIncen::PopMnGrp() {
    QList<NamedId> groups;
    if (const auto r = ListMainGroups(&groups); !r)
        platform::ErrorBox(QStringLiteral("(PopMnGrp) ") + r.error().description + ' ' +
                               QString::number(r.error().number) + ' ' + r.error().source,
                           platform::vbInformation, QStringLiteral("Information message"));
    filling_ = true;
    fillList(cmbMnPrd, groups);
    filling_ = false;
}

// A failed read is reported, and the list is then refilled with whatever groups holds.
void frmPrdIncen::PopSubGrp() {
    QList<NamedId> groups;
    if (const auto r = ListSubGroups(cmbMnPrd->currentData().toInt(), &groups); !r)
        platform::ErrorBox(QStringLiteral("(PopSubGrp) ") + r.error().description + ' ' +
                               QString::number(r.error().number) + ' ' + r.error().source,
                           platform::vbInformation, QStringLiteral("Information message"));
    filling_ = true;
    fillList(cmbSubPrd, groups);
    filling_ = false;
    // The refill ran under filling_, so the list's own signal loaded nothing. Calling this
    // directly, with no sub group selected, clears the rows of the former group from the grid.
    showSubGroup();
}

// With the blank entry or no selection, subId is 0, nothing is read and the grid falls back to one
// blank row.
void frmPrdIncen::showSubGroup() {
    const qint32 subId = cmbSubPrd->currentIndex() > 0 ? cmbSubPrd->currentData().toInt() : 0;
    QList<ProductIncentive> rows;
    if (subId > 0) {
        if (const auto r = LoadProductIncentives(subId, &rows); !r)
            platform::ErrorBox(QStringLiteral("(cmbSubPrd Validate) ") + r.error().description +
                                   ' ' + QString::number(r.error().number) + ' ' + r.error().source,
                               platform::vbInformation, QStringLiteral("Information message"));
    }
    // The header takes row 0 and one row stays below it even without products: 0 products give 2
    // rows, 5 products give 6.
    FG->setRows(qMax(2, static_cast<int>(rows.size()) + 1));
    // With no products the loop below writes nothing, so old text in row 1 has to be cleared here.
    for (int col = 0; col < FG->Cols(); ++col) FG->setTextMatrix(1, col, QString());
    FG->setTextMatrix(1, kSr, QStringLiteral("1"));
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        FG->setTextMatrix(row, kSr, QString::number(row));
        FG->setTextMatrix(row, kCode, rows[i].prdCode);
        FG->setTextMatrix(row, kName, rows[i].prdName);
        FG->setTextMatrix(row, kIncentive, core::FmtAmt(rows[i].rate));
        FG->setTextMatrix(row, kPrdId, QString::number(rows[i].prdId));
    }
    // The tick belongs to the group shown before. Unticking it from code leaves the rates just
    // loaded as they are.
    chkIncen->setChecked(false);
    txtIncen->clear();
    txtIncen->setEnabled(false);
}

void frmPrdIncen::setEveryRate(const QString& rate) {
    for (int row = 1; row < FG->Rows(); ++row)
        if (!FG->TextMatrix(row, kPrdId).isEmpty()) FG->setTextMatrix(row, kIncentive, rate);
}

// Ticking only opens the rate box; the rows change when that box is left. Unticking writes a zero
// rate into every product row, and rates typed earlier do not come back.
void frmPrdIncen::chkIncen_Click(bool ticked) {
    txtIncen->setEnabled(ticked);
    if (ticked) return;
    txtIncen->clear();
    setEveryRate(core::FmtAmt(0.0));
}

// Runs on editingFinished, so on Enter as well as on leaving the box. A refused figure brings the
// focus back and leaves the rows unchanged.
void frmPrdIncen::txtIncen_LostFocus() {
    if (!chkIncen->isChecked()) return;
    double rate = 0;
    if (!core::TakeTypedFigure(txtIncen->text(), core::FigureRule::NotNegative, &rate)) {
        txtIncen->setFocus(Qt::OtherFocusReason);
        return;
    }
    setEveryRate(core::FmtAmt(rate));
}

// Returning true consumes the key, while false leaves it to the grid. Enter walks along the row
// and from its last visible column goes to Code in the next row; in the last row it returns to
// Code of the same row.
bool frmPrdIncen::FG_KeyPress(QKeyEvent* key) {
    if (isEnter(key)) {
        if (core::IsLastVisCol(FG, FG->Col())) {
            if (FG->Row() + 1 < FG->Rows()) FG->setRow(FG->Row() + 1);
            FG->setCol(kCode);
        } else {
            FG->setCol(FG->Col() + 1);
        }
        return true;
    }
    // Arrow and function keys carry no printable text, so they pass on to the grid and move the
    // current cell.
    const bool typed =
        key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text()[0].isPrint());
    if (!typed) return false;
    if (FG->Col() != kIncentive || FG->Row() < 1 || key->text() == QLatin1String("'")) return true;
    // Signed applies only to the key that opens the editor; Amount is set again for the characters
    // that follow.
    txtGrid->setKeys(platform::CellKeys::Signed);
    txtGrid->OpenFor(key);
    txtGrid->setKeys(platform::CellKeys::Amount);
    return true;
}

void frmPrdIncen::txtGrid_Enter() {
    const QString text = txtGrid->text();
    if (text.isEmpty()) {
        FG->setText(QString());
        txtGrid->Close();
        return;
    }
    // Read whole; the editor keeps the focus and the cell stays when refused.
    double incentive = 0;
    if (!core::TakeTypedFigure(text, core::FigureRule::AnySign, &incentive) || incentive <= 0)
        return;
    // Fifteen significant digits keep larger rates whole: 1234567.5 stays as it is, where the
    // default of six would give 1.23457e+06. setText writes to the current cell, so it has to come
    // before the move to the next row.
    FG->setText(QString::number(incentive, 'g', 15));  // the figure read, which is saved
    txtGrid->Close();
    if (FG->Row() + 1 < FG->Rows()) FG->setRow(FG->Row() + 1);
    FG->setCol(kCode);
}

// An index of 0 or below covers both the blank entry and no selection. The main group is tested
// first, and the focus goes to the list that lacks a choice.
bool frmPrdIncen::groupsChosen() {
    const auto refuse = [](const QString& message, QComboBox* list) {
        MsgBox(message, platform::vbInformation, QStringLiteral("Validation"));
        list->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (cmbMnPrd->currentIndex() <= 0)
        return refuse(QStringLiteral("Please select Main Group"), cmbMnPrd);
    if (cmbSubPrd->currentIndex() <= 0)
        return refuse(QStringLiteral("Please select Sub Group"), cmbSubPrd);
    return true;
}

// Rates are read back from the cell text, so the figures saved are those the grid shows. On
// failure it returns false and leaves the screen filled, so that the user can try again.
bool frmPrdIncen::SavePrdIncen() {
    if (!groupsChosen()) return false;
    QList<ProductIncentive> rows;
    for (int row = 1; row < FG->Rows(); ++row)
        if (!FG->TextMatrix(row, kPrdId).isEmpty())
            rows.append({FG->TextMatrix(row, kPrdId).toInt(), FG->TextMatrix(row, kCode),
                         FG->TextMatrix(row, kName),
                         core::ReadTypedNumber(FG->TextMatrix(row, kIncentive)).value});
    const platform::db::Result r = SaveProductIncentives(
        cmbMnPrd->currentData().toInt(), cmbSubPrd->currentData().toInt(), DTPEffDt->date(), rows);
    saved_ = r.ok();
    if (saved_) return true;
    const platform::db::DbError& e = r.error();
    if (e.busy)
        platform::ErrorBox(QStringLiteral("Someone else on network is working on same bill OR "
                                          "same data. Please save this bill after some time."),
                           platform::vbInformation,
                           QStringLiteral("Help message - Save bill after some time"));
    else
        platform::ErrorBox(QStringLiteral("(Saving): ") + e.description + ' ' +
                               QString::number(e.number) + ' ' + e.source +
                               QStringLiteral("\r\rPlease save this bill after some time."),
                           platform::vbExclamation, QStringLiteral("Informative message"));
    return false;
}

void frmPrdIncen::CmdSave_Click() {
    if (SavePrdIncen()) SetFormDefault();
}

void frmPrdIncen::CmdSavePrint_Click() {
    if (!SavePrdIncen()) return;
    // This must come before the reset, because PrintData takes the ids from the current
    // selections, which SetFormDefault drops.
    PrintData();
    SetFormDefault();
}

// Nothing is saved here. The report gets only the group ids, and the reset then drops the rates on
// the screen.
void frmPrdIncen::CmdPrint_Click() {
    if (!groupsChosen()) return;
    PrintData();
    SetFormDefault();
}

void frmPrdIncen::CmdCancel_Click() {
    SetFormDefault();
}

void frmPrdIncen::PrintData() {
    auto* report = new RptPrdIncen(this);
    // The report is a child of this screen; the Window flag makes it a window of its own instead
    // of a widget drawn inside the screen.
    report->setWindowFlag(Qt::Window);
    report->lngPrdGrpMnIdPub = cmbMnPrd->currentData().toInt();
    report->lngPrdGrpIdPub = cmbSubPrd->currentData().toInt();
    // The responder works on the report synchronously, so the report can be deleted as soon as it
    // returns. Otherwise the window deletes itself on closing.
    if (reportResponder()) {
        reportResponder()(*report);
        delete report;
        return;
    }
    // Application-modal: this screen takes no input until the window closes,
    // so it may be reset at once; the window keeps the groups it was given.
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setWindowModality(Qt::ApplicationModal);
    report->show();
}

bool frmPrdIncen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FG && event->type() == QEvent::KeyPress)
        return FG_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == txtIncen && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = core::TypedCharacter(key);
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || isEnter(key)) return false;
        // True drops the key. Codes 46 to 57 run from the full stop to 9, so a minus sign (45) and
        // letters do not reach the box. The text as a whole is judged in txtIncen_LostFocus.
        return !(text.size() == 1 && text[0].unicode() >= 46 && text[0].unicode() <= 57);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace schemes::ui
