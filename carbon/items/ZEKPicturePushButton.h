#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKIcon;

// "ZEK Picture Push Button Type": a momentary button that shows the item's pictures. It is the
// base of the picture check box and radio button, which change the value differently on a click.
// A press shows the button pressed; while the value is not known it shows GetUnknownPicture.
class ZEKPicturePushButton : public ZEKEdgeItem {
 public:
  static constexpr const char* kTypeName = "ZEK Picture Push Button Type";

  ZEKPicturePushButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                       uintptr_t userData, uint32_t options);
  ~ZEKPicturePushButton() override;

  // ZEKBase.
  void Enable(bool enable) override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  // On while pressed inside; the release of a press is the click (true).
  bool DefaultTrack(ZEKTracker* tracker) override;

  // ZEKItem. 0 clears the pressed look; a new value redraws; the value is known afterwards.
  void SetFloatValue(float value) override;

  // The picture shown while the value is not known: the normal picture here.
  virtual ZEKIcon* GetUnknownPicture();
  // The pressed look of systems before 10.0, drawn in the face rectangle, which it changes.
  void DrawPressed(ZEKDrawer& drawer, ZEKRect& face);

  bool IsPressed() const { return pressed_; }

 protected:
  // Style bit of radio buttons that toggle.
  static constexpr int32_t kTogglesStyle = 0x2;

  void SetPressed(bool pressed) { pressed_ = pressed; }
  // A press, or a drag with the mouse button down.
  static bool IsHeldPress(const ZEKTracker& tracker);
  // Invalidate and Update: the button shows its new state at once.
  void RedrawNow();
  // Press or drag with the button down: the pressed flag follows the point; true when it
  // changed.
  bool FollowPress(const ZEKTracker& tracker);
  // The rollover look follows a point inside the item inset by 2, shared with the tracker.
  void FollowRollover(ZEKPoint point);
  void EndRollover();

 private:
  // The picture of a pressed or turned-on button in the theme look.
  ZEKIcon* PressedPicture();
  // The picture of a button that is off, or whose value is unknown.
  ZEKIcon* RaisedPicture(bool known);
  void DrawEnabled(ZEKDrawer& drawer, ZEKRect& rect, bool system10);
  void DrawDisabled(ZEKDrawer& drawer, ZEKRect& rect, bool system10);

  bool pressed_ = false;
};
