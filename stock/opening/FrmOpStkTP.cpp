// The opening stock window: its controls, its load and reset, Show and the
// two searches. The grid's keys and editors are in FrmOpStkTP_grid.cpp.

#include "stock/opening/FrmOpStkTP.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "core/ui/product_combos.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "stock/opening/opening_print.h"
#include "stock/opening/opening_save.h"
#include "stock/opening/opening_show.h"

namespace stock::opening {

using platform::MsgBox;
using platform::Named;

namespace {

// Bars part the columns, ">" aligns one to the right, and the blanks after a caption widen its
// column. These are the first six columns; SetOpStkGrid sets the captions of the others from
// kHeads.
const QString kFormat = QStringLiteral(
    "Sr.  |                       |Prod Name                                                     "
    "              |>Qty              |>Unit      |>Rate                ");

// Captions of columns 6 to 22, and their widths in twips when the code style
// is neither "5" nor "6" (0: the grid's default).
struct ColumnHead {
    const char* caption;
    int width;
};
// Entry i heads column kTaxType + i, so the order here is the order in the grid: "Amount", entry
// 3, stands in column 9. An entry put in between shifts the captions behind it.
constexpr ColumnHead kHeads[] = {
    {"Tax Type", 1000},  {"Tax Rate", 1800}, {"Tax Amt", 1800},   {"Amount", 0},
    {"MRP", 0},          {"Method", 1800},   {"% age", 1800},     {"Value", 1800},
    {"Sale Rate", 1400}, {"WS Qty", 1400},   {"Method", 1800},    {"% age", 1800},
    {"Value", 1800},     {"WS Rate", 1400},  {"Pack Date", 1400}, {"Expiry Date", 1400},
    {"Remarks", 1800},
};

// The id kept as the chosen item's data. No item, or one with blank text, gives 0, which the
// callers take as no group chosen.
qint32 SelectedId(const QComboBox* combo) {
    if (combo->currentIndex() < 0 || combo->currentText().trimmed().isEmpty()) return 0;
    return combo->currentData().toInt();
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    return Named(new QPushButton(caption, parent), name);
}

// Used both to ask whether the window is registered and to open it, so the button and the call
// cannot disagree.
const QString kImportWindow = QStringLiteral("frmImport");

}  // namespace

// The order counts: the controls exist before they are connected, the settings are read before the
// main groups and the grid headings use them, and SetOpStkGrid notes the column widths before
// ResetOpStk restores them.
FrmOpStkTP::FrmOpStkTP(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmOpStkTP"));
    setWindowTitle(QStringLiteral("Opening Stock"));
    buildControls();
    connectControls();
    platform::InstallEnterAsTab(this);
    core::OfferNewProductsIn(this);
    resize(platform::TwipsToPixels(11875), platform::TwipsToPixels(7275));
    CmdPrint->setEnabled(true);
    CmdSave->setEnabled(true);
    CmdClose->setEnabled(true);
    // The import window is opened by name, so the button works only if a screen is registered
    // under that name.
    cmdImport->setEnabled(core::IsScreenRegistered(kImportWindow));
    settings_ = ReadOpStkSet();
    strStatus = settings_.strStatus;
    FillUnitCbo();
    FillMnGrpCbo();
    SetOpStkGrid();
    ResetOpStk();
}

FrmOpStkTP::~FrmOpStkTP() {
    // CmdPrintLbl_Click leaves its SQL in the shared context, where it would otherwise outlive
    // this window.
    core::ctx().strLblSQL.clear();
}

void FrmOpStkTP::buildControls() {
    cboMnGrp = Named(new QComboBox(this), "cboMnGrp");
    txtMnGrpCode = Named(new QLineEdit(this), "txtMnGrpCode");
    cboSubGrp = Named(new QComboBox(this), "cboSubGrp");
    txtSubGrpCode = Named(new QLineEdit(this), "txtSubGrpCode");
    CboSrchPrd = Named(new QComboBox(this), "CboSrchPrd");
    CboSrchPrd->setEditable(true);
    CboSrchPrd->setInsertPolicy(QComboBox::NoInsert);
    CmdSearch = Button("CmdSearch", QStringLiteral("Sea&rch"), this);
    lblBarCode = Named(new QLabel(QStringLiteral("Bar Code :"), this), "lblBarCode");
    cmbBarCode = Named(new QComboBox(this), "cmbBarCode");
    cmbBarCode->setEditable(true);
    cmbBarCode->setInsertPolicy(QComboBox::NoInsert);
    cmdSrch = Button("cmdSrch", QStringLiteral("Searc&h"), this);
    // Makes Fg, which the layout below places, so it has to run before that.
    buildGrid();
    lblTot = Named(new QLabel(QStringLiteral("Total Qty :"), this), "lblTot");
    lblTotQty = Named(new QLabel(this), "lblTotQty");
    LblTotAmt = Named(new QLabel(this), "LblTotAmt");
    cmdShow = Button("cmdShow", QStringLiteral("S&how"), this);
    CmdSave = Button("CmdSave", QStringLiteral("&Save"), this);
    CmdPrint = Button("CmdPrint", QStringLiteral("&Print"), this);
    CmdPrintLbl = Button("CmdPrintLbl", QStringLiteral("Print La&bels"), this);
    cmdImport = Button("cmdImport", QStringLiteral("&Import"), this);
    CmdClose = Button("CmdClose", QStringLiteral("C&lose"), this);
    pic = Named(new QLabel(this), "pic");
    pg = Named(new QProgressBar(this), "pg");

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Product Main Group"), this), 0, 0);
    filters->addWidget(txtMnGrpCode, 0, 1);
    filters->addWidget(cboMnGrp, 0, 2);
    filters->addWidget(new QLabel(QStringLiteral("Product Sub Group"), this), 1, 0);
    filters->addWidget(txtSubGrpCode, 1, 1);
    filters->addWidget(cboSubGrp, 1, 2);
    // The product search has no label and takes two columns, the room that the bar code label and
    // its list fill in the row below.
    filters->addWidget(CboSrchPrd, 0, 3, 1, 2);
    filters->addWidget(CmdSearch, 0, 5);
    filters->addWidget(lblBarCode, 1, 3);
    filters->addWidget(cmbBarCode, 1, 4);
    filters->addWidget(cmdSrch, 1, 5);
    filters->addWidget(cmdShow, 0, 6);
    auto* totals = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{lblTot, lblTotQty, LblTotAmt, pic, pg})
        totals->addWidget(w);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{CmdSave, CmdPrint, CmdPrintLbl, cmdImport, CmdClose})
        buttons->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(Fg, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    platform::SetTag(lblTotQty, QStringLiteral("val"));
    platform::FitWidestFigure(lblTotQty);
    platform::FitWidestFigure(LblTotAmt);
    for (QComboBox* list : {cboMnGrp, cboSubGrp, CboSrchPrd, cmbBarCode})
        platform::DropDownOnFocus(list);
}

// The editors take the grid in their constructors, so Fg is made first. One editor of a kind
// serves the whole grid, which is why hideEditors has to put them away before the lines change.
void FrmOpStkTP::buildGrid() {
    Fg = Named(new platform::FlexGrid(this), "Fg");
    txtGrid = Named(new platform::GridCellEditor(Fg, this), "txtGrid");
    cmbPrd = Named(new platform::GridComboEditor(Fg, this), "cmbPrd");
    CmbUnit = Named(new platform::GridComboEditor(Fg, this), "CmbUnit");
    cmbTaxType = Named(new platform::GridComboEditor(Fg, this), "cmbTaxType");
    CboRateType = Named(new platform::GridComboEditor(Fg, this), "CboRateType");
    DTPFgDate = Named(new platform::GridDateEditor(Fg, this), "DTPFgDate");
    // The day is not shown; ResetDocument starts the editor on the first of a month.
    DTPFgDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
}

void FrmOpStkTP::connectControls() {
    // The events of these five widgets pass through this window's eventFilter before the widgets
    // get them.
    Fg->installEventFilter(this);
    CmbUnit->installEventFilter(this);
    CboSrchPrd->installEventFilter(this);
    cmbBarCode->installEventFilter(this);
    cboMnGrp->installEventFilter(this);
    // The table counts its lines from 0, while Fg_EnterCell counts from 1 with the heading as row
    // 0: table row 0 is passed as 1. A previous row of -1, Qt's value for none, arrives as 0.
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int tableRow, int, int previousTableRow, int) {
                Fg_EnterCell(tableRow + 1, previousTableRow + 1);
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, &FrmOpStkTP::txtGrid_Enter);
    connect(cmbPrd, &platform::GridComboEditor::enterPressed, this, &FrmOpStkTP::cmbPrd_Enter);
    connect(CmbUnit, &platform::GridComboEditor::enterPressed, this, &FrmOpStkTP::CmbUnit_Enter);
    connect(cmbTaxType, &platform::GridComboEditor::enterPressed, this,
            &FrmOpStkTP::cmbTaxType_Enter);
    connect(CboRateType, &platform::GridComboEditor::enterPressed, this,
            &FrmOpStkTP::CboRateType_Enter);
    connect(DTPFgDate, &platform::GridDateEditor::enterPressed, this, &FrmOpStkTP::DTPFgDate_Enter);
    connect(cmdShow, &QPushButton::clicked, this, &FrmOpStkTP::cmdShow_Click);
    connect(CmdSave, &QPushButton::clicked, this, &FrmOpStkTP::CmdSave_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &FrmOpStkTP::CmdSearch_Click);
    connect(cmdSrch, &QPushButton::clicked, this, &FrmOpStkTP::cmdSrch_Click);
    core::EnableWhileFilled(CboSrchPrd, CmdSearch);
    core::EnableWhileFilled(cmbBarCode, cmdSrch);
    connect(CmdClose, &QPushButton::clicked, this, &FrmOpStkTP::CmdClose_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmOpStkTP::CmdPrint_Click);
    connect(CmdPrintLbl, &QPushButton::clicked, this, &FrmOpStkTP::CmdPrintLbl_Click);
    connect(cmdImport, &QPushButton::clicked, this, &FrmOpStkTP::cmdImport_Click);
}

// ResetDocument empties the document but leaves the old lines on the screen; ShowLines then draws
// the empty one. cmdShow_Click takes the first half alone, as it fills the grid itself.
void FrmOpStkTP::ResetOpStk() {
    ResetDocument();
    ShowLines();
}

void FrmOpStkTP::ResetDocument() {
    CmdClose->setEnabled(true);
    CmdPrint->setEnabled(true);
    // The save rewrites the lines Show loaded: only Show enables it.
    CmdSave->setEnabled(false);
    // An open editor stands on a cell of the old lines, so it is hidden before they are dropped.
    hideEditors();
    const QDate today = core::Today();
    // On 17 May 2024 the editor starts at 1 May 2024 and shows May-2024.
    DTPFgDate->setDate(QDate(today.year(), today.month(), 1));
    doc_.Reset();
    RestoreColWidths();
    // Signals are not blocked here, so moving the cursor can run Fg_EnterCell; it comes after
    // doc_.Reset() and so meets the emptied document.
    Fg->setRow(1);
    Fg->setCol(kCode);
    // Back to the grid's top left, the first line and its serial in sight,
    // as a grid emptied and filled again would be: the cursor alone moves
    // it only as far as its own cell.
    Fg->verticalScrollBar()->setValue(0);
    Fg->horizontalScrollBar()->setValue(0);
    lblTotQty->clear();
    LblTotAmt->clear();
}

void FrmOpStkTP::SetOpStkGrid() {
    // The font first: the format sizes its columns to their captions in the
    // grid's font.
    QFont font(QStringLiteral("Verdana"));
    Fg->setFont(font);
    txtGrid->setFont(font);
    Fg->setFormatString(kFormat);
    // Follows the format string, which describes only six columns, and makes room for the captions
    // set below.
    Fg->setCols(kColCount);
    Fg->setTextMatrix(1, 0, QStringLiteral("1"));
    for (int i = 0; i < static_cast<int>(std::size(kHeads)); ++i)
        Fg->setTextMatrix(0, kTaxType + i, QString::fromLatin1(kHeads[i].caption));
    Fg->setTextMatrix(0, kTaxId, QStringLiteral("TaxId"));
    // Styles "5" and "6" get their own caption for the code column and keep the other columns at
    // their default widths; the widths of kHeads are for the remaining styles.
    if (strStatus == QLatin1String("5")) {
        Fg->setTextMatrix(0, kCode, QStringLiteral("Retl Code"));
    } else if (strStatus == QLatin1String("6")) {
        Fg->setTextMatrix(0, kCode, QStringLiteral("Bar Code"));
    } else {
        for (int i = 0; i < static_cast<int>(std::size(kHeads)); ++i)
            if (kHeads[i].width > 0) Fg->setColWidth(kTaxType + i, kHeads[i].width);
    }
    // A width of 0 keeps these columns in the grid but out of sight.
    for (int col = kPrdId; col <= kTaxId; ++col) Fg->setColWidth(col, 0);
    // Rows are at least as high as the unit list, so a list opened in a cell fits into it. The
    // size hint is in pixels and the grid takes twips.
    Fg->setRowHeightMin(platform::PixelsToTwips(CmbUnit->sizeHint().height()));
    // Noted last, once the widths are final: a width set after this point would be undone by the
    // next RestoreColWidths.
    setColWidths_.clear();
    for (int col = 0; col < Fg->model()->columnCount(); ++col)
        setColWidths_ << Fg->columnWidth(col);
}

void FrmOpStkTP::RestoreColWidths() {
    // Takes back what the user has dragged. The widths were read in pixels, so they return through
    // setColumnWidth and not through setColWidth, which takes twips; columns still at their width
    // are left alone.
    for (int col = 0; col < setColWidths_.size(); ++col)
        if (Fg->columnWidth(col) != setColWidths_[col]) Fg->setColumnWidth(col, setColWidths_[col]);
}

void FrmOpStkTP::FillUnitCbo() {
    core::FillComboFrom(CmbUnit, ListUnits());
}

void FrmOpStkTP::FillMnGrpCbo() {
    core::FillComboFrom(cboMnGrp, ListMainGroups(settings_.newId));
    // No group is chosen at the start, so a Show without a choice has 0 as its main group.
    cboMnGrp->setCurrentIndex(-1);
}

void FrmOpStkTP::cboMnGrp_Validate() {
    const qint32 mainId = SelectedId(cboMnGrp);
    if (mainId == 0) return;
    const QList<NamedId> subs = ListSubGroups(mainId);
    if (subs.isEmpty()) return;  // the sub groups chosen before stay
    core::FillComboFrom(cboSubGrp, subs);
    // None is chosen after a refill, so a sub group of the earlier main group does not go into the
    // next filter.
    cboSubGrp->setCurrentIndex(-1);
}

void FrmOpStkTP::status(const QString& text) {
    pic->setText(text);
}

// The grid keeps the lines it shows until the stored ones are read, and is
// filled once: emptied first, it would be painted empty as the bar starts,
// lose and regain its scroll bars and be laid out and painted again.
void FrmOpStkTP::cmdShow_Click() {
    // First, because it disables Save and drops the old lines; ShowOpStk enables Save again at its
    // end. The editors' lists are loaded in between, before there are lines to edit.
    ResetDocument();
    LoadShowPrds();
    ShowOpStk();
}

void FrmOpStkTP::LoadShowPrds() {
    status(QStringLiteral("Now loading products..."));
    // Read again at each Show, so a product added since the last one is offered.
    core::FillComboFrom(cmbPrd, ListProducts(settings_.newId));
    cmbPrd->setCurrentIndex(-1);
    // This list and the next are fixed pairs of text and id and do not come from the database; the
    // id becomes the item's data.
    core::FillComboFrom(CboRateType,
                        QList<NamedId>{{QStringLiteral("MU"), 1}, {QStringLiteral("DOMRP"), 2}});
    core::FillComboFrom(cmbTaxType, QList<NamedId>{{QStringLiteral("VAT"), 1},
                                                   {QStringLiteral("CST"), 2},
                                                   {QStringLiteral("LST"), 3},
                                                   {QStringLiteral("RST"), 4}});
}

void FrmOpStkTP::ShowOpStk() {
    status(QStringLiteral("Displaying Op Stock..."));
    platform::db::Result read;
    // Kept for CmdPrintLbl_Click, so that the labels follow the groups of the last Show even if
    // other groups have been chosen since.
    shownFilter_ = GroupFilter{SelectedId(cboMnGrp), SelectedId(cboSubGrp)};
    // The totals and search lists are made from each line as it is read,
    // rather than by walking thousands of lines again afterwards.
    OpStkTotals totals;
    SearchLists search;
    QList<OpStkLine> lines = ReadOpStkLines(settings_, *shownFilter_, &read,
                                            core::ui::BarProgress(pg), [&](const OpStkLine& l) {
                                                totals.Add(l);
                                                search.Add(l);
                                            });
    if (!read) core::ShowInfoError(QStringLiteral("Displaying "), read.error());
    // The lines are moved into the document, so the local list is not to be read after this.
    // ShowLines comes after the totals are written, since it draws both lines and totals from
    // doc_.
    doc_.SetLines(std::move(lines));
    totals.WriteTo(doc_);
    ShowLines();
    FillSrchPrd(search.products);
    FillSrchCode(search.codes);
    Fg->setFocus();
    CmdSave->setEnabled(true);
    status(QStringLiteral("Display Stock completed."));
}

void FrmOpStkTP::CmdPrint_Click() {
    // The report screen is opened by name and takes no arguments here, so the document id is put
    // into the shared context before the call.
    core::ctx().intDocId = 85;
    core::ExecScreenByName(QStringLiteral("RptStock"), this);
}

void FrmOpStkTP::CmdPrintLbl_Click() {
    core::ctx().intDocId = 85;
    platform::db::Result read;
    // The SQL also travels through the shared context and has to be there before the label window
    // opens. It is made from the filter of the last Show, not from what the group lists hold now.
    core::ctx().strLblSQL = OpStkLabelSql(settings_, shownFilter_, &read);
    if (!read) {
        const platform::db::DbError& e = read.error();
        platform::ErrorBox(QStringLiteral("(Labels) ") + e.description + ' ' +
                               QString::number(e.number) + ' ' + e.source,
                           platform::vbInformation, QStringLiteral("Information message"));
    }
    core::ExecScreenByName(QStringLiteral("frmLabel"), this);
}

void FrmOpStkTP::cmdImport_Click() {
    // The window is known here only by its name, so the code style is handed over as a Qt property
    // in the callback rather than through a member.
    core::ExecScreenByName(kImportWindow, this, [this](QWidget* import) {
        import->setProperty("strStatus", strStatus);
    });
}

void FrmOpStkTP::CmdClose_Click() {
    // The second button, No, is the default, so a stray Enter keeps the window open.
    if (MsgBox(QStringLiteral("Are you sure to Quit?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    // When the window sits inside another, closing it alone would leave the outer one standing
    // empty.
    if (parentWidget()) parentWidget()->close();
    close();
}

void FrmOpStkTP::CmdSave_Click() {
    // Put away before the document is read, as the save works on doc_ and not on an open editor.
    hideEditors();
    const OpStkSaveResult saved = SaveOpStk(settings_, doc_, core::ui::BarProgress(pg));
    // Row 0 is the heading, so a duplicate row above 0 means that a clash was found. This case and
    // a failed save both return before the reset, which keeps the entered lines for correction.
    if (saved.duplicateRow > 0) {
        MsgBox(DuplicateCodeMessage(doc_, saved.duplicateOf, saved.duplicateRow),
               platform::vbInformation, QStringLiteral("Inforamtion Message"));
        // The clash has been told: moving to the line does not tell it again.
        checkingCodes_ = true;
        Fg->setRow(saved.duplicateRow);
        Fg->setFocus();
        checkingCodes_ = false;
        return;
    }
    if (!saved.saved) {
        ReportOpStkSaveFailure(saved);
        return;
    }
    // Writes to the other files that wait are told with the save, so that
    // nobody enters the stock again.
    MsgBox(QStringLiteral("Records Saved.") +
               (saved.waiting.isEmpty() ? QString() : QStringLiteral("\r\r") + saved.waiting),
           platform::vbInformation);
    // Only after a save that went through: it empties the document and disables Save until the
    // next Show.
    ResetOpStk();
}

void FrmOpStkTP::FillSrchPrd(const QList<NamedId>& products) {
    core::FillComboFrom(CboSrchPrd, products);
    CboSrchPrd->setCurrentIndex(-1);
    // The tag holds the product id found by CboSrchPrd_Validate; emptied with the list, it cannot
    // send a search after a product of the previous Show.
    platform::SetTag(CboSrchPrd, QString());
    CmdSearch->setEnabled(false);
}

void FrmOpStkTP::FillSrchCode(const QList<NamedId>& codes) {
    core::FillComboFrom(cmbBarCode, codes);
    cmbBarCode->setCurrentIndex(-1);
    // Off until a code has been entered, as the refilled list has none chosen.
    cmdSrch->setEnabled(false);
}

bool FrmOpStkTP::CboSrchPrd_Validate() {
    const QString text = CboSrchPrd->currentText();
    if (text.isEmpty()) {
        platform::SetTag(CboSrchPrd, QString());
        CmdSearch->setEnabled(false);
        return true;
    }
    // Looked up by name and not in the list, so a product without a line here still gets an id;
    // CmdSearch_Click then finds no line and leaves the cursor where it is.
    const qint32 prdId = PrdIdOfName(settings_.newId, text);
    // Set before the test, so an unknown name leaves 0 in the tag and CmdSearch_Click does nothing
    // with it.
    platform::SetTag(CboSrchPrd, QString::number(prdId));
    if (prdId == 0) {
        MsgBox(QStringLiteral("Product Name not found."), platform::vbOKOnly,
               QStringLiteral("message"));
        CboSrchPrd->setFocus();
        return false;
    }
    CmdSearch->setEnabled(true);
    return true;
}

void FrmOpStkTP::CmdSearch_Click() {
    // An empty tag converts to 0 and ends the search here.
    const qint32 prdId = platform::Tag(CboSrchPrd).toInt();
    if (prdId <= 0) return;
    // Compares the product id of the document's lines, so the text shown in the grid plays no
    // part. A result of 0, the heading's row, means that no line matches.
    const int row =
        FindLine(doc_, Fg->Row(), [prdId](const OpStkLine& l) { return l.num(kPrdId) == prdId; });
    if (row == 0) return;
    Fg->setRow(row);
    Fg->setFocus();
}

bool FrmOpStkTP::cmbBarCode_Validate() {
    const QString text = cmbBarCode->currentText();
    if (text.isEmpty()) {
        platform::SetTag(cmbBarCode, QString());
        cmdSrch->setEnabled(false);
        return true;
    }
    // The code has to be an item of the list, in the same case. The list is filled from the lines
    // shown, so unlike the product name a code without a line here is refused.
    const int index = cmbBarCode->findText(text, Qt::MatchExactly);
    if (index < 0) {
        // The typed code is no item of the list: there is no product to take.
        MsgBox(QStringLiteral("Validating Bar Code not found."), platform::vbExclamation,
               QStringLiteral("Infrmative message"));
        return false;
    }
    // The item's data is the id stored with the code; cmdSrch_Click needs it above 0.
    platform::SetTag(cmbBarCode, cmbBarCode->itemData(index).toString());
    cmdSrch->setEnabled(true);
    return true;
}

void FrmOpStkTP::cmdSrch_Click() {
    const QString code = cmbBarCode->currentText();
    if (platform::Tag(cmbBarCode).toInt() <= 0) return;
    // The tag has only told that the code has an id; the search compares the code text itself, so
    // it looks for the line with this very code.
    const int row =
        FindLine(doc_, Fg->Row(), [&code](const OpStkLine& l) { return l.cell(kCode) == code; });
    if (row == 0) return;
    Fg->setRow(row);
    Fg->setFocus();
}

void FrmOpStkTP::ShowLines() {
    // Resizing the grid can move its current cell, which would run Fg_EnterCell on lines not yet
    // filled. The earlier state is put back at the end instead of plain false, so a caller that
    // had blocked the signals keeps them blocked.
    const bool wasBlocked = Fg->blockSignals(true);
    // Before the model is blocked, because the view has to hear of rows added or removed; only the
    // changes of text are held back.
    Fg->setRows(doc_.Rows());
    QAbstractItemModel* model = Fg->model();
    // One change for the whole grid rather than one per row: a Show fills
    // thousands of lines.
    const bool modelBlocked = model->blockSignals(true);
    // Rows() counts the heading as well: with 3 lines it is 4, and rows 1 to 3 are filled.
    for (int row = 1; row < doc_.Rows(); ++row) Fg->setRowTexts(row, doc_.line(row).cells);
    model->blockSignals(modelBlocked);
    // The model leaves out the heading, so its row 0 is the first line, and without lines there is
    // no index to name. Blocking Fg silences what the grid sends, not what it receives, so it
    // still repaints on this signal.
    if (model->rowCount() > 0)
        emit model->dataChanged(model->index(0, 0),
                                model->index(model->rowCount() - 1, model->columnCount() - 1));
    Fg->blockSignals(wasBlocked);
    ShowTotals();
}

void FrmOpStkTP::ShowTotals() {
    // The document holds the totals as finished texts; nothing is added up here, so they must be
    // written to doc_ before this call.
    lblTotQty->setText(doc_.totQty);
    LblTotAmt->setText(doc_.totAmt);
}

}  // namespace stock::opening
