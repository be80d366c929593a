// Picture items of a platform dialog made by the dialog's own kind table, on a system version
// chosen before the start; icons that hold data without any platform picture behind them; and a
// drawer that records what the items draw.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <TestTracker.h>
#include <gtest/gtest.h>
#include <sim/System.h>

#include "model/lists/ZEKIcon.h"
#include "tests/carbon/dialogs/DialogFixture.h"
#include "tests/model/drawing/RecordingDrawer.h"

// An icon with data to draw; its data is its own address, so nothing is disposed.
class TestIcon final : public ZEKIcon {
 public:
  TestIcon() { Set(kNone, 16, 16, this, false, false); }
  ZEKPNGDataHandler* CreatePNGDataHandler() override { return nullptr; }
};

// Frames, fills, clips and icons in order, colours by code (RGB colours by their packed code).
class PictureRecorder : public RecordingDrawer {
 public:
  using RecordingDrawer::RecordingDrawer;

  void DrawRect(const ZEKRect& rect) override { Note("frame", rect); }
  void FillRect(const ZEKRect& rect) override { Note("fill", rect); }
  void ClipRect(const ZEKRect& rect) override {
    RecordingDrawer::ClipRect(rect);
    ops.push_back("clip " + Describe(rect));
  }
  void DrawIconAt(ZEKIcon* icon, const ZEKPoint*, const ZEKRect* rect,
                  ZEKIconState state) override {
    const auto named = names.find(icon);
    ops.push_back("icon " + (named != names.end() ? named->second : std::string("?")) + " " +
                  std::to_string(state) + " " + (rect != nullptr ? Describe(*rect) : "at"));
  }

  static std::string Describe(const ZEKRect& r) {
    return "(" + std::to_string(r.top) + "," + std::to_string(r.left) + "," +
           std::to_string(r.bottom) + "," + std::to_string(r.right) + ")";
  }

  std::map<const ZEKIcon*, std::string> names;
  std::vector<std::string> ops;

 private:
  void Note(const char* what, const ZEKRect& rect) {
    ops.push_back(std::string(what) + " " + std::to_string(GetColor()) + " " + Describe(rect));
  }
};

class PictureItemFixture : public DialogFixture {
 protected:
  static constexpr ZEKRect kBounds{10, 10, 40, 50};
  // Inside the item's local rectangle, on its edge, and outside it.
  static constexpr ZEKPoint kInside{15, 20};
  static constexpr ZEKPoint kOnEdge{30, 40};
  static constexpr ZEKPoint kOutside{15, 45};

  void StartAt(uint32_t systemVersion) {
    sim::SetSystemVersion(static_cast<SInt32>(systemVersion));
    StartWith();
    dialog_ = New(kPaletteStyle);
    tracker_ = std::make_unique<TestTracker>();
  }
  void BeforeFinish() override {
    tracker_.reset();
    DialogFixture::BeforeFinish();
  }

  template <typename Item>
  Item& Add(const char* type, int32_t id = 0, const ZEKRect& bounds = kBounds) {
    auto* item = dynamic_cast<Item*>(dialog_->CreateItem(id, type, bounds, {}, 0, 0));
    if (item == nullptr) throw std::runtime_error(std::string("no item of ") + type);
    return *item;
  }
  // Gives the item a test icon of each kind named, registered under the name in the recorder.
  static void GivePictures(ZEKItem& item, PictureRecorder& recorder,
                           const std::vector<ZEKItem::PictureKind>& kinds) {
    static const char* const kNames[] = {"normal", "selected", "disabled", "rollover"};
    for (const ZEKItem::PictureKind kind : kinds) {
      auto* icon = new TestIcon;
      item.SetPictureIcon(kind, icon);
      recorder.names[icon] = kNames[static_cast<int>(kind)];
    }
  }

  RecordingMacDialog& dialog() { return *dialog_; }
  TestTracker& tracker() { return *tracker_; }

 private:
  RecordingMacDialog* dialog_ = nullptr;
  std::unique_ptr<TestTracker> tracker_;
};
