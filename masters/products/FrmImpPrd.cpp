/*
 * Lets the user find a folder through a drive list and a folder tree, then imports from the
 * database file in it. Choosing a drive rebuilds the tree from a single root item, and a folder's
 * children are read the first time it is opened. Ok takes the chosen folder, finds the import
 * file, opens it on a private read-only connection and passes that connection's name to the import
 * the radio buttons select. drive_ follows the root on show; it restores the drive list after an
 * unreadable choice and stands in when no folder is selected.
 */
#include "masters/products/FrmImpPrd.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/progress_bar.h"
#include "masters/products/product_import.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// The item's text is only the folder's own name, so the full path is kept beside it under this
// role.
constexpr int kPathRole = Qt::UserRole;
// Set once the children have been asked for, so a folder found empty is not read a second time.
constexpr int kFilledRole = Qt::UserRole + 1;

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A folder item shows an expander until its sub folders are read.
QTreeWidgetItem* folderItem(const QString& path, const QString& text) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPathRole, path);
    // Without a forced expander an unread folder would look childless, the user could not open it,
    // and fillChildren would not run for it.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

}  // namespace

// The controls must exist before the defaults can be set. Products with groups is the import
// offered first.
FrmImpPrd::FrmImpPrd(QWidget* parent) : QWidget(parent) {
    buildControls();
    optPrd->setChecked(true);
    PgBar1->setValue(0);
    PgBar1->hide();
    for (const QFileInfo& root : QDir::drives()) Drive1->addItem(root.absoluteFilePath());
    // Filling the drive list does not emit activated, which Qt sends only for a user's choice, so
    // the first root is opened here by hand. With no drives the tree and drive_ stay empty.
    if (Drive1->count() > 0) showRoot(Drive1->itemText(0));
}

void FrmImpPrd::buildControls() {
    setObjectName(QStringLiteral("FrmImpPrd"));
    setWindowTitle(QStringLiteral("Import Products"));
    Frame1 = named(new QGroupBox(QStringLiteral("Import options"), this), "Frame1");
    optSupp = named(new QRadioButton(QStringLiteral("Import suppliers"), Frame1), "optSupp");
    optCust = named(new QRadioButton(QStringLiteral("Import customers"), Frame1), "optCust");
    optPrd =
        named(new QRadioButton(QStringLiteral("Import products with groups"), Frame1), "optPrd");
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* option : {optSupp, optCust, optPrd}) options->addWidget(option);
    Drive1 = named(new QComboBox(this), "Drive1");
    Dir1 = named(new QTreeWidget(this), "Dir1");
    Dir1->setHeaderHidden(true);
    PgBar1 = named(new QProgressBar(this), "PgBar1");
    CmdOk = named(new QPushButton(QStringLiteral("&Ok"), this), "CmdOk");
    CmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "CmdCancel");
    Label1 = named(new QLabel(this), "Label1");
    Label1->setWordWrap(true);
    Label1->setText(
        QStringLiteral("Before importing data you have to insert data into MS Access database "
                       "name ") +
        quoted(kImportFileName) +
        QStringLiteral(". Please insert data into this database and then start importing. ") +
        quoted(QStringLiteral("Brevant")) + QStringLiteral(" will search for ") +
        quoted(kImportFileName) + QStringLiteral(" in the location you selected above."));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Drive1);
    // Only the tree has a stretch factor, so it takes the height gained when the window grows.
    layout->addWidget(Dir1, 1);
    layout->addWidget(Label1);
    layout->addWidget(PgBar1);
    layout->addLayout(buttons);

    // activated does not fire on setCurrentText, so Drive1_Change and SelectFolder can correct the
    // list without starting another change.
    connect(Drive1, qOverload<int>(&QComboBox::activated), this, [this] { Drive1_Change(); });
    // itemExpanded comes for expansions made in code as well as by the user; showRoot relies on
    // that to get the first level read.
    connect(Dir1, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* folder) { fillChildren(folder); });
    connect(CmdOk, &QPushButton::clicked, this, [this] { CmdOk_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, &QWidget::close);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 500, 5580, 6750);
}

// A root that cannot be read (a drive not ready) leaves the list where it was.
void FrmImpPrd::Drive1_Change() {
    const QString root = Drive1->currentText();
    // Only showRoot changes drive_, so at this point it still names the previous root and can put
    // the list back.
    if (QDir(root).isReadable())
        showRoot(root);
    else
        Drive1->setCurrentText(drive_);
}

void FrmImpPrd::showRoot(const QString& root) {
    drive_ = root;
    Dir1->clear();
    // The stored path keeps Qt's forward slashes while the caption uses the platform's separators:
    // on Windows "C:/" is shown as "C:\".
    QTreeWidgetItem* top = folderItem(root, QDir::toNativeSeparators(root));
    Dir1->addTopLevelItem(top);
    // Expanding works only for an item already in the tree, so this follows addTopLevelItem. It
    // triggers fillChildren for the root.
    top->setExpanded(true);
}

// Called both by the expand signal and by childNamed, so it has to bear repetition. The flag ends
// a second call at once; otherwise the sub folders would be added twice.
void FrmImpPrd::fillChildren(QTreeWidgetItem* folder) {
    if (folder->data(0, kFilledRole).toBool()) return;
    folder->setData(0, kFilledRole, true);
    const QDir dir(folder->data(0, kPathRole).toString());
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // The child's path grows from its parent's: folder "C:/Data" and name "Shop" give
    // "C:/Data/Shop".
    for (const QString& name : names) folder->addChild(folderItem(dir.filePath(name), name));
    // With no sub folders the forced expander is dropped, so the item no longer offers to open.
    if (names.isEmpty())
        folder->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// Reads the children first, so it also works on a folder that was not opened yet. Names are
// compared exactly, case included; null means no such child.
QTreeWidgetItem* FrmImpPrd::childNamed(QTreeWidgetItem* folder, const QString& name) {
    fillChildren(folder);
    for (int i = 0; i < folder->childCount(); ++i)
        if (folder->child(i)->text(0) == name) return folder->child(i);
    return nullptr;
}

bool FrmImpPrd::SelectFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isDir()) return false;
    // Links and ".." are resolved first, because the tree is walked by plain folder names from the
    // root down.
    QString canonical = info.canonicalFilePath();
    // Of the roots that begin the path the longest wins. For "C:/Data/Shop" and the root "C:/",
    // the rest after three characters splits into "Data" and "Shop", the two steps of the walk
    // below.
    QString root;
    for (int i = 0; i < Drive1->count(); ++i)
        if (canonical.startsWith(Drive1->itemText(i)) && Drive1->itemText(i).size() > root.size())
            root = Drive1->itemText(i);
    // Reached when no listed root begins the path, as with a "//server/share" path beside plain
    // drive letters.
    if (root.isEmpty()) return false;
    // The tree is rebuilt only for another root, so folders already opened under the current one
    // stay open.
    if (root != drive_) {
        Drive1->setCurrentText(root);
        showRoot(root);
    }
    QTreeWidgetItem* folder = Dir1->topLevelItem(0);
    for (const QString& name :
         canonical.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Each parent is opened on the way down, so the folder finally selected can be seen.
        folder->setExpanded(true);
        folder = childNamed(folder, name);
        if (!folder) return false;
    }
    Dir1->setCurrentItem(folder);
    // ChosenFolder asks for the selected items, not the current one, so the selection is made
    // explicitly.
    folder->setSelected(true);
    return true;
}

QString FrmImpPrd::ChosenFolder() const {
    // The tree keeps Qt's default of a single selection, so the first item is the only one.
    const QList<QTreeWidgetItem*> selected = Dir1->selectedItems();
    if (!selected.isEmpty()) return selected.first()->data(0, kPathRole).toString();
    return drive_;
}

void FrmImpPrd::CmdOk_Click() {
    const QString source = ImportFileIn(ChosenFolder());
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("Database 'Import.mdb' not found in the Selected path."),
               platform::vbCritical, QStringLiteral("Validation Message"));
        return;
    }
    // The shop's own file is only read.
    db::PrivateConnection connection(source, db::OpenMode::ReadOnly);
    if (!connection.isOpen()) {
        core::ShowInfoError(QStringLiteral("(Import) "), connection.opened().error());
        return;
    }
    // The connection object is local to this method and so stays open while the import uses its
    // name. runImport has already reported a failure, which leaves only success to announce.
    if (!runImport(connection.name())) return;
    MsgBox(QStringLiteral("Data Imported succesfully."), platform::vbInformation,
           QStringLiteral("Message"));
}

// One import in one transaction: it is committed whole or nothing of it
// stays, and a failure says so.
bool FrmImpPrd::runImport(const QString& sourceCn) {
    const core::WorkingContext& c = core::ctx();
    PgBar1->setValue(0);
    const core::RowProgress progress = core::ui::BarProgress(PgBar1);
    db::Result imported;
    if (optPrd->isChecked())
        imported = ImportProducts(sourceCn, c.intNewId, c.intLocId, progress);
    else
        imported = ImportParties(sourceCn,
                                 optCust->isChecked() ? PartyKind::Customers : PartyKind::Suppliers,
                                 c.intNewId, c.intOldId, c.intLocId, progress);
    // A failure hides the bar whichever import ran; after success that depends on the kind.
    if (!imported) {
        PgBar1->hide();
        platform::ErrorBox(QStringLiteral("(Import) ") + imported.error().description +
                               QLatin1Char(' ') + QString::number(imported.error().number) +
                               QStringLiteral("\r\n\r\nNothing has been imported."),
                           platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    // The product import hides its bar when done; the account imports
    // leave it showing.
    if (optPrd->isChecked()) PgBar1->hide();
    return true;
}

}  // namespace products
