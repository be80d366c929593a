// The record behind a TXNObject: its frame, object controls, UTF-16 text and selection, styles,
// one undo and one redo step, and its focus.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/MacTextEditor.h"
#include "world/TextAttributeRun.h"

struct OpaqueWindowPtr;

namespace mlte {

// UTF-16 text as the font model and Core Foundation hold it.
using Units = std::vector<UniChar>;

using AttributeRun = sim::TextAttributeRun;

// What an undo or redo step puts back.
struct Content {
  Units text;
  TXNOffset selStart = 0;
  TXNOffset selEnd = 0;
  std::vector<AttributeRun> runs;
};

struct Step {
  TXNActionKey key;
  Content content;
};

}  // namespace mlte

struct OpaqueTXNObject final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::TXNObject;

  OpaqueTXNObject(OpaqueWindowPtr* window, const Rect& frame, TXNFrameOptions options)
      : Object(kKind), window(window), frame(frame), options(options) {}
  void DropPayload() override;
  std::string Summary() const override;

  bool SingleLine() const { return (options & kTXNSingleLineOnlyMask) != 0; }
  // An object control's value; 0 for a tag never set.
  UInt32 Control(TXNControlTag tag) const;
  mlte::Content Snapshot() const { return {text, selStart, selEnd, runs}; }

  OpaqueWindowPtr* window;
  Rect frame;
  TXNFrameOptions options;
  std::map<TXNControlTag, TXNControlData> controls;
  mlte::Units text;
  TXNOffset selStart = 0;
  TXNOffset selEnd = 0;
  std::optional<TXNBackground> background;
  std::vector<mlte::AttributeRun> runs;
  std::vector<TXNMacOSPreferredFontDescription> fontDefaults;
  ItemCount changeCount = 0;
  std::optional<mlte::Step> undo;
  std::optional<mlte::Step> redo;
  bool typingOpen = false;  // typing goes on extending the typing step until something else
  bool focused = false;
  bool active = false;
  TXNScrollBarState scrollBarState = kScrollBarsSyncWithFocus;
  SInt32 scrollV = 0;  // pixels the text is scrolled up and left by
  SInt32 scrollH = 0;
  int draws = 0;
  bool caretOn = true;  // the caret's blink phase, flipped by TXNIdle
  UInt32 caretFlipTick = 0;
  // MLTE's own typing handler on the window's target while the object takes typing.
  EventHandlerRef inputHandler = nullptr;
  EventHandlerUPP inputUPP = nullptr;
};

namespace mlte {

// The live object behind a reference; misuse of api otherwise (null included).
OpaqueTXNObject* VerifyObject(TXNObject object, const char* api);
// True while the record at this address is live: checked after anything that may run client code.
bool IsLiveRecord(const core::Object* object, sim::ObjectKind kind);

}  // namespace mlte
