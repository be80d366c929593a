// Host-suite accessors used directly, with the framework's basic suite taken from the host.
#include <cstring>

#include <gtest/gtest.h>

#include <HostFixture.h>
#include <kxhost/Host.h>

#include "FrameworkProbes.h"
#include "frame/ErrorCodes.h"
#include "frame/ExtensibleHostProvidedSuite.h"
#include "frame/Framework.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKPlugin.h"
#include "frame/ZEKPooledString.h"
#include "suites/PluginEntry.h"

namespace {

constexpr const char* kProbe = "Probe Suite";

// No test here sends a message, so the fixture itself sets the basic suite that the accessors ask
// through, and offers the probe table for them to acquire.
class HostSuiteAccessorTest : public kxhost::HostFixture {
 protected:
  HostSuiteAccessorTest() : HostFixture({.inProcess = &ZEKPluginMain}) {}
  void SetUp() override {
    HostFixture::SetUp();
    Tessel::Framework::basic = host().Basic(plugin());
    host().OfferTable(kProbe, 1, &kProbeTable, 2);
  }
  // The order matters: giving suites back goes through the basic suite, so the listed accessors
  // are released before the pointer is cleared and the host is torn down.
  void TearDown() override {
    Tessel::SuiteAccessorCore::ReleaseAll();
    Tessel::Framework::basic = nullptr;
    HostFixture::TearDown();
  }
  // Counts by name whatever the version, so an unchanged count shows that no request reached the
  // host.
  size_t Requests(const char* name) {
    size_t count = 0;
    for (const auto& request : host().SuiteRequests())
      count += request.name == name;
    return count;
  }
  int32_t Held(const char* name, int32_t version = 1) {
    return host().Held(plugin(), name, version);
  }
};

TEST_F(HostSuiteAccessorTest, FirstUseAcquiresAndListsOnceUntilReleaseAll) {
  Tessel::Suite<ProbeTable> suite(kProbe, 1);
  EXPECT_EQ(suite.operator->(), suite.operator->());
  EXPECT_EQ(Requests(kProbe), 1u);
  EXPECT_EQ(Held(kProbe), 1);
  EXPECT_TRUE(suite.IsListed());
  EXPECT_EQ(suite.Holders(), 1);
  Tessel::SuiteAccessorCore::ReleaseAll();
  EXPECT_EQ(Held(kProbe), 0);
  // The accessor outlives ReleaseAll, and its table pointer is cleared so that it cannot hand out
  // a table already given back.
  EXPECT_EQ(suite.Procs(), nullptr);
  EXPECT_FALSE(suite.IsListed());
}

TEST_F(HostSuiteAccessorTest, AStackAccessorGivesItsSuiteBackWhenItEnds) {
  {
    Tessel::Suite<ProbeTable> suite(kProbe, 1);
    (void)suite.operator->();
    EXPECT_EQ(Held(kProbe), 1);
  }
  EXPECT_EQ(Held(kProbe), 0);
  // Ending must also unlist the accessor, or the next ReleaseAll would visit a stack object that
  // no longer exists.
  EXPECT_EQ(Tessel::SuiteAccessorCore::ListedCount(), 0);
}

TEST_F(HostSuiteAccessorTest, HoldersCountAcquiresAndOnlyTheLastReleaseGivesBack) {
  Tessel::Suite<ProbeTable> suite(kProbe, 1);
  suite.Acquire();
  suite.Acquire();
  // Two acquires make two holders but one host request; the first release leaves one holder and
  // the suite held, the second gives it back.
  EXPECT_EQ(Requests(kProbe), 1u);
  suite.Release();
  EXPECT_EQ(Held(kProbe), 1);
  suite.Release();
  EXPECT_EQ(Held(kProbe), 0);
  suite.Release();  // one release too many changes nothing
  EXPECT_EQ(suite.Holders(), 0);
  EXPECT_FALSE(suite.IsListed());
}

TEST_F(HostSuiteAccessorTest, RefusalsAreThrownButIsAvailableAnswersFalse) {
  Tessel::Suite<ProbeTable> missing("No Such Suite", 1);
  try {
    (void)missing.operator->();
    ADD_FAILURE() << "no exception";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrSuiteNotFound);
  }
  // A refused acquire leaves no holder and no list entry, so there is nothing to give back later.
  EXPECT_EQ(missing.Holders(), 0);
  EXPECT_FALSE(missing.IsListed());
  EXPECT_FALSE(missing.IsAvailable());

  Tessel::Suite<ProbeTable> present(kProbe, 1);
  EXPECT_TRUE(present.IsAvailable());
  // Asking for availability is not a pure query: success acquires the suite and lists it for
  // ReleaseAll.
  EXPECT_TRUE(present.IsListed());
  const size_t requests = Requests(kProbe);
  EXPECT_TRUE(present.IsAvailable());  // already held: no host call
  EXPECT_EQ(Requests(kProbe), requests);
}

TEST_F(HostSuiteAccessorTest, WithoutABasicSuiteNothingIsAskedAndAccessFails) {
  Tessel::Framework::basic = nullptr;
  Tessel::Suite<ProbeTable> suite(kProbe, 1);
  EXPECT_FALSE(suite.IsAvailable());
  try {
    (void)suite.operator->();
    ADD_FAILURE() << "no exception";
  } catch (const Tessel::KXErrException& e) {
    // The code differs from a refusal by the host, kErrSuiteNotFound, because here there was no
    // host to ask.
    EXPECT_EQ(e.Code(), kErrParameter);
  }
  EXPECT_EQ(Requests(kProbe), 0u);
  Tessel::SuiteAccessorCore::ReleaseAll();
}

// The host-initialisation accessor settles on the newest version the host offers.
TEST_F(HostSuiteAccessorTest, HostInitSuiteFallsBackThroughTheVersions) {
  ZEKHostInitSuite table{};
  table.GetIndexString = [](int32_t, int32_t, char*, int32_t) -> uint8_t { return 0; };
  table.GetIndexStringUnicode = [](int32_t, int32_t, ZEKUniChar*, int32_t) -> uint8_t { return 0; };
  struct Case {
    int offered;  // 0: none
    bool entry8;
    int32_t version;
    bool acquired, indexString, unicodeIndexString;
  };
  // Both the version and the entry decide. Version 2 with the Unicode entry filled in still
  // reports no Unicode strings, and version 3 with that entry null reports none either. When
  // nothing is offered, the version ends at 1 with no table.
  const Case cases[] = {
      {3, true, 3, true, true, true},    {3, false, 3, true, true, false},
      {2, true, 2, true, true, false},   {1, true, 1, true, false, false},
      {0, true, 1, false, false, false},
  };
  for (const Case& c : cases) {
    // Withholds all three versions first, so that only the one offered below can answer.
    for (int32_t v = 1; v <= 3; ++v)
      host().Withhold(ZEK_HOST_INIT_SUITE, v);
    // Works on a copy, so that clearing the entry for one case does not carry over into the next.
    ZEKHostInitSuite offered = table;
    if (!c.entry8) offered.GetIndexStringUnicode = nullptr;
    if (c.offered != 0) host().OfferTable(ZEK_HOST_INIT_SUITE, c.offered, &offered, 9);
    {
      ExtensibleHostProvidedSuite suite;
      EXPECT_EQ(ExtensibleHostProvidedSuite::GetInstance(), &suite);
      EXPECT_EQ(suite.Version(), c.version) << c.offered;
      EXPECT_EQ(suite.Table() != nullptr, c.acquired) << c.offered;
      EXPECT_EQ(suite.HasIndexString(), c.indexString) << c.offered;
      EXPECT_EQ(suite.HasUnicodeIndexString(), c.unicodeIndexString) << c.offered;
    }
    // The instance pointer follows the object's lifetime and must not dangle after the scope ends.
    EXPECT_EQ(ExtensibleHostProvidedSuite::GetInstance(), nullptr);
    EXPECT_EQ(Held(ZEK_HOST_INIT_SUITE, c.version), 0);
  }
}

TEST_F(HostSuiteAccessorTest, PooledStringsShareOnePointerPerText) {
  // Acquired explicitly, so the strings suite stays held for the whole test without being listed;
  // the matching Release is at the end.
  ZEKPooledString::StringsSuite().Acquire();
  ZEKPooledString a("Dial_N.png");
  // The temporary puts the same characters at another address and dies with this statement, so
  // equal pointers can come only from the pool, not from merged literals.
  ZEKPooledString b(std::string("Dial_N.png").c_str());
  ZEKPooledString empty(nullptr);
  ZEKPooledString unassigned;
  EXPECT_EQ(a.Get(), b.Get());
  EXPECT_TRUE(a.Equals("Dial_N.png"));
  EXPECT_TRUE(a.Equals(a.Get()));
  EXPECT_FALSE(a.Equals("Dial_X.png"));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_STREQ(empty.Get(), "");
  // Null, empty text and a string never assigned all compare as equal, whereas null does not match
  // a string with text.
  EXPECT_TRUE(empty.Equals(nullptr));
  EXPECT_TRUE(empty.Equals(""));
  EXPECT_TRUE(unassigned.Equals(nullptr));
  EXPECT_TRUE(unassigned.Equals(""));
  a = "slider_aqua_N.png";
  EXPECT_TRUE(a.Equals("slider_aqua_N.png"));
  EXPECT_FALSE(ZEKPooledString::StringsSuite().IsListed());
  ZEKPooledString::StringsSuite().Release();
  EXPECT_EQ(Held(KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION), 0);
}

}  // namespace
