// The current user's registry values: present only on the Windows player and editor.
#include <gtest/gtest.h>

#include "platform/engine/Registry.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

class RegistryTest : public EngineTest {};

TEST_F(RegistryTest, ReadOnlyOnWindows) {
    // The write is kept even though the platform is not yet Windows; the read after the switch
    // finds it.
    engine::Registry::SetCurrentUserValue("Software\\X", "k", "v");
    std::string out;
    // The same read reports no key until the platform changes, so callers see an absent registry
    // and not an error.
    EXPECT_EQ(engine::Registry::GetCurrentUserValue("Software\\X", "k", out), engine::Registry::Lookup::NoKey);
    engine->device().platform = engine::RuntimePlatform::WindowsPlayer;
    EXPECT_EQ(engine::Registry::GetCurrentUserValue("Software\\X", "k", out), engine::Registry::Lookup::Found);
    EXPECT_EQ(out, "v");
    // A known key with an unknown value name gives NoValue, while an unknown key gives NoKey.
    EXPECT_EQ(engine::Registry::GetCurrentUserValue("Software\\X", "j", out), engine::Registry::Lookup::NoValue);
    EXPECT_EQ(engine::Registry::GetCurrentUserValue("Software\\Y", "k", out), engine::Registry::Lookup::NoKey);
}

}  // namespace
}  // namespace noxtest
