// Toolkit dialogs made through the back end in a fresh stand-in world, with helpers for their
// items and clicks; every dialog left open is closed and every retired handle freed at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <mac/Controls.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "ToolkitTest.h"
#include "frame/KXErrException.h"
#include "handles/RefTargets.h"
#include "handles/Verify.h"
#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXItemOrderRegistry.h"
#include "toolkit/backend/RYXOpenDialogs.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_Item.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_Window.h"

// The code a call throws as a KXErrException; 0 when it throws nothing.
inline KXErr CodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Tessel::KXErrException& e) {
    return e.Code();
  }
  return 0;
}

inline bool operator==(const ZEKRect& a, const ZEKRect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

inline constexpr const char* kButtonType = "ZEK Text Push Button Type";
inline constexpr const char* kCheckBoxType = "ZEK Text Check Box Type";
inline constexpr const char* kPictureCheckType = "ZEK Picture Check Box Button Type";
inline constexpr const char* kGroupType = "ZEK Item Group Type";

class ToolkitDialogTest : public ToolkitTest {
 protected:
  void TearDown() override {
    ZEKSpace::RYXOpenDialogs::Instance().CloseAll();
    ZEKSpace::RYXItemOrderRegistry::Instance().Clear();
    ZEKSpace::RYXItemAdapterRegistry::Instance().DeleteAllRetired();
    ZEKSpace::RYXWindowAdapterRegistry::Instance().DeleteAllRetired();
    ToolkitTest::TearDown();
  }

  // A new dialog of that style; 0 is the modal style.
  static ZEKSpace::RYXWindowAdapter& Dialog(int32_t style = 0, ZEKDialogInitProc init = nullptr,
                                            uintptr_t userData = 0) {
    return *ZEKSpace::RYXWindowAdapter::NewDialog(nullptr, "T", 2000, style, init, userData, 0, 0);
  }
  static ZEKSpace::ItemRefTarget& Item(ZEKSpace::RYXWindowAdapter& dialog, int32_t id,
                                       const char* type = kButtonType,
                                       ZEKRect bounds = {10, 10, 30, 90}) {
    return *ZEKSpace::VerifyItemRef(dialog.CreateItem(id, type, bounds, nullptr, 0, 0));
  }
  static ZEKSpace::ItemRefTarget& ItemIn(ZEKSpace::RYXWindowAdapter& dialog,
                                         ZEKSpace::ItemRefTarget& group, int32_t id,
                                         const char* type = kButtonType,
                                         ZEKRect bounds = {40, 20, 60, 100}) {
    return *ZEKSpace::VerifyItemRef(
        dialog.CreateItemInGroup(group, id, type, bounds, nullptr, 0, 0));
  }
  static bool IsLive(const void* handle) { return ZEKSpace::LiveHandles::Contains(handle); }
  // A click on the item's platform control, inside a modal run or outside one.
  static void Click(ZEKSpace::ItemRefTarget& item) {
    sim::Click(item.GetToolkitItem()->GetPeer()->GetControl());
    sim::PumpUntilIdle();
  }
  // The centre of a region of the dialog's window, in global coordinates.
  static Point RegionCenter(ZEKSpace::RYXWindowAdapter& dialog, WindowRegionCode code) {
    Rect bounds{};
    GetWindowBounds(dialog.GetWindowRef(), code, &bounds);
    return {static_cast<int16_t>((bounds.top + bounds.bottom) / 2),
            static_cast<int16_t>((bounds.left + bounds.right) / 2)};
  }
  static void ClickRegion(ZEKSpace::RYXWindowAdapter& dialog, WindowRegionCode code) {
    sim::Input().Click(RegionCenter(dialog, code));
    sim::PumpUntilIdle();
  }
  static sim::WindowInfo InfoOf(WindowRef window) {
    for (const sim::WindowInfo& info : sim::Windows()) {
      if (info.ref == window) return info;
    }
    ADD_FAILURE() << "no such window";
    return {};
  }
  static void ClickLater(ZEKSpace::ItemRefTarget& item) {
    ControlRef control = item.GetToolkitItem()->GetPeer()->GetControl();
    sim::Input().Call([control] { sim::Click(control); });
  }
};
