#pragma once
// "Product Code Style": the company's code-generation style, with a warning
// once the year holds documents (settings/code_style.h).

#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace settings {

class FrmPrdCdStyle : public QWidget {
    Q_OBJECT

  public:
    explicit FrmPrdCdStyle(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QRadioButton *Opt1 = nullptr, *Opt2 = nullptr, *Opt3 = nullptr, *Opt4 = nullptr,
                 *opt5 = nullptr, *opt6 = nullptr, *opt7 = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdClose = nullptr;

  private:
    void buildControls();
    void Form_Load();
    bool proceedDespiteDocuments();
    void LoadCodeStyle();
    void SaveCodeStyle();

    QButtonGroup* styles_ = nullptr;
};

}  // namespace settings
