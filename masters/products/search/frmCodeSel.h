#pragma once
// "Select Product": when a bar code typed into a bill line stands on several
// stock entries, the cashier picks one; its CDId goes back to the bill.

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace products::search {

// What a bill screen offers the chooser: the code typed into its line's
// editor (txtGrid) and the member the chosen entry's id is written into
// (tmpSPDetId). The bill sets that member to 0 before it asks and takes a
// value below 1 as no choice.
class CodeSelCaller {
  public:
    virtual ~CodeSelCaller() = default;
    virtual QString txtGridText() const = 0;
    virtual void setTmpSPDetId(qint32 cdId) = 0;
};

class frmCodeSel : public QDialog {
    Q_OBJECT

  public:
    explicit frmCodeSel(QWidget* parent = nullptr);

    // The bill that asks; set before ShowModal().
    CodeSelCaller* frmCalling = nullptr;

    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;
    QTreeWidget* lvwCode = nullptr;

    // Loads the entries of the caller's code. No entry closes at once
    // without writing; a single entry is written without being shown;
    // otherwise the list waits for the cashier (or the responder, in tests).
    void ShowModal();
    using Responder = std::function<void(frmCodeSel&)>;
    static void setResponder(Responder responder);

  private:
    void buildControls();
    void LoadEntries();
    void Select_Click();
};

}  // namespace products::search
