#pragma once
// "User Master": the company's users with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit User Entry" (login/frmUserEntry.h).

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace login {

class frmUserEntry;

class frmUserMaster : public QWidget {
    Q_OBJECT

  public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;
    QPushButton* Command1[5] = {};  // New, Edit, Delete, Print, Close

    // Fills the list again from UserMst; tellEmpty: an empty register is
    // told in a box.
    void FillList(bool tellEmpty = true);

    // Whoever handles the entry dialog instead of the user (tests): it gets
    // the dialog, may type and press its buttons; the dialog is then not
    // shown. An empty function restores the real dialog.
    using EntryResponder = std::function<void(frmUserEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void OpenEntry(const QString& termId);
    void New_Click();
    void Edit_Click();
    void Delete_Click();
    void Print_Click();
    QString SelectedUserId() const;
};

}  // namespace login
