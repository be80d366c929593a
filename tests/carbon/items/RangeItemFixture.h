// A shown platform dialog on a world of a chosen system version for the dial and the slider: items
// made by their type names or from 'CNTL' resources, a tracker that plays presses, drags and
// releases at item-local points, keys with modifiers, and the window's pixels.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <DialogStyles.h>
#include <TestTracker.h>
#include <gtest/gtest.h>
#include <kxhost/HostModes.h>
#include <sim/sim.h>

#include "carbon/dialogs/DialogItemBuilder.h"
#include "frame/PluginResourceScope.h"
#include "model/dialogs/TrackerActions.h"
#include "tests/carbon/dialogs/DialogFixture.h"
#include "tests/carbon/items/KeyTracker.h"

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

class RangeItemFixture : public DialogFixture {
 protected:
  static constexpr std::string_view kIntermediate = " ZEK Intermediate Changed Notifier";

  // A shown dialog of the style on a world of the system version, the host offering the
  // graphics suites of the presence.
  RecordingMacDialog& Shown(uint32_t systemVersion, int32_t style = kDocumentStyle,
                            kxhost::GraphicsPresence presence = kxhost::GraphicsPresence::kAll) {
    sim::WorldConfig world;
    world.gestalt[kx::FourCC("sysv")] = static_cast<SInt32>(systemVersion);
    Restart(world);
    host().SetGraphicsPresence(presence);
    StartWith();
    SendStarted();
    dialog_ = New(style);
    dialog_->Show(true);
    return *dialog_;
  }
  template <typename Item>
  Item& Add(const char* type, const ZEKRect& bounds, int32_t id = 1) {
    auto* item = dynamic_cast<Item*>(dialog_->CreateItem(id, type, bounds, {}, 0, 0));
    EXPECT_NE(item, nullptr);
    return *item;
  }
  // Item 1 from a 'CNTL' resource of the control definition with the value and limits.
  ZEKItem* FromControl(int16_t procID, int16_t value, int16_t minimum, int16_t maximum) {
    const PluginResourceScope scope(client());
    constexpr int16_t kResourceID = 1200;
    host().ResourceFile(client()).Add(
        kx::FourCC("CNTL"), kResourceID,
        sim::ControlTemplate({{0, 0, 64, 64}, value, minimum, maximum, procID, "R", std::nullopt}));
    const DialogItemRecord record{
        {10, 10, 74, 74},
        kControlItemKind,
        false,
        {static_cast<uint8_t>(kResourceID >> 8), static_cast<uint8_t>(kResourceID & 0xFF)}};
    return BuildDialogItem(*dialog_, record, 1);
  }

  // The item 'CNTL' definition procID makes from a resource with value 4 and limits 2 to 8,
  // checked for its kind, type name, value and limits.
  template <typename Item>
  Item* ExpectFromControl(int16_t procID, const char* type) {
    auto* item = dynamic_cast<Item*>(FromControl(procID, 4, 2, 8));
    if (item == nullptr) {
      ADD_FAILURE() << "no " << type;
      return nullptr;
    }
    EXPECT_STREQ(item->GetItemType(), type);
    EXPECT_EQ(item->GetFloatValue(), 4.0f);
    EXPECT_EQ(item->GetFloatMin(), 2.0f);
    EXPECT_EQ(item->GetFloatMax(), 8.0f);
    return item;
  }

  // An arrow key on an item of the style, limits and value: whether it reports a change, and the
  // value after it.
  struct KeyStep {
    int32_t style;
    float lo, hi, start;
    uint16_t key;
    uint32_t modifiers;
    bool changed;
    float value;
  };
  static void ExpectKeySteps(ZEKItem& item, std::initializer_list<KeyStep> steps) {
    for (const KeyStep& c : steps) {
      SCOPED_TRACE(testing::Message() << c.style << " " << c.start << " key " << c.key);
      item.SetItemStyle(c.style);
      item.SetFloatMin(c.lo);
      item.SetFloatMax(c.hi);
      item.SetFloatValue(c.start);
      EXPECT_EQ(Key(item, c.key, c.modifiers), c.changed);
      EXPECT_FLOAT_EQ(item.GetFloatValue(), c.value);
    }
  }

  // Mouse steps at item-local points; each answers the value after it.
  float Press(ZEKItem& item, ZEKPoint local) {
    tracker_.Press(item, local, ++time_);
    return item.GetFloatValue();
  }
  float Drag(ZEKItem& item, ZEKPoint local) {
    tracker_.Drag(local, ++time_);
    return item.GetFloatValue();
  }
  void Release(ZEKPoint local) { tracker_.Release(local, ++time_); }
  // What the item's default tracking answers for the key.
  static bool Key(ZEKItem& item, uint16_t virtualKey, uint32_t modifiers = 0) {
    KeyTracker keys;
    keys.Key(virtualKey, modifiers);
    return item.DefaultTrack(&keys);
  }

  size_t Intermediates() const {
    size_t count = 0;
    for (const std::string& n : dialog_->notifiers)
      count += n.ends_with(kIntermediate) ? 1 : 0;
    return count;
  }
  // The window's pixel at the item-local point, after the item drew itself afresh.
  uint32_t Pixel(ZEKItem& item, int32_t h, int32_t v) {
    const ZEKRect bounds = item.GetBoundsRect();
    return sim::PortPixel(GetWindowPort(dialog_->GetWindowRef()),
                          static_cast<short>(bounds.left + h), static_cast<short>(bounds.top + v));
  }
  static size_t LiveWorlds() { return sim::LiveCount(sim::ObjectKind::GWorld); }

  RecordingMacDialog* dialog_ = nullptr;
  TestTracker tracker_;
  uint32_t time_ = 1000;
};
