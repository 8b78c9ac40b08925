#pragma once
// "Search for Issued Books Entries": the book issues of the company and
// year by prefix and number; "&Ok" gives the chosen issue's Book1Id to the
// book issue screen, "&Cancel" gives nothing.

#include <QDialog>

#include "core/ui/dialog_responder.h"

class QPushButton;
class QTreeWidget;

namespace stock::lending {

class frmSrchBkIss : public QDialog {
    Q_OBJECT
  public:
    explicit frmSrchBkIss(QWidget* parent = nullptr);

    // Lists the issues, then runs modally (or through the responder); the
    // Book1Id chosen with "&Ok", 0 otherwise.
    qint32 ShowModal();

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdDoc[2] = {};  // "&Ok", "&Cancel"
    qint32 lngSelIssId = 0;

    // Whoever plays the user instead of the modal window (tests).
    using Responder = core::DialogResponder<frmSrchBkIss>;

  private:
    void PopIssList();
    void SetSelIssId();
    void sortBy(int column);
    void cmdDoc_Click(int index);
    bool chosen_ = false;
};

}  // namespace stock::lending
