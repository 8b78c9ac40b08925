/*
 * Lets the user pick a document type, list its extra fields and add, rename, delete or print them.
 * The current row of the list is copied into txtFld, with the name as its text and the key in its
 * "tag" property, and rename and delete take their key from that property. New and Edit both open
 * the box and hand over to Save, where editing_ decides between insert and update. A save or
 * delete ends by reading the list again through PopLvw, which sets filling_ to silence the
 * selection handler meanwhile.
 */
#include "purchase/labels/frmDcoWsPrdWsExtFld.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "printing/ui/list_view_print.h"
#include "purchase/labels/extra_field_master.h"

namespace purchase {

using platform::MsgBox;

namespace {

// The order matches the header labels and the strings given to each row; the hidden id column
// carries the key that showRow reads back.
enum Col : int { kFieldName = 0, kFieldId };
const QString kInformation = QStringLiteral("Information");

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    return push;
}

void infoBox(const QString& tag, const platform::db::Result& failure) {
    platform::ErrorBox(tag + failure.error().description, platform::vbInformation, kInformation);
}

}  // namespace

// The controls have to exist before the combo is filled and the buttons are set. No fields are
// read here: the list stays empty until Show is pressed.
frmDcoWsPrdWsExtFld::frmDcoWsPrdWsExtFld(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDcoWsPrdWsExtFld"));
    setWindowTitle(QStringLiteral("Document Wise Product Wise Extra Field"));
    buildControls();
    PopCombo();
    SetFormDefault();
}

void frmDcoWsPrdWsExtFld::buildControls() {
    cmbDoc = new QComboBox(this);
    cmbDoc->setObjectName(QStringLiteral("cmbDoc"));
    LvwFld = new QTreeWidget(this);
    LvwFld->setObjectName(QStringLiteral("LvwFld"));
    LvwFld->setRootIsDecorated(false);
    LvwFld->setAllColumnsShowFocus(true);
    LvwFld->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwFld->setHeaderLabels({QStringLiteral("Extra Field"), QStringLiteral("Id")});
    LvwFld->setColumnWidth(kFieldName, platform::TwipsToPixels(5700));
    LvwFld->setColumnHidden(kFieldId, true);
    // With the id column hidden, the name is the last visible column and would otherwise stretch
    // over the width set for it.
    LvwFld->header()->setStretchLastSection(false);
    txtFld = new QLineEdit(this);
    txtFld->setObjectName(QStringLiteral("txtFld"));
    fraPrintMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    fraPrintMode->setObjectName(QStringLiteral("fraPrintMode"));
    optTxtMod = new QRadioButton(QStringLiteral("&Text Mode"), fraPrintMode);
    optTxtMod->setObjectName(QStringLiteral("optTxtMod"));
    optWinMod = new QRadioButton(QStringLiteral("&Windows Mode"), fraPrintMode);
    optWinMod->setObjectName(QStringLiteral("optWinMod"));
    auto* modes = new QHBoxLayout(fraPrintMode);
    modes->addWidget(optTxtMod);
    modes->addWidget(optWinMod);
    cmdShow = button("cmdShow", "S&how", this);
    cmdNew = button("cmdNew", "&New", this);
    cmdEdit = button("cmdEdit", "&Edit", this);
    cmdDelete = button("cmdDelete", "&Delete", this);
    cmdSave = button("cmdSave", "&Save", this);
    cmdPrint = button("cmdPrint", "&Print", this);
    cmdClose = button("cmdClose", "&Close", this);
    // Enter after the last box ends on Save: Show (which loads another
    // document's fields over the entry) and Delete are pressed by their keys.
    platform::PassOverByEnter(cmdShow);
    platform::PassOverByEnter(cmdDelete);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Documet :"), this));
    top->addWidget(cmbDoc, 1);
    top->addWidget(cmdShow);
    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("Extra Field"), this));
    field->addWidget(txtFld, 1);
    auto* buttons = new QGridLayout;
    QPushButton* const order[] = {cmdNew, cmdEdit, cmdDelete, cmdSave, cmdPrint, cmdClose};
    // Two rows of three: Save is at index 3, so it starts the second row.
    for (int i = 0; i < 6; ++i) buttons->addWidget(order[i], i / 3, i % 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(LvwFld, 1);
    layout->addLayout(field);
    layout->addWidget(fraPrintMode);
    layout->addLayout(buttons);

    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A click or an arrow key: txtFld follows the selected row.
    connect(LvwFld, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // PopLvw clears and refills the list with filling_ set and then sets the box and buttons
        // itself, so the signals raised on the way are ignored.
        if (filling_) return;
        if (item) showRow(item);
        enableRowButtons(item != nullptr);
    });
    LvwFld->installEventFilter(this);
    platform::DropDownOnFocus(cmbDoc);
    platform::InstallEnterAsTab(this);
}

bool frmDcoWsPrdWsExtFld::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LvwFld || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Runs before the list sees the key. Returning true for Up and Down then keeps the list from
    // moving a second row by itself, while other keys go on to it.
    LvwFld_KeyDown(key);
    // The list moves its selection only through LvwFld_KeyDown.
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

// Up and Down move to the previous or next row, staying on the first or the
// last, and txtFld follows; any key then sets the buttons by the list.
void frmDcoWsPrdWsExtFld::LvwFld_KeyDown(int key) {
    const int count = LvwFld->topLevelItemCount();
    if (count > 0 && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // Without a current row this is -1, and both keys then lead to row 0.
        const int at = LvwFld->indexOfTopLevelItem(LvwFld->currentItem());
        // With three rows, Down on row 2 gives min(3, 2) and stays there; Up on row 0 gives
        // max(-1, 0) and stays too.
        const int to = key == Qt::Key_Up ? std::max(at - 1, 0) : std::min(at + 1, count - 1);
        QTreeWidgetItem* item = LvwFld->topLevelItem(to);
        LvwFld->setCurrentItem(item);
        // Needed besides the selection signal, which is not raised when the row stays the same. At
        // either end of the list the box is therefore set back to the row's stored name.
        showRow(item);
    }
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdPrint}) b->setEnabled(count > 0);
    cmdSave->setEnabled(count == 0);
}

void frmDcoWsPrdWsExtFld::PopCombo() {
    cmbDoc->clear();
    // The blank entry carries 0, the value that cmdShow_Click takes as no document chosen.
    cmbDoc->addItem(QString(), 0);
    cmbDoc->addItem(QStringLiteral("Purchase Invoice"), kPurchaseFieldDoc);
    cmbDoc->addItem(QStringLiteral("Salese Invoice"), kSalesFieldDoc);
    cmbDoc->setCurrentIndex(0);
}

int frmDcoWsPrdWsExtFld::chosenDoc() const {
    return cmbDoc->currentIndex() < 0 ? 0 : cmbDoc->currentData().toInt();
}

// The key of the row copied into txtFld, or 0 when the box holds no existing field, as after New
// or with an empty list.
qint32 frmDcoWsPrdWsExtFld::shownId() const {
    return txtFld->property("tag").toInt();
}

// Brings the entry box, buttons and flags back to their starting state but leaves the list alone,
// so a caller that wants a row shown again must call PopLvw afterwards.
void frmDcoWsPrdWsExtFld::SetFormDefault() {
    txtFld->clear();
    txtFld->setProperty("tag", 0);
    txtFld->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdClose->setEnabled(true);
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdPrint, cmdSave}) b->setEnabled(false);
    editing_ = false;
    saved_ = false;
}

// Name and key are set together, so a later rename or delete acts on the row last copied into the
// box.
void frmDcoWsPrdWsExtFld::showRow(const QTreeWidgetItem* item) {
    txtFld->setText(item->text(kFieldName));
    txtFld->setProperty("tag", item->text(kFieldId).toInt());
}

void frmDcoWsPrdWsExtFld::enableRowButtons(bool rowShown) {
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdPrint}) b->setEnabled(rowShown);
    cmdSave->setEnabled(!rowShown && LvwFld->topLevelItemCount() > 0);
}

void frmDcoWsPrdWsExtFld::PopLvw() {
    filling_ = true;
    LvwFld->clear();
    QList<ExtraField> fields;
    // After a failed read the message is shown and fields is empty, so the rest runs as for a
    // document type without fields.
    if (const auto r = ListExtraFields(core::ctx().intNewId, chosenDoc(), &fields); !r)
        infoBox(QStringLiteral("(PopLvw) "), r);
    // The list given as parent takes ownership of each row, and the clear above deletes them.
    for (const ExtraField& f : fields) new QTreeWidgetItem(LvwFld, {f.name, QString::number(f.id)});
    const bool any = LvwFld->topLevelItemCount() > 0;
    if (any) {
        LvwFld->setCurrentItem(LvwFld->topLevelItem(0));
        // Called directly because the selection handler is muted while filling_ is set.
        showRow(LvwFld->currentItem());
    } else {
        txtFld->clear();
        // Drops the key of a row from the previous list, which would otherwise still be the target
        // of shownId.
        txtFld->setProperty("tag", 0);
    }
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdPrint}) b->setEnabled(any);
    cmdSave->setEnabled(false);
    filling_ = false;
}

void frmDcoWsPrdWsExtFld::cmdShow_Click() {
    // This check belongs to the button alone. Save and Delete call PopLvw directly, so with the
    // blank entry chosen they list the fields stored under document 0.
    if (chosenDoc() == 0) {
        MsgBox(QStringLiteral("Please select Document"), platform::vbInformation, kInformation);
        return;
    }
    PopLvw();
}

void frmDcoWsPrdWsExtFld::cmdNew_Click() {
    txtFld->clear();
    // A new field has no key yet; the insert takes one itself.
    txtFld->setProperty("tag", 0);
    txtFld->setEnabled(true);
    txtFld->setFocus(Qt::OtherFocusReason);
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdPrint}) b->setEnabled(false);
    cmdSave->setEnabled(true);
}

void frmDcoWsPrdWsExtFld::cmdEdit_Click() {
    txtFld->setEnabled(true);
    txtFld->setFocus(Qt::OtherFocusReason);
    // New and the row buttons are off while a name is being typed, which leaves Save as the way to
    // finish.
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdPrint}) b->setEnabled(false);
    cmdSave->setEnabled(true);
    editing_ = true;
}

void frmDcoWsPrdWsExtFld::SaveData() {
    // The field goes under the document type chosen in the combo at this moment, 0 for the blank
    // entry. No key is asked for, because the list is read again after saving.
    if (const auto r = AddExtraField(core::ctx().intNewId, chosenDoc(), txtFld->text(), nullptr);
        !r) {
        infoBox(QStringLiteral("(SaveData) "), r);
        return;
    }
    MsgBox(QStringLiteral("Data Saved"), platform::vbInformation, QStringLiteral("Save"));
    saved_ = true;
}

void frmDcoWsPrdWsExtFld::UpdataData() {
    // The row is found by its key alone, so the combo's choice has no influence on which field is
    // renamed.
    if (const auto r = RenameExtraField(shownId(), txtFld->text()); !r) {
        infoBox(QStringLiteral("(UpdataData) "), r);
        return;
    }
    MsgBox(QStringLiteral("Data Saved"), platform::vbInformation, QStringLiteral("Save"));
    saved_ = true;
}

void frmDcoWsPrdWsExtFld::cmdSave_Click() {
    if (editing_) {
        UpdataData();
        editing_ = false;
    } else {
        SaveData();
    }
    // The order matters: PopLvw shows the first row and enables its buttons, which SetFormDefault
    // would undo if it came second. Both also run after a failed save, so the typed name is
    // dropped once the message has been shown.
    SetFormDefault();
    PopLvw();
}

void frmDcoWsPrdWsExtFld::cmdDelete_Click() {
    if (MsgBox(QStringLiteral("Do you want to Delete Record"),
               platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    if (const auto r = DeleteExtraField(shownId()); !r)
        infoBox(QStringLiteral("(Delete Click) "), r);
    // Reads the list again whether or not the delete worked, and the first remaining row becomes
    // current.
    PopLvw();
}

void frmDcoWsPrdWsExtFld::cmdPrint_Click() {
    // Neither mode is preselected when the form is built, and without a choice nothing is printed.
    if (optTxtMod->isChecked())
        printing::PrintListView(LvwFld, 0, false);
    else if (optWinMod->isChecked())
        printing::PrintListView(LvwFld, 1, false);
}

}  // namespace purchase
