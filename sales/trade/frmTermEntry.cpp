/*
 * Edits one term name in a dialog and refuses a name that is already in use. The constructor sets
 * up the box with its checks and then loads the term, if an id was given. SaveTerm checks for an
 * empty name, then for a taken one, and closes the dialog only once the term is stored.
 */
#include "sales/trade/frmTermEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "masters/products/text_boxes.h"
#include "sales/trade/term_records.h"

namespace sales::trade {

frmTermEntry::frmTermEntry(const QString& termId, QWidget* parent)
    : EntryDialogFrame({.objectName = "frmTermEntry",
                        .title = "Add/Edit Term Entry",
                        .idLabelName = "lblTerm1Id",
                        .geometry = QRect(3200, 3500, 5520, 1785)},
                       parent) {
    lblTerm1Id = idLabel();
    txtTerm = new QLineEdit(this);
    txtTerm->setObjectName(QStringLiteral("txtTerm"));
    txtTerm->setMaxLength(255);
    addRow(QStringLiteral("Term Name :"), txtTerm);
    products::RefuseApostrophe(txtTerm);
    products::SelectAllOnEntry(txtTerm);
    checkOnLeaving(txtTerm, [this] { CheckTaken(); });
    setFirstBox(txtTerm);
    // Comes last because it writes to the label and the box created above.
    Form_Load(termId);
}

void frmTermEntry::Form_Load(const QString& termId) {
    lblTerm1Id->setText(termId);
    // A new term has nothing to read, so the box stays empty.
    if (termId.isEmpty()) return;
    TermRow row;
    bool found = false;
    if (const auto read = ReadTerm(termId.toInt(), &row, &found); !read) {
        showFailure(QStringLiteral("(Reading) "), read.error());
        return;
    }
    if (found) txtTerm->setText(row.termName);
}

// A name another term has (its own is excluded) is refused and emptied.
bool frmTermEntry::CheckTaken() {
    return checkFree(
        txtTerm,
        [this](bool* taken) { return IsTermNameTaken(txtTerm->text(), editedId(), taken); },
        QStringLiteral("Term Name already exist"));
}

void frmTermEntry::SaveTerm() {
    if (txtTerm->text().isEmpty()) {
        refuse(QStringLiteral("Enter Term Name."), txtTerm);
        return;
    }
    // Checked again although leaving the box checks too: the name may have been taken by someone
    // else since then.
    if (!CheckTaken()) return;
    TermRow row{editedId(), txtTerm->text()};
    // The qualified name is needed, as plain SaveTerm would find this member function instead of
    // the free one.
    if (const auto saved = sales::trade::SaveTerm(row, core::ctx().intLocId); !saved) {
        // Rolled back: nothing of the term is stored.
        showFailure(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    tellSaved(row.termId, QStringLiteral("Term Entry Saved."));
    txtTerm->setReadOnly(true);
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace sales::trade
