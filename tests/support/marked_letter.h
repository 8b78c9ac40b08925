#pragma once
// The letter of an access key as a caption marks it.

#include <QChar>
#include <QString>

namespace testing_support {

// The letter or digit a caption marks with "&" ("&&" is a plain "&"),
// upper-cased; a null character when none.
inline QChar MarkedLetter(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

}  // namespace testing_support
