/*
 * Builds a modal entry dialog and runs the checks on its boxes. A derived dialog adds its rows and
 * registers checks; a focus-out then reaches eventFilter, which runs the check, and a failed one
 * ends in refuse. The checking_ flag keeps the focus changes of a refusal from starting another
 * check. The hidden label holds the id of the record being edited: tellSaved writes it and
 * editedId reads it.
 */
#include "core/ui/entry_dialog_frame.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_checks.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace core {

EntryDialogFrame::EntryDialogFrame(const EntryDialogLayout& layout, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QString::fromLatin1(layout.objectName));
    setWindowTitle(QString::fromLatin1(layout.title));
    if (layout.fixedSize) setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    idLabel_ = new QLabel(this);
    idLabel_->setObjectName(QString::fromLatin1(layout.idLabelName));
    idLabel_->hide();
    const char* captions[] = {"&Save", "&Cancel"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // Push buttons in a QDialog are auto-default, so without this Enter in a box could press
        // Save.
        if (!layout.buttonsTakeEnter) Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
    }
    form_ = new QFormLayout;
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(form_);
    whole->addLayout(buttons);
    if (layout.enterAsTab) platform::InstallEnterAsTab(this);
    connect(Command1[0], &QPushButton::clicked, this, [this] { save(); });
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    const QRect& at = layout.geometry;
    platform::SetTwipsGeometry(this, at.x(), at.y(), at.width(), at.height());
}

qint32 EntryDialogFrame::editedId() const {
    // The empty label of a new record converts to 0, so 0 here means that there is no id yet.
    return idLabel_->text().toInt();
}

void EntryDialogFrame::addRow(const QString& caption, QWidget* box) {
    form_->addRow(caption, box);
    // The boxes come before Save and Cancel in tab order, as on the form.
    setTabOrder(box, Command1[0]);
    // Putting Save behind the new box leaves Cancel where it was, so Cancel has to be moved after
    // Save again. With rows A and B added in turn, the order ends as A, B, Save, Cancel.
    setTabOrder(Command1[0], Command1[1]);
}

void EntryDialogFrame::showFailure(const QString& tag, const platform::db::DbError& error) {
    if (TellControlCharacterRefusal(error)) return;
    ShowInfoError(tag, error);
}

void EntryDialogFrame::checkOnLeaving(QLineEdit* box, std::function<void()> check) {
    // A box can be registered more than once; eventFilter runs its checks in the order they were
    // added.
    leaveChecks_.append({box, std::move(check)});
    box->installEventFilter(this);
}

void EntryDialogFrame::refuse(const QString& text, QWidget* box) {
    // Set before the message opens: the message takes the focus from the box, and that focus-out
    // would run the same check again while its refusal is still being told.
    checking_ = true;
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation Message"));
    box->setFocus();
    checking_ = false;
}

bool EntryDialogFrame::checkFree(QLineEdit* box,
                                 const std::function<platform::db::Result(bool*)>& lookUp,
                                 const QString& message) {
    bool taken = false;
    // A failed look-up counts as not free, but the text stays in the box, as nothing is known
    // against it.
    if (const auto read = lookUp(&taken); !read) {
        showFailure(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    if (!taken) return true;
    // Emptied before the refusal, since eventFilter skips empty boxes: the user can then leave the
    // box without being told a second time.
    box->clear();
    refuse(message, box);
    return false;
}

void EntryDialogFrame::tellSaved(qint64 id, const QString& text) {
    idLabel_->setText(QString::number(id));
    platform::MsgBox(text, platform::vbInformation);
}

bool EntryDialogFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !checking_) {
        for (const auto& [box, check] : leaveChecks_)
            if (watched == box && !box->text().isEmpty()) check();
    }
    return QDialog::eventFilter(watched, event);
}

void EntryDialogFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (firstBox_) firstBox_->setFocus();
}

}  // namespace core
