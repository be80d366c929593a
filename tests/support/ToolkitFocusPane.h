// A control that takes the keyboard focus on the stand-in: a user pane with the focus feature,
// which the stand-in's focus protocol accepts, bridged like every toolkit control. Its focus
// handler raises kind 200 and makes the item the chain's current one.
#pragma once

#include <memory>

#include <mac/Controls.h>

#include "toolkit/core/ryx_BridgedItem.h"
#include "toolkit/core/ryx_ControlImp.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_MacControl.h"

class FocusPaneImp : public RYX::ControlImp {};

class MacFocusPane final : public RYX::MacControl<FocusPaneImp> {
 public:
  MacFocusPane(RYX::MacItem& parent, const Rect& bounds) : MacControl(&parent, true) {
    CreateControl(parent.GetWindowRef(), ParentToWindowRect(bounds),
                  [](WindowRef window, const Rect* at, ControlRef* control) {
                    return CreateUserPaneControl(
                        window, at, kControlSupportsEmbedding | kControlSupportsFocus, control);
                  });
  }
};

class FocusPane : public RYX::BridgedItem<FocusPaneImp> {
 public:
  FocusPane(RYX::Item* parent, const Rect& bounds) : BridgedItem(parent) {
    Adopt(std::make_unique<MacFocusPane>(RYX::MacItem::PeerOf(parent), bounds));
  }

  void SetText(RYX::ID key, const RYX::WideString&) override { throw RYX::InvalidID(key); }
  void GetText(RYX::ID key, RYX::WideString&) const override { throw RYX::InvalidID(key); }
  bool HasText(RYX::ID) const override { return false; }
  void SetFontStyle(uint32_t) override {}
};
