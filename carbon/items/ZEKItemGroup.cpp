/*
 * Passes operations on to a set of items from one dialog and then applies many of them to the
 * group itself. Most overrides go through ForEachMember, which walks a snapshot of the list, or
 * ForwardThenOwn, which runs the inherited operation after the members with ownPart_ set. While
 * that flag is set, overrides that the inherited code calls back into do not reach the members a
 * second time. Membership is recorded both in members_ and in the item's group field, and adding,
 * removing and destruction keep the two in step. Whatever follows a member's operation first
 * checks that the group still exists.
 */
#include "carbon/items/ZEKItemGroup.h"

#include <algorithm>
#include <vector>

#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

using ZEKGeometry::ClampToShort;
using ZEKGeometry::MakeRect;

// A group's notifications reach a plug-in only through a procedure the plug-in sets itself.
void IgnoreNotifier(ZEKItemRef, ZEKNotifierRef) {}

bool IsGroup(const ZEKItem& item) {
  return item.IsItemType(ZEKItemType::kItemGroup);
}

// Where a member lies for the group's best size: a nested group by its own best size.
ZEKRect ExtentOf(ZEKItem& member) {
  // A nested group keeps its own top left corner but takes its best size: bounds starting at (10,
  // 20) with a best size of 100 by 50 give a right of 110 and a bottom of 70. The sums are made in
  // 64 bits, so they cannot overflow before MakeRect gets them.
  const ZEKRect bounds = member.GetBoundsRect();
  if (!IsGroup(member)) return bounds;
  ZEKPoint size{};
  member.GetBestSize(size);
  return MakeRect(bounds.left, bounds.top, int64_t{bounds.left} + size.h,
                  int64_t{bounds.top} + size.v);
}

ZEKRect UnionOf(const ZEKRect& a, const ZEKRect& b) {
  return MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
}

// The member's rectangle moved right and down into rect where it lies left of or above it.
ZEKRect ShiftedInto(const ZEKRect& member, const ZEKRect& rect) {
  // With rect.left at 20, a member at 5 moves right by 15, while one at 30 gives max(0, -10) and
  // stays. The right and bottom edges are not looked at, so a member may still reach past them.
  const int32_t dh = std::max(0, int32_t{rect.left} - member.left);
  const int32_t dv = std::max(0, int32_t{rect.top} - member.top);
  return ZEKGeometry::OffsetRect(member, ZEKGeometry::MakePoint(dh, dv));
}

// The tracker's point made local to a member while the member is asked, then the group's again,
// however the member's track ends.
class MemberPointScope : public Tessel::NoCopy {
 public:
  MemberPointScope(ZEKTracker& tracker, const ZEKItem& member)
      : tracker_(tracker), saved_(tracker.LocalizePoint(member)) {}
  ~MemberPointScope() { tracker_.SetPoint(saved_); }

 private:
  ZEKTracker& tracker_;
  ZEKPoint saved_;
};

// The tracker's point is the group's; a member is asked in its own coordinates.
void TrackMember(ZEKTracker& tracker, ZEKItem& member) {
  const MemberPointScope scope(tracker, member);
  // The hit test must follow the localizing, as the point and the local rectangle are then in the
  // same coordinates.
  if (ZEKGeometry::IsPointInRect(tracker.GetPoint(), member.GetLocalRect())) member.Track(&tracker);
}

}  // namespace

ZEKItemGroup::ZEKItemGroup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                           uintptr_t userData, uint32_t options)
    : ZEKEdgeItem(dialog, id, ZEKItemType::kItemGroup, bounds, initProc, userData, options) {
  SetItemStyle(kGroupStyle);
  SetNotifyProc(&IgnoreNotifier);
}

ZEKItemGroup::~ZEKItemGroup() {
  // Each member leaves the list before its group field is cleared, which ends the loop. The items
  // themselves are not deleted, since the dialog owns them.
  while (members_.Count() > 0)
    members_.RemoveFirst()->SetGroup(nullptr);
  BeginDestroy();
}

template <typename Operation>
bool ZEKItemGroup::ForEachMember(Operation operation) {
  // True here means only that the group still exists; no member has been called.
  if (ownPart_) return true;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // The pointers are copied because an operation may change members_, which would shift the
  // indexes of a direct loop. A member added meanwhile is not in the copy and is not called.
  std::vector<ZEKItem*> members;
  members.reserve(static_cast<size_t>(members_.Count()));
  for (int32_t i = 0; i < members_.Count(); ++i) {
    members.push_back(static_cast<ZEKItem*>(*members_.ElementAddress(i)));
  }
  for (ZEKItem* member : members) {
    if (!IsAlive(this, handle)) return false;
    // The pointer is looked up in the current list before it is dereferenced, so a member that an
    // earlier operation removed is skipped.
    if (members_.IndexOf(member) >= 0) operation(*member);
  }
  return IsAlive(this, handle);
}

template <typename Operation, typename Own>
void ZEKItemGroup::ForwardThenOwn(Operation operation, Own own) {
  // A call that comes back from the inherited code runs just the inherited version, and leaves the
  // flag for the outer call to clear.
  if (ownPart_) {
    own();
    return;
  }
  if (!ForEachMember(operation)) return;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ownPart_ = true;
  own();
  // The flag is a field, so it may be written only if the group outlived its own part.
  if (IsAlive(this, handle)) ownPart_ = false;
}

void ZEKItemGroup::Show(bool show) {
  if (ownPart_) {
    ZEKEdgeItem::Show(show);
    return;
  }
  // The handle is taken before forwarding because the notification needs a group that still
  // exists. The ownPart_ branch above returns without notifying, so a nested call sends no second
  // notification.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ForwardThenOwn([show](ZEKItem& m) { m.Show(show); }, [&] { ZEKEdgeItem::Show(show); });
  if (IsAlive(this, handle)) SendNotify(show ? kShowGroupNotifier : kHideGroupNotifier);
}

void ZEKItemGroup::Enable(bool enable) {
  if (ownPart_) {
    ZEKEdgeItem::Enable(enable);
    return;
  }
  if (enable == IsEnabled()) return;
  ForwardThenOwn([enable](ZEKItem& m) { m.Enable(enable); }, [&] { ZEKEdgeItem::Enable(enable); });
}

// Each forwarded setter: the members' operation of that name, then the inherited one.
#define ZEK_GROUP_FORWARD(Name, Type)                                                           \
  void ZEKItemGroup::Name(Type value) {                                                         \
    ForwardThenOwn([&value](ZEKItem& m) { m.Name(value); }, [&] { ZEKEdgeItem::Name(value); }); \
  }
// The lambdas hold value by reference, which works because both run before the setter returns.
ZEK_GROUP_FORWARD(SetText, const ZEKString&)
ZEK_GROUP_FORWARD(SetFont, int32_t)
ZEK_GROUP_FORWARD(SetUnits, int32_t)
ZEK_GROUP_FORWARD(SetPrecision, int32_t)
ZEK_GROUP_FORWARD(SetBooleanValue, bool)
ZEK_GROUP_FORWARD(SetIntValue, int32_t)
ZEK_GROUP_FORWARD(SetFixedValue, int32_t)
ZEK_GROUP_FORWARD(SetFloatValue, float)
ZEK_GROUP_FORWARD(SetIntMin, int32_t)
ZEK_GROUP_FORWARD(SetFixedMin, int32_t)
ZEK_GROUP_FORWARD(SetFloatMin, float)
ZEK_GROUP_FORWARD(SetIntMax, int32_t)
ZEK_GROUP_FORWARD(SetFixedMax, int32_t)
ZEK_GROUP_FORWARD(SetFloatMax, float)
ZEK_GROUP_FORWARD(SetSmallIncrement, float)
ZEK_GROUP_FORWARD(SetLargeIncrement, float)
#undef ZEK_GROUP_FORWARD

void ZEKItemGroup::SelectAll() {
  ForwardThenOwn([](ZEKItem& m) { m.SelectAll(); }, [&] { ZEKEdgeItem::SelectAll(); });
}

void ZEKItemGroup::Refresh() {
  ForwardThenOwn([](ZEKItem& m) { m.Refresh(); }, [&] { ZEKEdgeItem::Refresh(); });
}

void ZEKItemGroup::Size(int16_t width, int16_t height) {
  // The result can be ignored, since nothing of the group is used after the members have been
  // called. The same holds for the other operations that stop at the members.
  ForEachMember([=](ZEKItem& m) { m.Size(width, height); });
}

void ZEKItemGroup::SetSelectionRange(int32_t start, int32_t end) {
  ForEachMember([=](ZEKItem& m) { m.SetSelectionRange(start, end); });
}

void ZEKItemGroup::SetPictureID(PictureKind kind, int32_t id, const char* name) {
  // The rollover picture is the group's own, as for any item.
  if (kind == PictureKind::kRollover) {
    ZEKEdgeItem::SetPictureID(kind, id, name);
    return;
  }
  ForEachMember([=](ZEKItem& m) { m.SetPictureID(kind, id, name); });
}

void ZEKItemGroup::SetMaxTextLength(int32_t length) {
  ForEachMember([=](ZEKItem& m) { m.SetMaxTextLength(length); });
}

void ZEKItemGroup::Move(int16_t h, int16_t v) {
  ForEachMember([=](ZEKItem& m) {
    // A group's Move takes an offset and another item's takes a position, so a nested group gets
    // (h, v) unchanged. For a plain member at (30, 40), Move(5, -10) on the group becomes Move(35,
    // 30) on the member.
    if (IsGroup(m)) {
      m.Move(h, v);
      return;
    }
    const ZEKRect bounds = m.GetBoundsRect();
    m.Move(ClampToShort(int64_t{bounds.left} + h), ClampToShort(int64_t{bounds.top} + v));
  });
}

void ZEKItemGroup::SetBoundsRect(const ZEKRect& rect) {
  // The copy holds the rectangle steady if the caller's reference is to something that a member's
  // operation changes.
  const ZEKRect target = rect;
  ForwardThenOwn([&](ZEKItem& m) { m.SetBoundsRect(ShiftedInto(m.GetBoundsRect(), target)); },
                 [&] { ZEKEdgeItem::SetBoundsRect(target); });
}

bool ZEKItemGroup::Track(ZEKTracker* tracker) {
  // Stays false when a member's track destroys the group, because the group's own part is then not
  // run.
  bool changed = false;
  ForwardThenOwn(
      [tracker](ZEKItem& m) {
        if (tracker != nullptr) TrackMember(*tracker, m);
      },
      [&] { changed = ZEKEdgeItem::Track(tracker); });
  return changed;
}

void ZEKItemGroup::GetBestSize(ZEKPoint& size) {
  size = ZEKPoint{};
  if (members_.Count() == 0) return;
  // The union starts from the first member and not from an empty rectangle, which would stretch it
  // to (0, 0). Members spanning 10 to 50 and 30 to 90 give a width of 80.
  ZEKRect extent = ExtentOf(*members_.First());
  for (int32_t i = 1; i < members_.Count(); ++i) {
    extent = UnionOf(extent, ExtentOf(*static_cast<ZEKItem*>(*members_.ElementAddress(i))));
  }
  size = ZEKGeometry::MakePoint(ZEKGeometry::RectWidth(extent), ZEKGeometry::RectHeight(extent));
}

ZEKPoint ZEKItemGroup::BoundsOrigin() const {
  // This is the distance between the bounds and the local rectangle: a left of 40 in the bounds
  // and 0 in the local rectangle give 40. The two conversions below add and subtract it in
  // opposite order around the dialog's own step.
  ZEKPoint origin = ZEKGeometry::TopLeft(GetBoundsRect());
  ZEKGeometry::SubtractPoint(origin, ZEKGeometry::TopLeft(GetLocalRect()));
  return origin;
}

void ZEKItemGroup::LocalToScreenPoint(ZEKPoint& point) const {
  ZEKGeometry::AddPoint(point, BoundsOrigin());
  if (ZEKDialog* dialog = GetParentDialog()) dialog->LocalToScreenPoint(point);
}

void ZEKItemGroup::ScreenToLocalPoint(ZEKPoint& point) const {
  if (ZEKDialog* dialog = GetParentDialog()) dialog->ScreenToLocalPoint(point);
  ZEKGeometry::SubtractPoint(point, BoundsOrigin());
}

bool ZEKItemGroup::IsNestedIn(const ZEKItem* item) const {
  // The walk begins with this group, so the test also catches an attempt to add the group to
  // itself.
  for (const ZEKItem* group = this; group != nullptr; group = group->GetGroup()) {
    if (group == item) return true;
  }
  return false;
}

void ZEKItemGroup::AddItem(ZEKItem* item) {
  // A member that held its own group would make every forwarded operation loop; one of another
  // dialog would outlive its dialog's items in the group.
  if (item == nullptr || IsDestroying() || IsNestedIn(item)) return;
  if (item->GetParentDialog() != GetParentDialog()) return;
  // A member whose id changed since it joined is still the same member.
  if (members_.IndexOf(item) >= 0 || members_.FindByID(item->GetID()) != nullptr) return;
  // Joining the list comes first, so that if it fails the item is still a member of its former
  // group.
  if (members_.Prepend(item) != 0) return;
  if (ZEKItem* former = item->GetGroup(); former != nullptr) former->RemoveItem(item);
  item->SetGroup(this);
}

void ZEKItemGroup::RemoveItem(ZEKItem* item) {
  if (item == nullptr) return;
  members_.Remove(item);
  if (item->GetGroup() == this) item->SetGroup(nullptr);
}

KXErr ZEKItemGroup::DefaultInit() {
  SetNotifyProc(&IgnoreNotifier);
  return 0;
}
