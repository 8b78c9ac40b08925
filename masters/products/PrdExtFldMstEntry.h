#pragma once
// "Add/Edit Product Extra Field Master Entry": adds an extra product field or
// renames one (extra_fields.h).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class PrdExtFldMstEntry : public QDialog {
    Q_OBJECT

  public:
    // id: the PrdFldId to edit as text, empty for a new field.
    explicit PrdExtFldMstEntry(const QString& id, QWidget* parent = nullptr);

    QLineEdit* txtextname = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdcancel = nullptr;
    QLabel* lblextmstid1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void Form_Load(const QString& id);
    void cmdsave_Click();
    bool CheckName();
    void Refuse(const QString& text);
    bool checking_ = false;
};

}  // namespace products
