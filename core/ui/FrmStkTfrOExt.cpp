/*
 * Lets the user choose a folder and a file name and records whether the dialog was used or quit.
 * The drive list, the folder list and the folder box all lead to SetFolder, which keeps the
 * accepted folder in listFolder_ and brings the three widgets into line with it. Nothing is
 * written to disk here: the result is left in the widgets, and Export only closes the dialog.
 */
#include "core/ui/FrmStkTfrOExt.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/clock.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace core {

using platform::Named;

namespace {

// One function object serves all instances of the dialog. It starts empty and is returned by
// reference, so that setResponder can replace it in place.
FrmStkTfrOExt::Responder& responder() {
    static FrmStkTfrOExt::Responder answer;
    return answer;
}

const QString kParent = QStringLiteral("..");

}  // namespace

FrmStkTfrOExt::FrmStkTfrOExt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmStkTfrOExt"));
    setWindowTitle(QStringLiteral("Export To File"));
    setModal(true);
    platform::SetTwipsGeometry(this, 3630, 1575, 5055, 5100);
    ExtDrive = Named(new QComboBox(this), "ExtDrive");
    ExtDir = Named(new QListWidget(this), "ExtDir");
    TxtPatName = Named(new QLineEdit(this), "TxtPatName");
    txtFileName = Named(new QLineEdit(this), "txtFileName");
    CmdExport = Named(new QPushButton(QStringLiteral("&Export"), this), "CmdExport");
    CmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "CmdClose");
    for (const QFileInfo& drive : QDir::drives()) ExtDrive->addItem(drive.absoluteFilePath());

    auto* grid = new QGridLayout(this);
    grid->addWidget(ExtDrive, 0, 0, 1, 2);
    grid->addWidget(ExtDir, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Path Name"), this), 2, 0);
    grid->addWidget(TxtPatName, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("File Name"), this), 3, 0);
    grid->addWidget(txtFileName, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdExport);
    buttons->addWidget(CmdClose);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(CmdExport, &QPushButton::clicked, this, &FrmStkTfrOExt::CmdExport_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmStkTfrOExt::CmdClose_Click);
    // activated is sent only for the user's own choice, so the setCurrentIndex in SetFolder does
    // not start this again.
    connect(ExtDrive, &QComboBox::activated, this,
            [this](int index) { SetFolder(ExtDrive->itemText(index)); });
    // The path is built before SetFolder runs, since refilling the list deletes the item. Choosing
    // ".." in /data/in gives /data/in/.., which SetFolder cleans to /data.
    connect(ExtDir, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        SetFolder(QDir(listFolder_).absoluteFilePath(item->text()));
    });
    TxtPatName->installEventFilter(this);

    // Load: today's default name, the program folder.
    txtFileName->setText(QStringLiteral("StkTfr-Main-") + Today().toString("dd-MM-yyyy"));
    // Has to follow the creation of the widgets and the drive entries, because it writes to the
    // folder box and both lists.
    SetFolder(platform::files::programFolder());
    blnExpCancel = false;
}

void FrmStkTfrOExt::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void FrmStkTfrOExt::ShowModal() {
    if (responder())
        responder()(*this);
    else
        exec();
}

bool FrmStkTfrOExt::SetFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.trimmed().isEmpty() || !info.isDir()) return false;
    // Kept absolute and cleaned, the form TxtPatName_LostFocus compares the typed text with.
    listFolder_ = QDir::cleanPath(info.absoluteFilePath());
    TxtPatName->setText(listFolder_);
    for (int i = 0; i < ExtDrive->count(); ++i)
        if (listFolder_.startsWith(QDir::cleanPath(ExtDrive->itemText(i))))
            ExtDrive->setCurrentIndex(i);
    fillFolderList();
    return true;
}

void FrmStkTfrOExt::fillFolderList() {
    ExtDir->clear();
    const QDir dir(listFolder_);
    // A root has no parent to go to; elsewhere ".." comes first, added by hand because the entry
    // filter below leaves it out.
    if (!dir.isRoot()) ExtDir->addItem(kParent);
    ExtDir->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void FrmStkTfrOExt::TxtPatName_LostFocus() {
    // The text is cleaned before comparing, so /data/in/ typed over /data/in counts as unchanged.
    if (QDir::cleanPath(TxtPatName->text()) == listFolder_) return;
    if (SetFolder(TxtPatName->text())) return;
    platform::MsgBox(QStringLiteral("The folder is not found."));
    TxtPatName->setText(listFolder_);
}

bool FrmStkTfrOExt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtPatName && event->type() == QEvent::FocusOut && !closing_)
        TxtPatName_LostFocus();
    // Passed on, so the box still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

void FrmStkTfrOExt::CmdExport_Click() {
    // Set before the dialog hides, so that the folder box losing focus then does not run the
    // folder check and show its message.
    closing_ = true;
    accept();
}

void FrmStkTfrOExt::CmdClose_Click() {
    if (platform::MsgBox(QStringLiteral("Are you sure to Quit?"),
                         platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2) !=
        platform::vbYes)
        return;
    blnExpCancel = true;
    closing_ = true;
    QDialog::reject();
}

// Closing the window otherwise (its close box, Escape) quits it as Close does,
// without the question.
void FrmStkTfrOExt::reject() {
    blnExpCancel = true;
    closing_ = true;
    QDialog::reject();
}

}  // namespace core
