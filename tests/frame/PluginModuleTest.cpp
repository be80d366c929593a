// The built plug-in module as the host sees it: its two exports and the lifecycle messages.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <HostFixture.h>
#include <kxhost/Host.h>

#include <AboutBoxScript.h>

#include "PublishedSuites.h"
#include "frame/ErrorCodes.h"

namespace {

using PluginModuleTest = kxhost::HostFixture;

// The globals word holds the context's address from start-up on, the unload marker while
// unloaded, and 0 after shutdown; the host's own messages leave it alone.
TEST_F(PluginModuleTest, LifecycleMessagesAnswerZeroAndSetTheGlobalsWord) {
  enum Globals { kContext, kMarker, kZero };
  // One message to send, as a pointer to the host's member function, and what the globals word
  // must hold once it has been answered.
  struct Step {
    KXErr (kxhost::Host::*send)(KXPluginRef);
    Globals globalsAfter;
  };
  const Step steps[] = {
      {&kxhost::Host::Startup, kContext}, {&kxhost::Host::ZEKStarted, kContext},
      {&kxhost::Host::About, kContext},   {&kxhost::Host::Unload, kMarker},
      {&kxhost::Host::Reload, kContext},  {&kxhost::Host::Unload, kMarker},
      {&kxhost::Host::Reload, kContext},  {&kxhost::Host::ZEKEnding, kContext},
      {&kxhost::Host::Shutdown, kZero},
  };
  uintptr_t context = 0;
  for (const Step& step : steps) {
    // Called before the About message goes out, because the send below returns only with the
    // plug-in's answer.
    if (step.send == &kxhost::Host::About) ScriptAboutBoxClosing();
    EXPECT_EQ((host().*step.send)(plugin()), 0);
    const uintptr_t globals = host().Globals(plugin());
    // The address is not known in advance, so the first step supplies it and the later kContext
    // steps must show the same one, also after each reload.
    if (context == 0) context = globals;
    switch (step.globalsAfter) {
      case kContext:
        EXPECT_EQ(globals, context);
        break;
      case kMarker:
        EXPECT_EQ(globals, kUnloadedMarker);
        break;
      case kZero:
        EXPECT_EQ(globals, 0u);
        break;
    }
  }
  // The first step compares the word with itself, so these two checks are what prove that it was
  // neither 0 nor the marker.
  EXPECT_NE(context, 0u);
  EXPECT_NE(context, kUnloadedMarker);
  // Pins the number itself: the steps above use the constant by name and would still pass if its
  // value changed.
  EXPECT_EQ(kUnloadedMarker, 0x7E5A454Bu);
}

TEST_F(PluginModuleTest, MainAnswersExactlyAsPluginMainHandler) {
  auto* handler = reinterpret_cast<KXPluginMainProc>(host().Symbol(plugin(), "PluginMainHandler"));
  auto* mainEntry = reinterpret_cast<KXPluginMainProc>(host().Symbol(plugin(), "main"));
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(mainEntry, nullptr);
  // Were both names bound to one function, the comparison below would only test that function
  // against itself.
  ASSERT_NE(reinterpret_cast<void*>(handler), reinterpret_cast<void*>(mainEntry));

  struct Case {
    const char* caller;
    const char* selector;
    bool withRecord;
    bool withBasic;
  };
  const Case cases[] = {
      {"KX Interface", "About", true, true},    {"Some Host", "Anything", true, true},
      {"KX Interface", "Startup", true, false}, {"KX Access", "Reload", true, false},
      {"KX Interface", "About", false, true},   {nullptr, "About", true, true},
      {"KX Interface", nullptr, true, true},    {"ZEK Host", "Something", true, true},
  };
  for (const Case& c : cases) {
    // Each entry point gets its own record with equal contents, so what the first call writes into
    // globals cannot affect the second.
    KXMessageData a{KX_MESSAGE_CHECK, plugin(), 0, c.withBasic ? host().Basic(plugin()) : nullptr};
    KXMessageData b = a;
    const KXErr viaHandler = handler(c.caller, c.selector, c.withRecord ? &a : nullptr);
    const KXErr viaMain = mainEntry(c.caller, c.selector, c.withRecord ? &b : nullptr);
    EXPECT_EQ(viaHandler, viaMain)
        << (c.caller ? c.caller : "null") << " / " << (c.selector ? c.selector : "null");
    // When no record was passed, both copies still hold their initial 0 and this holds trivially.
    EXPECT_EQ(a.globals, b.globals);
  }
}

TEST_F(PluginModuleTest, ExportsOnlyTheTwoEntryPoints) {
  // The second name is ZEKPlugin::RunMessage(const char*, const char*, KXMessageData*) as the
  // Itanium C++ ABI mangles it. It must follow any change of that signature, or the lookup would
  // find nothing for the wrong reason.
  for (const char* internal :
       {"ZEKPluginMain", "_ZN9ZEKPlugin10RunMessageEPKcS1_P13KXMessageData"}) {
    EXPECT_EQ(host().Symbol(plugin(), internal), nullptr) << internal;
  }
}

TEST_F(PluginModuleTest, BadMessagesAnswerTheirCodesWithoutCrashing) {
  struct Case {
    const char* caller;
    const char* selector;
    // What goes along with the message: no record at all, a record whose basic pointer is null, or
    // a complete one.
    enum { kNoRecord, kNullBasic, kHostHeader } header;
    KXErr expected;
  };
  // The rows also fix the order of the tests. A null caller with a null basic pointer answers 0,
  // so the caller is judged before the record; "ZEK Host" with an unknown selector and a null
  // basic pointer answers kErrParameter, so the record is judged before the selector.
  const Case cases[] = {
      {"KX Interface", "Startup", Case::kNoRecord, kErrParameter},
      {"KX Interface", "Startup", Case::kNullBasic, kErrParameter},
      {"KX Access", "Unload", Case::kNullBasic, kErrParameter},
      {"Unknown Caller", "Startup", Case::kHostHeader, 0},
      {"KX Interface", "Unknown Selector", Case::kHostHeader, 0},
      {"KX Access", "Unknown Selector", Case::kHostHeader, 0},
      {"ZEK Host", "Unknown Selector", Case::kHostHeader, 0},
      {"ZEK Host", "Unknown Selector", Case::kNullBasic, kErrParameter},
      {nullptr, "Startup", Case::kHostHeader, 0},
      {"KX Interface", nullptr, Case::kHostHeader, 0},
      {nullptr, nullptr, Case::kNullBasic, 0},
      {"kx interface", "Startup", Case::kHostHeader, 0},  // names compare exactly
  };
  for (const Case& c : cases) {
    KXMessageData header{KX_MESSAGE_CHECK, plugin(), 0,
                         c.header == Case::kHostHeader ? host().Basic(plugin()) : nullptr};
    const KXErr result = host().SendRaw(plugin(), c.caller, c.selector,
                                        c.header == Case::kNoRecord ? nullptr : &header);
    EXPECT_EQ(result, c.expected) << (c.caller ? c.caller : "null") << " / "
                                  << (c.selector ? c.selector : "null");
  }
  // None of these messages, not even the Unload with a null basic pointer, may change the state
  // the host keeps for the plug-in.
  EXPECT_EQ(host().State(plugin()), kxhost::PluginState::kLoaded);
}

// Every published version is a row of the publication table, in the table's order, with exactly
// its function count, and no slot is empty.
TEST_F(PluginModuleTest, PublishesOnlyRowsOfThePublicationTableInItsOrder) {
  ASSERT_EQ(host().StartAll(), 0);
  // The host keeps registrations by name; publication order is the order the tables were
  // allocated in.
  std::map<const void*, uint64_t> sequenceOf;
  // Keyed by the address of the table, so that a registration's procs pointer leads to the moment
  // its table was allocated.
  for (const kxhost::Allocation& block : host().Allocations())
    sequenceOf[block.block] = block.sequence;
  std::vector<kxhost::Registration> published;
  for (const kxhost::Registration& registration : host().Registrations()) {
    if (registration.owner == plugin()) published.push_back(registration);
  }
  // An address missing from the map would be given sequence 0 by operator[] and sort to the front.
  std::sort(published.begin(), published.end(), [&](const auto& a, const auto& b) {
    return sequenceOf[a.procs] < sequenceOf[b.procs];
  });
  // The count has its own constant instead of the table's size, since the walk below allows rows
  // to be skipped.
  EXPECT_EQ(published.size(), kPublishedNow);
  // Starts below row 0, so the first row passes the strict comparison. Being strict, it also
  // rejects a row that is published twice.
  std::ptrdiff_t lastRow = -1;
  for (const kxhost::Registration& registration : published) {
    // Name and version together identify a row, because one suite can be published in several
    // versions.
    const auto row = std::find_if(kPublishedSuites.begin(), kPublishedSuites.end(), [&](auto& r) {
      return registration.name == r.name && registration.apiVersion == r.version;
    });
    // Has to be fatal: row is dereferenced below, which is not allowed for the end iterator.
    ASSERT_NE(row, kPublishedSuites.end()) << registration.name << " " << registration.apiVersion;
    EXPECT_GT(row - kPublishedSuites.begin(), lastRow) << registration.name;
    lastRow = row - kPublishedSuites.begin();
    EXPECT_EQ(registration.internalVersion, registration.apiVersion);
    const auto slots = host().PublishedSlots(registration.name, registration.apiVersion);
    EXPECT_EQ(slots.size(), static_cast<size_t>(row->functions)) << registration.name;
    for (KXProc slot : slots) {
      EXPECT_NE(slot, nullptr);
      // A null check is not enough; the slot must also differ from what Undefined() gives for this
      // plug-in.
      EXPECT_NE(slot, host().Undefined(plugin()));
    }
  }
}

}  // namespace
