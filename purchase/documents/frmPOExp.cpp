/*
 * Gathers a source, a date and a set of ticked product groups, and runs the order generator on
 * them or opens the order and report screens. Validating the source box sets sourceId_, and Choice
 * bundles it with the date and the ticks for the generator. The number of an order finalised there
 * is kept for the print dialog. The report screens get their document type, and the print its
 * order, through the shared working context, which therefore has to be set before they open.
 */
#include "purchase/documents/frmPOExp.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "purchase/documents/frmGenPOExpSrc.h"
#include "purchase/documents/po_explorer.h"
#include "purchase/documents/po_store.h"

namespace purchase::documents {

namespace {

const QString kValidation = QStringLiteral("Validation Message");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A failed read of the screen's lists, told as the other lists tell it.
void tellFailedRead(const platform::db::Result& read) {
    // Success passes silently, so each read can be wrapped in this call.
    if (read) return;
    platform::MsgBox(read.error().description, platform::vbInformation,
                     QStringLiteral("Information message"));
}

}  // namespace

frmPOExp::frmPOExp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPOExp"));
    setWindowTitle(QStringLiteral("P.O. Explorer"));
    platform::SetTwipsGeometry(this, 2000, 500, 8355, 6210);
    // The controls must exist before they are placed or connected. The lists are filled last.
    buildControls();
    placeControls();
    connectControls();
    fillSources();
    fillTree();
}

void frmPOExp::buildControls() {
    cmbSource = new QComboBox(this);
    cmbSource->setObjectName(QStringLiteral("cmbSource"));
    cmbSource->setEditable(true);
    cmbSource->setInsertPolicy(QComboBox::NoInsert);
    // Today, brought into the working year: the screen never opens on a
    // date its own check refuses.
    const core::WorkingContext& c = core::ctx();
    QDate opening = core::Today();
    // A day outside the year moves to its nearer end: with a year ending on 31 March, 5 April
    // opens as 31 March.
    if (c.dtYrStart.isValid() && c.dtYrEnd.isValid())
        opening = qBound(c.dtYrStart, opening, c.dtYrEnd);
    DTPDate = new QDateEdit(opening, this);
    DTPDate->setObjectName(QStringLiteral("DTPDate"));
    DTPDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPDate->setCalendarPopup(true);
    TvwPrd = new QTreeWidget(this);
    TvwPrd->setObjectName(QStringLiteral("TvwPrd"));
    TvwPrd->setHeaderHidden(true);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    cmdGenPO = button(this, "cmdGenPO", QStringLiteral("&Generate P.O."));
    cmdAddEd = button(this, "cmdAddEd", QStringLiteral("&Add/Edit/Delete"));
    cmdPrint = button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdSrcRpt = button(this, "cmdSrcRpt", QStringLiteral("&Source Wise PO Report"));
    cmdPrdRpt = button(this, "cmdPrdRpt", QStringLiteral("Product Wise PO &Report"));
    cmdDtRpt = button(this, "cmdDtRpt", QStringLiteral("&DateWise PO Report"));
    cmdClose = button(this, "cmdClose", QStringLiteral("C&lose"));
}

void frmPOExp::placeControls() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Product Source "), this), 0, 0);
    grid->addWidget(cmbSource, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("As On Date :"), this), 1, 0);
    grid->addWidget(DTPDate, 1, 1);
    // The tree spans rows 2 to 9 beside the seven buttons in rows 0 to 6, which leaves row 10 free
    // for the progress bar. More than ten buttons would run into it.
    grid->addWidget(TvwPrd, 2, 0, 8, 2);
    int row = 0;
    for (QPushButton* b : {cmdGenPO, cmdAddEd, cmdPrint, cmdSrcRpt, cmdPrdRpt, cmdDtRpt, cmdClose})
        grid->addWidget(b, row++, 2);
    grid->addWidget(PrgBar, 10, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

void frmPOExp::connectControls() {
    platform::InstallEnterAsTab(this);
    platform::DropDownOnFocus(cmbSource);
    // Quotes are taken out as they are typed, so O'Neil becomes ONeil. textEdited reports the
    // user's edits and not setText, so the handler does not set itself off again.
    connect(cmbSource->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.contains(QLatin1Char('\'')))
            cmbSource->lineEdit()->setText(QString(text).remove(QLatin1Char('\'')));
    });
    // Leaving a control for "C&lose" does not check it: the screen closes.
    const auto leaving = [this] { return QApplication::focusWidget() != cmdClose; };
    connect(cmbSource->lineEdit(), &QLineEdit::editingFinished, this, [this, leaving] {
        if (leaving()) cmbSource_Validate();
    });
    connect(DTPDate, &QDateEdit::editingFinished, this, [this, leaving] {
        if (leaving()) DTPDate_Validate();
    });
    // Only a main group's tick is passed down. Ticking or clearing a sub group leaves its main
    // group as it is, so single sub groups can be taken out afterwards.
    connect(TvwPrd, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!item->parent()) tickGroupsOf(item);
    });
    connect(cmdGenPO, &QPushButton::clicked, this, &frmPOExp::cmdGenPO_Click);
    connect(cmdAddEd, &QPushButton::clicked, this, &frmPOExp::cmdAddEd_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPOExp::cmdPrint_Click);
    connect(cmdSrcRpt, &QPushButton::clicked, this,
            [this] { OpenReport(QStringLiteral("RptPOPrtyWise")); });
    connect(cmdPrdRpt, &QPushButton::clicked, this,
            [this] { OpenReport(QStringLiteral("RptPOPrdWise")); });
    connect(cmdDtRpt, &QPushButton::clicked, this,
            [this] { OpenReport(QStringLiteral("RptPODateWise")); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmPOExp::fillSources() {
    QList<po::NamedId> sources;
    tellFailedRead(po::ReadProductSources(&sources));
    for (const po::NamedId& s : sources) cmbSource->addItem(s.name, s.id);
    // A combo box makes its first added item current, so the selection is cleared to open the
    // screen with no source chosen.
    cmbSource->setCurrentIndex(-1);
    cmbSource->setEditText(QString());
}

void frmPOExp::fillTree() {
    QList<po::MainGroupNode> tree;
    tellFailedRead(po::ReadGroupTree(&tree));
    // Setting check states makes the tree emit itemChanged, which would run the tick handler for
    // nodes still being built.
    const QSignalBlocker quiet(TvwPrd);
    for (const po::MainGroupNode& main : tree) {
        auto* top = new QTreeWidgetItem(TvwPrd, {main.group.name});
        top->setData(0, Qt::UserRole, QStringLiteral("M%1").arg(main.group.id));
        top->setCheckState(0, Qt::Unchecked);
        for (const po::NamedId& group : main.subGroups) {
            auto* sub = new QTreeWidgetItem(top, {group.name});
            // The letter tells main groups from sub groups, and the number after it is the group's
            // id. Choice relies on the prefix being exactly one character.
            sub->setData(0, Qt::UserRole, QStringLiteral("S%1").arg(group.id));
            sub->setCheckState(0, Qt::Unchecked);
        }
    }
}

void frmPOExp::tickGroupsOf(QTreeWidgetItem* main) {
    // Without the blocker each sub group ticked here would send its own itemChanged back to the
    // handler.
    const QSignalBlocker quiet(TvwPrd);
    for (int i = 0; i < main->childCount(); ++i)
        main->child(i)->setCheckState(0, main->checkState(0));
}

// The source is the one last accepted by cmbSource_Validate, not the text now in the box.
po::GenChoice frmPOExp::Choice() const {
    po::GenChoice choice;
    choice.asOn = DTPDate->date();
    choice.sourceId = sourceId_;
    for (int m = 0; m < TvwPrd->topLevelItemCount(); ++m) {
        const QTreeWidgetItem* main = TvwPrd->topLevelItem(m);
        // Only sub groups count. A main group ticked with one of its three sub groups cleared
        // again gives two ids, and one without sub groups gives none. The id follows the prefix,
        // so S42 yields 42.
        for (int s = 0; s < main->childCount(); ++s)
            if (main->child(s)->checkState(0) == Qt::Checked)
                choice.groupIds << main->child(s)->data(0, Qt::UserRole).toString().mid(1).toInt();
    }
    return choice;
}

bool frmPOExp::cmbSource_Validate() {
    const QString typed = cmbSource->currentText();
    if (typed.trimmed().isEmpty()) {
        // A blank box is a valid answer: 0 stands for no particular source, and the generator then
        // leaves its source name empty.
        sourceId_ = 0;
        return true;
    }
    platform::db::Result read;
    const po::NamedId found = po::FindProductSource(typed, &read);
    tellFailedRead(read);
    if (found.id <= 0) {
        platform::MsgBox(QStringLiteral("Product Source not found."), platform::vbInformation,
                         kValidation);
        cmbSource->setFocus();
        return false;
    }
    sourceId_ = found.id;
    // The typed text gives way to the name as found, so the box shows which source was taken.
    cmbSource->setEditText(found.name);
    return true;
}

// Both ends of the working year are allowed. The returned value lets cmdGenPO_Click stop on a
// refused date.
bool frmPOExp::DTPDate_Validate() {
    const core::WorkingContext& c = core::ctx();
    const QDate date = DTPDate->date();
    // Without a working year there are no bounds to hold the date to.
    const bool noYear = !c.dtYrStart.isValid() || !c.dtYrEnd.isValid();
    if (noYear || (date >= c.dtYrStart && date <= c.dtYrEnd)) return true;
    platform::MsgBox(QStringLiteral("Out of Financial year."), platform::vbInformation,
                     kValidation);
    DTPDate->setFocus();
    return false;
}

void frmPOExp::cmdGenPO_Click() {
    // Checked again here because the check on leaving the field only gives a message and moves the
    // focus; it does not hold back a button.
    if (!DTPDate_Validate()) return;
    frmGenPOExpSrc generation(this);
    const core::RowProgress shown = core::ui::BarProgress(PrgBar);
    // Has to be set before DispInfo, which reports while it examines the products. A negative
    // count is its end signal and puts the bar away.
    generation.progress = [this, shown](int done, int total) {
        if (done < 0)
            PrgBar->hide();
        else
            shown(done, total);
    };
    generation.DispInfo(Choice());
    generation.exec();
    // Read while the local dialog still exists. A cancelled generation reports 0 and leaves the
    // number of an earlier order in place.
    if (generation.FinalisedOrder() > 0) finalised_ = generation.FinalisedOrder();
}

void frmPOExp::cmdAddEd_Click() {
    core::OpenScreenByName(QStringLiteral("frmPONew"));
}

// The print is for the order written here, else for the dates of the
// dialog: never for a document saved by another screen.
// The dialog's two dates are the explorer's.
void frmPOExp::cmdPrint_Click() {
    // RptPOAll reads this when its OK is pressed, not when it opens, so the value has to last
    // until then.
    core::ctx().lngCurTrnId = finalised_;
    QWidget* print = OpenReport(QStringLiteral("RptPOAll"));
    if (!print) return;
    // OpenReport returns a plain QWidget, so the date boxes are looked up by object name. Renaming
    // them in the dialog would leave its own dates standing, without any message.
    for (const char* name : {"DTPFrDt", "DTPToDt"})
        if (auto* picker = print->findChild<QDateEdit*>(QLatin1String(name)))
            picker->setDate(DTPDate->date());
}

QWidget* frmPOExp::OpenReport(const QString& screen) {
    // Set before the screen opens, as the report screens share this context; RptPOAll puts it into
    // its selection formula.
    core::ctx().intDocId = po::kOrderDocId;
    return core::OpenScreenByName(screen);
}

}  // namespace purchase::documents
