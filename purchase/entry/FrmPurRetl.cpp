/*
 * Builds and loads the purchase entry window, whose layout, title and hidden fields depend on the
 * mode in intDecide. The constructor makes, names and places the controls, wires their signals and
 * only then runs Form_Load, which reads the settings, fills the lists and applies the mode. The
 * document itself lives in doc_: ShowLines and ShowTotals paint the grid, totals and footer boxes
 * from it, while typing in a footer box goes the other way, into doc_, and is followed by a
 * repaint. Grid and document columns may be numbered differently, so ShowLines and gridText
 * translate between them with DocColOf and GridColOf.
 */
#include "purchase/entry/FrmPurRetl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>

#include "core/company_options.h"
#include "core/context.h"
#include "core/footer_boxes.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/list_entry_model.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/grid_start.h"
#include "purchase/purchase_modes.h"
#include "purchase/scratch_rows.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kInformation = QStringLiteral("Information Message");
const QString kInformative = QStringLiteral("Informative message");
// Tag that SetGridLayout puts on the grid and on its cell editors.
const QString kNoEnter = QStringLiteral("NOENTER");

// A load step that failed: the warning of the load, and the window goes on.
void reportLoadStep(const db::Result& failure) {
    // Reads error() without a check, so it may be called only with a result already known to have
    // failed, as FillLists does.
    const db::DbError& e = failure.error();
    platform::ErrorBox(e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, kInformative);
}

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    platform::FitWidestFigure(label);
    return label;
}

// Qt lets Enter press an auto-default button when the window sits in a dialog; turning that off
// keeps Enter for moving between the fields.
QPushButton* button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

// In the display format MM is the month; Qt reads a small mm as minutes.
QDateEdit* datePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

QFrame* rule(QFrame::Shape shape, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Keeps the entry's id as the item's data, so code can select by id and not by position, as
// NewDocDefaults does with findData(3). Items are appended: a combo that is filled again must be
// cleared first, as UseTaxTypeNames does.
void fillFixedList(QComboBox* combo, const QList<ListEntry>& entries) {
    for (const ListEntry& entry : entries) combo->addItem(QLatin1String(entry.text), entry.id);
}

}  // namespace

// The order of the steps matters. Placing measures the finished controls, so it follows the build
// steps; the mode layout looks controls up by object name, so naming comes before Form_Load. The
// signals are connected before the load as well, which means that text set during the load already
// reaches the handlers. Enter-as-Tab goes in last, when SetGridLayout has put its tags on the grid
// and its editors.
FrmPurRetl::FrmPurRetl(int mode, int fromWorld, qint32 spId, QWidget* parent)
    : QWidget(parent),
      intDecide(static_cast<qint16>(mode)),
      intFromWorld(static_cast<qint16>(fromWorld)),
      lngSpId(spId) {
    setObjectName(QStringLiteral("FrmPurRetl"));
    setWindowTitle(QStringLiteral("Purchase"));
    buildHeader();
    buildGrid();
    buildFooter();
    buildButtons();
    nameControls();
    placeControls();
    connectFooterFields();
    connectLifeCycle();
    connectHeaderFields();
    connectLines();
    connectSave();
    connectExtraFields();
    connectTransfer();
    // A customisation changed in another window shows here when the window
    // comes back to the front.
    platform::OnActivation(this, [this] { Form_Activate(); });
    Form_Load();
    platform::InstallEnterAsTab(this);
}

// Gives back the scratch key that Form_Load reserved for this window.
FrmPurRetl::~FrmPurRetl() {
    ReleaseScratchKey(intTempLanId);
}

// An empty name means there is no open connection to the previous year, either because
// OpenLastYear found none or because it could not open it. Callers have to test for that before
// they run a query on the name.
QString FrmPurRetl::LastYearConnection() const {
    return cnLastYr && cnLastYr->isOpen() ? cnLastYr->name() : QString();
}

// ---- Controls ---------------------------------------------------------------

void FrmPurRetl::buildHeader() {
    lblDocNo = caption(QStringLiteral("Doc. No."), this);
    TxtDocPrefix = new QLineEdit(this);
    TxtDocNo = new QLineEdit(this);
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    // The two arrow buttons are made without a parent. Giving them one here puts them in this
    // window and has them deleted with it.
    for (QPushButton* b : {cmdUp, cmdDown}) {
        b->setParent(this);
        b->setAutoDefault(false);
    }
    lblDate = caption(QStringLiteral("Date"), this);
    DTPDate = datePicker(this);
    lblDueDt = caption(QStringLiteral("Due Days"), this);
    txtDueDays = new QLineEdit(this);
    lblDueDate = caption(QStringLiteral("Due Date"), this);
    DTPDueDate = datePicker(this);
    lblGRNNo = caption(QStringLiteral("GRN No"), this);
    txtGRNNo = new QLineEdit(this);
    lblGRNDt = caption(QStringLiteral("GRN Date"), this);
    DTPGRNDate = datePicker(this);
    lblParty = caption(QStringLiteral("Party"), this);
    TxtParty = new QLineEdit(this);
    CmbParty = new QComboBox(this);
    // An editable combo normally adds what is typed to its list on Enter. NoInsert stops that, so
    // the list holds just the parties read from the database.
    CmbParty->setEditable(true);
    CmbParty->setInsertPolicy(QComboBox::NoInsert);
    lblOrdNo = caption(QStringLiteral("Order No"), this);
    TxtOrderNo = new QLineEdit(this);
    CmdOrd = button(QStringLiteral("Selec&t ..."), this);
    lblOrdDt = caption(QStringLiteral("Order Date"), this);
    DTPOrderDate = datePicker(this);
    lblPrtyBillNo = caption(QStringLiteral("Bill No"), this);
    TxtBillNo = new QLineEdit(this);
    lblBillDt = caption(QStringLiteral("Bill Date"), this);
    DTPBillDate = datePicker(this);
    lblPrdName = caption(QStringLiteral("Product"), this);
    txtPrdCode = new QLineEdit(this);
    cmbPrdIN = new QComboBox(this);
    cmbPrdIN->setEditable(true);
    lblQtyIn = caption(QStringLiteral("Quantity"), this);
    txtQtyIn = new QLineEdit(this);
    lblUnit = caption(QString(), this);
    ChkUpStk = new QCheckBox(QStringLiteral("Don't Update Stock"), this);
    // Radio buttons exclude one another among the children of one parent, so the cash and credit
    // options belong to this frame and not to the window.
    Frame1 = new QGroupBox(this);
    optCash = new QRadioButton(QStringLiteral("Cash"), Frame1);
    optCr = new QRadioButton(QStringLiteral("Credit"), Frame1);
    // Built with its mode's caption, so that its place is wide enough for it.
    const QString location = LocationCaption(intDecide);
    lblTfrto = caption(location.isEmpty() ? QStringLiteral("Location") : location, this);
    cmbToLoc = new QComboBox(this);
    cmbToLoc->setEditable(true);
    cmbToLoc->setInsertPolicy(QComboBox::NoInsert);
    lblMsg = caption(QString(), this);
    lblServiceType = caption(QStringLiteral("Service"), this);
    cmbServiceType = new QComboBox(this);
    lblEngineer = caption(QStringLiteral("Engineer"), this);
    txtEngineer = new QLineEdit(this);
    lblDeliveryDt = caption(QStringLiteral("Delivery Dt"), this);
    DTPDispDt = datePicker(this);
    // Tab goes from the date to the party, then to the due days and date.
    const QList<QWidget*> tabs = {DTPDate, TxtParty, CmbParty, txtDueDays, DTPDueDate, txtGRNNo};
    // Chains neighbours pairwise: i = 1 links DTPDate to TxtParty, i = 2 links TxtParty to
    // CmbParty, and so on up to i = 5, which links DTPDueDate to txtGRNNo.
    for (int i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
}

void FrmPurRetl::buildGrid() {
    // The grid has to exist before its editors, since they are constructed with a pointer to it.
    Fg = new platform::FlexGrid(this);
    txtGrid = new platform::GridCellEditor(Fg, this);
    cmbPrd = new platform::GridComboEditor(Fg, this);
    cmbUnit = new platform::GridComboEditor(Fg, this);
    CboRateType = new platform::GridComboEditor(Fg, this);
    CboTaxType = new platform::GridComboEditor(Fg, this);
    DTPFgDate = new platform::GridDateEditor(Fg, this);
    platform::MarkCurrentCell(Fg);
}

void FrmPurRetl::buildFooter() {
    lblTotQty_5 = caption(QStringLiteral("Quantity "), this);
    lblQty = valueLabel(this);
    lbltotfree_4 = caption(QStringLiteral("Free Qty "), this);
    lblFrQty = valueLabel(this);
    lbltotwstqty_6 = caption(QStringLiteral("Waste Qty "), this);
    lblWstQty = valueLabel(this);
    lblPrdAmtCap = caption(QStringLiteral("Amount "), this);
    lblPrdAmt = valueLabel(this);
    lblPrdDisc1Cap = caption(QStringLiteral("Disc1 "), this);
    lblPrdDisc1 = valueLabel(this);
    lblPrdDisc2Cap = caption(QStringLiteral("Disc2 "), this);
    lblPrdDisc2 = valueLabel(this);
    lblPrdTaxCap = caption(QStringLiteral("Tax "), this);
    lblPrdTax = valueLabel(this);
    lblGrCap = caption(QStringLiteral("Gross"), this);
    LblGross = valueLabel(this);
    lblDisc = caption(QStringLiteral(" Discount "), this);
    TxtDiscRate = new QLineEdit(this);
    TxtDiscVal = new QLineEdit(this);
    lblTax_0 = caption(QStringLiteral("S.Tax "), this);
    TxtSTaxRate = new QLineEdit(this);
    TxtSTaxVal = new QLineEdit(this);
    Label12_2 = caption(QStringLiteral("Add Other"), this);
    TxtAORate = new QLineEdit(this);
    TxtAOVal = new QLineEdit(this);
    lblAddOthAct = caption(QStringLiteral("Add Other"), this);
    cmbAddOthAct = new QComboBox(this);
    lblLessOth_3 = caption(QStringLiteral("Less Other"), this);
    TxtLORate = new QLineEdit(this);
    TxtLOVal = new QLineEdit(this);
    lblDiscAct = caption(QStringLiteral("Less Other"), this);
    cmbDiscAct = new QComboBox(this);
    lblRound = caption(QStringLiteral("Rounding"), this);
    TxtRound = new QLineEdit(this);
    // The user can't type the rounding; ShowTotals fills it from doc_.footer.rounding.
    TxtRound->setReadOnly(true);
    Label13 = caption(QStringLiteral("Net"), this);
    LblNet = valueLabel(this);
    lblRmk_1 = caption(QStringLiteral("Narration"), this);
    txtRmk = new QLineEdit(this);
    // Must stay below the creation of the eight rate and value boxes, because footerField reads
    // those member pointers when it is called.
    for (int field = 0; field < kFooterFields; ++field)
        footerField(field)->setAlignment(Qt::AlignRight);
}

void FrmPurRetl::buildButtons() {
    CmdNew = button(QStringLiteral("&New (F8)"), this);
    CmdEdit = button(QStringLiteral("&Edit (F2)"), this);
    CmdSave = button(QStringLiteral("S&ave && Print Label (F12)"), this);
    CmdsavePrint = button(QStringLiteral("&Save"), this);
    CmdCancel = button(QStringLiteral("&Cancel"), this);
    CmdDelete = button(QStringLiteral("&Delete"), this);
    CmdSearch = button(QStringLiteral("Sea&rch"), this);
    CmdPrint = button(QStringLiteral("&Print"), this);
    CmdPrintLbl = button(QStringLiteral("Print La&bels"), this);
    CmdUnDo = button(QStringLiteral("&Undo"), this);
    CmdClose = button(QStringLiteral("C&lose"), this);
    cmdExport = button(QStringLiteral("E&xport"), this);
    cmdImport = button(QStringLiteral("&Import"), this);
    Line1 = rule(QFrame::VLine, this);
    Line2 = rule(QFrame::VLine, this);
    Line4 = rule(QFrame::HLine, this);
}

// Captions that come as a family (lblTax, Label12, lblLessOth, lblRmk and the
// quantity-total captions) carry the family's name, the name under which the
// company's customisation shows or hides them.
void FrmPurRetl::nameControls() {
    // SetModeLayout finds the controls of a field group by these strings. A name that matches no
    // control is passed over there without any message, so a misspelt one shows up only as a field
    // that fails to hide or appear.
    const QList<std::pair<QWidget*, const char*>> names{{lblDocNo, "lblDocNo"},
                                                        {TxtDocPrefix, "TxtDocPrefix"},
                                                        {TxtDocNo, "TxtDocNo"},
                                                        {cmdUp, "cmdUp"},
                                                        {cmdDown, "cmdDown"},
                                                        {lblDate, "lblDate"},
                                                        {DTPDate, "DTPDate"},
                                                        {lblDueDt, "lblDueDt"},
                                                        {txtDueDays, "txtDueDays"},
                                                        {lblDueDate, "lblDueDate"},
                                                        {DTPDueDate, "DTPDueDate"},
                                                        {lblGRNNo, "lblGRNNo"},
                                                        {txtGRNNo, "txtGRNNo"},
                                                        {lblGRNDt, "lblGRNDt"},
                                                        {DTPGRNDate, "DTPGRNDate"},
                                                        {lblParty, "lblParty"},
                                                        {TxtParty, "TxtParty"},
                                                        {CmbParty, "CmbParty"},
                                                        {lblOrdNo, "lblOrdNo"},
                                                        {TxtOrderNo, "TxtOrderNo"},
                                                        {CmdOrd, "CmdOrd"},
                                                        {lblOrdDt, "lblOrdDt"},
                                                        {DTPOrderDate, "DTPOrderDate"},
                                                        {lblPrtyBillNo, "lblPrtyBillNo"},
                                                        {TxtBillNo, "TxtBillNo"},
                                                        {lblBillDt, "lblBillDt"},
                                                        {DTPBillDate, "DTPBillDate"},
                                                        {lblPrdName, "lblPrdName"},
                                                        {txtPrdCode, "txtPrdCode"},
                                                        {cmbPrdIN, "cmbPrdIN"},
                                                        {lblQtyIn, "lblQtyIn"},
                                                        {txtQtyIn, "txtQtyIn"},
                                                        {lblUnit, "lblUnit"},
                                                        {ChkUpStk, "ChkUpStk"},
                                                        {Frame1, "Frame1"},
                                                        {optCash, "optCash"},
                                                        {optCr, "optCr"},
                                                        {lblTfrto, "lblTfrto"},
                                                        {cmbToLoc, "cmbToLoc"},
                                                        {lblMsg, "lblMsg"},
                                                        {lblServiceType, "lblServiceType"},
                                                        {cmbServiceType, "cmbServiceType"},
                                                        {lblEngineer, "lblEngineer"},
                                                        {txtEngineer, "txtEngineer"},
                                                        {lblDeliveryDt, "lblDeliveryDt"},
                                                        {DTPDispDt, "DTPDispDt"},
                                                        {Fg, "Fg"},
                                                        {txtGrid, "txtGrid"},
                                                        {cmbPrd, "cmbPrd"},
                                                        {cmbUnit, "cmbUnit"},
                                                        {CboRateType, "CboRateType"},
                                                        {CboTaxType, "CboTaxType"},
                                                        {DTPFgDate, "DTPFgDate"},
                                                        {lblTotQty_5, "lblTotQty"},
                                                        {lblQty, "lblQty"},
                                                        {lbltotfree_4, "lbltotfree"},
                                                        {lblFrQty, "lblFrQty"},
                                                        {lbltotwstqty_6, "lbltotwstqty"},
                                                        {lblWstQty, "lblWstQty"},
                                                        {lblPrdAmtCap, "lblPrdAmtCap"},
                                                        {lblPrdAmt, "lblPrdAmt"},
                                                        {lblPrdDisc1Cap, "lblPrdDisc1Cap"},
                                                        {lblPrdDisc1, "lblPrdDisc1"},
                                                        {lblPrdDisc2Cap, "lblPrdDisc2Cap"},
                                                        {lblPrdDisc2, "lblPrdDisc2"},
                                                        {lblPrdTaxCap, "lblPrdTaxCap"},
                                                        {lblPrdTax, "lblPrdTax"},
                                                        {lblGrCap, "lblGrCap"},
                                                        {LblGross, "LblGross"},
                                                        {lblDisc, "lblDisc"},
                                                        {TxtDiscRate, "TxtDiscRate"},
                                                        {TxtDiscVal, "TxtDiscVal"},
                                                        {lblTax_0, "lblTax"},
                                                        {TxtSTaxRate, "TxtSTaxRate"},
                                                        {TxtSTaxVal, "TxtSTaxVal"},
                                                        {Label12_2, "Label12"},
                                                        {TxtAORate, "TxtAORate"},
                                                        {TxtAOVal, "TxtAOVal"},
                                                        {lblAddOthAct, "lblAddOthAct"},
                                                        {cmbAddOthAct, "cmbAddOthAct"},
                                                        {lblLessOth_3, "lblLessOth"},
                                                        {TxtLORate, "TxtLORate"},
                                                        {TxtLOVal, "TxtLOVal"},
                                                        {lblDiscAct, "lblDiscAct"},
                                                        {cmbDiscAct, "cmbDiscAct"},
                                                        {lblRound, "lblRound"},
                                                        {TxtRound, "TxtRound"},
                                                        {Label13, "Label13"},
                                                        {LblNet, "LblNet"},
                                                        {lblRmk_1, "lblRmk"},
                                                        {txtRmk, "txtRmk"},
                                                        {CmdNew, "CmdNew"},
                                                        {CmdEdit, "CmdEdit"},
                                                        {CmdSave, "CmdSave"},
                                                        {CmdsavePrint, "CmdsavePrint"},
                                                        {CmdCancel, "CmdCancel"},
                                                        {CmdDelete, "CmdDelete"},
                                                        {CmdSearch, "CmdSearch"},
                                                        {CmdPrint, "CmdPrint"},
                                                        {CmdPrintLbl, "CmdPrintLbl"},
                                                        {CmdUnDo, "CmdUnDo"},
                                                        {CmdClose, "CmdClose"},
                                                        {cmdExport, "cmdExport"},
                                                        {cmdImport, "cmdImport"},
                                                        {Line1, "Line1"},
                                                        {Line2, "Line2"},
                                                        {Line4, "Line4"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
}

// The controls stand in rows, each as wide as the twips it is given or as
// its text needs, whichever is more; the window grows to hold the widest row.
namespace {

constexpr int kSpacing = 6;  // pixels between controls and rows
constexpr int kEdge = 8;     // pixels from the window's edge

// One control of a row with the least width it should get, in twips. The height isn't kept here,
// as it is shared by the whole row.
struct Cell {
    QWidget* w;
    int twips;  // the width it is given
};

// The height of a row is that of its tallest control, so that edits, combos and captions in it
// line up. An empty row gives 0.
int rowHeight(const QList<Cell>& row) {
    int height = 0;
    for (const Cell& c : row) height = qMax(height, c.w->minimumSizeHint().height());
    return height;
}

// Places a row at the top given; returns its right edge.
int placeRow(const QList<Cell>& row, int top, int height) {
    // Walks from the left edge, moving on by each control's width plus one gap.
    int left = kEdge;
    for (const Cell& c : row) {
        // The widest of three claims wins: the width in twips, a minimum set on the control, and
        // what its text needs. At 96 dpi a twip is a fifteenth of a pixel, so a button given 300
        // twips gets 20 pixels, but 60 if its text needs 60.
        const int width = qMax(qMax(platform::TwipsToPixels(c.twips), c.w->minimumWidth()),
                               c.w->minimumSizeHint().width());
        c.w->setGeometry(left, top, width, height);
        left += width + kSpacing;
    }
    // The result includes the gap after the last control. For widths of 100 and 50, left runs 8,
    // 114, 170, while the second control itself ends at 164.
    return left;
}

}  // namespace

// Places everything from top to bottom in one pass: header rows, room for the grid, footer rows,
// buttons. The running right edge is final only after the last row, so the grid and the ruled
// lines, which span the full width, get their geometry at the end.
void FrmPurRetl::placeControls() {
    const QList<QList<Cell>> header{
        {{lblDocNo, 850},
         {TxtDocPrefix, 600},
         {TxtDocNo, 1000},
         {cmdUp, 300},
         {cmdDown, 300},
         {lblDate, 450},
         {DTPDate, 1500},
         {lblTfrto, 1250},
         {cmbToLoc, 2300},
         {lblMsg, 2400}},
        {{lblParty, 850},
         {TxtParty, 1200},
         {CmbParty, 3000},
         {lblDueDt, 750},
         {txtDueDays, 500},
         {lblDueDate, 750},
         {DTPDueDate, 1500}},
        {{lblOrdNo, 850},
         {TxtOrderNo, 900},
         {CmdOrd, 950},
         {lblOrdDt, 800},
         {DTPOrderDate, 1500},
         {lblPrtyBillNo, 650},
         {TxtBillNo, 1200},
         {lblBillDt, 750},
         {DTPBillDate, 1500}},
        {{lblGRNNo, 850},
         {txtGRNNo, 1200},
         {lblGRNDt, 800},
         {DTPGRNDate, 1500},
         {ChkUpStk, 2000},
         {Frame1, 2500}},
        {{lblServiceType, 850},
         {cmbServiceType, 1100},
         {lblEngineer, 750},
         {txtEngineer, 1200},
         {lblDeliveryDt, 850},
         {DTPDispDt, 1400}},
    };
    const QList<QList<Cell>> footer{
        {{lblTotQty_5, 750},
         {lblQty, 900},
         {lbltotfree_4, 750},
         {lblFrQty, 900},
         {lbltotwstqty_6, 820},
         {lblWstQty, 900},
         {lblPrdAmtCap, 650},
         {lblPrdAmt, 1000},
         {lblPrdDisc1Cap, 520},
         {lblPrdDisc1, 900},
         {lblPrdDisc2Cap, 520},
         {lblPrdDisc2, 900},
         {lblPrdTaxCap, 420},
         {lblPrdTax, 1000}},
        {{lblDisc, 850},
         {TxtDiscRate, 700},
         {TxtDiscVal, 1000},
         {lblTax_0, 550},
         {TxtSTaxRate, 700},
         {TxtSTaxVal, 1000},
         {lblGrCap, 750},
         {LblGross, 1500}},
        {{Label12_2, 850},
         {TxtAORate, 700},
         {TxtAOVal, 1000},
         {lblAddOthAct, 800},
         {cmbAddOthAct, 2200},
         {lblRound, 750},
         {TxtRound, 1500}},
        {{lblLessOth_3, 850},
         {TxtLORate, 700},
         {TxtLOVal, 1000},
         {lblDiscAct, 800},
         {cmbDiscAct, 2200},
         {Label13, 750},
         {LblNet, 1500}},
        {{lblRmk_1, 850}, {txtRmk, 6000}},
    };
    // The cash and credit options inside their frame.
    const int optionHeight = optCash->minimumSizeHint().height();
    // Frame1 has no layout, so its two options are placed by hand. This comes before the header
    // rows are placed, because placeRow reads the frame's minimum width, which is set from the
    // options just below.
    optCash->setGeometry(kSpacing, kSpacing, optCash->minimumSizeHint().width(), optionHeight);
    optCr->setGeometry(optCash->geometry().right() + kSpacing, kSpacing,
                       optCr->minimumSizeHint().width(), optionHeight);
    Frame1->setMinimumSize(optCr->geometry().right() + kSpacing, optionHeight + 2 * kSpacing);

    int top = kEdge;
    // The window is at least 11910 twips wide. At 96 dpi that is 794 pixels, less the edge of 8
    // gives 786, and the resize at the end adds the edge again. Wider rows push this figure up.
    int right = platform::TwipsToPixels(11910) - kEdge;
    for (const QList<Cell>& row : header) {
        const int height = rowHeight(row);
        right = qMax(right, placeRow(row, top, height));
        top += height + kSpacing;
    }
    // The conversion's input product stands where the trade fields of the
    // third row stand in the other modes.
    const QList<Cell> input{{lblPrdName, 850}, {txtPrdCode, 1200}, {cmbPrdIN, 3000},
                            {lblQtyIn, 800},   {txtQtyIn, 900},    {lblUnit, 800}};
    // Laid over the order row at the same height, so the two sets of controls must not be shown
    // together; SetModeLayout sees to that through the field groups. The width returned is not
    // counted into the right edge.
    placeRow(input, lblOrdNo->y(), rowHeight(input));
    // Remembers where the grid starts and only reserves its 3200 twips of height for now, because
    // its width depends on rows not yet placed.
    const int gridTop = top;
    top += platform::TwipsToPixels(3200) + kSpacing;
    for (const QList<Cell>& row : footer) {
        const int height = rowHeight(row);
        right = qMax(right, placeRow(row, top, height));
        top += height + kSpacing;
    }
    const int lineTop = top;
    top += kSpacing;
    const QList<QPushButton*> buttons{CmdNew,    CmdEdit,   CmdSave,  CmdsavePrint, CmdCancel,
                                      CmdDelete, CmdSearch, CmdPrint, CmdPrintLbl,  CmdUnDo,
                                      CmdClose,  cmdExport, cmdImport};
    QList<Cell> buttonRow;
    // The Save button gets more room for its long caption; for the other buttons 730 twips is a
    // floor that their text may exceed.
    for (QPushButton* b : buttons) buttonRow << Cell{b, b == CmdSave ? 2150 : 730};
    const int buttonHeight = rowHeight(buttonRow);
    right = qMax(right, placeRow(buttonRow, top, buttonHeight));
    top += buttonHeight + kEdge;
    // From here on right is final. The grid starts at kEdge and is right minus kEdge wide, so it
    // ends exactly at right.
    Fg->setGeometry(kEdge, gridTop, right - kEdge, platform::TwipsToPixels(3200));
    Line4->setGeometry(kEdge, lineTop, right - kEdge, 2);
    Line1->setGeometry(1, kEdge, 2, lineTop - kEdge);
    Line2->setGeometry(right + 2, kEdge, 2, lineTop - kEdge);
    resize(right + kEdge, top);
}

// ---- Load -------------------------------------------------------------------

void FrmPurRetl::Form_Load() {
    // The load order is deliberate. The settings come first because the grid layout reads the code
    // style from them. The lists are filled before NewDocDefaults, which selects entries in them.
    // The form definition is applied before SetModeLayout, which leaves alone what that definition
    // has hidden. Columns are examined near the end, once their widths are settled.
    move(platform::TwipsToPixels(20), 0);
    GetSettings();
    Fg->Clear();
    // Two rows are the heading row 0 and one empty line, which gets serial number 1 below.
    Fg->setRows(2);
    Fg->setFormatString(GridFormatString());
    Fg->setCols(kColCount);
    Fg->setTextMatrix(1, kSr, QStringLiteral("1"));
    SetGridLayout();
    FillLists();
    core::LockForm(this);
    core::ApplyFormDef(this, 134);
    NewDocDefaults();
    // From here the window holds its own scratch key; the destructor releases it.
    intTempLanId = ReserveScratchKey();
    // Bar-code printing has no use for the party's bill or for cash and credit, so these go here,
    // apart from the field groups that SetModeLayout handles.
    if (intDecide == 3) {
        TxtBillNo->hide();
        DTPBillDate->hide();
        Frame1->hide();
    }
    if (intDecide == 4) setWindowTitle(QStringLiteral("Material Received"));
    SetMaxLengths();
    SetModeLayout();
    OpenLastYear();
    // Has to follow SetModeLayout: in mode 3 that makes the window smaller, and Qt would refuse to
    // shrink it below a minimum set earlier.
    setMinimumSize(size());  // the main window's child window keeps it whole
    NoteShownColumns();
    ShowDrillDoc();
    ShowTransferInData();
}

// A failed read is reported but doesn't stop the load; the calculation options are then copied
// from whatever settings_ holds. The copy matters because the footer calculations are handed
// calcOptions_ and not settings_, so a setting changed later must be copied again to have an
// effect there.
void FrmPurRetl::GetSettings() {
    const qint16 newId = core::ctx().intNewId;
    if (const db::Result read = ReadPurSettings(newId, &settings_); !read) {
        const db::DbError& e = read.error();
        platform::ErrorBox(
            QStringLiteral("(GetSettings) ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, kInformation);
    }
    calcOptions_.newId = newId;
    calcOptions_.intSalRateMethod = settings_.intSalRateMethod;
    calcOptions_.intNoSalRateChk = settings_.intNoSalRateChk;
}

// Document column numbers are used here directly as grid columns, which holds only while
// gridDocCols_ is empty, that is before UseGridColumns has been called.
void FrmPurRetl::SetGridLayout() {
    walk_.Close();
    for (QLabel* total : {LblGross, LblNet, lblQty, lblFrQty, lblWstQty, lblPrdAmt, lblPrdDisc1,
                          lblPrdDisc2, lblPrdTax})
        platform::SetTag(total, QStringLiteral("val"));
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    // A width of 0 hides a column while its cells keep their values, so the ids remain readable in
    // the grid. NoteShownColumns relies on the same convention.
    for (int col : IdColumns()) Fg->setColWidth(col, 0);
    Fg->setTextMatrix(0, kCode, CodeColumnHeading(settings_.intCodeStyle));
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, cmbUnit, CboRateType,
                                                      CboTaxType, DTPFgDate})
        platform::SetTag(w, kNoEnter);
    for (int col : ColumnsHiddenInMode(intDecide)) Fg->setColWidth(col, 0);
    // The grid measures rows in twips and the combo's hint is in pixels, hence the conversion.
    // Rows at least as high as the product combo let it fit over a cell.
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    // Row 0 of the array holds the column number and row 1 its kind. Column 0 is left out.
    for (int col = 1; col < kColCount; ++col) {
        arrColKind[0][col] = col;
        arrColKind[1][col] = KindOfColumn(col);
    }
}

// Each list that can't be read gives its own message and the next one is still tried, so one bad
// table doesn't keep the window from opening.
void FrmPurRetl::FillLists() {
    const qint16 newId = core::ctx().intNewId;
    QList<ListItem> items;
    if (const db::Result read = ReadOtherAccounts(&items); !read) reportLoadStep(read);
    // The blank entry with id 0 lets the user choose no account. It is added only when there are
    // accounts, so an empty list stays empty.
    if (!items.isEmpty()) items.prepend({QString(), 0});
    // Each of the two combos gets a model of its own over the same items and owns it as its
    // parent.
    for (QComboBox* accounts : {cmbDiscAct, cmbAddOthAct})
        accounts->setModel(new core::ListEntryModel(items, accounts));
    fillFixedList(CboTaxType, TaxTypes());
    fillFixedList(CboRateType, RateMethods());
    if (const db::Result read = ReadParties(newId, &items); !read) reportLoadStep(read);
    CmbParty->setModel(new core::ListEntryModel(items, CmbParty));
    if (const db::Result read = ReadProducts(newId, &items); !read) reportLoadStep(read);
    // One model serves both the grid's product combo and the conversion's input product. It
    // therefore belongs to the window and not to either combo, and a change to it shows in both.
    productModel_ = new core::ListEntryModel(items, this);
    cmbPrd->setModel(productModel_);
    cmbPrdIN->setModel(productModel_);
    if (const db::Result read = ReadUnits(&items); !read) reportLoadStep(read);
    cmbUnit->setModel(new core::ListEntryModel(items, cmbUnit));
    if (const db::Result read = ReadOtherLocations(&items); !read) reportLoadStep(read);
    cmbToLoc->setModel(new core::ListEntryModel(items, cmbToLoc));
    fillFixedList(cmbServiceType, {{"Warranty", 1}, {"AMC", 2}, {"Other", 3}});
}

// The ready state of a new document; the life cycle of the document
// starts from here.
void FrmPurRetl::NewDocDefaults() {
    for (QWidget* command : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                            CmdNew, CmdClose, CmdSearch, CmdCancel})
        command->setEnabled(true);
    // The cell editors appear only while a cell is edited, so they start hidden. The two S.Tax
    // boxes are hidden with them, although placeControls keeps room for them in the footer row.
    for (QWidget* editor : std::initializer_list<QWidget*>{
             txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType, DTPFgDate, TxtSTaxRate, TxtSTaxVal})
        editor->hide();
    blnEditDoc = false;
    optCr->setChecked(true);
    party_.clear();
    // Qt selects the first entry when a combo is given a model; -1 clears that, so no party is
    // chosen by accident.
    CmbParty->setCurrentIndex(-1);
    TxtOrderNo->setProperty("tag", QString());
    txtEngineer->clear();
    // Entry 3 is "Other" in the list FillLists makes. intServiceType below is set to the same 3,
    // and the two must be kept in step.
    cmbServiceType->setCurrentIndex(cmbServiceType->findData(3));
    core::SetDefDates(this);
    ClearScratchRows(intTempLanId);
    intLocTempId = 1;
    // Zero and empty links mean that no saved document is on the window. They are cleared
    // together, as links left from an earlier document would point at its rows.
    lngTrnId = 0;
    links_ = DocLinks();
    intServiceType = 3;
    doc_.Reset();
    // Set after Reset, so the header carries the window's document id whatever Reset leaves in it.
    doc_.header.docId = intCurDocId;
    lblMsg->clear();
    blnNewDoc = false;
    settings_.strCodeStyle = core::ProductCodeStyleOption();
    // Repaints from the document just reset; without this the grid and totals would still show the
    // previous one.
    ShowLines();
    ShowTotals();
    ShowGridFromStart(Fg, 1);
    // Without a positive document id there is no series to look in, and the prefix box keeps its
    // text.
    if (intCurDocId > 0)
        TxtDocPrefix->setText(
            LatestPrefix(core::ctx().intNewId, core::ctx().intOldId, intCurDocId));
}

void FrmPurRetl::SetMaxLengths() {
    for (QLineEdit* box : {TxtDocPrefix, TxtOrderNo, txtGRNNo, TxtParty, TxtBillNo})
        box->setMaxLength(20);
}

void FrmPurRetl::SetModeLayout() {
    intCurDocId = DocIdOfMode(intDecide);
    // Repeated here because NewDocDefaults runs earlier in Form_Load and copied the id held at
    // that time, before the mode's own id was worked out above.
    doc_.header.docId = intCurDocId;
    // A mode only hides groups (so the customisation's hidden fields stay
    // hidden), except the input product, which only the conversion shows.
    for (const FieldGroup& group : FieldGroups()) {
        // Three cases follow. A group the mode doesn't show is hidden. A shown group that is also
        // shown outside particular modes is skipped, since calling setVisible(true) would bring
        // back fields the customisation has hidden. What remains is a group shown only in certain
        // modes, and that is made visible.
        const bool shown = GroupShown(group, intDecide);
        if (shown && group.shownOutsideModes) continue;
        for (const QString& name : group.controls)
            if (auto* control = findChild<QWidget*>(name)) control->setVisible(shown);
    }
    if (const QString location = LocationCaption(intDecide); !location.isEmpty())
        lblTfrto->setText(location);
    if (intDecide == 3) ShortenForBarCodePrinting();
}

// Bar-code printing needs no party or footer: the grid moves up under the
// first header line and the window is shorter and lower.
void FrmPurRetl::ShortenForBarCodePrinting() {
    // All three positions are worked out from the old layout before anything moves. The grid keeps
    // its height and only changes its top.
    const int gridTop = lblParty->y() + platform::TwipsToPixels(50);
    const int gridBottom = gridTop + Fg->height();
    const int buttonsTop = gridBottom + platform::TwipsToPixels(75);
    // What stood between the grid and the buttons is left out of the window.
    const int oldGridBottom = Fg->geometry().bottom();
    // Runs before the grid is moved, while positions still tell what stood below it. Only direct
    // children are visited, so the parts inside other controls are left alone. Buttons stay
    // because they are needed, and Line4 because it is moved further down.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->y() > oldGridBottom && !qobject_cast<QPushButton*>(control) &&
            control != Line4)
            control->hide();
    Fg->move(Fg->x(), gridTop);
    // Read once before the loop: CmdNew is itself among the buttons moved, so asking for its
    // position again would change the test halfway.
    const int buttonRowTop = CmdNew->y();
    const int shift = buttonsTop - buttonRowTop;
    // The test on y keeps the buttons of the header, such as the number arrows and the order
    // button, where they are. Only the bottom row moves, by one shift, so its buttons keep their
    // places relative to each other.
    for (QPushButton* b : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (b->y() >= buttonRowTop) b->move(b->x(), b->y() + shift);
    // Uses the position of CmdNew after the move, so it must stay below the loop.
    const int bottom = CmdNew->geometry().bottom() + platform::TwipsToPixels(100);
    Line4->move(Line4->x(), bottom);
    for (QFrame* line : {Line1, Line2}) line->resize(line->width(), gridBottom - line->y());
    // The 100 twips already in bottom are taken off again, which puts the end of the window 625
    // twips below the buttons.
    resize(width(), bottom + platform::TwipsToPixels(625) - platform::TwipsToPixels(100));
    // Relative to the position Form_Load gave the window: 1200 twips lower, or 80 pixels at 96
    // dpi. Calling this twice would move it down again.
    move(x(), y() + platform::TwipsToPixels(1200));
}

void FrmPurRetl::OpenLastYear() {
    // blnLastYr starts false and turns true only after the file has been opened, so it can be
    // tested before any use of the previous year's data. An early return leaves the path and id of
    // that year unset by this call. None of the failures stops the window from loading.
    blnLastYr = false;
    PreviousYear year;
    if (const db::Result found =
            FindPreviousYear(core::ctx().intNewId, core::ctx().dtYrStart, &year);
        !found) {
        const db::DbError& e = found.error();
        platform::ErrorBox(
            QStringLiteral("Get Last Year ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, kInformation);
        return;
    }
    // Having no previous year is normal for a first year, so nothing is said. A year that is on
    // record but whose file is gone does get a message.
    if (!year.found) return;
    if (!year.fileExists) {
        platform::MsgBox(QStringLiteral("File Name ") + year.dbName +
                             QStringLiteral(" not found.\n"
                                            "File has been deleted or renamed or removed by "
                                            "somebody.\n"
                                            "If you have taken Backup then restore data from it. "
                                            "Or \n"
                                            "Goto Menu 'Main\\Generate Year' and generate next "
                                            "year once again"),
                         platform::vbExclamation + platform::vbOKOnly,
                         QStringLiteral("File search message"));
        return;
    }
    cnLastYr = std::make_unique<db::PrivateConnection>(year.path);
    if (const db::Result opened = cnLastYr->opened(); !opened) {
        const db::DbError& e = opened.error();
        platform::ErrorBox(
            QStringLiteral("Get Last Year ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, kInformation);
        // Drops the connection that failed to open, so LastYearConnection gives an empty name.
        cnLastYr.reset();
        return;
    }
    strLastYrDb = year.path;
    intLastOldId = year.oldId;
    blnLastYr = true;
}

// ---- The document on the window ---------------------------------------------

void FrmPurRetl::ShowLines() {
    // Row 0 is the heading and document lines count from 1, so the row number is the line number:
    // three lines need four rows. Grid columns with no document column behind them give -1 and are
    // not written.
    Fg->setRows(doc_.LineCount() + 1);
    for (int row = 1; row <= doc_.LineCount(); ++row)
        for (int col = 0; col < Fg->Cols(); ++col)
            if (const int docCol = DocColOf(col); docCol >= 0)
                Fg->setTextMatrix(row, col, shownCell(doc_.line(row), docCol));
}

QString FrmPurRetl::shownCell(const PurLine& line, int docCol) const {
    // The stored text of the tax type is replaced by the name in use for its id. A cell with no
    // text stays blank even if its id matches, and an id not in taxNames_ shows the stored text.
    if (docCol == kTaxType)
        for (const ListEntry& name : taxNames_)
            if (name.id == line.num(kTaxId) && !line.cell(kTaxType).isEmpty())
                return QLatin1String(name.text);
    return line.cell(docCol);
}

// Changes how tax types are shown, not what the lines hold: the ids stay, and the repaint looks up
// the new names by them.
void FrmPurRetl::UseTaxTypeNames(const QList<ListEntry>& names) {
    taxNames_ = names;
    CboTaxType->clear();
    fillFixedList(CboTaxType, names);
    ShowLines();
}

// ---- Grid columns -------------------------------------------------------------

int FrmPurRetl::DocColOf(int gridCol) const {
    // With no mapping set, grid and document columns are the same and anything from kColCount up
    // is no document column. With the mapping {1, 5}, grid column 1 gives 5 and grid column 2
    // gives -1.
    if (gridDocCols_.isEmpty()) return gridCol < kColCount ? gridCol : -1;
    return gridDocCols_.value(gridCol, -1);
}

int FrmPurRetl::GridColOf(int docCol) const {
    // The inverse of DocColOf. With the mapping {1, 5}, document column 5 gives 1, and column 3,
    // which the grid lacks, gives -1; callers must test for that before using it.
    return gridDocCols_.isEmpty() ? docCol : static_cast<int>(gridDocCols_.indexOf(docCol));
}

// The mapping is replaced first, because the repaint at the end reads it through DocColOf. The
// position in docCols is the grid column, so the format string has to list its headings in the
// same order.
void FrmPurRetl::UseGridColumns(const QList<int>& docCols, const QString& formatString) {
    gridDocCols_ = docCols;
    Fg->setFormatString(formatString);
    Fg->setCols(static_cast<int>(docCols.size()));
    ShowLines();
}

// Tells the calculation whether the MRP and landing columns can be seen. A column counts as shown
// only if the grid has it and its width is above 0. The answer is a snapshot, so widths changed
// later call for another run.
void FrmPurRetl::NoteShownColumns() {
    const auto shown = [this](int docCol) {
        const int col = GridColOf(docCol);
        return col >= 0 && Fg->ColWidth(col) > 0;
    };
    calcOptions_.mrpShown = shown(kMRP);
    calcOptions_.landingShown = shown(kLanding);
}

// Gives the document column of the current cell, or -1 when that grid column stands for none.
int FrmPurRetl::curCol() const {
    return DocColOf(Fg->Col());
}

// A document column the grid doesn't have reads as empty text, so callers can't tell it from a
// blank cell.
QString FrmPurRetl::gridText(int row, int docCol) const {
    const int col = GridColOf(docCol);
    return col < 0 ? QString() : Fg->TextMatrix(row, col);
}

// Only copies finished texts out of doc_; nothing is calculated here, so the calculation must have
// run before.
void FrmPurRetl::ShowTotals() {
    const PurTotals& t = doc_.totals;
    lblQty->setText(t.qty);
    lblFrQty->setText(t.freeQty);
    lblWstQty->setText(t.wasteQty);
    lblPrdAmt->setText(t.amount);
    lblPrdDisc1->setText(t.disc1);
    lblPrdDisc2->setText(t.disc2);
    lblPrdTax->setText(t.tax);
    LblGross->setText(t.gross);
    LblNet->setText(t.net);
    TxtRound->setText(doc_.footer.rounding);
    showFooter();
}

QLineEdit* FrmPurRetl::footerField(int field) const {
    // The position in this array is the field number used throughout for the footer, and the same
    // number indexes doc_.footer.text. Rates and values alternate: 0 is the discount rate, 1 its
    // value, 2 the tax rate, and so on to 7. Reordering the boxes would send typed figures to the
    // wrong field.
    const std::array<QLineEdit*, kFooterFields> fields{
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return fields[field];
}

void FrmPurRetl::showFooter() {
    // Setting text fires textChanged just as typing does. The flag makes footerTextChanged ignore
    // these changes; otherwise painting the result of one calculation would start the next.
    showingFooter_ = true;
    // Only boxes whose text differs are written. setText moves the cursor to the end, which would
    // disturb the user in the very box being typed in.
    for (int field = 0; field < kFooterFields; ++field)
        if (footerField(field)->text() != doc_.footer.text[field])
            footerField(field)->setText(doc_.footer.text[field]);
    showingFooter_ = false;
}

void FrmPurRetl::connectFooterFields() {
    for (int field = 0; field < kFooterFields; ++field) {
        QLineEdit* box = footerField(field);
        box->installEventFilter(this);
        // A paste makes the field the one typed in, as a key does.
        connect(box, &QLineEdit::textEdited, this, [this, field] { FooterKeyTyped(doc_, field); });
        // Unlike textEdited above, which Qt sends only for the user's own edits, textChanged also
        // fires for setText, hence the guard in the handler.
        connect(box, &QLineEdit::textChanged, this, [this, field] { footerTextChanged(field); });
    }
}

// Follows every keystroke: the new text goes into the document's calculation together with the
// current grid row, and then lines and totals are both repainted.
void FrmPurRetl::footerTextChanged(int field) {
    if (showingFooter_) return;
    FooterTextChanged(doc_, calcOptions_, field, footerField(field)->text(), Fg->Row());
    ShowLines();
    ShowTotals();
}

void FrmPurRetl::footerLeft(int field) {
    // The box's text is put into the document before FooterFieldLeft runs, so the calculation on
    // leaving works from what is on the screen.
    doc_.footer.text[field] = footerField(field)->text();
    FooterFieldLeft(doc_, calcOptions_, field, Fg->Row());
    ShowLines();
    ShowTotals();
}

// Sees keys and focus changes of the footer boxes before the boxes do. Returning true swallows the
// event, and returning false lets the box handle it as usual.
bool FrmPurRetl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return prefixKey(static_cast<QKeyEvent*>(event));
    for (int field = 0; field < kFooterFields; ++field) {
        if (watched != footerField(field)) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Tested before the check for empty text, so Delete marks the field as typed in even
            // where the key carries no text.
            if (key->key() == Qt::Key_Delete) FooterKeyTyped(doc_, field);
            // Tab leaves the field and types nothing in it.
            if (text.isEmpty() || core::LeavesBox(key->key())) return false;
            // Enter arrives as a carriage return and edits nothing, so it doesn't make this the
            // typed field.
            if (text.front() != u'\r') FooterKeyTyped(doc_, field);
            return core::FigureKeyDropped(key->key(), text);  // other keys never reach the field
        }
        // Falls through to return false, because the box still needs the event for its own
        // handling of lost focus.
        if (event->type() == QEvent::FocusOut) footerLeft(field);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Activation -------------------------------------------------------------

void FrmPurRetl::Form_Activate() {
    // Uses isHidden and not isVisible: a child of a window not yet on screen is never visible,
    // though nobody hid it. The account combos follow their rate boxes, so in bar-code printing,
    // where the footer is hidden, they stay hidden as well.
    const bool lessOther = !TxtLORate->isHidden();
    cmbDiscAct->setVisible(lessOther);
    lblDiscAct->setVisible(lessOther);
    const bool addOther = !TxtAORate->isHidden();
    cmbAddOthAct->setVisible(addOther);
    lblAddOthAct->setVisible(addOther);
}

}  // namespace purchase
