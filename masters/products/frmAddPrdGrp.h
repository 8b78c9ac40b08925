#pragma once
// "Add/Edit Product Group Master": adds a sub group under a main group with a
// proposed code, or changes the sub group the explorer names (choosing
// another main group moves it and keeps its code).

#include <functional>

#include "masters/products/group_dialog_frame.h"

class QComboBox;

namespace products {

class frmAddPrdGrp : public GroupDialogFrame {
    Q_OBJECT

  public:
    // blnAdd: a new sub group of the main group mainGroupId; otherwise the
    // sub group intId is changed.
    frmAddPrdGrp(bool blnAdd, qint32 intId, qint32 mainGroupId, QWidget* parent = nullptr);

    QLabel* lblGroup = nullptr;
    QComboBox* CboGroup = nullptr;

    // Fills the fields with the stored sub group being changed.
    void TxtDisplay();

    using Responder = std::function<void(frmAddPrdGrp&)>;
    static void setResponder(Responder responder);
    bool ShowModal();

  private:
    void fillMainGroups();
    void save() override;
};

}  // namespace products
