#pragma once
// How the purchase window makes the retail codes of the batches it saves:
// the company's code style and the settings that the styles read, gathered
// once per save.

#include <QString>

#include "platform/db.h"

namespace purchase {

struct CodeStyle {
    qint16 newId = 0;
    qint16 oldId = 0;
    qint16 intCodeStyle = 0;     // the style as a number: 5, 6 and 7 keep a typed code
    QString strCodeStyle;        // the style character: chooses the generation rule
    qint16 intCompNoInCode = 0;  // 1: the company number goes into codes of styles 3, 6, 7
    qint16 intBarPrefixOn = 0;   // 1: styles 3 and 6 put strBarPrefix in front
    QString strBarPrefix;        // one character
    int yearDigit = 0;           // the year's serial digit
    int prdCdLen = 0;            // style 2: the lengths of the product,
    int prtyCdLen = 0;           // party and rate-number parts
    int rateCdLen = 0;
    // The conversion window's own codes: styles 3 and 6 are the year digit
    // and the serial zero-filled to three characters, without company number
    // or bar prefix, and style 7 makes no code.
    bool plainSerialCode = false;
    // The retail purchase screen's style 3: the serial, then the year's
    // digit as stored (none when the year has none), at least three
    // characters.
    bool serialThenYear = false;
    QString yearChar;  // character 2 of OldMst.OldRes1 as stored; empty when missing
    // Style 7 makes no code, typed or not.
    bool style7Uncoded = false;
    // Style 1 takes the year's character as stored (none when missing) in
    // place of its digit.
    bool yearAsStored = false;
};

// The year's serial digit: character 2 of OldMst.OldRes1 as a number; 0 when
// it is missing or not a digit.
int ReadYearDigit(qint16 oldId, platform::db::Result* result = nullptr);

// The code style of a company and year: its option characters, the year
// digit and, for style "2", the company's code lengths. A failed read is
// returned; what was read stays.
platform::db::Result ReadCodeStyle(qint16 newId, qint16 oldId, CodeStyle* style);

}  // namespace purchase
