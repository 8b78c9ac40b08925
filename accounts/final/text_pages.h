#pragma once
// What the text prints of the final accounts share: the company heading,
// the rules, the printer control characters, and pages of a fixed number of
// lines with a first-page header, a continuation header and a footer with
// the page number under every page.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace accounts::final_accounts {

inline const QChar kDoubleWidth(14);
inline const QChar kCondensed(15);
inline const QChar kCondensedOff(18);
inline constexpr int kPrintWidth = 80;

// Lines of a page before its footer: 65 for A4 paper, 69 for 12-inch paper.
inline constexpr int kA4PageLines = 65;
inline constexpr int kTwelveInchPageLines = 69;

// The company lines of the first page and the title.
struct PrintHeading {
    QString compName, compAdd1, compAdd2, compCity, compZip, compState, compBlank1, compPhone,
        compBlank2;
    QDate fromDate;  // a period's first date; invalid for a report of one date
    QDate asOn;
    QString title = QStringLiteral("Trial Balance");  // the schedules give their own
};

// The heading of the working company.
PrintHeading CompanyHeading(const QDate& asOn);

// 80 hyphens.
QString Rule();
QString PrintDate(const QDate& date);
// The address line and the city, state and phone line, centred in 80.
QString AddressLine(const PrintHeading& h);
QString PlaceLine(const PrintHeading& h);

// Pages of a fixed number of lines: a line that fills a page brings the
// footer and the next page's header.
class PagedText {
  public:
    PagedText(QStringList firstHeader, QStringList continuationHeader, int pageLines);

    // mayBreak false: the line ends the print, so filling the page closes
    // it without starting an empty one.
    void add(const QString& line, bool mayBreak = true);
    // Fills the last page with empty lines and closes it.
    QVector<QStringList> finish();

  private:
    void closePage();

    QStringList continuation_;
    int pageLines_;
    QStringList current_;
    QVector<QStringList> pages_;
};

}  // namespace accounts::final_accounts
