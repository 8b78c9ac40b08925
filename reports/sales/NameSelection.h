#pragma once
// The "All" / "Selected" frame of the sales report dialogs with its combo
// of names (parties, products, customers or salesmen): the combo is enabled
// only for "Selected" and drops its list on entering; leaving it with a
// name looks the name up, keeps the id found in its tag and, for a name not
// found, shows the dialog's message and keeps the focus. An empty text
// clears the tag.
#include <QGroupBox>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "reports/sales/report_lookups.h"

class QComboBox;
class QRadioButton;

namespace reports::sales {

// An option button with its control name and caption.
QRadioButton* NamedOption(const char* name, const QString& caption, QWidget* parent);

// Whether leaving a control checks it: the focus moves to another control
// of its window other than the close button (which leaves without checks);
// a window closing or losing the focus to another window checks nothing.
bool ChecksOnLeaving(const QWidget* control);

struct NameSelectionSettings {
    QString title;     // "Parties", "Products", "Customer", "Sales Man"
    QString notFound;  // the message of a name not found
    std::function<platform::db::Result(EntryList*)> read;
    std::function<qint32(const QString&, platform::db::Result*)> lookUp;
    bool dropsApostrophe = false;  // an apostrophe typed is discarded
};

class NameSelection : public QGroupBox {
    Q_OBJECT

  public:
    NameSelection(const NameSelectionSettings& settings, QWidget* parent);

    QRadioButton* OptAll = nullptr;
    QRadioButton* OptSelected = nullptr;
    QComboBox* CmbSelected = nullptr;

    // Leaving the combo; false when the name was not found.
    bool CmbSelected_Validate();

    // The id in the combo's tag (0 when none was found).
    qint32 FoundId() const;
    bool IsSelected() const;

  private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    NameSelectionSettings settings_;
};

}  // namespace reports::sales
