/*
 * Builds the shared body of a search dialog, a list above a row of two buttons, and hands the list
 * and buttons back for the caller to fill and connect. The dialog owns all of them.
 */
#include "core/ui/search_list.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/twips.h"

namespace core {

QTreeWidget* BuildSearchList(QDialog* dialog, const QStringList& headers, int firstHidden,
                             QPushButton* (&cmdDoc)[2]) {
    auto* list = new QTreeWidget(dialog);
    list->setObjectName(QStringLiteral("lvwDoc"));
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels(headers);
    list->setColumnWidth(0, platform::TwipsToPixels(2500));
    list->setColumnWidth(1, platform::TwipsToPixels(1500));
    // Runs after the labels, which create the columns: with four headers and firstHidden 2,
    // columns 2 and 3 are hidden; a firstHidden of 4 hides none.
    for (int c = firstHidden; c < headers.size(); ++c) list->setColumnHidden(c, true);
    list->header()->setSectionsClickable(true);
    const char* captions[] = {"&Ok", "&Cancel"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        cmdDoc[i] = new QPushButton(QString::fromLatin1(captions[i]), dialog);
        cmdDoc[i]->setObjectName(QStringLiteral("cmdDoc(%1)").arg(i));
        // Otherwise Enter pressed in the list could click a button, as QDialog makes its push
        // buttons auto-default.
        cmdDoc[i]->setAutoDefault(false);
        buttons->addWidget(cmdDoc[i]);
    }
    // Installs itself on the dialog, which must not have a layout yet.
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    QObject::connect(cmdDoc[1], &QPushButton::clicked, dialog, &QDialog::reject);
    return list;
}

}  // namespace core
