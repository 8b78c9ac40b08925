#pragma once
// The retail codes of merged opening stock (and of merged documents): the
// next batch serial of the destination year, the code a company's code style
// makes of it, and the registration of a code in the company's code register
// (CDMst), which keeps the newest registration of each code.

#include <QString>
#include <memory>

#include "core/retail_codes.h"
#include "platform/db.h"

namespace utilities {

// The batch serials of one step: one more than the largest serial (the first
// six characters of PrdExt4) of the year's opening stock and document lines,
// read once on the year connection of the step's transaction and counted on.
class MergeSerials {
  public:
    MergeSerials(QString cnYear, qint16 newId, qint16 oldId)
        : cn_(std::move(cnYear)), newId_(newId), oldId_(oldId) {}
    // The next serial as text, at least four characters ("0001", "12346").
    platform::db::Result Next(QString* serial);

  private:
    QString cn_;
    qint16 newId_, oldId_;
    qint64 last_ = -1;
};

// What a code is made of.
struct CodeParts {
    QString style;      // the company's code style character
    QString yearDigit;  // the year's digit as text ("0" when none)
    qint16 newId = 0;
    QString prdCode;     // the product's code (style "1")
    qint64 opStkId = 0;  // the opening-stock row (style "1")
    qint64 serial = 0;   // the batch serial as a number (styles "3", "4", "6")
};

// The code of the style; the empty text for "2" and every other style.
QString MakeRetailCode(const CodeParts& parts);

// The year digit as a code writes it: character 2 of the year's OldRes1, "0"
// when it is blank or not a digit.
QString YearDigitText(const QString& oldRes1);

// Registers the code in CDMst of the company inside the caller's open
// transaction of the code file: a registration of the code with a later date
// stays untouched; one of the same or an earlier date is rewritten; without
// one a row is added. An empty code is not registered. TaxType keeps its
// first two characters.
platform::db::Result SaveRetailCode(const QString& cnCD, qint16 newId, const core::BarCodeRow& row);

// The same for many codes of one transaction: the statements are prepared
// once and the next key read once.
class CodeRegister {
  public:
    CodeRegister(QString cnCD, qint16 newId);
    ~CodeRegister();
    CodeRegister(const CodeRegister&) = delete;
    CodeRegister& operator=(const CodeRegister&) = delete;
    platform::db::Result Save(const core::BarCodeRow& row);

  private:
    QString cn_;
    qint16 newId_;
    std::unique_ptr<platform::db::RowStatement> find_, update_, insert_;
    qint64 next_ = -1;
};

}  // namespace utilities
