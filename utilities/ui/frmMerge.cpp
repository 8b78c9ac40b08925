/*
 * Lets the user pick a source folder and company, tick what to bring over and start the merge into
 * the open company. CmdSelComp_Click checks the folder, runs the picker, which reports its choice
 * through the ids in core::ctx(), and keeps the result in source_ with its caption in lblCompName.
 * cmdOk_Click does not start without that; it passes choices(), a snapshot of the controls, and
 * progress(), a set of callbacks into this form, to RunMerge. Only a finished merge closes the
 * form; after the other outcomes it stays open for another try.
 */
#include "utilities/ui/frmMerge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "login/frmSelCompFur.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "utilities/merge_further_masters.h"
#include "utilities/ui/folder_lock_refusal.h"
#include "utilities/ui/named_control.h"

namespace utilities::ui {

namespace {

const QString kNotFound = QStringLiteral("Database files not found in the Selected path.");

bool ShowCompanyPicker(const QString& folder) {
    login::frmSelCompFur picker;
    picker.strSelPath = folder;
    // The answer is read from the shared context and not from exec(): a choice counts only when
    // both ids are above 0. The caller therefore has to zero them first.
    picker.exec();
    return core::ctx().intNewId2 > 0 && core::ctx().intOldId2 > 0;
}

}  // namespace

frmMerge::frmMerge(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMerge"));
    setWindowTitle(QStringLiteral("Merge"));
    // The click handler calls through this member, so a replacement assigned after construction is
    // used from the next click on.
    pickCompany = ShowCompanyPicker;
    buildControls();
    HideMergeKinds();
    connect(CmdSelComp, &QPushButton::clicked, this, [this] { CmdSelComp_Click(); });
    connect(ChTrans, &QCheckBox::clicked, this, [this] { ChTrans_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 1000, 500, 10410, 6015);
}

void frmMerge::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Select Path of Source Data :"), this), "Label1");
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QString());
    Dir1 = Named(new QTreeView(this), "Dir1");
    Dir1->setModel(folders_);
    for (int col = 1; col < folders_->columnCount(); ++col) Dir1->hideColumn(col);
    SelectFolder(platform::files::programFolder());
    CmdSelComp = Named(new QPushButton(QStringLiteral("Selec&t Company ..."), this), "CmdSelComp");
    // It opens the company list: Enter after the last box goes to Ok.
    platform::PassOverByEnter(CmdSelComp);
    lblComp = Named(new QLabel(QStringLiteral("Import From Company :"), this), "lblComp");
    lblCompName = Named(new QLabel(this), "lblCompName");
    CboCompName = Named(new QComboBox(this), "CboCompName");
    CboCompName->installEventFilter(this);
    Picture1 = Named(new QLabel(this), "Picture1");
    PrgBar1 = Named(new QProgressBar(this), "PrgBar1");
    PrgBar2 = Named(new QProgressBar(this), "PrgBar2");
    // PrgBar1 is shown by cmdOk_Click for the length of a merge, PrgBar2 by the bar2 callback of
    // progress().
    PrgBar1->hide();
    PrgBar2->hide();
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    CmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");

    auto* source = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Dir1),
                       static_cast<QWidget*>(CmdSelComp), static_cast<QWidget*>(lblComp),
                       static_cast<QWidget*>(lblCompName), static_cast<QWidget*>(CboCompName)})
        source->addWidget(w);
    auto* right = new QVBoxLayout;
    right->addWidget(buildKinds());
    right->addWidget(buildChoices());
    auto* top = new QHBoxLayout;
    top->addLayout(source, 1);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Picture1, 1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PrgBar1);
    layout->addWidget(PrgBar2);
    layout->addLayout(buttons);
}

QGroupBox* frmMerge::buildKinds() {
    Frame1 = Named(new QGroupBox(this), "Frame1");
    auto* grid = new QGridLayout(Frame1);
    // Each entry holds the address of a member pointer, so the loop below both creates the box and
    // stores it. Of the two texts the first is the object name, the second the caption.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> boxes[] = {
        {&ChMaster, {"ChMaster", "Masters"}},
        {&ChTrans, {"ChTrans", "Transactions"}},
        {&ChSale, {"ChSale", "Sales"}},
        {&ChPur, {"ChPur", "Purchase"}},
        {&ChOpStk, {"ChOpStk", "Opening Stock"}},
        {&ChDC, {"ChDC", "Delivery Challan"}},
        {&ChGRN, {"ChGRN", "GRN"}},
        {&ChSalRet, {"ChSalRet", "Sales Return"}},
        {&ChPurRet, {"ChPurRet", "Purchase Return"}},
        {&ChOpBal, {"ChOpBal", "Opening Balance"}},
        {&ChQuot, {"ChQuot", "Quotation"}},
        {&ChCashDep, {"ChCashDep", "Cash Deposit"}},
        {&ChCashWi, {"ChCashWi", "Cash Withdrawal"}},
        {&ChReceipt, {"ChReceipt", "Receipt Voucher"}},
        {&ChPayment, {"ChPayment", "Payment Voucher"}},
        {&ChJV, {"ChJV", "JV"}},
        {&ChCr, {"ChCr", "Credit Note"}},
        {&ChDr, {"ChDr", "Debit Note"}},
    };
    int i = 0;
    for (const auto& [member, text] : boxes) {
        *member = Named(new QCheckBox(QLatin1String(text.second), Frame1), text.first);
        // Two boxes to a row: ChPur has index 3 and lands in row 1, column 1. Boxes hidden later
        // keep their cell, so the order of the list also places the visible ones.
        grid->addWidget(*member, i / 2, i % 2);
        ++i;
    }
    return Frame1;
}

QWidget* frmMerge::buildChoices() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    chkOld = Named(new QCheckBox(QStringLiteral("Old version"), box), "chkOld");
    OptAdd = Named(new QRadioButton(QStringLiteral("&Add"), box), "OptAdd");
    OptRpl = Named(new QRadioButton(QStringLiteral("&Replace"), box), "OptRpl");
    OptSkip = Named(new QRadioButton(QStringLiteral("&Skip"), box), "OptSkip");
    auto* group = new QButtonGroup(box);
    for (QRadioButton* option : {OptAdd, OptRpl, OptSkip}) group->addButton(option);
    OptAdd->setChecked(true);
    lblFromDt = Named(new QLabel(QStringLiteral("From date"), box), "lblFromDt");
    lblTodate = Named(new QLabel(QStringLiteral("To date"), box), "lblTodate");
    // The dates start as the bounds of the year that is open when the form is made; they do not
    // follow a later change of year.
    DTPFrDt = Named(new QDateEdit(core::ctx().dtYrStart, box), "DTPFrDt");
    DTPToDt = Named(new QDateEdit(core::ctx().dtYrEnd, box), "DTPToDt");
    for (QDateEdit* date : {DTPFrDt, DTPToDt}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    grid->addWidget(chkOld, 0, 0);
    grid->addWidget(OptAdd, 1, 0);
    grid->addWidget(OptRpl, 1, 1);
    grid->addWidget(OptSkip, 1, 2);
    grid->addWidget(lblFromDt, 2, 0);
    grid->addWidget(DTPFrDt, 2, 1);
    grid->addWidget(lblTodate, 3, 0);
    grid->addWidget(DTPToDt, 3, 1);
    return box;
}

// Only "Masters", "Sales", "Purchase" and "Opening Stock" are offered.
void frmMerge::HideMergeKinds() {
    // The boxes are made and then hidden, not left out, because kindBoxes() and choices()
    // dereference each of them. A hidden box starts unticked, so its kind goes to the merge as
    // false unless code ticks it.
    for (QCheckBox* box : {ChCashDep, ChCashWi, ChCr, ChDC, ChDr, ChGRN, ChJV, ChOpBal, ChPayment,
                           ChPurRet, ChQuot, ChReceipt, ChSalRet, ChTrans})
        box->setVisible(false);
}

QList<QCheckBox*> frmMerge::kindBoxes() const {
    // ChMaster and ChTrans are not in this list: ChTrans_Click gives the whole list the state of
    // ChTrans, while ChMaster is only ever ticked along with it.
    return {ChSale, ChPur,     ChOpStk,  ChDC,      ChGRN,     ChSalRet, ChPurRet, ChOpBal,
            ChQuot, ChCashDep, ChCashWi, ChReceipt, ChPayment, ChJV,     ChCr,     ChDr};
}

bool frmMerge::eventFilter(QObject* watched, QEvent* event) {
    // An empty list is not dropped down. The event is passed on and not swallowed, so the combo
    // box still handles its focus as usual.
    if (watched == CboCompName && event->type() == QEvent::FocusIn && CboCompName->count() > 0)
        CboCompName->showPopup();
    return QWidget::eventFilter(watched, event);
}

void frmMerge::SelectFolder(const QString& folder) {
    const QModelIndex index = folders_->index(folder);
    // A path the model cannot find gives an invalid index; the folder highlighted before then
    // stays.
    if (!index.isValid()) return;
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void frmMerge::FillSrcCompanies() {
    // Clearing first keeps a second call from listing the companies twice. The folder comes from
    // source_, so a source must have been chosen before. The id travels as the item's data.
    CboCompName->clear();
    for (const auto& [id, name] : ListSourceCompanies(source_.folder, core::ctx().intNewId))
        CboCompName->addItem(name, id);
    if (CboCompName->count() > 0) CboCompName->setCurrentIndex(0);
}

void frmMerge::CmdSelComp_Click() {
    const QString folder = folders_->filePath(Dir1->currentIndex());
    if (SourceSystemFile(folder).isEmpty()) {
        platform::MsgBox(kNotFound, platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    // ShowCompanyPicker judges by these ids alone. Left over from an earlier pick, they would make
    // a cancelled picker look like a new choice.
    core::ctx().intNewId2 = 0;
    core::ctx().intOldId2 = 0;
    if (!pickCompany(folder)) return;  // the earlier choice stays
    const MergeSource chosen{folder, core::ctx().intNewId2, core::ctx().intOldId2};
    QString caption;
    // The caption is read into a local before source_ changes, so a failure leaves both source_
    // and lblCompName on the earlier choice. The two must belong together, because choices() sends
    // the label's text along as the source's caption.
    if (!ReadSourceCaption(chosen, &caption)) {
        platform::MsgBox(kNotFound, platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    source_ = chosen;
    lblCompName->setText(caption);
}

void frmMerge::ChTrans_Click() {
    const bool ticked = ChTrans->isChecked();
    // Ticking brings the masters along; unticking clears the kinds but leaves ChMaster as it is.
    if (ticked) ChMaster->setChecked(true);
    for (QCheckBox* box : kindBoxes()) box->setChecked(ticked);
}

MergeChoices frmMerge::choices() const {
    MergeChoices c;
    c.source = source_;
    c.sourceCaption = lblCompName->text();
    MergeKinds& k = c.kinds;
    k.masters = ChMaster->isChecked();
    const std::pair<bool MergeKinds::*, QCheckBox*> kinds[] = {
        {&MergeKinds::deliveryChallans, ChDC},
        {&MergeKinds::grns, ChGRN},
        {&MergeKinds::sales, ChSale},
        {&MergeKinds::salesReturns, ChSalRet},
        {&MergeKinds::purchases, ChPur},
        {&MergeKinds::purchaseReturns, ChPurRet},
        {&MergeKinds::openingBalances, ChOpBal},
        {&MergeKinds::openingStock, ChOpStk},
        {&MergeKinds::quotations, ChQuot},
        {&MergeKinds::cashDeposits, ChCashDep},
        {&MergeKinds::cashWithdrawals, ChCashWi},
        {&MergeKinds::receipts, ChReceipt},
        {&MergeKinds::payments, ChPayment},
        {&MergeKinds::journals, ChJV},
        {&MergeKinds::debitNotes, ChDr},
        {&MergeKinds::creditNotes, ChCr}};
    for (const auto& [member, box] : kinds) k.*member = box->isChecked();
    c.transactions = ChTrans->isChecked();
    c.oldVersion = chkOld->isChecked();
    c.existing = OptRpl->isChecked()    ? ExistingRow::Replace
                 : OptSkip->isChecked() ? ExistingRow::Skip
                                        : ExistingRow::Add;
    c.fromDate = DTPFrDt->date();
    c.toDate = DTPToDt->date();
    return c;
}

void frmMerge::showStatus(const QString& text) {
    Picture1->setText(text);
    // The merge runs inside the click handler, so control does not return to the event loop
    // between steps. setText() only schedules a paint; repaint() draws the text at once.
    Picture1->repaint();
}

MergeProgress frmMerge::progress() {
    MergeProgress p;
    p.status = [this](const QString& text) { showStatus(text); };
    // A step without rows keeps the maximum the bar had.
    p.bar1 = [this, shown = core::ui::BarProgress(PrgBar1)](int value, int maximum) {
        // With the bar's maximum at 20, a call of (0, 0) goes on as (0, 20). A QProgressBar with
        // minimum and maximum both 0 would turn into a busy indicator.
        shown(value, maximum > 0 ? maximum : PrgBar1->maximum());
    };
    p.bar2 = [this](int value) {
        // A negative value hides the bar and leaves its position alone; 0 shows it empty and 10
        // shows it full.
        PrgBar2->setVisible(value >= 0);
        PrgBar2->setMaximum(10);
        if (value >= 0) PrgBar2->setValue(value);
    };
    return p;
}

void frmMerge::cmdOk_Click() {
    if (source_.newId <= 0) {
        platform::MsgBox(QStringLiteral("No Company to import data."), platform::vbInformation,
                         QStringLiteral("validation Message"));
        return;
    }
    // Repeats the rule of ChTrans_Click, which runs on the clicked signal only: a box ticked by
    // setChecked() does not send that signal.
    if (ChTrans->isChecked()) ChMaster->setChecked(true);
    PrgBar1->show();
    const MergeOutcome outcome = RunMerge(choices(), progress());
    // Hidden before the outcome is handled, so the bar is gone when a message box opens and when
    // the form stays open for another try.
    PrgBar1->hide();
    switch (outcome) {
        case MergeOutcome::FolderHeld:
            return ShowFolderHeldBox();
        case MergeOutcome::SourceNotFound:
            platform::MsgBox(kNotFound, platform::vbCritical, QStringLiteral("Validation Message"));
            return;
        case MergeOutcome::LogNotWritten:
            platform::ErrorBox(QStringLiteral("The merge log \"KMerge.log\" cannot be written in "
                                              "the program folder."),
                               platform::vbCritical, QStringLiteral("Validation Message"));
            return;
        case MergeOutcome::Merged:
            break;
    }
    core::CloseScreen(this);
}

}  // namespace utilities::ui
