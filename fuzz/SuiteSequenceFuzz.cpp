// Sequences of calls into every published suite version, as a client plug-in makes them through
// the in-process host, with scripted user input between the calls (fuzz/sequence/SuiteSequence.h
// describes the input). Every call must keep its exceptions inside; at the end shutdown must
// leave the host balanced (no violation, live block or held suite) and the platform without
// windows or controls, and the platform must never have been misused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <HostWorld.h>
#include <kxhost/Host.h>
#include <ryx/RYXCheckBoxSuite.h>
#include <ryx/RYXEnvironSuite.h>
#include <ryx/RYXIDSuite.h>
#include <ryx/RYXImageSuite.h>
#include <ryx/RYXItemSuite.h>
#include <ryx/RYXPaneSuite.h>
#include <ryx/RYXPushButtonSuite.h>
#include <ryx/RYXVersionSuite.h>
#include <ryx/RYXVisualObjectSuite.h>
#include <ryx/RYXWindowSuite.h>
#include <sim/Controls.h>
#include <sim/Misuse.h>
#include <sim/Windows.h>
#include <world/WorldConfig.h>
#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogGroupSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKDrawerSuite.h>
#include <zek/ZEKEntrySuite.h>
#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKHostSuite.h>
#include <zek/ZEKIconSuite.h>
#include <zek/ZEKImageSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListEntrySuite.h>
#include <zek/ZEKListSuite.h>
#include <zek/ZEKMacHostSuite.h>
#include <zek/ZEKNotifierSuite.h>
#include <zek/ZEKRadioGroupSuite.h>
#include <zek/ZEKTrackerSuite.h>
#include <zek/ZEKWindowSuite.h>

#include "sequence/InputReader.h"
#include "sequence/SequenceClient.h"
#include "sequence/SequenceFailure.h"
#include "sequence/SuiteSequence.h"
#include "suites/PluginEntry.h"

// One description per suite; a suite's versions and entries come from its master list.
#define ZEK_SUITE_LIST ZEK_DIALOG
// Each block sets the master list, the suite's name and its title, then includes the same header
// again. The next block gives these macros other values, which the preprocessor accepts only if
// the header has undefined them first. The name becomes part of the description's identifier:
// Dialog with no prefix given is used below as kSequenceZEKDialogSuite.
#define ZEK_SUITE_NAME Dialog
#define SEQUENCE_SUITE_TITLE ZEK_DIALOG_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_ITEM
#define ZEK_SUITE_NAME Item
#define SEQUENCE_SUITE_TITLE ZEK_ITEM_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_NOTIFIER
#define ZEK_SUITE_NAME Notifier
#define SEQUENCE_SUITE_TITLE ZEK_NOTIFIER_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_TRACKER
#define ZEK_SUITE_NAME Tracker
#define SEQUENCE_SUITE_TITLE ZEK_TRACKER_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_DRAWER
#define ZEK_SUITE_NAME Drawer
#define SEQUENCE_SUITE_TITLE ZEK_DRAWER_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_HOST
#define ZEK_SUITE_NAME Host
#define SEQUENCE_SUITE_TITLE ZEK_HOST_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_MAC_HOST
#define ZEK_SUITE_NAME MacHost
#define SEQUENCE_SUITE_TITLE ZEK_MAC_HOST_SUITE
#include "sequence/SuiteVersions.h"
// The order of the blocks need not follow kSuites. This suite is the eighth described but stands
// at index 17 in the table, and only the table's order decides which suite an op reaches, so
// moving an entry there changes what stored inputs mean.
#define ZEK_SUITE_LIST ZEK_CUSTOM_RESOURCE
#define ZEK_SUITE_NAME CustomResource
#define SEQUENCE_SUITE_TITLE ZEK_CUSTOM_RESOURCE_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_BASIC
#define ZEK_SUITE_NAME Basic
#define SEQUENCE_SUITE_TITLE ZEK_BASIC_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_WINDOW
#define ZEK_SUITE_NAME Window
#define SEQUENCE_SUITE_TITLE ZEK_WINDOW_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_LIST
#define ZEK_SUITE_NAME List
#define SEQUENCE_SUITE_TITLE ZEK_LIST_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_ENTRY
#define ZEK_SUITE_NAME Entry
#define SEQUENCE_SUITE_TITLE ZEK_ENTRY_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_HIERARCHY_LIST
#define ZEK_SUITE_NAME HierarchyList
#define SEQUENCE_SUITE_TITLE ZEK_HIERARCHY_LIST_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_LIST_ENTRY
#define ZEK_SUITE_NAME ListEntry
#define SEQUENCE_SUITE_TITLE ZEK_LIST_ENTRY_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_ICON
#define ZEK_SUITE_NAME Icon
#define SEQUENCE_SUITE_TITLE ZEK_ICON_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_IMAGE
#define ZEK_SUITE_NAME Image
#define SEQUENCE_SUITE_TITLE ZEK_IMAGE_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_RADIO_GROUP
#define ZEK_SUITE_NAME RadioGroup
#define SEQUENCE_SUITE_TITLE ZEK_RADIO_GROUP_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_LIST ZEK_DIALOG_GROUP
#define ZEK_SUITE_NAME DialogGroup
#define SEQUENCE_SUITE_TITLE ZEK_DIALOG_GROUP_SUITE
#include "sequence/SuiteVersions.h"
// From here on the blocks name their prefix, which replaces the ZEK in the identifier:
// VisualObject gives kSequenceRYXVisualObjectSuite.
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_VISUAL_OBJECT
#define ZEK_SUITE_NAME VisualObject
#define SEQUENCE_SUITE_TITLE RYX_VISUAL_OBJECT_SUITE
#include "sequence/SuiteVersions.h"
// Item, Window and Image exist in both families, so without the prefix their descriptions would
// clash with the ones above.
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ITEM
#define ZEK_SUITE_NAME Item
#define SEQUENCE_SUITE_TITLE RYX_ITEM_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_WINDOW
#define ZEK_SUITE_NAME Window
#define SEQUENCE_SUITE_TITLE RYX_WINDOW_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_PANE
#define ZEK_SUITE_NAME Pane
#define SEQUENCE_SUITE_TITLE RYX_PANE_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_PUSH_BUTTON
#define ZEK_SUITE_NAME PushButton
#define SEQUENCE_SUITE_TITLE RYX_PUSH_BUTTON_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_CHECK_BOX
#define ZEK_SUITE_NAME CheckBox
#define SEQUENCE_SUITE_TITLE RYX_CHECK_BOX_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ENVIRON
#define ZEK_SUITE_NAME Environ
#define SEQUENCE_SUITE_TITLE RYX_ENVIRON_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_ID
#define ZEK_SUITE_NAME ID
#define SEQUENCE_SUITE_TITLE RYX_ID_SUITE
#include "sequence/SuiteVersions.h"
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_IMAGE
#define ZEK_SUITE_NAME Image
#define SEQUENCE_SUITE_TITLE RYX_IMAGE_SUITE
#include "sequence/SuiteVersions.h"
// A further suite needs a block like this, an entry in kSuites and a larger array size. Raising
// the size without adding the entry would leave a null pointer at the end, which
// CheckEveryVersionInterpreted would dereference.
#define ZEK_SUITE_PREFIX RYX
#define ZEK_SUITE_LIST RYX_VERSION
#define ZEK_SUITE_NAME Version
#define SEQUENCE_SUITE_TITLE RYX_VERSION_SUITE
#include "sequence/SuiteVersions.h"

namespace {

// The op of a call names its suite by its place here.
const std::array<const SequenceSuite*, 28> kSuites = {
    &kSequenceZEKDialogSuite,     &kSequenceZEKItemSuite,          &kSequenceZEKNotifierSuite,
    &kSequenceZEKTrackerSuite,    &kSequenceZEKDrawerSuite,        &kSequenceZEKHostSuite,
    &kSequenceZEKMacHostSuite,    &kSequenceRYXVisualObjectSuite,  &kSequenceRYXItemSuite,
    &kSequenceRYXWindowSuite,     &kSequenceRYXPaneSuite,          &kSequenceRYXPushButtonSuite,
    &kSequenceRYXCheckBoxSuite,   &kSequenceRYXEnvironSuite,       &kSequenceRYXIDSuite,
    &kSequenceRYXImageSuite,      &kSequenceRYXVersionSuite,       &kSequenceZEKCustomResourceSuite,
    &kSequenceZEKBasicSuite,      &kSequenceZEKWindowSuite,        &kSequenceZEKListSuite,
    &kSequenceZEKEntrySuite,      &kSequenceZEKHierarchyListSuite, &kSequenceZEKListEntrySuite,
    &kSequenceZEKIconSuite,       &kSequenceZEKImageSuite,         &kSequenceZEKRadioGroupSuite,
    &kSequenceZEKDialogGroupSuite};

// The dialog manager and the client started in a fresh world for one input.
class SequenceSession {
 public:
  // Brings up the world in the order the checks need: both plug-ins are registered, then all are
  // started, and only then is the client asked what it lacks.
  SequenceSession()
      : world_(
            [](const sim::Misuse& misuse) {
              FailSequence("platform misuse: " + sim::Describe(misuse));
            },
            WorldConfig()),
        client_(kSuites) {
    // The reference is kept because the version check tells the dialog manager's registrations
    // from others by it, and the sequence is given it too.
    dialogManager_ = world_.AddDialogManager(&ZEKPluginMain);
    client_.Register(Host(), {"Sequence Client", "Sequence.plugin"});
    if (const KXErr status = Host().StartAll(); status != 0) {
      FailSequence("start-up answered " + std::to_string(status));
    }
    if (!client_.Missing().empty())
      FailSequence("the client could not acquire " + client_.Missing());
    // A static local is initialised once per process, so only the first session to get this far
    // pays for the check. The comma expression is there because the check returns nothing: it runs
    // first, then true becomes the value. It comes after start-up, when the host can list what was
    // published.
    static const bool everyVersionInterpreted = (CheckEveryVersionInterpreted(), true);
    static_cast<void>(everyVersionInterpreted);
  }

  // Good for one call per session, as it ends by shutting the host down. End comes after the last
  // scripted call and before shutdown, so the balance is judged on a finished sequence.
  void Play(InputReader& input) {
    SuiteSequence sequence(input, client_, dialogManager_);
    sequence.Run();
    sequence.End();
    ShutDownBalanced();
  }

 private:
  kxhost::Host& Host() { return world_.host(); }

  // Windows no larger than a few screens keep pixels, so a dialog sized to the coordinate limit
  // costs no more than any other.
  static sim::WorldConfig WorldConfig() {
    // Inside the class the plain name WorldConfig means this function, hence the sim:: qualifier.
    // Being static, it can be called while world_ is still being constructed.
    sim::WorldConfig config;
    config.memoryLimit = Size{1} << 25;
    return config;
  }

  // A version the dialog manager publishes that the sequence cannot call is a gap in the fuzzer.
  void CheckEveryVersionInterpreted() {
    for (const kxhost::Registration& registration : Host().Registrations()) {
      // Suites that other plug-ins registered are not this fuzzer's concern.
      if (registration.owner != dialogManager_) continue;
      const std::string name = registration.name + " v" + std::to_string(registration.apiVersion);
      // Name and version must match in the same description. If a suite were published as version
      // 4 while its description listed only 1 to 3, this would stay false and the failure would
      // name the suite with "v4".
      bool interpreted = false;
      for (const SequenceSuite* suite : kSuites) {
        for (const SequenceVersion& version : suite->versions) {
          interpreted |=
              suite->name == registration.name && version.version == registration.apiVersion;
        }
      }
      if (!interpreted) FailSequence(name + " is published but has no description here");
    }
  }

  // Shutdown has to come first: blocks, suites, windows and controls may rightly be in use until
  // then, and count as left over only afterwards.
  void ShutDownBalanced() {
    if (const KXErr status = Host().ShutdownAll(); status != 0) {
      FailSequence("shutdown answered " + std::to_string(status));
    }
    // The host's three lists must all be empty, so a single entry in one of them is a failure.
    for (const kxhost::Violation& violation : Host().Violations()) {
      FailSequence(std::string("host violation: ") + kxhost::ToString(violation.kind) + ": " +
                   violation.detail);
    }
    for (const kxhost::Allocation& block : Host().Allocations()) {
      FailSequence("a live block of " + std::to_string(block.size) + " bytes after shutdown");
    }
    // A suite named Foo, version 2, with a count of 3 is reported as "Foo v2 still held 3x after
    // shutdown", after the kind of imbalance.
    for (const kxhost::Imbalance& imbalance : Host().Balance()) {
      FailSequence(imbalance.what + " " + imbalance.name + " v" +
                   std::to_string(imbalance.version) + " still held " +
                   std::to_string(imbalance.count) + "x after shutdown");
    }
    // The host's records do not cover platform objects, so these are counted on the platform's
    // side.
    if (const std::size_t windows = sim::Windows().size(); windows != 0) {
      FailSequence(std::to_string(windows) + " windows after shutdown");
    }
    if (const std::size_t controls = sim::LiveControls(); controls != 0) {
      FailSequence(std::to_string(controls) + " controls after shutdown");
    }
  }

  // Declared before client_ so that it is constructed first and destroyed last; the client is
  // registered with this world's host.
  HostWorld world_;
  SequenceClient client_;
  KXPluginRef dialogManager_ = nullptr;
};

}  // namespace

// The stand-in keeps the record of every procedure pointer for the process (system code keeps
// some in statics), so each start-up leaves a few records behind and libFuzzer would run
// LeakSanitizer after every input. The host's balance and the window and control counts stand
// in for it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A writable array, since argv holds char* and a string literal would not convert. It and the
  // vector are static because libFuzzer goes on using the pointers after this function returns.
  static char noLeakCheck[] = "-detect_leaks=0";
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  // Goes right after the program name, which must therefore be present: with an argc of 0 this
  // position would lie outside the vector.
  arguments.insert(arguments.begin() + 1, noLeakCheck);
  // argv ends in a null pointer that argc does not count. Three arguments become four with the
  // option and five elements with the null, so argc is set to 4.
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  return 0;
}

// Nothing but the once-only version check carries over between inputs, so a finding can be
// replayed from its input alone. Even an empty input goes through a full start-up and shutdown.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SequenceSession session;
  InputReader input({data, size});
  session.Play(input);
  return 0;
}
