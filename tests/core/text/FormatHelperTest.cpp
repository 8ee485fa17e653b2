#include <gtest/gtest.h>

#include "core/text/FormatHelper.h"

TEST(FormatHelper, GetParamsFillsNamedPlaceholders) {
    FormatHelper::Initilize();
    FormatHelper& f = *FormatHelper::Instance();
    FormatHelper::Initilize();  // keeps the first instance
    EXPECT_EQ(&f, FormatHelper::Instance());
    EXPECT_EQ(f.mLanguage, "zh_cn");
    EXPECT_EQ(f.GetParams("", {"{a}", "1"}), "");
    EXPECT_EQ(f.GetParams("{name} is {LV}\\n{missing}.", {"{name}", "Ann", "{LV}", "3", "{name}", "Bob", "{tail}"}),
              "Bob is 3\n.");
    EXPECT_EQ(f.MyReplace("{LV}"), "3");
    EXPECT_EQ(f.MyReplace("{tail}"), "");  // a trailing name without a value is ignored
    EXPECT_EQ(f.GetParams("{x}", {}), "");   // values of the previous call are gone
    FormatHelper::Release();
}
