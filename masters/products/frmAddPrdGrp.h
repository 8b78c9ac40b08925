#pragma once
// "Add/Edit Product Group Master": adds a sub group under a main group with a
// proposed code, or changes the sub group the explorer names (choosing
// another main group moves it and keeps its code).

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace products {

class frmAddPrdGrp : public QDialog {
    Q_OBJECT

  public:
    // blnAdd: a new sub group of the main group mainGroupId; otherwise the
    // sub group intId is changed.
    frmAddPrdGrp(bool blnAdd, qint32 intId, qint32 mainGroupId, QWidget* parent = nullptr);

    QLabel* lblName = nullptr;
    QLineEdit* TxtName = nullptr;
    QLabel* lblCode = nullptr;
    QLineEdit* txtCode = nullptr;
    QLabel* lblGroup = nullptr;
    QComboBox* CboGroup = nullptr;
    QLabel* lblRmk = nullptr;
    QPlainTextEdit* TxtRemark = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;

    bool blnAddOk = false;

    // Fills the fields with the stored sub group being changed.
    void TxtDisplay();

    using Responder = std::function<void(frmAddPrdGrp&)>;
    static void setResponder(Responder responder);
    bool ShowModal();

  private:
    void buildControls();
    void fillMainGroups();
    void Save_Click();
    bool blnAdd_;
    qint32 intId_;
};

}  // namespace products
