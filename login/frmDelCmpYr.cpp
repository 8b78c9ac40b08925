/*
 * Shows the register's companies and their years in a tree and deletes the one the user last
 * touched. The tree's signals all end in rememberNode, which keeps the node's key and, for a year,
 * its company's key. cmdDelete_Click asks for confirmation, turns those two keys into ids and
 * hands them to RemoveCompanyOrYear. Only after a successful removal are the keys cleared, the
 * screen closed and the main window's status panels emptied; a failure leaves the screen open with
 * its selection.
 */
#include "login/frmDelCmpYr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "login/MDIOrvane24.h"
#include "login/company_removal.h"
#include "login/company_selection.h"
#include "login/company_tree.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

namespace {

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void reportFailure(const platform::db::Result& failed) {
    platform::ErrorBox(QStringLiteral("The Company / Year could not be deleted; nothing was "
                                      "removed.\r\n\r\n") +
                           failed.error().description,
                       platform::vbCritical + platform::vbOKOnly, QStringLiteral("Information"));
}

// The removal itself has succeeded by now. notDeleted names year files that stayed behind, so a
// non-empty list changes the message to a warning but does not turn the result into a failure.
void reportDone(const CompanyRemoval& removal) {
    if (removal.notDeleted.isEmpty()) {
        platform::MsgBox(QStringLiteral("Company / Year Deleted."),
                         platform::vbInformation + platform::vbOKOnly,
                         QStringLiteral("Information"));
        return;
    }
    platform::ErrorBox(QStringLiteral("Company / Year Deleted.\r\n\r\nThese year files could not "
                                      "be deleted from the program folder: ") +
                           removal.notDeleted.join(QStringLiteral(", ")),
                       platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Information"));
}

}  // namespace

frmDelCmpYr::frmDelCmpYr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDelCmpYr"));
    setWindowTitle(QStringLiteral("Delete Company / Year"));
    TvwNewOld = new QTreeWidget(this);
    TvwNewOld->setObjectName(QStringLiteral("TvwNewOld"));
    TvwNewOld->setHeaderHidden(true);
    cmdDelete = makeButton(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), this);
    cmdClose = makeButton(QStringLiteral("cmdClose"), QStringLiteral("C&lose"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TvwNewOld);
    layout->addLayout(buttons);

    connect(TvwNewOld, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* n) { rememberNode(n); });
    // Covers moves made with the keyboard, which send no click. The signal's second argument, the
    // previous item, is not needed, and the first is null when the tree loses its current item.
    connect(TvwNewOld, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* n) { rememberNode(n); });
    // Collapsing a node counts as choosing it, even when another node is the current one.
    connect(TvwNewOld, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* n) { rememberNode(n); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 1300, 7590, 4920);
}

// The tree is read again whenever the screen is shown, so companies or years added meanwhile
// appear.
void frmDelCmpYr::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmDelCmpYr::Form_Activate() {
    const auto companies = ReadCompanyTree();
    // When the read gives no value, the tree is filled from an empty list instead.
    FillCompanyTree(TvwNewOld, companies.value_or(QList<CompanyEntry>{}), false);
}

void frmDelCmpYr::rememberNode(QTreeWidgetItem* node) {
    // Without a node the keys keep their last values.
    if (!node) return;
    key_ = NodeKey(node);
    // A company stands at the top level and has no parent, so its parentKey_ is empty.
    // cmdDelete_Click needs the parent's key only for a year.
    parentKey_ = node->parent() ? NodeKey(node->parent()) : QString();
}

void frmDelCmpYr::cmdDelete_Click() {
    if (key_.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please select Company / year to delete."),
                         platform::vbInformation + platform::vbOKOnly,
                         QStringLiteral("Validation Message"));
        return;
    }
    if (platform::MsgBox(QStringLiteral("Are you sure to delete the Company / Year."),
                         platform::vbYesNo + platform::vbQuestion) != platform::vbYes)
        return;
    // The ids are those of the node the user last clicked or collapsed, so
    // that what is removed is always the node named, never a mix of two.
    const bool year = key_.startsWith(QLatin1Char('O'));
    // A key beginning with "O" belongs to a year: the company id then comes from the parent's key
    // and the year id from the node's own. Any other key is a company's own, and goes out with
    // year id 0.
    const qint16 newId = IdOfNodeKey(year ? parentKey_ : key_);
    const qint16 oldId = year ? IdOfNodeKey(key_) : 0;
    const CompanyRemoval removal = RemoveCompanyOrYear(newId, oldId);
    if (!removal.saved) {
        reportFailure(removal.saved);
        return;
    }
    // Forgets the removed node, so that another press of Delete asks for a new selection instead
    // of reusing its ids.
    key_.clear();
    parentKey_.clear();
    reportDone(removal);
    closeScreen();
    afterRemoval();
}

// Does nothing without a main window. logOutRights is an optional hook and is tested before the
// call; the two status panels are emptied either way.
void frmDelCmpYr::afterRemoval() {
    MDIOrvane24* main = MDIOrvane24::instance();
    if (!main) return;
    if (main->logOutRights) main->logOutRights(main);
    main->StatusPanel1()->clear();
    main->StatusPanel2()->clear();
}

// Inside an MDI area the parent is the QMdiSubWindow frame, and that frame is what has to close.
// Standing alone, the screen closes itself.
void frmDelCmpYr::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
