// Assertions on fields of packed records. gtest binds the values it compares to
// references, and a reference to a misaligned field is undefined behaviour (the
// sanitizer build stops on it), so the equality assertions here compare copies.
#pragma once

#include <gtest/gtest.h>

template <class T> T fieldValue(T value) { return value; }

#undef EXPECT_EQ
#define EXPECT_EQ(val1, val2) \
    EXPECT_PRED_FORMAT2(::testing::internal::EqHelper::Compare, fieldValue(val1), fieldValue(val2))
#undef ASSERT_EQ
#define ASSERT_EQ(val1, val2) \
    ASSERT_PRED_FORMAT2(::testing::internal::EqHelper::Compare, fieldValue(val1), fieldValue(val2))
#undef EXPECT_NE
#define EXPECT_NE(val1, val2) EXPECT_PRED_FORMAT2(::testing::internal::CmpHelperNE, fieldValue(val1), fieldValue(val2))
#undef ASSERT_NE
#define ASSERT_NE(val1, val2) ASSERT_PRED_FORMAT2(::testing::internal::CmpHelperNE, fieldValue(val1), fieldValue(val2))
