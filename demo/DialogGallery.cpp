/*
 * Makes one dialog per listed style, draws each with the same procedure and saves a picture of its
 * window. For each style the run creates the dialog, hands it to Photograph and destroys it before
 * the next. Photograph installs the draw procedure, which the dialog's update calls back with
 * references that have to be verified before use. A style that fails is reported and the others
 * still run. The result also depends on the simulated platform having recorded no misuse.
 */
#include "DialogGallery.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "PngFile.h"
#include "frame/KXErrException.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/drawing/ZEKDrawer.h"
#include "suites/DialogAdapter.h"

namespace {

// Every gallery dialog has this content size: the drawing below is laid out for it and keeps
// clear of the resize box in the bottom right corner.
constexpr int16_t kWidth = 320;
// Drawing coordinates run top, left, bottom, right. The lowest sample rectangle ends at 190 and
// the rightmost at 300, so a smaller content size would cut them off.
constexpr int16_t kHeight = 200;

struct GalleryStyle {
  int32_t style;
  const char* name;  // also the PNG's file name under out/
};

// Each row adds a dialog and a picture to the run. Names have to differ, or a later picture would
// take an earlier one's path.
constexpr GalleryStyle kStyles[] = {
    {0, "modal"},
    {2, "palette"},
    {4, "resizable-floating"},
    {6, "popup"},
};

const char* WindowClassName(WindowClass cls) {
  switch (cls) {
    case kModalWindowClass:
      return "modal";
    case kMovableModalWindowClass:
      return "movable modal";
    case kFloatingWindowClass:
      return "floating";
    case kDocumentWindowClass:
      return "document";
    case kUtilityWindowClass:
      return "utility";
    default:
      return "other";
  }
}

void DrawShapes(ZEKDrawer& drawer) {
  drawer.DrawRaisedRect({10, 10, 42, 70});
  drawer.DrawSunkenRect({10, 80, 42, 140});
  drawer.DrawEtchedRect({10, 150, 42, 210});
  drawer.DrawDialogFrameRect({10, 220, 42, 280});

  drawer.SetColor(ZEKColors::kBlack);
  drawer.DrawUpArrow({52, 10, 61, 19});
  drawer.DrawDownArrow({52, 26, 61, 35});
  drawer.DrawLeftArrow({52, 42, 61, 51});
  drawer.DrawRightArrow({52, 58, 61, 67});

  drawer.SetRGBColor({0xFFFF, 0x9999, 0x0000});
  drawer.FillOval({50, 90, 80, 130});
  drawer.SetColor(ZEKColors::Pack({0x3333, 0x6666, 0xCCCC}));
  drawer.FillArc(150, 50, 180, 80, 0.0f, 270.0f);
  drawer.SetColor(16);
  // The last point repeats the first to close the outline, and the count of 4 includes it.
  const ZEKPoint triangle[] = {{80, 200}, {50, 220}, {80, 240}, {80, 200}};
  drawer.DrawPolygon(triangle, 4);
}

void DrawTexts(ZEKDrawer& drawer) {
  drawer.SetColor(ZEKColors::kBlack);
  drawer.DrawTextInRect("A line of text far too long for its rectangle", {90, 10, 106, 150}, 0);

  // One rectangle serves the fill, the sunken frame and the text, so the three stay aligned. The
  // fill comes first, as it would cover the other two.
  const ZEKRect label{90, 160, 106, 300};
  drawer.SetColor(11);
  drawer.FillRect(label);
  drawer.DrawSunkenRect(label);
  drawer.SetColor(16);
  drawer.DrawTextInRect("centred", label, 1);

  drawer.SetColor(ZEKColors::kBlack);
  drawer.DrawTextWrapped({114, 10, 190, 296},
                         "The drawer wraps this paragraph at the spaces between its words, so "
                         "that each line fits the width of the rectangle it was given.");
}

// Clears the content and draws the dialog's own items, then the sample drawing over them.
void DrawGallery(ZEKDialogRef dialogRef, ZEKDrawerRef drawerRef) {
  // An error ends this drawing with a printed line and does not travel back through the dialog
  // code that called the procedure.
  try {
    // The cast is unchecked: it relies on the verified reference being a DialogAdapter, which
    // leads to the dialog itself.
    ZEKDialog* dialog =
        static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(dialogRef))->GetDialog();
    ZEKDrawer* drawer = ZEKSpace::VerifyDrawerRef<ZEKDrawer>(drawerRef);
    drawer->Clear();
    dialog->DefaultDraw(drawer);
    DrawShapes(*drawer);
    DrawTexts(*drawer);
  } catch (const Tessel::KXErrException& e) {
    std::printf("  draw procedure: error %d\n", e.Code());
  }
}

// The result points into the caller's vector, so that vector has to outlive it and stay unchanged.
// Null means the window is not in the list.
const sim::WindowInfo* FindWindow(const std::vector<sim::WindowInfo>& windows, WindowRef window) {
  for (const sim::WindowInfo& info : windows) {
    if (info.ref == window) return &info;
  }
  return nullptr;
}

// Shows the dialog, draws it through its update, writes its window and prints the line.
bool Photograph(ZEKDialog& dialog, const GalleryStyle& style, const std::filesystem::path& out) {
  // The procedure and the size are set before the dialog is shown, so the update below draws the
  // gallery at its final size.
  dialog.SetDrawProc(&DrawGallery);
  dialog.Size(kWidth, kHeight);
  dialog.Show(true);
  dialog.Invalidate();
  dialog.Update();

  WindowRef window = dialog.GetWindowRef();
  const std::vector<sim::WindowInfo> windows = sim::Windows();
  const sim::WindowInfo* info = FindWindow(windows, window);
  // A window that is absent or hidden ends here, before a snapshot is taken or a file written.
  if (info == nullptr || !info->visible) {
    std::printf("  style %d: the window is not shown\n", style.style);
    return false;
  }
  const sim::Image image = sim::SnapshotWindow(window);
  const std::filesystem::path path = out / (std::string(style.name) + ".png");
  const std::size_t bytes = WritePng(image, path);
  const Rect& s = info->structure;
  std::printf("  style %d  %-18s class %-13s structure {%d, %d, %d, %d}  %s %dx%d, %zu bytes%s\n",
              style.style, style.name, WindowClassName(info->cls), s.top, s.left, s.bottom, s.right,
              path.c_str(), image.width, image.height, bytes, bytes != 0 ? "" : " (not written)");
  // A byte count of 0 means the picture was not written, and fails this style.
  return bytes != 0;
}

}  // namespace

bool RunDialogGallery(kxhost::Host& host, KXPluginRef dialogManager) {
  const KXErr started = host.ZEKStarted(dialogManager);
  // The dialogs need a plug-in to belong to. This one runs in-process and answers 0 to every
  // message.
  const KXPluginRef client =
      host.AddPlugin({"Gallery", "Gallery.plugin"},
                     [](const char*, const char*, KXMessageData*) -> KXErr { return 0; });
  std::printf("\ndialog gallery (\"ZEK Started\": %d), windows written to out/\n", started);

  const std::filesystem::path out = "out";
  std::error_code error;
  std::filesystem::create_directories(out, error);
  // With the error code given, a failed directory is not thrown but remembered here. The styles
  // are still played, and the run ends false.
  bool ok = !error;
  for (const GalleryStyle& style : kStyles) {
    ZEKDialog* dialog = nullptr;
    try {
      dialog = ZEKDialog::Create(client, style.name, 0, style.style, {}, 0, 0);
    } catch (const Tessel::KXErrException& e) {
      std::printf("  style %d: not made, error %d\n", style.style, e.Code());
      ok = false;
      continue;
    }
    // Photograph stands left of the &&, so it runs even when an earlier style has failed.
    ok = Photograph(*dialog, style, out) && ok;
    dialog->Destroy();
  }
  std::printf("  platform misuses: %zu\n", sim::Misuses().size());
  return ok && sim::Misuses().empty();
}
