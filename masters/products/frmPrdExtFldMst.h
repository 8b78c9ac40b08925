#pragma once
// "Product Extra Field Master": the company's extra product fields with New,
// Edit, Delete and Close; New and Edit open "Add/Edit Product Extra Field
// Master Entry" (PrdExtFldMstEntry.h).

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace products {

class PrdExtFldMstEntry;

class frmPrdExtFldMst : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrdExtFldMst(QWidget* parent = nullptr);

    QTreeWidget* lvwPrdExtFldMst = nullptr;
    QPushButton* cmdnew = nullptr;
    QPushButton* cmdedit = nullptr;
    QPushButton* cmddelete = nullptr;
    QPushButton* cmdclose = nullptr;
    QLabel* lblextmstid = nullptr;

    void FillList();

    // Whoever handles the entry dialog instead of the user (tests): it gets
    // the dialog, may type and press its buttons; the dialog is then not
    // shown. An empty function restores the real dialog.
    using EntryResponder = std::function<void(PrdExtFldMstEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void OpenEntry(const QString& id);
    void cmdnew_Click();
    void cmdedit_Click();
    void cmddelete_Click();
    QString SelectedId() const;

    int sortColumn_ = 0;
};

}  // namespace products
