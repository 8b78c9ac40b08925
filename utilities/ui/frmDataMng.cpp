/*
 * Swaps one product or account for another through pairs of a code box and a name combo. A
 * successful look-up on leaving either half fills in the other half and stores the id as the tag
 * of the code box; the replacements read that tag, not the visible text. A click on Replace checks
 * the focused box, then the ticked pairs, then whether another program holds the folder, and only
 * then writes. The controls must be built before the pairs are listed and wired, since the pairs
 * copy the control pointers.
 */
#include "utilities/ui/frmDataMng.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "utilities/data_management.h"
#include "utilities/step_failure.h"
#include "utilities/ui/folder_lock_refusal.h"

namespace utilities::ui {

namespace {

const QString kValidation = QStringLiteral("Validation Message");

// An empty or non-numeric tag converts to 0, and ids count only above 0, so 0 means nothing
// chosen: a tag of "12" gives 12, a cleared one gives 0.
qint32 chosenId(const QLineEdit* code) {
    return platform::Tag(code).toInt();
}

// Each entry carries its id, so that of two names that read alike the one
// chosen is the one replaced.
void fillPickList(QComboBox* combo, const QList<PickItem>& items) {
    combo->clear();
    for (const PickItem& item : items) combo->addItem(item.name, item.id);
    // Adding the first item to an empty combo makes it current; -1 undoes that, so no entry looks
    // chosen before the user picks one.
    combo->setCurrentIndex(-1);
}

template <typename T>
T* named(QWidget* parent, const char* name) {
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Editable so that a name can be typed, and because wirePair needs the line edit that only an
// editable combo has. NoInsert keeps typed text out of the list, where it would be an entry
// without an id.
QComboBox* nameCombo(QWidget* parent, const char* name) {
    auto* combo = named<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    platform::DropDownOnFocus(combo);
    return combo;
}

void tellFailure(const platform::db::Result& r, const QString& whatFailed) {
    TellStepFailure(QStringLiteral("(Replacing) "), whatFailed, r.error());
}

// Told before anything is written, so that of two replacements ticked
// neither is made when one would replace an entry by itself.
bool replacedBySelf(const QCheckBox* ticked, const QLineEdit* from, QLineEdit* to, bool product) {
    // An unticked pair may still hold ids from earlier, which must not block the other
    // replacement.
    if (!ticked->isChecked()) return false;
    const QString refusal = ReplacedBySelfText(chosenId(from), chosenId(to), product);
    if (refusal.isEmpty()) return false;
    platform::MsgBox(refusal, platform::vbInformation, kValidation);
    to->setFocus();
    return true;
}

}  // namespace

frmDataMng::frmDataMng(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDataMng"));
    setWindowTitle(QStringLiteral("Data Management"));
    buildControls();
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2000, 0, 8760, 6345);
    // Copies the pointers made in buildControls, so it has to come after that call. The flag is
    // true for products and selects the look-ups in codeValidated and nameValidated.
    pairs_ = {{txtPrdCode1, cmbPrd1, true},
              {txtPrdCode2, cmbPrd2, true},
              {txtActCode1, cmbAct1, false},
              {txtActCode2, cmbAct2, false}};
    for (const Pair& pair : pairs_) wirePair(pair);
    // clicked fires for user clicks, not for setChecked, so code that ticks the box itself must
    // call setPairEnabled too. The first argument names the group and the second its state.
    connect(chPrd, &QCheckBox::clicked, this, [this](bool on) { setPairEnabled(true, on); });
    connect(chAct, &QCheckBox::clicked, this, [this](bool on) { setPairEnabled(false, on); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    FillReplaceLists();
    setPairEnabled(true, false);
    setPairEnabled(false, false);
}

void frmDataMng::buildControls() {
    chPrd = new QCheckBox(QStringLiteral("Replace Product"), this);
    chPrd->setObjectName(QStringLiteral("chPrd"));
    txtPrdCode1 = named<QLineEdit>(this, "txtPrdCode1");
    cmbPrd1 = nameCombo(this, "cmbPrd1");
    txtPrdCode2 = named<QLineEdit>(this, "txtPrdCode2");
    cmbPrd2 = nameCombo(this, "cmbPrd2");
    cmbTrn = named<QComboBox>(this, "cmbTrn");
    chAct = new QCheckBox(QStringLiteral("Replace Account"), this);
    chAct->setObjectName(QStringLiteral("chAct"));
    txtActCode1 = named<QLineEdit>(this, "txtActCode1");
    cmbAct1 = nameCombo(this, "cmbAct1");
    txtActCode2 = named<QLineEdit>(this, "txtActCode2");
    cmbAct2 = nameCombo(this, "cmbAct2");
    chkMRPUpdate =
        new QCheckBox(QStringLiteral("Replace Sales rate by MRP in Brevant Retail"), this);
    chkMRPUpdate->setObjectName(QStringLiteral("chkMRPUpdate"));
    Label1 = new QLabel(QStringLiteral("by Product"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("by Account"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new QLabel(QStringLiteral("Transactions"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label3 = new QLabel(
        QStringLiteral("This utility will replace one product with another one in all "
                       "transactions like; DC, Sales invoice, Sales Return, Sales Invoice, GRN, "
                       "Purchase, Purchase Return, Opening stock, Stock, Shortage of stock, "
                       "Exces of stock."),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);
    cmdReplace = new QPushButton(QStringLiteral("&Replace"), this);
    cmdReplace->setObjectName(QStringLiteral("cmdReplace"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* grid = new QGridLayout;
    grid->addWidget(chPrd, 0, 0, 1, 3);
    grid->addWidget(txtPrdCode1, 1, 0);
    grid->addWidget(cmbPrd1, 1, 1);
    grid->addWidget(Label1, 1, 2);
    grid->addWidget(txtPrdCode2, 2, 0);
    grid->addWidget(cmbPrd2, 2, 1);
    grid->addWidget(Label4, 3, 0);
    grid->addWidget(cmbTrn, 3, 1);
    grid->addWidget(chAct, 4, 0, 1, 3);
    grid->addWidget(txtActCode1, 5, 0);
    grid->addWidget(cmbAct1, 5, 1);
    grid->addWidget(Label2, 5, 2);
    grid->addWidget(txtActCode2, 6, 0);
    grid->addWidget(cmbAct2, 6, 1);
    grid->addWidget(chkMRPUpdate, 7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdReplace);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
}

// A failed read is told but does not stop the filling, so one unreadable list leaves the other
// usable. Both combos of a kind get the same list, and self-replacement is caught later by id.
void frmDataMng::FillReplaceLists() {
    QList<PickItem> products, accounts;
    if (const auto r = ProductNames(&products); !r)
        tellFailure(r, QStringLiteral("The products could not be read."));
    if (const auto r = AccountNames(&accounts); !r)
        tellFailure(r, QStringLiteral("The accounts could not be read."));
    for (QComboBox* combo : {cmbPrd1, cmbPrd2}) fillPickList(combo, products);
    for (QComboBox* combo : {cmbAct1, cmbAct2}) fillPickList(combo, accounts);
    cmbTrn->clear();
    // ReplaceProduct casts the item data to ProductScope, so these numbers must match that enum:
    // choosing "Sales Invoices" passes 1, whatever its position in the list.
    cmbTrn->addItem(QStringLiteral("All transacations"), 0);
    cmbTrn->addItem(QStringLiteral("Sales Invoices"), 1);
    cmbTrn->setCurrentIndex(0);
}

void frmDataMng::wirePair(const Pair& pair) {
    products::RefuseApostrophe(pair.code);
    products::RefuseApostrophe(pair.name->lineEdit());
    // The pair is copied into the lambdas because they outlive this call and must not depend on
    // the list element it refers to.
    platform::ValidateOnLeave(pair.code, [this, pair] { return codeValidated(pair); });
    platform::ValidateOnLeave(pair.name, [this, pair] { return nameValidated(pair); });
}

// Goes from code to id to name. The tag and the combo change only after the look-up succeeds;
// false reports a refusal, already told by a box, to the leave check or to focusedPairChecked.
bool frmDataMng::codeValidated(const Pair& pair) {
    const QString text = pair.code->text().trimmed();
    if (text.isEmpty()) return true;
    const qint32 id = pair.product ? ProductIdByCode(text) : AccountIdByCode(text);
    if (id <= 0) {
        if (pair.product)
            platform::MsgBox(QStringLiteral("There is no Product with this Code."),
                             platform::vbInformation, kValidation);
        else
            platform::MsgBox(QStringLiteral("There is no Account with this code."),
                             platform::vbOKOnly);
        return false;
    }
    platform::SetTag(pair.code, QString::number(id));
    core::ShowComboId(pair.name, id, pair.product ? ProductNameOf(id) : AccountNameOf(id));
    return true;
}

// Mirrors codeValidated, from name to id to code, except that emptying the name also empties the
// code box and its tag.
bool frmDataMng::nameValidated(const Pair& pair) {
    const QString text = pair.name->currentText().trimmed();
    if (text.isEmpty()) {
        pair.code->clear();
        // With the tag cleared chosenId gives 0, so ValidateReplace asks for this entry again
        // instead of using the former id.
        platform::SetTag(pair.code, QString());
        return true;
    }
    // An entry chosen is taken by its id; a name typed is looked up.
    const qint32 id = core::ChosenItemId(pair.name, [&](const QString&) {
        return pair.product ? ProductIdByName(text) : AccountIdByName(text);
    });
    if (id <= 0) {
        if (pair.product)
            platform::MsgBox(QStringLiteral("There is no Product with this name."),
                             platform::vbInformation, kValidation);
        else
            platform::MsgBox(QStringLiteral("There is no Account with this name!"),
                             platform::vbExclamation, QStringLiteral("Search message"));
        return false;
    }
    platform::SetTag(pair.code, QString::number(id));
    pair.code->setText(pair.product ? ProductCodeOf(id) : AccountCodeOf(id));
    return true;
}

// The first argument picks the group, true for products and false for accounts. Texts and tags are
// left alone, so a disabled pair keeps its ids.
void frmDataMng::setPairEnabled(bool product, bool enabled) {
    const QList<QWidget*> controls =
        product ? QList<QWidget*>{txtPrdCode1, cmbPrd1, txtPrdCode2, cmbPrd2}
                : QList<QWidget*>{txtActCode1, cmbAct1, txtActCode2, cmbAct2};
    for (QWidget* control : controls) control->setEnabled(enabled);
}

// Checks run in table order and stop at the first failure, so one box is shown at a time. With
// products ticked, 12 as the tag of txtPrdCode1 and none on txtPrdCode2, the first row passes, the
// second shows "Enter Product 2." and focus moves there.
bool frmDataMng::ValidateReplace() {
    struct Check {
        QCheckBox* ticked;
        QLineEdit* code;
        const char* message;
    };
    const Check checks[] = {{chPrd, txtPrdCode1, "Enter Product 1."},
                            {chPrd, txtPrdCode2, "Enter Product 2."},
                            {chAct, txtActCode1, "Enter Account 1."},
                            {chAct, txtActCode2, "Enter Account 2."}};
    for (const Check& c : checks) {
        if (!c.ticked->isChecked() || chosenId(c.code) > 0) continue;
        platform::MsgBox(QLatin1String(c.message), platform::vbInformation, kValidation);
        c.code->setFocus();
        return false;
    }
    return !replacedBySelf(chPrd, txtPrdCode1, txtPrdCode2, true) &&
           !replacedBySelf(chAct, txtActCode1, txtActCode2, false);
}

// Alt+R leaves the focus where it is: the box holding it is checked as
// leaving it would be, so that what is replaced is what the boxes show.
bool frmDataMng::focusedPairChecked() {
    // When a mouse click has moved the focus to the button, no pair holds it and the earlier leave
    // check stands. An editable combo's line edit passes its focus to the combo, so testing the
    // combo covers typing too.
    for (const Pair& pair : pairs_) {
        if (pair.code->hasFocus()) return codeValidated(pair);
        if (pair.name->hasFocus()) return nameValidated(pair);
    }
    return true;
}

void frmDataMng::cmdReplace_Click() {
    // The focused box goes first because its look-up may change the ids that ValidateReplace then
    // reads.
    if (!focusedPairChecked() || !ValidateReplace()) return;
    if (!chPrd->isChecked() && !chAct->isChecked() && !chkMRPUpdate->isChecked()) return;
    if (RefusedWhileOthersWork()) return;
    // The jobs run in this order and independently: a failure is told by its own step and the next
    // ticked one still runs.
    if (chPrd->isChecked()) ReplaceProduct();
    if (chAct->isChecked()) ReplaceAccount();
    if (chkMRPUpdate->isChecked())
        if (const auto r = SetSaleRateToMRP(); !r)
            tellFailure(r, QStringLiteral("The sale rates could not be set to the MRP."));
}

void frmDataMng::ReplaceProduct() {
    const auto scope = static_cast<ProductScope>(cmbTrn->currentData().toInt());
    // The qualifier is required: inside the class the plain name finds this member, which takes no
    // arguments.
    if (const auto r =
            utilities::ReplaceProduct(chosenId(txtPrdCode1), chosenId(txtPrdCode2), scope);
        !r) {
        tellFailure(r, QStringLiteral("The product could not be replaced."));
        return;
    }
    platform::MsgBox(QStringLiteral("Replaced '") + cmbPrd1->currentText() +
                         QStringLiteral("' by '") + cmbPrd2->currentText() + QLatin1Char('\''),
                     platform::vbInformation, QStringLiteral("Product Replace Message"));
}

void frmDataMng::ReplaceAccount() {
    // Takes no scope, as the choice in cmbTrn affects products only. Qualified for the same reason
    // as in ReplaceProduct.
    if (const auto r = utilities::ReplaceAccount(chosenId(txtActCode1), chosenId(txtActCode2));
        !r) {
        tellFailure(r, QStringLiteral("The account could not be replaced."));
        return;
    }
    platform::MsgBox(QStringLiteral("Replaced '") + cmbAct1->currentText() +
                         QStringLiteral("' by '") + cmbAct2->currentText() + QLatin1Char('\''),
                     platform::vbInformation, QStringLiteral("Account Replace Message"));
}

}  // namespace utilities::ui
