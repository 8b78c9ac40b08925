/*
 * Gathers the choices for a recalculation, runs it and reports the result. The constructor builds
 * the controls, sets the dates and ends in ResetRecalcScreen, which decides what can be used. A
 * click on CmdReCalc passes two checks, a ticked kind and no refusal by RefusedWhileOthersWork,
 * before a RecalcRequest is built from the controls. The two bars follow documents and lines
 * through callbacks. The outcome then drives the follow-up steps and the closing message, with
 * blnRecords_ telling whether any document was handled.
 */
#include "utilities/ui/FrmRecalcRetl.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "utilities/recalculation.h"
#include "utilities/ui/folder_lock_refusal.h"

namespace utilities::ui {

FrmRecalcRetl::FrmRecalcRetl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmRecalcRetl"));
    setWindowTitle(QStringLiteral("Recalculate Utility"));
    buildControls();
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 2000, 7410, 5025);
    // clicked comes from the user's click and not from setChecked, so code that ticks the box has
    // to enable the date fields itself.
    connect(chkDtRange, &QCheckBox::clicked, this, [this](bool ticked) {
        DTFrDate->setEnabled(ticked);
        DTToDt->setEnabled(ticked);
    });
    connect(CmdReCalc, &QPushButton::clicked, this, [this] { CmdReCalc_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    const core::WorkingContext& c = core::ctx();
    DTFrDate->setDate(c.dtYrStart);
    DTToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, core::Today()));
    // Comes last because it works on controls that buildControls must have made.
    ResetRecalcScreen();
}

// Frame1 must exist before the first call, as it becomes the parent of the box.
QCheckBox* FrmRecalcRetl::addKindBox(const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, Frame1);
    box->setObjectName(QLatin1String(name));
    return box;
}

void FrmRecalcRetl::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("Transaction"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ChkSales = addKindBox("ChkSales", QStringLiteral("&Sales"));
    ChkDc = addKindBox("ChkDc", QStringLiteral("&DC"));
    ChkSalRet = addKindBox("ChkSalRet", QStringLiteral("Sa&le Return"));
    ChkGRN = addKindBox("ChkGRN", QStringLiteral("&GRN"));
    ChkPur = addKindBox("ChkPur", QStringLiteral("&Purchase"));
    ChkPurRet = addKindBox("ChkPurRet", QStringLiteral("Purchase &Return"));
    chkSalEx = addKindBox("chkSalEx", QStringLiteral("&Sales Excise"));
    ChkPurExc = addKindBox("ChkPurExc", QStringLiteral("Purchase &Excise"));
    chkDtRange = addKindBox("chkDtRange", QStringLiteral("Date Range"));
    lblFrom = new QLabel(QStringLiteral("From date"), Frame1);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    lblToDate = new QLabel(QStringLiteral("To Date"), Frame1);
    lblToDate->setObjectName(QStringLiteral("lblToDate"));
    DTFrDate = new QDateEdit(Frame1);
    DTFrDate->setObjectName(QStringLiteral("DTFrDate"));
    DTToDt = new QDateEdit(Frame1);
    DTToDt->setObjectName(QStringLiteral("DTToDt"));
    for (QDateEdit* picker : {DTFrDate, DTToDt}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    }
    txtVal = new QLineEdit(Frame1);
    txtVal->setObjectName(QStringLiteral("txtVal"));
    auto* grid = new QGridLayout(Frame1);
    const QList<QCheckBox*> kinds{ChkSales, ChkDc,     ChkSalRet, ChkGRN,
                                  ChkPur,   ChkPurRet, chkSalEx,  ChkPurExc};
    // Two boxes to a row: ChkGRN at index 3 lands in row 1, column 1. The eight kinds fill rows 0
    // to 3, so the fixed rows below start at 4; a ninth kind would collide with chkDtRange.
    for (int i = 0; i < kinds.size(); ++i) grid->addWidget(kinds[i], i / 2, i % 2);
    grid->addWidget(chkDtRange, 4, 0);
    grid->addWidget(lblFrom, 5, 0);
    grid->addWidget(DTFrDate, 5, 1);
    grid->addWidget(lblToDate, 6, 0);
    grid->addWidget(DTToDt, 6, 1);
    grid->addWidget(txtVal, 7, 0, 1, 2);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    CmdReCalc = new QPushButton(QStringLiteral("Re&calculate"), this);
    CmdReCalc->setObjectName(QStringLiteral("CmdReCalc"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdReCalc);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(ProgressBar2);
    layout->addLayout(buttons);
}

void FrmRecalcRetl::ResetRecalcScreen() {
    core::LockForm(this);
    // Enabled again after LockForm, so the order matters. Frame1 has to be in the list, since Qt
    // keeps the children of a disabled parent disabled whatever their own setting. The date fields
    // are not in it; the click on chkDtRange switches them.
    for (QWidget* control :
         std::initializer_list<QWidget*>{ChkSales, txtVal, chkDtRange, cmdClose, CmdReCalc, Frame1})
        control->setEnabled(true);
    for (QProgressBar* bar : {ProgressBar1, ProgressBar2}) {
        bar->hide();
        // A range of 0 to 0 would make Qt show a moving busy bar; 0 to 1 with value 0 is an empty
        // one.
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    blnRecords_ = false;
}

bool FrmRecalcRetl::ValidateRecalcKinds() const {
    // chkDtRange is left out on purpose of the test: it narrows a run but names no transaction.
    for (const QCheckBox* box :
         {ChkSales, ChkDc, ChkSalRet, ChkGRN, ChkPur, ChkPurRet, chkSalEx, ChkPurExc})
        if (box->isChecked()) return true;
    return false;
}

core::RowProgress FrmRecalcRetl::ShownUntilDone(QProgressBar* bar) {
    const core::RowProgress shown = core::ui::BarProgress(bar);
    // The bar is captured as a bare pointer, so it must outlive the callback. At 2 of 3 it is
    // shown, at 3 of 3 it hides, and a count of 0 of 0 hides it at once.
    return [bar, shown](int done, int total) {
        shown(done, total);
        bar->setVisible(done < total);
    };
}

void FrmRecalcRetl::CmdReCalc_Click() {
    blnRecords_ = false;
    if (!ValidateRecalcKinds()) {
        platform::MsgBox(QStringLiteral("Please Select at least one Transaction."),
                         platform::vbInformation, QStringLiteral("Validation Massage"));
        return;
    }
    if (RefusedWhileOthersWork()) return;
    // Stays at its defaults when ChkSales is not ticked, and the steps below then work on that.
    RecalcOutcome outcome;
    if (ChkSales->isChecked()) {
        RecalcRequest request;
        request.kinds = RecalcSalesKinds();
        // Both dates are passed on even when the range is off; this flag tells whether they are
        // meant to count.
        request.dateRange = chkDtRange->isChecked();
        request.from = DTFrDate->date();
        request.to = DTToDt->date();
        // The text goes on as typed; nothing on this screen checks or converts it.
        request.rateChange = txtVal->text();
        RecalcProgress progress;
        progress.documents = ShownUntilDone(ProgressBar1);
        progress.lines = ShownUntilDone(ProgressBar2);
        outcome = RecalcDocuments(request, progress);
        // Unticked after the run, so that a second click does not repeat it, and with it the rate
        // change, without a new choice.
        ChkSales->setChecked(false);
        // The callbacks hide a bar only when its count is complete; a run that stops earlier would
        // leave it showing.
        ProgressBar1->hide();
        ProgressBar2->hide();
        blnRecords_ = outcome.documents > 0;
    }
    // A refused run skips the adjustments and both closing messages.
    if (outcome.refused) return;
    AdjustListedDocuments(outcome.toAdjust);
    TellDocumentsWithoutAccount(outcome.withoutAccount);
    // Five documents handled give the first message, none the second.
    if (blnRecords_)
        platform::MsgBox(QStringLiteral("Recalculation done successfully."),
                         platform::vbInformation);
    else
        platform::MsgBox(QStringLiteral("There is no record for Recalculation"),
                         platform::vbInformation);
    blnRecords_ = false;
}

}  // namespace utilities::ui
