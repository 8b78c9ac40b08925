#pragma once
// The frame of the master entry dialogs ("Add/Edit … Entry"): a form of
// boxes, a hidden label with the id being edited (empty for a new record),
// Save and Cancel. It gives the checks the dialogs share: a refused entry is
// told in a box and the focus goes back to its box; a name another record
// has is refused and emptied, checked on leaving its box and on Save, and
// never while one of these boxes is being shown. A member gives its boxes,
// its reading and its save.

#include <QDialog>
#include <QRect>
#include <functional>

#include "platform/db.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

struct EntryDialogLayout {
    const char* objectName = "";
    const char* title = "";
    const char* idLabelName = "";
    QRect geometry;  // twips
    bool fixedSize = true;
    bool enterAsTab = true;         // off where Enter types a new line
    bool buttonsTakeEnter = false;  // Save and Cancel as default buttons
};

class EntryDialogFrame : public QDialog {
    Q_OBJECT

  public:
    QPushButton* Command1[2] = {};  // (0) Save, (1) Cancel

  protected:
    EntryDialogFrame(const EntryDialogLayout& layout, QWidget* parent);

    QLabel* idLabel() const { return idLabel_; }
    qint32 editedId() const;
    void addRow(const QString& caption, QWidget* box);
    // The box that has the focus when the dialog shows.
    void setFirstBox(QWidget* box) { firstBox_ = box; }

    virtual void save() = 0;
    // How a failed statement is told (tag: "(Reading) ", "(Saving) " ...);
    // a name refused for a control character is told as the masters tell it.
    virtual void showFailure(const QString& tag, const platform::db::DbError& error);

    // Leaving the box with text in it runs the check.
    void checkOnLeaving(QLineEdit* box, std::function<void()> check);
    // Tells the refusal ("Validation Message") and goes back to the box.
    void refuse(const QString& text, QWidget* box);
    // Whether the box's text is free: lookUp says whether another record
    // has it; a taken one is emptied and refused with the message.
    bool checkFree(QLineEdit* box, const std::function<platform::db::Result(bool*)>& lookUp,
                   const QString& message);
    // After a save: the saved record's id in the label, and the box saying so.
    void tellSaved(qint64 id, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* idLabel_ = nullptr;
    QFormLayout* form_ = nullptr;
    QWidget* firstBox_ = nullptr;
    QList<QPair<QLineEdit*, std::function<void()>>> leaveChecks_;
    bool checking_ = false;  // a refusal is being shown
};

}  // namespace core
