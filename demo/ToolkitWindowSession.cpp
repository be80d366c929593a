/*
 * Builds a toolkit window directly in C++, plays clicks and a Tab on it and prints the watched
 * events. PlayWindow holds the window's whole life: it builds the items, records their titles,
 * adds the listeners, sends the input and destroys the window. Input is queued and pumped straight
 * away, so what an action causes is printed before the next one starts. Afterwards the live
 * objects, installed handlers and platform misuses are counted, and each count must be 0.
 */
#include "ToolkitWindowSession.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "PngFile.h"
#include "toolkit/controls/ryx_CheckBox.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_CarbonHandler.h"
#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacItem.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace {

constexpr UInt16 kTabKey = 0x30;
// A user's pause before each action.
constexpr UInt32 kPause = 200;
// The window's content, in global coordinates, and its items in their parents'.
constexpr Rect kContent{60, 40, 220, 400};
// Rects run top, left, bottom, right: the pane is 340 wide and 140 high within content of 360 by
// 160, and the OK button ends at 330, inside the pane.
constexpr Rect kPaneBounds{10, 10, 150, 350};
constexpr Rect kCheckBoxBounds{16, 16, 34, 216};
constexpr Rect kCancelBounds{100, 160, 120, 240};
constexpr Rect kOKBounds{100, 250, 120, 330};

struct WatchedKind {
  RYX::EventKind kind;
  const char* name;
};

constexpr WatchedKind kWatched[] = {
    {RYX::Kind::Action, "action"},         {RYX::Kind::FocusAcquired, "focus"},
    {RYX::Kind::WindowResized, "resized"}, {RYX::Kind::WindowMoved, "moved"},
    {RYX::Kind::WindowClose, "close"},     {RYX::Kind::Destroy, "destroy"},
};

// Printable ASCII as it is, any other character as its code point.
std::string Shown(const RYX::WideString& text) {
  std::string shown;
  for (const char32_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char code[16];
      std::snprintf(code, sizeof code, "\\u{%X}", static_cast<unsigned>(c));
      shown += code;
    }
  }
  return shown;
}

std::string TitleOf(const RYX::VisualObject& object) {
  const RYX::ID key = RYX::Keys::TextVisualObjectTitle();
  // Asked first because an object may have no title text; one without is printed as a pane.
  if (!object.HasText(key)) return "(pane)";
  RYX::WideString title;
  object.GetText(key, title);
  return "\"" + Shown(title) + "\"";
}

std::string ValueOf(const RYX::VisualObject& object) {
  // Check boxes are the objects whose value is shown; anything else gives a dash.
  const auto* box = dynamic_cast<const RYX::CheckBox*>(&object);
  if (box == nullptr) return "-";
  int16_t value = 0;
  box->GetValue(value);
  return std::to_string(value);
}

// Titles as the objects were built: an object under destruction can no longer be asked.
using Titles = std::map<const RYX::VisualObject*, std::string>;

// Prints each event it sees: kind, target, value.
class EventPrinter final : public RYX::Listener {
 public:
  // The map is held by reference and the name as a bare pointer, and clones share both, so both
  // must outlive every copy. The names passed in are the literals of kWatched.
  EventPrinter(const char* name, const Titles& titles) : name_(name), titles_(titles) {}

  std::unique_ptr<RYX::Listener> Clone() const override {
    return std::make_unique<EventPrinter>(*this);
  }

  void Execute(RYX::Event& event) override {
    const RYX::VisualObject* target = event.GetTarget();
    std::string title = "(none)";
    std::string value = "-";
    // A target under destruction is looked up by its address alone, and none of its methods is
    // called. For the other kinds the target itself is asked, so the title and value are those at
    // the time of the event.
    if (event.GetKind() == RYX::Kind::Destroy) {
      const auto built = titles_.find(target);
      title = built != titles_.end() ? built->second : "(unknown)";
    } else if (target != nullptr) {
      title = TitleOf(*target);
      value = ValueOf(*target);
    }
    std::printf("  event %3u %-8s %-18s value %s\n", event.GetKind(), name_, title.c_str(),
                value.c_str());
  }

 private:
  const char* name_;
  const Titles& titles_;
};

// The item needs its peer by now, since the control is reached through it.
ControlRef ControlOf(const RYX::Item& item) {
  return item.GetPeer()->GetControl();
}

void ClickItem(const RYX::Item& item) {
  std::printf("host: clicks %s\n", TitleOf(item).c_str());
  sim::Input().After(kPause);
  sim::Click(ControlOf(item));
  sim::PumpUntilIdle();
}

void PressTab() {
  std::printf("host: presses Tab\n");
  sim::Input().After(kPause).Key(kTabKey);
  sim::PumpUntilIdle();
}

// The chain's current item, as Tab left it.
void PrintFocus(RYX::Window& window) {
  const RYX::Item* current = window.GetFocusChain(false).GetCurrentItem();
  std::printf("  keyboard focus: %s\n", current != nullptr ? TitleOf(*current).c_str() : "none");
}

bool WritePicture(const RYX::Window& window) {
  const std::filesystem::path out = "out";
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const std::filesystem::path path = out / "ryx-window.png";
  const sim::Image image = sim::SnapshotWindow(window.GetWindowRef());
  const bool written = !error && WritePng(image, path) != 0;
  std::printf("host: window written to %s, %dx%d%s\n", path.c_str(), image.width, image.height,
              written ? "" : " (failed)");
  return written;
}

// Builds, plays and destroys the window; false when its picture was not written.
bool PlayWindow() {
  // Declared before the window so that it is destroyed after it: the listeners read this map while
  // the window goes down, also when an exception unwinds the function.
  Titles titles;
  auto window = std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), false, true);
  window->SetTitle(U"Toolkit window");
  // The items are made with new and given their parent. Nothing here deletes them, and the live
  // count taken once the window is gone shows whether one was left behind.
  auto* pane = new RYX::Pane(window->GetContentPane(), kPaneBounds);
  auto* box = new RYX::CheckBox(pane, kCheckBoxBounds, U"Show grid");
  auto* cancel = new RYX::PushButton(pane, kCancelBounds, U"Cancel");
  auto* ok = new RYX::PushButton(pane, kOKBounds, U"OK");
  window->SetDefaultButton(ok);
  const RYX::VisualObject* const built[] = {
      window.get(), window->GetContentPane(), pane, box, cancel, ok};
  // Filled before the listeners are added, so that a destroy event can find its target's title.
  for (const RYX::VisualObject* object : built)
    titles[object] = TitleOf(*object);
  for (const WatchedKind& watched : kWatched)
    window->AddListener(watched.kind, EventPrinter(watched.name, titles));
  std::printf("toolkit window %s: a pane with %s, %s and %s (the default button)\n",
              titles[window.get()].c_str(), titles[box].c_str(), titles[cancel].c_str(),
              titles[ok].c_str());

  std::printf("host: sizes the window to %dx%d and shows it\n", kContent.right - kContent.left,
              kContent.bottom - kContent.top);
  // The bounds are set while the window is still hidden, so it first appears at its final size.
  window->SetRect(RYX::Keys::RectWindowContentBounds(), kContent);
  window->SetVisible(true);
  sim::PumpUntilIdle();

  ClickItem(*box);
  ClickItem(*ok);
  const bool written = WritePicture(*window);
  PressTab();
  PrintFocus(*window);

  std::printf("host: destroys the window\n");
  window.reset();
  return written;
}

}  // namespace

bool RunToolkitWindowSession() {
  bool played = false;
  try {
    played = PlayWindow();
  } catch (const std::exception& e) {
    std::printf("toolkit window failed: %s\n", e.what());
  }
  // Counted once PlayWindow has returned or thrown, when its window is gone in either case; after
  // a throw played is still false.
  const std::size_t misuses = sim::Misuses().size();
  const std::size_t objects = RYX::VisualObject::LiveCount();
  const std::size_t handlers = RYX::CarbonHandler::InstalledCount();
  std::printf("toolkit objects left: %zu, toolkit handlers left: %zu, platform misuses: %zu\n",
              objects, handlers, misuses);
  return played && misuses == 0 && objects == 0 && handlers == 0;
}
