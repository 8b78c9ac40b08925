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
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "core/company_options.h"
#include "core/context.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/list_item_model.h"
#include "purchase/purchase_modes.h"
#include "purchase/scratch_rows.h"

namespace purchase {

namespace db = platform::db;
using platform::SetTwipsGeometry;

namespace {

const QString kInformation = QStringLiteral("Information Message");
const QString kInformative = QStringLiteral("Informative message");
const QString kNoEnter = QStringLiteral("NOENTER");

// A load step that failed: the warning of the load, and the window goes on.
void reportLoadStep(const db::Result& failure) {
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
    return label;
}

QPushButton* button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    return b;
}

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

void fillFixedList(QComboBox* combo, const QList<ListEntry>& entries) {
    for (const ListEntry& entry : entries) combo->addItem(QLatin1String(entry.text), entry.id);
}

}  // namespace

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
    Form_Load();
    platform::InstallEnterAsTab(this);
}

FrmPurRetl::~FrmPurRetl() {
    ReleaseScratchKey(intTempLanId);
}

QString FrmPurRetl::LastYearConnection() const {
    return cnLastYr && cnLastYr->isOpen() ? cnLastYr->name() : QString();
}

// ---- Controls ---------------------------------------------------------------

void FrmPurRetl::buildHeader() {
    lblDocNo = caption(QStringLiteral("Doc. No."), this);
    TxtDocPrefix = new QLineEdit(this);
    TxtDocNo = new QLineEdit(this);
    cmdUp = button(QStringLiteral("^"), this);
    cmdDown = button(QStringLiteral("v"), this);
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
    Frame1 = new QGroupBox(this);
    optCash = new QRadioButton(QStringLiteral("Cash"), Frame1);
    optCr = new QRadioButton(QStringLiteral("Credit"), Frame1);
    lblTfrto = caption(QStringLiteral("Location"), this);
    cmbToLoc = new QComboBox(this);
    lblMsg = caption(QString(), this);
    lblServiceType = caption(QStringLiteral("Service"), this);
    cmbServiceType = new QComboBox(this);
    lblEngineer = caption(QStringLiteral("Engineer"), this);
    txtEngineer = new QLineEdit(this);
    lblDeliveryDt = caption(QStringLiteral("Delivery Dt"), this);
    DTPDispDt = datePicker(this);
}

void FrmPurRetl::buildGrid() {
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
    TxtRound->setReadOnly(true);
    Label13 = caption(QStringLiteral("Net"), this);
    LblNet = valueLabel(this);
    lblRmk_1 = caption(QStringLiteral("Narration"), this);
    txtRmk = new QLineEdit(this);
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

void FrmPurRetl::nameControls() {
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

// Positions in twips; the window is 11910 x 7250.
void FrmPurRetl::placeControls() {
    struct Place {
        QWidget* w;
        int left, top, width, height;
    };
    const int h = 315;
    const QList<Place> places{
        {lblDocNo, 120, 120, 850, h},         {TxtDocPrefix, 1020, 120, 600, h},
        {TxtDocNo, 1650, 120, 1000, h},       {cmdUp, 2680, 120, 300, h},
        {cmdDown, 3000, 120, 300, h},         {lblDate, 3400, 120, 450, h},
        {DTPDate, 3900, 120, 1500, h},        {lblDueDt, 5500, 120, 750, h},
        {txtDueDays, 6300, 120, 500, h},      {lblDueDate, 6900, 120, 750, h},
        {DTPDueDate, 7700, 120, 1500, h},     {lblGRNNo, 9300, 120, 650, h},
        {txtGRNNo, 9950, 120, 1750, h},       {lblParty, 120, 500, 850, h},
        {TxtParty, 1020, 500, 1200, h},       {CmbParty, 2250, 500, 3000, h},
        {lblOrdNo, 5400, 500, 750, h},        {TxtOrderNo, 6200, 500, 900, h},
        {CmdOrd, 7150, 500, 950, h},          {lblOrdDt, 8150, 500, 800, h},
        {DTPOrderDate, 9000, 500, 1500, h},   {lblPrtyBillNo, 120, 880, 850, h},
        {TxtBillNo, 1020, 880, 1200, h},      {lblBillDt, 2300, 880, 750, h},
        {DTPBillDate, 3100, 880, 1500, h},    {lblGRNDt, 4700, 880, 800, h},
        {DTPGRNDate, 5500, 880, 1500, h},     {ChkUpStk, 7100, 880, 2000, h},
        {Frame1, 9200, 800, 2500, 420},       {optCash, 100, 60, 1000, h},
        {optCr, 1200, 60, 1100, h},           {lblPrdName, 180, 870, 800, h},
        {txtPrdCode, 1020, 840, 1200, h},     {cmbPrdIN, 2250, 810, 3000, h},
        {lblQtyIn, 5400, 840, 800, h},        {txtQtyIn, 6250, 840, 900, h},
        {lblUnit, 7200, 840, 800, h},         {lblTfrto, 120, 1260, 1250, h},
        {cmbToLoc, 1400, 1260, 2300, h},      {lblMsg, 3750, 1260, 1800, h},
        {lblServiceType, 5600, 1260, 650, h}, {cmbServiceType, 6300, 1260, 1100, h},
        {lblEngineer, 7500, 1260, 750, h},    {txtEngineer, 8250, 1260, 1200, h},
        {lblDeliveryDt, 9500, 1260, 850, h},  {DTPDispDt, 10350, 1260, 1400, h},
        {Fg, 120, 1650, 11600, 3200},         {lblTotQty_5, 120, 4950, 750, h},
        {lblQty, 900, 4950, 900, h},          {lbltotfree_4, 1850, 4950, 750, h},
        {lblFrQty, 2650, 4950, 900, h},       {lbltotwstqty_6, 3600, 4950, 820, h},
        {lblWstQty, 4450, 4950, 900, h},      {lblPrdAmtCap, 5400, 4950, 650, h},
        {lblPrdAmt, 6100, 4950, 1000, h},     {lblPrdDisc1Cap, 7150, 4950, 520, h},
        {lblPrdDisc1, 7700, 4950, 900, h},    {lblPrdDisc2Cap, 8650, 4950, 520, h},
        {lblPrdDisc2, 9200, 4950, 900, h},    {lblPrdTaxCap, 10150, 4950, 420, h},
        {lblPrdTax, 10600, 4950, 1100, h},    {lblDisc, 120, 5300, 850, h},
        {TxtDiscRate, 1020, 5300, 700, h},    {TxtDiscVal, 1750, 5300, 1000, h},
        {lblTax_0, 2850, 5300, 550, h},       {TxtSTaxRate, 3450, 5300, 700, h},
        {TxtSTaxVal, 4180, 5300, 1000, h},    {lblGrCap, 8500, 5300, 750, h},
        {LblGross, 9300, 5300, 1500, h},      {Label12_2, 120, 5650, 850, h},
        {TxtAORate, 1020, 5650, 700, h},      {TxtAOVal, 1750, 5650, 1000, h},
        {lblAddOthAct, 2850, 5650, 800, h},   {cmbAddOthAct, 3700, 5650, 2200, h},
        {lblRound, 8500, 5650, 750, h},       {TxtRound, 9300, 5650, 1500, h},
        {lblLessOth_3, 120, 6000, 850, h},    {TxtLORate, 1020, 6000, 700, h},
        {TxtLOVal, 1750, 6000, 1000, h},      {lblDiscAct, 2850, 6000, 800, h},
        {cmbDiscAct, 3700, 6000, 2200, h},    {Label13, 8500, 6000, 750, h},
        {LblNet, 9300, 6000, 1500, h},        {lblRmk_1, 120, 6350, 850, h},
        {txtRmk, 1020, 6350, 6000, h},        {Line4, 120, 6700, 11600, 30},
        {Line1, 60, 100, 30, 6600},           {Line2, 11800, 100, 30, 6600},
    };
    for (const Place& p : places) SetTwipsGeometry(p.w, p.left, p.top, p.width, p.height);
    int left = 120;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdSave, CmdsavePrint, CmdCancel, CmdDelete, CmdSearch,
                           CmdPrint, CmdPrintLbl, CmdUnDo, CmdClose, cmdExport, cmdImport}) {
        const int width = b == CmdSave ? 2150 : 730;
        SetTwipsGeometry(b, left, 6750, width, 375);
        left += width + 30;
    }
}

// ---- Load -------------------------------------------------------------------

void FrmPurRetl::Form_Load() {
    SetTwipsGeometry(this, 20, 0, 11910, 7250);
    installEventFilter(this);  // the window sees keys before its controls
    GetSettings();
    Fg->Clear();
    Fg->setRows(2);
    Fg->setFormatString(GridFormatString());
    Fg->setCols(kColCount);
    Fg->setTextMatrix(1, kSr, QStringLiteral("1"));
    SetGridLayout();
    FillLists();
    core::LockForm(this);
    core::ApplyFormDef(this, 134);
    NewDocDefaults();
    intTempLanId = ReserveScratchKey();
    if (intDecide == 3) {
        TxtBillNo->hide();
        DTPBillDate->hide();
        Frame1->hide();
    }
    if (intDecide == 4) setWindowTitle(QStringLiteral("Material Received"));
    SetMaxLengths();
    SetModeLayout();
    OpenLastYear();
    calcOptions_.mrpShown = Fg->ColWidth(kMRP) > 0;
    calcOptions_.landingShown = Fg->ColWidth(kLanding) > 0;
}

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

void FrmPurRetl::SetGridLayout() {
    blnBrowsing = false;
    for (QLabel* total : {LblGross, LblNet, lblQty, lblFrQty, lblWstQty, lblPrdAmt, lblPrdDisc1,
                          lblPrdDisc2, lblPrdTax})
        platform::SetTag(total, QStringLiteral("val"));
    const QFont verdana(QStringLiteral("Verdana"));
    Fg->setFont(verdana);
    txtGrid->setFont(verdana);
    for (int col : IdColumns()) Fg->setColWidth(col, 0);
    Fg->setTextMatrix(0, kCode, CodeColumnHeading(settings_.intCodeStyle));
    for (QWidget* w : std::initializer_list<QWidget*>{Fg, txtGrid, cmbPrd, cmbUnit, CboRateType,
                                                      CboTaxType, DTPFgDate})
        platform::SetTag(w, kNoEnter);
    for (int col : ColumnsHiddenInMode(intDecide)) Fg->setColWidth(col, 0);
    Fg->setRowHeightMin(platform::PixelsToTwips(cmbPrd->sizeHint().height()));
    for (int col = 1; col < kColCount; ++col) {
        arrColKind[0][col] = col;
        arrColKind[1][col] = KindOfColumn(col);
    }
}

void FrmPurRetl::FillLists() {
    const qint16 newId = core::ctx().intNewId;
    QList<ListItem> items;
    if (const db::Result read = ReadOtherAccounts(&items); !read) reportLoadStep(read);
    if (!items.isEmpty()) items.prepend({QString(), 0});
    for (QComboBox* accounts : {cmbDiscAct, cmbAddOthAct})
        accounts->setModel(new ListItemModel(items, accounts));
    fillFixedList(CboTaxType, TaxTypes());
    fillFixedList(CboRateType, RateMethods());
    if (const db::Result read = ReadParties(newId, &items); !read) reportLoadStep(read);
    CmbParty->setModel(new ListItemModel(items, CmbParty));
    if (const db::Result read = ReadProducts(newId, &items); !read) reportLoadStep(read);
    productModel_ = new ListItemModel(items, this);
    cmbPrd->setModel(productModel_);
    cmbPrdIN->setModel(productModel_);
    if (const db::Result read = ReadUnits(&items); !read) reportLoadStep(read);
    cmbUnit->setModel(new ListItemModel(items, cmbUnit));
    if (const db::Result read = ReadOtherLocations(&items); !read) reportLoadStep(read);
    cmbToLoc->setModel(new ListItemModel(items, cmbToLoc));
    fillFixedList(cmbServiceType, {{"Warranty", 1}, {"AMC", 2}, {"Other", 3}});
}

// The ready state of a new document; the life cycle of the document
// starts from here.
void FrmPurRetl::NewDocDefaults() {
    for (QWidget* command : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                            CmdNew, CmdClose, CmdSearch, CmdCancel})
        command->setEnabled(true);
    for (QWidget* editor : std::initializer_list<QWidget*>{
             txtGrid, cmbPrd, cmbUnit, CboRateType, CboTaxType, DTPFgDate, TxtSTaxRate, TxtSTaxVal})
        editor->hide();
    blnEditDoc = false;
    optCr->setChecked(true);
    TxtParty->setProperty("tag", QString());
    CmbParty->setCurrentIndex(-1);
    TxtOrderNo->setProperty("tag", QString());
    txtEngineer->clear();
    cmbServiceType->setCurrentIndex(cmbServiceType->findData(3));
    core::SetDefDates(this);
    ClearScratchRows(intTempLanId);
    intLocTempId = 1;
    lngTrnId = 0;
    intServiceType = 3;
    doc_.Reset();
    doc_.header.docId = intCurDocId;
    lblMsg->clear();
    blnNewDoc = false;
    settings_.strCodeStyle = core::ProductCodeStyleOption();
    ShowLines();
    ShowTotals();
}

void FrmPurRetl::SetMaxLengths() {
    for (QLineEdit* box : {TxtDocPrefix, TxtOrderNo, txtGRNNo, TxtParty, TxtBillNo})
        box->setMaxLength(20);
}

void FrmPurRetl::SetModeLayout() {
    intCurDocId = DocIdOfMode(intDecide);
    doc_.header.docId = intCurDocId;
    // A mode only hides groups (so the customisation's hidden fields stay
    // hidden), except the input product, which only the conversion shows.
    for (const FieldGroup& group : FieldGroups()) {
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
    using platform::PixelsToTwips;
    const int gridTop = PixelsToTwips(lblParty->y()) + 50;
    SetTwipsGeometry(Fg, PixelsToTwips(Fg->x()), gridTop, PixelsToTwips(Fg->width()),
                     PixelsToTwips(Fg->height()));
    const int buttonsTop = gridTop + PixelsToTwips(Fg->height()) + 75;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdPrint, CmdSave, CmdsavePrint, CmdCancel, CmdClose,
                           CmdDelete, CmdPrintLbl, CmdSearch})
        b->move(b->x(), platform::TwipsToPixels(buttonsTop));
    const int bottom = buttonsTop + PixelsToTwips(CmdNew->height());
    SetTwipsGeometry(Line4, PixelsToTwips(Line4->x()), bottom + 100, PixelsToTwips(Line4->width()),
                     30);
    for (QFrame* line : {Line1, Line2})
        line->resize(line->width(), platform::TwipsToPixels(bottom + 100) - line->y());
    resize(width(), platform::TwipsToPixels(bottom + 625));
    move(x(), y() + platform::TwipsToPixels(1200));
}

void FrmPurRetl::OpenLastYear() {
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
        cnLastYr.reset();
        return;
    }
    strLastYrDb = year.path;
    intLastOldId = year.oldId;
    blnLastYr = true;
}

// ---- The document on the window ---------------------------------------------

void FrmPurRetl::ShowLines() {
    Fg->setRows(doc_.LineCount() + 1);
    for (int row = 1; row <= doc_.LineCount(); ++row)
        for (int col = 0; col < kColCount; ++col)
            Fg->setTextMatrix(row, col, doc_.line(row).cell(col));
}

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
    const std::array<QLineEdit*, kFooterFields> fields{
        TxtDiscRate, TxtDiscVal, TxtSTaxRate, TxtSTaxVal, TxtAORate, TxtAOVal, TxtLORate, TxtLOVal};
    return fields[field];
}

void FrmPurRetl::showFooter() {
    showingFooter_ = true;
    for (int field = 0; field < kFooterFields; ++field)
        if (footerField(field)->text() != doc_.footer.text[field])
            footerField(field)->setText(doc_.footer.text[field]);
    showingFooter_ = false;
}

void FrmPurRetl::connectFooterFields() {
    for (int field = 0; field < kFooterFields; ++field) {
        QLineEdit* box = footerField(field);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, field] { footerTextChanged(field); });
    }
}

void FrmPurRetl::footerTextChanged(int field) {
    if (showingFooter_) return;
    FooterTextChanged(doc_, calcOptions_, field, footerField(field)->text(), Fg->Row());
    ShowLines();
    ShowTotals();
}

void FrmPurRetl::footerLeft(int field) {
    doc_.footer.text[field] = footerField(field)->text();
    FooterFieldLeft(doc_, calcOptions_, field, Fg->Row());
    ShowLines();
    ShowTotals();
}

bool FrmPurRetl::eventFilter(QObject* watched, QEvent* event) {
    for (int field = 0; field < kFooterFields; ++field) {
        if (watched != footerField(field)) continue;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (key->key() == Qt::Key_Delete) FooterKeyTyped(doc_, field);
            if (text.isEmpty()) return false;
            const QChar c = text.front();
            if (c != u'\r') FooterKeyTyped(doc_, field);
            return !FooterTakesKey(c);  // other keys never reach the field
        }
        if (event->type() == QEvent::FocusOut) footerLeft(field);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Activation -------------------------------------------------------------

void FrmPurRetl::Form_Activate() {
    const bool lessOther = !TxtLORate->isHidden();
    cmbDiscAct->setVisible(lessOther);
    lblDiscAct->setVisible(lessOther);
    const bool addOther = !TxtAORate->isHidden();
    cmbAddOthAct->setVisible(addOther);
    lblAddOthAct->setVisible(addOther);
}

void FrmPurRetl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Inside the main window the window is active when its child window is.
void FrmPurRetl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &FrmPurRetl::Form_Activate,
                Qt::UniqueConnection);
}

}  // namespace purchase
