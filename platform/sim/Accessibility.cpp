/*
 * Sends accessibility requests to a control as Carbon events and turns the answers into plain C++
 * values. Each query builds a Request, sends it to the control's event target and then reads what
 * the handler left in the event, or in the array the event names. The status of the send travels
 * back beside the answer, which stays at its empty or default value when the handler supplied
 * nothing.
 */
#include "sim/Accessibility.h"

#include "controls/ControlRecord.h"
#include "core/World.h"

namespace sim {

namespace {

bool IsLiveControl(ControlRef control) {
  const core::Object* found = core::TheWorld().Objects(OpaqueControlRef::kKind).Find(control);
  return found != nullptr && found->header.state == core::State::kLive;
}

// Gives the string as UTF-8, or empty text when the conversion fails. Text after an embedded NUL
// is dropped, because the length is measured up to the first one.
std::string TextOf(CFStringRef string) {
  // The maximum size is a worst case without the terminator, hence the extra byte; the surplus is
  // trimmed after the conversion.
  const CFIndex size =
      CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!CFStringGetCString(string, text.data(), size, kCFStringEncodingUTF8)) return {};
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

// One accessibility request, naming an attribute when given one.
class Request {
 public:
  Request(UInt32 kind, std::string_view name) {
    CreateEvent(nullptr, kEventClassAccessibility, kind, GetCurrentEventTime(), 0, &event_);
    // The request for all attribute names takes this exit, since it concerns no single attribute.
    if (name.empty()) return;
    CFStringRef text =
        CFStringCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(name.data()),
                                static_cast<CFIndex>(name.size()), kCFStringEncodingUTF8, false);
    Set(kEventParamAccessibleAttributeName, typeCFStringRef, text);
    CFRelease(text);
  }
  ~Request() { ReleaseEvent(event_); }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  template <class T>
  void Set(EventParamName parameter, EventParamType type, const T& value) {
    SetEventParameter(event_, parameter, type, sizeof value, &value);
  }
  // The by-value fallback doubles as the output buffer, so a parameter that is absent leaves it as
  // the caller gave it. T must match the type's size exactly.
  template <class T>
  T Get(EventParamName parameter, EventParamType type, T fallback) const {
    GetEventParameter(event_, parameter, type, nullptr, sizeof fallback, nullptr, &fallback);
    return fallback;
  }
  OSStatus Send(ControlRef control) const {
    // A disposed or unknown reference is answered here, before its event target is asked for, so
    // no event is sent.
    if (!IsLiveControl(control)) return errUnknownControl;
    return SendEventToEventTarget(event_, GetControlEventTarget(control));
  }

 private:
  EventRef event_ = nullptr;
};

}  // namespace

AccessibleNames AccessibleAttributeNames(ControlRef control) {
  Request request(kEventAccessibleGetAllAttributeNames, {});
  CFMutableArrayRef names = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  request.Set(kEventParamAccessibleAttributeNames, typeCFMutableArrayRef, names);
  // The handler appends to the array made above, so the send has to come before the loop that
  // reads it.
  AccessibleNames answer{request.Send(control), {}};
  for (CFIndex i = 0; i < CFArrayGetCount(names); ++i) {
    const auto* name = static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, i));
    // A non-string entry gets a placeholder, which keeps the count and order equal to the array's.
    answer.names.push_back(CFGetTypeID(name) == CFStringGetTypeID() ? TextOf(name) : "<not text>");
  }
  CFRelease(names);
  return answer;
}

AccessibleValue AccessibleAttribute(ControlRef control, std::string_view name) {
  Request request(kEventAccessibleGetNamedAttribute, name);
  AccessibleValue answer{request.Send(control), 0, {}, false};
  const auto value =
      request.Get(kEventParamAccessibleAttributeValue, typeCFTypeRef, CFTypeRef{nullptr});
  if (value == nullptr) return answer;
  // CFGetTypeID needs a real object, so a missing value returns above with type 0; other types
  // than string and boolean report their type alone.
  answer.type = CFGetTypeID(value);
  if (answer.type == CFStringGetTypeID()) answer.text = TextOf(static_cast<CFStringRef>(value));
  if (answer.type == CFBooleanGetTypeID()) {
    answer.truth = CFBooleanGetValue(static_cast<CFBooleanRef>(value)) != 0;
  }
  return answer;
}

AccessibleSettable IsAccessibleAttributeSettable(ControlRef control, std::string_view name) {
  Request request(kEventAccessibleIsNamedAttributeSettable, name);
  // Sent first, because the handler writes the settable flag read below into the same event.
  const OSStatus status = request.Send(control);
  return {status,
          request.Get(kEventParamAccessibleAttributeSettable, typeBoolean, Boolean{false}) != 0};
}

}  // namespace sim
