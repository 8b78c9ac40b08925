#pragma once
// The text boxes of the company register (NewMst), as company creation and
// company editing both show them: names, columns, captions and widths, laid
// out in two columns, read and filled as column texts.

#include <QList>
#include <QPair>
#include <QString>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QLineEdit;
class QWidget;

namespace login {

// Each box's NewMst column and text, in column order.
using CompanyTexts = QList<QPair<QString, QString>>;

struct CompanyBoxes {
    QLineEdit *TxtName = nullptr, *txtSName = nullptr, *txtaddr = nullptr, *txtAddr2 = nullptr,
              *TxtCity = nullptr, *TxtPin = nullptr, *TxtState = nullptr, *TxtPhone = nullptr,
              *TxtFax = nullptr, *TxtEmail = nullptr, *txturl = nullptr, *txtregadd = nullptr,
              *txtRegAdd2 = nullptr, *txtregcity = nullptr, *txtregpin = nullptr,
              *TxtEccNo = nullptr, *txtexrgno = nullptr, *txtexrange = nullptr, *TxtExDiv = nullptr,
              *txtexcomm = nullptr, *TxtCSTNo = nullptr, *txtmstno = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

    // Makes the boxes on the screen, each with its label, the company's own
    // address and contacts in the left columns of the grid, the rest right.
    void buildCompanyBoxes(QWidget* screen, QGridLayout* grid);
    // Makes "&Save" and "C&lose" in a row of their own: Save is enabled
    // exactly while the name box is not empty, Esc presses Close.
    QHBoxLayout* buildSaveAndClose(QWidget* screen);
    // The texts as typed.
    CompanyTexts companyTexts() const;
    // Fills each box from its column's text (a column not given: empty).
    void showCompanyTexts(const CompanyTexts& texts);
};

}  // namespace login
