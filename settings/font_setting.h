#pragma once
// The font of the second language (product and account names kept in
// another language): the first row of FontSet in the company's settings
// file, and the working variables that the product screens apply.

#include <QString>

#include "platform/db.h"

namespace settings {

struct FontSetting {
    bool exists = false;
    qint32 fontId = 0;
    QString usrName;  // the user's name for the language
    QString fontName;
    int size = 0;
    bool rightToLeft = false;
    bool bold = false;
    bool italic = false;
};

platform::db::Result ReadFontSetting(FontSetting* setting);
// Updates the first row, or adds it with the next FontId; *fontId gets the
// row's id. One transaction.
platform::db::Result WriteFontSetting(const FontSetting& setting, qint32* fontId = nullptr);

// strFontName, strRightToLeft, intFontSize, intFontBold and intFontItalic of
// the working context take the setting's values.
void ApplyFontSetting(const FontSetting& setting);

}  // namespace settings
