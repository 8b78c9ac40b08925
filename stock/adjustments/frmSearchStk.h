#pragma once
// "Search for Stock": the excess or shortage documents (ctx().intDocId 83 or
// 82) of the working company and year; "&Ok" writes the chosen SF1Id into
// the opening screen's lngSF1Id, "&Cancel" writes nothing.

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace stock::adjustments {

class StkAdjScreen;

class frmSearchStk : public QDialog {
    Q_OBJECT
  public:
    explicit frmSearchStk(StkAdjScreen* opener);

    // Lists the documents, then runs modally (or hands the dialog to the
    // installed responder).
    int ShowModal();
    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    // The document Ok hands over.
    qint32 SelectedId() const { return lngSelId; }

    // Whoever plays the user instead of the modal window (tests).
    using Responder = std::function<void(frmSearchStk&)>;
    static void setResponder(Responder responder);

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdOk = nullptr;      // cmdDoc(0)
    QPushButton* cmdCancel = nullptr;  // cmdDoc(1)

  private:
    StkAdjScreen* opener_;
    qint32 lngSelId = 0;
};

}  // namespace stock::adjustments
