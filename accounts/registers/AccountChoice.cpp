/*
 * Keeps a code box and a name list in step, so that filling in either one finds the other. Leaving
 * a box runs its check, which looks the account up and writes the result into the other box. Where
 * the frame has options, the list stays empty until Selected is clicked; without options it is
 * filled at once. Callers read the outcome through allChosen, complete and chosen.
 */
#include "accounts/registers/AccountChoice.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "accounts/registers/register_accounts.h"
#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/leave_check.h"

namespace accounts::registers {

namespace {

void Tell(const QString& text, const QString& title) {
    platform::MsgBox(text, platform::vbInformation, title);
}

}  // namespace

AccountChoice::AccountChoice(const AccountChoiceSetting& setting, QWidget* parent)
    : QGroupBox(setting.caption, parent), setting_(setting) {
    setObjectName(QLatin1String(setting.frame));
    code = new QLineEdit(this);
    code->setObjectName(QLatin1String(setting.code));
    name = new QComboBox(this);
    name->setObjectName(QLatin1String(setting.name));
    name->setEditable(true);
    name->setInsertPolicy(QComboBox::NoInsert);
    auto* grid = new QGridLayout(this);
    if (setting.all) {
        optAll = new QRadioButton(QStringLiteral("All"), this);
        optAll->setObjectName(QLatin1String(setting.all));
        optSelected = new QRadioButton(QStringLiteral("Selected"), this);
        optSelected->setObjectName(QLatin1String(setting.selected));
        grid->addWidget(optAll, 0, 0);
        grid->addWidget(optSelected, 0, 1);
        // setChecked does not emit clicked, so All_Click does not run here, and the lines below
        // put the boxes into their starting state by hand.
        optAll->setChecked(true);
        code->setEnabled(false);
        name->setEnabled(false);
        if (setting.allResets) name->setEditText(QStringLiteral("All"));
        connect(optAll, &QRadioButton::clicked, this, &AccountChoice::All_Click);
        connect(optSelected, &QRadioButton::clicked, this, &AccountChoice::Selected_Click);
    } else {
        FillList();
    }
    grid->addWidget(new QLabel(setting.label, this), 1, 0);
    grid->addWidget(code, 1, 1);
    grid->addWidget(name, 1, 2);
    grid->setColumnStretch(2, 1);
    code->installEventFilter(this);
    platform::ValidateOnLeave(code, [this] { return code_Validate(); });
    platform::ValidateOnLeave(name, [this] { return name_Validate(); });
}

bool AccountChoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code && event->type() == QEvent::FocusIn) core::SelAllText(code);
    // The event is passed on, as the code box still needs it to take the focus.
    return QGroupBox::eventFilter(watched, event);
}

bool AccountChoice::allChosen() const {
    return optAll && optAll->isChecked();
}

bool AccountChoice::complete() const {
    return !code->text().isEmpty() && !name->currentText().isEmpty();
}

// All is tested first, since the code box may still hold a text when allResets is off. An empty
// code is not caught here; complete() tells whether both boxes are filled.
std::optional<qint32> AccountChoice::chosen() const {
    if (allChosen()) return std::nullopt;
    return CodeValue(code->text());
}

QString AccountChoice::shownName() const {
    return name->currentText();
}

void AccountChoice::All_Click() {
    if (!setting_.allResets) return;
    code->clear();
    code->setEnabled(false);
    name->setEditText(QStringLiteral("All"));
    name->setEnabled(false);
}

// The old code goes because the refilled list starts with no name chosen.
void AccountChoice::Selected_Click() {
    code->clear();
    code->setEnabled(true);
    name->setEnabled(true);
    FillList();
}

void AccountChoice::FillList() {
    // Refilling changes the current item and the text several times; listeners on the list are
    // spared these steps. The index is then set to -1 because the first item added would otherwise
    // be current.
    const QSignalBlocker quiet(name);
    name->clear();
    name->addItems(AccountNamesOf(core::ctx().intNewId, setting_.listTypes));
    name->setCurrentIndex(-1);
    name->setEditText(QString());
}

// Returns true on every path, so a wrong code brings a message but does not hold the focus. The
// test for digits comes before CodeValue turns the text into a number.
bool AccountChoice::code_Validate() {
    const QString text = code->text();
    if (text.isEmpty()) {
        name->setEditText(QString());
        return true;
    }
    if (!IsNumericCode(text)) {
        Tell(QStringLiteral("Please enter the numeric code."),
             QStringLiteral("Validation message"));
        return true;
    }
    // Limited to codeTypes, unlike the search by name in name_Validate: an account of another type
    // can be found by its name and yet not by its code.
    const QString found =
        AccountNameOfCode(core::ctx().intNewId, CodeValue(text), setting_.codeTypes);
    const QSignalBlocker quiet(name);
    name->setEditText(found);
    if (found.isEmpty())
        Tell(QStringLiteral("Could not find name corresponding to ") + text,
             QStringLiteral("Information"));
    return true;
}

bool AccountChoice::name_Validate() {
    const QString text = name->currentText();
    if (text.isEmpty()) {
        code->clear();
        return true;
    }
    const qint32 id = AccountIdOfName(core::ctx().intNewId, text);
    // Only an id above 0 counts as found; otherwise the code is emptied, so that no earlier
    // account's code stays beside the unknown name.
    code->setText(id > 0 ? QString::number(id) : QString());
    if (id <= 0) Tell(QStringLiteral("Could not find name ") + text, QStringLiteral("Information"));
    return true;
}

}  // namespace accounts::registers
