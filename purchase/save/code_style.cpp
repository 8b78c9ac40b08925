/*
 * Gathers the settings that code generation reads into one CodeStyle. The company's two option
 * strings give the style, company number and bar prefix settings; the year's OldRes1 gives the
 * year character. ReadOldRes1 serves both ReadYearDigit and ReadCodeStyle, so the two agree on the
 * year digit. Code lengths are read last, and only for style "2".
 */
#include "purchase/save/code_style.h"

#include <QSqlQuery>

#include "core/company_options.h"
#include "core/query_helpers.h"
#include "settings/code_style.h"

namespace purchase {

namespace db = platform::db;

namespace {

// The year's option string; empty when it has none or cannot be read.
QString ReadOldRes1(qint16 oldId, db::Result* result) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnSys, QStringLiteral("Select OldRes1 from OldMst where OldId = ?"), {oldId}, &query);
    db::passOn(result, read);
    // A missing year row gives an empty string without a failure, so only *result shows that a
    // read went wrong.
    if (!read || !query.next()) return QString();
    return core::TextVal(query.value(0));
}

}  // namespace

int ReadYearDigit(qint16 oldId, db::Result* result) {
    return core::OptionNumberAt(ReadOldRes1(oldId, result), 2);
}

db::Result ReadCodeStyle(qint16 newId, qint16 oldId, CodeStyle* style) {
    namespace opt = core::opt;
    style->newId = newId;
    style->oldId = oldId;
    const auto newRes1 = core::ReadOptionString(core::OptionString::NewRes1, newId);
    const auto newRes2 = core::ReadOptionString(core::OptionString::NewRes2, newId);
    const QString options1 = newRes1.value_or(QString());
    const QString options2 = newRes2.value_or(QString());
    style->intCodeStyle =
        static_cast<qint16>(core::OptionNumberAt(options1, opt::ProductCodeStyle));
    style->strCodeStyle = core::OptionChar(options1, opt::ProductCodeStyle);
    style->intCompNoInCode =
        static_cast<qint16>(core::OptionNumberAt(options1, opt::CompanyNoInBarCode));
    style->intBarPrefixOn =
        static_cast<qint16>(core::OptionNumberAt(options2, opt::BarCodePrefixOn));
    style->strBarPrefix = core::OptionChar(options2, opt::BarCodePrefix);

    db::Result read;
    const QString oldRes1 = ReadOldRes1(oldId, &read);
    if (!read) return read;
    // OptionNumberAt counts characters from 1 and mid() from 0, so both lines read the same
    // character. "A7" gives digit 7 and text "7".
    style->yearDigit = core::OptionNumberAt(oldRes1, 2);
    style->yearChar = oldRes1.mid(1, 1);
    // Other styles return here with the three lengths untouched. The flags such as plainSerialCode
    // are not set in this function either, so the caller's values stay.
    if (style->strCodeStyle != QLatin1String("2")) return {};
    settings::CodeLengths lengths;
    if (read = settings::ReadCodeLengths(newId, &lengths); !read) return read;
    style->prdCdLen = lengths.product;
    style->prtyCdLen = lengths.party;
    style->rateCdLen = lengths.rate;
    return {};
}

}  // namespace purchase
