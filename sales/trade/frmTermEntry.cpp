#include "sales/trade/frmTermEntry.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "sales/trade/term_records.h"

namespace sales::trade {

using platform::MsgBox;

namespace {
const QString kValidation = QStringLiteral("Validation Message");
}  // namespace

frmTermEntry::frmTermEntry(const QString& termId, QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load(termId);
}

void frmTermEntry::buildControls() {
    setObjectName(QStringLiteral("frmTermEntry"));
    setWindowTitle(QStringLiteral("Add/Edit Term Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    txtTerm = new QLineEdit(this);
    txtTerm->setObjectName(QStringLiteral("txtTerm"));
    txtTerm->setMaxLength(255);
    lblTerm1Id = new QLabel(this);
    lblTerm1Id->setObjectName(QStringLiteral("lblTerm1Id"));
    lblTerm1Id->hide();
    const char* captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Command1[i]->setAutoDefault(false);
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Term Name :"), txtTerm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    products::RefuseApostrophe(txtTerm);
    products::SelectAllOnEntry(txtTerm);
    txtTerm->installEventFilter(this);
    connect(Command1[0], &QPushButton::clicked, this, &frmTermEntry::SaveTerm);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::reject);
    platform::SetTwipsGeometry(this, 3200, 3500, 5520, 1785);
}

void frmTermEntry::Form_Load(const QString& termId) {
    lblTerm1Id->setText(termId);
    if (termId.isEmpty()) return;
    TermRow row;
    bool found = false;
    if (const auto read = ReadTerm(termId.toInt(), &row, &found); !read) {
        core::ShowInfoError(QStringLiteral("(Reading) "), read.error());
        return;
    }
    if (found) txtTerm->setText(row.termName);
}

void frmTermEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtTerm->setFocus();
}

bool frmTermEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTerm && event->type() == QEvent::FocusOut && !checking_ &&
        !txtTerm->text().isEmpty())
        CheckTaken();
    return QDialog::eventFilter(watched, event);
}

// A name another term has (its own is excluded) is refused and emptied.
bool frmTermEntry::CheckTaken() {
    bool taken = false;
    if (const auto read = IsTermNameTaken(txtTerm->text(), lblTerm1Id->text().toInt(), &taken);
        !read) {
        core::ShowInfoError(QStringLiteral("(Validating) "), read.error());
        return false;
    }
    if (!taken) return true;
    checking_ = true;
    MsgBox(QStringLiteral("Term Name already exist"), platform::vbInformation, kValidation);
    txtTerm->clear();
    txtTerm->setFocus();
    checking_ = false;
    return false;
}

void frmTermEntry::SaveTerm() {
    if (txtTerm->text().isEmpty()) {
        checking_ = true;
        MsgBox(QStringLiteral("Enter Term Name."), platform::vbInformation, kValidation);
        txtTerm->setFocus();
        checking_ = false;
        return;
    }
    if (!CheckTaken()) return;
    TermRow row{lblTerm1Id->text().toInt(), txtTerm->text()};
    if (const auto saved = sales::trade::SaveTerm(row, core::ctx().intLocId); !saved) {
        // Rolled back: nothing of the term is stored.
        core::ShowInfoError(QStringLiteral("(Saving) "), saved.error());
        return;
    }
    lblTerm1Id->setText(QString::number(row.termId));
    MsgBox(QStringLiteral("Term Entry Saved."), platform::vbInformation);
    txtTerm->setReadOnly(true);
    Command1[0]->setEnabled(false);
    accept();
}

}  // namespace sales::trade
