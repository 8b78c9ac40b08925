/*
 * Builds a frame of two option buttons and an editable combo, and turns the name typed there into
 * an id. The constructor fills the combo through the settings' read function; leaving its edit
 * field runs CmbSelected_Validate, which hands the combo to ValidateSelectedName, and FoundId
 * later reads the id back from the combo's tag. Going back to "All" leaves that tag alone here, so
 * a caller has to ask IsSelected as well as FoundId.
 */
#include "reports/sales/NameSelection.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "core/ui/list_entry_model.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "reports/common/selected_name.h"

namespace reports::sales {

QRadioButton* NamedOption(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

bool ChecksOnLeaving(const QWidget* control) {
    const QWidget* to = QApplication::focusWidget();
    // No focus widget means that the application itself lost the focus; this is tested first
    // because the later tests use the pointer.
    if (!to || to->window() != control->window() || !control->window()->isVisible()) return false;
    return to->objectName().compare(QLatin1String("cmdClose"), Qt::CaseInsensitive) != 0;
}

NameSelection::NameSelection(const NameSelectionSettings& settings, QWidget* parent)
    : QGroupBox(settings.title, parent), settings_(settings) {
    OptAll = NamedOption("OptAll", QStringLiteral("All"), this);
    OptSelected = NamedOption("OptSelected", QStringLiteral("Selected"), this);
    CmbSelected = new QComboBox(this);
    CmbSelected->setObjectName(QStringLiteral("CmbSelected"));
    CmbSelected->setEditable(true);
    CmbSelected->setInsertPolicy(QComboBox::NoInsert);
    auto* row = new QHBoxLayout(this);
    row->addWidget(OptAll);
    row->addWidget(OptSelected);
    row->addWidget(CmbSelected, 1);
    OptAll->setChecked(true);

    EntryList items;
    if (const platform::db::Result read = settings_.read(&items); !read)
        platform::ErrorBox(read.error().description, platform::vbInformation);
    CmbSelected->setModel(new core::ListEntryModel(items, CmbSelected));
    // A newly set model makes its first entry current; -1 leaves the field empty until a name is
    // picked or typed.
    CmbSelected->setCurrentIndex(-1);
    // OptAll was checked before the connection below exists and OptSelected has not toggled, so
    // the starting state has to be set by hand.
    CmbSelected->setEnabled(false);
    platform::DropDownOnFocus(CmbSelected);
    if (settings_.dropsApostrophe) CmbSelected->lineEdit()->installEventFilter(this);
    connect(OptSelected, &QRadioButton::toggled, CmbSelected, &QWidget::setEnabled);
    connect(CmbSelected->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (ChecksOnLeaving(CmbSelected) && !CmbSelected_Validate()) CmbSelected->setFocus();
    });
}

bool NameSelection::CmbSelected_Validate() {
    return reports::ValidateSelectedName(CmbSelected, settings_.lookUp, settings_.notFound);
}

qint32 NameSelection::FoundId() const {
    return platform::Tag(CmbSelected).toInt();
}

bool NameSelection::IsSelected() const {
    return OptSelected->isChecked();
}

bool NameSelection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace reports::sales
