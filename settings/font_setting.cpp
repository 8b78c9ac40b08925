/*
 * Works with one row of FontSet, the one with the lowest FontId, and copies a setting into the
 * working context on request. WriteFontSetting finds its target through ReadFontSetting, so
 * reading and writing agree on the row. Writing leaves the context alone: a caller that wants a
 * saved font in effect also calls ApplyFontSetting.
 */
#include "settings/font_setting.h"

#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// Clears *setting first, so an empty table gives success with exists false and the defaults, while
// a failed read gives the error.
db::Result ReadFontSetting(FontSetting* setting) {
    *setting = FontSetting{};
    QSqlQuery query;
    if (const db::Result read = db::select(
            db::cnSet,
            QStringLiteral("Select FontId, FontUsrName, FontName, RightToLeft, FontSize, FontBold, "
                           "FontItalic from FontSet order by FontId limit 1"),
            {}, &query);
        !read)
        return read;
    if (!query.next()) return {};
    setting->exists = true;
    setting->fontId = static_cast<qint32>(NumVal(query.value(0)));
    setting->usrName = TextVal(query.value(1));
    setting->fontName = TextVal(query.value(2));
    // Only 1 counts as set; another stored number, -1 included, reads as false.
    setting->rightToLeft = NumVal(query.value(3)) == 1;
    setting->size = static_cast<int>(NumVal(query.value(4)));
    setting->bold = NumVal(query.value(5)) == 1;
    setting->italic = NumVal(query.value(6)) == 1;
    return {};
}

// The row is chosen by what the table holds; setting.exists and setting.fontId are ignored.
db::Result WriteFontSetting(const FontSetting& setting, qint32* fontId) {
    return db::inTransaction(db::cnSet, [&]() -> db::Result {
        FontSetting stored;
        if (const db::Result read = ReadFontSetting(&stored); !read) return read;
        qint32 id = stored.fontId;
        if (!stored.exists) {
            QSqlQuery next;
            if (const db::Result read = db::select(
                    db::cnSet, QStringLiteral("Select coalesce(Max(FontId), 0) + 1 from FontSet"),
                    {}, &next);
                !read)
                return read;
            // Reached only when the table has no row, so Max is Null, coalesce makes it 0 and the
            // id is 1.
            id = next.next() ? static_cast<qint32>(NumVal(next.value(0))) : 1;
            next.finish();
            // Adds the key alone; the update below fills the other columns for new and old rows
            // alike.
            if (const db::Result added = db::exec(
                    db::cnSet, QStringLiteral("Insert into FontSet (FontId) values (?)"), {id});
                !added)
                return added;
        }
        // Set before the update runs, so the id counts only when the returned result is a success.
        if (fontId) *fontId = id;
        return db::exec(db::cnSet,
                        QStringLiteral("Update FontSet set FontUsrName = ?, FontName = ?, "
                                       "RightToLeft = ?, FontSize = ?, FontBold = ?, "
                                       "FontItalic = ?, FontExt1 = '', FontExt2 = 0 where "
                                       "FontId = ?"),
                        {setting.usrName, setting.fontName, flag(setting.rightToLeft), setting.size,
                         setting.bold ? 1 : 0, setting.italic ? 1 : 0, id});
    });
}

void ApplyFontSetting(const FontSetting& setting) {
    core::WorkingContext& c = core::ctx();
    c.strFontName = setting.fontName;
    c.strRightToLeft = flag(setting.rightToLeft);
    c.intFontSize = static_cast<qint16>(setting.size);
    c.intFontBold = setting.bold ? 1 : 0;
    c.intFontItalic = setting.italic ? 1 : 0;
}

}  // namespace settings
