// SPDX-License-Identifier: GPL-3.0-or-later
// Cases of a table of cases as gtest shows them: by their `name` field, in its
// messages and in the names of a parameterised test's cases.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

// A case with a name to show.
template <typename Case>
concept NamedCase = requires(const Case& c) {
  *static_cast<std::ostream*>(nullptr) << c.name;
};

// gtest's message about a named case shows its name. A test file brings it in with
// `using testing_support::PrintTo;` in its own namespace, where gtest looks for it.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for named cases whose names are
// test names (letters, digits and underscores).
struct CaseName {
  template <NamedCase Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing_support
