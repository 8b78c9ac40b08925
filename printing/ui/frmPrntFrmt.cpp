/*
 * A form that sets, for each kind of document, which window format and which text format the
 * company prints with, and the heading of the window format. Moving to a row of the list refills
 * both format boxes from the catalogue and then selects the stored choices; a selected window
 * format brings up its description, file and heading. Saving gathers the controls into one
 * FormatChoice, has it checked and stores it. The reads depend on the current list row through
 * docId(), and the stored choices and headings also on core::ctx().intNewId.
 */
#include "printing/ui/frmPrntFrmt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "printing/format_definition.h"

namespace printing::ui {

using platform::Named;

using platform::MsgBox;

namespace {

// The list entries carry their document kind and FormList row.
constexpr int kDocIdRole = Qt::UserRole;
constexpr int kFormListIdRole = Qt::UserRole + 1;

// Shows a failure and returns true for it, so callers can write "if (Reported(...)) return;".
// Callers that ignore the value tell the error and go on.
bool Reported(const platform::db::Result& result) {
    if (!result) core::ShowInfoError(QStringLiteral("(Print Format) "), result.error());
    return !result;
}

}  // namespace

// The signals are connected before Form_Load() runs, because its setCurrentRow(0) relies on
// currentRowChanged to fill the boxes for the first kind.
frmPrntFrmt::frmPrntFrmt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrntFrmt"));
    setWindowTitle(QStringLiteral("Document Print Format Definition"));
    buildControls();
    platform::InstallEnterAsTab(this);
    connect(lstPrnt, &QListWidget::currentRowChanged, this, [this] { lstPrnt_Click(); });
    connect(cboPrnt, &QComboBox::activated, this, [this] { cboPrnt_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdclose, &QPushButton::clicked, this, [this] { cmdclose_Click(); });
    platform::SetTwipsGeometry(this, 1800, 1800, 8295, 4775);
    Form_Load();
}

void frmPrntFrmt::buildControls() {
    Label1 = Named(new QLabel(QStringLiteral("Document Name"), this), "Label1");
    Label2 = Named(new QLabel(QStringLiteral("Graphics Print Format"), this), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("File:"), this), "Label3");
    Label5 = Named(new QLabel(QStringLiteral("Print Format Description"), this), "Label5");
    Label6 = Named(new QLabel(QStringLiteral("New Name"), this), "Label6");
    Label7 = Named(new QLabel(QStringLiteral("Text Print Format"), this), "Label7");
    Label4 = Named(new QLabel(this), "Label4");
    lstPrnt = Named(new QListWidget(this), "lstPrnt");
    // The window format's name can be typed over: the catalogue takes it.
    cboPrnt = Named(new QComboBox(this), "cboPrnt");
    cboPrnt->setEditable(true);
    // Pressing Enter after typing must not add an entry, as it would carry no catalogue id.
    cboPrnt->setInsertPolicy(QComboBox::NoInsert);
    txtPrnt = Named(new QLineEdit(this), "txtPrnt");
    txtPrnt->setReadOnly(true);
    txtNewName = Named(new QLineEdit(this), "txtNewName");
    cboText = Named(new QComboBox(this), "cboText");
    cmdsave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdsave");
    cmdclose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdclose");
    auto* grid = new QGridLayout;
    int row = 0;
    auto* file = new QHBoxLayout;
    file->addWidget(Label3);
    file->addWidget(Label4, 1);
    for (auto [label, control] : {std::pair<QLabel*, QWidget*>{Label2, cboPrnt},
                                  {Label5, txtPrnt},
                                  {Label6, txtNewName},
                                  {Label7, cboText}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row++, 1);
        // The file line takes a row of its own below the window format, so the rows run: window
        // format 0, file 1, description 2, new name 3, text format 4.
        if (control == cboPrnt) grid->addLayout(file, row++, 1);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(lstPrnt);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdsave);
    buttons->addWidget(cmdclose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
}

// After a failed read or with no kinds the list stays empty; docId() then gives 0 and
// cmdsave_Click() refuses to save.
void frmPrntFrmt::Form_Load() {
    QList<DocumentKindEntry> kinds;
    if (Reported(ReadDocumentKinds(&kinds))) return;
    if (kinds.isEmpty()) {
        MsgBox(QStringLiteral("Sorry no records"), platform::vbInformation,
               QStringLiteral("Print Format"));
        return;
    }
    for (const DocumentKindEntry& kind : kinds) {
        // Constructed with the list as parent, the item adds itself to it and belongs to it.
        auto* item = new QListWidgetItem(kind.name, lstPrnt);
        item->setData(kDocIdRole, kind.docId);
        item->setData(kFormListIdRole, kind.formListId);
    }
    // Selected last, when the items carry their ids, since the slot this triggers reads them.
    lstPrnt->setCurrentRow(0);
}

// 0 stands for no current row.
qint16 frmPrntFrmt::docId() const {
    const QListWidgetItem* item = lstPrnt->currentItem();
    return item ? static_cast<qint16>(item->data(kDocIdRole).toInt()) : 0;
}

// 0 stands for no selected entry, which includes text typed into the box without picking one.
qint16 frmPrntFrmt::selectedId(const QComboBox* box) const {
    return box->currentIndex() < 0 ? 0 : static_cast<qint16>(box->currentData().toInt());
}

// A failed read is told but does not stop the method; the box then offers whatever was read. The
// last step takes back the automatic selection of the first entry, so a box without a stored
// choice shows as empty.
void frmPrntFrmt::fillFormats(QComboBox* box, const QString& winText) {
    box->clear();
    QList<CatalogueFormat> formats;
    Reported(ReadCatalogueFormats(docId(), winText, &formats));
    for (const CatalogueFormat& format : formats) box->addItem(format.userName, format.id);
    box->setCurrentIndex(-1);
}

void frmPrntFrmt::clearWindowFormat() {
    txtPrnt->clear();
    txtNewName->clear();
    Label4->clear();
}

// The boxes must be filled before the stored ids are looked up in them. Both ids are read before
// either box is set, so a failed read leaves both unselected.
void frmPrntFrmt::lstPrnt_Click() {
    if (!lstPrnt->currentItem()) return;
    const qint16 newId = core::ctx().intNewId;
    fillFormats(cboPrnt, QStringLiteral("W"));
    fillFormats(cboText, QStringLiteral("T"));
    clearWindowFormat();
    qint16 windowId = 0;
    qint16 textId = 0;
    if (Reported(ReadChosenFormat(newId, docId(), kWindowMode, &windowId))) return;
    if (Reported(ReadChosenFormat(newId, docId(), kTextMode, &textId))) return;
    // An id that is not among the entries gives -1, which leaves the box unselected.
    cboPrnt->setCurrentIndex(cboPrnt->findData(windowId));
    // setCurrentIndex() does not emit activated, so the details of the format are fetched by a
    // direct call.
    if (cboPrnt->currentIndex() >= 0) cboPrnt_Click();
    cboText->setCurrentIndex(cboText->findData(textId));
}

void frmPrntFrmt::cboPrnt_Click() {
    bool found = false;
    CatalogueFormat format;
    if (Reported(ReadCatalogueFormat(selectedId(cboPrnt), &found, &format))) return;
    if (!found) {
        txtPrnt->clear();
        return;
    }
    txtPrnt->setText(format.description);
    Label4->setText(format.file);
    QString heading;
    // The heading belongs to company, document kind and format together, so it is read anew for
    // each format picked.
    Reported(ReadHeading(core::ctx().intNewId, docId(), format.id, &heading));
    txtNewName->setText(heading);
}

void frmPrntFrmt::cmdsave_Click() {
    const QListWidgetItem* item = lstPrnt->currentItem();
    if (!item) {
        MsgBox(QStringLiteral("Select one item form list "), platform::vbInformation);
        return;
    }
    FormatChoice choice;
    choice.docId = docId();
    choice.formListId = static_cast<qint16>(item->data(kFormListIdRole).toInt());
    // Only an entry of the list is a window format; a typed text alone
    // renames nothing and leaves the window row as it is.
    choice.windowId = selectedId(cboPrnt);
    // Typing a new name over an entry keeps that entry current. With entry 5 "Plain" picked and
    // "Plain A4" typed, windowId is 5 and windowName is "Plain A4".
    choice.windowName = cboPrnt->currentText();
    choice.heading = txtNewName->text();
    choice.textId = selectedId(cboText);
    // Checked as a whole before anything is stored; an empty refusal means that the choice is
    // accepted.
    if (const QString refusal = FormatChoiceRefusal(choice); !refusal.isEmpty()) {
        MsgBox(refusal, platform::vbInformation);
        return;
    }
    if (Reported(SaveFormatChoice(core::ctx().intNewId, choice))) return;
    // The boxes are not refilled after a save, so the entry has to take the new name here or the
    // list would go on offering the old one. An id of 0 means that there is no current entry to
    // rename.
    if (choice.windowId != 0) cboPrnt->setItemText(cboPrnt->currentIndex(), choice.windowName);
    MsgBox(QStringLiteral("Record saved"), platform::vbInformation);
}

void frmPrntFrmt::cmdclose_Click() {
    core::CloseScreen(this);
}

}  // namespace printing::ui
