#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <kx/kx_abi.h>
#include <zek/zek_types.h>

#include "frame/ZEKPooledString.h"
#include "frame/ZEKString.h"
#include "model/dialogs/ZEKBase.h"
#include "model/lists/ZEKPictureRef.h"

class ZEKDialog;
class ZEKEntry;
class ZEKList;
class ZEKHierarchyList;
class ZEKIcon;
class ZEKRadioButtonProtocol;

namespace ZEKSpace {
class ItemRefTarget;
}

// Plug-in conversions between an item's text and its value. The text buffer holds 256 bytes;
// the text-to-float procedure may rewrite it. Non-zero means success.
using ZEKItemTextToFloatProc = unsigned char (*)(ZEKItemRef item, char* text, float* value);
using ZEKItemFloatToTextProc = unsigned char (*)(ZEKItemRef item, float value, char* text,
                                                 int32_t length);

// The object-model item: one control of an object-model dialog. It adds to ZEKBase what every
// kind of item has: its dialog, type name and style, plug-in, pictures, text selection and
// length, justification, the value with its limits, increments and units, the tool tip, the
// rollover flags and the links to a composite parent, a group and an owner dialog. The platform
// items derive from it and fill the pure operations (window, invalidation, drawing, tool-tip
// placing).
//
// Slots 77 to 178 of the original table follow ZEKBase's; the four picture families of slots 87
// to 102 are one operation each, chosen by PictureKind.
class ZEKItem : public ZEKBase {
 public:
  // Option bit of a dialog whose items start hidden.
  static constexpr uint32_t kDialogHidesItems = 0x10;
  // Item style of text edits that forces Roman input (password).
  static constexpr int32_t kPasswordStyle = 32;

  enum class PictureKind : uint8_t { kNormal, kSelected, kDisabled, kRollover };

  // Only the dialog's factory and composite kinds construct items; the handle is made last.
  ZEKItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
          InitProc initProc, uintptr_t userData, uint32_t options);
  ~ZEKItem() override;

  // ZEKBase.
  ObjectKind GetObjectKind() const override { return kItem; }
  bool Track(ZEKTracker* tracker) override;
  ZEKBase* GetItem() override { return this; }
  ZEKBase* GetDialog() override;
  void Notify(ZEKNotifier* notifier) override;
  void SendNotify(const char* type) override;
  KXPluginRef GetPluginRef() const override { return plugin_; }
  void LocalToScreenPoint(ZEKPoint& point) const override;
  void ScreenToLocalPoint(ZEKPoint& point) const override;
  void SetText(const ZEKString& text) override;
  void DefaultNotify(ZEKNotifier* notifier) override;
  bool IsActive() const override;
  void SetBoundsRect(const ZEKRect& rect) override;
  void Refresh() override;
  int32_t GetFont() const override;
  bool IsRomanInputForced() const override;
  ZEKSpace::CallbackTarget* GetRef() const override;

  // Deletes the item unless it, or its dialog, is being destroyed already.
  virtual void Destroy();
  virtual void AddItem(ZEKItem*) {}
  virtual void RemoveItem(ZEKItem*) {}
  virtual void SetPluginRef(KXPluginRef plugin) { plugin_ = plugin; }
  virtual ZEKList* GetList() { return nullptr; }
  virtual ZEKHierarchyList* GetHierarchyList() { return nullptr; }
  virtual void SetChildOption(bool) {}
  // A null name is stored as the empty name.
  virtual void SetItemType(const char* typeName);
  virtual void SetItemStyle(int32_t style) { style_ = style; }
  // v the height, h the width of the bounds.
  virtual void GetBestSize(ZEKPoint& size);

  // Pictures: an id and an optional name, or an icon (with the icons).
  virtual void SetPictureID(PictureKind kind, int32_t id, const char* name);
  // The name is never null; it stays valid while the reference keeps it.
  virtual void GetPictureID(PictureKind kind, int32_t& id, const char*& name) const;
  // The picture becomes the icon, which the item then owns (null clears it); 'Parm' for an icon
  // that another picture holds.
  virtual void SetPictureIcon(PictureKind kind, ZEKIcon* icon);
  // The icon given, else the picture loaded from the item's plug-in; null when none is named.
  virtual ZEKIcon* GetPictureIcon(PictureKind kind);

  virtual void EntryActivated(ZEKEntry*) {}
  virtual void SetMaxTextLength(int32_t length) { maxTextLength_ = length; }
  virtual int32_t GetMaxTextLength() const { return maxTextLength_; }
  virtual void SelectAll() { SetSelectionRange(0, GetMaxTextLength()); }
  virtual void SetSelectionRange(int32_t start, int32_t end);
  virtual void GetSelectionRange(int32_t& start, int32_t& end) const;
  virtual void SetJustify(int32_t justify) { justify_ = justify; }
  virtual void SetUnits(int32_t units);
  virtual void SetAllowUnits(bool allow) { allowUnits_ = allow; }
  virtual void SetAllowMath(bool allow) { allowMath_ = allow; }
  virtual void SetShowUnits(bool show) { showUnits_ = show; }
  virtual void SetFloatToTextProc(ZEKItemFloatToTextProc proc) { floatToText_ = proc; }
  virtual ZEKItemFloatToTextProc GetFloatToTextProc() const { return floatToText_; }
  virtual void SetTextToFloatProc(ZEKItemTextToFloatProc proc) { textToFloat_ = proc; }
  virtual ZEKItemTextToFloatProc GetTextToFloatProc() const { return textToFloat_; }
  virtual void SetPrecision(int32_t precision) { precision_ = precision; }
  virtual int32_t GetPrecision() const { return precision_; }

  // Values. The value, minimum and maximum are floats; the other forms go through the float
  // operations, so kinds that override those change every form. Integer and fixed results of
  // NaN are 0, and of values outside 32 bits the nearest end.
  virtual void SetBooleanValue(bool value);
  virtual bool GetBooleanValue();
  virtual void SetIntValue(int32_t value);
  // Halves round away from zero.
  virtual int32_t GetIntValue();
  virtual void SetFixedValue(int32_t value);
  virtual int32_t GetFixedValue();
  // Marks the value known and tells the parent item; no clamping.
  virtual void SetFloatValue(float value);
  virtual float GetFloatValue() { return value_; }
  virtual void SetIntMin(int32_t value);
  // Rounded up unless within 0.0001 of an integer.
  virtual int32_t GetIntMin();
  virtual void SetFixedMin(int32_t value);
  virtual int32_t GetFixedMin();
  virtual void SetFloatMin(float value) { min_ = value; }
  virtual float GetFloatMin() { return min_; }
  virtual void SetIntMax(int32_t value);
  // Toward zero.
  virtual int32_t GetIntMax();
  virtual void SetFixedMax(int32_t value);
  virtual int32_t GetFixedMax();
  virtual void SetFloatMax(float value) { max_ = value; }
  virtual float GetFloatMax() { return max_; }
  virtual void SetSmallIncrement(float increment) { smallIncrement_ = increment; }
  virtual void SetLargeIncrement(float increment) { largeIncrement_ = increment; }

  // Numeric text; the value of a length item is kept in points and shown in its units.
  // FloatToText shows the value with the item's units and precision; units show when forced or
  // ShowUnits.
  virtual bool FloatToText(float value, ZEKString* text, bool forceUnits);
  // Reads text with the item's units and switches; a percentage refers to the value while it is
  // known. Success records in LastParseFlag whether a percentage or a scaling was typed.
  virtual bool TextToFloat(const ZEKString& text, float* value);
  // The limits rounded inward to the grid the precision shows, in the value's units.
  virtual float GetDisplayMin();
  virtual float GetDisplayMax();
  virtual void SetDefault(bool) {}
  virtual ZEKItem* GetChildItem(int32_t) { return nullptr; }

  // Tool tips. The text is localised and padded with a space at either end that has none;
  // showing it takes the tool-tip window (made on first use) and places it at the mouse.
  virtual void SetTipString(const ZEKString& text);
  virtual void SetTipEnabled(bool enabled) { tipEnabled_ = enabled; }
  virtual bool IsTipEnabled() const { return tipEnabled_; }
  void ShowToolTip(const ZEKPoint* point, bool force) override;
  void HideToolTip() override;
  bool IsToolTipActive() const override;
  // Moves point to where this item's tip of that size (v height, h width) is to show.
  virtual void PlaceToolTip(ZEKPoint& point, ZEKPoint size) = 0;
  // Platform: the item's dialog window is the front window.
  virtual bool IsDialogWindowInFront() const = 0;

  virtual void SetTextItemFlag(bool) {}
  virtual bool GetTextItemFlag() const { return false; }
  virtual void SetTextItemFlag2(bool) {}
  virtual bool GetTextItemFlag2() const { return false; }
  // Invalidates and tells the parent item only when the flag changes.
  virtual void SetKnown(bool known);
  virtual bool IsKnown() const { return known_; }
  // A known value formatted again, also when it did not change: the known flag alone is
  // cleared and the value set anew.
  void ReshowKnownValue();
  virtual void ClearNeedsUpdate() {}
  // What part items report to their composite parent.
  virtual void ChildKnownChanged(ZEKItem*, bool) {}
  virtual void ChildValueChanged(ZEKItem*, float) {}
  virtual void ChildTextChanged(ZEKItem*, const ZEKString&) {}
  virtual void SetOwnerPair(uintptr_t word, ZEKDialog* dialog);
  virtual uintptr_t GetOwnerFirst() const { return ownerWord_; }
  virtual ZEKDialog* GetOwnerSecond() const { return ownerDialog_; }
  virtual uintptr_t GetAttachedObject() const { return attachedObject_; }
  virtual void SetAttachedObject(uintptr_t object) { attachedObject_ = object; }
  // The mouse is over the item (picture buttons then draw the rollover picture).
  void SetRollover(bool rollover) override;
  virtual bool IsRollover() const { return rollover_; }
  virtual void SetRolloverTracking(bool tracking) { rolloverTracking_ = tracking; }
  bool IsRolloverTracking() const override { return rolloverTracking_; }
  virtual void SetRomanInputExempt(bool exempt);
  // A radio button's radio-group protocol; null for every other item.
  virtual ZEKRadioButtonProtocol* GetRadioGroup() { return nullptr; }
  virtual void SetSkipDefault(bool skip) { skipDefault_ = skip; }
  virtual bool GetSkipDefault() const { return skipDefault_; }
  virtual bool IsTextItem() const { return false; }
  // Only text edits have a clipboard operation to skip.
  virtual void SetSkipClipboard(bool) {}
  // The item's text engine keeps its own font, face and size, so the platform drawing state
  // leaves the port's text state alone for it.
  virtual bool UsesOwnTextAttributes() const { return false; }

  // Plain members.
  ZEKDialog* GetParentDialog() const { return dialog_; }
  ZEKItemRef GetItemRef() const;
  const char* GetItemType() const;
  bool IsItemType(const char* typeName) const;
  int32_t GetItemStyle() const { return style_; }
  int32_t GetJustify() const { return justify_; }
  int32_t GetUnits() const { return units_; }
  bool GetAllowUnits() const { return allowUnits_; }
  bool GetAllowMath() const { return allowMath_; }
  bool GetShowUnits() const { return showUnits_; }
  bool GetLastParseFlag() const { return lastParseFlag_; }
  void SetLastParseFlag(bool flag) { lastParseFlag_ = flag; }
  float GetSmallIncrement() const { return smallIncrement_; }
  float GetLargeIncrement() const { return largeIncrement_; }
  const ZEKString& GetTipString() const;
  // Stored only for types outside the built-in list (custom types among them).
  void SetEditFlag(bool flag);
  bool GetEditFlag() const { return editFlag_; }
  ZEKItem* GetParentItem() const { return parent_; }
  void SetParentItem(ZEKItem* parent) { parent_ = parent; }
  // The item group this item is a member of (groups are items).
  ZEKItem* GetGroup() const { return group_; }
  void SetGroup(ZEKItem* group) { group_ = group; }
  // Ids change through here, so item lists keep their id ranges right.
  void SetID(int32_t id);
  // Whether the item whose handle (GetRef) was taken while it lived still lives: a procedure may
  // have destroyed it meanwhile. Reads nothing of the item.
  static bool IsAlive(const ZEKItem* item, const ZEKSpace::CallbackTarget* handle);

  // Numeric text through the plug-in's conversion procedures when it set them, else through
  // TextToFloat and FloatToText. The procedure sees (and may rewrite) the text with full-width
  // digits made single bytes.
  bool ParseNumberText(ZEKString& text, float* value);
  bool FormatNumberText(float value, ZEKString* text, bool forceUnits);
  // The value moved by increment, onto the increment's grid when it lies off it; not clamped.
  float StepValue(float increment);
  // The item's increments, or the context's defaults for its units where they are 0.
  float GetEffectiveSmallIncrement();
  float GetEffectiveLargeIncrement();
  int32_t GetResolvedUnits() const;

  // The conversions themselves, with the units and switches as arguments. base is what a
  // percentage refers to; flag (optional) receives whether a percentage or a scaling was typed.
  // Parsing never throws; on failure value is unchanged.
  static bool ParseValueWithUnits(const ZEKString& text, float* value, float base, int32_t units,
                                  bool allowUnits, bool allowMath, bool percentAllowed,
                                  uint8_t* flag);
  static void FormatValueWithUnits(float value, ZEKString* text, int32_t units, int32_t precision,
                                   bool showUnits);

  // Gives the focus to the next text item (ids 0 and up) after this one, else the one before,
  // else the one after that; selects its text unless it is a list box.
  bool FocusNeighbourTextItem();
  // The bounds inset by 2 meet the dialog's local rectangle (touching counts).
  bool IsInsideDialog() const;
  // The picture's icon when it holds something to draw, else null.
  ZEKIcon* GetDrawablePicture(PictureKind kind);

 protected:
  // The known flag alone: no invalidation, no word to the parent item.
  void SetKnownFlag(bool known) { known_ = known; }
  // The value alone: the known flag and the parent item are left alone.
  void StoreFloatValue(float value) { value_ = value; }

 private:
  // Where the item's local top-left lies in its dialog.
  ZEKPoint BoundsOffset() const;
  bool IsPictureShowing(PictureKind kind);
  ZEKPictureRef& Picture(PictureKind kind) { return pictures_[static_cast<size_t>(kind)]; }
  void PlaceToolTipWindow(ZEKDialog& window, const ZEKPoint* point, ZEKPoint size);

  ZEKDialog* dialog_;
  ZEKDialog* ownerDialog_ = nullptr;
  uintptr_t ownerWord_ = 0;
  ZEKPooledString typeName_;
  int32_t style_ = 0;
  KXPluginRef plugin_;
  ZEKItem* parent_ = nullptr;
  std::array<ZEKPictureRef, 4> pictures_;
  int32_t maxTextLength_;
  int32_t selectionStart_ = 0;
  int32_t selectionEnd_ = 0;
  int32_t justify_;
  int32_t units_;
  int32_t precision_;
  float value_ = 0.0f;
  float min_ = -32768.0f;
  float max_ = 32767.0f;
  float smallIncrement_ = 0.0f;
  float largeIncrement_ = 0.0f;
  bool tipEnabled_ = true;
  bool known_ = true;
  bool allowUnits_;
  bool allowMath_;
  bool showUnits_;
  bool lastParseFlag_ = false;
  uintptr_t attachedObject_ = 0;
  ZEKItemTextToFloatProc textToFloat_ = nullptr;
  ZEKItemFloatToTextProc floatToText_ = nullptr;
  bool editFlag_ = false;
  bool rollover_ = false;
  bool rolloverTracking_ = false;
  bool skipDefault_ = false;
  // Made only for an item that has a tip: most have none.
  std::unique_ptr<ZEKString> tipText_;
  ZEKSpace::ItemRefTarget* handle_ = nullptr;
  ZEKItem* group_ = nullptr;
};
