#pragma once
// "Unit Master": the company's units with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Unit Entry" (frmUnitEntry.h).

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace products {

class frmUnitEntry;

class frmUnitMaster : public QWidget {
    Q_OBJECT

  public:
    explicit frmUnitMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwUnitMst = nullptr;
    QLabel* lblUnitId = nullptr;
    QPushButton* Command1[5] = {};  // New, Edit, Delete, Print, Close

    // Reads the units again; an empty table is told in a box.
    void FillList();

    // Whoever handles the entry dialog instead of the user (tests): it gets
    // the dialog, may type and press its buttons; the dialog is then not
    // shown. An empty function restores the real dialog.
    using EntryResponder = std::function<void(frmUnitEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void OpenEntry(const QString& unitId);
    void New_Click();
    void Edit_Click();
    void Delete_Click();
    void Print_Click();
    void Close_Click();
    bool RefuseUsedUnit(qint32 unitId);
    QString SelectedUnitId() const;

    QPointer<QWidget> report_;  // the unit report this window opened
};

}  // namespace products
