#include "masters/products/stock_info/FrmPrdStk.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "masters/products/stock_info/quick_stock.h"
#include "masters/products/text_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/figure_label.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace stock_info {

using core::ctx;
using platform::MsgBox;

namespace {

const QString kMessage = QStringLiteral("Message");

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    platform::FitWidestFigure(label);
    return label;
}

// A box left by the user, not by a list or a box opening over it.
bool leftByUser(QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

FrmPrdStk::FrmPrdStk(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmPrdStk"));
    setWindowTitle(QStringLiteral("Product Stock"));
    buildControls();
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 1500, 1500, 6345, 3855);
    if (const auto opened = OpenProductList(ctx().intNewId, &products_); !opened)
        core::ShowInfoError(QStringLiteral("(Loading) "), opened.error());
    if (products_.recordCount() == 0) {
        MsgBox(QStringLiteral("No products found in the master to show stock."),
               platform::vbInformation, kMessage);
        return;
    }
    for (int row = 0; row < products_.recordCount(); ++row)
        CboPrd->addItem(products_.value(row, QStringLiteral("PName")).toString());
    CboPrd->setCurrentIndex(-1);
    dtpDate->setDate(core::Today());
    loaded_ = true;
}

void FrmPrdStk::buildControls() {
    TxtPrdCode = new QLineEdit(this);
    TxtPrdCode->setObjectName(QStringLiteral("TxtPrdCode"));
    CboPrd = new QComboBox(this);
    CboPrd->setObjectName(QStringLiteral("CboPrd"));
    CboPrd->setEditable(true);
    CboPrd->setInsertPolicy(QComboBox::NoInsert);
    products::RefuseApostrophe(TxtPrdCode);
    products::RefuseApostrophe(CboPrd);
    platform::DropDownOnFocus(CboPrd);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpDate->setCalendarPopup(true);
    LblStk = valueLabel(this, "LblStk");
    LblMaxLvl = valueLabel(this, "LblMaxLvl");
    LblMinLvl = valueLabel(this, "LblMinLvl");
    lblPurRate = valueLabel(this, "lblPurRate");
    lblSalRate = valueLabel(this, "lblSalRate");
    lblMRP = valueLabel(this, "lblMRP");
    CmdShow = new QPushButton(QStringLiteral("&Show"), this);
    CmdShow->setObjectName(QStringLiteral("CmdShow"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Product Code :"), this), 0, 0);
    grid->addWidget(TxtPrdCode, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Product Name :"), this), 1, 0);
    grid->addWidget(CboPrd, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("As On Date :"), this), 2, 0);
    grid->addWidget(dtpDate, 2, 1);
    const struct {
        const char* caption;
        QLabel* value;
        int row, column;
    } figures[] = {{"Stock", LblStk, 3, 0},         {"Max Level", LblMaxLvl, 4, 0},
                   {"Min Level", LblMinLvl, 5, 0},  {"Purchase Rate", lblPurRate, 3, 2},
                   {"Sale Rate", lblSalRate, 4, 2}, {"MRP", lblMRP, 5, 2}};
    for (const auto& f : figures) {
        grid->addWidget(new QLabel(QLatin1String(f.caption), this), f.row, f.column);
        grid->addWidget(f.value, f.row, f.column + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdShow);
    buttons->addWidget(CmdClose);
    // The two columns of figures share the width; extra height stays below
    // them, so that a maximised window keeps its figures together.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    TxtPrdCode->installEventFilter(this);
    CboPrd->installEventFilter(this);
    connect(CmdShow, &QPushButton::clicked, this, [this] { CmdShow_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, CmdClose, &QPushButton::click);
}

bool FrmPrdStk::eventFilter(QObject* watched, QEvent* event) {
    if (!checking_ && leftByUser(event)) {
        if (watched == TxtPrdCode) TxtPrdCode_Validate();
        if (watched == CboPrd) CboPrd_Validate();
    }
    return QWidget::eventFilter(watched, event);
}

void FrmPrdStk::refuse(const QString& message, QWidget* box) {
    checking_ = true;
    MsgBox(message, platform::vbInformation, kMessage);
    box->setFocus();
    checking_ = false;
}

void FrmPrdStk::clearStock() {
    for (QLabel* label : {LblStk, LblMaxLvl, LblMinLvl}) label->clear();
}

// An empty code keeps the product chosen by name.
bool FrmPrdStk::TxtPrdCode_Validate() {
    clearStock();
    const QString code = TxtPrdCode->text().trimmed();
    if (code.isEmpty()) return true;
    const qint32 prdId = PrdIdOfCode(ctx().intNewId, code);
    if (prdId == 0) {
        refuse(QStringLiteral("Product code not found in the master."), TxtPrdCode);
        return false;
    }
    platform::SetTag(TxtPrdCode, QString::number(prdId));
    CboPrd->setEditText(PrdNameOf(prdId));
    return true;
}

bool FrmPrdStk::CboPrd_Validate() {
    clearStock();
    const QString name = CboPrd->currentText().trimmed();
    if (name.isEmpty()) {
        TxtPrdCode->clear();
        platform::SetTag(TxtPrdCode, QString());
        return true;
    }
    const qint32 prdId = PrdIdOfName(ctx().intNewId, name);
    if (prdId == 0) {
        refuse(QStringLiteral("Product name not found in the master."), CboPrd);
        return false;
    }
    platform::SetTag(TxtPrdCode, QString::number(prdId));
    TxtPrdCode->setText(PrdCodeOf(prdId));
    return true;
}

qint32 FrmPrdStk::chosenPrdId() const {
    return qint32(core::NumVal(platform::Tag(TxtPrdCode)));
}

void FrmPrdStk::CmdShow_Click() {
    const qint32 prdId = chosenPrdId();
    if (prdId == 0) {
        MsgBox(QStringLiteral("Please select product to show stock."), platform::vbInformation,
               kMessage);
        return;
    }
    const QDate date = dtpDate->date();
    LblStk->setText(core::FmtAmt(StockAtEndOf(prdId, date), 0));
    const Levels levels = LevelsOf(products_, prdId);
    LblMaxLvl->setText(levels.maxLevel);
    LblMinLvl->setText(levels.minLevel);
    const auto rates = LatestRatesOf(prdId, date);
    lblPurRate->setText(rates ? rates->purRate : QString());
    lblSalRate->setText(rates ? rates->salRate : QString());
    lblMRP->setText(rates ? rates->mrp : QString());
}

void FrmPrdStk::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock_info
