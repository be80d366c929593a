#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include <mac/MacTypes.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_LifeGuard.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

class Item;
class Window;

// The root of items and windows: keyed rectangles and texts, visibility, the focused input, and a
// map of property words under identifiers. Every visual object is the primary base of its class,
// so its address is the object's, and it is in the process-wide live set from construction to
// destruction, so an address can be checked without being read.
class VisualObject : public Tessel::NoCopy {
 public:
  VisualObject();
  virtual ~VisualObject();

  // Keyed operations throw InvalidID for a key that HasRect or HasText does not accept.
  virtual void SetRect(ID key, const Rect& rect) = 0;
  virtual void SetText(ID key, const WideString& text) = 0;
  // A font style index (GetFontStyleIndex).
  virtual void SetFontStyle(uint32_t index) = 0;
  // 0 done, 1 refused because the focused input is invalid, 2 not possible.
  virtual uint8_t SetVisible(bool visible) = 0;
  virtual void GetRect(ID key, Rect& rect) const = 0;
  virtual bool HasRect(ID key) const = 0;
  virtual void GetText(ID key, WideString& text) const = 0;
  virtual bool HasText(ID key) const = 0;
  virtual bool IsVisible() const = 0;
  // The owning window, or null.
  virtual Window* GetWindow() const = 0;
  virtual bool FocusHasInvalidInput() = 0;
  virtual void RevertFocusedInput() = 0;
  virtual void Destroy() = 0;
  // True while the object's destruction runs (during its kind-40 event, for instance).
  virtual bool IsBeingDestroyed() const { return false; }
  // The object as an item or a window, or null: what a handle check asks on every suite call,
  // answered without a dynamic_cast.
  virtual Item* AsItem() noexcept { return nullptr; }
  virtual Window* AsWindow() noexcept { return nullptr; }

  // Inserts or overwrites the word stored under key.
  void SetProperty(ID key, uintptr_t value);
  // True and the word in value when key is present; false and value unchanged otherwise.
  bool GetProperty(ID key, uintptr_t& value) const;

  // Watched by code that calls out while it holds the object.
  Lifetime& GetLifetime() noexcept { return lifetime_; }

  // Whether a visual object lives at address; reads nothing there.
  static bool IsLive(const void* address) noexcept;
  // How many visual objects live.
  static std::size_t LiveCount() noexcept;

 private:
  std::unique_ptr<std::map<ID, uintptr_t>> properties_;  // made by the first SetProperty
  Lifetime lifetime_;
};

// The word stored under key, if any.
std::optional<uintptr_t> TryGetPropertyWord(const VisualObject& object, ID key);

}  // namespace RYX
