/*
 * Works up a proposed purchase order in two linked grids: the current product row decides which
 * sources the lower grid shows, and the total of the quantities entered there goes back to the
 * product row. DispInfo has to fill the screen before exec runs it. The first saved split yields a
 * run id, which later reads and saves pass along. OK hands the quantities to the order screen,
 * while Finalise writes the order itself. Whichever way the dialog ends, the run is removed once.
 */
#include "purchase/documents/frmGenPOExpSrc.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/formatting.h"
#include "core/typed_numbers.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "purchase/documents/frmPONew.h"
#include "purchase/documents/frmRateList.h"

namespace purchase::documents {

namespace {

const QColor kOrdered{255, 0, 255};
const QString kCheck = QStringLiteral("Validation message");

QString genNumber(double value) {
    return QString::number(value, 'g', 15);
}

// A figure the screen wrote into a cell or box (a quantity, a rate), read
// back whole.
double shownFigure(const QString& text) {
    return core::ReadNumberText(text).value;
}

double cellFigure(const platform::FlexGrid* grid, int row, int col) {
    return shownFigure(grid->TextMatrix(row, col));
}

// Whether an order quantity and the amount it works out at its rate are
// figures; when not, says so.
bool lineFits(double qty, double rate) {
    // The quantity is tested by itself as well, because at a rate of 0 the amount is 0 and would
    // let a quantity of any size through.
    if (core::FigureFits(qty) && core::FigureFits(qty * rate)) return true;
    core::TellFigureTooLarge();
    return false;
}

// A quantity or a rate typed or pasted into a cell is read whole, 0 or more
// (the cells' keys take no sign); a text refused shows its box.
constexpr core::FigureRule kCellRule = core::FigureRule::NotNegative;

void tellGenFailure(const platform::db::Result& r) {
    // Silent on success, so callers can pass a result straight in without testing it first.
    if (!r)
        platform::MsgBox(r.error().description, platform::vbInformation,
                         QStringLiteral("Information message"));
}

QPushButton* genButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

platform::FlexGrid* genGrid(QWidget* parent, const char* name, const QString& format, int hidden) {
    auto* g = new platform::FlexGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->setRows(2);
    g->setFixedRows(1);
    g->setFormatString(format);
    // The hidden column has no width but still holds the row's id as text, and that text is how
    // the handlers learn which product or source a row stands for.
    g->setColWidth(hidden, 0);
    g->setTextMatrix(1, 0, QStringLiteral("1"));
    g->setFont(QFont(QStringLiteral("Verdana")));
    platform::SetTag(g, QStringLiteral("NOENTER"));
    return g;
}

// One answer is shared by all instances of the dialog and stays in force until setResponder
// replaces it.
frmGenPOExpSrc::Responder& responder() {
    static frmGenPOExpSrc::Responder answer;
    return answer;
}

}  // namespace

void frmGenPOExpSrc::setResponder(Responder answer) {
    responder() = std::move(answer);
}

int frmGenPOExpSrc::exec() {
    // With a responder set, the dialog is not shown and the responder drives it directly. If it
    // returns without having closed the dialog, done is called here so that the run is still
    // removed. cleaned_ tells the two cases apart, and so a result already set by accept is not
    // overwritten with Rejected.
    if (!responder()) return QDialog::exec();
    responder()(*this);
    if (!cleaned_) done(QDialog::Rejected);
    return result();
}

frmGenPOExpSrc::frmGenPOExpSrc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGenPOExpSrc"));
    setWindowTitle(QStringLiteral("Generate P.O."));
    platform::SetTwipsGeometry(this, 10, 1000, 11910, 7005);
    // The grids come first, because buildButtons puts them into its layout.
    buildGrids();
    buildButtons();
    platform::InstallEnterAsTab(this);
}

void frmGenPOExpSrc::buildGrids() {
    // The titles follow the order of the product column enum, with the blank last one for the
    // hidden product id. A new column has to be added here, in the enum and in the row texts of
    // DispInfo alike.
    Fg = genGrid(this, "Fg",
                 QStringLiteral("Sr.  |Prod.Code |Product Name                                    "
                                "|>Stock     |>Min Level|>Deficit |>ReOrd Lvl|>Order Qty|>Rate     "
                                "   |Remark                           |   "),
                 colPrdId);
    Fg->setFixedCols(3);
    fgSource = genGrid(this, "fgSource",
                       QStringLiteral("Sr.     |Source Name                                        "
                                      "|>Rate           |>Quantity      |    "),
                       scolActId);
    txtGrid = new platform::GridCellEditor(Fg, this);
    txtGrid->setObjectName(QStringLiteral("txtGrid"));
    txtSGrid = new platform::GridCellEditor(fgSource, this);
    txtSGrid->setObjectName(QStringLiteral("txtSGrid"));
    txtSGrid->setAmountOnly(true);
    for (QWidget* w : {static_cast<QWidget*>(txtGrid), static_cast<QWidget*>(txtSGrid)}) {
        platform::SetTag(w, QStringLiteral("NOENTER"));
        w->setFont(QFont(QStringLiteral("Verdana")));
    }
    // Never shown. It carries the rate picked in the rate list back to cmdRate_Click, which
    // empties it beforehand and reads it afterwards.
    TxtRate = new QLineEdit(this);
    TxtRate->setObjectName(QStringLiteral("TxtRate"));
    TxtRate->hide();
    Fg->installEventFilter(this);
    fgSource->installEventFilter(this);
    platform::MarkCurrentCell(Fg);
    // Only a change of row reloads the sources. Reloading on a move between columns would drop
    // source figures that have not been saved yet.
    connect(Fg, &platform::FlexGrid::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                if (row != previous) fillSourceGrid(Fg->Row());
            });
    connect(txtGrid, &platform::GridCellEditor::enterPressed, this,
            &frmGenPOExpSrc::productEditorEnter);
    connect(txtSGrid, &platform::GridCellEditor::enterPressed, this,
            &frmGenPOExpSrc::sourceEditorEnter);
}

void frmGenPOExpSrc::buildButtons() {
    LblDate = new QLabel(this);
    LblDate->setObjectName(QStringLiteral("LblDate"));
    LblSrcName = new QLabel(this);
    LblSrcName->setObjectName(QStringLiteral("LblSrcName"));
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    cmdAddU = genButton(this, "cmdAddU", QStringLiteral("&Add / Update P.O."));
    cmdRate = genButton(this, "cmdRate", QStringLiteral("Get &Rate List"));
    cmdOk = genButton(this, "cmdOk", QStringLiteral("&Ok"));
    cmdFinal = genButton(this, "cmdFinal", QStringLiteral("&Finalise P.O."));
    cmdCancel = genButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Date :"), this), 0, 0);
    layout->addWidget(LblDate, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Source Name :"), this), 0, 2);
    layout->addWidget(LblSrcName, 0, 3, 1, 3);
    layout->addWidget(Fg, 1, 0, 1, 6);
    layout->addWidget(fgSource, 2, 0, 1, 6);
    int col = 0;
    for (QPushButton* b : {cmdAddU, cmdRate, cmdOk, cmdFinal, cmdCancel})
        layout->addWidget(b, 3, col++);
    layout->addWidget(PrgBar, 4, 0, 1, 6);
    layout->setRowStretch(1, 3);
    layout->setRowStretch(2, 1);
    connect(cmdAddU, &QPushButton::clicked, this, &frmGenPOExpSrc::cmdAddU_Click);
    connect(cmdRate, &QPushButton::clicked, this, &frmGenPOExpSrc::cmdRate_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmGenPOExpSrc::cmdOk_Click);
    connect(cmdFinal, &QPushButton::clicked, this, &frmGenPOExpSrc::cmdFinal_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGenPOExpSrc::DispInfo(const po::GenChoice& choice) {
    choice_ = choice;
    // Down to the heading alone, which is also how the grid stays when no group was chosen.
    Fg->setRows(1);
    platform::db::Result r;
    LblSrcName->setText(choice.sourceId > 0 ? po::SourceName(choice.sourceId, &r) : QString());
    tellGenFailure(r);
    LblDate->setText(choice.asOn.toString(QStringLiteral("dd-MMM-yyyy")));
    if (choice.groupIds.isEmpty()) return;
    QList<po::GenRow> rows;
    int examined = 0;
    // Remembers the total for the closing call after the loop. While the total is 0 nothing is
    // passed on, so a listener gets no end signal for a count that never began.
    const auto tell = [this, &examined](int done, int total) {
        examined = total;
        if (progress && total > 0) progress(done, total);
    };
    tellGenFailure(po::ListCandidates(choice, &rows, tell));
    Fg->setRows(rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const po::GenRow& g = rows[i];
        Fg->setRowTexts(i + 1,
                        {QString::number(i + 1), g.code, g.name, genNumber(g.stock),
                         genNumber(g.minLevel), genNumber(g.deficit), genNumber(g.reOrder),
                         genNumber(g.orderQty), QString(), QString(), QString::number(g.prdId)});
    }
    // The closing -1 is sent before the test for an empty list, so the listener's bar is also put
    // away when products were examined but none qualified.
    tell(-1, examined);
    if (rows.isEmpty()) {
        // One blank row is kept under the heading. Its product id reads as 0, which productKey and
        // cmdAddU_Click both turn away.
        Fg->setRows(2);
        return;
    }
    Fg->setRow(1);
    Fg->setCol(colQty);
    // Called outright, since the row signal is acted on only when the new row differs from the
    // previous one.
    fillSourceGrid(1);
}

// The run's split of the row's product when there is one, else its sources.
void frmGenPOExpSrc::fillSourceGrid(int row) {
    // Passes the current run id, 0 until a split has been saved, so that a product already split
    // shows its saved quantities again.
    fgSource->setRows(1);
    const qint32 prdId = Fg->TextMatrix(row, colPrdId).toInt();
    QList<po::SourceRow> sources;
    if (prdId > 0) tellGenFailure(po::SourcesOfProduct(choice_, prdId, runId_, &sources));
    // At least one row stays below the heading: no sources give 2 rows, three sources give 4.
    fgSource->setRows(qMax<int>(sources.size(), 1) + 1);
    for (int i = 0; i < sources.size(); ++i)
        fgSource->setRowTexts(
            i + 1, {QString::number(i + 1), sources[i].name, core::FmtAmt(sources[i].rate),
                    genNumber(sources[i].qty), QString::number(sources[i].actId)});
    cmdAddU->setEnabled(!sources.isEmpty());
    cmdRate->setEnabled(!sources.isEmpty());
    fgSource->setRow(1);
    fgSource->setCol(scolQty);
}

// Takes the key presses of both grids before the grids see them. Returning true swallows a key;
// keys without text, such as the arrows, are passed on so that the grid can still move its cursor.
bool frmGenPOExpSrc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != Fg && watched != fgSource))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == fgSource) {
        if (key->key() == Qt::Key_F3) {
            Fg->setFocus();
        } else if (enter) {
            // Enter walks down the sources and, after the last one, returns to the products.
            if (fgSource->Row() + 1 < fgSource->Rows())
                fgSource->setRow(fgSource->Row() + 1);
            else
                Fg->setFocus();
        } else if (fgSource->Col() == scolQty &&
                   fgSource->TextMatrix(fgSource->Row(), scolActId).toInt() > 0) {
            txtSGrid->OpenFor(key);
        }
        return !key->text().isEmpty() || enter;
    }
    if (enter) {
        productEnter();
        return true;
    }
    if (key->text().isEmpty() && key->key() != Qt::Key_Backspace) return false;
    productKey(key);
    return true;
}

// Enter with no editor open stays on the same row: quantity, rate, remark, then quantity again.
// The bound of Cols() - 1 keeps the cursor off the hidden id column, so from column 8 it may go to
// 9 but no further.
void frmGenPOExpSrc::productEnter() {
    if (Fg->Col() == colRemark)
        Fg->setCol(colQty);
    else if (Fg->Col() + 1 < Fg->Cols() - 1)
        Fg->setCol(Fg->Col() + 1);
}

void frmGenPOExpSrc::productKey(QKeyEvent* key) {
    const int col = Fg->Col();
    if (col != colQty && col != colRate && col != colRemark) return;
    const int row = Fg->Row();
    if (Fg->TextMatrix(row, colPrdId).toInt() <= 0) {
        platform::MsgBox(QStringLiteral("Please select the product first."),
                         platform::vbInformation, kCheck);
        Fg->setFocus();
        return;
    }
    // Rate and remark wait for a quantity above 0, so a line is begun with its quantity.
    if (col != colQty && cellFigure(Fg, row, colQty) <= 0) {
        platform::MsgBox(QStringLiteral("Quantity can not be zero."), platform::vbInformation,
                         kCheck);
        return;
    }
    // The key that opens a figure cell is handled under Signed, and the set is narrowed to Amount
    // only after OpenFor. A minus sign that gets in is still refused on Enter, by kCellRule.
    txtGrid->setKeys(col == colRemark ? platform::CellKeys::Any : platform::CellKeys::Signed);
    txtGrid->setAlignment(col == colRemark ? Qt::AlignLeft : Qt::AlignRight);
    txtGrid->OpenFor(key);
    if (col != colRemark) txtGrid->setKeys(platform::CellKeys::Amount);
}

// Takes the text of the open editor into the cell and moves on to the next entry. Nothing is
// written until the text has passed its checks.
void frmGenPOExpSrc::productEditorEnter() {
    const int row = Fg->Row();
    const int col = Fg->Col();
    const QString text = txtGrid->text();
    double figure = 0;
    // A figure is checked together with its counterpart on the row: a quantity of 12 typed at a
    // rate of 2.50 tests both 12 and the amount 30. The tests run in order, so lineFits sees a
    // figure only after the text has been read.
    if (col == colRemark)
        Fg->setTextMatrix(row, col, text);
    else if (!core::TakeTypedFigure(text, kCellRule, &figure) ||
             !lineFits(figure, cellFigure(Fg, row, col == colQty ? colRate : colQty)))
        return;  // the editor stays open on the text refused
    else if (col == colQty)
        Fg->setTextMatrix(row, col, genNumber(figure));
    else
        Fg->setTextMatrix(row, col, core::FmtAmt(figure));
    txtGrid->clear();
    txtGrid->Close();
    if (col == colQty) {
        markOrdered(row);
        Fg->setCol(colRate);
    } else if (col == colRate) {
        Fg->setCol(colRemark);
    } else if (row + 1 < Fg->Rows()) {
        // Changing the row also loads the next product's sources, through the signal connected in
        // buildGrids.
        Fg->setRow(row + 1);
        Fg->setCol(colQty);
    } else {
        // After the last row the cursor rests on the stock column, where productKey opens no
        // editor.
        Fg->setCol(colStock);
    }
}

// Called after each change of a quantity, so that the mark on the product code follows it both
// ways: 0 takes the colour off again.
void frmGenPOExpSrc::markOrdered(int row) {
    const bool ordered = cellFigure(Fg, row, colQty) > 0;
    Fg->setCellForeColor(row, colCode, ordered ? kOrdered : QColor());
}

void frmGenPOExpSrc::sourceEditorEnter() {
    const int row = fgSource->Row();
    double qty = 0;
    if (!core::TakeTypedFigure(txtSGrid->text(), kCellRule, &qty)) return;
    // The sources' shares make the product's order quantity.
    double total = qty;
    // The edited row is left out because its cell still holds the old quantity. With shares of 10
    // and 5, changing the 5 to 8 gives 18, not 23.
    for (int r = 1; r < fgSource->Rows(); ++r)
        if (r != row) total += cellFigure(fgSource, r, scolQty);
    if (!lineFits(total, cellFigure(Fg, Fg->Row(), colRate))) return;
    fgSource->setTextMatrix(row, scolQty, genNumber(qty));
    txtSGrid->clear();
    txtSGrid->Close();
    // The split is saved after each quantity entered, not only by the button. This moves the focus
    // to the product grid, so it is fetched back below while there are sources left to fill.
    cmdAddU_Click();
    if (row + 1 < fgSource->Rows()) {
        fgSource->setRow(row + 1);
        fgSource->setFocus();
    }
}

// Saves the split of the current product as a whole, with all source rows including those at 0,
// and then replaces the product's order quantity with the total returned. On failure the product
// row and the run id stay as they were.
void frmGenPOExpSrc::cmdAddU_Click() {
    const int row = Fg->Row();
    const qint32 prdId = Fg->TextMatrix(row, colPrdId).toInt();
    if (prdId <= 0) return;
    QList<po::SourceRow> sources;
    for (int r = 1; r < fgSource->Rows(); ++r)
        sources << po::SourceRow{
            fgSource->TextMatrix(r, scolActId).toInt(), fgSource->TextMatrix(r, scolName),
            cellFigure(fgSource, r, scolRate), cellFigure(fgSource, r, scolQty)};
    const po::SplitOutcome out = po::SaveSplit(runId_, prdId, sources);
    if (!out.result) {
        tellGenFailure(out.result);
        return;
    }
    // The first save goes out with id 0. The id that comes back has to be kept, since later splits
    // are saved under it and removeRun deletes by it.
    runId_ = out.runId;
    Fg->setTextMatrix(row, colQty, genNumber(out.total));
    markOrdered(row);
    Fg->setFocus();
}

void frmGenPOExpSrc::cmdRate_Click() {
    // When the explorer fixed a source, the rate belongs to the product row. Otherwise it belongs
    // to the source row under the cursor, and reaches the saved split with the next cmdAddU_Click.
    const bool forSource = choice_.sourceId <= 0;
    const qint32 actId =
        forSource ? fgSource->TextMatrix(fgSource->Row(), scolActId).toInt() : choice_.sourceId;
    const qint32 prdId = Fg->TextMatrix(Fg->Row(), colPrdId).toInt();
    TxtRate->clear();
    frmRateList list(this);
    list.PopListView(actId, prdId, this);
    list.exec();
    // An empty box after the list closes means no rate was picked, and the old rate stands.
    if (!TxtRate->text().isEmpty()) {
        const QString rate = core::FmtAmt(shownFigure(TxtRate->text()));
        if (forSource)
            fgSource->setTextMatrix(fgSource->Row(), scolRate, rate);
        else
            Fg->setTextMatrix(Fg->Row(), colRate, rate);
    }
    (forSource ? fgSource : Fg)->setFocus();
}

QList<po::GenRow> frmGenPOExpSrc::gridRows() const {
    QList<po::GenRow> rows;
    for (int r = 1; r < Fg->Rows(); ++r) {
        po::GenRow g;
        g.prdId = Fg->TextMatrix(r, colPrdId).toInt();
        // A row without a product is kept but counts as quantity 0, so OrderedProducts leaves it
        // out whatever its cell shows.
        g.orderQty = g.prdId > 0 ? cellFigure(Fg, r, colQty) : 0;
        g.rate = cellFigure(Fg, r, colRate);
        g.remark = Fg->TextMatrix(r, colRemark);
        rows << g;
    }
    return rows;
}

QList<QPair<qint32, double>> frmGenPOExpSrc::OrderedProducts(
    const core::RowProgress& progress) const {
    const QList<po::GenRow> rows = gridRows();
    core::ProgressSteps steps(progress, int(rows.size()));
    QList<QPair<qint32, double>> ordered;
    for (const po::GenRow& g : rows) {
        // Rows of 12, 0 and 5 give two pairs but three steps, so the progress runs to its end even
        // when rows are skipped.
        if (g.orderQty > 0) ordered << qMakePair(g.prdId, g.orderQty);
        steps.Step();
    }
    return ordered;
}

void frmGenPOExpSrc::cmdOk_Click() {
    // A quantity still open in a cell is taken as Enter takes it, or the
    // order waits with the cell open.
    if (!platform::TakeOpenCellTexts(this)) return;
    const QList<QPair<qint32, double>> ordered = OrderedProducts(core::ui::BarProgress(PrgBar));
    PrgBar->hide();
    // With nothing ordered the order screen is not opened, yet the dialog still closes as
    // accepted.
    if (!ordered.isEmpty())
        if (auto* order =
                qobject_cast<frmPONew*>(core::OpenScreenByName(QStringLiteral("frmPONew"))))
            order->ShowPrdQty(ordered);
    accept();
}

void frmGenPOExpSrc::cmdFinal_Click() {
    if (!platform::TakeOpenCellTexts(this)) return;
    const po::FinalOutcome out = po::FinaliseOrder(choice_, gridRows());
    if (!out.result) {
        // On failure the dialog stays open with its figures, so the user can correct them and try
        // again.
        tellGenFailure(out.result);
        return;
    }
    // Set before accept, because the explorer reads it through FinalisedOrder once exec has
    // returned.
    finalised_ = out.spId;
    accept();
}

void frmGenPOExpSrc::removeRun() {
    if (cleaned_) return;
    // Set before the removal, since one closing can come through here twice: QDialog::closeEvent
    // rejects a visible dialog, which calls done. The flag is never reset, so each showing needs a
    // new dialog object.
    cleaned_ = true;
    tellGenFailure(po::RemoveRun(runId_));
}

// accept and reject both end here, which makes this the one place that covers OK, Finalise and
// Cancel.
void frmGenPOExpSrc::done(int result) {
    removeRun();
    QDialog::done(result);
}

void frmGenPOExpSrc::closeEvent(QCloseEvent* event) {
    removeRun();
    QDialog::closeEvent(event);
}

}  // namespace purchase::documents
