// Modal runs from scripted input: dialogs whose init procedure builds items that end the run when
// clicked, and a picture of everything a run must hand back.
#pragma once

#include <cstdint>
#include <functional>

#include <mac/Events.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "DispatchFixture.h"
#include "carbon/dialogs/ModalMenuState.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/PortSaver.h"
#include "handles/Verify.h"
#include "model/dialogs/RunEventLoopScope.h"
#include "model/dialogs/TrackerActions.h"
#include "suites/DialogAdapter.h"

// Calls its procedure when a click on it ends.
class ClickItem : public TestModelItem {
 public:
  static constexpr const char* kType = "ZEK Modal Click Type";
  using TestModelItem::TestModelItem;
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new ClickItem(a); }

  bool Track(ZEKTracker* tracker) override {
    if (tracker->GetAction() == TrackerAction::kMouseUp && onMouseUp) onMouseUp();
    return true;
  }
  std::function<void()> onMouseUp;
};

// What a modal run must leave as it found it.
struct RunState {
  GrafPtr port;
  GDHandle device;
  bool modalLoop;
  int16_t floatingSuspension;
  int32_t idleUses;
  int32_t menuStates;
  ZEKDialog* active;
  ZEKItem* focus;
  std::size_t dialogs, windows, handlers, handlerUPPs, timers, regions;
  std::size_t appModalWindows;
  bool operator==(const RunState&) const = default;
};

class ModalFixture : public DispatchFixture {
 protected:
  using Build = std::function<void(ZEKDialog&)>;

  void SetUp() override {
    DispatchFixture::SetUp();
    ZEKItemFactory::Model().Register(ClickItem::kType, &ClickItem::Make);
  }

  // The init procedure of the dialogs the runners make: the Build the user data points to.
  static KXErr BuildItems(ZEKDialogRef ref) {
    ZEKDialog* dialog =
        static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(ref))->GetDialog();
    (*reinterpret_cast<Build*>(dialog->GetUserData()))(*dialog);
    return 0;
  }
  int32_t RunModal(Build& build, int32_t style = kModalStyle) {
    return MacDialog::RunModal(client(), "Modal", 0, style, &BuildItems,
                               reinterpret_cast<uintptr_t>(&build), 0);
  }

  // A run that ends at its first step. The first run makes what lives for the process (the
  // handler and idle timer procedures, pooled regions): take State() after one.
  void WarmUp() {
    Build build = [](ZEKDialog& dialog) {
      sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
    };
    ASSERT_EQ(RunModal(build), 1);
  }

  static ClickItem* AddClick(ZEKDialog& dialog, int32_t id, std::function<void()> onMouseUp) {
    const int16_t top = static_cast<int16_t>(10 + 20 * id);
    auto* item = static_cast<ClickItem*>(dialog.CreateItem(
        id, ClickItem::kType, {top, 10, static_cast<int16_t>(top + 15), 90}, {}, 0, 0));
    item->onMouseUp = std::move(onMouseUp);
    return item;
  }
  // The item's centre on the screen.
  static Point GlobalCenter(const ZEKItem& item) {
    const ZEKRect r = item.GetBoundsRect();
    ZEKPoint point{static_cast<int16_t>((r.top + r.bottom) / 2),
                   static_cast<int16_t>((r.left + r.right) / 2)};
    item.GetParentDialog()->LocalToScreenPoint(point);
    return {point.v, point.h};
  }

  static RunState State() {
    const ZEKContext* context = ZEKContext::Get();
    return {CurrentPort(),
            GetGDevice(),
            context->IsModalLoopRunning(),
            context->GetFloatingWindowSuspension(),
            GetIdleTimerUseCount(),
            ModalMenuState::NestingDepth(),
            ZEKDialog::GetActiveDialog(),
            ZEKDialog::GetActiveDialog() != nullptr ? ZEKDialog::GetActiveDialog()->GetFocusItem()
                                                    : nullptr,
            static_cast<std::size_t>(ZEKDialogList::Global().Count()),
            sim::LiveCount(sim::ObjectKind::Window),
            sim::LiveCount(sim::ObjectKind::EventHandler),
            sim::LiveCount(sim::ObjectKind::EventHandlerUPP),
            sim::LiveCount(sim::ObjectKind::EventLoopTimer),
            sim::LiveCount(sim::ObjectKind::Region),
            sim::AppModalWindows().size()};
  }
};
