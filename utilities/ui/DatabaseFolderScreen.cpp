/*
 * Builds a folder chooser from a drive box and a tree over the file system, and leaves the work
 * itself to the derived screen. Picking a drive moves the root of the tree; the run button passes
 * the folder chosen there to the virtual run(). A derived screen can wrap its long work in
 * whileWaiting, which keeps a message window up meanwhile.
 */
#include "utilities/ui/DatabaseFolderScreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "core/ui/form_helpers.h"
#include "login/frmMsg.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace utilities::ui {

DatabaseFolderScreen::DatabaseFolderScreen(const QString& objectName, const QString& title,
                                           const QString& heading, const QString& runCaption,
                                           QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    buildControls(heading, runCaption);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2000, 1000, 5595, 5295);
    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(cmdBackUp, &QPushButton::clicked, this, [this] { run(chosenFolder()); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    // The drive box was filled before its signal was connected, so the first drive has to be
    // applied by hand.
    Drive1_Change();
}

void DatabaseFolderScreen::buildControls(const QString& heading, const QString& runCaption) {
    Label1 = new QLabel(heading, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo& drive : QDir::drives()) Drive1->addItem(drive.absoluteFilePath());
    folders_ = new QFileSystemModel(this);
    // Files are not listed, so whatever is highlighted is a folder.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(folders_);
    // Column 0 is the name; size, type and date are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column) Dir1->hideColumn(column);
    cmdBackUp = new QPushButton(runCaption, this);
    cmdBackUp->setObjectName(QStringLiteral("cmdBackUp"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBackUp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);
    layout->addLayout(buttons);
}

// A drive that cannot be read leaves the list where it was.
void DatabaseFolderScreen::Drive1_Change() {
    const QString drive = Drive1->currentText();
    if (drive.isEmpty() || !QDir(drive).exists()) return;
    // setRootPath returns the index of the drive, which the tree needs to show that drive's
    // folders at its top level.
    Dir1->setRootIndex(folders_->setRootPath(drive));
}

QString DatabaseFolderScreen::chosenFolder() const {
    const QModelIndex current = Dir1->currentIndex();
    if (current.isValid()) return folders_->filePath(current);
    return folders_->rootPath();
}

void DatabaseFolderScreen::chooseFolder(const QString& folder) {
    // Drive1 is not moved along, so it may go on showing another drive than the folder's.
    const QModelIndex index = folders_->index(folder);
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
}

void DatabaseFolderScreen::whileWaiting(const QString& text, const std::function<void()>& fn) {
    // The pointer destroys the window when fn returns, and also when it throws.
    auto wait = std::make_unique<login::frmMsg>(this);
    wait->Label1->setText(text);
    wait->show();
    // fn blocks this thread, so the window must be painted before it starts. User input is held
    // back here, so that a click cannot start a second run in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fn();
}

}  // namespace utilities::ui
