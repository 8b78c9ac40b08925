/*
 * Shows one company's product, rate, tax, printing and billing settings on a tabbed screen and
 * writes them back. Many of the settings are single characters at fixed positions in two option
 * strings, NewRes1 and NewRes2. The constructor builds the tabs, then describes in two tables
 * (checks_ and groups_) which control belongs to which character, then fills the lists and loads
 * the stored values. loadStrings() and chosenChars() walk the same two tables in opposite
 * directions, so a setting described there is both loaded and saved. Save runs CheckSettings()
 * first and then SaveSettings(), which calls one save function after another and closes the screen
 * if they all succeed.
 */
#include "settings/frmPrdSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/company_options.h"
#include "core/context.h"
#include "core/retail_codes.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/printers.h"
#include "platform/ui/twips.h"
#include "settings/print_settings.h"

namespace settings {

namespace db = platform::db;
using core::OptionString;
using platform::MsgBox;

namespace {

constexpr int kIdRole = Qt::UserRole;
const QString kMessage = QStringLiteral("Message");
const QString kSavedTitle = QStringLiteral("Product Master Settings");

// Returns the pointer it was given with its own type kept, so that a control can be created, named
// and assigned in one expression.
template <class Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The box gets a parent but no place in a layout: each tab builder must add it to one itself,
// unlike option(), which places its button.
QCheckBox* check(QWidget* parent, const char* name, const char* caption) {
    return named(new QCheckBox(QString::fromUtf8(caption), parent), QLatin1String(name));
}

// The frame must already have a layout, because the button is added to it at once. Frames made by
// frame() do.
QRadioButton* option(QGroupBox* frame, const char* name, const char* caption) {
    auto* button = named(new QRadioButton(QString::fromUtf8(caption), frame), QLatin1String(name));
    frame->layout()->addWidget(button);
    return button;
}

// The column layout is installed here, so callers can reach it through box->layout() and add
// further controls below those already there.
QGroupBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* box = named(new QGroupBox(QString::fromUtf8(caption), parent), QLatin1String(name));
    // Spaced tightly: the tallest tab must leave Save in reach on a small screen.
    auto* column = new QVBoxLayout(box);
    column->setSpacing(2);
    column->setContentsMargins(6, 2, 6, 2);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const char* caption) {
    return named(new QLabel(QString::fromUtf8(caption), parent), QLatin1String(name));
}

// An option of a frame: where its button goes, its name and caption.
struct OptionSpec {
    // The address of the form's own pointer member, for example &optCashDont. optionFrame() writes
    // the new button through it, which is how the member gets its value.
    QRadioButton** button;
    const char* name;
    const char* caption;
};

// A frame of options, one choice, with none chosen until one is.
QGroupBox* optionFrame(QWidget* parent, const char* name, const char* caption,
                       std::initializer_list<OptionSpec> options) {
    QGroupBox* box = frame(parent, name, caption);
    // The group is exclusive, Qt's default: choosing one button clears the others, and a click
    // cannot clear the chosen one. Until something is chosen, chosenChars() finds no ticked button
    // and adds no character for the frame.
    auto* group = new QButtonGroup(box);
    for (const OptionSpec& each : options) {
        *each.button = option(box, each.name, each.caption);
        group->addButton(*each.button);
    }
    return box;
}

// Lets loadStrings() pick the right string for a table row. Whatever is not NewRes1 is taken as
// NewRes2, so a third string would need a case of its own here.
const QString& stringOf(OptionString which, const QString& newRes1, const QString& newRes2) {
    return which == OptionString::NewRes1 ? newRes1 : newRes2;
}

}  // namespace

// The order matters. describeOptions() copies the control pointers into its tables, so the
// controls must exist before it, and Form_Load() reads through those tables, so it comes last.
frmPrdSet::frmPrdSet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrdSet"));
    setWindowTitle(QStringLiteral("Rounding, Printing & Other Settings"));
    buildControls();
    describeOptions();
    platform::InstallEnterAsTab(this);
    platform::DropDownOnFocus(CboPrinter);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // clicked is sent for the user's clicks and not for setChecked(), so loading the stored
    // settings does not run ChRound_Click() or ChkPrn_Click() and put defaults over them.
    connect(ChRound, &QCheckBox::clicked, this, [this] { ChRound_Click(); });
    connect(ChkPrn, &QCheckBox::clicked, this, [this] { ChkPrn_Click(); });
    // activated likewise reports a choice made by the user; setCurrentIndex() during loading does
    // not send it.
    connect(CboPrinter, &QComboBox::activated, this, [this] { CboPrinter_Validate(); });
    connect(CboDoc, &QComboBox::activated, this, [this] { CboDoc_Validate(); });
    // eventFilter() handles both kinds of watched control: the heading lines have their text
    // selected on entry, and the tab strip passes the focus on to its page.
    for (QLineEdit* line : TxtLine) line->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemActivated, this, [this] { Dir1_Change(); });
    Form_Load();
}

// The order of the tabs is relied on elsewhere by number: CheckSettings() opens tabs 0, 1 and 6,
// and eventFilter() lists the first boxes of tabs 0 to 2. Moving or inserting a tab means changing
// those numbers too.
void frmPrdSet::buildControls() {
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    SSTab1->addTab(buildGeneralTab(), QStringLiteral("&General"));
    SSTab1->addTab(buildPrinterTab(), QStringLiteral("&Printer"));
    SSTab1->addTab(buildHeadingTab(), QStringLiteral("&Fixed Heading"));
    SSTab1->addTab(buildRateTab(), QStringLiteral("S&ales Rate System"));
    SSTab1->addTab(buildNumberTab(), QStringLiteral("Product &Number Control System"));
    SSTab1->addTab(buildTaxTab(), QStringLiteral("&Tax system"));
    SSTab1->addTab(buildSystems1Tab(), QStringLiteral("Systems-&1"));
    SSTab1->addTab(buildSystems2Tab(), QStringLiteral("System-&2"));
    cmdSave = named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("cmdSave"));
    cmdCancel =
        named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"));
    // Save and Cancel stand below the tab widget and not on a page, so they stay in view whichever
    // tab is open.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
}

// Creates the controls first and arranges them afterwards. The rounding unit and style lists are
// filled later by FillSetLists(), and the options get their state from loadStrings().
QWidget* frmPrdSet::buildGeneralTab() {
    auto* tab = new QWidget;
    ChPrdCode = check(tab, "ChPrdCode", "Product Code Editable");
    ChEnbNoCtrl = check(tab, "ChEnbNoCtrl", "By Default Enable Product Number Control");
    ChRound = check(tab, "ChRound", "Round Document Net Amount by");
    CboRound = named(new QComboBox(tab), QStringLiteral("CboRound"));
    Label1 = label(tab, "Label1", "Rounding Style");
    CboRndStyle = named(new QComboBox(tab), QStringLiteral("CboRndStyle"));
    ChDupPrd = check(tab, "ChDupPrd", "Allow Duplicate Products in Opening Stock");
    chkPrdRange = check(tab, "chkPrdRange", "Use product selection by range of codes.");
    // Each entry ties a member to its button. The order here is just the order on screen; the
    // character each choice stands for is given separately in describeOptions().
    frameCash = optionFrame(tab, "frameCash", "Cash Balance options",
                            {{&optCashDont, "optCashDont", "Do not allow negative cash balance"},
                             {&optCashYes, "optCashYes", "Allow negative cash balance"},
                             {&optCashAsk, "optCashAsk", "Ask me for negative cash balance"}});
    frameStk = optionFrame(tab, "frameStk", "Stock control options",
                           {{&optStkNo, "optStkNo", "Do not allow negative stock"},
                            {&optStkYes, "optStkYes", "Allow negative stock"},
                            {&optStkAsk, "optStkAsk", "Ask me for negative stock"}});
    Frame1 = optionFrame(tab, "Frame1", "Order Execution Qty control options",
                         {{&OptOrdDont, "OptOrdDont", "Do not allow more quantity"},
                          {&OptOrdYes, "OptOrdYes", "Allow more qunatity"},
                          {&OptOrdAsk, "OptOrdAsk", "Ask me for more quantity"}});
    Frame2 = optionFrame(tab, "Frame2", "Product code system",
                         {{&optPrdCode7, "optPrdCode7",
                           "7 digit code, 2 for main group, 2 for sub group, 3 for product."},
                          {&optPrdCode8, "optPrdCode8",
                           "8 digit code, 2 for main group, 2 for sub group, 4 for product."},
                          {&optPrdCodeNo, "optPrdCodeNo", "Do not generate product code."}});
    chkStoreQty = check(tab, "chkStoreQty", "Store total quantity in narration of sales invoice.");
    chkSubDlr = check(tab, "chkSubDlr", "Treat sales man as sub dealer.");
    chkPickDisc = check(tab, "chkPickDisc", "Pick up discount from master definition.");
    chkRateProtect = check(tab, "chkRateProtect", "Protect sales rate modification by passward.");
    chkCW = check(tab, "chkCW", "Participate in Common Window System of Brevant Retail");
    chkDtProtection = check(tab, "chkDtProtection", "Sales Invoice Date Protection");

    auto* rounding = new QGridLayout;
    rounding->addWidget(ChRound, 0, 0);
    rounding->addWidget(CboRound, 0, 1);
    rounding->addWidget(Label1, 1, 0);
    rounding->addWidget(CboRndStyle, 1, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(ChPrdCode);
    left->addWidget(ChEnbNoCtrl);
    left->addLayout(rounding);
    // The element type is spelled out because the list mixes check boxes with a group box, and the
    // compiler cannot deduce one common pointer type from them. The list for the right column
    // holds group boxes alone and needs no such help.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ChDupPrd, chkPrdRange, chkStoreQty, chkSubDlr, chkPickDisc,
                                         chkRateProtect, chkCW, chkDtProtection, frameCash})
        left->addWidget(w);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (QWidget* w : {frameStk, Frame1, Frame2}) right->addWidget(w);
    right->addStretch();
    // Passing the tab installs this layout on the page. The left and right columns become parts of
    // it and are freed with it.
    auto* columns = new QHBoxLayout(tab);
    columns->addLayout(left);
    columns->addLayout(right);
    return tab;
}

// Builds the printer choice, the folder browser and the counter billing options. Drive1 and Dir1
// help to fill TxtFldr: picking a folder in Dir1 copies its path there, while TxtFldr can also be
// typed into directly.
QWidget* frmPrdSet::buildPrinterTab() {
    auto* tab = new QWidget;
    Label2 = label(tab, "Label2", "For Text Mode Printing Use Printer - ");
    CboPrinter = named(new QComboBox(tab), QStringLiteral("CboPrinter"));
    ChkPrn = check(tab, "ChkPrn", "Default Printer");
    Label3 = label(tab, "Label3", "Local working folder :");
    TxtFldr = named(new QLineEdit(tab), QStringLiteral("TxtFldr"));
    Drive1 = named(new QComboBox(tab), QStringLiteral("Drive1"));
    Dir1 = named(new QListWidget(tab), QStringLiteral("Dir1"));
    Frame9 =
        optionFrame(tab, "Frame9", "Product selection in purcahse",
                    {{&optPurPrdSelAll, "optPurPrdSelAll", "Select all products"},
                     {&optPurPrdSelSup, "optPurPrdSelSup", "Select products of supplier only."}});
    Frame11 = optionFrame(
        tab, "Frame11", "Default method of sales rates",
        {{&optMU, "optMU", "Mark Up (MU)"}, {&optDOMRP, "optDOMRP", "Discount on MRP (DOMRP)"}});
    Frame12 = optionFrame(
        tab, "Frame12", "Print mode for counter billing - Cash",
        {{&optTextMode, "optTextMode", "Print counter bill in text mode"},
         {&optWinMode, "optWinMode", "Print counter bill in graphics mode directly on printer"},
         {&optWinModeScr, "optWinModeScr", "Print counter bill in graphics mode on screen preview"},
         {&optPrintOptions, "optPrintOptions", "Show printing options"}});
    // The doubled ampersand shows as one "&"; a single one would be taken as the mark of a
    // shortcut key.
    Frame13 = optionFrame(
        tab, "Frame13", "Different formats for cash && credit bills",
        {{&optBillFrmtDiff, "optBillFrmtDiff", "Use different formats for cash and credit bills"},
         {&optBilFrmtSame, "optBilFrmtSame", "Use same format for cash and credit bills"}});
    lblPrintCopies = label(tab, "lblPrintCopies", "No. of copies of bill to print.");
    txtPrintCopies = named(new QLineEdit(tab), QStringLiteral("txtPrintCopies"));
    // Offers the same four choices as Frame12, but for credit bills and with its own members. The
    // two are stored apart: the cash mode in NewRes1, the credit mode in NewRes2.
    Frame15 = optionFrame(
        tab, "Frame15", "Print mode for counter billing - Credit",
        {{&optTextModeCr, "optTextModeCr", "Print counter bill in text mode"},
         {&optWinModeCr, "optWinModeCr", "Print counter bill in graphics mode directly on printer"},
         {&optWinModeScrCr, "optWinModeScrCr",
          "Print counter bill in graphics mode on screen preview"},
         {&optPrintOptionsCr, "optPrintOptionsCr", "Show printing options"}});
    auto* printer = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, CboPrinter, ChkPrn})
        printer->addWidget(w);
    auto* folder = new QHBoxLayout;
    folder->addWidget(Label3);
    folder->addWidget(TxtFldr);
    auto* browse = new QHBoxLayout;
    browse->addWidget(Drive1);
    // The stretch of 1 gives the folder list the spare width, while the drive list keeps its
    // natural size.
    browse->addWidget(Dir1, 1);
    auto* copies = new QHBoxLayout;
    copies->addWidget(lblPrintCopies);
    copies->addWidget(txtPrintCopies);
    copies->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(printer);
    left->addLayout(folder);
    left->addLayout(browse);
    for (QWidget* w : {Frame9, Frame11}) left->addWidget(w);
    left->addLayout(copies);
    left->addStretch();
    auto* right = new QVBoxLayout;
    for (QWidget* w : {Frame12, Frame15, Frame13}) right->addWidget(w);
    right->addStretch();
    auto* columns = new QHBoxLayout(tab);
    columns->addLayout(left);
    columns->addLayout(right);
    return tab;
}

QWidget* frmPrdSet::buildHeadingTab() {
    auto* tab = new QWidget;
    lblDoc = label(tab, "lblDoc", "Document :");
    CboDoc = named(new QComboBox(tab), QStringLiteral("CboDoc"));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(lblDoc, 0, 0);
    grid->addWidget(CboDoc, 0, 1);
    // Counting from 1 makes the line number equal to its grid row, since row 0 holds the document
    // list. TxtLine itself counts from 0, so the box named TxtLine1 is TxtLine[0].
    for (int i = 1; i <= kHeadLineCount; ++i) {
        auto* caption = named(new QLabel(QStringLiteral("Line %1 :").arg(i), tab),
                              QStringLiteral("lbl%1").arg(i));
        auto* line = named(new QLineEdit(tab), QStringLiteral("TxtLine%1").arg(i));
        // Qt also cuts text set by code to this length, so a longer stored heading would be shown
        // shortened.
        line->setMaxLength(kHeadLineLength);
        TxtLine << line;
        grid->addWidget(caption, i, 0);
        grid->addWidget(line, i, 1);
    }
    grid->setColumnStretch(1, 1);
    // The empty row after the last line takes the spare height, so the lines stay together at the
    // top of the page.
    grid->setRowStretch(kHeadLineCount + 1, 1);
    return tab;
}

QWidget* frmPrdSet::buildRateTab() {
    auto* tab = new QWidget;
    Frame3 = frame(tab, "Frame3", "Sales Rate Pick Up System");
    // The position of a caption decides the stored character: describeOptions() pairs button i
    // with character i of its code list. Captions 3 and 4 also refer to points 1 and 2 by number,
    // so the captions cannot be reordered on their own.
    const char* rateCaptions[] = {
        "1. Pick latest sale rate to any customer, Then from customer wise rate definition, "
        "Then General rate definition",
        "2. Pick from Latest rate of customer, Then latest rate to anycustomer, Then from "
        "customer wise rate definition, Then General rate definition",
        "3. Pick sales rate from latest purchase entry, Then as per above point (1)",
        "4. Pick sales rate from latest purchase entry, Then as per above point (2)",
        "5. Pick sales rate from customer rate definition then general rate definition.",
        "6. Pick up rates from quotation.",
        "7. Pick from general rate definition",
        "8. Pick from party rate definition."};
    for (int i = 0; i < 8; ++i) {
        // Gives the names optRateSys1 to optRateSys8 for indexes 0 to 7. The byte array must be a
        // named variable that lives through the call, because option() receives a bare pointer
        // into it.
        const QByteArray name = "optRateSys" + QByteArray::number(i + 1);
        optRateSys << option(Frame3, name.constData(), rateCaptions[i]);
    }
    Frame5 =
        optionFrame(tab, "Frame5", "Purchase Rate Pick Up System",
                    {{&optPur1, "optPur1",
                      "1. Pick latest rate from the selected party, then from master definition "
                      "party wise, then from master definition general."},
                     {&optPur2, "optPur2",
                      "2. Pick from master definition party wise, then from master definition "
                      "general."},
                     {&optPur3, "optPur3", "3. Pick from master definition general."}});
    Frame6 = optionFrame(
        tab, "Frame6", "DC Rate Pick Up System",
        {{&optDC1, "optDC1", "1. Pick from master definition general."},
         {&optDC2, "optDC2",
          "2. Pick from master definition party wise, then from master definition "
          "general."},
         {&optDC3, "optDC3",
          "3. Pick rates for the selected party from latest quotation, then from master "
          "definition party wise, then from master definition general."}});
    auto* column = new QVBoxLayout(tab);
    for (QWidget* w : {Frame3, Frame5, Frame6}) column->addWidget(w);
    column->addStretch();
    // Frame3 is made with frame() because its buttons go into a list instead of separate members,
    // so the group that optionFrame() would have made is made here.
    auto* rateGroup = new QButtonGroup(this);
    for (QRadioButton* button : optRateSys) rateGroup->addButton(button);
    return tab;
}

QWidget* frmPrdSet::buildNumberTab() {
    auto* tab = new QWidget;
    Frame4 = optionFrame(
        tab, "Frame4", "Product Number Control System",
        {{&optPrdNo1, "optPrdNo1",
          "&1. User Product Number Control System For Appliances Type Business"},
         {&optPrdNo2, "optPrdNo2", "&2. Use System For Franchisee"},
         {&optPrdNo3, "optPrdNo3", "&3. User System for 'Multiple Two Units For Single Product."}});
    Label4 = label(tab, "Label4", "Caption first");
    txtCap1 = named(new QLineEdit(tab), QStringLiteral("txtCap1"));
    Label5 = label(tab, "Label5", "Caption second");
    txtCap2 = named(new QLineEdit(tab), QStringLiteral("txtCap2"));
    auto* grid = new QGridLayout(tab);
    // The frame spans both columns, while the two captions below it use one column for the label
    // and one for the box.
    grid->addWidget(Frame4, 0, 0, 1, 2);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(txtCap1, 1, 1);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(txtCap2, 2, 1);
    grid->setRowStretch(3, 1);
    return tab;
}

// Frame8 says whether purchases change the tax definition in the master, and Frame7 where a tax is
// picked up from. The two choices are independent and have a character each in NewRes1.
QWidget* frmPrdSet::buildTaxTab() {
    auto* tab = new QWidget;
    Frame8 = optionFrame(tab, "Frame8", "Tax update system",
                         {{&optTaxUpdat, "optTaxUpdat",
                           "1. Automatic update tax definition in master from purchase."},
                          {&optNoUpdate, "optNoUpdate",
                           "2. Do no update automatic tax definition in master from purchase."}});
    Frame7 =
        optionFrame(tab, "Frame7", "Tax pick up system",
                    {{&optTaxMst, "optTaxMst", "1. Pick up tax from master definition."},
                     {&optTaxPur, "optTaxPur", "2. Pick up tax from latest purchase voucher."},
                     {&optTaxIncl, "optTaxIncl",
                      "3. In sales invoice treat rate as inclusive of taxes, and auto calculate "
                      "from master definition."}});
    auto* column = new QVBoxLayout(tab);
    column->addWidget(Frame8);
    column->addWidget(Frame7);
    column->addStretch();
    return tab;
}

QWidget* frmPrdSet::buildSystems1Tab() {
    auto* tab = new QWidget;
    chkSalRateValid = check(tab, "chkSalRateValid", "&Do not validate sales rate in purchare");
    Frame16 = frame(tab, "Frame16", "Security options");
    // The boxes are children of the frame and not of the page, and they still have to be added to
    // its layout, as check() does not do that.
    chkEditBill = check(Frame16, "chkEditBill", "Facility to edit sales bill is not required");
    chkDelBill = check(Frame16, "chkDelBill", "Facility to delete sales bill is not required");
    for (QWidget* w : {chkEditBill, chkDelBill}) Frame16->layout()->addWidget(w);
    chkRetlCodeMulti =
        check(tab, "chkRetlCodeMulti", "D&o not show multiple information of same bar code.");
    chkShowMenu = check(tab, "chkShowMenu", "&Do not show disallowed options for users.");
    Frame10 = frame(tab, "Frame10", "Rates updation options");
    ChkPurRate = check(Frame10, "ChkPurRate",
                       "Automatic update Purchase Rate && Product Source from Purchase Voucher.");
    chkUpRateGen = check(Frame10, "chkUpRateGen",
                         "Automatic update , product general rates, in master from sales and "
                         "purchase.");
    chkUpRatePrty = check(Frame10, "chkUpRatePrty",
                          "Automatic update , product party wise rates, in master from sales and "
                          "purchase.");
    chkUpMethod = check(Frame10, "chkUpMethod",
                        "Automatic update method and percentage from purchase && opening stock "
                        "into product master");
    for (QCheckBox* box : {ChkPurRate, chkUpRateGen, chkUpRatePrty, chkUpMethod})
        Frame10->layout()->addWidget(box);
    Frame14 = frame(tab, "Frame14", "Purchase code setting");
    Label6 = label(Frame14, "Label6", "Supplier code");
    txtSuppCode = named(new QLineEdit(Frame14), QStringLiteral("txtSuppCode"));
    Label7 = label(Frame14, "Label7", "Rate Code");
    txtRateCode = named(new QLineEdit(Frame14), QStringLiteral("txtRateCode"));
    auto* codes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, txtSuppCode, Label7, txtRateCode})
        codes->addWidget(w);
    // The cast is valid because frame() gives every box a QVBoxLayout. It is needed because the
    // general layout class has no addLayout().
    static_cast<QVBoxLayout*>(Frame14->layout())->addLayout(codes);
    chkPrefBC = check(tab, "chkPrefBC", "Add prefix to bar code");
    txtPrefBC = named(new QLineEdit(tab), QStringLiteral("txtPrefBC"));
    chkUpRtlrate = check(tab, "chkUpRtlrate",
                         "Automatic update MRP && sales rate from sales invoice into barcode "
                         "info, Opening stock and purchase bill.");
    chkSalV = check(tab, "chkSalV", "Make Sales invoice as Sales Voucher");
    chkShowLabel = check(tab, "chkShowLabel", "Do not show label printing form.");
    chkStkVal = check(tab, "chkStkVal", "Add vlaue of negative stock in stock valuation");
    chkSuffBarCode = check(tab, "chkSuffBarCode", "Add company number as suffix to bar code");

    auto* prefix = new QHBoxLayout;
    prefix->addWidget(chkPrefBC);
    prefix->addWidget(txtPrefBC);
    prefix->addStretch();
    // Two columns under the rates frame, so that the tab is no taller than
    // a small screen leaves room for.
    auto* left = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{chkSalRateValid, Frame16, chkRetlCodeMulti,
                                                      chkShowMenu, Frame14})
        left->addWidget(w);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(prefix);
    // These boxes go under the bar code prefix in the right column. They are yes or no settings
    // with a row each in checks_; the prefix needs two characters and is handled by loadPrefix()
    // and chosenChars().
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkSalV, chkShowLabel, chkStkVal, chkSuffBarCode})
        right->addWidget(w);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(Frame10);
    column->addWidget(chkUpRtlrate);
    column->addLayout(columns);
    return tab;
}

QWidget* frmPrdSet::buildSystems2Tab() {
    auto* tab = new QWidget;
    Frame17 = optionFrame(tab, "Frame17", "Credit limit control options",
                          {{&optLimitNo, "optLimitNo", "Do not allow more than limit"},
                           {&optLimitAllow, "optLimitAllow", "Allow more than limit"},
                           {&optLimitAsk, "optLimitAsk", "Ask me  whenever limit is crossing."}});
    chkPWCrdLimit =
        check(Frame17, "chkPWCrdLimit", "Ask password to allow more than credit limit.");
    // Placed in the same frame as the three options but not in their button group, so ticking it
    // does not change which of them is chosen.
    Frame17->layout()->addWidget(chkPWCrdLimit);
    Frame18 = optionFrame(
        tab, "Frame18", "Increase quantity for same bar code",
        {{&optNoIncQty, "optNoIncQty",
          "Do not Increment quantity for same bar code scan in sales invoice"},
         {&optIncQty, "optIncQty", "Increment quantity for same bar code scan in sales invoice"}});
    Frame19 = optionFrame(tab, "Frame19", "Cursor movement in sales invoice",
                          {{&optStdCurMnt, "optStdCurMnt", "Use standard cursor movement"},
                           {&optAdvCurMnt, "optAdvCurMnt", "Use advance cursor movement"}});
    // These two are chosen before loading, so they stand when the company has no stored strings.
    // optIncQty also stays chosen when its stored character is neither 0 nor 1, and the next save
    // then writes it as 0.
    optIncQty->setChecked(true);
    optAdvCurMnt->setChecked(true);
    auto* column = new QVBoxLayout(tab);
    for (QWidget* w : {Frame17, Frame18, Frame19}) column->addWidget(w);
    column->addStretch();
    return tab;
}

// Fills the two tables that loadStrings() and chosenChars() share. A new check box or option frame
// kept in these strings needs its row here and no further code for loading or saving, as long as
// one of the existing load rules fits it.
void frmPrdSet::describeOptions() {
    using R = LoadRule;
    const auto r1 = OptionString::NewRes1;
    const auto r2 = OptionString::NewRes2;
    // The rows do not share one pair of characters. Most use 1 and 0, but chkPickDisc uses 1 and
    // 2, chkUpMethod 2 and 1, and ChPrdCode and ChDupPrd 0 and 1. Swapping a row's pair would turn
    // round the meaning of every string already stored.
    checks_ = {
        {ChPrdCode, r1, core::opt::ProductCodeEditable, u'0', u'1', R::UnlessUnticked},
        {ChEnbNoCtrl, r1, core::opt::ProductNumberControlDefault, u'1', u'0', R::Numeric},
        {ChkPurRate, r1, core::opt::UpdatePurchaseRate, u'1', u'0', R::Numeric},
        {ChDupPrd, r1, core::opt::DuplicateOpeningStock, u'0', u'1', R::UnlessUnticked},
        {chkPrdRange, r1, core::opt::ProductRangeSelection, u'1', u'0', R::OnlyTicked},
        {chkStoreQty, r1, core::opt::StoreTotalQtyInNarration, u'1', u'0', R::Exact},
        {chkSubDlr, r1, core::opt::SalesmanAsSubDealer, u'1', u'0', R::OnlyTicked},
        {chkUpRateGen, r1, core::opt::UpdateGeneralRates, u'1', u'0', R::Exact},
        {chkUpRatePrty, r1, core::opt::UpdatePartyRates, u'1', u'0', R::Exact},
        {chkPickDisc, r1, core::opt::PickDiscountFromMaster, u'1', u'2', R::Exact},
        {chkUpMethod, r1, core::opt::UpdateMethodFromPurchase, u'2', u'1', R::Exact},
        {chkRateProtect, r1, core::opt::RateChangePassword, u'1', u'0', R::Exact},
        {chkCW, r1, core::opt::CommonWindow, u'1', u'0', R::Exact},
        {chkSuffBarCode, r1, core::opt::CompanyNoInBarCode, u'1', u'0', R::Exact},
        {chkStkVal, r1, core::opt::NegativeStockValue, u'1', u'0', R::Exact},
        {chkShowLabel, r2, core::opt::SkipLabelWindow, u'1', u'0', R::Exact},
        {chkSalV, r2, core::opt::SalesInvoiceAsVoucher, u'1', u'0', R::Exact},
        {chkUpRtlrate, r2, core::opt::UpdateRetailRatesFromSales, u'1', u'0', R::Exact},
        {chkEditBill, r2, core::opt::NoEditSalesBill, u'1', u'0', R::Exact},
        {chkDelBill, r2, core::opt::NoDeleteSalesBill, u'1', u'0', R::Exact},
        {chkRetlCodeMulti, r2, core::opt::HideMultipleBarCodeInfo, u'1', u'0', R::OnlyTicked},
        {chkSalRateValid, r2, core::opt::NoSalesRateCheckInPurchase, u'1', u'0', R::OnlyTicked},
        {chkDtProtection, r2, core::opt::InvoiceDateProtection, u'1', u'0', R::OnlyTicked},
    };
    QList<std::pair<QRadioButton*, QChar>> rates;
    // Button and character are matched by index, so the string must have at least as many
    // characters as there are buttons. A ninth rate system would need a ninth character.
    for (int i = 0; i < optRateSys.size(); ++i)
        rates.append({optRateSys[i], QStringLiteral("1234569A").at(i)});  // 7th: "9", 8th: "A"
    // The characters do not follow the order of the buttons on screen. For product codes, 7 digits
    // is 1, 8 digits is 3 and no code is 2; for stock, the "allow" choice is 0 although it stands
    // second.
    groups_ = {
        {r1, core::opt::NegativeStock, {{optStkYes, u'0'}, {optStkNo, u'1'}, {optStkAsk, u'2'}}},
        {r1,
         core::opt::NegativeCash,
         {{optCashYes, u'0'}, {optCashDont, u'1'}, {optCashAsk, u'2'}}},
        {r1,
         core::opt::ProductCodeGeneration,
         {{optPrdCode7, u'1'}, {optPrdCode8, u'3'}, {optPrdCodeNo, u'2'}}},
        {r1, core::opt::OrderExcessQty, {{OptOrdYes, u'0'}, {OptOrdDont, u'1'}, {OptOrdAsk, u'2'}}},
        {r1,
         core::opt::ProductNumberControlSystem,
         {{optPrdNo1, u'1'}, {optPrdNo2, u'2'}, {optPrdNo3, u'3'}}},
        {r1, core::opt::SalesRatePickup, rates},
        {r1, core::opt::PurchaseRatePickup, {{optPur1, u'1'}, {optPur2, u'2'}, {optPur3, u'3'}}},
        {r1, core::opt::ChallanRatePickup, {{optDC1, u'1'}, {optDC2, u'2'}, {optDC3, u'3'}}},
        {r1, core::opt::TaxPickup, {{optTaxMst, u'1'}, {optTaxPur, u'2'}, {optTaxIncl, u'3'}}},
        {r1, core::opt::TaxUpdateFromPurchase, {{optTaxUpdat, u'1'}, {optNoUpdate, u'2'}}},
        {r1,
         core::opt::PurchaseProductSelection,
         {{optPurPrdSelAll, u'1'}, {optPurPrdSelSup, u'2'}}},
        {r1, core::opt::DefaultSellingPriceMethod, {{optMU, u'1'}, {optDOMRP, u'2'}}},
        {r1,
         core::opt::CashBillPrintMode,
         {{optTextMode, u'0'}, {optWinMode, u'1'}, {optWinModeScr, u'2'}, {optPrintOptions, u'3'}}},
        {r1,
         core::opt::SeparateCashCreditFormats,
         {{optBilFrmtSame, u'0'}, {optBillFrmtDiff, u'1'}}},
        {r2,
         core::opt::CreditBillPrintMode,
         {{optTextModeCr, u'0'},
          {optWinModeCr, u'1'},
          {optWinModeScrCr, u'2'},
          {optPrintOptionsCr, u'3'}}},
        {r2, core::opt::RepeatScanNoIncrement, {{optIncQty, u'0'}, {optNoIncQty, u'1'}}},
        {r2, core::opt::CursorMovement, {{optAdvCurMnt, u'0'}, {optStdCurMnt, u'1'}}},
    };
}

// The lists must be filled before the settings are loaded: loadRounding() searches the rounding
// lists for the stored values, and LoadSettings() may fall back on the first drive in Drive1.
void frmPrdSet::Form_Load() {
    platform::SetTwipsGeometry(this, 0, 0, 10965, 7665);
    SSTab1->setCurrentIndex(0);
    FillSetLists();
    LoadSettings();
}

void frmPrdSet::FillSetLists() {
    const QStringList units{QStringLiteral("5 Paise"),  QStringLiteral("10 Paise"),
                            QStringLiteral("20 Paise"), QStringLiteral("25 Paise"),
                            QStringLiteral("50 Paise"), QStringLiteral("1 Rupee")};
    CboRound->clear();
    // The item data is the number that gets stored, one more than the index: 5 Paise is 1, 25
    // Paise is 4 and 1 Rupee is 6. Zero is left free to mean no rounding.
    for (int i = 0; i < units.size(); ++i) CboRound->addItem(units[i], i + 1);
    CboRndStyle->clear();
    CboRndStyle->addItem(QStringLiteral("Full Rounding"), 1);
    CboRndStyle->addItem(QStringLiteral("Half Rounding"), 2);
    CboPrinter->clear();
    CboPrinter->addItems(platform::TextPrinterChoices());
    CboDoc->clear();
    QList<DocTypeItem> docs;
    // A failed read is reported but does not stop the screen; the other lists are still filled and
    // the remaining settings can be used.
    if (const db::Result read = ReadDocTypes(&docs); !read)
        platform::ErrorBox(
            QString::number(read.error().number) + QLatin1Char(' ') + read.error().description,
            platform::vbInformation, QStringLiteral("Notable message"));
    for (const DocTypeItem& doc : docs) CboDoc->addItem(doc.name, doc.docId);
    // Qt selects the first item when an empty list is filled. Clearing that keeps a value nobody
    // chose from looking like a setting, and lets CheckSettings() notice that no printer was
    // picked.
    for (QComboBox* list : {CboRound, CboRndStyle, CboPrinter, CboDoc}) list->setCurrentIndex(-1);
    Drive1->clear();
    for (const QFileInfo& drive : QDir::drives()) Drive1->addItem(drive.absoluteFilePath());
    // Both lists stay disabled until rounding is on, either from the stored unit in loadRounding()
    // or by a click on ChRound.
    CboRound->setEnabled(false);
    CboRndStyle->setEnabled(false);
}

void frmPrdSet::LoadSettings() {
    CompanyOptionStrings strings;
    const db::Result read = ReadCompanyOptionStrings(core::ctx().intNewId, &strings);
    if (!read)
        platform::ErrorBox(
            QString::number(read.error().number) + QLatin1Char(' ') + read.error().description,
            platform::vbInformation, QStringLiteral("Notable message"));
    // Without a stored row the controls keep the state the tab builders gave them, in which most
    // option frames have nothing chosen.
    if (strings.exists) loadStrings(strings.newRes1, strings.newRes2);
    LoadPrdNoCap(this);
    LoadPrintSet(this);
    LoadPurCode(this);
    LoadHideMenu(this);
    // Read after the load functions above have run, so that a folder they put into TxtFldr is the
    // one shown.
    const QString stored = TxtFldr->text().trimmed();
    // The test for empty text comes first because QDir takes an empty path as the program's
    // working folder, which would pass exists(). With no usable folder the browser starts at the
    // first drive, and TxtFldr is left as it is.
    showFolder(!stored.isEmpty() && QDir(stored).exists() ? stored : Drive1->itemText(0));
}

// Sets the controls from the two strings, first through the tables and then for the settings that
// need more than one control or a conversion: cursor movement, rounding, copies and prefix.
void frmPrdSet::loadStrings(const QString& newRes1, const QString& newRes2) {
    for (const CheckOption& option : checks_) {
        const QString stored =
            core::OptionChar(stringOf(option.string, newRes1, newRes2), option.position);
        // The stored character is compared as text, so a position that yields an empty text counts
        // as neither ticked nor unticked.
        const bool isTicked = stored == QString(option.ticked);
        const bool isUnticked = stored == QString(option.unticked);
        // The rules differ when the character is neither of the row's two. With a stored 5,
        // ChDupPrd (UnlessUnticked) is ticked, chkSubDlr (OnlyTicked) is unticked, and chkCW
        // (Exact) keeps the state it had. Numeric looks at the value instead, and anything other
        // than zero is ticked.
        switch (option.rule) {
            case LoadRule::UnlessUnticked:
                option.box->setChecked(!isUnticked);
                break;
            case LoadRule::OnlyTicked:
                option.box->setChecked(isTicked);
                break;
            case LoadRule::Numeric:
                option.box->setChecked(core::OptionNumber(stored) != 0);
                break;
            case LoadRule::Exact:
                // A box left alone here is still written by the next save, with the character for
                // the state it shows.
                if (isTicked || isUnticked) option.box->setChecked(isTicked);
                break;
        }
    }
    for (const GroupOption& group : groups_) {
        const QString stored =
            core::OptionChar(stringOf(group.string, newRes1, newRes2), group.position);
        // With no match no button is touched, so the frame stays unchosen or keeps the choice made
        // when it was built.
        for (const auto& [button, ch] : group.buttons)
            if (stored == QString(ch)) button->setChecked(true);
    }
    // The cursor movement shown is the one the bills follow.
    const bool advanced = core::AdvancedCursorMovement(core::CursorMovementOption(newRes2));
    (advanced ? optAdvCurMnt : optStdCurMnt)->setChecked(true);
    loadRounding(newRes1);
    // The number of copies is kept as one character. CopiesText() turns it into text here and
    // CopiesChar() turns the text back in chosenChars(), so the two must agree.
    txtPrintCopies->setText(CopiesText(core::OptionChar(newRes1, core::opt::BillCopies)));
    loadPrefix(newRes2);
}

// The stored unit decides whether rounding is on at all. A unit that is not in the list, 0
// included, gives index -1: ChRound is unticked and both lists are disabled and empty. A stored 4
// selects index 3, 25 Paise, and ticks the box.
void frmPrdSet::loadRounding(const QString& newRes1) {
    const int unit = core::OptionNumberAt(newRes1, core::opt::Rounding);
    const int found = CboRound->findData(unit);
    ChRound->setChecked(found >= 0);
    CboRound->setEnabled(found >= 0);
    CboRound->setCurrentIndex(found);
    const int style =
        CboRndStyle->findData(core::OptionNumberAt(newRes1, core::opt::RoundingStyle));
    // The style is shown only together with a known unit, so a style left in the string while
    // rounding is off does not appear.
    const bool hasStyle = found >= 0 && style >= 0;
    CboRndStyle->setEnabled(hasStyle);
    CboRndStyle->setCurrentIndex(hasStyle ? style : -1);
}

void frmPrdSet::loadPrefix(const QString& newRes2) {
    const QString on = core::OptionChar(newRes2, core::opt::BarCodePrefixOn);
    // Any other character, such as the blank that chosenChars() writes when the prefix is off,
    // leaves the box and the text as they were built: unticked and empty.
    if (on != QStringLiteral("1") && on != QStringLiteral("0")) return;
    chkPrefBC->setChecked(on == QStringLiteral("1"));
    txtPrefBC->setText(core::OptionChar(newRes2, core::opt::BarCodePrefix));
}

// The reverse of loadStrings(): collects, for one of the two strings, the character that belongs
// at each position according to the controls. It changes nothing itself; saveOptionStrings() hands
// the result to the Compose functions together with the stored string.
OptionChars frmPrdSet::chosenChars(OptionString string) const {
    OptionChars chars;
    for (const CheckOption& option : checks_)
        if (option.string == string)
            chars.insert(option.position,
                         option.box->isChecked() ? option.ticked : option.unticked);
    for (const GroupOption& group : groups_) {
        if (group.string != string) continue;
        // When no button is chosen the position is left out of the result, so no choice is made up
        // for the frame.
        for (const auto& [button, ch] : group.buttons)
            if (button->isChecked()) chars.insert(group.position, ch);
    }
    if (string == OptionString::NewRes1) {
        const bool round = ChRound->isChecked();
        // Takes the first digit of the item's number, which is the whole number while units run
        // from 1 to 6 and styles from 1 to 2; a unit numbered 10 would come out as 1. For example,
        // 50 Paise has the number 5 and gives "5". With rounding off both characters are "0",
        // which loadRounding() shows as unticked.
        const auto digit = [round](const QComboBox* list) {
            return round && list->currentIndex() >= 0
                       ? QString::number(list->currentData().toInt()).at(0)
                       : QChar(u'0');
        };
        chars.insert(core::opt::Rounding, digit(CboRound));
        chars.insert(core::opt::RoundingStyle, digit(CboRndStyle));
        chars.insert(core::opt::BillCopies, CopiesChar(txtPrintCopies->text()));
    } else {
        const QString prefix = txtPrefBC->text().trimmed();
        const bool on = chkPrefBC->isChecked();
        // Off is written as a blank and not as 0. loadPrefix() accepts both, since a blank leaves
        // the box unticked.
        chars.insert(core::opt::BarCodePrefixOn, on ? u'1' : u' ');
        // There is room for one character, so a prefix typed as "AB" is stored as "A". With the
        // box unticked a blank is stored and the typed prefix is not kept.
        chars.insert(core::opt::BarCodePrefix,
                     on && !prefix.isEmpty() ? prefix.at(0) : QChar(u' '));
    }
    return chars;
}

// The message comes first and waits for the user. The tab is then opened before the focus is set,
// so that the control to correct is on screen when it gets the keyboard.
void frmPrdSet::refuse(const QString& text, int tab, QWidget* focus) {
    MsgBox(text, platform::vbCritical + platform::vbOKOnly, kMessage);
    SSTab1->setCurrentIndex(tab);
    focus->setFocus();
}

// The supplier code's digits are a whole count, read whole, pasted or typed,
// and no more than a purchase code's column leaves for the supplier part.
static bool supplierDigitsTaken(const QString& text) {
    double digits = 0;
    // Text that is refused here ends the check without a message from this function; the caller
    // still opens the tab and moves the focus to the box.
    if (!core::TakeTypedFigure(text, core::FigureRule::WholeCount, &digits)) return false;
    // The value typed is itself a number of characters, so it is compared with the limit directly,
    // and the limit itself is still accepted.
    if (digits <= core::kLongestSupplierPart) return true;
    MsgBox(QStringLiteral("The supplier code can have at most %1 characters, so that the "
                          "purchase code fits where it is kept.")
               .arg(core::kLongestSupplierPart),
           platform::vbInformation, QLatin1String(core::kRefusedNumberTitle));
    return false;
}

// Stops at the first setting that fails, with its tab open and the focus on the control. The
// folder check stands last because it has an effect: it creates the folder, which should not
// happen while another setting still keeps the save from going ahead.
bool frmPrdSet::CheckSettings() {
    if (CboPrinter->currentIndex() < 0) {
        refuse(QStringLiteral("Select Printer Nmae"), 1, CboPrinter);
        return false;
    }
    // Testing the style is enough. ChRound is ticked either by a click, which selects the first
    // unit, or by loadRounding(), which ticks it only when the stored unit was found.
    if (ChRound->isChecked() && CboRndStyle->currentIndex() < 0) {
        refuse(QStringLiteral("Please select the method of rounding."), 0, CboRndStyle);
        return false;
    }
    // Runs after the test for an empty choice, so there is a selected name to look at. The whole
    // name is searched, and one space anywhere refuses it.
    if (CboPrinter->currentText().contains(u' ')) {
        refuse(QStringLiteral("Printer Name contains spaces. \nSelect another printer OR Change "
                              "name of printer using printer properties."),
               1, CboPrinter);
        return false;
    }
    // The copies are read whole: "12abc" is no number of copies.
    if (!core::TakeTypedNumber(txtPrintCopies->text())) {
        SSTab1->setCurrentIndex(1);  // Printer
        txtPrintCopies->setFocus();
        return false;
    }
    if (!supplierDigitsTaken(txtSuppCode->text())) {
        SSTab1->setCurrentIndex(6);  // Systems-1
        txtSuppCode->setFocus();
        return false;
    }
    if (!MakePrintFolder(TxtFldr->text())) {
        // A print folder that cannot be made would leave every text print
        // without a place to go: the settings are not stored with it.
        refuse(QStringLiteral("The folder ") + TxtFldr->text().trimmed() +
                   QStringLiteral(" could not be created."),
               1, TxtFldr);
        return false;
    }
    return true;
}

// Returns false after showing the database error, so that SaveSettings() can go on with the other
// parts and still know that this one failed.
bool frmPrdSet::saveOptionStrings() {
    const qint16 newId = core::ctx().intNewId;
    CompanyOptionStrings stored;
    // The strings are read again at this moment instead of being kept from loading, so the new
    // ones are built on what the company's row holds now.
    db::Result result = ReadCompanyOptionStrings(newId, &stored);
    // If the company has no row, nothing is written and the result of the read stands as the
    // result of this part.
    if (result && stored.exists) {
        const QString newRes1 = ComposeNewRes1(stored.newRes1, chosenChars(OptionString::NewRes1));
        const QString newRes2 = ComposeNewRes2(stored.newRes2, chosenChars(OptionString::NewRes2));
        result = WriteCompanyOptionStrings(newId, newRes1, newRes2);
        // The running program's copy of the options is updated only after the write succeeded, so
        // it does not follow settings the database did not take.
        if (result) core::MirrorCompanyOptions(newRes1);
    }
    if (result) return true;
    platform::ErrorBox(
        QString::number(result.error().number) + QLatin1Char(' ') + result.error().description,
        platform::vbInformation, QStringLiteral("Notable message"));
    return false;
}

bool frmPrdSet::SaveSettings() {
    // Every part is saved even after another failed (as shop staff expect
    // what they changed elsewhere to be kept), but a failure is never
    // announced as a save.
    bool saved = SaveHideMenu(this);
    // The call must stand to the left of &&. Written as "saved && saveOptionStrings()", one
    // earlier failure would skip this part and those after it, because && does not evaluate its
    // right side once the left is false.
    saved = saveOptionStrings() && saved;
    saved = SavePrdNoCap(this) && saved;
    saved = SavePrintSet(this) && saved;
    saved = SaveRptHead(this) && saved;
    saved = SaveRangeFlds() && saved;
    saved = SavePurCode(this) && saved;
    if (saved)
        MsgBox(QStringLiteral("Settings Saved"), platform::vbInformation, kSavedTitle);
    else
        platform::ErrorBox(QStringLiteral("Some settings could not be saved. The others were "
                                          "saved; please check and save again."),
                           platform::vbExclamation, kSavedTitle);
    return saved;
}

// After a failed check or a partly failed save the screen stays open with everything as typed, so
// the user can correct it and press Save again.
void frmPrdSet::cmdSave_Click() {
    if (!CheckSettings()) return;
    if (SaveSettings()) closeScreen();
}

void frmPrdSet::cmdCancel_Click() {
    closeScreen();
}

void frmPrdSet::ChRound_Click() {
    const bool round = ChRound->isChecked();
    for (QComboBox* list : {CboRound, CboRndStyle}) {
        list->setEnabled(round);
        // Ticking selects the first entries, 5 Paise and Full Rounding, so that a complete choice
        // exists at once. Unticking clears both, and ticking again starts from these first entries
        // and not from the earlier choice.
        list->setCurrentIndex(round ? 0 : -1);
    }
}

// Unticking leaves the printer as it is. If the default printer is not in the list, findText()
// gives -1 and the selection is cleared, which CheckSettings() then refuses.
void frmPrdSet::ChkPrn_Click() {
    if (ChkPrn->isChecked())
        CboPrinter->setCurrentIndex(CboPrinter->findText(platform::DefaultPrinterName()));
}

void frmPrdSet::CboPrinter_Validate() {
    const QString defaultPrinter = platform::DefaultPrinterName();
    // The test for an empty name matters when there is no default printer and nothing is selected:
    // both texts would be empty and equal, and the box would be ticked.
    ChkPrn->setChecked(!defaultPrinter.isEmpty() && CboPrinter->currentText() == defaultPrinter);
}

void frmPrdSet::CboDoc_Validate() {
    // The heading lines belong to the document chosen in CboDoc, so they are loaded again on each
    // choice, replacing what the boxes show.
    if (CboDoc->currentIndex() >= 0) LoadRptHead(this);
}

void frmPrdSet::Drive1_Change() {
    // A drive that cannot be read (not ready) shows no folders; nothing else.
    showFolder(Drive1->currentText());
}

void frmPrdSet::Dir1_Change() {
    const QListWidgetItem* entry = Dir1->currentItem();
    if (!entry) return;
    // The list holds bare folder names, so the entry is joined to the folder now shown and the
    // result tidied. From "C:/Shop/Data" the entry ".." gives "C:/Shop".
    const QString path = QDir::cleanPath(QDir(dirPath_).filePath(entry->text()));
    // The path has to be worked out before this call, because showFolder() clears the list and
    // thereby deletes the entry it was read from.
    showFolder(path);
    // Opening a folder is also what chooses it. The text uses the system's own separators,
    // backslashes on Windows, while dirPath_ keeps Qt's forward slashes.
    TxtFldr->setText(QDir::toNativeSeparators(path));
}

// dirPath_ and the list must change together, because Dir1_Change() resolves the names in the list
// against dirPath_. TxtFldr is not touched, so looking through another drive does not yet change
// the chosen folder.
void frmPrdSet::showFolder(const QString& path) {
    dirPath_ = path;
    Dir1->clear();
    QDir dir(path);
    // The root of a drive has no folder above it. NoDotAndDotDot keeps the listing from adding
    // ".." as well, so elsewhere the entry appears once and at the top.
    if (!dir.isRoot()) Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

// Acts when a watched control receives the focus and then passes the event on, so the control
// still does its own focus handling.
bool frmPrdSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn) return QWidget::eventFilter(watched, event);
    if (auto* line = qobject_cast<QLineEdit*>(watched); line && TxtLine.contains(line))
        core::SelAllText(line);
    // The tab strip entered hands the keyboard to its page's first box;
    // reached backwards (Shift+Tab from that box) it keeps it, so that
    // Shift+Tab goes on back instead of round the same box.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (watched == SSTab1->tabBar() && reason != Qt::BacktabFocusReason) {
        // One entry for each of the first three tabs, in tab order. On later tabs the strip keeps
        // the focus, and the bound of 3 below must match the length of this list.
        QWidget* first[] = {ChPrdCode, ChkPrn, CboDoc};
        const int tab = SSTab1->currentIndex();
        if (tab >= 0 && tab < 3) first[tab]->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// When the screen sits in an MDI subwindow, that window is the one closed, so that its frame goes
// together with the screen. Shown in any other way, the widget closes itself.
void frmPrdSet::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace settings
