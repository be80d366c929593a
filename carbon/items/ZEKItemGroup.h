#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"
#include "model/dialogs/ZEKItemList.h"

// An item that stands for other items of its dialog (its members) and passes most changes on to
// them, the most recently added member first. The dialog owns the members; the group only refers
// to them and, when it goes, leaves them without a group. An item is a member of one group at most:
// joining a group takes it out of its former one.
//
// Its own notifications go nowhere until a plug-in sets the group's notify procedure.
class ZEKItemGroup : public ZEKEdgeItem {
 public:
  static constexpr int32_t kGroupStyle = 4;

  ZEKItemGroup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
               uintptr_t userData, uint32_t options);
  ~ZEKItemGroup() override;

  // Members first, then the group; then "ZEK Show Group Notifier" or "ZEK Hide Group Notifier".
  void Show(bool show) override;
  // Only a change reaches the members (a member enabled on its own stays so).
  void Enable(bool enable) override;

  // Members first, then the group.
  void SetText(const ZEKString& text) override;
  void SetFont(int32_t font) override;
  void SetUnits(int32_t units) override;
  void SetPrecision(int32_t precision) override;
  void SetBooleanValue(bool value) override;
  void SetIntValue(int32_t value) override;
  void SetFixedValue(int32_t value) override;
  void SetFloatValue(float value) override;
  void SetIntMin(int32_t value) override;
  void SetFixedMin(int32_t value) override;
  void SetFloatMin(float value) override;
  void SetIntMax(int32_t value) override;
  void SetFixedMax(int32_t value) override;
  void SetFloatMax(float value) override;
  void SetSmallIncrement(float increment) override;
  void SetLargeIncrement(float increment) override;
  void SelectAll() override;
  void Refresh() override;

  // The members alone; the group keeps its own state.
  void Size(int16_t width, int16_t height) override;
  void SetSelectionRange(int32_t start, int32_t end) override;
  void SetPictureID(PictureKind kind, int32_t id, const char* name) override;
  void SetMaxTextLength(int32_t length) override;

  // (h, v) is an offset for every member, nested groups' members included; the group's own
  // rectangle stays.
  void Move(int16_t h, int16_t v) override;
  // Members left of or above the new rectangle are shifted into it, sizes kept.
  void SetBoundsRect(const ZEKRect& rect) override;
  // Members under the tracker's point, each asked with the point in its own coordinates (edges
  // included), then the group; the answer is the group's own.
  bool Track(ZEKTracker* tracker) override;
  // The size of the smallest rectangle around the members; (0, 0) without members.
  void GetBestSize(ZEKPoint& size) override;
  void LocalToScreenPoint(ZEKPoint& point) const override;
  void ScreenToLocalPoint(ZEKPoint& point) const override;

  // Refused for a null item, the group itself, a group it is nested in, an item of another
  // dialog, and an item whose id a member has already.
  void AddItem(ZEKItem* item) override;
  // A non-member leaves the list as it is; its group field is cleared only when it is this group.
  void RemoveItem(ZEKItem* item) override;

  KXErr DefaultInit() override;
  bool IsTipEnabled() const override { return false; }
  void ClearNeedsUpdate() override {}

  const ZEKItemList& GetMembers() const { return members_; }

 private:
  // Calls each item that is a member when its turn comes (an operation may remove members or
  // destroy the group); false when the group is gone afterwards. Nothing while the group does its
  // own part: the base operations it runs then call back into the overrides here.
  template <typename Operation>
  bool ForEachMember(Operation operation);
  // The members, then the group's own part.
  template <typename Operation, typename Own>
  void ForwardThenOwn(Operation operation, Own own);
  bool IsNestedIn(const ZEKItem* item) const;
  ZEKPoint BoundsOrigin() const;

  ZEKItemList members_;
  bool ownPart_ = false;
};
