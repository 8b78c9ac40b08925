/*
 * Keeps the incentive list and its two entry boxes in step with the stored rows. PopLvw fills the
 * list and SetFormDefault then puts the form at rest, with the boxes locked and a row shown. New
 * and Edit open the boxes; Save checks the entry, writes it, and goes through the same two calls
 * again. The id of the row shown is the key for an update or a delete, and the editing flag
 * decides whether Save adds a row or changes one.
 */
#include "schemes/ui/FrmIncenMst.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/name_checks.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "printing/ui/list_view_print.h"
#include "schemes/incentives.h"

namespace schemes::ui {

using platform::MsgBox;

namespace {

// The order matches the header labels and the texts PopLvw gives each row. The id column is hidden
// and carries the row's key as text.
enum Col : int { kAmount = 0, kCode, kId };
const QString kInformation = QStringLiteral("Information");
const QString kValidation = QStringLiteral("Validation");

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setObjectName(QLatin1String(name));
    // Qt turns auto default on for buttons inside a dialog, where Enter would then press them;
    // off, Enter is left to the form's own handling.
    push->setAutoDefault(false);
    return push;
}

}  // namespace

// The order matters: the controls must exist before they are filled, and SetFormDefault looks at
// the rows PopLvw has put in.
FrmIncenMst::FrmIncenMst(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmIncenMst"));
    setWindowTitle(QStringLiteral("Form1"));
    buildControls();
    platform::SetTwipsGeometry(this, 20, 0, 6075, 6435);
    PopLvw();
    SetFormDefault();
}

void FrmIncenMst::buildControls() {
    LvwInc = new QTreeWidget(this);
    LvwInc->setObjectName(QStringLiteral("LvwInc"));
    LvwInc->setRootIsDecorated(false);
    LvwInc->setAllColumnsShowFocus(true);
    LvwInc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwInc->setHeaderLabels(
        {QStringLiteral("Amount"), QStringLiteral("Code"), QStringLiteral("Id")});
    LvwInc->setColumnWidth(kAmount, platform::TwipsToPixels(3000));
    LvwInc->setColumnWidth(kCode, platform::TwipsToPixels(2600));
    LvwInc->setColumnHidden(kId, true);
    LvwInc->header()->setStretchLastSection(false);
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setMaxLength(20);
    // Before the buttons in Tab order: Enter after the last box ends on Save.
    fraPrintMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    fraPrintMode->setObjectName(QStringLiteral("fraPrintMode"));
    optTxtMod = new QRadioButton(QStringLiteral("&Text Mode"), fraPrintMode);
    optTxtMod->setObjectName(QStringLiteral("optTxtMod"));
    optWinMod = new QRadioButton(QStringLiteral("&Windows Mode"), fraPrintMode);
    optWinMod->setObjectName(QStringLiteral("optWinMod"));
    cmdNew = button("cmdNew", "&New", this);
    cmdEdit = button("cmdEdit", "&Edit", this);
    cmdDelete = button("cmdDelete", "&Delete", this);
    cmdSave = button("cmdSave", "&Save", this);
    cmdPrint = button("cmdPrint", "&Print", this);
    cmdClose = button("cmdClose", "&Close", this);
    platform::PassOverByEnter(cmdDelete);
    auto* modes = new QHBoxLayout(fraPrintMode);
    modes->addWidget(optTxtMod);
    modes->addWidget(optWinMod);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Amount"), this), 0, 0);
    fields->addWidget(txtAmount, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Code"), this), 1, 0);
    fields->addWidget(txtCode, 1, 1);
    auto* buttons = new QGridLayout;
    QPushButton* const order[] = {cmdNew, cmdEdit, cmdDelete, cmdSave, cmdPrint, cmdClose};
    for (int i = 0; i < 6; ++i) buttons->addWidget(order[i], i / 3, i % 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LvwInc, 1);
    layout->addLayout(fields);
    layout->addWidget(fraPrintMode);
    layout->addLayout(buttons);

    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A click or an arrow key shows the row the selection moves to.
    connect(LvwInc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Clearing the list also reports a change, with no item, and filling it may move the
        // current row; neither may overwrite the boxes or the current id.
        if (!filling_ && item) showRow(item);
    });
    platform::InstallEnterAsTab(this);
}

// Reloads the list without touching the boxes. The old selection is lost with the old rows, so
// callers let SetFormDefault follow to choose a row and show it.
void FrmIncenMst::PopLvw() {
    filling_ = true;
    LvwInc->clear();
    QList<IncentiveRow> rows;
    if (const auto r = ListIncentives(&rows); !r)
        platform::ErrorBox(QStringLiteral("(PopLvw) ") + r.error().description,
                           platform::vbInformation, kInformation);
    // The list owns the items made here, and its clear() deletes them.
    for (const IncentiveRow& row : rows)
        new QTreeWidgetItem(
            LvwInc, {IncentiveAmountText(row.commAmt), row.commCode, QString::number(row.commId)});
    filling_ = false;
}

// Takes the figures from the list's own texts, without a new read of the table. This is also where
// the current id follows the selection, so that Edit and Delete act on the row the user sees.
void FrmIncenMst::showRow(const QTreeWidgetItem* item) {
    txtAmount->setText(item->text(kAmount));
    txtCode->setText(item->text(kCode));
    currentId_ = item->text(kId).toInt();
}

// The resting state after opening, saving and deleting. With an empty list the current id keeps
// its old value, which is why Edit and Delete are disabled then.
void FrmIncenMst::SetFormDefault() {
    for (QLineEdit* box : {txtAmount, txtCode}) {
        box->clear();
        box->setEnabled(false);
    }
    const bool any = LvwInc->topLevelItemCount() > 0;
    if (any) {
        if (!LvwInc->currentItem()) {
            // The handler is held off because the row is shown by the call just below, whether it
            // was selected here or before.
            filling_ = true;
            LvwInc->setCurrentItem(LvwInc->topLevelItem(0));
            filling_ = false;
        }
        showRow(LvwInc->currentItem());
    }
    for (QPushButton* button : {cmdEdit, cmdDelete, cmdPrint}) button->setEnabled(any);
    cmdNew->setEnabled(true);
    LvwInc->setEnabled(true);
    cmdSave->setEnabled(false);
    editing_ = false;
    refresh_ = false;
    optTxtMod->setChecked(true);
}

// An empty list passes without a message; the message is for a list that has rows but none
// selected.
bool FrmIncenMst::rowSelected() {
    if (LvwInc->topLevelItemCount() == 0 || LvwInc->currentItem()) return true;
    MsgBox(QStringLiteral("Please select the Amount form list"), platform::vbInformation,
           kValidation);
    return false;
}

// The boxes are enabled before the focus is set, since Qt gives no focus to a disabled box.
void FrmIncenMst::enterBoxes() {
    for (QLineEdit* box : {txtAmount, txtCode}) box->setEnabled(true);
    txtAmount->setFocus(Qt::OtherFocusReason);
    for (QPushButton* button : {cmdNew, cmdEdit, cmdDelete, cmdPrint}) button->setEnabled(false);
    cmdSave->setEnabled(true);
}

// Leaves the current id alone: a save counts as new because the editing flag is off, not because
// the id is 0.
void FrmIncenMst::cmdNew_Click() {
    txtAmount->clear();
    txtCode->clear();
    enterBoxes();
}

void FrmIncenMst::cmdEdit_Click() {
    if (!rowSelected()) return;
    enterBoxes();
    // While a row is edited the list is locked, so the selection cannot move and the current id
    // stays that of the row in the boxes.
    LvwInc->setEnabled(false);
    editing_ = true;
}

// The amount as checkEntry took it.
double FrmIncenMst::typedAmount() const {
    // Gives a number without refusing anything; it relies on checkEntry having accepted the text
    // first.
    return core::ReadTypedNumber(txtAmount->text()).value;
}

// The counter finds codes back by their amount: an empty code, a code or an
// amount that another row holds is refused, and the boxes stay for a change.
bool FrmIncenMst::checkEntry() {
    // The amount is read whole or refused, never as its leading digits.
    if (!core::TakeTypedFigure(txtAmount->text(), core::FigureRule::NotNegative)) {
        txtAmount->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Id 0 stands for a new row. An edited row carries its own id, which tells the check which row
    // the entry belongs to.
    const IncentiveRow row{editing_ ? currentId_ : 0, txtCode->text(), typedAmount()};
    if (core::TellControlCharacterRefusal(IncentiveCodeCheck(row.commCode).error())) {
        txtCode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const IncentiveFault fault = CheckIncentive(row);
    if (fault == IncentiveFault::None) return true;
    // The cursor goes to the amount when that is taken, and to the code for the other faults.
    MsgBox(IncentiveFaultText(fault), platform::vbInformation, kValidation);
    (fault == IncentiveFault::AmountTaken ? txtAmount : txtCode)->setFocus(Qt::OtherFocusReason);
    return false;
}

void FrmIncenMst::SaveData() {
    IncentiveRow row{0, txtCode->text(), typedAmount()};
    if (const auto r = SaveIncentive(row); !r)
        platform::ErrorBox(QStringLiteral("(SaveData) ") + r.error().description,
                           platform::vbInformation, kInformation);
    else
        currentId_ = row.commId;
    // Set after a failed save too, so cmdSave_Click reloads the list and puts the form at rest in
    // either case.
    refresh_ = true;
}

void FrmIncenMst::UpdataData() {
    // The current id makes this the save of an existing row; SaveData passes 0 for a new one.
    IncentiveRow row{currentId_, txtCode->text(), typedAmount()};
    if (const auto r = SaveIncentive(row); !r)
        platform::ErrorBox(QStringLiteral("(UpdataData) ") + r.error().description,
                           platform::vbInformation, kInformation);
    refresh_ = true;
}

void FrmIncenMst::cmdSave_Click() {
    // The editing flag must still be set here, because checkEntry uses it to choose the id it
    // checks with; it is cleared only after the update.
    if (!checkEntry()) return;
    if (editing_) {
        UpdataData();
        editing_ = false;
    } else {
        SaveData();
    }
    if (!refresh_) return;
    refresh_ = false;
    PopLvw();
    SetFormDefault();
}

void FrmIncenMst::cmdDelete_Click() {
    if (!rowSelected()) return;
    if (MsgBox(QStringLiteral("Do you want to Delete Record"),
               platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    if (const auto r = DeleteIncentive(currentId_); !r)
        platform::ErrorBox(QStringLiteral("(Delete Click) ") + r.error().description,
                           platform::vbInformation, kInformation);
    // The list is read again even when the delete failed, so it shows what the table holds now.
    PopLvw();
    SetFormDefault();
}

void FrmIncenMst::cmdPrint_Click() {
    // Mode 0 is text and 1 is windows; SetFormDefault puts the choice back to text after each save
    // or delete.
    printing::PrintListView(LvwInc, optTxtMod->isChecked() ? 0 : 1, false);
}

}  // namespace schemes::ui
