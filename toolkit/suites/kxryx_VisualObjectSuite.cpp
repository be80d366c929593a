// "RYX VisualObject Suite": what items and windows share, through their visual object.
#include "toolkit/suites/kxryx_VisualObjectSuite.h"

#include "toolkit/core/ryx_Keys.h"
#include "toolkit/suites/kxryx_Geometry.h"
#include "toolkit/suites/kxryx_Handles.h"
#include "toolkit/suites/kxryx_IDTable.h"
#include "toolkit/suites/kxryx_Results.h"
#include "toolkit/suites/kxryx_Text.h"

using namespace KXRYX;

namespace {

// Called first in each function here that takes an object, so a bad object is refused ahead of a
// bad key or a null pointer.
RYX::VisualObject& Object(RYXVisualObjectRef object) {
  return Require<RYX::VisualObject>(object);
}

// Whether the object takes the key, asked through ask.
KXErr AnswerHas(RYXVisualObjectRef object, const RYXIdentifier* key, RYXBool* has,
                bool (RYX::VisualObject::*ask)(RYX::ID) const) {
  // Object, key and out pointer are checked in that order, and the question is asked only when all
  // three are good. The answer is written as exactly 1 or 0.
  return EntryOn(object, [&] {
    RYX::VisualObject& target = Object(object);
    const RYX::ID id = RequireKey(key);
    RYXBool& out = Require(has);
    out = (target.*ask)(id) ? 1 : 0;
  });
}

// Hands use a reader of the object's text under the key, once object and key are checked.
template <typename Use>
KXErr WithText(RYXVisualObjectRef object, const RYXIdentifier* key, Use use) {
  return EntryOn(object, [&] {
    RYX::VisualObject& target = Object(object);
    const RYX::ID id = RequireKey(key);
    // use receives a reader instead of the text, so it can check its own out pointer before the
    // text is fetched. The reader refers to target and id on this stack frame, so use must call it
    // before returning and must not keep it.
    use([&] {
      RYX::WideString text;
      target.GetText(id, text);
      return text;
    });
  });
}

}  // namespace

extern "C" {

KXErr RYXVisualObjectSuite_GetIDs(void* buffer, uint32_t set, uint32_t bytes) {
  // Needs no object, hence Entry where the others use EntryOn. The table has a single key, the
  // title text.
  return Entry([&] { IDTableOf<&RYX::Keys::TextVisualObjectTitle>().CopyTo(buffer, set, bytes); });
}

KXErr RYXVisualObjectSuite_SetRect(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   const ZEKRect* rect) {
  // Key and rectangle are both checked before SetRect runs, so a refusal leaves the object
  // unchanged. Which of the two is checked first is not fixed by C++.
  return EntryOn(object, [&] { Object(object).SetRect(RequireKey(key), ToRect(Require(rect))); });
}

KXErr RYXVisualObjectSuite_SetText(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   const char16_t* text) {
  // A null text is refused while the arguments are being made, before the object's text is
  // touched.
  return EntryOn(object, [&] { Object(object).SetText(RequireKey(key), TextIn(text)); });
}

KXErr RYXVisualObjectSuite_SetFontStyle(RYXVisualObjectRef object, uint32_t style) {
  return EntryOn(object, [&] { Object(object).SetFontStyle(style); });
}

KXErr RYXVisualObjectSuite_SetVisible(RYXVisualObjectRef object, RYXBool visible) {
  // Any nonzero value counts as visible, so 2 acts like 1.
  return EntryOn(object,
                 [&] { RequireDone(Object(object).SetVisible(visible != 0), kVisibleRefusals); });
}

KXErr RYXVisualObjectSuite_GetRect(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   ZEKRect* rect) {
  return EntryOn(object, [&] {
    RYX::VisualObject& target = Object(object);
    const RYX::ID id = RequireKey(key);
    ZEKRect& out = Require(rect);
    // Starts zeroed and is copied out only at the end: the caller gets a zero rectangle, not stray
    // memory, if the object leaves bounds unset for this key.
    Rect bounds{};
    target.GetRect(id, bounds);
    out = ToZEKRect(bounds);
  });
}

KXErr RYXVisualObjectSuite_HasRect(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   RYXBool* has) {
  return AnswerHas(object, key, has, &RYX::VisualObject::HasRect);
}

KXErr RYXVisualObjectSuite_GetTextLength(RYXVisualObjectRef object, const RYXIdentifier* key,
                                         uint32_t* length) {
  return WithText(object, key, [&](auto read) {
    // Checked before read is called, so no text is fetched for a null length. A title of five
    // characters, all up to U+FFFF, answers 6, which is the capacity to pass to GetText.
    uint32_t& out = Require(length);
    out = TextOutLength(read());
  });
}

KXErr RYXVisualObjectSuite_GetText(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   uint32_t capacity, char16_t* buffer) {
  return WithText(object, key, [&](auto read) {
    // TextOut checks the buffer too, but only after read has run; checking here refuses a null
    // buffer before the text is fetched.
    Require(buffer);
    TextOut(read(), capacity, buffer);
  });
}

KXErr RYXVisualObjectSuite_HasText(RYXVisualObjectRef object, const RYXIdentifier* key,
                                   RYXBool* has) {
  return AnswerHas(object, key, has, &RYX::VisualObject::HasText);
}

KXErr RYXVisualObjectSuite_IsVisible(RYXVisualObjectRef object, RYXBool* visible) {
  return EntryOn(object, [&] {
    RYX::VisualObject& target = Object(object);
    // The right side of the assignment is evaluated first, so the object is asked before the
    // pointer is checked; a null pointer is still refused before the write.
    Require(visible) = target.IsVisible() ? 1 : 0;
  });
}

}  // extern "C"
