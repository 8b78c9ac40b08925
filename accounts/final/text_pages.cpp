/*
 * Supplies the heading lines of the text prints and cuts a stream of lines into pages. The heading
 * is copied from the working context, and the address and place lines are laid out from that copy.
 * PagedText keeps one open page in current_ and moves it to pages_ when it is full; callers add
 * lines in print order and call finish once, at the end.
 */
#include "accounts/final/text_pages.h"

#include "core/context.h"
#include "core/formatting.h"
#include "printing/text_layout.h"

namespace accounts::final_accounts {

using printing::PadText;

// fromDate stays invalid and title keeps its default, so a caller that prints anything else sets
// them afterwards.
PrintHeading CompanyHeading(const QDate& asOn) {
    const core::WorkingContext& c = core::ctx();
    PrintHeading h;
    h.compName = c.strCompName;
    h.compAdd1 = c.strCompAdd1;
    h.compAdd2 = c.strCompAdd2;
    h.compCity = c.strCompCity;
    h.compZip = c.strCompZip;
    h.compState = c.strCompState;
    h.compBlank1 = c.strCompBlank1;
    h.compPhone = c.strCompPhone;
    h.compBlank2 = c.strCompBlank2;
    h.asOn = asOn;
    return h;
}

QString Rule() {
    return core::RepStr(QStringLiteral("-"), kPrintWidth);
}

QString PrintDate(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString AddressLine(const PrintHeading& h) {
    return PadText(kPrintWidth, h.compAdd1 + QLatin1Char(' ') + h.compAdd2, printing::AlignCenter);
}

QString PlaceLine(const PrintHeading& h) {
    const QString place = h.compCity + QStringLiteral("-") + h.compZip + QStringLiteral(", ") +
                          h.compState + QStringLiteral(", ") + h.compBlank1 +
                          QStringLiteral(". Phone: ") + h.compPhone + QStringLiteral(", ") +
                          h.compBlank2;
    return PadText(kPrintWidth, place, printing::AlignCenter);
}

PagedText::PagedText(QStringList firstHeader, QStringList continuationHeader, int pageLines)
    : continuation_(std::move(continuationHeader)),
      pageLines_(pageLines),
      current_(std::move(firstHeader)) {}

void PagedText::add(const QString& line, bool mayBreak) {
    current_.append(line);
    // Header lines count towards the page: with 65 lines and a header of 9, the 56th added line
    // closes it.
    if (mayBreak && current_.size() >= pageLines_) {
        closePage();
        current_ = continuation_;
    }
}

QVector<QStringList> PagedText::finish() {
    while (current_.size() < pageLines_) current_.append(QString());
    closePage();
    return pages_;
}

// The footer comes on top of pageLines_, so 65 lines become 68. current_ still holds the closed
// page afterwards, until add replaces it.
void PagedText::closePage() {
    current_.append(kCondensedOff + Rule());
    current_.append(core::SpcStr(60) +
                    PadText(18, QStringLiteral("Page No : ") + QString::number(pages_.size() + 1),
                            printing::AlignRight));
    current_.append(QString());
    pages_.append(current_);
}

}  // namespace accounts::final_accounts
