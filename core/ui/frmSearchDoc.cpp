/*
 * Finds saved documents between two dates and leaves the chosen one's id in the working context.
 * ShowModal clears that id, sets both dates to today and fills the list before the window or the
 * responder runs. PopDocList fills it again when Show is clicked, so a changed date alone alters
 * nothing. The company and the kind of document are read from ctx() and must be set before
 * opening. The id travels as text in a hidden column until OK turns it back into a number.
 */
#include "core/ui/frmSearchDoc.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <iterator>

#include "core/clock.h"
#include "core/context.h"
#include "core/doc_search.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace core {

namespace db = platform::db;

namespace {

// Must agree with the place of "Doc Id" in the headings and of spId in the rows PopDocList adds,
// since OK reads the id from this column.
constexpr int kDocIdColumn = 3;
// The widths of the list's columns in twips; the document's id is hidden.
constexpr int kColumnTwips[] = {1400, 1300, 2200, 0, 1300};

frmSearchDoc::Responder& responder() {
    static frmSearchDoc::Responder answer;
    return answer;
}

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QLatin1String(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

}  // namespace

frmSearchDoc::frmSearchDoc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSearchDoc"));
    setWindowTitle(QStringLiteral("Search for Voucher"));
    DTPFrDt = datePicker(this, "DTPFrDt");
    DTPToDt = datePicker(this, "DTPToDt");
    cmdShow = new QPushButton(QStringLiteral("S&how"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc No"), QStringLiteral("Doc Date"),
                             QStringLiteral("Party Name"), QStringLiteral("Doc Id"),
                             QStringLiteral("Bill Amount")});
    for (int col = 0; col < static_cast<int>(std::size(kColumnTwips)); ++col)
        lvwDoc->setColumnWidth(col, platform::TwipsToPixels(kColumnTwips[col]));
    lvwDoc->header()->setStretchLastSection(false);
    lvwDoc->setColumnHidden(kDocIdColumn, true);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdDoc_0"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdDoc_1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("From"), this), 0, 0);
    grid->addWidget(DTPFrDt, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), this), 0, 2);
    grid->addWidget(DTPToDt, 0, 3);
    grid->addWidget(cmdShow, 0, 4);
    grid->addWidget(lvwDoc, 1, 0, 1, 5);
    grid->addWidget(cmdOk, 2, 3);
    grid->addWidget(cmdCancel, 2, 4);
    platform::InstallEnterAsTab(this);
    connect(cmdShow, &QPushButton::clicked, this, &frmSearchDoc::PopDocList);
    connect(cmdOk, &QPushButton::clicked, this, &frmSearchDoc::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchDoc::cmdCancel_Click);
    // The list sorts its texts once a heading is clicked.
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwDoc->setSortingEnabled(true);
        lvwDoc->sortByColumn(column, Qt::AscendingOrder);
    });
}

int frmSearchDoc::ShowModal() {
    // Cleared first, so that leaving by the close box or Escape, which runs neither button's code,
    // also gives 0 and not the id of an earlier search.
    ctx().lngSrchDocId = 0;
    DTPFrDt->setDate(Today());
    DTPToDt->setDate(Today());
    PopDocList();
    if (responder()) {
        responder()(*this);
        // accept and reject set the result even on a dialog that was never shown; after a
        // responder that calls neither it is 0, the value of QDialog::Rejected.
        return result();
    }
    return exec();
}

void frmSearchDoc::PopDocList() {
    lvwDoc->clear();
    const WorkingContext& c = ctx();
    db::Result read;
    const QList<FoundDoc> docs = FindDocs(c.intNewId, c.intOldId, c.intDocId, DTPFrDt->date(),
                                          DTPToDt->date(), intTaxSysPub, &read);
    if (!read) {
        const db::DbError& e = read.error();
        platform::MsgBox(
            QStringLiteral("Doc Click ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, QStringLiteral("Information Message"));
    }
    if (docs.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Voucher."), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        return;
    }
    for (const FoundDoc& d : docs)
        lvwDoc->addTopLevelItem(new QTreeWidgetItem(
            {d.docNo, d.docDate, d.partyName, QString::number(d.spId), d.amount}));
    // The top row is made current, so that OK without a click chooses it.
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
}

void frmSearchDoc::cmdOk_Click() {
    // An empty list has no current item; OK then gives 0, the same as Cancel.
    const QTreeWidgetItem* item = lvwDoc->currentItem();
    ctx().lngSrchDocId = item ? item->text(kDocIdColumn).toInt() : 0;
    accept();
}

void frmSearchDoc::cmdCancel_Click() {
    ctx().lngSrchDocId = 0;
    reject();
}

void frmSearchDoc::setResponder(Responder answer) {
    responder() = std::move(answer);
}

qint32 SearchDocOfKind(QWidget* owner, qint16 docId, qint32 shown) {
    // PopDocList takes the kind from the context, so it has to be there before the dialog opens.
    ctx().intDocId = docId;
    {
        frmSearchDoc search(owner);
        search.ShowModal();
    }
    // The choice outlives the dialog because it is in the context. With 57 shown, choosing
    // document 91 returns 91, while Cancel leaves 0 in the context and 57 is returned, so the
    // calling screen stays where it was.
    return ctx().lngSrchDocId > 0 ? ctx().lngSrchDocId : shown;
}

}  // namespace core
