#pragma once
// "Add/Edit Unit Entry": adds a unit or changes one (unit_records.h). A new
// unit has no second unit; one can be chosen only when editing.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class frmUnitEntry : public QDialog {
    Q_OBJECT

  public:
    // unitId: the UnitId to edit as text, empty for a new unit.
    explicit frmUnitEntry(const QString& unitId, QWidget* parent = nullptr);

    QLineEdit* txtUnit[2] = {};  // (0) name, (1) short name
    QComboBox* cboUnit2 = nullptr;
    QLineEdit* txtConv = nullptr;   // txtConv(2)
    QPushButton* Command1[2] = {};  // (0) Save, (1) Cancel
    QLabel* lblUnit1Id = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& unitId);
    void Save_Click();
    bool CheckTaken(int index);
    void Refuse(const QString& text, QLineEdit* box);
    bool checking_ = false;
};

}  // namespace products
