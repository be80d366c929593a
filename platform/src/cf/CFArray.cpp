// Arrays: values in order, retained and released through the array's callbacks. Releasing the
// array releases what it holds.
#include <memory>
#include <string>
#include <vector>

#include "cf/CFObject.h"
#include "cf/ContainerValues.h"
#include "core/Records.h"
#include "core/Verify.h"

// The null slot is the copy-description callback; the others retain, release and compare values as
// CF objects.
const CFArrayCallBacks kCFTypeArrayCallBacks{0, cf::RetainValue, cf::ReleaseValue, nullptr,
                                             cf::EqualValues};

// Each entry in values was held once through callbacks when Append stored it, so a path that takes
// an entry out must let it go exactly once.
struct OpaqueCFArray final : cf::CFObject {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::CFArray;

  OpaqueCFArray(const CFArrayCallBacks& callbacks, bool isMutable)
      : CFObject(kKind), callbacks(callbacks), isMutable(isMutable) {}

  void DropPayload() override {
    // Taken out first: releasing a value may release another container's last holder.
    const std::vector<const void*> held = std::move(values);
    // The array is already empty when the first release callback runs, so a callback that reaches
    // back here finds no value that is on its way out.
    values.clear();
    for (const void* value : held)
      cf::LetGo(callbacks, value);
  }
  std::string Summary() const override { return std::to_string(values.size()) + " values"; }

  // A copy, so the caller's callback struct need not outlive the create call.
  CFArrayCallBacks callbacks;
  bool isMutable;
  std::vector<const void*> values;
};

namespace {

OpaqueCFArray* VerifyArray(const void* array, const char* api) {
  return core::VerifyAs<OpaqueCFArray>(array, api);
}

// An array to change; one made by CFArrayCreate is misuse of api.
OpaqueCFArray* VerifyMutable(const void* reference, const char* api) {
  OpaqueCFArray* array = VerifyArray(reference, api);
  // A null from VerifyArray passes straight through, without a second report from here.
  if (array == nullptr || array->isMutable) return array;
  core::ReportAbout(api, core::kBadArgument, *array, "the array is immutable");
  return nullptr;
}

// Whether the index names a value; misuse of api otherwise.
bool Holds(const OpaqueCFArray& array, CFIndex idx, const char* api) {
  // Casting the size keeps the comparison signed. With three values, 0 to 2 pass, while -1 and 3
  // are reported.
  if (idx >= 0 && idx < static_cast<CFIndex>(array.values.size())) return true;
  core::ReportAbout(
      api, core::kBadArgument, array,
      "index " + std::to_string(idx) + " outside count " + std::to_string(array.values.size()));
  return false;
}

OpaqueCFArray* NewArray(const CFArrayCallBacks* callBacks, bool isMutable) {
  return core::AddRecord(std::make_unique<OpaqueCFArray>(cf::CallbacksOf(callBacks), isMutable));
}

// The value is held before it is stored. One that Hold refuses is left out, so the array can end
// up shorter than the number of appends.
void Append(OpaqueCFArray& array, const void* value) {
  if (cf::Hold(array.callbacks, value)) array.values.push_back(value);
}

}  // namespace

CFArrayRef CFArrayCreate(CFAllocatorRef allocator, const void** values, CFIndex numValues,
                         const CFArrayCallBacks* callBacks) {
  constexpr const char* kApi = "CFArrayCreate";
  if (!cf::AllocatorIsDefault(allocator, kApi)) return nullptr;
  // A null values pointer is fine with a count of zero and gives an empty array.
  if (numValues < 0 || (numValues > 0 && values == nullptr)) {
    core::Report({kApi, core::kBadArgument, {}, 0, "no values for the count"});
    return nullptr;
  }
  // Append does not look at isMutable, which is why an immutable array can still be filled here;
  // the public calls that change an array go through VerifyMutable.
  OpaqueCFArray* array = NewArray(callBacks, false);
  for (CFIndex i = 0; i < numValues; ++i)
    Append(*array, values[i]);
  return array;
}

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex /*capacity*/,
                                       const CFArrayCallBacks* callBacks) {
  if (!cf::AllocatorIsDefault(allocator, "CFArrayCreateMutable")) return nullptr;
  return NewArray(callBacks, true);
}

// Zero stands for an empty array and also for a reference that fails verification.
CFIndex CFArrayGetCount(CFArrayRef theArray) {
  const OpaqueCFArray* array = VerifyArray(theArray, "CFArrayGetCount");
  return array == nullptr ? 0 : static_cast<CFIndex>(array->values.size());
}

// The value is lent, not retained for the caller: it stays held only as long as the array keeps
// it.
const void* CFArrayGetValueAtIndex(CFArrayRef theArray, CFIndex idx) {
  constexpr const char* kApi = "CFArrayGetValueAtIndex";
  const OpaqueCFArray* array = VerifyArray(theArray, kApi);
  if (array == nullptr || !Holds(*array, idx, kApi)) return nullptr;
  return array->values[static_cast<std::size_t>(idx)];
}

void CFArrayAppendValue(CFMutableArrayRef theArray, const void* value) {
  if (OpaqueCFArray* array = VerifyMutable(theArray, "CFArrayAppendValue")) Append(*array, value);
}

void CFArrayRemoveValueAtIndex(CFMutableArrayRef theArray, CFIndex idx) {
  constexpr const char* kApi = "CFArrayRemoveValueAtIndex";
  OpaqueCFArray* array = VerifyMutable(theArray, kApi);
  if (array == nullptr || !Holds(*array, idx, kApi)) return;
  const void* value = array->values[static_cast<std::size_t>(idx)];
  // The slot goes before the value is let go, so a release callback never sees an entry whose hold
  // is being given up. The pointer was copied first because erasing moves the later values down.
  array->values.erase(array->values.begin() + idx);
  cf::LetGo(array->callbacks, value);
}
