/*
 * Runs the contact dialog from loading its lists to storing a customer. The screen moves between a
 * locked and an unlocked state, and the buttons switched on in each decide what can happen next.
 * The three combos keep the id of their checked text in the tag, and a save stores those ids, not
 * the texts. lngCurId_ says whose record a save writes, so New, Search and the resets must keep it
 * right. A save checks the boxes again, stores, and then either reports to the opening bill and
 * closes or clears the screen.
 */
#include "sales/counter/FrmCNTMst.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/screen_activation.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/counter/combo_lists.h"
#include "sales/counter/contact_save_failure.h"
#include "sales/counter/frmSrchCust.h"
#include "sales/customer_records.h"

namespace sales::counter {

namespace db = platform::db;
using platform::MsgBox;
using platform::Named;

namespace {

// A static inside the function is built on first use, so a responder can be set before any dialog
// exists. Until one is set the function is empty, which ShowModal tests.
FrmCNTMst::Responder& responder() {
    static FrmCNTMst::Responder answer;
    return answer;
}

// The tag must bring its own trailing space: "Populating " with error 5 reads "Populating 5 " and
// then the description.
void infoBox(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

void validationBox(const QString& message, const QString& title) {
    MsgBox(message, platform::vbInformation, title);
}

// Keeps the focus in a box whose entry was refused, once the move is over.
void holdFocus(QWidget* box) {
    QMetaObject::invokeMethod(box, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

// An empty tag turns into 0, which is how a combo left blank reaches the record.
qint32 tagId(const QWidget* control) {
    return platform::Tag(control).toInt();
}

QComboBox* editableCombo(QWidget* parent, const char* name) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    // Without this, Enter in the combo would add the typed text to the list as an entry with no id
    // behind it.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

}  // namespace

FrmCNTMst::FrmCNTMst(QWidget* parent) : QDialog(parent) {
    // Closed, it hands the work back to the bill it was opened from.
    platform::HandsWorkBack(this);
    // The order matters: the handlers connect to controls that must exist, and Form_Load fills and
    // locks them. The lists are loaded here, once, so an opener can preset values between
    // construction and ShowModal.
    buildControls();
    connectHandlers();
    Form_Load();
}

void FrmCNTMst::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void FrmCNTMst::ShowModal() {
    // An installed responder takes the place of the modal loop: it gets the dialog, drives it
    // through the public handlers and returns, and exec is not run.
    if (responder())
        responder()(*this);
    else
        exec();
}

void FrmCNTMst::buildControls() {
    setObjectName(QStringLiteral("FrmCNTMst"));
    setWindowTitle(QStringLiteral("Contact information"));
    setModal(true);
    platform::SetTwipsGeometry(this, 1000, 1000, 8805, 4785);
    txtFName = Named(new QLineEdit(this), "txtFName");
    txtMName = Named(new QLineEdit(this), "txtMName");
    txtLName = Named(new QLineEdit(this), "txtLName");
    txtCode = Named(new QLineEdit(this), "txtCode");
    cmbProfn = editableCombo(this, "cmbProfn");
    lstCNTType = Named(new QListWidget(this), "lstCNTType");
    // In this mode a plain click switches one row on or off, so several contact types can be
    // chosen without holding Ctrl.
    lstCNTType->setSelectionMode(QAbstractItemView::MultiSelection);
    CmbAddress = editableCombo(this, "CmbAddress");
    TxtAdd1 = Named(new QLineEdit(this), "TxtAdd1");
    TxtAdd2 = Named(new QLineEdit(this), "TxtAdd2");
    TxtAdd3 = Named(new QLineEdit(this), "TxtAdd3");
    CmbCity = editableCombo(this, "CmbCity");
    TxtPhone = Named(new QLineEdit(this), "TxtPhone");
    chkAddAct = Named(new QCheckBox(QStringLiteral("Add in account master"), this), "chkAddAct");
    cmdNew = Named(new QPushButton(QStringLiteral("&New"), this), "cmdNew");
    cmdEdit = Named(new QPushButton(QStringLiteral("&Edit"), this), "cmdEdit");
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    cmdSrch = Named(new QPushButton(QStringLiteral("Sea&rch"), this), "cmdSrch");
    cmdPrnt = Named(new QPushButton(QStringLiteral("Prin&t"), this), "cmdPrnt");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");

    auto* grid = new QGridLayout(this);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    grid->addWidget(label("Name :"), 0, 0);
    grid->addWidget(label("First"), 0, 1);
    grid->addWidget(label("Middle"), 0, 2);
    grid->addWidget(label("Last"), 0, 3);
    grid->addWidget(txtFName, 1, 1);
    grid->addWidget(txtMName, 1, 2);
    grid->addWidget(txtLName, 1, 3);
    grid->addWidget(label("Code :"), 2, 0);
    grid->addWidget(txtCode, 2, 1);
    grid->addWidget(label("Profession"), 2, 2);
    grid->addWidget(cmbProfn, 2, 3);
    grid->addWidget(label("Contact Type "), 3, 0);
    // The last two numbers are spans: the list takes rows 3 to 5 of column 1, beside the address
    // type and the first two address lines, so nothing else may be placed in those cells.
    grid->addWidget(lstCNTType, 3, 1, 3, 1);
    grid->addWidget(label("Address Type"), 3, 2);
    grid->addWidget(CmbAddress, 3, 3);
    grid->addWidget(label("Address"), 4, 2);
    grid->addWidget(TxtAdd1, 4, 3);
    grid->addWidget(TxtAdd2, 5, 3);
    grid->addWidget(TxtAdd3, 6, 3);
    grid->addWidget(label("City"), 7, 2);
    grid->addWidget(CmbCity, 7, 3);
    grid->addWidget(label("Phone"), 8, 2);
    grid->addWidget(TxtPhone, 8, 3);
    grid->addWidget(chkAddAct, 8, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdSave, cmdCancel, cmdSrch, cmdPrnt, cmdClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 9, 0, 1, 4);
}

void FrmCNTMst::connectHandlers() {
    connect(cmdNew, &QPushButton::clicked, this, &FrmCNTMst::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmCNTMst::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &FrmCNTMst::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmCNTMst::cmdCancel_Click);
    connect(cmdSrch, &QPushButton::clicked, this, &FrmCNTMst::cmdSrch_Click);
    connect(cmdPrnt, &QPushButton::clicked, this, &FrmCNTMst::cmdPrnt_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmCNTMst::cmdClose_Click);
    // Builds the slot for one box from its check. A disabled box is passed over, since a locked
    // screen has nothing to refuse, and a failed check brings the focus back. The box and the
    // member pointer are captured by value because the slot outlives this call.
    auto validated = [this](QWidget* box, bool (FrmCNTMst::*check)()) {
        return [this, box, check] {
            if (!box->isEnabled() || validationSkipped()) return;
            if (!(this->*check)()) holdFocus(box);
        };
    };
    connect(txtCode, &QLineEdit::editingFinished, this,
            validated(txtCode, &FrmCNTMst::txtCode_Validate));
    connect(cmbProfn->lineEdit(), &QLineEdit::editingFinished, this,
            validated(cmbProfn, &FrmCNTMst::cmbProfn_Validate));
    connect(CmbAddress->lineEdit(), &QLineEdit::editingFinished, this,
            validated(CmbAddress, &FrmCNTMst::CmbAddress_Validate));
    connect(CmbCity->lineEdit(), &QLineEdit::editingFinished, this,
            validated(CmbCity, &FrmCNTMst::CmbCity_Validate));
    // The apostrophe is dropped in the code and the three lists.
    for (QWidget* w : {static_cast<QWidget*>(txtCode), static_cast<QWidget*>(cmbProfn->lineEdit()),
                       static_cast<QWidget*>(CmbAddress->lineEdit()),
                       static_cast<QWidget*>(CmbCity->lineEdit())})
        w->installEventFilter(this);
    for (QComboBox* combo : {cmbProfn, CmbAddress, CmbCity}) platform::DropDownOnFocus(combo);
    platform::InstallEnterAsTab(this);
}

// Returning true swallows the key before the box gets it. For the combos the filter sits on the
// inner line edit, as that is the widget that receives the typing. Other events go on to the base
// class.
bool FrmCNTMst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Cancel and Close work while a box holds a value its check would refuse.
bool FrmCNTMst::validationSkipped() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus == cmdCancel || focus == cmdClose;
}

// ---- Load, default, lists ---------------------------------------------------

void FrmCNTMst::Form_Load() {
    // Locking comes before SetDefault, which then switches on the buttons that the locked screen
    // offers.
    core::LockForm(this);
    PopLists();
    SetDefault();
}

// One result runs through the four reads: a list is read only while the earlier ones succeeded, so
// at most one message appears, for the first failure, and the lists after it are not filled.
void FrmCNTMst::PopLists() {
    db::Result result;
    FillCombo(CmbCity, ReadCities(&result));
    if (result) {
        lstCNTType->clear();
        for (const ListItem& item : ReadContactTypes(&result)) {
            auto* row = new QListWidgetItem(item.text, lstCNTType);
            // The type's id travels with its row; DispCnt matches on it and SaveCnt stores it, so
            // the order and the wording of the rows do not matter.
            row->setData(Qt::UserRole, item.id);
        }
    }
    if (result) FillCombo(cmbProfn, ReadProfessions(&result));
    if (result) FillCombo(CmbAddress, ReadAddressTypes(&result));
    if (!result) infoBox(QStringLiteral("Populating "), result.error());
}

void FrmCNTMst::SetDefault() {
    ClrCnt();
    // Save and Edit are left out: Save is switched on by New, and Edit by a search that found
    // someone. Print can be on without a customer because it prints the whole list.
    for (QPushButton* b : {cmdNew, cmdSrch, cmdCancel, cmdClose, cmdPrnt}) b->setEnabled(true);
    lngCurId_ = 0;
    lngCId = 0;
}

void FrmCNTMst::ClrCnt() {
    for (QLineEdit* box : {txtFName, txtMName, txtLName, txtCode}) box->clear();
    cmbProfn->setCurrentIndex(-1);
    cmbProfn->setEditText(QString());
    lstCNTType->clearSelection();
    // SaveCnt takes the ids from the tags, so a tag left behind would give the next customer the
    // last one's profession, address type or city.
    for (QComboBox* combo : {cmbProfn, CmbAddress, CmbCity}) platform::SetTag(combo, QString());
}

void FrmCNTMst::PresetName(const QString& name) {
    txtFName->setText(name.trimmed());
    for (QLineEdit* box : {txtFName, txtMName, txtLName}) box->setReadOnly(true);
}

// ---- Buttons ----------------------------------------------------------------

void FrmCNTMst::cmdNew_Click() {
    // The handlers are public and can be called without a click, so each action that depends on
    // the screen's state tests its own button first.
    if (!cmdNew->isEnabled()) return;
    core::UnlockForm(this);
    // With the id at 0 the save adds a customer, and the code check does not run on behalf of an
    // existing one.
    lngCurId_ = 0;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdSrch, cmdPrnt}) b->setEnabled(false);
    cmdSave->setEnabled(true);
    txtCode->setFocus();
}

// lngCurId_ is kept, unlike in cmdNew_Click, so the save goes to the customer on the screen.
void FrmCNTMst::cmdEdit_Click() {
    if (!cmdEdit->isEnabled()) return;
    core::UnlockForm(this);
    for (QPushButton* b : {cmdNew, cmdSrch, cmdPrnt, cmdEdit}) b->setEnabled(false);
    txtCode->setFocus();
}

void FrmCNTMst::cmdSrch_Click() {
    if (!cmdSrch->isEnabled()) return;
    frmSrchCust search(this);
    search.frmParent = this;
    search.ShowModal();
    // The choice comes back in lngCId, not as a return value. The reset that switches Search on
    // again also puts it back to 0, so a search closed without a choice does not bring up the
    // previous customer.
    if (lngCId <= 0) return;
    lngCurId_ = lngCId;
    DispCnt(lngCurId_);
    cmdEdit->setEnabled(true);
    cmdPrnt->setEnabled(true);
    for (QPushButton* b : {cmdSave, cmdNew, cmdSrch}) b->setEnabled(false);
}

void FrmCNTMst::DispCnt(qint32 cntId) {
    db::Result result;
    const CustomerRecord r = LoadCustomerRecord(cntId, &result);
    if (!result) infoBox(QStringLiteral("Displaying "), result.error());
    // No record was read, after an error or for an unknown id; the screen keeps what it showed.
    if (r.cntId == 0) return;
    txtCode->setText(r.code);
    txtFName->setText(r.fName);
    txtMName->setText(r.mName);
    txtLName->setText(r.lName);
    const struct {
        QComboBox* combo;
        qint32 id;
    } combos[] = {{cmbProfn, r.profnId}, {CmbAddress, r.addId}, {CmbCity, r.cityId}};
    for (const auto& c : combos) {
        core::SelCboItem(c.combo, c.id, QString());
        // Filling a combo from code does not raise editingFinished, so its check does not run and
        // the tag must be set here. Otherwise a save straight after Edit would store the ids as
        // missing.
        platform::SetTag(c.combo, QString::number(c.id));
    }
    TxtAdd1->setText(r.add1);
    TxtAdd2->setText(r.add2);
    TxtAdd3->setText(r.add3);
    TxtPhone->setText(r.phone);
    for (int i = 0; i < lstCNTType->count(); ++i) {
        QListWidgetItem* item = lstCNTType->item(i);
        // Each row is set both ways, so types selected for an earlier customer are switched off
        // too.
        item->setSelected(r.typeIds.contains(item->data(Qt::UserRole).toInt()));
    }
}

void FrmCNTMst::cmdSave_Click() {
    if (!cmdSave->isEnabled()) return;
    if (!SaveCnt()) return;
    // SaveCnt has put the stored id into lngCurId_ by now, for a new customer as well, so the bill
    // gets a usable id. The names are read before the dialog closes and nothing is cleared on this
    // path.
    if (frmParent) {
        frmParent->customerSaved(
            lngCurId_, JoinedCustomerName(txtFName->text(), txtMName->text(), txtLName->text()));
        accept();
        return;
    }
    core::ClearForm(this);
    core::LockForm(this);
    SetDefault();
}

// Drops what was typed without asking and leaves the dialog open; SetDefault also forgets the
// customer, so a later save cannot reach that record.
void FrmCNTMst::cmdCancel_Click() {
    core::ClearForm(this);
    core::LockForm(this);
    SetDefault();
}

void FrmCNTMst::cmdClose_Click() {
    reject();
}

void FrmCNTMst::cmdPrnt_Click() {
    if (!cmdPrnt->isEnabled()) return;
    const platform::reports::ReportError error = platform::ui::RunReport(CustomerListReport());
    if (!error.ok())
        platform::ErrorBox(QStringLiteral("Edit Click ") + QString::number(error.number) +
                               QLatin1Char(' ') + error.description,
                           platform::vbInformation, QStringLiteral("Information Message"));
}

// ---- Checks -----------------------------------------------------------------

bool FrmCNTMst::txtCode_Validate() {
    db::Result result;
    // lngCurId_ goes along so that the lookup knows which customer the code is being checked for.
    // A lookup that fails is reported and lets the focus move on; only a code found to be taken is
    // refused.
    const bool taken = CodeTaken(txtCode->text(), lngCurId_, &result);
    if (!result) {
        infoBox(QStringLiteral("Validating "), result.error());
        return true;
    }
    if (!taken) return true;
    validationBox(QStringLiteral("Code already exist."), QStringLiteral("validation Message"));
    return false;
}

// A list's name: an empty text clears the id; a name found puts its id into
// the tag; any other text is refused with the message.
bool FrmCNTMst::checkCombo(QComboBox* combo, qint32 id, const QString& message) {
    // The tag changes only when an id was found. A refused text leaves it as it was, and
    // ValidateCnt stops a save on the same refusal.
    if (id > 0) {
        platform::SetTag(combo, QString::number(id));
        return true;
    }
    validationBox(message, QStringLiteral("Validation Message"));
    return false;
}

bool FrmCNTMst::cmbProfn_Validate() {
    // The profession is optional: a blank text empties the tag and is stored as 0.
    if (cmbProfn->currentText().isEmpty()) {
        platform::SetTag(cmbProfn, QString());
        return true;
    }
    db::Result result;
    // The id is looked up from the text and not from the combo's index, so a typed name counts the
    // same as one picked from the list.
    const qint32 id = FindProfession(cmbProfn->currentText(), &result);
    if (!result) {
        infoBox(QStringLiteral("Validating "), result.error());
        return true;
    }
    return checkCombo(cmbProfn, id, QStringLiteral("Profession not found."));
}

bool FrmCNTMst::CmbAddress_Validate() {
    if (CmbAddress->currentText().isEmpty()) {
        platform::SetTag(CmbAddress, QString());
        return true;
    }
    db::Result result;
    // The same path as for the profession: text to id, id to tag, so that a save finds the address
    // type there.
    const qint32 id = FindAddressType(CmbAddress->currentText(), &result);
    if (!result) {
        infoBox(QStringLiteral("Validating "), result.error());
        return true;
    }
    return checkCombo(CmbAddress, id, QStringLiteral("Address Name not found"));
}

bool FrmCNTMst::CmbCity_Validate() {
    if (CmbCity->currentText().isEmpty()) {
        platform::SetTag(CmbCity, QString());
        return true;
    }
    db::Result result;
    // Only a city that is already on record passes; this screen does not add one.
    const qint32 id = FindCity(CmbCity->currentText(), &result);
    if (!result) {
        infoBox(QStringLiteral("Validating "), result.error());
        return true;
    }
    return checkCombo(CmbCity, id, QStringLiteral("City Name not found"));
}

// The name and kind checks, then the checks of the boxes again: a click on
// Save does not wait for the box being left to be accepted.
bool FrmCNTMst::ValidateCnt() {
    // The three names are joined before trimming, so any one of them is enough, while spaces alone
    // are not.
    if ((txtFName->text() + txtMName->text() + txtLName->text()).trimmed().isEmpty()) {
        validationBox(QStringLiteral("Enter name of CNT"), QStringLiteral("Validation Message"));
        txtFName->setFocus();
        return false;
    }
    if (lstCNTType->selectedItems().isEmpty()) {
        validationBox(QStringLiteral("Check at least one type of CNT"),
                      QStringLiteral("Validation Message"));
        lstCNTType->setFocus();
        return false;
    }
    const struct {
        QWidget* box;
        bool (FrmCNTMst::*check)();
    } boxes[] = {{txtCode, &FrmCNTMst::txtCode_Validate},
                 {cmbProfn, &FrmCNTMst::cmbProfn_Validate},
                 {CmbAddress, &FrmCNTMst::CmbAddress_Validate},
                 {CmbCity, &FrmCNTMst::CmbCity_Validate}};
    // Stops at the first refusal, in the order of the table, so the user sees one message and
    // lands in the box it is about. The check itself shows the message.
    for (const auto& b : boxes) {
        if ((this->*b.check)()) continue;
        b.box->setFocus();
        return false;
    }
    return true;
}

bool FrmCNTMst::SaveCnt() {
    if (!ValidateCnt()) return false;
    CustomerRecord r;
    r.cntId = lngCurId_;
    r.code = txtCode->text();
    r.fName = txtFName->text();
    r.mName = txtMName->text();
    r.lName = txtLName->text();
    // The tags are up to date here because ValidateCnt has just run the checks that set them.
    r.profnId = tagId(cmbProfn);
    r.addId = tagId(CmbAddress);
    r.add1 = TxtAdd1->text();
    r.add2 = TxtAdd2->text();
    r.add3 = TxtAdd3->text();
    r.cityId = tagId(CmbCity);
    r.phone = TxtPhone->text();
    for (int i = 0; i < lstCNTType->count(); ++i)
        if (lstCNTType->item(i)->isSelected())
            r.typeIds.append(lstCNTType->item(i)->data(Qt::UserRole).toInt());
    const core::WorkingContext& c = core::ctx();
    const CustomerSaveOutcome saved = SaveCustomerRecord(r, chkAddAct->isChecked(), c.intNewId,
                                                         c.intOldId, c.intUserId, core::Today());
    // The account's failure is shown on its own and does not end the save: the customer's own
    // result below decides whether it counts as saved.
    if (!saved.accountResult) {
        const db::DbError& e = saved.accountResult.error();
        platform::ErrorBox(QStringLiteral("(Adding account) ") + e.description + QLatin1Char(' ') +
                               QString::number(e.number),
                           platform::vbInformation, QStringLiteral("Information message"));
    }
    if (!saved.result) {
        ReportContactSaveFailure(saved.result.error());
        return false;
    }
    // Set only after success, so a failed save leaves a new customer at 0 and can be tried again.
    // The working context gets the id for a changed customer as well as for a new one.
    lngCurId_ = saved.cntId;
    core::ctx().lngNewCntId = saved.cntId;
    MsgBox(QStringLiteral("Record Saved."), platform::vbInformation);
    return true;
}

}  // namespace sales::counter
