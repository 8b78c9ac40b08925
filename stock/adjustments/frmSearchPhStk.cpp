/*
 * Lists the dates read by ReadPhysDates in a single column and copies the picked one into the date
 * picker given to the constructor. The constructor builds the widgets and fills the list at once,
 * so a new object only has to be shown. A row carries its date as text alone, and cmdDoc_Click
 * parses that text back when Ok is pressed. Both buttons share that method, with 0 for Ok and 1
 * for Cancel.
 */
#include "stock/adjustments/frmSearchPhStk.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "stock/adjustments/phys_stock_show.h"

namespace stock::adjustments {

namespace {

// Writing and parsing must share this format and the C locale, otherwise toDate could give an
// invalid date and Ok would change nothing. 5 April 2024 is listed as 05-Apr-2024 and read back
// from that text.
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

}  // namespace

frmSearchPhStk::frmSearchPhStk(QDateEdit* target, QWidget* parent)
    : QDialog(parent), target_(target) {
    setObjectName(QStringLiteral("frmSearchPhStk"));
    setWindowTitle(QStringLiteral("Search for physical stock"));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc Date")});
    lvwDoc->setColumnWidth(0, platform::TwipsToPixels(5000));
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setAllColumnsShowFocus(true);
    cmdDoc0 = new QPushButton(QStringLiteral("&Ok"), this);
    cmdDoc0->setObjectName(QStringLiteral("cmdDoc_0"));
    cmdDoc1 = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdDoc1->setObjectName(QStringLiteral("cmdDoc_1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvwDoc, 0, 0, 1, 2);
    grid->addWidget(cmdDoc0, 1, 0);
    grid->addWidget(cmdDoc1, 1, 1);
    platform::SetTwipsGeometry(this, 3800, 1000, 4755, 6060);
    platform::InstallEnterAsTab(this);
    connect(cmdDoc0, &QPushButton::clicked, this, [this] { cmdDoc_Click(0); });
    connect(cmdDoc1, &QPushButton::clicked, this, [this] { cmdDoc_Click(1); });
    // The dates sort as texts once the heading is clicked.
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwDoc->setSortingEnabled(true);
        lvwDoc->sortByColumn(column, Qt::AscendingOrder);
    });
    Form_Load();
}

void frmSearchPhStk::Form_Load() {
    const core::WorkingContext& c = core::ctx();
    QList<QDate> dates;
    ReadPhysDates(c.intNewId, c.intOldId, &dates);
    // With no dates the message appears while the constructor is still running, and the list is
    // left without a current item.
    if (dates.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Date to select ."), platform::vbInformation);
        return;
    }
    for (const QDate& d : dates)
        lvwDoc->addTopLevelItem(new QTreeWidgetItem({QLocale::c().toString(d, kDateFormat)}));
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
}

// Ok with no date listed closes and leaves the taking's date as it was.
void frmSearchPhStk::cmdDoc_Click(int index) {
    // target_ is a QPointer and turns null if the picker is destroyed while this window is still
    // open, so it is tested before use.
    if (index == 0 && target_ && lvwDoc->currentItem()) {
        const QDate chosen = QLocale::c().toDate(lvwDoc->currentItem()->text(0), kDateFormat);
        if (chosen.isValid()) target_->setDate(chosen);
    }
    close();
}

}  // namespace stock::adjustments
