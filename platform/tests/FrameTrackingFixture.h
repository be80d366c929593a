// A world with windows to click on and spies on their window events, for the frame tracking and
// standard window handler tests. Input comes from the script, played by PumpUntilIdle.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace frames {

inline Point Center(const Rect& r) {
  return {static_cast<SInt16>((r.top + r.bottom) / 2), static_cast<SInt16>((r.left + r.right) / 2)};
}
inline Point Moved(Point p, int dh, int dv) {
  return {static_cast<SInt16>(p.v + dv), static_cast<SInt16>(p.h + dh)};
}

template <class T>
T Parameter(EventRef event, EventParamName name, EventParamType type, T value = {}) {
  GetEventParameter(event, name, type, nullptr, sizeof value, nullptr, &value);
  return value;
}

// Records the window events it gets, then answers as react says (by default it passes them on).
struct EventSpy {
  std::vector<UInt32> kinds;
  std::function<OSStatus(EventRef)> react;

  OSStatus Take(EventRef event) {
    kinds.push_back(GetEventKind(event));
    return react ? react(event) : eventNotHandledErr;
  }
};

// A custom definition: the structure is the content and a frame of kFrame px, the hit part comes
// from partAt, the parts drawn pressed (1001) are recorded, both drawing requests (1000, 1001) go
// to draw, and the click requests go to clicks.
class CustomDefinition {
 public:
  static constexpr int kFrame = 10;

  CustomDefinition() {
    upp_ = NewEventHandlerUPP(&Handle);
    constexpr EventTypeSpec kRequests[] = {{kEventClassWindow, kEventWindowGetRegion},
                                           {kEventClassWindow, kEventWindowDrawFrame},
                                           {kEventClassWindow, kEventWindowHitTest},
                                           {kEventClassWindow, kEventWindowDrawPart},
                                           {kEventClassWindow, kEventWindowGetClickActivation},
                                           {kEventClassWindow, kEventWindowClickDragRgn},
                                           {kEventClassWindow, kEventWindowClickResizeRgn},
                                           {kEventClassWindow, kEventWindowClose},
                                           {kEventClassWindow, kEventWindowZoom},
                                           {kEventClassWindow, kEventWindowClickStructureRgn}};
    EXPECT_EQ(RegisterToolboxObjectClass(CFSTR("test.frames"), nullptr, std::size(kRequests),
                                         kRequests, upp_, this, &class_),
              noErr);
  }
  ~CustomDefinition() {
    UnregisterToolboxObjectClass(class_);
    DisposeEventHandlerUPP(upp_);
  }
  CustomDefinition(const CustomDefinition&) = delete;
  CustomDefinition& operator=(const CustomDefinition&) = delete;

  WindowRef Create(Rect content,
                   WindowAttributes attributes = kWindowStandardHandlerAttribute) const {
    const WindowDefSpec spec{kWindowDefObjectClass, class_};
    WindowRef window = nullptr;
    EXPECT_EQ(CreateCustomWindow(&spec, kDocumentWindowClass, attributes, &content, &window),
              noErr);
    return window;
  }

  std::function<SInt16(Point)> partAt = [](Point) { return SInt16{1}; };
  std::vector<SInt16> drawnParts;
  std::function<void(EventRef)> draw = [](EventRef) {};
  EventSpy clicks;

 private:
  static OSStatus Handle(EventHandlerCallRef, EventRef event, void* data) {
    auto& self = *static_cast<CustomDefinition*>(data);
    switch (GetEventKind(event)) {
      case kEventWindowGetRegion: {
        if (Parameter<WindowRegionCode>(event, kEventParamWindowRegionCode, typeWindowRegionCode) !=
            kWindowStructureRgn) {
          return errWindowRegionCodeInvalid;
        }
        Rect bounds{};
        GetWindowBounds(Parameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef),
                        kWindowContentRgn, &bounds);
        InsetRect(&bounds, -kFrame, -kFrame);
        RectRgn(Parameter<RgnHandle>(event, kEventParamRgnHandle, typeQDRgnHandle), &bounds);
        return noErr;
      }
      case kEventWindowHitTest: {
        const SInt16 part =
            self.partAt(Parameter<Point>(event, kEventParamMouseLocation, typeQDPoint));
        SetEventParameter(event, kEventParamWindowDefPart, typeWindowDefPartCode, sizeof part,
                          &part);
        return noErr;
      }
      case kEventWindowDrawPart:
        self.drawnParts.push_back(
            Parameter<SInt16>(event, kEventParamWindowDefPart, typeWindowDefPartCode, -1));
        self.draw(event);
        return noErr;
      case kEventWindowDrawFrame:
        self.draw(event);
        return noErr;
      default:
        return self.clicks.Take(event);
    }
  }

  EventHandlerUPP upp_ = nullptr;
  ToolboxObjectClassRef class_ = nullptr;
};

class FrameFixture : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    upp_ = NewEventHandlerUPP(&Spy);
  }
  void TearDown() override {
    for (WindowRef window : windows_) {
      if (IsListed(window)) DisposeWindow(window);
    }
    definition_.reset();
    DisposeEventHandlerUPP(upp_);
    SimTest::TearDown();
  }

  // A shown window; the newest document window is the active one.
  WindowRef Make(WindowClass windowClass, Rect content,
                 WindowAttributes attributes = kWindowStandardHandlerAttribute) {
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(windowClass, attributes, &content, &window), noErr);
    return Show(window);
  }
  WindowRef Show(WindowRef window) {
    windows_.push_back(window);
    ShowWindow(window);
    return window;
  }
  // The custom definition, registered at first use; its windows are disposed before it.
  CustomDefinition& Definition() {
    if (!definition_) definition_.emplace();
    return *definition_;
  }
  // Whether the window is still in the list (the standard handler may have disposed it).
  static bool IsListed(WindowRef window) {
    for (WindowRef w = GetWindowList(); w != nullptr; w = GetNextWindow(w)) {
      if (w == window) return true;
    }
    return false;
  }
  // Spies on these 'wind' kinds of the window; the handler goes with the window.
  EventSpy& Watch(WindowRef window, const std::vector<UInt32>& kinds) {
    spies_.push_back(std::make_unique<EventSpy>());
    std::vector<EventTypeSpec> types;
    for (UInt32 kind : kinds)
      types.push_back({kEventClassWindow, kind});
    EXPECT_EQ(InstallEventHandler(GetWindowEventTarget(window), upp_, types.size(), types.data(),
                                  spies_.back().get(), nullptr),
              noErr);
    return *spies_.back();
  }
  static Rect Bounds(WindowRef window, WindowRegionCode code) {
    Rect bounds{};
    EXPECT_EQ(GetWindowBounds(window, code, &bounds), noErr);
    return bounds;
  }
  static Point PointIn(WindowRef window, WindowRegionCode code) {
    return Center(Bounds(window, code));
  }
  // A pixel of the window's store at a global point.
  static uint32_t PixelAt(WindowRef window, Point global) {
    const Rect structure = Bounds(window, kWindowStructureRgn);
    return sim::SnapshotWindow(window).At(global.h - structure.left, global.v - structure.top);
  }

 private:
  static OSStatus Spy(EventHandlerCallRef, EventRef event, void* data) {
    return static_cast<EventSpy*>(data)->Take(event);
  }

  EventHandlerUPP upp_ = nullptr;
  std::vector<WindowRef> windows_;
  std::vector<std::unique_ptr<EventSpy>> spies_;
  std::optional<CustomDefinition> definition_;
};

}  // namespace frames
