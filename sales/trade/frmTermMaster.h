#pragma once
// "Term Master": the company's terms with New, Edit, Delete, Print and
// Close; New and Edit open "Add/Edit Term Entry" (frmTermEntry.h).

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace sales::trade {

class frmTermEntry;

class frmTermMaster : public QWidget {
    Q_OBJECT

  public:
    explicit frmTermMaster(QWidget* parent = nullptr);

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;
    QPushButton* Command1[5] = {};  // New, Edit, Delete, Print, Close

    // Reads the terms again; an empty table is told in a box.
    void PopTermList();
    void DelTerm();

    // Whoever handles the entry window instead of the user (tests): it gets
    // the window, may type and press its buttons; the window is then not
    // shown. An empty function restores the real window.
    using EntryResponder = std::function<void(frmTermEntry&)>;
    static void setEntryResponder(EntryResponder responder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void OpenEntry(const QString& termId);
    void Print_Click();
    void Close_Click();
    bool RefuseUsedTerm(qint32 termId);
    QString SelectedTermId() const;

    QPointer<QWidget> report_;  // the term report this window opened
};

}  // namespace sales::trade
