// Drags and their items, flavors, bounds, input procedures, behaviours and tracking handlers.
#include <algorithm>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "drag/DragRecords.h"

namespace drag {

// Null, unknown, disposed and wrong-kind references are reported inside this check, so the callers
// just turn a null answer into badDragRefErr.
OpaqueDragRef* VerifyDrag(DragRef drag, const char* api) {
  return core::VerifyAs<OpaqueDragRef>(drag, api);
}

// Points at the item inside the drag, not at a copy, so what a caller writes through it changes
// the drag. Null when no item has the reference.
DragItem* FindItem(OpaqueDragRef& drag, DragItemRef reference) {
  const auto found =
      std::find_if(drag.items.begin(), drag.items.end(),
                   [reference](const DragItem& item) { return item.reference == reference; });
  return found == drag.items.end() ? nullptr : &*found;
}

namespace {

DragState& State() {
  return core::TheWorld().drags;
}

// A handler is identified by its UPP and window together; the refcon takes no part.
bool IsHandler(const TrackingHandler& handler, DragTrackingHandlerUPP upp, WindowRef window) {
  return handler.upp == upp && handler.window == window;
}

}  // namespace

}  // namespace drag

// The UPP is an object made around the routine, to be given back through DisposeDragInputUPP.
DragInputUPP NewDragInputUPP(DragInputProcPtr userRoutine) {
  return reinterpret_cast<DragInputUPP>(drag::InputUpp::New(userRoutine, "NewDragInputUPP"));
}

void DisposeDragInputUPP(DragInputUPP userUPP) {
  drag::InputUpp::DisposeReference(userUPP, "DisposeDragInputUPP");
}

// The object made here is what InstallTrackingHandler verifies, so a bare routine pointer cast to
// the UPP type does not pass as one.
DragTrackingHandlerUPP NewDragTrackingHandlerUPP(DragTrackingHandlerProcPtr userRoutine) {
  return reinterpret_cast<DragTrackingHandlerUPP>(
      drag::TrackingUpp::New(userRoutine, "NewDragTrackingHandlerUPP"));
}

void DisposeDragTrackingHandlerUPP(DragTrackingHandlerUPP userUPP) {
  drag::TrackingUpp::DisposeReference(userUPP, "DisposeDragTrackingHandlerUPP");
}

OSErr NewDrag(DragRef* theDrag) {
  if (!core::Given(theDrag, "NewDrag")) return paramErr;
  // Asked before the record is made, so an injected failure adds no drag and leaves *theDrag
  // unwritten.
  if (const auto injected = core::InjectedFailure(sim::Api::NewDrag, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  *theDrag = core::AddRecord(std::make_unique<OpaqueDragRef>());
  return noErr;
}

OSErr DisposeDrag(DragRef theDrag) {
  OpaqueDragRef* drag = drag::VerifyDrag(theDrag, "DisposeDrag");
  if (drag == nullptr) return badDragRefErr;
  core::DisposeRecord(*drag);
  return noErr;
}

// Records the flavor's type under its item. The data is checked for a sensible size but not
// stored, and the flags are not read.
OSErr AddDragItemFlavor(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
                        const void* dataPtr, Size dataSize, FlavorFlags) {
  constexpr const char* kApi = "AddDragItemFlavor";
  OpaqueDragRef* drag = drag::VerifyDrag(theDrag, kApi);
  if (drag == nullptr) return badDragRefErr;
  // Null with size 0 is accepted, a flavor without data yet. Null with size 4, or any negative
  // size, is misuse.
  if (dataSize < 0 || (dataPtr == nullptr && dataSize > 0)) {
    core::Report({kApi, core::kBadArgument, {}, 0, "data size without data"});
    return paramErr;
  }
  // Comes after the argument checks and before any change, so an injected failure leaves the
  // drag's items as they were.
  if (const auto injected = core::InjectedFailure(sim::Api::AddDragItemFlavor, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  drag::DragItem* item = drag::FindItem(*drag, theItemRef);
  // An item comes into being with its first flavor, with empty bounds until SetDragItemBounds sets
  // them.
  if (item == nullptr) item = &drag->items.emplace_back(drag::DragItem{theItemRef, {}, {}});
  // A type may appear once per item, though other items of the drag may have it too. An item made
  // just above has no flavors, so it cannot fail here.
  if (std::find(item->flavors.begin(), item->flavors.end(), theType) != item->flavors.end()) {
    return duplicateFlavorErr;
  }
  item->flavors.push_back(theType);
  return noErr;
}

OSErr SetDragItemBounds(DragRef theDrag, DragItemRef theItemRef, const Rect* itemBounds) {
  constexpr const char* kApi = "SetDragItemBounds";
  OpaqueDragRef* drag = drag::VerifyDrag(theDrag, kApi);
  if (drag == nullptr) return badDragRefErr;
  if (!core::Given(itemBounds, kApi)) return paramErr;
  drag::DragItem* item = drag::FindItem(*drag, theItemRef);
  // Unlike AddDragItemFlavor this does not create the item, so a flavor has to be added before the
  // bounds are set.
  if (item == nullptr) return badDragItemErr;
  item->bounds = *itemBounds;
  return noErr;
}

OSErr SetDragInputProc(DragRef theDrag, DragInputUPP inputProc, void* dragInputRefCon) {
  OpaqueDragRef* drag = drag::VerifyDrag(theDrag, "SetDragInputProc");
  if (drag == nullptr) return badDragRefErr;
  // The procedure and its refcon are replaced as a pair, so a later call leaves nothing of the
  // earlier one.
  drag->input = inputProc;
  drag->inputRefCon = dragInputRefCon;
  return noErr;
}

namespace {

OSErr ChangeDragBehaviorsOfDrag(DragRef inDrag, DragBehaviors inBehaviorsToSet,
                                DragBehaviors inBehaviorsToClear) {
  OpaqueDragRef* drag = drag::VerifyDrag(inDrag, "ChangeDragBehaviors");
  if (drag == nullptr) return badDragRefErr;
  // Sets first and clears second, so a bit named in both ends up clear: from 001, setting 110 and
  // clearing 010 gives 111 and then 101.
  drag->behaviors = (drag->behaviors | inBehaviorsToSet) & ~inBehaviorsToClear;
  return noErr;
}

}  // namespace

// The public name is a function pointer variable, called like a function, which is why the
// function behind it has another name. Misuse is still reported under the public one.
OSErr (*ChangeDragBehaviors)(DragRef, DragBehaviors, DragBehaviors) = ChangeDragBehaviorsOfDrag;

OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow,
                             void* handlerRefCon) {
  constexpr const char* kApi = "InstallTrackingHandler";
  if (drag::TrackingUpp::Verify(trackingHandler, kApi) == nullptr) return paramErr;
  if (const auto injected = core::InjectedFailure(sim::Api::InstallTrackingHandler, memFullErr)) {
    return static_cast<OSErr>(*injected);
  }
  std::vector<drag::TrackingHandler>& handlers = drag::State().handlers;
  // The same UPP may be installed for several windows, but the same UPP and window with a new
  // refcon is still a duplicate, and the old refcon stays.
  if (std::any_of(handlers.begin(), handlers.end(), [&](const drag::TrackingHandler& handler) {
        return drag::IsHandler(handler, trackingHandler, theWindow);
      })) {
    return duplicateHandlerErr;
  }
  // Appended, so the handlers stay in the order of installation.
  handlers.push_back({trackingHandler, theWindow, handlerRefCon});
  return noErr;
}

// Removing a handler that is not installed is misuse.
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow) {
  std::vector<drag::TrackingHandler>& handlers = drag::State().handlers;
  // The UPP is only compared, not verified, so a handler can still be removed after its UPP was
  // disposed of.
  const auto found =
      std::find_if(handlers.begin(), handlers.end(), [&](const drag::TrackingHandler& handler) {
        return drag::IsHandler(handler, trackingHandler, theWindow);
      });
  if (found == handlers.end()) {
    core::Report({"RemoveTrackingHandler", core::kUnbalanced, {}, 0, "handler not installed"});
    return handlerNotFoundErr;
  }
  // InstallTrackingHandler refuses a second equal pair, so removing one entry is enough. The
  // others keep their order.
  handlers.erase(found);
  return noErr;
}

// Either pointer may be null when the caller wants just one of the two points.
OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse) {
  const OpaqueDragRef* drag = drag::VerifyDrag(theDrag, "GetDragMouse");
  if (drag == nullptr) return badDragRefErr;
  if (mouse != nullptr) *mouse = drag->mouse;
  if (globalPinnedMouse != nullptr) *globalPinnedMouse = drag->pinnedMouse;
  return noErr;
}

OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags) {
  constexpr const char* kApi = "GetDragAttributes";
  const OpaqueDragRef* drag = drag::VerifyDrag(theDrag, kApi);
  if (drag == nullptr) return badDragRefErr;
  // This is the call's one result, so a null pointer is an error here, unlike in GetDragMouse.
  if (!core::Given(flags, kApi)) return paramErr;
  *flags = drag->attributes;
  return noErr;
}
