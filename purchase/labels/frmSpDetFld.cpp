#include "purchase/labels/frmSpDetFld.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/twips.h"
#include "purchase/labels/line_extra_fields.h"

namespace purchase {

using platform::MsgBox;

namespace {

enum Col : int { kSr = 0, kName, kValue, kFieldId, kCols };
const QString kInformative = QStringLiteral("Informative message...");

// The value editor: an apostrophe can never be typed into a value.
class ValueDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("txtFg"));
        editor->setMaxLength(100);
        editor->setAlignment(Qt::AlignRight);
        editor->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), editor));
        return editor;
    }
};

QTableWidgetItem* cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

frmSpDetFld::frmSpDetFld(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSpDetFld"));
    buildControls();
}

void frmSpDetFld::buildControls() {
    fg = new QTableWidget(0, kCols, this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setProperty("tag", QStringLiteral("NOENTER"));
    fg->setHorizontalHeaderLabels({QStringLiteral("Sr."), QStringLiteral("Field Name"),
                                   QStringLiteral("Field Value"), QString()});
    fg->verticalHeader()->hide();
    fg->setColumnHidden(kFieldId, true);
    fg->setColumnWidth(kName, platform::TwipsToPixels(3500));
    fg->setColumnWidth(kValue, platform::TwipsToPixels(2000));
    fg->setItemDelegateForColumn(kValue, new ValueDelegate(fg));
    fg->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed);
    CmdSave = new QPushButton(QStringLiteral("&OK (F12)"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdSave->setAutoDefault(false);
    CmdClose = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg, 1);
    layout->addLayout(buttons);
    connect(CmdSave, &QPushButton::clicked, this, &frmSpDetFld::CmdSave_Click);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, this, &frmSpDetFld::CmdSave_Click);
}

void frmSpDetFld::addRow(qint32 fieldId, const QString& name, const QString& value) {
    const int row = fg->rowCount();
    fg->insertRow(row);
    fg->setItem(row, kSr,
                cell(fieldId > 0 || !name.isEmpty() ? QString::number(row + 1) : QString(), false));
    fg->setItem(row, kName, cell(name, false));
    auto* valueCell = cell(value, true);
    valueCell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fg->setItem(row, kValue, valueCell);
    fg->setItem(row, kFieldId, cell(fieldId > 0 ? QString::number(fieldId) : QString(), false));
}

void frmSpDetFld::DispBody() {
    setWindowTitle(strFrmCap);
    fg->setRowCount(0);
    QList<LineFieldValue> rows;
    const LineFieldKey key{lngPubSpId, lngPubSpDetId, intLocTempId, intLocTempLanId};
    if (const auto r = ReadLineFields(key, core::ctx().intNewId, &rows); !r)
        MsgBox(QStringLiteral("DispBody ") + QString::number(r.error().number) + ' ' +
                   r.error().description,
               platform::vbInformation, kInformative);
    for (const LineFieldValue& row : rows) addRow(row.fieldId, row.name, row.value);
    addRow(0, QString(), QString());  // the grid always ends with an empty row
}

bool frmSpDetFld::SaveData() {
    QList<LineFieldValue> rows;
    for (int row = 0; row + 1 < fg->rowCount(); ++row)
        rows.append({fg->item(row, kFieldId)->text().toInt(), fg->item(row, kName)->text(),
                     fg->item(row, kValue)->text()});
    const LineFieldKey key{lngPubSpId, lngPubSpDetId, intLocTempId, intLocTempLanId};
    if (const auto r = SaveLineFields(key, rows); !r) {
        const platform::db::DbError& e = r.error();
        platform::ErrorBox(QStringLiteral("SaveData(). Error number = ") +
                               QString::number(e.number) + QStringLiteral(" Description = ") +
                               e.description + QStringLiteral(" Source = ") + e.source,
                           platform::vbInformation, kInformative);
        return false;
    }
    return true;
}

void frmSpDetFld::CmdSave_Click() {
    if (!SaveData()) return;
    MsgBox(QStringLiteral("Record saved."), platform::vbInformation, QStringLiteral("Information"));
    accept();
}

}  // namespace purchase
