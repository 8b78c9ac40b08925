#pragma once
// "Documents in transition": the stock transfers of other locations that
// wait to be received. Enter or a double click on one chooses it (its SPId
// and document type go to the transit choice, transit_choice.h); Close
// chooses nothing.

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace purchase {

class frmDocTransit : public QDialog {
    Q_OBJECT
  public:
    explicit frmDocTransit(QWidget* parent = nullptr);

    // Runs modally (or hands the dialog to the installed responder).
    void ShowModal();
    using Responder = std::function<void(frmDocTransit&)>;
    static void setResponder(Responder responder);

    void SetTransitCols();
    void FillTransitList();
    void cmdShow_Click();
    void cmdClose_Click();
    // The selected document is chosen and the dialog closes.
    void ChooseSelected();

    QTreeWidget* lvwMaterial = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void closeList();
};

}  // namespace purchase
