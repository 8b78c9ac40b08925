/*
 * Builds the picker of companies and years, fills its tree and tells which year was chosen. Each
 * node carries a key, a letter and an id, apart from its visible text; the picker hands the key of
 * the node last touched to the caller's remember function. The caller keeps that key and gives it
 * back to ChosenYearNode, which weighs it against the tree's current node. The OK and Cancel
 * buttons are created here but connected to nothing, so their actions are left to the caller.
 */
#include "login/company_tree.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace login {

namespace vb = platform::vb;

namespace {

// Keys live in the item's user data, so the wording of a node can change without affecting how its
// id is found.
constexpr int kKeyRole = Qt::UserRole;

QString displayDate(const QDate& date) {
    return vb::FormatDate(date, QStringLiteral("dd/MMM/yyyy"));
}

// The tree at least as wide as its longest company or year, folded or not,
// so that no name or date is cut short.
void fitColumnToItems(QTreeWidget* tree) {
    const QFontMetrics metrics = tree->fontMetrics();
    // Qt's common style insets an item's text by this margin plus one pixel on either side.
    const int textMargins =
        2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    int widest = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* company = tree->topLevelItem(i);
        // A company is indented by one level and its years by two. Children are measured even
        // while folded, so unfolding a company later needs no new width.
        widest = qMax(widest, tree->indentation() + metrics.horizontalAdvance(company->text(0)));
        for (int j = 0; j < company->childCount(); ++j)
            widest = qMax(widest, 2 * tree->indentation() +
                                      metrics.horizontalAdvance(company->child(j)->text(0)));
    }
    // Room for the vertical scroll bar is always included, or its appearance would cover the end
    // of the widest line.
    const int scrollBar = tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    tree->setMinimumWidth(widest + textMargins + 2 * tree->frameWidth() + scrollBar);
}

}  // namespace

void FillCompanyTree(QTreeWidget* tree, const QList<CompanyEntry>& companies, bool withIds) {
    tree->clear();
    for (const CompanyEntry& entry : companies) {
        auto* company = new QTreeWidgetItem(tree);
        company->setData(0, kKeyRole, QStringLiteral("N") + QString::number(entry.newId));
        company->setText(0, withIds ? entry.name + QStringLiteral(" (") +
                                          QString::number(entry.newId) + QLatin1Char(')')
                                    : entry.name);
        for (const YearEntry& entryYear : entry.years) {
            auto* year = new QTreeWidgetItem(company);
            year->setData(0, kKeyRole, QStringLiteral("O") + QString::number(entryYear.oldId));
            year->setText(0, QStringLiteral("From   ") + displayDate(entryYear.from) +
                                 QStringLiteral("  To  ") + displayDate(entryYear.to));
        }
    }
    // Measures the finished items, so it has to come after the loop.
    fitColumnToItems(tree);
}

// The screen becomes the parent of the controls and so owns them. It must not have a layout yet,
// since a widget accepts only one.
CompanyPickerControls BuildCompanyPicker(QWidget* screen,
                                         const std::function<void(const QString&)>& remember) {
    CompanyPickerControls controls;
    controls.tree = new QTreeWidget(screen);
    controls.tree->setObjectName(QStringLiteral("TvwNewOld"));
    controls.tree->setHeaderHidden(true);
    controls.ok = new QPushButton(QStringLiteral("OK"), screen);
    controls.ok->setObjectName(QStringLiteral("cmdOk"));
    controls.cancel = new QPushButton(QStringLiteral("Cancel"), screen);
    controls.cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(controls.ok);
    buttons->addWidget(controls.cancel);
    auto* layout = new QVBoxLayout(screen);
    layout->addWidget(controls.tree);
    layout->addLayout(buttons);
    // The function is captured by copy and may outlive the caller's own. A null node, as when the
    // tree is cleared, is ignored, so the key remembered before stays.
    auto rememberNode = [remember](QTreeWidgetItem* node) {
        if (node) remember(NodeKey(node));
    };
    // Three signals are needed: a click reports a node that is already current, the change of
    // current item covers the keyboard, and a collapse reports the company although the current
    // item may still be a year inside it.
    QObject::connect(controls.tree, &QTreeWidget::itemClicked, screen, rememberNode);
    QObject::connect(controls.tree, &QTreeWidget::currentItemChanged, screen, rememberNode);
    QObject::connect(controls.tree, &QTreeWidget::itemCollapsed, screen, rememberNode);
    return controls;
}

QTreeWidgetItem* ChosenYearNode(const QString& rememberedKey, QTreeWidget* tree) {
    QTreeWidgetItem* year = tree->currentItem();
    // Neither test is enough alone. After company 1 is collapsed the key is "N1" while the current
    // node may be a hidden year, and after a refill the old key may be "O12" with no current node;
    // both end in the message.
    if (!rememberedKey.isEmpty() && !rememberedKey.startsWith(QLatin1Char('N')) && year &&
        year->parent())
        return year;
    platform::MsgBox(QStringLiteral("Please select year."),
                     platform::vbInformation + platform::vbOKOnly,
                     QStringLiteral("Validation Message"));
    return nullptr;
}

QString NodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// The letter is skipped unread, so "N12" and "O12" both give 12 and the caller must know which
// kind of key it holds.
qint16 IdOfNodeKey(const QString& key) {
    return static_cast<qint16>(vb::Val(vb::Mid(key, 2)));
}

}  // namespace login
