// Icon suites: collections of icon data handles by type, made empty or from a family of
// resources.
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "icons/IconSuiteRecord.h"
#include "mac/MacErrors.h"
#include "mac/MacMemory.h"
#include "mac/Resources.h"
#include "memory/Memory.h"

namespace {

// GetIconSuite tries these types in this order. PlotIconSuite looks up the same nine, so a type
// added for plotting has to be added here to be loaded from resources.
constexpr ResType kFamilyTypes[] = {kLarge1BitMask, kLarge4BitData, kLarge8BitData,
                                    kSmall1BitMask, kSmall4BitData, kSmall8BitData,
                                    kMini1BitMask,  kMini4BitData,  kMini8BitData};

// The registry owns the record; callers get a reference to it, which ends with the record's
// disposal.
icons::IconSuiteRecord& NewSuite() {
  return *core::AddRecord(std::make_unique<icons::IconSuiteRecord>());
}

}  // namespace

namespace icons {

// The result points into the members vector, so adding or removing a member makes it invalid.
const SuiteMember* IconSuiteRecord::Find(ResType type) const {
  const auto found = std::find_if(members.begin(), members.end(),
                                  [type](const SuiteMember& m) { return m.type == type; });
  return found == members.end() ? nullptr : &*found;
}

IconSuiteRecord* VerifySuite(IconSuiteRef suite, const char* api) {
  return suite == nullptr ? nullptr : core::VerifyAs<IconSuiteRecord>(suite, api);
}

}  // namespace icons

OSErr NewIconSuite(IconSuiteRef* theIconSuite) {
  if (!core::Given(theIconSuite, "NewIconSuite")) return paramErr;
  *theIconSuite = NewSuite().AsRef();
  return noErr;
}

OSErr AddIconToSuite(Handle theIconData, IconSuiteRef theSuite, ResType theType) {
  constexpr const char* kApi = "AddIconToSuite";
  icons::IconSuiteRecord* suite = icons::VerifySuite(theSuite, kApi);
  // Suite and handle are both checked before anything changes, so a failed call leaves the suite
  // as it was.
  if (suite == nullptr || memory::VerifyHandle(theIconData, kApi) == nullptr) return paramErr;
  const auto same = [theType](const icons::SuiteMember& m) { return m.type == theType; };
  // Removing the old entry first keeps at most one member per type, which Find relies on. The
  // replaced handle is only forgotten, not disposed, so it remains the caller's to free.
  std::erase_if(suite->members, same);
  suite->members.push_back({theType, theIconData});
  return noErr;
}

// Hands out the very handle the suite holds, not a copy, so disposing it would leave a dead member
// in the suite. The output is written only on success.
OSErr GetIconFromSuite(Handle* theIconData, IconSuiteRef theSuite, ResType theType) {
  constexpr const char* kApi = "GetIconFromSuite";
  if (!core::Given(theIconData, kApi)) return paramErr;
  const icons::IconSuiteRecord* suite = icons::VerifySuite(theSuite, kApi);
  if (suite == nullptr) return paramErr;
  const icons::SuiteMember* member = suite->Find(theType);
  if (member == nullptr) return resNotFound;
  *theIconData = member->data;
  return noErr;
}

OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue /*selector*/) {
  if (!core::Given(theIconSuite, "GetIconSuite")) return paramErr;
  icons::IconSuiteRecord* suite = nullptr;
  for (const ResType type : kFamilyTypes) {
    Handle data = GetResource(type, theResID);
    if (data == nullptr) continue;
    // The suite is made when the first resource turns up, so an ID with no icon resources leaves
    // no empty suite behind to dispose.
    if (suite == nullptr) suite = &NewSuite();
    // Nothing needs erasing first, as in AddIconToSuite, because the types in the table are all
    // different.
    suite->members.push_back({type, data});
  }
  if (suite == nullptr) return resNotFound;
  *theIconSuite = suite->AsRef();
  return noErr;
}

// Resource data goes back to the Resource Manager; other data is disposed.
OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean disposeData) {
  const sim::ObjectKind kinds[] = {icons::IconSuiteRecord::kKind};
  auto* suite = static_cast<icons::IconSuiteRecord*>(
      core::Verify(theIconSuite, kinds, "DisposeIconSuite", core::kDoubleDispose));
  if (suite == nullptr) return paramErr;
  if (disposeData) {
    // The data has to go before the record, since disposing the record drops its payload and
    // clears the member list.
    for (const icons::SuiteMember& member : suite->members) {
      const memory::HandleBlock* block = memory::VerifyHandle(member.data, "DisposeIconSuite");
      // A handle the client has already disposed is passed over and the rest are still freed. The
      // same happens to a plain handle stored under two types: its first disposal makes the second
      // check fail.
      if (block == nullptr) continue;
      if (block->isResource) {
        ReleaseResource(member.data);
      } else {
        DisposeHandle(member.data);
      }
    }
  }
  core::DisposeRecord(*suite);
  return noErr;
}
