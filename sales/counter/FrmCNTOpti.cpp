/*
 * Runs the prescription screen: it picks a customer, takes the readings of both eyes and stores,
 * shows, deletes or prints them. The opener sets the customer, date and prescription before
 * ShowModal, which loads the screen from them on every showing. lngOptiId is the prescription that
 * save, delete and print work on, while lngPubOptiId carries an added one back to the opener. The
 * eye boxes live in one array in the order of kEyeFields, and building, checking, saving and
 * showing rely on that order. Key presses are filtered before the boxes get them.
 */
#include "sales/counter/FrmCNTOpti.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include "core/clock.h"
#include "core/formatting.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "sales/counter/combo_lists.h"
#include "sales/counter/contact_save_failure.h"
#include "sales/counter/frmSrchCustOpti.h"
#include "sales/counter_scratch.h"

namespace sales::counter {

namespace db = platform::db;
using platform::MsgBox;
using platform::Named;

namespace {

FrmCNTOpti::Responder& responder() {
    static FrmCNTOpti::Responder answer;
    return answer;
}

// The tag supplies the space before the error number, as in "Displaying ".
void infoBox(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

// A key that edits or leaves a box without typing into it goes through:
// Escape goes on to the window, which it closes, and Alt+L to Close. A paste
// (Ctrl+V, Shift+Insert) or another control key is not one: it could put any
// text into a box that takes only some characters.
bool typesNothing(const QKeyEvent* key) {
    // Paste is tested first because Shift+Insert has no text and no Ctrl, so the default case
    // below would let it through.
    if (key->matches(QKeySequence::Paste)) return false;
    if (key->modifiers() & Qt::AltModifier) return true;
    switch (key->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            // Keys without text, such as F2 or Shift alone, pass. With Ctrl held nothing passes
            // here, so Ctrl+C is refused as well.
            return key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier);
    }
}

// The keys an eye box takes: digits, the sign, the decimal point, and the
// slash and asterisk of a vision written as a fraction.
bool eyeBoxTakes(const QKeyEvent* key) {
    if (typesNothing(key)) return true;
    const QString text = key->text();
    // A vision of 6/9 passes as three keys, "6", "/" and "9"; a letter is refused. One key is
    // judged at a time, so this limits the characters and not the order they come in.
    return text.size() == 1 && (text.at(0).isDigit() || QStringLiteral("*+-/.").contains(text));
}

// Stricter than the eye boxes: no sign, point or slash.
bool ageBoxTakes(const QKeyEvent* key) {
    return typesNothing(key) || (key->text().size() == 1 && key->text().at(0).isDigit());
}

// The entry whose text the combo shows, or none (-1) for a text of no entry.
qint32 selectedEntryId(const QComboBox* combo) {
    const int index = combo->currentIndex();
    // An editable combo can keep its index while other text is typed, so the index alone does not
    // prove a choice. Text that differs from the entry gives 0, which the callers refuse along
    // with a missing choice.
    if (index < 0 || combo->itemText(index) != combo->currentText()) return 0;
    return combo->itemData(index).toInt();
}

}  // namespace

// Nothing is loaded here: the opener first sets the customer and prescription, and ShowModal reads
// them.
FrmCNTOpti::FrmCNTOpti(QWidget* parent) : QDialog(parent) {
    buildControls();
    connectHandlers();
}

void FrmCNTOpti::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void FrmCNTOpti::ShowModal() {
    // The last closing left this set; without the reset the name would go unchecked on the second
    // showing of the same dialog. done also clears the customer, so the opener has to set it again
    // each time.
    closing_ = false;
    Form_Load();
    if (responder())
        responder()(*this);
    else
        exec();
}

void FrmCNTOpti::buildControls() {
    setObjectName(QStringLiteral("FrmCNTOpti"));
    setWindowTitle(QStringLiteral("Customer Information"));
    setModal(true);
    platform::SetTwipsGeometry(this, 1000, 1000, 9615, 4365);
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    cmbName = Named(new QComboBox(this), "cmbName");
    cmbName->setEditable(true);
    cmbName->setInsertPolicy(QComboBox::NoInsert);
    txtAge = Named(new QLineEdit(this), "txtAge");
    lblSex = Named(new QLabel(this), "lblSex");
    DTPDate = Named(new QDateEdit(this), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    grid->addWidget(label("Name :"), 0, 0);
    grid->addWidget(cmbName, 0, 1, 1, 3);
    grid->addWidget(label("Age"), 0, 4);
    grid->addWidget(txtAge, 0, 5);
    grid->addWidget(label("Sex"), 0, 6);
    grid->addWidget(lblSex, 0, 7);
    grid->addWidget(label("Date"), 1, 0);
    grid->addWidget(DTPDate, 1, 1);

    // Box i belongs to field i. The names below are only aliases by position, right eye 0 to 5 and
    // left eye 6 to 11, so a change of order in kEyeFields must be followed here.
    for (int i = 0; i < kEyeFieldCount; ++i)
        eyeBoxes[i] = Named(QLatin1String(kEyeFields[i].box), new QLineEdit(this));
    txtRSphere = eyeBoxes[0];
    txtRCyl = eyeBoxes[1];
    txtRAxis = eyeBoxes[2];
    txtRVision = eyeBoxes[3];
    txtRAddVision = eyeBoxes[4];
    txtRNearAdd = eyeBoxes[5];
    txtLSphere = eyeBoxes[6];
    txtLCyl = eyeBoxes[7];
    txtLAxis = eyeBoxes[8];
    txtLVision = eyeBoxes[9];
    txtLAddVision = eyeBoxes[10];
    txtLNearAdd = eyeBoxes[11];
    // Captions go by column, not by array index: the fifth column, "Near Add", holds boxes 5 and
    // 11, and boxes 4 and 10 stand in the last column without a caption.
    const char* captions[] = {"Sphere", "Cylinder", "Axis", "Vision", "Near Add", ""};
    const struct {
        const char* title;
        QLineEdit* boxes[6];
    } eyes[] = {
        {"Right Eye", {txtRSphere, txtRCyl, txtRAxis, txtRVision, txtRNearAdd, txtRAddVision}},
        {"Left Eye", {txtLSphere, txtLCyl, txtLAxis, txtLVision, txtLNearAdd, txtLAddVision}}};
    // The row counter runs on through the layout: 2 for the right eye, 3 for the left, 4 for the
    // I. P. D. and remarks, and 5 for the buttons.
    int row = 2;
    for (const auto& eye : eyes) {
        auto* frame = new QGroupBox(QLatin1String(eye.title), this);
        auto* boxes = new QGridLayout(frame);
        for (int i = 0; i < 6; ++i) {
            boxes->addWidget(new QLabel(QLatin1String(captions[i]), frame), 0, i);
            boxes->addWidget(eye.boxes[i], 1, i);
        }
        grid->addWidget(frame, row++, 0, 1, 8);
    }
    txtIPD = Named(new QLineEdit(this), "txtIPD");
    txtRmk = Named(new QLineEdit(this), "txtRmk");
    grid->addWidget(label("I. P. D."), row, 0);
    grid->addWidget(txtIPD, row, 1);
    grid->addWidget(label("Remarks"), row, 2);
    grid->addWidget(txtRmk, row++, 3, 1, 5);
    cmdNew = Named(new QPushButton(QStringLiteral("&New"), this), "cmdNew");
    cmdEdit = Named(new QPushButton(QStringLiteral("Ed&it"), this), "cmdEdit");
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdCancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    cmdDelete = Named(new QPushButton(QStringLiteral("&Delete"), this), "cmdDelete");
    cmdSrch = Named(new QPushButton(QStringLiteral("Sea&rch"), this), "cmdSrch");
    cmdPrnt = Named(new QPushButton(QStringLiteral("P&rint"), this), "cmdPrnt");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {cmdNew, cmdEdit, cmdSave, cmdCancel, cmdDelete, cmdSrch, cmdPrnt, cmdClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, row, 0, 1, 8);
}

void FrmCNTOpti::connectHandlers() {
    connect(cmdNew, &QPushButton::clicked, this, &FrmCNTOpti::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmCNTOpti::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &FrmCNTOpti::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmCNTOpti::cmdCancel_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmCNTOpti::cmdDelete_Click);
    connect(cmdSrch, &QPushButton::clicked, this, &FrmCNTOpti::cmdSrch_Click);
    connect(cmdPrnt, &QPushButton::clicked, this, &FrmCNTOpti::cmdPrnt_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmCNTOpti::cmdClose_Click);
    connect(cmbName->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // The name is not checked on the way out: the window leaving, Close
        // or Cancel taking the focus or being pressed (Alt+L flashes Close
        // down before it clicks).
        const QWidget* focus = QApplication::focusWidget();
        if (closing_ || !cmbName->isEnabled() || focus == cmdCancel || focus == cmdClose ||
            cmdCancel->isDown() || cmdClose->isDown())
            return;
        // The focus is still moving when this runs, so taking it back is queued until the move is
        // over.
        if (!cmbName_Validate())
            QMetaObject::invokeMethod(cmbName, qOverload<>(&QWidget::setFocus),
                                      Qt::QueuedConnection);
    });
    for (QLineEdit* box : eyeBoxes) box->installEventFilter(this);
    txtAge->installEventFilter(this);
    cmbName->lineEdit()->installEventFilter(this);
    platform::DropDownOnFocus(cmbName);
    platform::InstallEnterAsTab(this);
}

bool FrmCNTOpti::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAge && event->type() == QEvent::FocusIn) {
        // Queued so that the age is written after the box has handled the focus itself; returning
        // false lets that handling go ahead.
        QMetaObject::invokeMethod(this, &FrmCNTOpti::showAge, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The key tests say what a box takes, while a filter returns true to drop a key, hence the
    // negation.
    if (watched == txtAge) return !ageBoxTakes(key);
    // An apostrophe is dropped here, and other keys reach the name.
    if (watched == cmbName->lineEdit()) return key->text() == QLatin1String("'");
    if (std::find(eyeBoxes.begin(), eyeBoxes.end(), watched) != eyeBoxes.end())
        return !eyeBoxTakes(key);
    return QDialog::eventFilter(watched, event);
}

// Leaving the screen in any way (Close, Alt+L, Escape, the window's own
// close) checks and saves nothing and forgets its own customer and
// prescription; what it added for the opener stays in lngPubOptiId.
void FrmCNTOpti::done(int result) {
    // Set before the base call, because hiding the window takes the focus from the name box and
    // would set off its check, with a message over a closing screen.
    closing_ = true;
    lngCNTId = 0;
    lngOptiId = 0;
    QDialog::done(result);
}

// ---- Load and default -------------------------------------------------------

void FrmCNTOpti::Form_Load() {
    // Names must be loaded before a customer can be selected among them, and SetDefault must run
    // before the opener's date is set, as it puts today's date in.
    core::LockForm(this);
    PopNames();
    SetDefault();
    if (lngCNTId <= 0) return;
    // Opened for a customer, the screen does not let another one be picked.
    cmbName->setEnabled(false);
    DTPDate->setDate(OptiDate);
    core::SelCboItem(cmbName, lngCNTId, QString());
    // Without a prescription on the bill the screen waits for New or Search. With one, DispOpti
    // puts the stored customer, date and readings in place of the values just set.
    if (lngBillOptiId <= 0) return;
    lngOptiId = lngBillOptiId;
    DispOpti();
    toShown();
}

void FrmCNTOpti::PopNames() {
    db::Result result;
    FillCombo(cmbName, ReadPrescriptionCustomers(&result));
    if (!result) infoBox(QStringLiteral("(Populating) "), result.error());
}

void FrmCNTOpti::SetDefault() {
    ClrInfo();
    DTPDate->setDate(core::Today());
    // Gives the age a valid date to count from until a customer's birth date has been read.
    birthDate_ = DTPDate->date();
    // Edit, Delete and Print are missing here because they need a prescription on the screen;
    // toShown switches them on.
    for (QPushButton* b : {cmdNew, cmdSrch, cmdCancel, cmdClose}) b->setEnabled(true);
    txtAge->setEnabled(false);
}

void FrmCNTOpti::ClrInfo() {
    txtAge->clear();
    for (QLineEdit* box : eyeBoxes) box->clear();
    txtIPD->clear();
    txtRmk->clear();
    // An empty tag makes cmbName_Validate read the birth date again, even when the same customer
    // is chosen next.
    platform::SetTag(cmbName, QString());
}

// After a save, a delete or Cancel: the screen empty and locked, still for
// the opener's customer and date when it was opened for one.
void FrmCNTOpti::resetScreen() {
    core::ClearForm(this);
    core::LockForm(this);
    SetDefault();
    if (lngCNTId <= 0) return;
    DTPDate->setDate(OptiDate);
    core::SelCboItem(cmbName, lngCNTId, QString());
}

// The state for a stored prescription: it can be changed, printed or deleted, but New and Search
// wait until Cancel or a reset has left it.
void FrmCNTOpti::toShown() {
    for (QPushButton* b : {cmdEdit, cmdPrnt, cmdDelete}) b->setEnabled(true);
    for (QPushButton* b : {cmdSave, cmdNew, cmdSrch}) b->setEnabled(false);
}

// ---- Customer and age -------------------------------------------------------

bool FrmCNTOpti::cmbName_Validate() {
    // An empty name may be left, so the user can move about the screen; ValidateOpti asks for one
    // at the save.
    if (cmbName->currentText().trimmed().isEmpty()) {
        platform::SetTag(cmbName, QString());
        return true;
    }
    lngCNTId = selectedEntryId(cmbName);
    if (lngCNTId <= 0) {
        MsgBox(QStringLiteral("Name not found"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        return false;
    }
    // The tag holds the customer checked last. Leaving the box again with the same name ends here,
    // without another read of the birth date.
    if (QString::number(lngCNTId) == platform::Tag(cmbName)) return true;
    db::Result result;
    const QDate birth = CustomerBirthDate(lngCNTId, &result);
    if (!result) infoBox(QStringLiteral("(Name Validating) "), result.error());
    if (birth.isValid()) {
        birthDate_ = birth;
        txtAge->setText(QString::number(AgeInYears(birthDate_, DTPDate->date())));
    }
    lblSex->clear();
    platform::SetTag(cmbName, QString::number(lngCNTId));
    return true;
}

void FrmCNTOpti::showAge() {
    txtAge->selectAll();
    // Counted anew each time the box is entered, so a prescription date changed since the name was
    // checked is taken into account.
    txtAge->setText(QString::number(AgeInYears(birthDate_, DTPDate->date())));
}

// ---- Buttons ----------------------------------------------------------------

void FrmCNTOpti::cmdNew_Click() {
    if (!cmdNew->isEnabled()) return;
    core::UnlockForm(this);
    for (QPushButton* b : {cmdNew, cmdEdit, cmdSrch, cmdPrnt, cmdDelete}) b->setEnabled(false);
    cmdSave->setEnabled(true);
    // Without a customer the entry starts at the name; with one the name is locked and the entry
    // starts at the date.
    if (lngCNTId <= 0) {
        cmbName->setFocus();
        return;
    }
    cmbName->setEnabled(false);
    DTPDate->setFocus();
}

// lngOptiId is kept, so the save goes to the prescription shown. Delete is not among the buttons
// switched off here.
void FrmCNTOpti::cmdEdit_Click() {
    if (!cmdEdit->isEnabled()) return;
    core::UnlockForm(this);
    for (QPushButton* b : {cmdNew, cmdSrch, cmdPrnt, cmdEdit}) b->setEnabled(false);
    cmbName->setFocus();
}

bool FrmCNTOpti::ValidateOpti() {
    // Asks the combo itself and not lngCNTId, so a name typed over after the last check, with no
    // entry behind it, is refused.
    if (selectedEntryId(cmbName) <= 0) {
        MsgBox(QStringLiteral("Enter name of Customer Name"), platform::vbInformation,
               QStringLiteral("Validation Message"));
        cmbName->setFocus();
        return false;
    }
    // Every eye field must be filled, spaces not counting; the first empty one gets the message
    // and the focus. The I. P. D. and the remarks are not checked and may stay empty.
    for (int i = 0; i < kEyeFieldCount; ++i) {
        if (!eyeBoxes[i]->text().trimmed().isEmpty()) continue;
        MsgBox(
            QStringLiteral("Please enter proper value for ") + QLatin1String(kEyeFields[i].caption),
            platform::vbInformation, QStringLiteral("Validation Message"));
        eyeBoxes[i]->setFocus();
        return false;
    }
    return true;
}

bool FrmCNTOpti::SaveOpti() {
    if (!ValidateOpti()) return false;
    PrescriptionEntry entry;
    entry.optiId = lngOptiId;
    entry.cntId = selectedEntryId(cmbName);
    entry.optiDate = DTPDate->date();
    // The texts are stored as typed, by position, which DispOpti relies on when it reads them
    // back.
    for (int i = 0; i < kEyeFieldCount; ++i) entry.eyes[i] = eyeBoxes[i]->text();
    entry.ipd = txtIPD->text();
    entry.remarks = txtRmk->text();
    const PrescriptionSave saved = SavePrescription(entry);
    if (!saved.result) {
        ReportContactSaveFailure(saved.result.error());
        return false;
    }
    lngOptiId = saved.optiId;
    // Only an added prescription is handed to the opener; saving changes to an existing one leaves
    // lngPubOptiId alone.
    if (saved.added) lngPubOptiId = saved.optiId;
    MsgBox(QStringLiteral("Record Saved."), platform::vbInformation);
    return true;
}

void FrmCNTOpti::cmdSave_Click() {
    if (!cmdSave->isEnabled()) return;
    // The screen is cleared only after a successful save, so a refused or failed entry stays there
    // to be corrected.
    if (SaveOpti()) resetScreen();
}

void FrmCNTOpti::DispOpti() {
    db::Result result;
    const PrescriptionRow row = LoadPrescription(lngOptiId, &result);
    if (!result) infoBox(QStringLiteral("Displaying "), result.error());
    // No prescription was read; the screen and the customer stay as they were.
    if (!row.found) return;
    lngCNTId = row.cntId;
    // The date goes in before the age is worked out below, since the age is counted up to the date
    // shown and not up to today.
    DTPDate->setDate(row.optiDate);
    txtAge->clear();
    core::SelCboItem(cmbName, row.cntId, QString());
    const QDate birth = CustomerBirthDate(row.cntId, &result);
    if (birth.isValid()) {
        birthDate_ = birth;
        txtAge->setText(QString::number(AgeInYears(birthDate_, DTPDate->date())));
    }
    lblSex->clear();
    for (int i = 0; i < kEyeFieldCount; ++i) eyeBoxes[i]->setText(core::FmtAmt(row.eyes[i], 2));
    txtIPD->setText(row.ipd);
    txtRmk->setText(row.remarks);
}

void FrmCNTOpti::cmdSrch_Click() {
    if (!cmdSrch->isEnabled()) return;
    frmSrchCustOpti search(this);
    search.frmParent = this;
    search.ShowModal();
    // The search dialog hands its choice back through lngOptiId; at 0 there is nothing to show and
    // the buttons stay as they are.
    if (lngOptiId <= 0) return;
    DispOpti();
    toShown();
}

void FrmCNTOpti::cmdDelete_Click() {
    if (!cmdDelete->isEnabled()) return;
    // Deletes at once, without asking. On failure the prescription stays on the screen with its
    // id, so the delete can be tried again.
    const db::Result removed = DeletePrescription(lngOptiId);
    if (!removed) {
        infoBox(QStringLiteral("(Deleting Record) "), removed.error());
        return;
    }
    // The opener must not be left with the id of a prescription that is gone; an id of another one
    // is kept.
    if (lngPubOptiId == lngOptiId) lngPubOptiId = 0;
    lngOptiId = 0;
    resetScreen();
}

void FrmCNTOpti::cmdCancel_Click() {
    // With the customer forgotten first, resetScreen stops after its defaults: today's date stays
    // and no customer is selected again.
    lngCNTId = 0;
    resetScreen();
}

void FrmCNTOpti::cmdClose_Click() {
    // Ends in done, which forgets the customer and the prescription.
    reject();
}

void FrmCNTOpti::cmdPrnt_Click() {
    // The report gets only the id, so it cannot show readings that are typed but not saved; New
    // and Edit switch Print off for that time.
    if (!cmdPrnt->isEnabled()) return;
    const platform::reports::ReportError error =
        platform::ui::RunReport(PrescriptionReport(lngOptiId));
    if (!error.ok())
        platform::ErrorBox(QStringLiteral("(Print Click) ") + QString::number(error.number) +
                               QLatin1Char(' ') + error.description,
                           platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace sales::counter
