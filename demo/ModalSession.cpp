/*
 * Runs the same modal dialog once per scripted session and compares the item it ends with to the
 * expected one. RunModalSession stores the session's input in script and hands BuildDialog to
 * MacDialog::RunModal; BuildDialog creates the buttons, installs the callbacks and calls script,
 * which queues clicks or keys. NoteClick and NoteNotifier append lines to transcript during the
 * run, and these are printed once it is over. Both globals are set afresh before each run.
 */
#include "ModalSession.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "carbon/dialogs/ButtonPress.h"
#include "carbon/dialogs/MacDialog.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "model/dialogs/ZEKTracker.h"
#include "suites/DialogAdapter.h"
#include "suites/ItemAdapter.h"
#include "suites/Verify.h"

namespace {

constexpr const char* kDemoButtonType = "ZEK Demo Button Type";
constexpr uint16_t kReturnKey = 0x24;
constexpr uint16_t kEscapeKey = 0x35;

std::vector<std::string> transcript;

// A push button of the object model, drawn by nobody: a press (a click, or Return and Escape for
// the default and cancel buttons) tells the dialog the user changed it.
class DemoButton : public ZEKItem, public ButtonPress {
 public:
  explicit DemoButton(const ZEKItemFactory::Arguments& a)
      : ZEKItem(&a.dialog, a.id, a.typeName, a.bounds, a.init, a.userData, a.options) {}
  // Runs while the object is still a DemoButton, so virtual calls made during the teardown reach
  // its overrides; from the base destructor they no longer would.
  ~DemoButton() override { BeginDestroy(); }
  static ZEKItem* Make(const ZEKItemFactory::Arguments& a) { return new DemoButton(a); }

  void Redraw() override {}
  void Invalidate() override {}
  void InvalidateRect(const ZEKRect&) override {}
  void Update() override {}
  OpaqueWindowPtr* GetWindowRef() const override { return window_; }
  void SetWindowRef(OpaqueWindowPtr* window) override { window_ = window; }
  void PlaceToolTip(ZEKPoint&, ZEKPoint) override {}
  bool IsDialogWindowInFront() const override { return true; }
  void SimulateClick(uint16_t) override { SendNotify(nullptr); }

 protected:
  void ApplyCursor(uintptr_t, int32_t) override {}

 private:
  OpaqueWindowPtr* window_ = nullptr;
};

int32_t ItemID(ZEKItemRef ref) {
  return static_cast<ZEKSpace::ItemAdapter*>(ZEKSpace::VerifyItemRef(ref))->GetItem()->GetID();
}

// Notes the click; a released click on the last button ends the run with its ID.
unsigned char NoteClick(ZEKItemRef ref, ZEKTrackerRef trackerRef) {
  try {
    auto* tracker = ZEKSpace::VerifyTrackerRef<ZEKTracker>(trackerRef);
    // Other tracking actions are passed over, so a press adds its line only on release.
    if (tracker->GetAction() != TrackerAction::kMouseUp) return 0;
    ZEKItem* item = static_cast<ZEKSpace::ItemAdapter*>(ZEKSpace::VerifyItemRef(ref))->GetItem();
    transcript.push_back("track: click on item " + std::to_string(item->GetID()));
    // Item 3 only leaves its line, so the first session goes on to item 4, whose ID ends the run.
    if (item->GetID() == 4) item->GetParentDialog()->EndModal(item->GetID(), false);
  } catch (const Tessel::KXErrException& e) {
    transcript.push_back("track: error " + std::to_string(e.Code()));
  }
  return 0;
}

void NoteNotifier(ZEKDialogRef dialogRef, ZEKNotifierRef notifierRef) {
  try {
    ZEKDialog* dialog =
        static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(dialogRef))->GetDialog();
    ZEKSpace::NotifierRefTarget* notifier = ZEKSpace::VerifyNotifierRef(notifierRef);
    // Zeroed so that it reads as an empty string if nothing is written into it.
    char type[257] = {};
    notifier->GetNotifierType(type, sizeof type);
    const ZEKItemRef item = notifier->GetItem();
    transcript.push_back(std::string("notify: ") + type +
                         (item != nullptr ? " from item " + std::to_string(ItemID(item)) : ""));
    // Comes after the line is stored, so a throw here adds an error line and keeps the first.
    notifier->DefaultNotifyDialog(*dialog);
  } catch (const Tessel::KXErrException& e) {
    transcript.push_back("notify: error " + std::to_string(e.Code()));
  }
}

// What a session's init procedure builds; its scripted input needs the buttons' places.
std::function<void(ZEKDialog&, const std::vector<Point>&)> script;

// Halves the sums of opposite edges in the dialog's coordinates, then converts the point in place:
// item 1, from (4, 20) to (24, 120), has its middle at (14, 70) before the conversion.
Point ScreenCenter(const ZEKItem& item) {
  const ZEKRect r = item.GetBoundsRect();
  ZEKPoint point{static_cast<int16_t>((r.top + r.bottom) / 2),
                 static_cast<int16_t>((r.left + r.right) / 2)};
  item.GetParentDialog()->LocalToScreenPoint(point);
  return {point.v, point.h};
}

// OK (1, the default), Cancel (2), and two buttons that only note clicks (3, 4).
KXErr BuildDialog(ZEKDialogRef ref) {
  ZEKDialog* dialog =
      static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(ref))->GetDialog();
  dialog->SetNotifyProc(&NoteNotifier);
  std::vector<Point> centers;
  for (int32_t id = 1; id <= 4; ++id) {
    // Tops are 4, 26, 48 and 70, which leaves 2 pixels between buttons 20 high.
    const int16_t top = static_cast<int16_t>(22 * id - 18);
    ZEKItem* button = dialog->CreateItem(id, kDemoButtonType,
                                         {top, 20, static_cast<int16_t>(top + 20), 120}, {}, 0, 0);
    // Returns before script is called, so a failed build queues no input.
    if (button == nullptr) return kx::FourCCErr("!itm");
    button->SetItemType(ZEKItemType::kTextPushButton);
    button->SetTrackProc(&NoteClick);
    // Pushed in ID order, so item n is at index n - 1: the first session clicks at[2] and at[3]
    // for items 3 and 4.
    centers.push_back(ScreenCenter(*button));
  }
  // Must hold a callable, since an empty std::function throws when called.
  script(*dialog, centers);
  return 0;
}

struct Session {
  const char* name;
  std::function<void(ZEKDialog&, const std::vector<Point>&)> input;
  int32_t expected;
};

}  // namespace

bool RunModalSession(kxhost::Host& host) {
  // Static, so the type is registered once per process and later calls reuse that answer.
  static const bool registered =
      ZEKItemFactory::Model().Register(kDemoButtonType, &DemoButton::Make);
  const KXPluginRef client =
      host.AddPlugin({"Modal Session", "ModalSession.plugin"},
                     [](const char*, const char*, KXMessageData*) -> KXErr { return 0; });
  const Session sessions[] = {
      {"clicks on items 3 and 4",
       [](ZEKDialog&, const std::vector<Point>& at) { sim::Input().Click(at[2]).Click(at[3]); }, 4},
      {"Return", [](ZEKDialog&, const std::vector<Point>&) { sim::Input().Key(kReturnKey); }, 1},
      {"Escape", [](ZEKDialog&, const std::vector<Point>&) { sim::Input().Key(kEscapeKey); }, 2},
  };
  std::printf("\nmodal session (style 0, buttons 1 OK, 2 Cancel, 3 and 4 test items)%s\n",
              registered ? "" : " (button type not registered)");
  bool ok = registered;
  for (const Session& session : sessions) {
    transcript.clear();
    script = session.input;
    // No session expects 0, so a run that throws counts as a mismatch.
    int32_t result = 0;
    try {
      result = MacDialog::RunModal(client, "Modal Session", 0, 0, &BuildDialog, 0, 0);
    } catch (const std::exception& e) {
      transcript.push_back(std::string("run failed: ") + e.what());
    }
    std::printf("  %s:\n", session.name);
    for (const std::string& line : transcript)
      std::printf("    %s\n", line.c_str());
    std::printf("    result: item %d%s\n", result,
                result == session.expected ? "" : " (unexpected)");
    // One mismatch keeps ok false, yet the remaining sessions still run and print.
    ok = ok && result == session.expected;
  }
  script = nullptr;
  return ok;
}
