// Registering toolbox object classes. A class identifier names one live class; base classes are
// not offered, so a class handler passes on straight to the standard handler.
#include "events/ToolboxClasses.h"

#include <algorithm>
#include <memory>

#include "cf/CFString.h"
#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"

namespace {

// Compares the identifier with that of each class object the world lists. The static cast relies
// on the list being limited to the ToolboxObjectClass kind, which only this record type carries
// here.
bool IsRegistered(const std::vector<UniChar>& classID) {
  bool found = false;
  for (const core::Object* object :
       core::TheWorld().Objects(sim::ObjectKind::ToolboxObjectClass).LiveAfter(0)) {
    found = found || static_cast<const OpaqueToolboxObjectClassRef*>(object)->classID == classID;
  }
  return found;
}

}  // namespace

OSStatus RegisterToolboxObjectClass(CFStringRef inClassID, ToolboxObjectClassRef inBaseClass,
                                    ItemCount inNumEvents, const EventTypeSpec* inEventList,
                                    EventHandlerUPP inEventHandler, void* inEventHandlerData,
                                    ToolboxObjectClassRef* outClassRef) {
  constexpr const char* kApi = "RegisterToolboxObjectClass";
  const OpaqueCFString* classID = core::VerifyAs<OpaqueCFString>(inClassID, kApi);
  events::HandlerUpp* upp = events::HandlerUpp::Verify(inEventHandler, kApi);
  // Both handles have been verified by now, so a call with two bad ones has each of them checked;
  // the result pointer is looked at only when both passed.
  if (classID == nullptr || upp == nullptr || !core::Given(outClassRef, kApi)) return paramErr;
  // A null list is fine with a count of zero: the vector built below then comes from an empty
  // range.
  if (inNumEvents > 0 && !core::Given(inEventList, kApi)) return paramErr;
  if (inBaseClass != nullptr) {
    core::Report({kApi, core::kBadArgument, {}, 0, "base classes are not offered"});
    return paramErr;
  }
  // Has to come before AddRecord, since the new record would otherwise join the list being
  // searched. A duplicate gets paramErr with outClassRef left unwritten.
  if (IsRegistered(classID->payload->text)) return paramErr;
  *outClassRef = core::AddRecord(std::make_unique<OpaqueToolboxObjectClassRef>(
      classID->payload->text, std::vector<EventTypeSpec>(inEventList, inEventList + inNumEvents),
      upp, inEventHandlerData));
  return noErr;
}

OSStatus UnregisterToolboxObjectClass(ToolboxObjectClassRef inClassRef) {
  const sim::ObjectKind kinds[] = {OpaqueToolboxObjectClassRef::kKind};
  core::Object* toolboxClass =
      core::Verify(inClassRef, kinds, "UnregisterToolboxObjectClass", core::kDoubleDispose);
  // Nothing is disposed unless verification gave an object, because the next call dereferences it.
  if (toolboxClass == nullptr) return paramErr;
  core::DisposeRecord(*toolboxClass);
  return noErr;
}
