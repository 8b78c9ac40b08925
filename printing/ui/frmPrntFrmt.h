#pragma once
// "Document Print Format Definition": per document kind, the report template
// and heading of window prints and the text format of text prints the company
// uses (printing/format_definition.h).

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace printing::ui {

class frmPrntFrmt : public QWidget {
    Q_OBJECT

  public:
    explicit frmPrntFrmt(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    QListWidget* lstPrnt = nullptr;
    QComboBox* cboPrnt = nullptr;
    QLabel* Label4 = nullptr;  // the file of the window format
    QLineEdit* txtPrnt = nullptr;
    QLineEdit* txtNewName = nullptr;
    QComboBox* cboText = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdclose = nullptr;

    void Form_Load();
    void lstPrnt_Click();
    void cboPrnt_Click();
    void cmdsave_Click();
    void cmdclose_Click();

  private:
    void buildControls();
    void fillFormats(QComboBox* box, const QString& winText);
    void clearWindowFormat();
    qint16 docId() const;
    qint16 selectedId(const QComboBox* box) const;
};

}  // namespace printing::ui
