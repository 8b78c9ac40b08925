// The frame of the stock adjustment screens: the controls, the load with its
// lists, the idle state, the keys of the identity row, the date rule and
// closing.

#include "stock/adjustments/StkAdjScreen.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/identity_row.h"
#include "core/ui/item_combos.h"
#include "core/ui/product_combos.h"
#include "core/ui/screen_teardown.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/twips.h"
#include "stock/adjustments/screen_keys.h"

namespace stock::adjustments {

using platform::MsgBox;
using platform::Named;

// lines_ is handed the address of doc_, so doc_ must stay declared before it in the class: members
// are built in that order and destroyed in the reverse. kind_ is a reference, so the kind passed
// in has to outlive the screen. The steps in the body depend on each other: the controls are made
// before they are laid out and connected, and Form_Load comes last because it fills the lists and
// writes into the boxes.
StkAdjScreen::StkAdjScreen(const StkAdjKind& kind, QWidget* parent)
    : QWidget(parent), kind_(kind), lines_(std::make_unique<StkAdjLines>(kind, &doc_)) {
    setObjectName(QLatin1String(kind.screenName));
    setWindowTitle(QLatin1String(kind.caption));
    buildControls();
    placeControls();
    connectControls();
    connectGrid();
    Form_Load();
}

// Runs while doc_, lines_ and the child widgets still exist: the members go after this body, the
// children in the base class destructor.
StkAdjScreen::~StkAdjScreen() {
    core::DetachControls(this);
}

void StkAdjScreen::buildControls() {
    TxtDocPrefix = Named(new QLineEdit, "TxtDocPrefix");
    TxtDocPrefix->setMaxLength(20);
    TxtDocNo = Named(new QLineEdit, "TxtDocNo");
    DTPDate = Named(new QDateEdit, "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmdUp = platform::SeriesUpButton();
    cmdDown = platform::SeriesDownButton();
    CmdNew = NamedButton("CmdNew", "&New");
    CmdEdit = NamedButton("CmdEdit", "&Edit");
    CmdDelete = NamedButton("CmdDelete", "&Delete");
    CmdSave = NamedButton("CmdSave", "&Save");
    CmdsavePrint = NamedButton("CmdsavePrint", "S&ave&&Print");
    CmdCancel = NamedButton("CmdCancel", "&Cancel");
    CmdClose = NamedButton("CmdClose", "C&lose");
    CmdSearch = NamedButton("CmdSearch", "Sea&rch");
    CmdPrint = NamedButton("CmdPrint", "&Print");
    setUpGrid();
}

void StkAdjScreen::placeControls() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Doc")));
    top->addWidget(new QLabel(QStringLiteral("Prefix")));
    top->addWidget(TxtDocPrefix);
    top->addWidget(new QLabel(QStringLiteral("No")));
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDocNo, cmdUp, cmdDown}) top->addWidget(w);
    top->addWidget(new QLabel(QStringLiteral("Date")));
    top->addWidget(DTPDate);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdSave, CmdsavePrint, CmdCancel, CmdClose,
                           CmdSearch, CmdPrint})
        buttons->addWidget(b);
    // Built on the screen itself, so the boxes and buttons made without a parent become its
    // children, and are deleted with it, once the two rows join this layout.
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(Fg, 1);
    all->addLayout(buttons);
    platform::SetTwipsGeometry(this, 400, 550, 11160, 5775);
}

void StkAdjScreen::connectControls() {
    platform::InstallEnterAsTab(this);
    // The pattern also matches an empty box. QLineEdit reports editingFinished only for accepted
    // text, so an emptied number still reaches TxtDocNo_Validate, which then goes idle.
    TxtDocNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), TxtDocNo));
    TxtDocPrefix->installEventFilter(this);
    connect(TxtDocPrefix, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocPrefix)) TxtDocPrefix_Validate();
    });
    connect(TxtDocNo, &QLineEdit::editingFinished, this, [this] {
        if (leftByUser(TxtDocNo)) TxtDocNo_Validate();
    });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this] {
        // A kind without this flag still gets its date fitted, by SaveStkAdj.
        if (kind_.fitsDateOnLeave && leftByUser(DTPDate)) DTPDate_Validate();
    });
    const std::pair<QPushButton*, void (StkAdjScreen::*)()> clicks[] = {
        {CmdNew, &StkAdjScreen::CmdNew_Click},
        {cmdUp, &StkAdjScreen::cmdUp_Click},
        {cmdDown, &StkAdjScreen::cmdDown_Click},
        {CmdSearch, &StkAdjScreen::CmdSearch_Click},
        {CmdEdit, &StkAdjScreen::CmdEdit_Click},
        {CmdDelete, &StkAdjScreen::CmdDelete_Click},
        {CmdSave, &StkAdjScreen::CmdSave_Click},
        {CmdsavePrint, &StkAdjScreen::CmdsavePrint_Click},
        {CmdPrint, &StkAdjScreen::CmdPrint_Click},
        {CmdCancel, &StkAdjScreen::CmdCancel_Click},
        {CmdClose, &StkAdjScreen::CmdClose_Click}};
    for (const auto& [b, handler] : clicks) connect(b, &QPushButton::clicked, this, handler);
}

void StkAdjScreen::Form_Load() {
    LoadPrdUnit();
    core::OfferNewProductsIn(this);
    core::LockForm(this);
    core::SetDefDates(this);  // the shortage screen keeps this date afterwards
    // After LockForm, so that the boxes and buttons this enables end up enabled.
    ResetStkAdj();
    if (!kind_.honoursDrillDown) return;
    const qint32 drillId = core::ctx().lngShowTrnId;
    // Taken once: cleared before the document is shown, so the next screen that reads it does not
    // open the same document again.
    core::ctx().lngShowTrnId = 0;
    if (drillId > 0 && ShowStkAdj(drillId)) {
        enableShown();
        closeBrowse();
    }
}

void StkAdjScreen::LoadPrdUnit() {
    core::FillComboFrom(cmbPrd, ReadStkAdjProducts(core::ctx().intNewId));
    core::FillComboFrom(CmbUnit, ReadStkAdjUnits());
}

// Idle: the identity row and the browse buttons enabled, the lines gone;
// the excess screen proposes today's date and its latest prefix.
void StkAdjScreen::ResetStkAdj() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdUp, cmdDown, TxtDocNo, TxtDocPrefix,
                                                      CmdNew, CmdClose, CmdSearch, CmdCancel})
        w->setEnabled(true);
    txtGrid->hide();
    cmbPrd->hide();
    CmbUnit->hide();
    lngLeftRow = 0;
    lngEnteredRow = 0;
    // lngTemp is left alone here, so the document last shown or saved can still be printed after
    // the reset.
    lngSF1Id = 0;
    blnNewEntry = false;
    if (!kind_.resetGivesDateAndPrefix) return;
    core::SetDefDates(this);
    const core::WorkingContext& c = core::ctx();
    TxtDocPrefix->setText(LastStkAdjPrefix(c.intNewId, c.intOldId, kind_.docId));
}

// By the time a box reports that it was left, the focus is already on the next control, so a user
// heading for Cancel or Close is not held up by questions about what was typed.
bool StkAdjScreen::validationSkipped() const {
    return core::FocusIsOnOneOf({CmdCancel, CmdClose});
}

// A disabled box, a step of TxtDocNo_Validate still running (identityStep_) and a move to Cancel
// or Close each silence the check.
bool StkAdjScreen::leftByUser(const QWidget* box) const {
    return box->isEnabled() && !identityStep_ && !validationSkipped();
}

// Page Up and Page Down in the prefix box walk the series; an apostrophe
// typed there is dropped.
bool StkAdjScreen::prefixKey(QKeyEvent* key) {
    return core::PrefixBoxKey(
        key, [this] { cmdUp_Click(); }, [this] { cmdDown_Click(); });
}

void StkAdjScreen::DTPDate_Validate() {
    core::FitDateBox(DTPDate);
}

void StkAdjScreen::CmdClose_Click() {
    // No is the default button, so a stray Enter keeps the screen open.
    if (kind_.asksQuit && MsgBox(QStringLiteral("Are you sure to Quit?"),
                                 platform::vbQuestion + platform::vbYesNo +
                                     platform::vbDefaultButton2) != platform::vbYes)
        return;
    closeBrowse();
    // Inside an MDI area the frame around the screen is closed, and the screen with it; otherwise
    // the screen closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// True stops the event. The base class filter returns false, so whatever is not a key in the
// prefix box goes on to gridEvent.
bool StkAdjScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtDocPrefix && event->type() == QEvent::KeyPress)
        return prefixKey(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event) || gridEvent(watched, event);
}

}  // namespace stock::adjustments
