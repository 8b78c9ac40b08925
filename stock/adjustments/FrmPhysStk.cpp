// The physical stock taking screen: its controls, the load with its lists,
// the reset after each save, Show, the save, the reset to zero, the find
// box, scanning, print, the list of taken dates and closing.

#include "stock/adjustments/FrmPhysStk.h"
#include "core/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/company_options.h"
#include "core/context.h"
#include "core/month_cells.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "stock/adjustments/frmSearchPhStk.h"
#include "stock/adjustments/phys_stock_save.h"
#include "stock/adjustments/screen_keys.h"
#include "stock/adjustments/stock_adj_store.h"
#include "stock/opening/opening_show.h"

namespace stock::adjustments {

using platform::MsgBox;
using platform::Named;

namespace {

// An editable list takes free typing, and NoInsert keeps text confirmed with Enter from being
// added as a new item.
QComboBox* namedList(const char* name, bool editable) {
    auto* combo = Named(new QComboBox, name);
    combo->setEditable(editable);
    if (editable) combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

}  // namespace

// The order matters: the controls must exist before they are laid out and connected, and Form_Load
// fills them and creates lines_, which the handlers use.
FrmPhysStk::FrmPhysStk(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmPhysStk"));
    setWindowTitle(QStringLiteral("Physical Stock Taking"));
    buildControls();
    placeControls();
    connectControls();
    Form_Load();
}

// Clears the label query that CmdPrintLbl_Click leaves in the shared context, so it does not
// outlive the screen. search_ is a QPointer and reads as null if the dialog has already been
// destroyed.
FrmPhysStk::~FrmPhysStk() {
    core::ctx().strLblSQL.clear();
    if (search_) search_->deleteLater();
}

// Most controls are created without a parent here; they become children of the screen when
// placeControls adds its layouts.
void FrmPhysStk::buildControls() {
    DTPDate = Named(new QDateEdit, "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    cboMnGrp = namedList("cboMnGrp", false);
    cboSubGrp = namedList("cboSubGrp", false);
    txtMnGrpCode = Named(new QLineEdit, "txtMnGrpCode");
    txtSubGrpCode = Named(new QLineEdit, "txtSubGrpCode");
    chkSelPrd =
        Named(new QCheckBox(QStringLiteral("&Allow product of selected groups only")), "chkSelPrd");
    cmdShow = NamedButton("cmdShow", "S&how");
    txtBarCode = Named(new QLineEdit, "txtBarCode");
    cboPrdH = namedList("cboPrdH", true);
    TxtQty = Named(new QLineEdit, "TxtQty");
    CboSrchPrd = namedList("CboSrchPrd", true);
    CmdSearch = NamedButton("CmdSearch", "Sea&rch");
    cmdReset = NamedButton("cmdReset", "R&eset");
    CmdSave = NamedButton("CmdSave", "&Save");
    CmdPrint = NamedButton("CmdPrint", "&Print");
    cmdSearcPh = NamedButton("cmdSearcPh", "Sear&ch");
    CmdClose = NamedButton("CmdClose", "C&lose");
    CmdPrintLbl = NamedButton("CmdPrintLbl", "Print La&bels");
    lblTot = Named(new QLabel(QStringLiteral("Total Qty :")), "lblTot");
    lblTotQty = Named(new QLabel, "lblTotQty");
    LblTotAmt = Named(new QLabel, "LblTotAmt");
    pic = Named(new QLabel, "pic");
    pg = Named(new QProgressBar, "pg");
    // The grid comes first because the four cell editors are built on it.
    Fg = Named(new platform::FlexGrid(this), "Fg");
    txtGrid = Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    cmbPrd = Named(new platform::GridComboEditor(Fg, this), "cmbPrd");
    CmbUnit = Named(new platform::GridComboEditor(Fg, this), "CmbUnit");
    DTPFgDate = Named(new platform::GridDateEditor(Fg, this), "DTPFgDate");
    DTPFgDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
}

void FrmPhysStk::placeControls() {
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Date")), 0, 0);
    top->addWidget(DTPDate, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Product Main Group")), 0, 2);
    top->addWidget(txtMnGrpCode, 0, 3);
    top->addWidget(cboMnGrp, 0, 4);
    top->addWidget(cmdShow, 0, 5);
    top->addWidget(new QLabel(QStringLiteral("Product Sub Group")), 1, 2);
    top->addWidget(txtSubGrpCode, 1, 3);
    top->addWidget(cboSubGrp, 1, 4);
    top->addWidget(chkSelPrd, 1, 5);
    top->addWidget(new QLabel(QStringLiteral("Bar Code")), 2, 0);
    top->addWidget(txtBarCode, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("Product Name")), 2, 2);
    top->addWidget(cboPrdH, 2, 3, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Quantity")), 2, 5);
    top->addWidget(TxtQty, 2, 6);
    auto* totals = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CboSrchPrd, CmdSearch, lblTot, lblTotQty,
                                                      LblTotAmt, pic, pg})
        totals->addWidget(w);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdReset, CmdSave, CmdPrint, CmdPrintLbl,
                                                      cmdSearcPh, CmdClose})
        buttons->addWidget(w);
    // This layout belongs to the screen, so adding the three rows and the grid to it also gives
    // their widgets the screen as parent. A control left out of the layouts would stay without
    // one.
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Fg, 1);
    all->addLayout(totals);
    all->addLayout(buttons);
    platform::FitWidestFigure(lblTotQty);
    platform::FitWidestFigure(LblTotAmt);
    // A twip is 1/1440 inch, so 11875 by 7275 is about 8.2 by 5.1 inches.
    platform::SetTwipsGeometry(this, 0, 0, 11875, 7275);
}

void FrmPhysStk::connectControls() {
    platform::InstallEnterAsTab(this);
    for (QComboBox* c : {cboMnGrp, cboSubGrp, CboSrchPrd}) platform::DropDownOnFocus(c);
    // Only these controls send their events through eventFilter: the grid and its two lists for
    // gridEvent, the main group and search lists for their checks on leaving, and the two scan
    // boxes for Enter. A new case in the filter has no effect until its control is listed here.
    for (QObject* o : std::initializer_list<QObject*>{Fg, cmbPrd, CmbUnit, cboMnGrp, CboSrchPrd,
                                                      txtBarCode, TxtQty})
        o->installEventFilter(this);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, [this] { cmbPrd_Enter(); });
    connect(CmbUnit, &platform::GridComboEditor::enterPressed, this, [this] { CmbUnit_Enter(); });
    connect(DTPFgDate, &platform::GridDateEditor::enterPressed, this,
            [this] { DTPFgDate_Enter(); });
    core::EnableWhileFilled(CboSrchPrd, CmdSearch);
    const std::pair<QPushButton*, void (FrmPhysStk::*)()> clicks[] = {
        {cmdShow, &FrmPhysStk::cmdShow_Click},         {CmdSave, &FrmPhysStk::CmdSave_Click},
        {cmdReset, &FrmPhysStk::cmdReset_Click},       {CmdPrint, &FrmPhysStk::CmdPrint_Click},
        {CmdPrintLbl, &FrmPhysStk::CmdPrintLbl_Click}, {cmdSearcPh, &FrmPhysStk::cmdSearcPh_Click},
        {CmdSearch, &FrmPhysStk::CmdSearch_Click},     {CmdClose, &FrmPhysStk::CmdClose_Click}};
    for (const auto& [b, handler] : clicks) connect(b, &QPushButton::clicked, this, handler);
}

// Reads the options and fills the lists that stay the same for the life of the screen;
// ResetPhysStk then does the part that is repeated after each save.
void FrmPhysStk::Form_Load() {
    CmdPrint->setEnabled(true);
    CmdSave->setEnabled(true);
    CmdClose->setEnabled(true);
    CmdPrintLbl->hide();
    const core::WorkingContext& c = core::ctx();
    strCodeStyle = core::ProductCodeStyleOption();
    // lines_ keeps working on doc_ through this pointer, so doc_ is emptied in place and never
    // replaced. The code style has to be read before this line because it is handed over here.
    lines_ = std::make_unique<PhysStkLines>(&doc_, c.intNewId, c.intOldId, strCodeStyle);
    core::FillComboFrom(CmbUnit, opening::ListUnits());
    core::FillComboFrom(cboMnGrp, opening::ListMainGroups(c.intNewId));
    cboMnGrp->setCurrentIndex(-1);
    // The screen opens on the default entry date.
    core::SetDefDates(this);
    // Comes after the default date is set, because the reset copies DTPDate into the taking.
    ResetPhysStk();
}

// After load and after each save: Save waits for the next Show.
void FrmPhysStk::ResetPhysStk() {
    for (QPushButton* b : {CmdClose, CmdPrint}) b->setEnabled(true);
    // An editor left open would still point at a row of the taking that is about to be emptied.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, CmbUnit, DTPFgDate})
        editor->hide();
    CmdSave->setEnabled(false);
    DTPFgDate->setDate(core::Today());
    doc_.Reset();
    doc_.date = DTPDate->date();
    // SetPhysGrid wipes the grid and writes the headings; ShowLines then sets the row count from
    // the emptied taking.
    SetPhysGrid();
    ShowLines();
    // ShowLines has just written the taking's totals, so the labels are cleared after it to stand
    // blank until the next Show.
    lblTotQty->clear();
    LblTotAmt->clear();
}

// Rebuilds the headings and column setup from nothing. The format string names the first eight
// columns, Sr. to Amount, and setCols then sets the full count, so the headings of further columns
// are written cell by cell. Code style 5 renames the code column and leaves MRP, Sale Rate and
// Expiry Date without headings.
void FrmPhysStk::SetPhysGrid() {
    const QString format = QStringLiteral("Sr.  |Prod.Code") + QString(14, QLatin1Char(' ')) +
                           QStringLiteral("|Prod Name") + QString(68, QLatin1Char(' ')) +
                           QStringLiteral("|>Qty") + QString(14, QLatin1Char(' ')) +
                           QStringLiteral("|>Unit      |>Stock") + QString(11, QLatin1Char(' ')) +
                           QStringLiteral("|>Rate") + QString(16, QLatin1Char(' ')) +
                           QStringLiteral("|>Amount") + QString(12, QLatin1Char(' '));
    Fg->setRows(2);
    Fg->Clear();
    Fg->setFormatString(format);
    Fg->setCols(kPhysStkCols);
    const bool retail = strCodeStyle == QLatin1String("5");
    if (retail) {
        Fg->setTextMatrix(0, psCode, QStringLiteral("Retl Code"));
    } else {
        Fg->setTextMatrix(0, psMRP, QStringLiteral("MRP"));
        Fg->setTextMatrix(0, psSaleRate, QStringLiteral("Sale Rate"));
        Fg->setTextMatrix(0, psExpDate, QStringLiteral("Expiry Date"));
        Fg->setColWidth(psExpDate, 1400);
    }
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    platform::SetTag(lblTotQty, QStringLiteral("val"));
    // The grid and its editors answer Enter themselves, through Fg_KeyPress and the enterPressed
    // signals, hence their NOENTER tag.
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrid, cmbPrd, CmbUnit, Fg, DTPFgDate})
        platform::SetTag(w, QStringLiteral("NOENTER"));
    // Rows are at least as high as a list box wants to be, so that an editor laid over a cell fits
    // it. The size hint is in pixels and the grid takes twips.
    Fg->setRowHeightMin(platform::PixelsToTwips(CmbUnit->sizeHint().height()));
    // Width 0 hides the id and marker columns from the user, while ShowLines still fills them.
    for (int col : {psPrdId, psUnitId, psMarker}) Fg->setColWidth(col, 0);
    platform::MarkCurrentCell(Fg);
}

void FrmPhysStk::status(const QString& text) {
    pic->setText(text);
}

// The id stored with the chosen item, or 0 for no choice. Blank text counts as no choice even if
// an item is still current.
qint32 FrmPhysStk::chosenId(const QComboBox* combo) const {
    if (combo->currentIndex() < 0 || combo->currentText().trimmed().isEmpty()) return 0;
    return combo->currentData().toInt();
}

// A main group with groups lists them; one without keeps the list it had.
void FrmPhysStk::cboMnGrp_Validate() {
    const qint32 mainId = chosenId(cboMnGrp);
    if (mainId <= 0) return;
    const QList<opening::NamedId> groups = opening::ListSubGroups(mainId);
    if (groups.isEmpty()) return;
    core::FillComboFrom(cboSubGrp, groups);
    // No sub group is chosen after a refill, so chosenId gives 0 for it until the user picks one.
    cboSubGrp->setCurrentIndex(-1);
}

// Runs in a fixed order: empty the taking, load the products of the chosen groups, offer them in
// the grid's product list, fill the taking from them, then draw it and rebuild the search list.
// Counts typed since the last save are dropped by the first step. A group without a choice is
// passed on as 0.
void FrmPhysStk::cmdShow_Click() {
    ResetPhysStk();
    status(QStringLiteral("Now loading products..."));
    const core::WorkingContext& c = core::ctx();
    PhysGroupProducts products;
    if (const platform::db::Result read =
            LoadGrpPrd(c.intNewId, chosenId(cboMnGrp), chosenId(cboSubGrp), &products);
        !read)
        core::ShowInfoError(QStringLiteral("(Loading products) "), read.error());
    QList<PhysListItem> names;
    for (const PhysProduct& p : products.products) names.append({p.name, p.prdId});
    core::FillComboFrom(cmbPrd, names);
    // Kept for CmdPrintLbl_Click, which builds its query from the products of the last Show and
    // not from the groups chosen by then.
    shown_ = products;
    status(QStringLiteral("Displaying Op Stock..."));
    if (const platform::db::Result read = ShowPhysStk(c.intNewId, c.intOldId, DTPDate->date(),
                                                      products, &doc_, core::ui::BarProgress(pg));
        !read)
        core::ShowInfoError(QStringLiteral("(Displaying) "), read.error());
    ShowLines();
    fillSearchList();
    status(QStringLiteral("Display Stock completed."));
    CmdSave->setEnabled(true);
}

// Rebuilds the search list from the lines now in the taking, so it has to run again after a commit
// changes which products they hold. The list starts without a choice, and Search is disabled to
// match.
void FrmPhysStk::fillSearchList() {
    status(QStringLiteral("Loading products for search..."));
    core::FillComboFrom(CboSrchPrd, LoadSrchPrd(doc_));
    CboSrchPrd->setCurrentIndex(-1);
    CmdSearch->setEnabled(false);
}

void FrmPhysStk::CmdSave_Click() {
    // The box is read again here, so the taking is saved under the date shown at the moment of the
    // click, even if it was changed after Show.
    doc_.date = DTPDate->date();
    const core::WorkingContext& c = core::ctx();
    const PhysStkSaveResult out =
        SavePhysStk({c.intNewId, c.intOldId, strCodeStyle, &doc_, core::ui::BarProgress(pg)});
    if (!out.saved) {
        // The grid stays as it was for another try.
        TellStkAdjFailure(QStringLiteral("Saving physical stock"), out.failure.error());
        return;
    }
    MsgBox(QStringLiteral("Records Saved."), platform::vbInformation);
    // Reached only after a successful save; it empties the taking and disables Save, so the same
    // counts cannot be sent twice by a second click.
    ResetPhysStk();
}

// Asks for the user's right first, then for a confirmation in which No is the default button, so a
// stray Enter changes nothing. The zeros go into the taking in memory and are stored only by
// CmdSave_Click.
void FrmPhysStk::cmdReset_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    if (MsgBox(QStringLiteral("This will make zero quantity of all products displayed on screen. "
                              "After reset you need to save it.\r\r Are you sure you want to "
                              "make all quantity zero?"),
               platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return;
    ZeroPhysQty(doc_);
    ShowLines();
}

void FrmPhysStk::CmdPrint_Click() {
    // Set before the screen is opened, since the call itself passes only a name and this widget;
    // the rest travels through the shared context.
    core::ctx().intDocId = 198;
    core::ExecScreenByName(QStringLiteral("RptStock"), this);
}

void FrmPhysStk::CmdPrintLbl_Click() {
    const core::WorkingContext& c = core::ctx();
    core::ctx().intDocId = 198;
    // Before the first Show shown_ is empty, and a value with its flag true and no products is
    // used in its place.
    core::ctx().strLblSQL =
        PhysLabelSql(c.intNewId, c.intOldId, shown_.value_or(PhysGroupProducts{true, {}}));
    core::ExecScreenByName(QStringLiteral("frmLabel"), this);
}

// The dialog is created on the first click and reused afterwards; if it has been destroyed
// meanwhile, the QPointer is null and a new one is made.
void FrmPhysStk::cmdSearcPh_Click() {
    if (!search_) search_ = new frmSearchPhStk(DTPDate, this);
    // Makes the dialog a window of its own although it is created with this screen. Changing
    // window flags hides a widget, so show must come after.
    search_->setWindowFlag(Qt::Window);
    search_->show();
    search_->raise();
}

// Turns the typed name into a product id and leaves it in the list's tag, where CmdSearch_Click
// reads it. Empty text is valid and clears the tag. An unknown name stores "0", tells the user,
// takes the focus back and returns false.
bool FrmPhysStk::CboSrchPrd_Validate() {
    const QString text = CboSrchPrd->currentText();
    if (text.isEmpty()) {
        platform::SetTag(CboSrchPrd, QString());
        CmdSearch->setEnabled(false);
        return true;
    }
    const qint32 prdId = lines_->ProductOfName(text);
    platform::SetTag(CboSrchPrd, QString::number(prdId));
    if (prdId != 0) {
        CmdSearch->setEnabled(true);
        return true;
    }
    MsgBox(QStringLiteral("Product Name not found."), platform::vbInformation,
           QStringLiteral("message"));
    CboSrchPrd->setFocus();
    return false;
}

// From the line below the current one, wrapping to the top.
void FrmPhysStk::CmdSearch_Click() {
    // An empty tag, "0" or text that is no number all give 0 here, so the search ends without
    // moving the cursor.
    const qint32 prdId = platform::Tag(CboSrchPrd).toInt();
    if (prdId <= 0) return;
    // Row 0 holds the headings, so 0 can stand for not found.
    const int row = FindPhysLine(doc_, Fg->Row(), prdId);
    if (row == 0) return;
    Fg->setFocus();
    Fg->setRow(row);
}

// The box keeps the focus for the next scan.
void FrmPhysStk::txtBarCode_Validate() {
    const QString code = txtBarCode->text();
    if (code.isEmpty()) return;
    // The scan works on the taking, so the taking must carry the date on the screen first.
    doc_.date = DTPDate->date();
    const PhysScan scan =
        lines_->ScanBarCode(code, chkSelPrd->isChecked(), chosenId(cboMnGrp), chosenId(cboSubGrp));
    // The product and its quantity text are kept for TxtQty_Enter, which may follow the scan.
    lngScanPrdId = scan.prdId;
    TxtQty->setText(scan.qtyText);
    // A code that gives no product stays in the box, so it can be read and corrected; after a good
    // scan the box is emptied.
    if (scan.prdId <= 0) {
        txtBarCode->setFocus();
        return;
    }
    if (scan.addedToLine) cboPrdH->setEditText(doc_.cell(scan.row, psName));
    ShowLines();
    txtBarCode->clear();
    txtBarCode->setFocus();
}

void FrmPhysStk::TxtQty_Enter() {
    // Adds the typed quantity for the product of the last scan. If it is refused, the grid and the
    // focus stay as they are.
    if (!lines_->AddScanQty(lngScanPrdId, PhysNum(TxtQty->text()))) return;
    ShowLines();
    cmdShow->setFocus();
}

void FrmPhysStk::CmdClose_Click() {
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    core::CloseScreen(this);
}

// Handles the scan boxes and the lists above and below the grid itself, then passes whatever it
// has not consumed to gridEvent.
bool FrmPhysStk::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = IsEnterKey(key);
        if (watched == txtBarCode && enter) {
            // Returning true consumes Enter, so the box does not act on it as well and the focus
            // stays where the handler put it.
            txtBarCode_Validate();
            return true;
        }
        if (watched == TxtQty && enter) {
            TxtQty_Enter();
            return true;
        }
        if (watched == CboSrchPrd && key->text() == QLatin1String("'")) return true;
    }
    // The old quantity is selected on entry, so the first digit typed replaces it.
    if (event->type() == QEvent::FocusIn && watched == TxtQty) TxtQty->selectAll();
    if (event->type() == QEvent::FocusOut) {
        const bool away = FocusGoesAway(event);
        if (away && watched == cboMnGrp) cboMnGrp_Validate();
        if (away && watched == CboSrchPrd) CboSrchPrd_Validate();
    }
    // The base class filter returns false, so gridEvent is asked for every event that gets this
    // far.
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event);
}

}  // namespace stock::adjustments
