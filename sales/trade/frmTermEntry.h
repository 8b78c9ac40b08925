#pragma once
// "Add/Edit Term Entry": adds a term or renames one (term_records.h).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sales::trade {

class frmTermEntry : public QDialog {
    Q_OBJECT

  public:
    // termId: the TermId to edit as text, empty for a new term.
    explicit frmTermEntry(const QString& termId, QWidget* parent = nullptr);

    QLineEdit* txtTerm = nullptr;
    QPushButton* Command1[2] = {};  // (0) Save, (1) Cancel
    QLabel* lblTerm1Id = nullptr;

    void SaveTerm();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& termId);
    bool CheckTaken();
    bool checking_ = false;
};

}  // namespace sales::trade
