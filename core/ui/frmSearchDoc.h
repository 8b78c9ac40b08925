#pragma once
// The document search ("Search for Voucher"): the saved documents of the
// kind in ctx().intDocId between two dates; "&Ok" puts the chosen
// document's SPId in ctx().lngSrchDocId, "&Cancel" puts 0 there.

#include <QDialog>
#include <functional>

class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace core {

class frmSearchDoc : public QDialog {
    Q_OBJECT
  public:
    explicit frmSearchDoc(QWidget* parent = nullptr);

    // The caller's tax method: 3 when line rates include tax. Every opening
    // starts with 0; only a caller that has its own method sets it.
    qint16 intTaxSysPub = 0;

    // Lists today's documents, then runs modally (or hands the dialog to the
    // installed responder); the choice is in ctx().lngSrchDocId.
    int ShowModal();
    // Lists the documents of the chosen dates.
    void PopDocList();
    void cmdOk_Click();
    void cmdCancel_Click();

    // Whoever plays the user instead of the modal window (tests).
    using Responder = std::function<void(frmSearchDoc&)>;
    static void setResponder(Responder responder);

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QPushButton* cmdShow = nullptr;
    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The document search of a kind run by a document screen: the SPId chosen,
// or `shown` (the document shown before) when it was left without a choice.
qint32 SearchDocOfKind(QWidget* owner, qint16 docId, qint32 shown);

}  // namespace core
