/*
 * Runs the benchmark workloads against dialogs built through the host's suites. The constructor
 * acquires three suites from the hosted client, the workloads build, show, click and destroy
 * dialogs through them, and the destructor hands them back before the host shuts down. Queued work
 * is drained with PumpUntilIdle, and where the clock starts and stops around those pumps decides
 * what a figure includes. Clicks are counted through a file-wide pointer, so one click run at a
 * time can be active.
 */
#include "OurSide.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include <DialogStyles.h>
#include <sim/Events.h>
#include <sim/Windows.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "GridLayout.h"
#include "bench/support/HiddenDialogInit.h"
#include "bench/support/HostedClient.h"
#include "bench/support/WithoutTombstones.h"

namespace peers {
namespace {

constexpr int32_t kDialogVersion = 9;
constexpr int32_t kItemVersion = 10;
constexpr int32_t kNotifierVersion = 2;
constexpr int32_t kButtonID = 1;
constexpr const char* kUserChanged = "ZEK User Changed Notifier";

const char* TypeName(ItemKind kind) {
  return kind == ItemKind::kPushButton ? "ZEK Text Push Button Type" : "ZEK Text Check Box Type";
}

// What the clicked button's notify procedure counts with; a procedure of a C table gets no
// context of its own.
struct ClickTally {
  const ZEKNotifierSuite2* notifiers = nullptr;
  int64_t handled = 0;
};
// Set only while Click runs and pointing at its local tally. CountClick dereferences it unchecked,
// so it must be set before the procedure is installed.
ClickTally* activeTally = nullptr;

// Counts only user-changed notifications; other kinds that reach the procedure leave the tally
// alone.
void CountClick(ZEKItemRef, ZEKNotifierRef notifier) {
  if (activeTally->notifiers->IsNotifierType(notifier, kUserChanged)) ++activeTally->handled;
}

// Turns left, top, width and height into 16-bit top, left, bottom, right: kClickButton {60, 40,
// 80, 20} becomes {40, 60, 60, 140}.
ZEKRect BoundsOf(const CellRect& cell) {
  return {static_cast<int16_t>(cell.top), static_cast<int16_t>(cell.left),
          static_cast<int16_t>(cell.top + cell.height),
          static_cast<int16_t>(cell.left + cell.width)};
}

class OurSide : public PeerSide {
 public:
  OurSide() : hosted_({}, bench_support::WithoutTombstones()) {
    dialogs_ = hosted_.Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, kDialogVersion);
    items_ = hosted_.Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, kItemVersion);
    notifiers_ = hosted_.Acquire<ZEKNotifierSuite2>(ZEK_NOTIFIER_SUITE, kNotifierVersion);
    if (dialogs_ == nullptr || items_ == nullptr || notifiers_ == nullptr)
      throw std::runtime_error("the host refused a suite");
    // Set here so that it is in place before BuildGrid first passes HideInInit to Create.
    bench_support::HidingDialogSuite() = dialogs_;
  }
  // A misuse of the platform or an unbalanced host would make the times meaningless: it is told.
  ~OurSide() override {
    // The suites go back in the reverse order of their acquisition, and before ShutDown, whose
    // non-empty result is printed because a destructor should not throw.
    hosted_.Release(ZEK_NOTIFIER_SUITE, kNotifierVersion);
    hosted_.Release(ZEK_ITEM_SUITE, kItemVersion);
    hosted_.Release(ZEK_DIALOG_SUITE, kDialogVersion);
    if (const std::string failure = hosted_.ShutDown(); !failure.empty())
      std::cerr << "our side: " << failure << "\n";
  }

  // The clock covers creating, titling, pumping and destroying; this path makes no Show call.
  Nanos BuildAndDestroy(ItemKind kind, int count) override {
    const auto start = std::chrono::steady_clock::now();
    const ZEKDialogRef dialog = BuildGrid(kind, count);
    sim::PumpUntilIdle();
    dialogs_->Destroy(dialog);
    return std::chrono::steady_clock::now() - start;
  }

  Nanos ShowDrawRead(ItemKind kind, int count) override {
    // Built before the clock starts, so the time holds only showing, pumping, the snapshot and
    // reading its pixels.
    const ZEKDialogRef dialog = BuildGrid(kind, count);
    const auto start = std::chrono::steady_clock::now();
    dialogs_->Show(dialog, 1);
    sim::PumpUntilIdle();
    const sim::Image image = sim::SnapshotWindow(dialogs_->GetWindowRef(dialog));
    ReadOut(image.argb.data(), image.argb.size());
    const auto time = std::chrono::steady_clock::now() - start;
    // Teardown comes after the time is taken, and the pump drains what it leaves behind so that it
    // does not spill into the next measurement.
    dialogs_->Destroy(dialog);
    sim::PumpUntilIdle();
    return time;
  }

 private:
  // A hidden document dialog sized to the grid, with its items titled.
  ZEKDialogRef BuildGrid(ItemKind kind, int count) {
    // The count must be at least 1, since the grid divides by its column count. Ten items give 4
    // columns and 3 rows, a dialog of 240 by 66.
    const GridLayout grid(count);
    const ZEKDialogRef dialog = dialogs_->Create(hosted_.Client(), "Peers", 0, kDocumentStyle,
                                                 &bench_support::HideInInit, 0, 0);
    dialogs_->SetText(dialog, "Peers");
    dialogs_->Size(dialog, grid.Width(), grid.Height());
    for (int i = 0; i < count; ++i) {
      const ZEKRect bounds = BoundsOf(grid.Cell(i));
      // Item IDs start at 1, which matches the number in the item's title.
      const ZEKItemRef item =
          dialogs_->CreateItem(dialog, i + 1, TypeName(kind), &bounds, nullptr, 0, 0);
      items_->SetText(item, GridLayout::Title(kind, i).c_str());
    }
    return dialog;
  }

  // A small dialog with one push button, clicked by the script; a modal run ends once the script
  // has played every click.
  ClickRun Click(const ClickPlan& plan) override {
    const bool modal = plan.modal;
    const ZEKDialogRef dialog = dialogs_->Create(
        hosted_.Client(), "Clicks", 0, modal ? kModalStyle : kDocumentStyle, nullptr, 0, 0);
    dialogs_->Size(dialog, kClickDialogWidth, kClickDialogHeight);
    const ZEKRect bounds = BoundsOf(kClickButton);
    const ZEKItemRef button = dialogs_->CreateItem(
        dialog, kButtonID, TypeName(ItemKind::kPushButton), &bounds, nullptr, 0, 0);
    items_->SetText(button, "Click");
    ClickTally tally{notifiers_};
    activeTally = &tally;
    items_->SetNotifyProc(button, &CountClick);
    ClickRun run;
    if (modal) {
      const auto start = std::chrono::steady_clock::now();
      // Queued before RunModal because that call does not return until the dialog ends. The inner
      // Call is queued after the clicks, so EndModal follows the last of them.
      sim::Input().Call([&] {
        ScriptClicks(button, plan);
        sim::Input().Call([&] { dialogs_->EndModal(dialog, kButtonID, 1); });
      });
      dialogs_->RunModal(dialog);
      run.time = std::chrono::steady_clock::now() - start;
    } else {
      dialogs_->Show(dialog, 1);
      sim::PumpUntilIdle();
      // Here the dialog is already shown and settled when the clock starts, whereas the modal time
      // also includes RunModal bringing its dialog up and ending it.
      const auto start = std::chrono::steady_clock::now();
      ScriptClicks(button, plan);
      sim::PumpUntilIdle();
      run.time = std::chrono::steady_clock::now() - start;
    }
    run.handled = tally.handled;
    // The tally is a local, so the pointer must not outlive this call.
    activeTally = nullptr;
    dialogs_->Destroy(dialog);
    sim::PumpUntilIdle();
    return run;
  }

  // Clicks at the item's centre, the release a tick after the press and the next press after the
  // plan's pause (a tick when it has none).
  void ScriptClicks(ZEKItemRef item, const ClickPlan& plan) {
    ZEKRect r{};
    items_->GetBoundsRect(item, &r);
    // Vertical comes first: bounds of top 40, left 60, bottom 60, right 140 give the point 50,
    // 100, still relative to the dialog until the conversion below.
    ZEKPoint point{static_cast<int16_t>((r.top + r.bottom) / 2),
                   static_cast<int16_t>((r.left + r.right) / 2)};
    dialogs_->LocalToScreenPoint(items_->GetDialog(item), &point);
    for (int i = 0; i < plan.clicks; ++i) {
      // The pause also precedes the first click, so 3 clicks with a pause of 50 ms script 150 ms
      // of waiting.
      if (plan.pauseMs > 0) sim::Input().After(plan.pauseMs);
      sim::Input().Click({point.v, point.h});
    }
  }

  bench_support::HostedClient hosted_;
  const ZEKDialogSuite9* dialogs_ = nullptr;
  const ZEKItemSuite10* items_ = nullptr;
  const ZEKNotifierSuite2* notifiers_ = nullptr;
};

}  // namespace

// Throws std::runtime_error when one of the suites cannot be acquired.
std::unique_ptr<PeerSide> MakeOurSide() {
  return std::make_unique<OurSide>();
}

}  // namespace peers
