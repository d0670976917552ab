#pragma once
// The built-in set, loaded once per test program from the content folder the
// build made; the templates alone for tests that place many rooms, with the
// generated clips and pictures for those that look at them.
#include <gtest/gtest.h>

#include <string>

#include "app/setup/open_lists.hpp"
#include "builtin/builtin_set.hpp"
#include "builtin/content_folder.hpp"

namespace builtin::testing {

inline const BuiltinSet& templatesOnly() {
    static BuiltinSet set;
    static bool loaded = [] {
        std::string error;
        const auto folder = contentFolder(&error);
        bool ok = folder && set.load(app::descriptionBuilders(), *folder, false, &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return set;
}

inline const BuiltinSet& withAssets() {
    static BuiltinSet set;
    static bool loaded = [] {
        std::string error;
        const auto folder = contentFolder(&error);
        bool ok = folder && set.load(app::descriptionBuilders(), *folder, true, &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }();
    (void)loaded;
    return set;
}

}  // namespace builtin::testing
