#pragma once
// "Message Master": the company's document messages with New, Edit,
// Delete, Print and Close; New and Edit open "Add/Edit Message Entry"
// (frmMsgEntry.h). Edit and Delete ask the edit/delete password first.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace sales::trade {

class frmMsgEntry;

class frmMsgMaster : public QWidget {
    Q_OBJECT

  public:
    explicit frmMsgMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwCrdMst = nullptr;
    QLabel* lblCrdId = nullptr;
    QPushButton* Command1[5] = {};  // New, Edit, Delete, Print, Close

    void PopMsgList();
    void DelMsg();

    // Whoever handles the entry window instead of the user (tests).
    using EntryResponder = std::function<void(frmMsgEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void OpenEntry(const QString& msgId);
    void Edit_Click();
    QString SelectedMsgId() const;
};

}  // namespace sales::trade
