// The composite's settings and values, handed on to its parts.
#include "carbon/items/ZEKSpinEditPopup.h"

#include "carbon/items/SpinEditProcessState.h"
#include "handles/ItemRefTarget.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"

namespace {

// Presses and releases reach the composite.
constexpr uint32_t kCompositeActionMask = 0x40004;
// The text part's whole text.
constexpr int32_t kWholeText = 32767;

}  // namespace

ZEKSpinEditPopup::ZEKSpinEditPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                   InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, options) {}

// No parts exist yet when this returns. Virtual calls made while it runs would reach this class's
// own versions, so a derived kind could not yet say which parts it has; that question has to wait
// for DefaultInit.
ZEKSpinEditPopup::ZEKSpinEditPopup(ZEKDialog* dialog, int32_t id, const char* typeName,
                                   const ZEKRect& bounds, InitProc initProc, uintptr_t userData,
                                   uint32_t options)
    : ZEKEdgeItem(dialog, id, typeName, bounds, initProc, userData, options) {
  SetMask(kCompositeActionMask);
}

ZEKSpinEditPopup::~ZEKSpinEditPopup() {
  BeginDestroy();
  SpinEditProcessState& state = SpinEdits();
  // The state is shared by the whole process and outlives this object, so a pointer left in it
  // would dangle.
  if (state.lastComposite == this) state.lastComposite = nullptr;
  DestroyParts();
}

// A pointer alone cannot tell whether the plug-in has destroyed the part, so it is checked
// together with the handle kept beside it. A dead part reads as null, the same as one that was
// never made, and callers need only that one test.
ZEKItem* ZEKSpinEditPopup::LivePart(const Part& part) const {
  return part.item != nullptr && IsAlive(part.item, part.handle) ? part.item : nullptr;
}

void ZEKSpinEditPopup::DestroyParts() {
  Part* parts[] = {&upArrow_, &downArrow_, &textPart_, &popupPart_};
  // All links are cut before the first part is destroyed. From then on OwnerOf finds no composite
  // for any of the parts, so a part procedure that runs during the second loop cannot reach this
  // half-destroyed object. The second loop asks LivePart again, because destroying one part may
  // have taken another with it.
  for (Part* part : parts) {
    if (ZEKItem* item = LivePart(*part)) item->SetParentItem(nullptr);
  }
  for (Part* part : parts) {
    // A dying dialog deletes every item itself; Destroy does nothing then.
    if (ZEKItem* item = LivePart(*part)) item->Destroy();
    *part = Part{};
  }
}

// Finds the composite through the part's parent item, then makes sure that the part is one of the
// four it recorded. Having the composite as parent is not enough: another item with that parent
// comes back with a null composite, as does a part with no parent. Callers have to test composite
// before using it.
ZEKSpinEditPopup::PartOwner ZEKSpinEditPopup::OwnerOf(ZEKItemRef partRef) {
  ZEKItem* part = ZEKSpace::VerifyItemRef(partRef)->GetModelItem();
  if (part == nullptr) return {};
  auto* composite = dynamic_cast<ZEKSpinEditPopup*>(part->GetParentItem());
  if (composite == nullptr) return {part, nullptr};
  const Part* parts[] = {&composite->upArrow_, &composite->downArrow_, &composite->textPart_,
                         &composite->popupPart_};
  for (const Part* own : parts) {
    if (composite->LivePart(*own) == part) return {part, composite};
  }
  return {part, nullptr};
}

// Goes by the type name, while IsPopupEditControl goes by the C++ class, so renaming an item with
// SetItemType can change this answer but not that one.
bool ZEKSpinEditPopup::UsesPopupMenu() const {
  return !IsItemType(ZEKPopupEditControl::kTypeName) &&
         !IsItemType(ZEKPopupSpinEditControl::kTypeName);
}

bool ZEKSpinEditPopup::IsPopupEditControl() const {
  return dynamic_cast<const ZEKPopupEditControl*>(this) != nullptr;
}

void ZEKSpinEditPopup::SetText(const ZEKString& text) {
  // A false result means that the composite died inside the popup's SetText, so no member may be
  // touched after it. The text part is looked up only afterwards, because the same call may have
  // destroyed it. While a text part lives, the text is kept there alone, which is why GetText asks
  // it first.
  if (!ForEachPart({&popupPart_}, [&](ZEKItem& popup) { popup.SetText(text); })) return;
  if (ZEKItem* textPart = TextPart()) {
    textPart->SetText(text);
    return;
  }
  ZEKEdgeItem::SetText(text);
}

ZEKString ZEKSpinEditPopup::GetText() const {
  const ZEKItem* textPart = TextPart();
  return textPart != nullptr ? textPart->GetText() : ZEKEdgeItem::GetText();
}

void ZEKSpinEditPopup::Enable(bool enable) {
  ZEKEdgeItem::Enable(enable);
  // The result can be ignored here because nothing after the call uses the composite. Setters that
  // go on to store something have to test it.
  ForEachPart({&upArrow_, &downArrow_, &textPart_, &popupPart_},
              [enable](ZEKItem& part) { part.Enable(enable); });
}

void ZEKSpinEditPopup::Show(bool show) {
  ZEKEdgeItem::Show(show);
  ForEachPart({&upArrow_, &downArrow_, &textPart_, &popupPart_},
              [show](ZEKItem& part) { part.Show(show); });
}

int32_t ZEKSpinEditPopup::Activate(bool on) {
  // The keyboard focus belongs to the text part when there is one, so Activate and IsActive both
  // have to ask the same item.
  ZEKItem* textPart = TextPart();
  return textPart != nullptr ? textPart->Activate(on) : ZEKEdgeItem::Activate(on);
}

bool ZEKSpinEditPopup::IsActive() const {
  const ZEKItem* textPart = TextPart();
  return textPart != nullptr ? textPart->IsActive() : ZEKEdgeItem::IsActive();
}

void ZEKSpinEditPopup::SetFont(int32_t font) {
  ZEKEdgeItem::SetFont(font);
  ForEachPart({&textPart_, &popupPart_}, [font](ZEKItem& part) { part.SetFont(font); });
}

ZEKList* ZEKSpinEditPopup::GetList() {
  ZEKItem* popup = PopupPart();
  return popup != nullptr ? popup->GetList() : nullptr;
}

void ZEKSpinEditPopup::SetChildOption(bool option) {
  // The composite keeps no copy of this option, so a part created later does not receive it from
  // here.
  ForEachPart({&textPart_, &popupPart_}, [option](ZEKItem& part) { part.SetChildOption(option); });
}

void ZEKSpinEditPopup::SelectAll() {
  if (ZEKItem* textPart = TextPart()) textPart->SetSelectionRange(0, kWholeText);
}

// Each setter stored on the composite with ZEKItem's, then given to the text part and the popup.
#define ZEK_SPIN_EDIT_FORWARD(Name, Type)                                                  \
  void ZEKSpinEditPopup::Name(Type value) {                                                \
    ZEKEdgeItem::Name(value);                                                              \
    ForEachPart({&textPart_, &popupPart_}, [&value](ZEKItem& part) { part.Name(value); }); \
  }
// Each name below stands for both the override and the setter called on the parts. The arrows are
// left out, as they show no value. The limits stay on the composite as well, where SetFloatValue
// reads them for its clamp.
ZEK_SPIN_EDIT_FORWARD(SetJustify, int32_t)
ZEK_SPIN_EDIT_FORWARD(SetUnits, int32_t)
ZEK_SPIN_EDIT_FORWARD(SetAllowUnits, bool)
ZEK_SPIN_EDIT_FORWARD(SetAllowMath, bool)
ZEK_SPIN_EDIT_FORWARD(SetShowUnits, bool)
ZEK_SPIN_EDIT_FORWARD(SetFloatToTextProc, ZEKItemFloatToTextProc)
ZEK_SPIN_EDIT_FORWARD(SetTextToFloatProc, ZEKItemTextToFloatProc)
ZEK_SPIN_EDIT_FORWARD(SetPrecision, int32_t)
ZEK_SPIN_EDIT_FORWARD(SetFloatMin, float)
ZEK_SPIN_EDIT_FORWARD(SetFloatMax, float)
ZEK_SPIN_EDIT_FORWARD(SetRomanInputExempt, bool)
#undef ZEK_SPIN_EDIT_FORWARD

// A popup edit control's increments are its popup control's alone: it has no arrows to step.
#define ZEK_SPIN_EDIT_INCREMENT(Name)                                       \
  void ZEKSpinEditPopup::Name(float increment) {                            \
    const auto give = [increment](ZEKItem& part) { part.Name(increment); }; \
    if (IsPopupEditControl()) {                                             \
      ForEachPart({&popupPart_}, give);                                     \
      return;                                                               \
    }                                                                       \
    ZEKEdgeItem::Name(increment);                                           \
    ForEachPart({&textPart_, &popupPart_}, give);                           \
  }
ZEK_SPIN_EDIT_INCREMENT(SetSmallIncrement)
ZEK_SPIN_EDIT_INCREMENT(SetLargeIncrement)
#undef ZEK_SPIN_EDIT_INCREMENT

bool ZEKSpinEditPopup::FloatToText(float value, ZEKString* text, bool forceUnits) {
  const ZEKItem* textPart = TextPart();
  // Without a live text part the composite's own units and precision serve instead, so the
  // conversion works for every kind and at any time.
  const ZEKItem& format = textPart != nullptr ? *textPart : *this;
  FormatValueWithUnits(value, text, format.GetUnits(), format.GetPrecision(),
                       forceUnits || format.GetShowUnits());
  return true;
}

bool ZEKSpinEditPopup::TextToFloat(const ZEKString& text, float* value) {
  ZEKItem* textPart = TextPart();
  ZEKItem& parse = textPart != nullptr ? *textPart : *this;
  // The current value goes to the parser only when it is known; otherwise 0 takes its place, and
  // the flag passed along tells the parser that there is no value to build on.
  const bool known = parse.IsKnown();
  float v = 0.0f;
  const bool parsed =
      ParseValueWithUnits(text, &v, known ? parse.GetFloatValue() : 0.0f, parse.GetUnits(),
                          parse.GetAllowUnits(), parse.GetAllowMath(), known, nullptr);
  // A caller that only wants to know whether the text parses may pass null.
  if (value != nullptr) *value = v;
  return parsed;
}

void ZEKSpinEditPopup::SetFloatValue(float value) {
  const float minimum = GetFloatMin();
  const float maximum = GetFloatMax();
  // Both limits at 0 mean no limits, so 12 stays 12; with 0 and 10 it becomes 10. The order of the
  // two tests decides reversed limits: with a minimum of 8 and a maximum of 5, 6 is first raised
  // to 8 and then cut to 5.
  if (minimum != 0.0f || maximum != 0.0f) {
    // Not std::clamp: a minimum above the maximum gives the maximum, and NaN stays NaN.
    if (value < minimum) value = minimum;
    if (value > maximum) value = maximum;
  }
  // The composite stores the value last, and only if it survived its parts' setters.
  if (!ForEachPart({&popupPart_, &textPart_},
                   [value](ZEKItem& part) { part.SetFloatValue(value); }))
    return;
  ZEKEdgeItem::SetFloatValue(value);
}

void ZEKSpinEditPopup::SetKnown(bool known) {
  if (!ForEachPart({&textPart_}, [known](ZEKItem& part) { part.SetKnown(known); })) return;
  // The popup hears only that the value became unknown; for a known value the test stops at the
  // first operand and the popup is left alone.
  if (!known && !ForEachPart({&popupPart_}, [](ZEKItem& part) { part.SetKnown(false); })) return;
  // Read after the parts were called, which is allowed only because the returns above have ruled
  // out a dead composite.
  const bool arrowsOn = known && IsEnabled();
  if (!ForEachPart({&upArrow_, &downArrow_},
                   [arrowsOn](ZEKItem& arrow) { arrow.Enable(arrowsOn); }))
    return;
  ZEKEdgeItem::SetKnown(known);
}

void ZEKSpinEditPopup::ChildKnownChanged(ZEKItem* part, bool known) {
  // The null test is needed on its own: a missing text part also reads as null, so a null argument
  // would otherwise match it and switch the arrows.
  if (part == nullptr || part != TextPart()) return;
  // The arrows of a disabled composite stay disabled.
  const bool arrowsOn = known && IsEnabled();
  ForEachPart({&upArrow_, &downArrow_}, [arrowsOn](ZEKItem& arrow) { arrow.Enable(arrowsOn); });
}

ZEKItem* ZEKSpinEditPopup::GetChildItem(int32_t index) {
  switch (index) {
    case kUpArrowIndex:
      return UpArrow();
    case kDownArrowIndex:
      return DownArrow();
    case kTextPartIndex:
      return TextPart();
    case kPopupPartIndex:
      return PopupPart();
    default:
      return nullptr;
  }
}

void ZEKSpinEditPopup::SetTipString(const ZEKString& text) {
  // All four parts get the tip, because they cover the composite and the pointer usually rests on
  // one of them.
  if (!ForEachPart({&popupPart_, &textPart_, &upArrow_, &downArrow_},
                   [&text](ZEKItem& part) { part.SetTipString(text); }))
    return;
  ZEKEdgeItem::SetTipString(text);
}

ZEKSpinEdit::ZEKSpinEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                         uintptr_t userData, uint32_t options)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, options) {}
// The base destructor calls BeginDestroy again after this one, so that function has to bear
// repeated calls on the same object. Here the object still has its own class; in the base
// destructor, HasPopupPart already answers as the base does.
ZEKSpinEdit::~ZEKSpinEdit() {
  BeginDestroy();
}

// The caller's options are dropped, which is why the last parameter has no name.
ZEKSpinEditScrollingPopup::ZEKSpinEditScrollingPopup(ZEKDialog* dialog, int32_t id,
                                                     const ZEKRect& bounds, InitProc initProc,
                                                     uintptr_t userData, uint32_t)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, 1) {}
ZEKSpinEditScrollingPopup::~ZEKSpinEditScrollingPopup() {
  BeginDestroy();
}

ZEKPopupEditControl::ZEKPopupEditControl(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                         InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, options) {}
ZEKPopupEditControl::~ZEKPopupEditControl() {
  BeginDestroy();
}

// Nothing but the type name sets this kind apart: through it UsesPopupMenu returns false, and the
// popup is a control button.
ZEKPopupSpinEditControl::ZEKPopupSpinEditControl(ZEKDialog* dialog, int32_t id,
                                                 const ZEKRect& bounds, InitProc initProc,
                                                 uintptr_t userData, uint32_t options)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, options) {}
ZEKPopupSpinEditControl::~ZEKPopupSpinEditControl() {
  BeginDestroy();
}

ZEKTextEditPopup::ZEKTextEditPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                   InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKSpinEditPopup(dialog, id, kTypeName, bounds, initProc, userData, options) {
  // Adds to the style rather than replacing it, so a style of 0 becomes 2 and one of 1 becomes 3.
  if ((options & kNumericOption) != 0) SetItemStyle(GetItemStyle() + kNumericStyle);
}
ZEKTextEditPopup::~ZEKTextEditPopup() {
  BeginDestroy();
}

ZEKTextEditScrollingPopup::ZEKTextEditScrollingPopup(ZEKDialog* dialog, int32_t id,
                                                     const ZEKRect& bounds, InitProc initProc,
                                                     uintptr_t userData, uint32_t options)
    : ZEKTextEditPopup(dialog, id, bounds, initProc, userData, options) {
  // The base constructor takes no type name and builds the item as a plain text-edit popup, so the
  // name is corrected afterwards. Code that runs during the base constructor still sees the other
  // name.
  SetItemType(kTypeName);
}
ZEKTextEditScrollingPopup::~ZEKTextEditScrollingPopup() {
  BeginDestroy();
}
