/*
 * Shows the waiting transfers in a list and turns the user's pick into the shared transit choice.
 * The constructor sets up the columns and fills the list. Enter or a double click ends in
 * ChooseSelected, the Close button in cmdClose_Click; both write the choice first and then end the
 * dialog through closeList. That order matters, because code listening for the end of the dialog
 * reads the choice.
 */
#include "purchase/transfer/frmDocTransit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "purchase/transfer/transit_choice.h"
#include "purchase/transfer/transit_doc.h"

namespace purchase {

namespace db = platform::db;

namespace {

// A function-local static is built at first use, so a responder can be installed at any time. It
// is shared by all dialogs of this class.
frmDocTransit::Responder& responder() {
    static frmDocTransit::Responder answer;
    return answer;
}

enum TransitColumn { kLocation = 0, kDateTime = 1, kDocName = 2, kSpId = 3 };

void report(const QString& tag, const db::Result& failed) {
    const db::DbError& e = failed.error();
    platform::ErrorBox(tag + QString::number(e.number) + QLatin1Char(' ') + e.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace

frmDocTransit::frmDocTransit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDocTransit"));
    setWindowTitle(QStringLiteral("Documents in transition"));
    platform::SetTwipsGeometry(this, 2500, 1000, 8505, 6600);
    lvwMaterial = new QTreeWidget(this);
    lvwMaterial->setObjectName(QStringLiteral("lvwMaterial"));
    cmdShow = new QPushButton(QStringLiteral("&Show"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Buttons in a dialog are auto-default, so Enter pressed elsewhere in it could click one of
    // them.
    for (QPushButton* b : {cmdShow, cmdClose}) b->setAutoDefault(false);
    platform::SetTwipsGeometry(lvwMaterial, 120, 120, 8145, 5400);
    platform::SetTwipsGeometry(cmdShow, 5640, 5640, 1215, 375);
    platform::SetTwipsGeometry(cmdClose, 7005, 5640, 1215, 375);
    connect(cmdShow, &QPushButton::clicked, this, &frmDocTransit::cmdShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDocTransit::cmdClose_Click);
    connect(lvwMaterial, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { ChooseSelected(); });
    setMinimumSize(size());  // the main window's child window keeps it whole
    // The filter sees a key before the list itself does, which lets Enter choose a document.
    lvwMaterial->installEventFilter(this);
    platform::InstallEnterAsTab(this);
    SetTransitCols();
    FillTransitList();
}

void frmDocTransit::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void frmDocTransit::ShowModal() {
    if (responder())
        responder()(*this);
    else
        exec();
}

void frmDocTransit::SetTransitCols() {
    // Removes the rows as well, so this runs before each fill; FillTransitList only appends.
    lvwMaterial->clear();
    lvwMaterial->setRootIsDecorated(false);
    lvwMaterial->setSortingEnabled(false);
    lvwMaterial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwMaterial->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwMaterial->setColumnCount(4);
    lvwMaterial->setHeaderLabels({QStringLiteral("Location Name"), QStringLiteral("Date Time"),
                                  QStringLiteral("Doc Name"), QStringLiteral("SpId")});
    const int widths[] = {3000, 1500, 3000};
    for (int col = kLocation; col <= kDocName; ++col)
        lvwMaterial->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    // The id travels with its row as hidden text, and ChooseSelected reads it back from there.
    lvwMaterial->setColumnHidden(kSpId, true);
}

void frmDocTransit::FillTransitList() {
    db::Result read;
    const QList<TransitEntry> entries = TransitDocuments(&read);
    // A failed read is shown, and the loop then lists whatever entries came back.
    if (!read) report(QStringLiteral("(Populating) "), read);
    for (const TransitEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(lvwMaterial);
        item->setText(kLocation, entry.locationName);
        item->setText(kDateTime, entry.dateTime);
        item->setText(kDocName, entry.docName);
        item->setText(kSpId, QString::number(entry.spId));
    }
}

void frmDocTransit::cmdShow_Click() {
    SetTransitCols();
    FillTransitList();
}

void frmDocTransit::cmdClose_Click() {
    transitChoice().lngTransitSPId = 0;
    transitChoice().intTransitDocId = 0;
    closeList();
}

// Nothing selected chooses nothing.
void frmDocTransit::ChooseSelected() {
    const QTreeWidgetItem* item = lvwMaterial->currentItem();
    TransitChoice& c = transitChoice();
    c.lngTransitSPId = item ? item->text(kSpId).toInt() : 0;
    // The type is reset before the look-up, so a row without a positive id never keeps the type of
    // an earlier choice.
    c.intTransitDocId = 0;
    if (c.lngTransitSPId > 0) {
        db::Result read;
        c.intTransitDocId = TransitDocId(c.lngTransitSPId, &read);
        if (!read) report(QStringLiteral("(Key Press) "), read);
    }
    closeList();
}

// Ends the list, also where it stands as a child window of the main window.
void frmDocTransit::closeList() {
    // Emits finished. The list opened by name opens the chosen document on that signal, so the
    // choice must be complete by now.
    accept();
    // In a modal run the parent is no such window, the cast gives null and accept alone is enough.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
}

bool frmDocTransit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwMaterial && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseSelected();
            // The key is used up here, so it does not also reach the list or move the focus.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDocTransit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The keyboard starts in the list, so the arrows and Enter work without a click first.
    lvwMaterial->setFocus();
}

}  // namespace purchase
