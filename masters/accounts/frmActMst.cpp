/*
 * Runs the form on which an account is entered, found, changed and deleted, either as a child
 * window or as a modal dialog. setState moves the buttons between Idle, Entry and Shown, while the
 * input boxes are switched separately. A search loads an AccountRecord that showAccount spreads
 * over the boxes; a save collects the boxes again through accountOfScreen, checks the record and
 * hands it to SaveAccount. Three fields carry what no box shows from one click to the next:
 * blnNew, lngGrpAtEdit and lngCNTId. ResetForm clears them together with the boxes after a save, a
 * delete or a cancel.
 */
#include "masters/accounts/frmActMst.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/due_days.h"
#include "core/name_checks.h"
#include "core/typed_numbers.h"
#include "core/ui/typed_boxes.h"
#include "core/ui/typed_character.h"
#include "login/rights.h"
#include "masters/accounts/FrmProfitShrDist.h"
#include "masters/accounts/account_postings.h"
#include "masters/accounts/frmSrchAct.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace account_masters {

using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation message");
// The position in this list plus 1 is the kind stored with an account: Manufacturer is 1 and None
// is 4. partyKindOf and showDetails both count on that, so reordering the captions would change
// what stored accounts mean, and a fifth caption would also need the limit of 4 in showDetails
// raised.
const QStringList kPartyKinds{QStringLiteral("Manufacturer"), QStringLiteral("Importer"),
                              QStringLiteral("Supplier"), QStringLiteral("None")};

// The static is built on the first call and handed out by reference, so the setter can replace it.
// It is shared by all instances of the form; while it is empty, openProfitShares shows the real
// dialog.
frmActMst::ProfitShareResponder& profitShareResponder() {
    static frmActMst::ProfitShareResponder answer;
    return answer;
}

frmActMst::Responder& responder() {
    static frmActMst::Responder answer;
    return answer;
}

// Returns the control it was given, so that creating, naming and storing it fit in one expression.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// The limit holds for setText as well as for typing: QLineEdit cuts a longer text to maxLength.
QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    return box;
}

// The credit boxes take no sign from the keys, and a paste is held to the
// same: an amount of 0 or more and whole days. A refused box keeps the focus.
// The terms an account holds (from a file from elsewhere: -3 days, say)
// save again unchanged: only a text other than the one shown is held to it.
// Days typed are also held to a due date a bill can keep.
bool creditFiguresTaken(QLineEdit* amount, QLineEdit* days) {
    // The amount is judged first, and the days are not looked at until it passes, so the user is
    // led to one box at a time.
    if (!core::TakeBoxFigure(amount, core::FigureRule::NotNegative) ||
        !core::TakeBoxFigure(days, core::FigureRule::WholeCount))
        return false;
    // Days the user left alone return true here before CreditDaysFit is asked; changed days have
    // to pass it.
    if (!core::ChangedByUser(days) || core::CreditDaysFit(core::BoxFigure(days))) return true;
    days->setFocus();
    return false;
}

// True for a key that a credit box may receive. Backspace and Enter are let through by name
// because their texts are control characters (codes 8 and 13), which the range below would refuse.
// The minus sign is code 45, just under the range, so it is refused, while 5 is code 53 and
// passes.
bool isAmountKey(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter || core::TypedCharacter(key).isEmpty())
        return true;
    const ushort code = key->text().at(0).unicode();
    return code >= 46 && code <= 57;
}

// Party kind of the type box: 1 to 4 by caption; 0 for an empty box or a
// number shown for a kind outside the list, which leaves the stored kind.
int partyKindOf(const QString& text) {
    // indexOf gives -1 for a text that is not in the list, which the 1 turns into 0. Supplier is
    // at index 2 and becomes 3; a box showing 7 gives 0.
    return static_cast<int>(kPartyKinds.indexOf(text)) + 1;
}

}  // namespace

// The controls have to exist before Form_Load runs, because it switches and clears them through
// their member pointers.
frmActMst::frmActMst(ActMstVariant variant, QWidget* parent) : QDialog(parent), variant_(variant) {
    if (variant_ == ActMstVariant::Child) {
        setObjectName(QStringLiteral("frmActMst"));
        // QDialog makes itself a window of its own; plain widget flags let the form sit inside a
        // parent, such as the QMdiSubWindow that closeScreen looks for.
        setWindowFlags(Qt::Widget);
    } else {
        setObjectName(QStringLiteral("frmActMstNM"));
        setModal(true);
    }
    setWindowTitle(QStringLiteral("Account Master"));
    buildControls();
    Form_Load();
}

void frmActMst::setProfitShareResponder(ProfitShareResponder responder) {
    profitShareResponder() = std::move(responder);
}

// An argument named responder would hide the function of that name called here. Passing an empty
// function makes exec show the real dialog again.
void frmActMst::setResponder(Responder answer) {
    responder() = std::move(answer);
}

// With a responder set, no event loop runs: the responder works on this form directly and its
// result is returned. The result starts as Rejected, so one left from an earlier run cannot be
// mistaken for the answer.
int frmActMst::exec() {
    if (!responder()) return QDialog::exec();
    setResult(QDialog::Rejected);
    responder()(*this);
    return result();
}

// The three parts come first because the lines after them use the finished controls, and
// findChildren reaches just the line edits that exist by then. A box created later would get no
// key filter.
void frmActMst::buildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAccountPart());
    layout->addWidget(buildAddressPart(), 1);
    layout->addWidget(buildButtons());
    platform::InstallEnterAsTab(this);
    platform::DropDownOnFocus(cmbGrp);
    platform::DropDownOnFocus(CboMType);
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
    // The signal also comes when code changes the index, so showAccount sets off cmbGrp_Click too.
    // Places that must not do so block the signals of cmbGrp.
    connect(cmbGrp, &QComboBox::currentIndexChanged, this, [this] { cmbGrp_Click(); });
}

QWidget* frmActMst::buildAccountPart() {
    auto* part = new QWidget(this);
    auto* g = new QGridLayout(part);
    lblId = named(new QLabel(part), "lblId");
    txtActName = textBox(part, "txtActName", 50);
    txtActCode = textBox(part, "txtActCode", 15);
    cmbGrp = named(new QComboBox(part), "cmbGrp");
    txtCrAmt = named(new QLineEdit(part), "txtCrAmt");
    txtCrDays = named(new QLineEdit(part), "txtCrDays");
    OptMod = named(new QRadioButton(QStringLiteral("Mod&vate"), part), "OptMod");
    OptNonMod = named(new QRadioButton(QStringLiteral("Non-&Modvate"), part), "OptNonMod");
    const QList<std::pair<const char*, QWidget*>> rows{
        {"Id", lblId},           {"Account Name", txtActName}, {"Account Code", txtActCode},
        {"Under Group", cmbGrp}, {"Credit amount", txtCrAmt},  {"Credit days", txtCrDays}};
    // Two fields share a grid row, each as a label and its box. Field 3, Under Group, goes to row
    // 1 with its label in column 2 and its box in column 3. The six fields fill rows 0 to 2; a
    // seventh would land in row 3, where the two options sit.
    for (int r = 0; r < rows.size(); ++r) {
        g->addWidget(new QLabel(QLatin1String(rows[r].first), part), r / 2, (r % 2) * 2);
        g->addWidget(rows[r].second, r / 2, (r % 2) * 2 + 1);
    }
    g->addWidget(OptMod, 3, 1);
    g->addWidget(OptNonMod, 3, 3);
    return part;
}

QWidget* frmActMst::buildAddressPart() {
    // The address boxes are children of this frame, so enabling or disabling the frame switches
    // them together. CboMType also has a switch of its own, and it is usable when both are on.
    FrameActMst = named(new QGroupBox(this), "FrameActMst");
    auto* g = new QGridLayout(FrameActMst);
    TxtAdd1 = textBox(FrameActMst, "TxtAdd1", 100);
    TxtAdd2 = textBox(FrameActMst, "TxtAdd2", 100);
    TxtAdd3 = textBox(FrameActMst, "TxtAdd3", 100);
    TxtCity = textBox(FrameActMst, "TxtCity", 30);
    TxtPin = textBox(FrameActMst, "TxtPin", 10);
    TxtState = textBox(FrameActMst, "TxtState", 50);
    TxtCountry = textBox(FrameActMst, "TxtCountry", 50);
    TxtPhoneR = textBox(FrameActMst, "TxtPhoneR", 30);
    TxtPhoneO = textBox(FrameActMst, "TxtPhoneO", 30);
    TxtMobile = textBox(FrameActMst, "TxtMobile", 50);
    TxtEmail = textBox(FrameActMst, "TxtEmail", 50);
    TxtMURL = textBox(FrameActMst, "TxtMURL", 50);
    TxtCSTNo = textBox(FrameActMst, "TxtCSTNo", 20);
    TxtBSTNo = textBox(FrameActMst, "TxtBSTNo", 20);
    TxtExRegNo = textBox(FrameActMst, "TxtExRegNo", 50);
    TxtEccNo = textBox(FrameActMst, "TxtEccNo", 50);
    TxtExRng = textBox(FrameActMst, "TxtExRng", 50);
    TxtExDiv = textBox(FrameActMst, "TxtExDiv", 50);
    TxtExCom = textBox(FrameActMst, "TxtExCom", 50);
    CboMType = named(new QComboBox(FrameActMst), "CboMType");
    // The type is picked from the list only; the box can still show the
    // number of a kind outside the list, as stored.
    CboMType->setEditable(true);
    // lineEdit() is null until the combo box has been made editable, so this has to follow
    // setEditable.
    CboMType->lineEdit()->setReadOnly(true);
    CboMType->setInsertPolicy(QComboBox::NoInsert);
    const QList<std::pair<const char*, QWidget*>> rows{{"Address1", TxtAdd1},
                                                       {"Address2", TxtAdd2},
                                                       {"Address3", TxtAdd3},
                                                       {"City", TxtCity},
                                                       {"Pin", TxtPin},
                                                       {"State", TxtState},
                                                       {"Country", TxtCountry},
                                                       {"Phone-R", TxtPhoneR},
                                                       {"Phone-O", TxtPhoneO},
                                                       {"Mobile", TxtMobile},
                                                       {"Email", TxtEmail},
                                                       {"URL", TxtMURL},
                                                       {"CST No.", TxtCSTNo},
                                                       {"BST No.", TxtBSTNo},
                                                       {"Exsice Reg No.", TxtExRegNo},
                                                       {"ECC No", TxtEccNo},
                                                       {"Exsice Range", TxtExRng},
                                                       {"Exsice Division", TxtExDiv},
                                                       {"ExCom", TxtExCom},
                                                       {"Type", CboMType}};
    for (int r = 0; r < rows.size(); ++r) {
        g->addWidget(new QLabel(QLatin1String(rows[r].first), FrameActMst), r / 2, (r % 2) * 2);
        g->addWidget(rows[r].second, r / 2, (r % 2) * 2 + 1);
    }
    return FrameActMst;
}

QWidget* frmActMst::buildButtons() {
    auto* part = new QWidget(this);
    auto* row = new QHBoxLayout(part);
    // The table holds the addresses of the member pointers because the buttons do not exist yet;
    // the loop fills the members. The connect calls therefore have to come after it.
    const std::pair<QPushButton**, std::pair<const char*, const char*>> buttons[] = {
        {&cmdNew, {"cmdNew", "&New"}},          {&cmdEdit, {"cmdEdit", "&Edit"}},
        {&cmdDelete, {"cmdDelete", "&Delete"}}, {&cmdSrch, {"cmdSrch", "Sea&rch"}},
        {&cmdSave, {"cmdSave", "&Save"}},       {&cmdCancel, {"cmdCancel", "&Cancel"}},
        {&cmdClose, {"cmdClose", "C&lose"}}};
    // Push buttons in a QDialog are auto-default, so Enter in a box could press one. Turning that
    // off leaves Enter to the tabbing installed in buildControls.
    for (const auto& [member, names] : buttons) {
        *member = named(new QPushButton(QLatin1String(names.second), part), names.first);
        (*member)->setAutoDefault(false);
        row->addWidget(*member);
    }
    connect(cmdNew, &QPushButton::clicked, this, &frmActMst::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmActMst::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmActMst::cmdDelete_Click);
    connect(cmdSrch, &QPushButton::clicked, this, &frmActMst::cmdSrch_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmActMst::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmActMst::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmActMst::cmdClose_Click);
    return part;
}

void frmActMst::Form_Load() {
    // The measures are in twips, 1440 to the inch, so the form is 9450 / 1440 = about 6.56 inches
    // wide and 4.88 high.
    platform::SetTwipsGeometry(this, 1150, 0, 9450, 7020);
    CboMType->setEnabled(false);
    FrameActMst->setEnabled(false);
    blnNew = false;
    ResetForm();
    fillGroups();
}

// Fills the group list and the type list. A failed read or an empty group list ends in a message
// and an early return; the form itself still opens.
void frmActMst::fillGroups() {
    QList<GroupItem> groups;
    if (const auto read = ListAccountGroups(core::ctx().intNewId, &groups); !read) {
        platform::ErrorBox(QStringLiteral("(Loading) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    if (groups.isEmpty()) {
        MsgBox(QStringLiteral("There is no group defined. First add some group then proceed"),
               platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    // The first item added to an empty combo box becomes the current one, which would run
    // cmbGrp_Click while the list is still being filled.
    const QSignalBlocker quiet(cmbGrp);
    // The group's id travels as the item's data. cmbGrp_Click, showAccount, cmdEdit_Click and
    // accountOfScreen work with that id and not with the position in the list.
    for (const GroupItem& group : groups) cmbGrp->addItem(group.name, group.grpId);
    cmbGrp->setCurrentIndex(-1);
    CboMType->addItems(kPartyKinds);
    CboMType->setCurrentIndex(kPartyKinds.size() - 1);
}

// Idle offers New and Search, Entry offers Save and Cancel, and Shown offers Edit, Delete, Search
// and Cancel; Close is on in all three. Search is off during Entry, as a loaded account would
// overwrite what is being typed.
void frmActMst::setState(State state) {
    cmdNew->setEnabled(state == Idle);
    cmdEdit->setEnabled(state == Shown);
    cmdDelete->setEnabled(state == Shown);
    cmdSrch->setEnabled(state != Entry);
    cmdSave->setEnabled(state == Entry);
    cmdCancel->setEnabled(state != Idle);
    cmdClose->setEnabled(true);
}

void frmActMst::setAccountInputs(bool enabled) {
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The address boxes are left out because they follow FrameActMst.
    for (QWidget* input : {static_cast<QWidget*>(txtActName), static_cast<QWidget*>(txtActCode),
                           static_cast<QWidget*>(txtCrAmt), static_cast<QWidget*>(txtCrDays),
                           static_cast<QWidget*>(cmbGrp)})
        input->setEnabled(enabled);
}

// The order is a contract with the value list in showDetails, which is paired with it by index.
// TxtExCom stands before TxtExDiv here, although the screen shows them the other way round. The
// values are plain strings, so a swap would compile and put texts into the wrong boxes.
QList<QLineEdit*> frmActMst::detailBoxes() const {
    return {TxtAdd1,    TxtAdd2,   TxtAdd3,   TxtCity,  TxtPin,  TxtState, TxtCountry,
            TxtPhoneR,  TxtPhoneO, TxtMobile, TxtEmail, TxtMURL, TxtCSTNo, TxtBSTNo,
            TxtExRegNo, TxtEccNo,  TxtExRng,  TxtExCom, TxtExDiv};
}

void frmActMst::ResetForm() {
    setState(Idle);
    blnNew = false;
    // The type box owns a line edit that findChildren returns as well. Clearing it would wipe the
    // caption while the chosen index stayed as it was.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != CboMType->lineEdit()) box->clear();
    // This comes after the clearing so that the emptied boxes count as the starting point for
    // ChangedByUser; showAccount does the same after filling them.
    core::SettleBoxes({txtCrAmt, txtCrDays});
    txtActName->setReadOnly(false);  // a caller may have locked the name
    lblId->clear();
    setAccountInputs(false);
    FrameActMst->setEnabled(false);
    {
        const QSignalBlocker quiet(cmbGrp);
        cmbGrp->setCurrentIndex(-1);
    }
    clearExcise();
    // Without this, a new account entered next would be saved with the linked id of the account
    // shown before.
    lngCNTId = 0;
    lngGrpAtEdit = 0;
}

// Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity is
// lifted for a moment. With both options clear, accountOfScreen gives kNoExciseStatus.
void frmActMst::clearExcise() {
    for (QRadioButton* option : {OptMod, OptNonMod}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

// The address part is kept for assets, liabilities and employees.
void frmActMst::cmbGrp_Click() {
    // An index of -1 means no group is chosen, so there is no id to look up; the frame keeps its
    // present setting.
    if (cmbGrp->currentIndex() < 0) return;
    FrameActMst->setEnabled(GroupTypeKeepsAddress(AccountGroupType(cmbGrp->currentData().toInt())));
}

// Starts an entry without clearing the boxes, so a name put there by a caller is kept. The address
// frame is not touched here: choosing a group switches it through cmbGrp_Click.
void frmActMst::cmdNew_Click() {
    blnNew = true;
    setAccountInputs(true);
    // A caller that typed the party's name may have locked it; it stays
    // editable here.
    txtActName->setReadOnly(false);
    setState(Entry);
    // This number is provisional. cmdSave_Click writes the label again from the record after
    // SaveAccount has run.
    lblId->setText(QString::number(NextAccountId()));
    txtActName->setFocus();
    CboMType->setEnabled(true);
    clearExcise();
}

void frmActMst::cmdSrch_Click() {
    {
        // The inner block destroys the search dialog before the account is read. The id label
        // serves as the answer: if it is empty afterwards, nothing is loaded.
        frmSrchAct search({lblId, txtActName, txtActCode}, this);
        search.ShowModal();
    }
    if (lblId->text().isEmpty()) return;
    AccountRecord account;
    bool found = false;
    // The result and the found flag are separate answers: a false result is a failed read, while a
    // good result with found still false means the account is gone.
    if (const auto read = LoadAccount(lblId->text().toInt(), &account, &found); !read) {
        platform::ErrorBox(QStringLiteral("(Displaying) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Information message"));
        lblId->clear();
    } else if (!found) {
        MsgBox(
            QStringLiteral("Some body else might have deleted this record.\rPlease search once "
                           "again"));
        lblId->clear();
    } else {
        showAccount(account);
    }
    // This has to follow showAccount, where setting the group can enable the frame through
    // cmbGrp_Click. An account on display stays locked until Edit is pressed.
    FrameActMst->setEnabled(false);
    setState(Shown);
}

void frmActMst::showAccount(const AccountRecord& a) {
    txtActName->setText(a.name);
    txtActCode->setText(a.code);
    // A group that is not in the list gives -1, which shows an empty box and which accountOfScreen
    // reads back as group 0.
    cmbGrp->setCurrentIndex(cmbGrp->findData(a.grpId));
    // The stored figures exactly, in plain digits, so that a save of the
    // account unchanged stores them again as they were.
    txtCrAmt->setText(QString::number(a.creditAmount, 'f', QLocale::FloatingPointShortest));
    // Going through qint64 prints the days as plain whole digits, with no fraction or exponent.
    txtCrDays->setText(QString::number(static_cast<qint64>(a.creditDays)));
    core::SettleBoxes({txtCrAmt, txtCrDays});
    clearExcise();
    // A status that is neither of the two leaves both options clear, as clearExcise has just set
    // them.
    if (a.mstts == kModvate) OptMod->setChecked(true);
    if (a.mstts == kNonModvate) OptNonMod->setChecked(true);
    // No box shows this id, so it is kept here for accountOfScreen and for DeleteAccount.
    lngCNTId = a.cntId;
    showDetails(a);
}

// An account without details shows empty boxes, never those of the account
// shown before it.
void frmActMst::showDetails(const AccountRecord& a) {
    const AccountDetails& d = a.details;
    const QStringList values{d.add1,    d.add2,   d.add3,   d.city,  d.pin,  d.state, d.country,
                             d.phoneR,  d.phoneO, d.mobile, d.email, d.url,  d.cstNo, d.bstNo,
                             d.exRegNo, d.eccNo,  d.exRng,  d.exCom, d.exDiv};
    const QList<QLineEdit*> boxes = detailBoxes();
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(values[i]);
    if (!a.hasDetails) return;
    // Stored kinds start at 1 and the list at 0, so kind 3 selects index 2, Supplier.
    if (a.mType >= 1 && a.mType <= 4)
        CboMType->setCurrentIndex(a.mType - 1);
    else {
        // The index is dropped before the number is written, because setting it to -1 empties the
        // edit text. Kind 7 then shows as 7.
        CboMType->setCurrentIndex(-1);
        CboMType->setEditText(QString::number(a.mType));
    }
}

void frmActMst::cmdEdit_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    // The group is noted before the user can change it, so that SaveAccount receives the earlier
    // group beside the one now chosen.
    lngGrpAtEdit = cmbGrp->currentData().toInt();
    setAccountInputs(true);
    // The address part opens here whatever the type of the group; cmbGrp_Click decides again once
    // another group is chosen.
    FrameActMst->setEnabled(true);
    setState(Entry);
    txtActName->setFocus();
    CboMType->setEnabled(true);
}

// Reads the form without changing it, so cmdSave_Click can check the record before anything is
// stored. An empty id label gives 0, and so does an unchosen group.
AccountRecord frmActMst::accountOfScreen() const {
    AccountRecord a;
    a.actId = lblId->text().toInt();
    a.name = txtActName->text();
    a.code = txtActCode->text();
    a.grpId = cmbGrp->currentIndex() < 0 ? 0 : cmbGrp->currentData().toInt();
    a.creditAmount = core::BoxFigure(txtCrAmt);
    a.creditDays = core::BoxFigure(txtCrDays);
    a.mstts = OptMod->isChecked()      ? kModvate
              : OptNonMod->isChecked() ? kNonModvate
                                       : kNoExciseStatus;
    // The texts are assigned by position, so they must follow the field order of AccountDetails,
    // with TxtExCom before TxtExDiv as in detailBoxes.
    a.details = {TxtAdd1->text(),   TxtAdd2->text(),   TxtAdd3->text(),    TxtCity->text(),
                 TxtPin->text(),    TxtState->text(),  TxtCountry->text(), TxtPhoneR->text(),
                 TxtPhoneO->text(), TxtMobile->text(), TxtEmail->text(),   TxtMURL->text(),
                 TxtCSTNo->text(),  TxtBSTNo->text(),  TxtExRegNo->text(), TxtEccNo->text(),
                 TxtExRng->text(),  TxtExCom->text(),  TxtExDiv->text()};
    a.mType = partyKindOf(CboMType->currentText());
    a.cntId = lngCNTId;
    return a;
}

// Returns true when the save must stop, after telling the reason and moving the focus to the box
// concerned. cmdSave_Click uses it twice: for its own check and for the one SaveAccount reports.
bool frmActMst::refuse(AccountCheck check) {
    const auto tellText = [](const QString& text, QWidget* focus) {
        MsgBox(text, platform::vbInformation, kValidation);
        focus->setFocus();
    };
    const auto tell = [&](const char* text, QWidget* focus) {
        tellText(QLatin1String(text), focus);
    };
    // There is no default branch, so a new AccountCheck value needs its own case here to get a
    // message.
    switch (check) {
        case AccountCheck::Ok:
            return false;
        case AccountCheck::NoName:
            tell("Please enter Account name", txtActName);
            break;
        case AccountCheck::NameHasControl:
            tellText(core::ControlCharacterRefusal(QStringLiteral("Account name")), txtActName);
            break;
        case AccountCheck::CodeHasControl:
            tellText(core::ControlCharacterRefusal(QStringLiteral("Account code")), txtActCode);
            break;
        case AccountCheck::CityHasControl:
            tellText(core::ControlCharacterRefusal(QStringLiteral("City")), TxtCity);
            break;
        case AccountCheck::NoGroup:
            tell("Please select account group.", cmbGrp);
            break;
        case AccountCheck::NameTaken:
            tell("This account name already exists.", txtActName);
            break;
        case AccountCheck::CodeTaken:
            tell("This code already exists.", txtActCode);
            break;
    }
    return true;
}

void frmActMst::cmdSave_Click() {
    // The credit boxes are judged before accountOfScreen turns their texts into figures.
    if (!creditFiguresTaken(txtCrAmt, txtCrDays)) return;
    AccountRecord account = accountOfScreen();
    if (refuse(CheckAccount(account, core::ctx().intNewId))) return;
    const core::WorkingContext& c = core::ctx();
    SaveSettings settings;
    settings.isNew = blnNew;
    settings.groupAtEdit = lngGrpAtEdit;
    settings.contactDatesWithTime = variant_ == ActMstVariant::Counter;
    // The step is handed over as a callback and not called here, so that it runs inside the save
    // that SaveAccount has open.
    settings.withinSave = [this] { openProfitShares(); };
    const SaveOutcome outcome =
        SaveAccount(account, settings, {c.intNewId, c.intOldId, c.intLocId});
    lblId->setText(QString::number(account.actId));
    lngCNTId = account.cntId;  // changed only when the save went through
    // A refusal or failure leaves the form in Entry with the texts in place, so the user can
    // correct them and press Save again.
    if (outcome.check != AccountCheck::Ok) {
        refuse(outcome.check);
        return;
    }
    if (!outcome.result) {
        reportSaveFailure(outcome);
        return;
    }
    ResetForm();
    // ResetForm leaves the type box alone, so it is emptied here. Until a type is picked,
    // accountOfScreen then gives kind 0.
    CboMType->setCurrentIndex(-1);
}

// The partners' shares, kept in the open save so that they commit or roll
// back with the account.
void frmActMst::openProfitShares() {
    FrmProfitShrDist shares(this);
    if (profitShareResponder())
        profitShareResponder()(shares);
    else
        shares.exec();
}

// Call this only with a failed result, since the error is read straight away. A busy database is
// tested first, so it gets the advice to retry even when the save had not begun.
void frmActMst::reportSaveFailure(const SaveOutcome& outcome) {
    const QString retry = QStringLiteral("Help message - Save bill after some time");
    const platform::db::DbError& e = outcome.result.error();
    if (e.busy)
        platform::ErrorBox(QStringLiteral("Someone else on network is working on same bill OR "
                                          "same data. Please save this bill after some time."),
                           platform::vbInformation, retry);
    else if (outcome.notBegun)
        platform::ErrorBox(QStringLiteral("Data not saved, try saving later on\r\n"),
                           platform::vbInformation, retry);
    else
        platform::ErrorBox(QStringLiteral("(Saving): ") + e.description + QLatin1Char(' ') +
                               QString::number(e.number) + QLatin1Char(' ') + e.source +
                               QStringLiteral("\r\rPlease save this bill after some time."),
                           platform::vbExclamation, QStringLiteral("Informative message"));
}

// Asks whether postings stand against the account. On false the user has already been told, so the
// caller just returns.
bool frmActMst::mayDelete() {
    const PostingCheck check = CheckAccountPostings(lblId->text().toInt(), core::ctx().intNewId);
    if (check.mayDelete()) return true;
    if (check.verdict == PostingCheck::YearMissing)
        MsgBox(QStringLiteral("File ") + check.dbName + QStringLiteral(" not found"),
               platform::vbCritical, QStringLiteral("validation Message"));
    MsgBox(QStringLiteral(" There are some transactions posted to this account, therefore it "
                          "can't be delete"),
           platform::vbCritical, QStringLiteral("Deletion Message"));
    return false;
}

void frmActMst::cmdDelete_Click() {
    if (!login::ChkEdtDelPass(core::ctx().intUserId)) return;
    if (!mayDelete()) return;
    // The second button, No, is the default, so pressing Enter by habit does not delete the
    // account.
    if (MsgBox(QStringLiteral("Are you sure you want to delete?"),
               platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
               QStringLiteral("Warning")) != platform::vbYes)
        return;
    const qint32 actId = lblId->text().toInt();
    platform::db::Result read;
    // AccountExists returns false both for an account that is gone and for a failed read; the
    // result in read tells them apart. Only a good read with no account ends here.
    if (!AccountExists(actId, &read) && read) {
        MsgBox(QStringLiteral("Current record is deleted.\rPlease search again."));
        ResetForm();
        return;
    }
    // A failed read is wrapped as the outcome and nothing is deleted, so both kinds of failure
    // share the message below.
    SaveOutcome deleted = read ? DeleteAccount(actId, lngCNTId) : SaveOutcome{read};
    if (!deleted.result) {
        const platform::db::DbError& e = deleted.result.error();
        platform::ErrorBox(QStringLiteral("(Delete click) ") + e.description + QLatin1Char(' ') +
                               QString::number(e.number) + QLatin1Char(' ') + e.source,
                           platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    ResetForm();
}

void frmActMst::cmdCancel_Click() {
    ResetForm();
    // The focus moves after ResetForm because New is disabled until the state is Idle, and a
    // disabled button cannot take the focus.
    cmdNew->setFocus();
}

void frmActMst::cmdClose_Click() {
    closeScreen();
}

// Escape and the window's close box close it as Close does.
void frmActMst::reject() {
    closeScreen();
}

void frmActMst::closeScreen() {
    // Closing can come back here, as QDialog's close handling calls reject(), which is overridden
    // to call this method. The flag ends that second round at once.
    if (closing_) return;
    closing_ = true;
    // Inside an MDI area the surrounding sub-window has to close, or its empty frame would stay.
    // With another parent, or none, the cast gives null and the dialog is rejected.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        QDialog::reject();
    closing_ = false;
}

// The child window closes as a window; the counter variant as a dialog
// that its caller waits on.
void frmActMst::closeEvent(QCloseEvent* event) {
    // QDialog's own handler would call reject() and lead back into closeScreen, so the child
    // variant accepts the event directly.
    if (variant_ == ActMstVariant::Child)
        event->accept();
    else
        QDialog::closeEvent(event);
}

// Watches the line edits registered in buildControls. Returning true swallows a key before the box
// sees it. A paste from the context menu sends no key press, which is why creditFiguresTaken
// judges the credit texts again at the save.
bool frmActMst::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return QDialog::eventFilter(watched, event);
    const bool credit = box == txtCrAmt || box == txtCrDays;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An apostrophe is never typed; the credit boxes take numbers only.
        if (key->text() == QLatin1String("'")) return true;
        if (credit && !isAmountKey(key)) return true;
    } else if (event->type() == QEvent::FocusOut && credit && box->text().isEmpty()) {
        // A credit box left empty is given a 0, so the user sees the figure that will be saved.
        // The event is still passed on, so the box handles its loss of focus as usual.
        box->setText(QStringLiteral("0"));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace account_masters
