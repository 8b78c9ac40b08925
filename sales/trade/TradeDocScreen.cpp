// The frame of the trade document screens: the controls, the load with its
// lists and settings, the browse state of a new document, the keys of the
// identity row, the date rule and closing.

#include "sales/trade/TradeDocScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_appliers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "core/ui/list_entry_model.h"
#include "core/ui/screen_teardown.h"
#include "platform/msgbox.h"
#include "platform/ui/captioned_grid.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/trade/QuotationTermGrid.h"

namespace sales::trade {

using platform::MsgBox;
using platform::Named;

namespace {

// The screen's controls are made named (platform/ui/named_controls.h).
constexpr auto box = platform::NamedBox;
constexpr auto picker = platform::NamedPicker;
constexpr auto button = platform::NamedButton;

// A null combo is passed over, so callers need not know which kind has which list. The combo is
// the model's parent, and QComboBox deletes a model it owns when another is set, so filling a list
// again does not pile up models.
void setModelOf(QComboBox* combo, const QList<TradeListItem>& items) {
    if (combo) combo->setModel(new core::ListEntryModel(items, combo));
}

bool isKind(const TradeProfile& p, std::initializer_list<TradeKind> kinds) {
    for (TradeKind k : kinds)
        if (p.kind == k) return true;
    return false;
}

}  // namespace

// The order matters: doc_ is set first because profile() reads it, the build steps make the
// controls that placeControls lays out, and the connections stand before Form_Load. Values set
// during the load therefore already reach the connected handlers.
TradeDocScreen::TradeDocScreen(TradeKind kind, QWidget* parent) : QWidget(parent), doc_(kind) {
    setObjectName(QLatin1String(profile().screen));
    setWindowTitle(QLatin1String(profile().caption));
    buildIdentity();
    buildHeader();
    buildGrid();
    buildFooter();
    buildButtons();
    placeControls();
    connectFrame();
    connectGrid();
    connectFooter();
    connectHeader();
    connectButtons();
    // Brought to the front, it shows the document a drill-down asked for.
    platform::OnActivation(this, [this] { Form_Activate(); });
    Form_Load();
}

// Runs while the members of this class still exist; the child controls are deleted later, by the
// QWidget destructor.
TradeDocScreen::~TradeDocScreen() {
    core::DetachControls(this);
}

// ---- Controls ---------------------------------------------------------------------

void TradeDocScreen::buildIdentity() {
    // No parent is given here. The controls become children of the screen when placeControls puts
    // them into its layouts.
    TxtDocPrefix = box("TxtDocPrefix");
    TxtDocNo = box("TxtDocNo");
    DTPDate = picker("DTPDate");
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
}

// Makes the header fields the kind has and leaves the other pointers null; later steps mostly test
// the pointer and not the kind. A quotation gets the party, the narration, the reference fields
// and the terms. A challan adds due days, order, dispatch and freight, but no sales account or tax
// list, which belong to invoice and return.
void TradeDocScreen::buildHeader() {
    const TradeProfile& p = profile();
    TxtParty = box("TxtParty");
    CmbParty = Named(new QComboBox, "CmbParty");
    CmbParty->setEditable(true);
    txtRmk = box("txtRmk");
    const bool invoice = p.kind == TradeKind::Invoice;
    const bool sale = isKind(p, {TradeKind::Invoice, TradeKind::Return});
    const bool dispatch = isKind(p, {TradeKind::Invoice, TradeKind::Challan});
    if (invoice) {
        optCash = Named(new QRadioButton(QStringLiteral("Cash")), "optCash");
        optCredit = Named(new QRadioButton(QStringLiteral("Credit")), "optCredit");
        TxtDcNo = box("TxtDcNo");
        DTPDCDate = picker("DTPDCDate");
        ChkUpStk = Named(new QCheckBox(QStringLiteral("Don't &Update Stock")), "ChkUpStk");
    }
    if (sale) {
        txtActCode = box("txtActCode");
        cmbActName = Named(new QComboBox, "cmbActName");
        cmbActName->setEditable(true);
        CboTax = Named(new QComboBox, "CboTax");
    }
    // True for every kind but the quotation.
    if (dispatch || p.kind == TradeKind::Return) {
        TxtDueDays = box("TxtDueDays");
        DTPDueDate = picker("DTPDueDate");
    }
    if (dispatch) {
        TxtOrderNo = box("TxtOrderNo");
        DTPOrderDate = picker("DTPOrderDate");
        TxtDispDocNo = box("TxtDispDocNo");
        TxtDispTrue = box("TxtDispTrue");
        DTPDispDocDate = picker("DTPDispDocDate");
        TxtDestination = box("TxtDestination");
        TxtTermDelevary = box("TxtTermDelevary");
        TxtFrieghtValue = box("TxtFrieghtValue");
        CmbFrieghtType = Named(new QComboBox, "CmbFrieghtType");
    }
    if (p.kind != TradeKind::Invoice) {
        const bool quotation = p.kind == TradeKind::Quotation;
        // The challan gets its bill fields too, under "Bill Number", but ResetDoc hides all four
        // of them.
        const char* billCaption = quotation                     ? "Your Ref No."
                                  : p.kind == TradeKind::Return ? "Old Bill No"
                                                                : "Bill Number";
        LblBillNo = Named(new QLabel(QLatin1String(billCaption)), "LblBillNo");
        TxtBillNo = box("TxtBillNo");
        LblBillDt = Named(new QLabel(QStringLiteral("Bill Date")), "LblBillDt");
        DTPBillDate = picker("DTPBillDate");
    }
    if (p.kind == TradeKind::Quotation) terms = new QuotationTermGrid(this);
}

// Builds the footer in stages and returns once the kind needs no more: the net alone, then gross
// and discount, then the charges. Rounding hangs on its own profile flag, but a NetOnly footer
// returns before that flag is read. The boxes not reached stay null.
void TradeDocScreen::buildFooter() {
    const TradeProfile& p = profile();
    LblNet = Named(new QLabel, "LblNet");
    platform::SetTag(LblNet, QStringLiteral("val"));
    platform::FitWidestFigure(LblNet);
    if (p.footer == FooterKind::NetOnly) return;
    LblGross = Named(new QLabel, "LblGross");
    platform::SetTag(LblGross, QStringLiteral("val"));
    platform::FitWidestFigure(LblGross);
    TxtDiscRate = box("TxtDiscRate");
    TxtDiscVal = box("TxtDiscVal");
    if (p.rounds) TxtRound = box("TxtRound");
    if (p.footer != FooterKind::Charges) return;
    TxtSTaxRate = box("TxtSTaxRate");
    TxtSTaxVal = box("TxtSTaxVal");
    LblAO = Named(new QLabel(QStringLiteral("Add Other")), "LblAO");
    TxtAORate = box("TxtAORate");
    TxtAOVal = box("TxtAOVal");
    LblLO = Named(new QLabel(QStringLiteral("Less Other")), "LblLO");
    TxtLORate = box("TxtLORate");
    TxtLOVal = box("TxtLOVal");
}

void TradeDocScreen::buildButtons() {
    CmdNew = button("CmdNew", "&New");
    CmdSearch = button("CmdSearch", "Sea&rch");
    CmdEdit = button("CmdEdit", "&Edit");
    CmdDelete = button("CmdDelete", "&Delete");
    CmdCancel = button("CmdCancel", "&Cancel");
    CmdSave = button("CmdSave", "&Save");
    // The double ampersand prints as one and the single one marks the key: the button reads
    // "Save&Print" and answers to Alt+A.
    CmdsavePrint = button("CmdsavePrint", "S&ave&&Print");
    CmdPrint = button("CmdPrint", "&Print");
    CmdClose = button("CmdClose", "C&lose");
}

// Lays out the controls the build steps made, from the identity row down to the buttons. It serves
// all kinds, so many of the pointers it handles may be null.
void TradeDocScreen::placeControls() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Doc No")));
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocPrefix, TxtDocNo, cmdUp, cmdDown})
        top->addWidget(w);
    top->addWidget(new QLabel(QStringLiteral("Date")));
    top->addWidget(DTPDate);
    top->addStretch();

    platform::CaptionedGrid fields;
    QGridLayout* header = fields.layout();
    const auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
        fields.add(caption, a, b);
    };
    add(QStringLiteral("Party"), TxtParty, CmbParty);
    add(QString(), optCash, optCredit);
    add(QStringLiteral("Sales A/c"), txtActCode, cmbActName);
    add(QStringLiteral("Tax"), CboTax);
    add(QStringLiteral("DC No"), TxtDcNo, DTPDCDate);
    add(QString(), ChkUpStk);
    add(QStringLiteral("Due Days"), TxtDueDays, DTPDueDate);
    add(QStringLiteral("Order No"), TxtOrderNo, DTPOrderDate);
    add(QStringLiteral("Disp. Doc No"), TxtDispDocNo, DTPDispDocDate);
    add(QStringLiteral("Disp. Through"), TxtDispTrue);
    add(QStringLiteral("Destination"), TxtDestination);
    add(QStringLiteral("Terms of Delivery"), TxtTermDelevary);
    add(QStringLiteral("Freight"), TxtFrieghtValue, CmbFrieghtType);
    // This row is placed by hand because its captions are widgets of their own, which ResetDoc
    // must be able to hide together with their boxes.
    if (LblBillNo) {
        const int row = fields.nextRow();
        header->addWidget(LblBillNo, row, 0);
        header->addWidget(TxtBillNo, row, 1);
        header->addWidget(LblBillDt, row, 3);
        header->addWidget(DTPBillDate, row, 4);
    }

    auto* footer = new QGridLayout;
    int f = 0;
    // Places a caption with up to two boxes below it in the next footer column. A pair without
    // boxes takes no column, so the footer closes up: with gross, discount, rounding and net
    // alone, they stand in columns 0, 1, 2 and 3, and a NetOnly footer has its net in column 0. A
    // label passed in replaces the caption.
    const auto addPair = [&](const QString& caption, QWidget* a, QWidget* b, QLabel* label) {
        if (!a && !b) return;
        footer->addWidget(label ? label : new QLabel(caption), 0, f);
        if (a) footer->addWidget(a, 1, f);
        if (b) footer->addWidget(b, 2, f);
        ++f;
    };
    addPair(QStringLiteral("Gross"), LblGross, nullptr, nullptr);
    addPair(QStringLiteral("Discount"), TxtDiscRate, TxtDiscVal, nullptr);
    // The rate box gets a place only where the screen has the tax list; otherwise the value box
    // stands alone in the column.
    addPair(QString(), CboTax ? TxtSTaxRate : nullptr, TxtSTaxVal, nullptr);
    addPair(QString(), TxtAORate, TxtAOVal, LblAO);
    addPair(QString(), TxtLORate, TxtLOVal, LblLO);
    addPair(QStringLiteral("Rounded To"), TxtRound, nullptr, nullptr);
    addPair(QStringLiteral("Net"), LblNet, nullptr, nullptr);
    auto* narration = new QHBoxLayout;
    narration->addWidget(new QLabel(QStringLiteral("Narration")));
    narration->addWidget(txtRmk);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdSearch, CmdEdit, CmdDelete, CmdCancel, CmdSave, CmdsavePrint,
                           CmdPrint, CmdClose})
        buttons->addWidget(b);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(header);
    // The stretch of 1 gives the spare height of the window to the lines.
    all->addWidget(Fg, 1);
    if (terms) all->addWidget(terms);
    all->addLayout(footer);
    all->addLayout(narration);
    all->addLayout(buttons);

    // Must follow the layouts: the focus chain holds these controls only once they are children of
    // the screen.
    placeLinesInTabOrder();
    // The profile gives height, width, top and left in this order, while resize takes width first
    // and move takes left first; hence the indexes 1, 0 and 3, 2.
    const auto& t = profile().twips;
    resize(platform::TwipsToPixels(t[1]), platform::TwipsToPixels(t[0]));
    move(platform::TwipsToPixels(t[3]), platform::TwipsToPixels(t[2]));
}

// The lines come after the header's boxes in Tab order and before the
// footer, as they stand on the screen: Enter walks from the header into the
// lines, and an empty line's Enter leaves them for the footer rather than
// for the date above. A quotation's terms, whose Enter only moves along
// their row, stay where Tab and Shift+Tab reach them and Enter walks past.
void TradeDocScreen::placeLinesInTabOrder() {
    // The first footer box is the discount rate; a NetOnly footer has none, so there the narration
    // follows the lines.
    QWidget* footerStart = TxtDiscRate ? static_cast<QWidget*>(TxtDiscRate) : txtRmk;
    // The control before it that takes the focus (a label takes none).
    QWidget* headerEnd = footerStart->previousInFocusChain();
    // The focus chain is a ring. Stopping at the screen itself ends the search even when no
    // control before the footer takes the focus.
    while (headerEnd != this && headerEnd->focusPolicy() == Qt::NoFocus)
        headerEnd = headerEnd->previousInFocusChain();
    // Puts Fg directly behind that control, so that what followed it now follows the lines.
    setTabOrder(headerEnd, Fg);
}

// ---- Load ---------------------------------------------------------------------------

void TradeDocScreen::Form_Load() {
    // The steps depend on each other. The lists are filled before ResetDoc, which picks entries
    // from them, and LockForm comes before it because ResetDoc enables the identity boxes and the
    // browse buttons again. A document asked for by a drill-down is shown last, over the finished
    // browse state.
    const core::WorkingContext& c = core::ctx();
    if (profile().kind == TradeKind::Challan) ReadDCSettings();
    if (profile().applyEntFrmDef) core::ApplyEntFrmDef(this, c.intNewId, profile().docId);
    blnNavOpen = false;
    FillLists();
    core::LockForm(this);
    ResetDoc();
    SetMaxLengths();
    if (profile().kind == TradeKind::Invoice) ReadCaptions();
    // Set after ResetDoc, which takes a false loaded_ as the sign of the first load and then sets
    // the dates for every kind.
    loaded_ = true;
    if (!profile().readsDrillDown) return;
    const qint32 spId = core::ctx().lngShowTrnId;
    // The request is cleared before it is carried out, so that a later load does not take the same
    // document again.
    core::ctx().lngShowTrnId = 0;
    if (spId > 0) ShowDrillDoc(spId, profile().focusEditAfterDrill);
}

void TradeDocScreen::ReadDCSettings() {
    const core::WorkingContext& c = core::ctx();
    const ChallanSettings settings = ReadChallanSettings(c.intNewId, c.intOldId);
    // The messages only inform; the load goes on and the settings are used as read.
    for (const QString& message : ChallanSettingMessages(settings.ext1))
        MsgBox(message, platform::vbInformation, QStringLiteral("Informative message"));
    intRateDec = static_cast<qint16>(settings.rateDecimals);
    intDCRateMthd = static_cast<qint16>(settings.rateMethod);
}

void TradeDocScreen::ReadCaptions() {
    const FooterCaptions captions = ReadFooterCaptions(core::ctx().intNewId, profile().docId);
    // Without stored captions the labels keep "Add Other" and "Less Other" from buildFooter. The
    // two labels are used below without a null test, so a kind that calls this needs the Charges
    // footer; Form_Load calls it for the invoice.
    if (!captions.found) return;
    LblAO->setText(captions.addOther);
    LblLO->setText(captions.lessOther);
}

// Every list once, each in one step; the screen keeps them while it is open.
void TradeDocScreen::FillLists() {
    // One variable serves the readers in turn, so each list must be handed to its combo before the
    // next read.
    const qint16 newId = core::ctx().intNewId;
    QList<TradeListItem> items;
    ReadProductList(newId, &items);
    setModelOf(cmbPrd, items);
    ReadPartyList(newId, &items);
    setModelOf(CmbParty, items);
    if (cmbActName) {
        ReadSalesAccountList(newId, &items);
        setModelOf(cmbActName, items);
    }
    if (cmbUnit) {
        ReadUnitList(&items);
        setModelOf(cmbUnit, items);
    }
    // The header offers the first four tax types, the lines all of them. With fewer than four in
    // the list, mid returns what there is.
    const QList<TradeListItem> saleTaxes = LineTaxTypes().mid(0, 4);
    setModelOf(CboTax, saleTaxes);
    setModelOf(cmbPrdTax, LineTaxTypes());
    if (cmbPrdTax) cmbPrdTax->setCurrentIndex(0);
    if (CmbFrieghtType)
        CmbFrieghtType->addItems({QStringLiteral("To Pay"), QStringLiteral("Paid")});
    if (terms) terms->LoadTermList();
}

void TradeDocScreen::SetMaxLengths() {
    TxtDocPrefix->setMaxLength(20);
    // Controls the kind lacks are null in this table and are passed over.
    for (auto [control, length] : {std::pair{TxtOrderNo, 20},
                                   {TxtDispTrue, 50},
                                   {TxtDispDocNo, 20},
                                   {TxtDestination, 50},
                                   {TxtTermDelevary, 50}})
        if (control) control->setMaxLength(length);
    // The box exists on challan and quotation too, but only the return limits it.
    if (profile().kind == TradeKind::Return) TxtBillNo->setMaxLength(20);
}

// Browse state with the defaults of a new document; the prefix box
// proposes the prefix of the kind's latest dated document.
void TradeDocScreen::ResetDoc() {
    // Brings the screen to browse state, at the load and whenever it is called later. Differences
    // between kinds are settled by null tests where a control is missing and by the profile where
    // the rule differs.
    const TradeProfile& p = profile();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                      CmdNew, CmdClose, CmdSearch, CmdCancel})
        w->setEnabled(true);
    // An editor still open over a cell would otherwise stay on the screen above a grid it no
    // longer belongs to.
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, cmbPrdTax})
        if (editor) editor->hide();
    // A quotation skips this step and the clearing of lngTrnId, links_ and blnNewDoc further down,
    // so ResetDoc itself leaves these as they were.
    if (p.kind != TradeKind::Quotation) {
        platform::SetTag(TxtParty, QString());
        CmbParty->setCurrentIndex(-1);
        CmbParty->setEditText(QString());
    }
    // The preset sales account is the one with id 2. Code, name and tag must all carry the same
    // id, so a change of it has to be made in all three places.
    if (txtActCode) {
        const AccountText sales = AccountOf(2);
        txtActCode->setText(sales.code);
        core::ShowComboId(cmbActName, 2, sales.name);
        platform::SetTag(txtActCode, QStringLiteral("2"));
    }
    if (TxtDcNo) platform::SetTag(TxtDcNo, QString());
    // Kinds without datesOnNew get their default dates once, in the load; after that the dates
    // last used stay for the next document.
    if (p.datesOnNew || !loaded_) core::SetDefDates(this);
    // Entry 1 is "Paid", by the order in which FillLists adds the two.
    if (CmbFrieghtType) CmbFrieghtType->setCurrentIndex(1);
    if (CboTax) CboTax->setCurrentIndex(0);
    if (optCredit) optCredit->setChecked(true);
    if (p.kind == TradeKind::Challan)
        for (QWidget* w :
             std::initializer_list<QWidget*>{TxtBillNo, DTPBillDate, LblBillNo, LblBillDt})
            w->hide();
    if (p.kind != TradeKind::Quotation) {
        lngTrnId = 0;
        links_ = {};
        blnNewDoc = false;
    }
    doc_.totals = {};
    lngPrevRow = 0;
    lngCurRow = 0;
    // The Charges footer resets every remembered value to -1, the challan just its two discount
    // entries. A challan with a Charges footer would take the first branch. Other kinds keep what
    // they hold.
    if (p.footer == FooterKind::Charges) {
        doc_.footer.editBox = core::kLineChanged;
        doc_.footer.last.fill(-1);
    } else if (p.kind == TradeKind::Challan) {
        doc_.footer.last[core::fbDiscRate] = -1;
        doc_.footer.last[core::fbDiscVal] = -1;
    }
    const core::WorkingContext& c = core::ctx();
    // Setting the text from code does not emit editingFinished, so the proposed prefix does not
    // start TxtDocPrefix_Validate.
    TxtDocPrefix->setText(LatestPrefix(c.intNewId, c.intOldId, p.docId));
    resetHeader();
    settleLookups();
    // Changed last: the steps above, resetHeader and settleLookups among them, still run under the
    // state the screen was in before.
    state_ = State::Browse;
}

// ---- Keys, date, closing --------------------------------------------------------------

void TradeDocScreen::connectFrame() {
    platform::InstallEnterAsTab(this);
    // Cancel stands before Save and drops the document unasked: Enter from
    // the narration passes over it to Save; Tab, Alt+C and the mouse still
    // reach it.
    platform::PassOverByEnter(CmdCancel);
    // The pattern accepts digits and the empty text. QLineEdit withholds editingFinished while its
    // text is not acceptable, so allowing the empty text is what lets an emptied number box still
    // reach its check.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    // Lets eventFilter see the keys of the prefix box before the box does.
    TxtDocPrefix->installEventFilter(this);
    // A box is left by the user, not by being disabled while its own step
    // runs (a new document disables the identity boxes).
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocPrefix)) TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocNo)) TxtDocNo_Validate();
    });
    // On a quotation the date is checked at each change, also one made by code such as the default
    // dates of ResetDoc, and leftByUser is not asked. On the other kinds it is checked when the
    // box is left or Enter is pressed in it.
    if (profile().kind == TradeKind::Quotation)
        connect(DTPDate, &QDateEdit::dateChanged, this, [this] { DTPDate_Validate(); });
    else
        connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
            if (leftByUser(DTPDate)) DTPDate_Validate();
        });
    connect(CmdNew, &QPushButton::clicked, this, &TradeDocScreen::CmdNew_Click);
    connect(cmdUp, &QPushButton::clicked, this, &TradeDocScreen::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &TradeDocScreen::cmdDown_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &TradeDocScreen::CmdSearch_Click);
    connect(CmdClose, &QPushButton::clicked, this, &TradeDocScreen::CmdClose_Click);
}

// Cancel and Close act whatever a box holds: leaving a box for them checks
// nothing.
bool TradeDocScreen::validationSkipped() const {
    // This works because Qt has moved the focus to the button by the time the box left emits
    // editingFinished. With Enter pressed in the box the focus is still there, and the check runs.
    return core::FocusIsOnOneOf({CmdCancel, CmdClose});
}

// Tells whether editingFinished should start a check. It does not when the box was disabled, when
// a step of the identity row is already running and moves the focus itself, which would start a
// check inside that step, or when the focus went to Cancel or Close.
bool TradeDocScreen::leftByUser(const QWidget* box) const {
    return box->isEnabled() && !identityStep_ && !validationSkipped();
}

// Page Up and Page Down in the prefix box walk the series; an apostrophe
// typed there is dropped.
bool TradeDocScreen::prefixKey(QKeyEvent* key) {
    // Both keys take the same way as the two series buttons. Whether the apostrophe is dropped
    // depends on the profile, so it differs by kind. True means the key is used up and does not
    // reach the box.
    return core::PrefixBoxKey(
        key, [this] { cmdUp_Click(); }, [this] { cmdDown_Click(); }, profile().prefixDropsQuote);
}

void TradeDocScreen::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
}

// The profile decides whether closing asks first; the question does not depend on whether a
// document is being typed.
void TradeDocScreen::CmdClose_Click() {
    const CloseAsk ask = profile().closeAsk;
    if (ask != CloseAsk::None) {
        int style = platform::vbQuestion + platform::vbYesNo;
        // Makes No the preset answer, so that a hasty Enter keeps the screen open.
        if (ask == CloseAsk::NoDefault) style += platform::vbDefaultButton2;
        // Any answer but Yes leaves before closeNav, with the series and the screen untouched.
        if (MsgBox(QStringLiteral("Are you sure to Quit?"), style) != platform::vbYes) return;
    }
    closeNav();
    // Stays last: the walked series is closed while the screen still stands, and no member is used
    // after this call.
    core::CloseScreen(this);
}

bool TradeDocScreen::eventFilter(QObject* watched, QEvent* event) {
    // A key in the prefix box is settled by prefixKey alone; the grid, footer and header handlers
    // do not see it, even when it is let through to the box.
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return prefixKey(static_cast<QKeyEvent*>(event));
    // The handlers are asked in this order and the first to return true uses the event up, so
    // headerEvent sees only what the others let pass. A handler that returns true too freely
    // silences those after it and the control itself.
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event) ||
           footerEvent(watched, event) || headerEvent(watched, event);
}

}  // namespace sales::trade
