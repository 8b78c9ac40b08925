/*
 * Collects the name, short name, code and password of a user and saves them for the open company.
 * The frame class supplies the window and its buttons, and this class fills in loading, checking,
 * saving and the telling of failures. save takes its checks in turn and stops at the first
 * refusal, so nothing is written until all have passed.
 */
#include "login/frmUserEntry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/name_checks.h"
#include "login/user_master.h"
#include "platform/msgbox.h"

namespace login {

using platform::MsgBox;

namespace {

QLineEdit* NewBox(QWidget* parent, const char* name, bool masked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The limit holds for text set by the program too: setText cuts anything beyond 50 characters.
    box->setMaxLength(50);
    if (masked) box->setEchoMode(QLineEdit::Password);
    return box;
}

}  // namespace

frmUserEntry::frmUserEntry(const QString& termId, QWidget* parent)
    : EntryDialogFrame({.objectName = "frmUserEntry",
                        .title = "Add/Edit User Entry",
                        .idLabelName = "lblTerm1Id",
                        .geometry = QRect(3500, 3500, 5670, 3105),
                        .fixedSize = false,
                        .buttonsTakeEnter = true},
                       parent) {
    buildControls();
    Form_Load(termId);
}

void frmUserEntry::buildControls() {
    lblTerm1Id = idLabel();
    txtName = NewBox(this, "txtName", false);
    txtSName = NewBox(this, "txtSName", false);
    txtCode = NewBox(this, "txtCode", false);
    txtPass = NewBox(this, "txtPass", true);
    txtConfirmPass = NewBox(this, "txtConfirmPass", true);
    addRow(QStringLiteral("Name :"), txtName);
    addRow(QStringLiteral("Short Name :"), txtSName);
    addRow(QStringLiteral("User Code :"), txtCode);
    addRow(QStringLiteral("Passward:"), txtPass);
    addRow(QStringLiteral("Confirm Passward"), txtConfirmPass);
    checkOnLeaving(txtName, [this] {
        // save disables this button just before it closes the dialog, so leaving the box after a
        // save does not start another check.
        if (Command1[0]->isEnabled()) CheckName();
    });
}

void frmUserEntry::Form_Load(const QString& termId) {
    lblTerm1Id->setText(termId);
    // An empty id means a new user, whose boxes stay blank.
    if (termId.isEmpty()) return;
    UserRow row;
    bool found = false;
    if (const auto read = ReadUser(static_cast<qint16>(termId.toInt()), &row, &found); !read) {
        showFailure(QStringLiteral("(Reading) "), read.error());
        return;
    }
    // The stored password is a hash: the boxes stay empty.
    txtCode->setText(row.userCode);
    txtName->setText(row.userName);
    txtSName->setText(row.userSName);
}

// Failures are told in a critical box: a check's under the validation
// title, any other under the window's.
void frmUserEntry::showFailure(const QString& tag, const platform::db::DbError& error) {
    if (core::TellControlCharacterRefusal(error)) return;
    // The tag's exact text picks the title, trailing space included, so callers must spell it the
    // same way.
    const bool checking = tag == QStringLiteral("(Validating) ");
    platform::ErrorBox(error.description, platform::vbCritical,
                       checking ? QStringLiteral("Validation Message") : windowTitle());
}

bool frmUserEntry::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key press before the edit box sees it.
    if (watched == txtName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QStringLiteral("'"))
        return true;  // apostrophes are not taken in a user's name
    return EntryDialogFrame::eventFilter(watched, event);
}

// The field travels as an int, which keeps UserField out of the header, and is cast back for the
// lookup. The edited id goes along with the value, which lets the lookup leave out the user's own
// row.
bool frmUserEntry::CheckTaken(QLineEdit* box, int field, const QString& message) {
    return checkFree(
        box,
        [box, field, this](bool* taken) {
            return IsUserValueTaken(static_cast<UserField>(field), box->text(),
                                    static_cast<qint16>(editedId()), taken);
        },
        message);
}

bool frmUserEntry::CheckName() {
    return CheckTaken(txtName, static_cast<int>(UserField::Name),
                      QStringLiteral("User Name already exist"));
}

void frmUserEntry::save() {
    if (txtName->text().isEmpty()) {
        refuse(QStringLiteral("Enter User Name."), txtName);
        return;
    }
    if (!CheckName()) return;
    if (!CheckTaken(txtCode, static_cast<int>(UserField::Code),
                    QStringLiteral("User Code already exist")))
        return;
    if (!CheckTaken(txtSName, static_cast<int>(UserField::ShortName),
                    QStringLiteral("User Short Name already exist")))
        return;
    // Two empty boxes count as equal and pass; keepPassword below then settles what an empty
    // password means.
    if (txtPass->text() != txtConfirmPass->text()) {
        MsgBox(QStringLiteral("The Passward does not match the Confirm Passward, please reenter."),
               platform::vbInformation, QStringLiteral("Validation message"));
        txtPass->setFocus();
        return;
    }
    UserEntry entry;
    entry.userId = static_cast<qint16>(editedId());
    entry.userCode = txtCode->text();
    entry.userName = txtName->text();
    entry.userSName = txtSName->text();
    entry.password = txtPass->text();
    // User 7 with empty boxes gives true and keeps the stored password. User 7 with "abc" gives
    // false, and so does a new user, whose id is 0, since there is no earlier password to keep.
    entry.keepPassword = entry.userId != 0 && entry.password.isEmpty();
    qint16 savedId = 0;
    if (const auto saved = SaveUser(entry, core::ctx().intNewId, &savedId); !saved) {
        showFailure(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    tellSaved(savedId, QStringLiteral("User Entry Saved."));
    // The entry is locked once it is stored, so the same dialog cannot save it a second time as a
    // new user.
    txtName->setReadOnly(true);
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace login
