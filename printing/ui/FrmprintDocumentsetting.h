#pragma once
// "Print Document Setting": the name and the top and bottom margins of the
// counter cash bill's stationery alone (printing/margin_setting.h).

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace printing::ui {

class FrmprintDocumentsetting : public QWidget {
    Q_OBJECT

  public:
    explicit FrmprintDocumentsetting(QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr;
    QLineEdit* TxtFormatname = nullptr;
    QLineEdit* TxtTopMargin = nullptr;
    QLineEdit* TxtBottomMargin = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdClose = nullptr;

    void Form_Load();
    void CmdSave_Click();
    void CmdCancel_Click();
    void CmdClose_Click();

  private:
    void buildControls();
    bool readMargin(QLineEdit* box, const QString& notANumber, const QString& outOfRange,
                    int* margin);
};

}  // namespace printing::ui
