// A modal dialog with platform text edits on either engine, driven by the input script: typing,
// command keys and menu commands reach the focused edit as the platform delivers them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "carbon/items/MacTextEdit.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/NotifierAdapter.h"
#include "tests/carbon/dialogs/ModalFixture.h"
#include "tests/carbon/items/TextEditFixture.h"

// The platform's virtual keys the tests press.
namespace VirtualKey {
inline constexpr UInt16 kA = 0;
inline constexpr UInt16 kX = 7;
inline constexpr UInt16 kC = 8;
inline constexpr UInt16 kV = 9;
inline constexpr UInt16 kReturn = 36;
inline constexpr UInt16 kBackspace = 51;
inline constexpr UInt16 kEscape = 53;
inline constexpr UInt16 kEnter = 76;
inline constexpr UInt16 kHome = 115;
inline constexpr UInt16 kForwardDelete = 117;
inline constexpr UInt16 kEnd = 119;
inline constexpr UInt16 kLeft = 123;
inline constexpr UInt16 kRight = 124;
}  // namespace VirtualKey

class TextEditKeyFixture : public ModalFixture {
 protected:
  static constexpr ZEKRect kEditBounds{10, 10, 30, 190};

  void SetUp() override {
    ModalFixture::SetUp();
    notified.clear();
  }

  // Starts with the context options, adding the MLTE option for that engine.
  void StartOn(Engine engine, uint32_t options = 0) {
    StartWith(options | (engine == Engine::kMLTE ? MacTextEdit::kContextMLTEOption : 0));
  }

  // A modal run over a dialog whose edit 1 (of the type, with the text) has the focus and the
  // whole text selected, beside a plain edit 2. The steps only append input and checks (their
  // locals are gone when the run plays them); the run ends after them.
  using Steps = std::function<void(ZEKDialog&, MacTextEdit&)>;
  void Run(const char* text, const Steps& steps, const char* type = MacTextEdit::kTypeName,
           uint32_t itemOptions = 0) {
    Build build = [&](ZEKDialog& dialog) {
      MacTextEdit* edit = AddEdit(dialog, 1, type, itemOptions);
      AddEdit(dialog, 2, MacTextEdit::kTypeName, 0);
      ASSERT_NE(edit, nullptr);
      edit->SetText(ZEKString(text));
      Then([edit] { edit->Activate(true); });
      steps(dialog, *edit);
      Then([&dialog] { dialog.EndModal(1, false); });
    };
    EXPECT_EQ(RunModal(build), 1);
  }

  // A step of test code once the input before it is handled: handling an event may poll, and
  // polling moves the clock, so a step right behind a key could otherwise come first.
  static void Then(std::function<void()> call) {
    sim::Input().After(kSettleMilliseconds).Call(std::move(call));
  }
  static constexpr UInt32 kSettleMilliseconds = 100;

  static MacTextEdit* AddEdit(ZEKDialog& dialog, int32_t id, const char* type, uint32_t options) {
    ZEKRect bounds = kEditBounds;
    bounds.top = static_cast<int16_t>(bounds.top + 30 * (id - 1));
    bounds.bottom = static_cast<int16_t>(bounds.bottom + 30 * (id - 1));
    return dynamic_cast<MacTextEdit*>(dialog.CreateItem(id, type, bounds, {}, 0, options));
  }

  // Typed characters, one key each.
  static void Type(const std::string& text, UInt32 modifiers = 0) {
    for (char c : text) {
      sim::Input().KeyBytes(VirtualKey::kA, std::string(1, c), modifiers);
      sim::Input().KeyUp(VirtualKey::kA, modifiers);
    }
  }

  // The text in 8-bit form, however the engine holds it.
  static std::string Narrow(const ZEKString& text) {
    std::vector<char> buffer(2 * text.Length() + 1);
    text.GetCString(buffer.data(), static_cast<int32_t>(buffer.size()));
    return buffer.data();
  }
  static std::string TextOf(const MacTextEdit& edit) { return Narrow(edit.GetText()); }
  static std::pair<int32_t, int32_t> SelectionOf(const MacTextEdit& edit) {
    int32_t start = 0;
    int32_t end = 0;
    edit.GetSelectionRange(start, end);
    return {start, end};
  }
  // The bytes of one flavour of the clipboard; "-" when it has none.
  static std::string ScrapFlavorBytes(ScrapFlavorType type) {
    for (const sim::ScrapFlavor& flavor : sim::Scrap()) {
      if (flavor.type == type) return flavor.bytes;
    }
    return "-";
  }
  // The menu and item of the menu bar that hold the command.
  static void ChooseCommand(MenuCommand command) {
    for (const sim::MenuInfo& menu : sim::MenuBar()) {
      for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (menu.items[i].command == command) {
          sim::Input().Command(command, menu.id, static_cast<MenuItemIndex>(i + 1));
          return;
        }
      }
    }
    ADD_FAILURE() << "no menu item holds the command";
  }

  // Notify procedures are plain functions.
 public:
  // The notifier types the edit's notify procedure got.
  static inline std::vector<std::string> notified;
  static void RecordNotifier(ZEKItemRef, ZEKNotifierRef handle) {
    char type[ZEKNotifier::kTypeSize];
    ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
    notified.push_back(type);
  }
  static std::string LastNotifier() { return notified.empty() ? "" : notified.back(); }
  static std::vector<std::string> ClipboardNotifiers() {
    std::vector<std::string> clipboard;
    for (const std::string& type : notified) {
      if (type.find("Clipboard") != std::string::npos) clipboard.push_back(type);
    }
    return clipboard;
  }
};
