#pragma once
// "Add/Edit Unit Entry": adds a unit or changes one (unit_records.h). A new
// unit has no second unit; one can be chosen only when editing.

#include "core/ui/entry_dialog_frame.h"

class QComboBox;

namespace products {

class frmUnitEntry : public core::EntryDialogFrame {
    Q_OBJECT

  public:
    // unitId: the UnitId to edit as text, empty for a new unit.
    explicit frmUnitEntry(const QString& unitId, QWidget* parent = nullptr);

    QLineEdit* txtUnit[2] = {};  // (0) name, (1) short name
    QComboBox* cboUnit2 = nullptr;
    QLineEdit* txtConv = nullptr;  // txtConv(2)
    QLabel* lblUnit1Id = nullptr;

  private:
    void buildControls();
    void Form_Load(const QString& unitId);
    void save() override;
    bool CheckTaken(int index);
};

}  // namespace products
