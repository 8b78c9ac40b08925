/*
 * Builds the shops-visited window in code and fills it before the constructor returns, so the
 * caller gets a window with its rows already listed. The constructor creates the headings, list
 * and print options, then calls Fill, which reads the rows in one go and adds them to the list.
 * Printing later works from that same list widget without reading the database again.
 */
#include "reports/sales/frmShopsVisited.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "printing/ui/list_view_print.h"
#include "reports/sales/NameSelection.h"

namespace reports::sales {

frmShopsVisited::frmShopsVisited(const ShopsVisitedChoice& choice, const QString& groupHeading,
                                 QProgressBar* progress, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmShopsVisited"));
    setWindowTitle(QStringLiteral("Shops Visited"));
    // Closing deletes the object, so it must be created with new and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::SetTwipsGeometry(this, 2500, 1000, 10000, 7000);
    auto* layout = new QVBoxLayout(this);
    lblHead1 = new QLabel(ShopsVisitedHeading(choice.from, choice.to), this);
    lblHead1->setObjectName(QStringLiteral("lblHead1"));
    lblHead2 = new QLabel(groupHeading, this);
    lblHead2->setObjectName(QStringLiteral("lblHead2"));
    lvwName = new QTreeWidget(this);
    lvwName->setObjectName(QStringLiteral("lvwName"));
    lvwName->setRootIsDecorated(false);
    lvwName->setAllColumnsShowFocus(true);
    lvwName->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("No of Bills"), QStringLiteral("First Bill Date")});
    // Widths in twips, 1440 to the inch, one for each of the three header labels; a new column
    // needs an entry here and a higher loop bound.
    const int widths[] = {4400, 2000, 2000};
    for (int i = 0; i < 3; ++i) lvwName->setColumnWidth(i, platform::TwipsToPixels(widths[i]));
    // The tag keeps the first heading, ended by "~", on the list itself, which is the only widget
    // cmdPrint_Click passes to the printing.
    platform::SetTag(lvwName, lblHead1->text() + QLatin1Char('~'));
    auto* frame = new QGroupBox(QStringLiteral("Print Options"), this);
    OptTxtMode = NamedOption("OptTxtMode", QStringLiteral("Text Mode"), frame);
    OptGrphMode = NamedOption("OptGrphMode", QStringLiteral("Graphics Mode"), frame);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), frame);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // The layout makes both options children of the frame, and Qt lets just one radio button among
    // siblings be checked.
    auto* options = new QHBoxLayout(frame);
    options->addWidget(OptTxtMode);
    options->addWidget(OptGrphMode);
    options->addWidget(cmdPrint);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(lblHead1);
    layout->addWidget(lblHead2);
    layout->addWidget(lvwName, 1);
    layout->addWidget(frame);
    layout->addWidget(cmdClose);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Fill adds items to lvwName, so it has to come after the list is created.
    Fill(choice, progress);
    OptTxtMode->setChecked(true);
}

// Without a bar an empty RowProgress goes to the read. After a failed read the message is shown
// and the loop still runs, listing whatever rows the read left.
void frmShopsVisited::Fill(const ShopsVisitedChoice& choice, QProgressBar* progress) {
    QList<ShopsVisitedRow> rows;
    if (const platform::db::Result read = ReadShopsVisited(
            choice, &rows, progress ? core::ui::BarProgress(progress) : core::RowProgress());
        !read)
        platform::ErrorBox(QStringLiteral("(Loding) ") + read.error().description,
                           platform::vbInformation, QStringLiteral("Information message"));
    // The list given as parent takes ownership of each item, and the texts follow the order of the
    // header labels.
    for (const ShopsVisitedRow& row : rows)
        new QTreeWidgetItem(lvwName, {row.name, row.bills, row.firstDate});
}

void frmShopsVisited::cmdPrint_Click() {
    printing::PrintListView(lvwName, OptTxtMode->isChecked() ? 0 : 1, false);
}

}  // namespace reports::sales
