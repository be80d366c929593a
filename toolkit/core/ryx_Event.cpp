/*
 * Carries an event's kind, its target and its optional parts from the raiser to the handlers. Each
 * setter stores its value with a flag, and the matching getter throws when that flag is clear, so
 * a part set to 0 differs from one never set. A platform event is retained in the constructor and
 * released in the destructor. The seen mark goes on the platform event, not on this record, so
 * another record built around the same event finds it.
 */
#include "toolkit/core/ryx_Event.h"

#include <stdexcept>

#include "toolkit/core/ryx_EventRefHolder.h"
#include "toolkit/core/ryx_MacError.h"

namespace RYX {
namespace {

template <typename Part>
Part Present(bool present, Part part, const char* absent) {
  if (!present) throw std::runtime_error(absent);
  return part;
}

}  // namespace

Event::Event(EventKind kind, VisualObject* target) noexcept : kind_(kind), target_(target) {}

// hasMacEvent_ is set even when event is null. GetMacEventRef then returns null instead of
// throwing, while GetMacCharCode does throw.
Event::Event(EventKind kind, VisualObject* target, EventHandlerCallRef callRef,
             EventRef event) noexcept
    : kind_(kind), target_(target), hasMacEvent_(true), callRef_(callRef), eventRef_(event) {
  if (eventRef_ != nullptr) RetainEvent(eventRef_);
}

Event::~Event() {
  if (eventRef_ != nullptr) ReleaseEvent(eventRef_);
}

void Event::SetUserData(uintptr_t data) noexcept {
  userData_ = data;
  hasUserData_ = true;
}

void Event::SetDrawContext(uintptr_t context) noexcept {
  drawContext_ = context;
  hasDrawContext_ = true;
}

// One flag covers the id, the rectangle and the data, so they are set together and become readable
// together.
void Event::SetImage(uint32_t id, const Rect& rect, uintptr_t data) noexcept {
  imageID_ = id;
  imageRect_ = rect;
  imageData_ = data;
  hasImage_ = true;
}

void Event::SetMenuItem(uint32_t item) noexcept {
  menuItem_ = item;
  hasMenuItem_ = true;
}

void Event::SetListRowID(uint32_t id) noexcept {
  listRowID_ = id;
  hasRow_ = true;
}

void Event::SetListColumnID(uint32_t id) noexcept {
  listColumnID_ = id;
  hasColumn_ = true;
}

uintptr_t Event::GetUserData() const {
  return Present(hasUserData_, userData_, "User data never set");
}

uintptr_t Event::GetDrawContext() const {
  return Present(hasDrawContext_, drawContext_, "Draw context never set");
}

uint32_t Event::GetImageID() const {
  return Present(hasImage_, imageID_, "Image never set");
}

Rect Event::GetImageRect() const {
  return Present(hasImage_, imageRect_, "Image never set");
}

uintptr_t Event::GetImageData() const {
  return Present(hasImage_, imageData_, "Image never set");
}

uint32_t Event::GetMenuItem() const {
  return Present(hasMenuItem_, menuItem_, "Menu item never set");
}

EventRef Event::GetMacEventRef() const {
  return Present(hasMacEvent_, eventRef_, "Mac event never set");
}

EventHandlerCallRef Event::GetMacCallRef() const {
  return Present(hasMacEvent_, callRef_, "Mac event never set");
}

// Works in two steps: the text-input event yields the keyboard event it came from, and that one
// yields the character code. Either step throws when the platform reports an error.
uint8_t Event::GetMacCharCode() const {
  const EventRef textInput = Present(eventRef_ != nullptr, eventRef_, "Mac eventref never set");
  EventRef keyboard = nullptr;
  CheckMacError(GetEventParameter(textInput, kEventParamTextInputSendKeyboardEvent, typeEventRef,
                                  nullptr, sizeof keyboard, nullptr, &keyboard));
  char code = 0;
  CheckMacError(GetEventParameter(keyboard, kEventParamKeyMacCharCodes, typeChar, nullptr,
                                  sizeof code, nullptr, &code));
  // char may be signed, so the cast restores the byte: 0xE9 read as -23 comes back as 233.
  return static_cast<uint8_t>(code);
}

uint32_t Event::GetListRowID() const {
  return Present(hasRow_, listRowID_, "List Row ID never set");
}

uint32_t Event::GetListColumnID() const {
  return Present(hasColumn_, listColumnID_, "List Column ID never set");
}

// A record without a platform event is never seen, so it can be dispatched again.
bool Event::IsMarkedSeen() const {
  return eventRef_ != nullptr && EventRefHolder(eventRef_, false).GetSeenMark();
}

void Event::MarkSeen() {
  if (eventRef_ != nullptr) EventRefHolder(eventRef_, false).SetSeenMark(true);
}

}  // namespace RYX
