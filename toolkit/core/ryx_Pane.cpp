/*
 * Creates a pane's platform part from a window or a parent item, and answers reads and writes of
 * text with InvalidID.
 */
#include "toolkit/core/ryx_Pane.h"

#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_RectMath.h"

namespace RYX {

Pane::Pane(WindowRef window, const Rect& bounds) : BridgedItem(nullptr) {
  Adopt(PaneImp::Create(window, bounds));
}

Pane::Pane(Item* parent, const Rect& bounds) : BridgedItem(parent) {
  Adopt(PaneImp::Create(parent, bounds));
}

void Pane::SetRect(ID key, const Rect& rect) {
  if (!HasRect(key)) throw InvalidID(key);
  if (GetParent() != nullptr) BridgedItem::SetRect(key, rect);
}

void Pane::SetText(ID key, const WideString&) {
  throw InvalidID(key);
}

void Pane::GetText(ID key, WideString&) const {
  throw InvalidID(key);
}

bool Pane::HasText(ID) const {
  return false;
}

void Pane::SetFontStyle(uint32_t) {}

void Pane::SetContentSize(const Rect& r) {
  // Goes to the platform part directly, because SetRect drops the change when there is no parent;
  // {10, 20, 110, 220} becomes {0, 0, 100, 200}.
  GetImp().SetRect(Keys::RectItemBoundsInParent(), RectMath::MovedToOrigin(r));
}

}  // namespace RYX
