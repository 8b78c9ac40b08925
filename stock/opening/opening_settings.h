#pragma once
// What the opening stock window reads of the company at load: the code
// style (character 6 of NewRes1, as text and as a number), the sale-rate
// method (31) and the company-number option (46), with the working company,
// year and the year's first date.

#include <QDate>
#include <QString>

namespace stock::opening {

struct OpStkSettings {
    QString strStatus;  // the code style, one character
    int codeStyle = 0;
    int saleMethod = 0;
    int companyNo = 0;
    qint16 newId = 0;
    qint16 oldId = 0;
    QDate yrStart;

    // Styles "5" and "6" type their codes per batch in column 1.
    bool TypesOwnCodes() const {
        return strStatus == QLatin1String("5") || strStatus == QLatin1String("6");
    }
};

// The settings of the working company and year.
OpStkSettings ReadOpStkSet();

}  // namespace stock::opening
