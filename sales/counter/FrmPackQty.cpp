/*
 * Edits the packs of one bill line in a grid of pack counts and quantities per pack, and writes
 * them back as that line's rows. Load reads the rows through DisplayBody; a key typed in the grid
 * opens the cell editor, editorEnter puts its figure back into the grid, and CmdSave_Click gathers
 * the grid, checks the totals and calls SaveData. The grid keeps an empty row at its end for the
 * next entry, which the gathering leaves out. The opener has to set the line's keys before Load,
 * because reading and writing both go by them.
 */
#include "sales/counter/FrmPackQty.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/line_amount.h"
#include "sales/pack_rows.h"

namespace sales::counter {

namespace db = platform::db;

namespace {

// Shared by the dialogs of this class; while it is empty, ShowModal opens the real window.
FrmPackQty::Responder g_responder;

constexpr int colPacks = 1;
constexpr int colPerPack = 2;

void errorBox(const QString& routine, const db::DbError& error) {
    platform::MsgBox(routine + "(). Error number = " + QString::number(error.number) +
                         " Description = " + error.description + " Source = " + error.source,
                     platform::vbInformation, QStringLiteral("Informative message..."));
}

}  // namespace

// Builds and connects the controls but reads no rows, since the opener has not set the line's keys
// yet.
FrmPackQty::FrmPackQty(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Quantity break up"));
    fg = new platform::FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setCols(3);
    fg->setRows(2);
    fg->setFixedRows(1);
    fg->setFormatString(QStringLiteral("Sr. |      Col1        |    Quantity     "));
    platform::SetTag(fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(fg);
    txtGrid = new platform::GridCellEditor(fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    txtGrid->setAmountOnly(true);
    platform::SetTag(txtGrid, QStringLiteral("NOENTER"));
    lblPrdName = new QLabel(this);
    lblPrdName->setObjectName(QStringLiteral("lblPrdName"));
    CmdSave = new QPushButton(QStringLiteral("&OK (F12)"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdClose = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblPrdName, 1);
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg);
    layout->addLayout(buttons);

    // The filter sees the grid's keys first, so a typed character can open the editor instead of
    // going to the grid.
    fg->installEventFilter(this);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, &FrmPackQty::editorEnter);
    connect(CmdSave, &QPushButton::clicked, this, &FrmPackQty::CmdSave_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPackQty::setResponder(Responder responder) {
    g_responder = std::move(responder);
}

// With a responder the return value is what its accept or reject left on the dialog; on a fresh
// dialog where it called neither, that is 0, the same as Rejected.
int FrmPackQty::ShowModal() {
    if (g_responder) {
        g_responder(*this);
        return result();
    }
    return exec();
}

void FrmPackQty::Load() {
    fg->setRows(2);
    fg->setTextMatrix(1, 0, QStringLiteral("1"));
    txtGrid->hide();
    DisplayBody();
    setWindowTitle(strFrmCap);
    fg->setRow(1);
    fg->setCol(colPacks);
}

// The totals are zeroed before the product is checked, so a line without a product reports 0 and 0
// instead of figures left from an earlier load.
void FrmPackQty::DisplayBody() {
    lngTotQty1Pub = lngTotQty2Pub = 0;
    if (lngPrdIdPub <= 0) return;
    db::Result result;
    const QList<PackRow> rows =
        ReadPackRows({intLocTempLanId, intSrNo, intLocTempId, lngSpIdPub}, &result);
    if (!result) errorBox(QStringLiteral("DisplayBody"), result.error());
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 1;
        fg->setTextMatrix(row, 0, QString::number(row));
        fg->setTextMatrix(row, colPacks, PlainNumber(rows[i].packs));
        fg->setTextMatrix(row, colPerPack, PlainNumber(rows[i].perPack));
        // Adds the row below the one just written, which the next pass fills or which stays as the
        // entry row: 3 packs end with 5 grid rows, the header, the packs and the empty one.
        fg->setRows(row + 2);
    }
    const PackTotals totals = TotalsOf(rows);
    lngTotQty1Pub = totals.packs;
    lngTotQty2Pub = totals.quantity;
}

// Every grid row but the last, empty one, even a row left partly empty. A
// cell holds a figure its editor took, or nothing.
QList<PackRow> FrmPackQty::gridRows() const {
    QList<PackRow> rows;
    // With 4 grid rows this reads rows 1 and 2; row 0 is the header and row 3 the entry row.
    for (int row = 1; row <= fg->Rows() - 2; ++row)
        rows.append({core::ReadTypedNumber(fg->TextMatrix(row, colPacks)).value,
                     core::ReadTypedNumber(fg->TextMatrix(row, colPerPack)).value});
    return rows;
}

// The totals reach the opener only when the write succeeded.
bool FrmPackQty::SaveData(const QList<PackRow>& rows) {
    const db::Result saved =
        ReplacePackRows({intLocTempLanId, intSrNo, intLocTempId, lngSpIdPub}, lngPrdIdPub, rows);
    if (!saved) {
        errorBox(QStringLiteral("SaveData"), saved.error());
        return false;
    }
    const PackTotals totals = TotalsOf(rows);
    lngTotQty1Pub = totals.packs;
    lngTotQty2Pub = totals.quantity;
    // A QPointer reads as null once the counter window is destroyed, so the totals are then just
    // kept in the dialog.
    if (frmParent) {
        frmParent->lngTotQty1Pub = totals.packs;
        frmParent->lngTotQty2Pub = totals.quantity;
    }
    platform::MsgBox(QStringLiteral("Record saved."), platform::vbInformation,
                     QStringLiteral("Informative message..."));
    return true;
}

// A figure still in its cell's editor (OK or F12 pressed without Enter) is
// taken first as Enter takes it; refused, the dialog stays open on it.
// Packs whose totals pass the largest figure a bill keeps, or that the line
// refuses, are not saved: the dialog stays open on them. Otherwise it
// closes, accepted when the rows were written.
void FrmPackQty::CmdSave_Click() {
    if (txtGrid->isVisible() && !editorEnter()) return;
    const QList<PackRow> rows = gridRows();
    const PackTotals totals = TotalsOf(rows);
    // Checked before lineTakes, so the line is not asked about totals that a bill could not hold.
    if (!core::FigureFits(totals.packs) || !core::FigureFits(totals.quantity)) {
        core::TellFigureTooLarge();
        fg->setFocus();
        return;
    }
    if (lineTakes && !lineTakes(rows)) {
        fg->setFocus();
        return;
    }
    if (SaveData(rows))
        accept();
    else
        reject();
}

// Qt passes a key press that the focused control ignores up to the dialog, so F12 can save from
// there too.
void FrmPackQty::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F12) {
        CmdSave_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FrmPackQty::eventFilter(QObject* watched, QEvent* event) {
    if (watched != fg || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F12) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        gridEnter();
        return true;
    }
    // Arrows or a bare Shift carry no text and go on to the grid as cursor keys. Backspace is
    // named apart so that it opens the editor whatever text it carries.
    const bool moves = key->text().isEmpty() && key->key() != Qt::Key_Backspace;
    if (moves) return false;
    // The number column is not typed into; the figure goes to the packs cell of the same row.
    if (fg->Col() == 0) fg->setCol(colPacks);
    txtGrid->OpenFor(key);
    return true;
}

// Enter walks from packs to quantity and on to the packs of the next row. In the quantity column
// of a row with both cells empty it means the list is finished, and the focus goes to OK.
void FrmPackQty::gridEnter() {
    const int row = fg->Row();
    if (fg->Col() == colPerPack && fg->TextMatrix(row, colPacks).trimmed().isEmpty() &&
        fg->TextMatrix(row, colPerPack).trimmed().isEmpty()) {
        CmdSave->setFocus();
        return;
    }
    if (fg->Col() == colPerPack) {
        if (row + 1 < fg->Rows()) fg->setRow(row + 1);
        fg->setCol(colPacks);
    } else {
        fg->setCol(fg->Col() + 1);
    }
}

// A figure typed or pasted is read whole, 0 or more as the keys allow, and
// the cell shows the figure read; a text refused keeps the editor open on it
// (false).
bool FrmPackQty::editorEnter() {
    const int row = fg->Row();
    const int col = fg->Col();
    const QString text = txtGrid->text();
    if (text.trimmed().isEmpty()) {
        fg->setTextMatrix(row, col, QString());
        // Emptying the packs cell drops the whole row with its quantity; the last row is the entry
        // row and stays.
        if (col == colPacks && row != fg->Rows() - 1) removeGridRow(row);
        txtGrid->Close();
        return true;
    }
    double figure = 0;
    if (!core::TakeTypedFigure(text, core::FigureRule::NotNegative, &figure)) {
        txtGrid->setFocus(Qt::OtherFocusReason);
        return false;
    }
    fg->setTextMatrix(row, col, PlainNumber(figure));
    txtGrid->clear();
    txtGrid->Close();
    if (col == colPerPack) {
        fg->setCol(colPacks);
        // A quantity entered in the last row adds a new entry row: with 3 grid rows and row 2
        // being filled, the grid grows to 4 and row 3 gets the number 3.
        const int last = fg->Rows() - 1;
        if (!fg->TextMatrix(last, colPerPack).isEmpty()) {
            fg->setRows(last + 2);
            fg->setTextMatrix(last + 1, 0, QString::number(row + 1));
        }
        // Tested after the grid has grown, so the cursor can move to the row just added.
        if (row + 1 < fg->Rows()) fg->setRow(row + 1);
    } else {
        fg->setCol(colPerPack);
    }
    return true;
}

// Moves the figures below up by one and cuts the last row. Column 0 is left alone, so the numbers
// stay consecutive: removing row 2 of 4 leaves rows 1, 2 and 3.
void FrmPackQty::removeGridRow(int row) {
    for (int r = row; r < fg->Rows() - 1; ++r)
        for (int col : {colPacks, colPerPack})
            fg->setTextMatrix(r, col, fg->TextMatrix(r + 1, col));
    fg->setRows(fg->Rows() - 1);
}

}  // namespace sales::counter
