/*
 * Settles the serial and retail code of a document line. MakeLineCode is the entry for a whole
 * line: it draws a serial if one is needed, then keeps the typed code or has GetRetailCode build
 * one in the company's style, and last makes it unique where asked. Styles 1 and 2 read the
 * databases, while 3, 4, 6 and 7 work from the serial and the style's settings alone. A failed
 * read shows a box and is passed to *result, but building goes on with empty text, so a returned
 * code counts only when *result is good.
 */
#include "purchase/save/retail_code.h"

#include <QSqlQuery>

#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

constexpr int kTypedCodeLength = 20;
constexpr int kShortestCode = 4;
const QString kZero = QStringLiteral("0");

// The kinds of document whose lines bring batches in under a party.
const QString kBatchDocs = QStringLiteral("SP.DocId IN (134, 147, 200)");

void ShowCodeError(const db::DbError& error) {
    platform::ErrorBox(QStringLiteral("(Get Retail Code) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number) + QLatin1Char(' ') + error.source,
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

// One text of one row; the empty text when there is none, and after a
// failure (with the box, told in *result).
QString ReadText(const QString& cn, const QString& sql, const QVariantList& values,
                 db::Result* result) {
    QSqlQuery query;
    const db::Result read = db::select(cn, sql, values, &query);
    if (!read) {
        ShowCodeError(read.error());
        db::passOn(result, read);
        return QString();
    }
    return query.next() ? core::TextVal(query.value(0)) : QString();
}

QString ProductCode(qint32 prdId, db::Result* result) {
    return ReadText(db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                    {prdId}, result);
}

QString YearDigit(const CodeStyle& style) {
    return QString::number(style.yearDigit);
}

// The serial of a line as a number, as styles 3, 4 and 6 put it into codes.
QString SerialDigits(const QString& serial) {
    // Only the first seven characters count and leading zeros drop out: "0000123" becomes "123",
    // and a serial without leading digits becomes "0".
    return QString::number(static_cast<qint64>(vb::Val(serial.left(7))));
}

QString AtLeastFour(const QString& code) {
    // Pads short codes only and never cuts: "57" becomes "0057", "12345" stays as it is.
    return code.size() < kShortestCode ? PadCodeLeft(kShortestCode, code, kZero) : code;
}

QString CompanyPart(const CodeStyle& style) {
    return style.intCompNoInCode == 1 ? QString::number(style.newId) : QString();
}

// Product code, year and line key in fixed widths: product "123", year digit 5 and key 42 give
// "0000123" + "5" + "000042". The line key must be known before the code is made.
QString Style1(const CodeStyle& style, const CodeSource& source, db::Result* result) {
    return PadCodeLeft(7, ProductCode(source.prdId, result), kZero) +
           (style.yearAsStored ? style.yearChar : YearDigit(style)) +
           PadCodeLeft(6, QString::number(source.lineKey), kZero);
}

// The code of the latest earlier line of the party with the same product,
// rate and MRP; empty when there is none.
QString ReusedCode(const CodeStyle& style, const CodeSource& source, db::Result* result) {
    // The values are bound by position, so their order must follow the question marks. A failed
    // read also returns empty, and Style2 then goes on to build a new code.
    return ReadText(
        db::cnYear,
        QStringLiteral("Select SPDet.RetlCode from SP, SPDet where ") + kBatchDocs +
            QStringLiteral(" and SP.Act1Id = ? and SPDet.PrdId = ? and SPDet.Rate = ? "
                           "and SPDet.MRPRate = ? and SP.NewId = ? and SP.OldId = ? "
                           "and SP.SPId = SPDet.SPId and SPDet.RetlCode <> '' "
                           "order by SPDet.SPDetId desc limit 1"),
        {source.partyId, source.prdId, source.rate, source.mrp, style.newId, style.oldId}, result);
}

// The lowest rate number that no code of the party's earlier lines of the
// product ends in, counting from 1 over those codes in order. Each code
// counts once, however many lines carry it, so that a rate bought twice does
// not hand its neighbour's number to a new rate.
int NextRateNumber(const CodeStyle& style, const CodeSource& source, db::Result* result) {
    QSqlQuery query;
    const db::Result read = db::select(
        db::cnYear,
        QStringLiteral("Select distinct SPDet.RetlCode from SP, SPDet where ") + kBatchDocs +
            QStringLiteral(" and SP.Act1Id = ? and SPDet.PrdId = ? and SP.NewId = ? and "
                           "SP.OldId = ? and SP.SPId = SPDet.SPId and SPDet.RetlCode <> '' "
                           "order by SPDet.RetlCode"),
        {source.partyId, source.prdId, style.newId, style.oldId}, &query);
    if (!read) {
        ShowCodeError(read.error());
        db::passOn(result, read);
        return 1;
    }
    int count = 1;
    while (query.next()) {
        const QString code = core::TextVal(query.value(0));
        // Stops at the first gap: with two-digit endings 01, 02 and 04 the third code is compared
        // with 3, fails, and 3 is returned. This needs codes whose text order is also their number
        // order, which the shared prefix and zero padding of Style2 give. No earlier codes gives
        // 1.
        if (vb::Val(code.right(style.rateCdLen)) != count) break;
        ++count;
    }
    return count;
}

// A rate and MRP already bought from the party keep their earlier code, so the lookup must come
// before a new number is taken. Otherwise, with widths 4, 3 and 2, product "12", party "7" and
// rate number 3 give "0012" + "007" + "03".
QString Style2(const CodeStyle& style, const CodeSource& source, db::Result* result) {
    if (const QString reused = ReusedCode(style, source, result); !reused.isEmpty()) return reused;
    const int rateNumber = NextRateNumber(style, source, result);
    const QString partyCode =
        ReadText(db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"),
                 {source.partyId}, result);
    return PadCodeLeft(style.prdCdLen, ProductCode(source.prdId, result), kZero) +
           PadCodeLeft(style.prtyCdLen, partyCode, kZero) +
           PadCodeLeft(style.rateCdLen, QString::number(rateNumber), kZero);
}

QString Style3(const CodeStyle& style, const CodeSource& source) {
    // The serial leads here and the minimum is three characters: serial 4 with year character "B"
    // gives "4B", padded to "04B".
    if (style.serialThenYear) {
        const QString code = SerialDigits(source.serial) + style.yearChar;
        return code.size() < 3 ? PadCodeLeft(3, code, kZero) : code;
    }
    QString code = CompanyPart(style) + YearDigit(style) + SerialDigits(source.serial);
    // The prefix goes on before the padding, so it counts towards the four characters: year 5 and
    // serial 37 give "0537" without a prefix, but "P537" with the prefix "P".
    if (style.intBarPrefixOn == 1) code.prepend(style.strBarPrefix);
    return AtLeastFour(code);
}

QString Style4(const CodeStyle& style, const CodeSource& source) {
    return YearDigit(style) + PadCodeLeft(6, SerialDigits(source.serial), kZero);
}

// Takes the serial from its seventh character on, as text, so zeros there are kept: "000000123" in
// year 5 without the company number gives "5123".
QString Style7(const CodeStyle& style, const CodeSource& source) {
    return AtLeastFour(CompanyPart(style) + YearDigit(style) + source.serial.mid(6));
}

}  // namespace

// Longer text keeps its first characters: width 3 turns "12345" into "123", width 6 turns "42"
// into "000042". With an empty fill, short text comes back unpadded, so the width is then only an
// upper limit.
QString PadCodeLeft(int width, const QString& text, const QString& fill) {
    if (width <= 0) return QString();
    if (text.size() >= width || fill.isEmpty()) return text.left(width);
    return fill.repeated(width).left(width - text.size()) + text;
}

// A fill of several characters is repeated and cut to fit: width 5, text "xy" and fill "ab" give
// "xyaba".
QString PadCodeRight(int width, const QString& text, const QString& fill) {
    if (width <= 0) return QString();
    if (text.size() >= width || fill.isEmpty()) return text.left(width);
    return text + fill.repeated(width).left(width - text.size());
}

// Styles 3 and 6 of the conversion window: at least three characters.
QString PlainSerialCode(const CodeStyle& style, const CodeSource& source) {
    const QString code = YearDigit(style) + SerialDigits(source.serial);
    return code.size() < 3 ? PadCodeLeft(3, code, kZero) : code;
}

QString GetRetailCode(const CodeStyle& style, const CodeSource& source, db::Result* result) {
    const QString& kind = style.strCodeStyle;
    // Must be tested before the general styles, since it replaces the results of 3, 6 and 7;
    // styles 1, 2 and 4 fall through unchanged. An empty return means the line has no code.
    if (style.plainSerialCode) {
        if (kind == QLatin1String("3") || kind == QLatin1String("6"))
            return PlainSerialCode(style, source);
        if (kind == QLatin1String("7")) return QString();
    }
    if (kind == QLatin1String("1")) return Style1(style, source, result);
    if (kind == QLatin1String("2")) return Style2(style, source, result);
    if (kind == QLatin1String("3") || kind == QLatin1String("6")) return Style3(style, source);
    if (kind == QLatin1String("4")) return Style4(style, source);
    if (kind == QLatin1String("7")) return style.style7Uncoded ? QString() : Style7(style, source);
    return QString();
}

QString TypedCode(const QString& cell, bool whole) {
    const QString code = cell.trimmed();
    if (whole || code.size() <= kTypedCodeLength) return code;
    // A character of two UTF-16 units is kept whole or left out whole.
    const qsizetype end =
        code.at(kTypedCodeLength - 1).isHighSurrogate() ? kTypedCodeLength - 1 : kTypedCodeLength;
    return code.left(end);
}

LineCode MakeLineCode(const CodeStyle& style, BatchSerials& serials, const LineCodeInput& line,
                      db::Result* result) {
    LineCode made;
    made.serial = line.source.serial;
    // The serial is settled before the code because most generated styles build it in. A serial
    // the caller marks as given is never replaced.
    if (!line.serialGiven && NeedsSerial(made.serial, line.codeCell))
        made.serial = GetBatchSerial(style, serials, made.serial, result, line.serialWidth);
    // Despite its name, IsDuplicateCode returns the code to use, which replaces the one passed in.
    const auto unique = [&](const QString& code) {
        return core::IsDuplicateCode(db::cnCD, style.newId, code, line.docPref, line.docNo,
                                     line.docId, result);
    };
    // Under other styles the typed cell is ignored and the code is generated. A cell of spaces
    // trims to empty and is generated too; style 5 has no generator, so its blank cell leaves the
    // line without a code.
    const bool keepsTyped = style.intCodeStyle >= 5 && style.intCodeStyle <= 7 &&
                            !(style.intCodeStyle == 7 && style.style7Uncoded);
    const QString typed = TypedCode(line.codeCell, line.typedWhole);
    if (keepsTyped && !typed.isEmpty()) {
        made.code = typed;
        if (line.typedUnique) made.code = unique(made.code);
        return made;
    }
    // Works on a copy carrying the settled serial; the line's own source may still hold the one
    // from before the draw.
    CodeSource source = line.source;
    source.serial = made.serial;
    const QString generated = GetRetailCode(style, source, result);
    // An empty code is no code: it is never made unique into "Z".
    made.code = generated.isEmpty() || !line.generatedUnique ? generated : unique(generated);
    return made;
}

}  // namespace purchase
