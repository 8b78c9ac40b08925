#pragma once
// Checks that a box tells a failure in the program's own words: the words a
// shop reads, and none of the data provider's text (a trigger's message, a
// table's name) that made the failure.

#include <gtest/gtest.h>

#include <QString>

namespace testing_support {

inline ::testing::AssertionResult ToldInOwnWords(const QString& shown, const QString& words,
                                                 const QString& providerText) {
    if (!shown.contains(words))
        return ::testing::AssertionFailure()
               << "\"" << shown.toStdString() << "\" lacks \"" << words.toStdString() << "\"";
    if (!providerText.isEmpty() && shown.contains(providerText, Qt::CaseInsensitive))
        return ::testing::AssertionFailure() << "\"" << shown.toStdString()
                                             << "\" shows the provider's \""
                                             << providerText.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
