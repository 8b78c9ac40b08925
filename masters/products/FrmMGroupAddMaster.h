#pragma once
// "Add/Edit Main Group Master": adds a main group with a proposed code, or
// changes the main group the explorer names.

#include <functional>

#include "masters/products/group_dialog_frame.h"

namespace products {

class FrmMGroupAddMaster : public GroupDialogFrame {
    Q_OBJECT

  public:
    // blnAdd: a new main group; otherwise the one of intId is changed.
    FrmMGroupAddMaster(bool blnAdd, qint32 intId, QWidget* parent = nullptr);

    // Fills the fields with the stored main group being changed.
    void TxtNameChange();

    // Whoever answers the dialog instead of the user (tests): it gets the
    // dialog, may type and press its buttons; the dialog is then not shown.
    using Responder = std::function<void(FrmMGroupAddMaster&)>;
    static void setResponder(Responder responder);
    // Shows the dialog modally (or hands it to the responder); returns
    // blnAddOk.
    bool ShowModal();

  private:
    void save() override;
};

}  // namespace products
