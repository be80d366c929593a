// Small stand-ins for the toolkit's items and windows, and handlers and listeners made from
// functions, for tests of the toolkit core.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "toolkit/core/ryx_Event.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_VisualObject.h"

// A visual object with no rectangles or texts; every keyed operation refuses its key.
class TestVisualObject : public RYX::VisualObject {
 public:
  void SetRect(RYX::ID key, const Rect&) override { throw RYX::InvalidID(key); }
  void SetText(RYX::ID key, const RYX::WideString&) override { throw RYX::InvalidID(key); }
  void SetFontStyle(uint32_t) override {}
  uint8_t SetVisible(bool) override { return 2; }
  void GetRect(RYX::ID key, Rect&) const override { throw RYX::InvalidID(key); }
  bool HasRect(RYX::ID) const override { return false; }
  void GetText(RYX::ID key, RYX::WideString&) const override { throw RYX::InvalidID(key); }
  bool HasText(RYX::ID) const override { return false; }
  bool IsVisible() const override { return false; }
  RYX::Window* GetWindow() const override { return nullptr; }
  bool FocusHasInvalidInput() override { return false; }
  void RevertFocusedInput() override {}
  void Destroy() override {}
};

// A dispatcher whose unconsumed events go to next.
class TestDispatcher : public RYX::EventDispatcher {
 public:
  RYX::EventDispatcher* next = nullptr;
  RYX::EventDispatcher* GetNextDispatcher() const override { return next; }
};

// Both target and dispatcher, as items are.
class TestItem : public TestVisualObject, public TestDispatcher {};

// A handler or listener that runs a function; its clones share nothing but the function.
template <typename Interface>
class FunctionEntry final : public Interface {
 public:
  explicit FunctionEntry(std::function<void(RYX::Event&)> run) : run_(std::move(run)) {}
  std::unique_ptr<Interface> Clone() const override {
    return std::make_unique<FunctionEntry>(*this);
  }
  void Execute(RYX::Event& event) override { run_(event); }

 private:
  std::function<void(RYX::Event&)> run_;
};

using FunctionHandler = FunctionEntry<RYX::EventHandler>;
using FunctionListener = FunctionEntry<RYX::Listener>;
