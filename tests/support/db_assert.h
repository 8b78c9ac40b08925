#pragma once
// Asserting that a data-access call succeeded, with its error as the message
// when it did not: ASSERT_TRUE(Succeeded(db::exec(...))).

#include <gtest/gtest.h>

#include "platform/db.h"

namespace testing_support {

inline ::testing::AssertionResult Succeeded(const platform::db::Result& result) {
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << result.error().number << " " << result.error().description.toStdString();
}

}  // namespace testing_support
