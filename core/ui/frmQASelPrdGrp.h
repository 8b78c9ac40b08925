#pragma once
// The small modal dialog in which the user says in which product group a
// product created from a typed name goes. OK only hides it: the one kept
// instance shows the same list with the last choice selected the next time,
// until it is closed by its close box (or the company changes), which makes
// it read the groups afresh with the first group by name selected.

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace core {

class frmQASelPrdGrp : public QDialog {
    Q_OBJECT

  public:
    explicit frmQASelPrdGrp(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* CboGroup = nullptr;
    QPushButton* cmdOK = nullptr;

    // Fills the list with the company's groups by name (item data PrdGrpId)
    // and selects the first, unless it is filled for that company already.
    // A company without groups leaves the list empty.
    void Form_Load(qint16 newId);
    // Forgets the list, as closing the window does: the next Form_Load reads
    // the groups again.
    void Unload();
    bool IsLoaded() const { return loadedFor_ > 0; }

    // The PrdGrpId of the selected entry; 0 when none is selected.
    qint32 SelectedGroupId() const;

    // The kept instance (made on first use).
    static frmQASelPrdGrp* Instance();
    // Deletes the kept instance, so that the next use starts afresh.
    static void DeleteInstance();

    // Whoever answers the dialog instead of the user (tests): it gets the
    // loaded dialog, may pick a group and press cmdOK or close it; the dialog
    // is then not shown. An empty function restores the real dialog.
    using Responder = std::function<void(frmQASelPrdGrp&)>;
    static void setResponder(Responder responder);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    qint16 loadedFor_ = 0;
};

// Shows the dialog modally for the company and returns the group chosen (0
// when the company has none). Closed without OK, the dialog is read afresh
// and its first group by name is taken.
qint32 PickProductGroup(qint16 newId, const QString& cn);

// Makes product creation by name ask for the group through the dialog.
void InstallProductGroupDialog();

}  // namespace core
