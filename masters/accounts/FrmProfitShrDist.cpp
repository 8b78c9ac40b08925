/*
 * Shows the partners' shares in a grid, takes new figures through an editor laid over the share
 * column, and passes the list to SavePartnerShares. Form_Load fills the grid once. From then on
 * the grid text is the only store of the shares: partnersOfGrid reads it back for both the total
 * and the save. Keys reach Fg_KeyPress through the event filter, which opens txtGrid, and Enter
 * there runs txtGrid_Enter, which writes the cell and refreshes the total. Both buttons test that
 * displayed total before they let the screen go.
 */
#include "masters/accounts/FrmProfitShrDist.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace account_masters {

namespace db = platform::db;
using platform::SetTwipsGeometry;

namespace {

// The account id travels in a column of its own, so a row can be saved without looking its name up
// again.
enum Col : int { kSr = 0, kName = 1, kShare = 2, kActId = 3 };

// The headings stand in the order of Col; a column moved in one has to be moved in the other.
const char* const kFormat =
    "Sr.  |Account Name                                                                     "
    "|>Share           |";

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

FrmProfitShrDist::FrmProfitShrDist(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmProfitShrDist"));
    setWindowTitle(QStringLiteral("Profit Share Distribution"));
    buildControls();
    Form_Load();
}

void FrmProfitShrDist::buildControls() {
    Fg = new platform::FlexGrid(this);
    Label1 = new QLabel(QStringLiteral("Total"), this);
    LblNet = new QLabel(this);
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    txtGrid = new platform::GridCellEditor(Fg, this);
    const QList<std::pair<QWidget*, const char*>> names{
        {Fg, "Fg"},           {Label1, "Label1"},     {LblNet, "LblNet"},
        {CmdSave, "CmdSave"}, {CmdClose, "CmdClose"}, {txtGrid, "txtGrid"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
    SetTwipsGeometry(Fg, 120, 120, 5655, 3615);
    SetTwipsGeometry(Label1, 2520, 3840, 600, 255);
    SetTwipsGeometry(LblNet, 3240, 3840, 1335, 255);
    SetTwipsGeometry(CmdSave, 3240, 4200, 1095, 375);
    SetTwipsGeometry(CmdClose, 4440, 4200, 1095, 375);
    LblNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter, which here steps
    // through the grid, could then press one.
    for (QPushButton* button : {CmdSave, CmdClose}) button->setAutoDefault(false);

    platform::SetTag(Fg, QStringLiteral("NOENTER"));
    platform::MarkCurrentCell(Fg);
    Fg->installEventFilter(this);
    txtGrid->setAmountOnly(true);
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this, [this] { txtGrid_Enter(); });
    // Moving to another cell hides the editor without storing its text; only Enter stores. The
    // current row is therefore still the edited one when txtGrid_Enter runs.
    connect(Fg, &platform::FlexGrid::currentCellChanged, txtGrid, [this] { txtGrid->hide(); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
}

void FrmProfitShrDist::Form_Load() {
    SetTwipsGeometry(this, 500, 2500, 5970, 4860);
    Fg->setRowHeightMin(platform::PixelsToTwips(txtGrid->sizeHint().height()));
    Fg->setFormatString(QLatin1String(kFormat));
    // The id column has to exist before its width can be set to zero, which keeps the id out of
    // sight but readable through TextMatrix.
    Fg->setCols(4);
    Fg->setColWidth(kActId, 0);
    QList<PartnerShare> partners;
    // A failed load is reported and the screen still opens, with whatever partners the call left
    // in the list.
    if (const db::Result r = LoadPartnerShares(core::ctx().intNewId, &partners); !r)
        platform::ErrorBox(QStringLiteral("(Loading): ") + r.error().description,
                           platform::vbInformation, QStringLiteral("Informative message"));
    // One row is for the headings and one is an empty row at the end. Three partners give five
    // rows: 0 the headings, 1 to 3 the partners, 4 empty but numbered.
    Fg->setRows(partners.size() + 2);
    for (int i = 0; i < partners.size(); ++i) {
        const int row = i + 1;
        Fg->setTextMatrix(row, kSr, QString::number(row));
        Fg->setTextMatrix(row, kName, partners[i].name);
        Fg->setTextMatrix(row, kShare, core::FmtAmt(partners[i].share));
        Fg->setTextMatrix(row, kActId, QString::number(partners[i].actId));
    }
    Fg->setTextMatrix(partners.size() + 1, kSr, QString::number(partners.size() + 1));
    showTotal();
    txtGrid->hide();
}

QList<PartnerShare> FrmProfitShrDist::partnersOfGrid() const {
    QList<PartnerShare> partners;
    // Starts below the headings and stops before the empty last row; with five rows it reads 1, 2
    // and 3. With no partners there are two rows and the list comes back empty.
    for (int row = 1; row < Fg->Rows() - 1; ++row)
        partners.append({Fg->TextMatrix(row, kActId).toInt(), Fg->TextMatrix(row, kName),
                         core::ReadTypedNumber(Fg->TextMatrix(row, kShare)).value});
    return partners;
}

void FrmProfitShrDist::showTotal() {
    // The label is also what totalIsHundred reads, so this has to run after every change to a
    // share.
    LblNet->setText(core::FmtAmt(TotalShare(partnersOfGrid())));
}

bool FrmProfitShrDist::totalIsHundred() {
    // Tests the total as displayed, after FmtAmt has formatted it, and not a fresh sum of the
    // grid.
    if (SharesMakeHundred(core::ReadTypedNumber(LblNet->text()).value)) return true;
    platform::MsgBox(QStringLiteral("Please make total of all profit share as 100"),
                     platform::vbInformation, QStringLiteral("Validation message"));
    return false;
}

bool FrmProfitShrDist::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the grid does; a true result keeps it from the grid.
    if (watched == Fg && event->type() == QEvent::KeyPress)
        return Fg_KeyPress(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool FrmProfitShrDist::Fg_KeyPress(QKeyEvent* key) {
    const bool inShare = Fg->Col() == kShare;
    // The empty last row takes no share, since partnersOfGrid would neither total nor save it.
    // Enter and keys that carry text are swallowed there, while keys without text, such as the
    // arrows, still reach the grid and can leave the row.
    if (inShare && Fg->Row() == Fg->Rows() - 1) return isEnter(key) || !key->text().isEmpty();
    if (isEnter(key)) {
        // Enter goes from the share to the name in the next row, and from other columns one to the
        // right. Enter on the name in row 1 leads to its share, and Enter there leads to the name
        // in row 2, passing over the hidden id.
        if (inShare) {
            Fg->setCol(kName);
            if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
        } else if (Fg->Col() + 1 < Fg->Cols()) {
            Fg->setCol(Fg->Col() + 1);
        }
        return true;
    }
    const bool typed =
        !key->text().isEmpty() && (key->text()[0].isPrint() || key->key() == Qt::Key_Backspace);
    if (!typed) return false;  // the keys that move the current cell
    // Only a share below the headings opens the editor; typing in other cells is swallowed without
    // effect.
    if (inShare && Fg->Row() >= 1) txtGrid->OpenFor(key);
    return true;
}

void FrmProfitShrDist::txtGrid_Enter() {
    const QString text = txtGrid->text();
    // Enter on an empty editor leaves the old share in place and does not move the current cell.
    if (text.isEmpty()) {
        txtGrid->Close();
        return;
    }
    // The cell takes no sign from the keys; a paste is held to the same.
    double share = 0;
    if (!core::TakeTypedFigure(text, core::FigureRule::NotNegative, &share))
        return;  // the editor keeps the text
    // The cell is written before the current cell moves, because Row() names the target. The total
    // follows at once, so a save pressed next tests the new figure.
    Fg->setTextMatrix(Fg->Row(), kShare, core::FmtAmt(share));
    showTotal();
    txtGrid->clear();
    txtGrid->Close();
    Fg->setCol(kName);
    if (Fg->Row() + 1 < Fg->Rows()) Fg->setRow(Fg->Row() + 1);
}

void FrmProfitShrDist::CmdSave_Click() {
    if (!totalIsHundred()) {
        Fg->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The savepoint is undone on failure, so the caller's save keeps none of
    // these shares; the screen stays for another try or a close.
    if (const db::Result r = SavePartnerShares(partnersOfGrid()); !r) {
        platform::ErrorBox(QStringLiteral("(Saving profit share): ") + r.error().description + " " +
                               QString::number(r.error().number),
                           platform::vbInformation, QStringLiteral("Informative message"));
        return;
    }
    // Marks the screen as already checked, so that a reject arriving later does not test the total
    // again.
    closing_ = true;
    accept();
}

void FrmProfitShrDist::CmdClose_Click() {
    // Close writes nothing, yet it holds the user to the same total as Save does.
    if (!totalIsHundred()) {
        Fg->setFocus(Qt::OtherFocusReason);
        return;
    }
    closing_ = true;
    // Calls the base directly, going past the override below.
    QDialog::reject();
}

// Closing the window writes nothing; a total other than 100 is only told.
void FrmProfitShrDist::reject() {
    if (!closing_) totalIsHundred();
    closing_ = true;
    QDialog::reject();
}

}  // namespace account_masters
