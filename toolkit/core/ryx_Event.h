#pragma once

#include <cstdint>

#include <mac/CarbonEvents.h>
#include <mac/MacTypes.h>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_EventKind.h"

namespace RYX {

class VisualObject;

// What happened to an item or a window, built on the raiser's stack and handed to a dispatcher.
// Optional parts are absent until set; their getters throw std::runtime_error when absent. A
// carried platform event is retained for the record's life.
class Event : public Tessel::NoCopy {
 public:
  // target is the item or window the event concerns; null for image lists.
  Event(EventKind kind, VisualObject* target) noexcept;
  Event(EventKind kind, VisualObject* target, EventHandlerCallRef callRef, EventRef event) noexcept;
  ~Event();

  EventKind GetKind() const noexcept { return kind_; }
  VisualObject* GetTarget() const noexcept { return target_; }

  // True lets the event travel on to older handlers and then the next dispatcher; a handler
  // that leaves it false consumes the event. Cleared at every dispatcher.
  void SetHandled(bool passOn) noexcept { passOn_ = passOn; }
  bool PassesOn() const noexcept { return passOn_; }

  void SetUserData(uintptr_t data) noexcept;
  void SetDrawContext(uintptr_t context) noexcept;
  void SetImage(uint32_t id, const Rect& rect, uintptr_t data) noexcept;
  void SetMenuItem(uint32_t item) noexcept;
  void SetListRowID(uint32_t id) noexcept;
  void SetListColumnID(uint32_t id) noexcept;

  uintptr_t GetUserData() const;
  uintptr_t GetDrawContext() const;
  uint32_t GetImageID() const;
  Rect GetImageRect() const;
  uintptr_t GetImageData() const;
  uint32_t GetMenuItem() const;
  EventRef GetMacEventRef() const;
  EventHandlerCallRef GetMacCallRef() const;
  // The character code of the carried text-input event's keyboard event; MacError when the
  // platform cannot give it.
  uint8_t GetMacCharCode() const;
  uint32_t GetListRowID() const;
  uint32_t GetListColumnID() const;

  // Whether the carried platform event was dispatched as a toolkit event before ('RYXa').
  bool IsMarkedSeen() const;
  // Marks the carried platform event so; nothing without one.
  void MarkSeen();

 private:
  EventKind kind_;
  VisualObject* target_;
  bool passOn_ = false;
  bool hasUserData_ = false;
  uintptr_t userData_ = 0;
  bool hasDrawContext_ = false;
  uintptr_t drawContext_ = 0;
  bool hasImage_ = false;
  uint32_t imageID_ = 0;
  Rect imageRect_{};
  uintptr_t imageData_ = 0;
  bool hasMenuItem_ = false;
  uint32_t menuItem_ = 0;
  bool hasMacEvent_ = false;
  EventHandlerCallRef callRef_ = nullptr;
  EventRef eventRef_ = nullptr;
  uint32_t listRowID_ = 0;
  uint32_t listColumnID_ = 0;
  bool hasRow_ = false;
  bool hasColumn_ = false;
};

}  // namespace RYX
