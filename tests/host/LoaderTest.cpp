// Loading the built plug-in module and unloading it completely.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "HostFixture.h"

namespace {

TEST(Loader, MissingModuleThrowsTheLoaderError) {
  kxhost::Host host;
  try {
    host.LoadPlugin("/nonexistent/Missing.so", {"Missing", "Missing.plugin"});
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Missing.so"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(host.Plugins().empty());
}

using ModuleTest = kxhost::HostFixture;

// Teardown closes the module and checks that dlopen(RTLD_NOLOAD) no longer finds it.
TEST_F(ModuleTest, LoadsTheModuleWithBothExports) {
  EXPECT_EQ(host().State(plugin()), kxhost::PluginState::kLoaded);
  EXPECT_EQ(host().DialogManager(), plugin());
  EXPECT_EQ(host().Config(plugin()).fileName, "ZEKDialogs.bundle");
  EXPECT_NE(host().Symbol(plugin(), "main"), nullptr);
  EXPECT_EQ(host().Symbol(plugin(), "ZEKPluginMain"), nullptr);  // hidden
}

}  // namespace
