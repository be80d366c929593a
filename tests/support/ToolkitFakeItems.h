// Items without a platform part, for the rules the toolkit applies above the platform: the tree,
// states, focus navigation and the commit of edited text. Each can be told to refuse the focus,
// to be hidden or inactive, or to hold invalid input; the roles of tab pages, radio members and
// text items come as subclasses.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventKind.h"
#include "toolkit/core/ryx_FocusRoles.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Item.h"

class FakeItem : public RYX::Item {
 public:
  FakeItem(RYX::Item* parent, std::string name) : Item(parent), name(std::move(name)) {}
  ~FakeItem() override { DestroyChildren(); }

  void SetRect(RYX::ID key, const Rect&) override { throw RYX::InvalidID(key); }
  void GetRect(RYX::ID key, Rect&) const override { throw RYX::InvalidID(key); }
  bool HasRect(RYX::ID) const override { return false; }
  void SetText(RYX::ID key, const RYX::WideString&) override { throw RYX::InvalidID(key); }
  void GetText(RYX::ID key, RYX::WideString&) const override { throw RYX::InvalidID(key); }
  bool HasText(RYX::ID) const override { return false; }
  void SetFontStyle(uint32_t) override {}
  bool IsVisible() const override { return visible; }
  void HandleDefault(RYX::Event&) override {}
  uint8_t DoSetActive(bool on) override {
    active = on;
    return 0;
  }
  uint8_t DoSetVisible(bool on) override {
    visible = on;
    return 0;
  }
  // Takes or gives up the "platform" focus, unless told to refuse it.
  uint8_t DoSetFocus(bool focus) override {
    if (focus && refusesFocus) return 2;
    platformFocus = focus;
    if (focus) ++focusTaken;
    return 0;
  }
  bool AcceptsFocus() const override { return acceptsFocus; }
  void LocalToGlobal(Point&) const override {}
  void GlobalToLocal(Point&) const override {}
  void Invalidate() override {}
  void InvalidateRect(const Rect&) override {}
  void SetItemStyle(uint32_t) override {}
  WindowRef GetWindowRef() const override { return nullptr; }
  bool IsActive() const override { return active; }
  void SetAxAttribute(const RYX::WideString&, const RYX::WideString&) override {}
  void SetAxAttributeText(uint8_t, const RYX::WideString&) override {}
  void RemoveAxAttribute(uint8_t) override {}
  bool HasInvalidInput() const override { return invalidInput; }
  void RevertInput() override {
    invalidInput = false;
    ++reverts;
  }

  std::string name;
  bool acceptsFocus = true;
  bool refusesFocus = false;
  bool visible = true;
  bool active = true;
  bool invalidInput = false;
  bool platformFocus = false;
  int focusTaken = 0;
  int reverts = 0;
};

class FakeTabPage : public FakeItem, public RYX::TabPageRole {
 public:
  FakeTabPage(RYX::Item* group, std::string name, bool current)
      : FakeItem(group, std::move(name)), current(current) {
    acceptsFocus = false;
  }
  bool IsCurrentPage() const override { return current; }
  RYX::Item* GetTabGroup() const override { return GetParent(); }

  bool current;
};

class FakeRadioGroup : public RYX::RadioGroupRole {
 public:
  RYX::Item* GetSelectedButton() const override { return selected; }

  RYX::Item* selected = nullptr;
  bool active = false;
};

class FakeRadio : public FakeItem, public RYX::RadioMemberRole {
 public:
  FakeRadio(RYX::Item* parent, std::string name, FakeRadioGroup& group)
      : FakeItem(parent, std::move(name)), group(group) {}
  RYX::RadioGroupRole* GetRadioGroup() const override { return &group; }
  bool IsGroupActive() const override { return group.active; }

  FakeRadioGroup& group;
};

// A text whose commit raises its kind 5 unless the text is invalid.
class FakeText : public FakeItem, public RYX::TextCommitRole {
 public:
  using FakeItem::FakeItem;
  bool CommitText() override {
    ++commits;
    if (invalidInput) return false;
    RYX::Event committed(RYX::Kind::Action, this);
    Dispatch(committed);
    return true;
  }

  int commits = 0;
};
