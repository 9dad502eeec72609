/*
 * Checks the layout table by itself, without a window, for the link between settings and bars.
 */
#include "conf_form_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace veltra {
namespace {

TEST(ConfFormLayout, EverySettingHasOneBarWhoseThumbStartsWithinItsRange) {
    // A multiset keeps duplicates, so two bars for one setting count as 2 and fail below, as a
    // missing bar does with 0.
    std::multiset<SettingsBar> bars;
    for (const ConfControl& control : ConfFormControls({"notice", "contact"})) {
        if (control.kind != ControlKind::ScrollBar) continue;
        bars.insert(control.bar);
        EXPECT_LE(control.range.Min, control.position) << control.name;
        EXPECT_LE(control.position, control.range.Max) << control.name;
    }
    for (int i = 0; i < kSettingsBarCount; ++i)
        EXPECT_EQ(bars.count(static_cast<SettingsBar>(i)), 1u) << "bar " << i;
}

}  // namespace
}  // namespace veltra
