// The user between calls: clicks, keys, drags, pauses and typing, queued on the world's input
// script for whatever loop runs next. Clicks and drags always release the button, so no
// tracking loop waits for an up that never comes. The kinds, by their byte:
//   0 click in a window: pause, v, h, window, modifiers
//   1 click on an item's centre: pause, item
//   2 key: virtual key, modifiers
//   3 Return; 4 Escape
//   5 drag: v, h, window, v, h, window, pause, moves
//   6 pause: 20 ms a unit
//   7 typed text
//   8 the application away and back
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <sim/Events.h>
#include <sim/Windows.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "HandlePool.h"
#include "InputReader.h"

class UserInput {
 public:
  UserInput(const ZEKDialogSuite9& dialogs, const ZEKItemSuite10& items)
      : dialogs_(dialogs), items_(items) {}

  void Queue(InputReader& input, const HandlePool& handles) {
    constexpr UInt16 kReturn = 0x24, kEscape = 0x35;
    sim::InputScript& script = sim::Input();
    switch (input.Choose(9)) {
      case 0: {
        const UInt32 pause = input.Pick(kPauses);
        const Point where = WindowPoint(input);
        script.After(pause).Click(where, input.Pick(kModifiers));
        break;
      }
      case 1: {
        const UInt32 pause = input.Pick(kPauses);
        const Point where = ItemCenter(input, handles);
        script.After(pause).Click(where);
        break;
      }
      case 2: {
        const UInt16 key = input.Pick(kKeys);
        script.Key(key, input.Pick(kModifiers));
        break;
      }
      case 3:
        script.Key(kReturn);
        break;
      case 4:
        script.Key(kEscape);
        break;
      case 5: {
        const Point from = WindowPoint(input);
        const Point to = WindowPoint(input);
        const UInt32 pause = input.Pick(kPauses);
        const int moves = 1 + static_cast<int>(input.Choose(4));
        script.After(pause).Drag(from, to, moves);
        break;
      }
      case 6:
        script.Wait(UInt32{input.Byte()} * 20);
        break;
      case 7:
        script.Text(input.Pick(kTexts));
        break;
      default:
        script.AppDeactivate().AppActivate();
        break;
    }
  }

 private:
  static constexpr std::array<UInt32, 3> kPauses = {200, 1, 40};
  static constexpr std::array<UInt32, 5> kModifiers = {0, 0x100, 0x200, 0x800, 0x1000};
  // Return, Escape, Tab, Enter, space, letters, a digit, '.', the arrows, the deletes, Shift.
  static constexpr std::array<UInt16, 18> kKeys = {0x24, 0x35, 0x30, 0x4C, 0x31, 0x00,
                                                   0x0B, 0x08, 0x09, 0x12, 0x2F, 0x7B,
                                                   0x7C, 0x7D, 0x7E, 0x33, 0x75, 0x38};
  static constexpr std::array<std::u16string_view, 3> kTexts = {u"x", u"\x65E5\x672C", u"12.5 mm"};

  // A point in a window's content, or anywhere on the screen when there is none.
  static Point WindowPoint(InputReader& input) {
    const std::vector<sim::WindowInfo> windows = sim::Windows();
    const uint8_t v = input.Byte();
    const uint8_t h = input.Byte();
    if (windows.empty()) return {static_cast<SInt16>(v * 3), static_cast<SInt16>(h * 4)};
    const Rect& content = windows[input.Choose(windows.size())].content;
    const int height = std::max(1, content.bottom - content.top);
    const int width = std::max(1, content.right - content.left);
    return {static_cast<SInt16>(content.top + v % height),
            static_cast<SInt16>(content.left + h % width)};
  }

  // The centre of an item's bounds on the screen, as the user sees it.
  Point ItemCenter(InputReader& input, const HandlePool& handles) const {
    const auto item = static_cast<ZEKItemRef>(handles.Recent(input, HandleKind::kItem));
    ZEKRect bounds{};
    items_.GetBoundsRect(item, &bounds);
    ZEKPoint center{static_cast<int16_t>((bounds.top + bounds.bottom) / 2),
                    static_cast<int16_t>((bounds.left + bounds.right) / 2)};
    dialogs_.LocalToScreenPoint(items_.GetDialog(item), &center);
    return {center.v, center.h};
  }

  const ZEKDialogSuite9& dialogs_;
  const ZEKItemSuite10& items_;
};
