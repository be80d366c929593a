/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Run Pictures"
   by its host, it runs a dialog of pictures: three picture radio buttons and a text radio button
   in one radio group, a picture check box, a dial, a slider, a picture static that shows the
   client's own PNG icon, and one that shows an image the client paints pixel by pixel. The radio
   buttons' pictures are painted images too, each wrapped in an icon. The client prints every
   notifier its items heard with the item's value and, when the run ends, every value, whether
   the radio group holds the buttons, and the result. */
#include <stdint.h>
#include <stdio.h>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKIconSuite.h>
#include <zek/ZEKImageSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>
#include <zek/ZEKRadioGroupSuite.h>

#include "ClientDialog.h"
#include "ClientPlugin.h"
#include "PicturesIcon.h"

enum {
  kOK = 1,
  kCancel = 2,
  kRed = 3,
  kGreen = 4,
  kBlue = 5,
  kNone = 6,
  kSun = 7,
  kDial = 8,
  kSlider = 9,
  kSunStatic = 10,
  kPainted = 11,
  kLastItem = kPainted
};
/* The client's PNG icon in the "ZEK PNG Icons" store: its key and the resource id items name. */
static const char kPNGIcons[] = "ZEK PNG Icons";
static const int32_t kPNGIconsVersion = 1;
static const int32_t kSunPictureID = 300;
/* The sizes of the painted pictures: the radio buttons' discs and the static's colour field. */
enum { kDiscSize = 24, kFieldSize = 32 };
/* The dial turns a quarter of the way round its dead zone: 0 (3 o'clock) to 270 (6 o'clock). */
static const float kDialMin = 0.0f;
static const float kDialMax = 270.0f;
static const float kDialStart = 45.0f;
static const float kSliderMin = 0.0f;
static const float kSliderMax = 100.0f;
static const float kSliderStart = 50.0f;

static struct {
  const ZEKDialogSuite9* dialogs;
  const ZEKItemSuite10* items;
  const ZEKNotifierSuite2* notifiers;
  const ZEKIconSuite2* icons;
  const ZEKImageSuite2* images;
  const ZEKRadioGroupSuite1* radios;
  const ZEKCustomResourceSuite3* resources;
} suites;
static KXPluginRef self;
/* The run's radio group, made with the dialog and destroyed with it. */
static ZEKRadioGroupRef group;

static const ClientSuite kHeld[] = {
    {ZEK_DIALOG_SUITE, 9, (const void**)&suites.dialogs},
    {ZEK_ITEM_SUITE, 10, (const void**)&suites.items},
    {ZEK_NOTIFIER_SUITE, 2, (const void**)&suites.notifiers},
    {ZEK_ICON_SUITE, 2, (const void**)&suites.icons},
    {ZEK_IMAGE_SUITE, 2, (const void**)&suites.images},
    {ZEK_RADIO_GROUP_SUITE, 1, (const void**)&suites.radios},
    {ZEK_CUSTOM_RESOURCE_SUITE, 3, (const void**)&suites.resources},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

/* What the transcript calls each item, by id. */
static const char* const kLabels[kLastItem + 1] = {"",
                                                   "OK",
                                                   "Cancel",
                                                   "red radio",
                                                   "green radio",
                                                   "blue radio",
                                                   "\"None\" radio",
                                                   "sun check box",
                                                   "dial",
                                                   "slider",
                                                   "sun static",
                                                   "painted static"};

static const ClientItemRow kItems[] = {
    {kRed, "ZEK Picture Radio Button Type", "", {12, 12, 44, 44}},
    {kGreen, "ZEK Picture Radio Button Type", "", {12, 52, 44, 84}},
    {kBlue, "ZEK Picture Radio Button Type", "", {12, 92, 44, 124}},
    {kNone, "ZEK Text Radio Button Type", "None", {20, 136, 36, 196}},
    {kSun, "ZEK Picture Check Box Button Type", "", {56, 12, 88, 44}},
    {kSunStatic, "ZEK Picture Static Type", "", {56, 52, 88, 84}},
    {kPainted, "ZEK Picture Static Type", "", {56, 92, 88, 124}},
    {kDial, "ZEK Dial Type", "", {100, 12, 132, 44}},
    {kSlider, "ZEK Slider Type", "", {116, 76, 132, 187}},
    {kCancel, "ZEK Text Push Button Type", "Cancel", {168, 140, 188, 212}},
    {kOK, "ZEK Text Push Button Type", "OK", {168, 220, 188, 292}},
};
enum { kItemCount = sizeof kItems / sizeof kItems[0] };

/* The colour of one pixel of a painted picture of the size, from the paint's tint. */
typedef ZEKRGBColor (*PixelPaint)(int32_t h, int32_t v, int32_t size, const ZEKRGBColor* tint);

/* A disc of the tint, lit from the top left, on white. */
static ZEKRGBColor PaintDisc(int32_t h, int32_t v, int32_t size, const ZEKRGBColor* tint) {
  const int32_t radius = size / 2 - 1;
  const int32_t dh = 2 * h + 1 - size;
  const int32_t dv = 2 * v + 1 - size;
  const ZEKRGBColor white = {0xFFFF, 0xFFFF, 0xFFFF};
  ZEKRGBColor color = *tint;
  uint32_t light;
  if (dh * dh + dv * dv > 4 * radius * radius) return white;
  /* Up to a third brighter towards the top left corner. */
  light = (uint32_t)(2 * size - h - v) * 0x5555u / (uint32_t)(2 * size);
  color.red = (uint16_t)(color.red + (0xFFFFu - color.red) * light / 0xFFFFu);
  color.green = (uint16_t)(color.green + (0xFFFFu - color.green) * light / 0xFFFFu);
  color.blue = (uint16_t)(color.blue + (0xFFFFu - color.blue) * light / 0xFFFFu);
  return color;
}

/* Red grows to the right and green downwards over the tint's blue. */
static ZEKRGBColor PaintField(int32_t h, int32_t v, int32_t size, const ZEKRGBColor* tint) {
  ZEKRGBColor color;
  color.red = (uint16_t)(h * 0xFFFF / (size - 1));
  color.green = (uint16_t)(v * 0xFFFF / (size - 1));
  color.blue = tint->blue;
  return color;
}

/* A square image of the size painted pixel by pixel, wrapped in an icon that owns it; null when
   the image or the icon is not made or a pixel is refused. The image is the screen's kind, which
   the platform copies into the window. */
static ZEKIconRef PaintIcon(int32_t size, PixelPaint paint, const ZEKRGBColor* tint) {
  const ZEKImageRef image = suites.images->CreateScreenCompatible(size, size, 0);
  ZEKIconRef icon;
  ZEKPoint point;
  if (image == NULL) return NULL;
  for (point.v = 0; point.v < size; ++point.v) {
    for (point.h = 0; point.h < size; ++point.h) {
      const ZEKRGBColor color = paint(point.h, point.v, size, tint);
      if (suites.images->SetPixel(image, &point, &color) != 0) {
        suites.images->Destroy(image);
        return NULL;
      }
    }
  }
  icon = suites.icons->WrapImage(image);
  if (icon == NULL) suites.images->Destroy(image);
  return icon;
}

/* Gives the item the icon as its picture; the item owns it from then on. */
static KXErr SetPaintedPicture(ZEKItemRef item, ZEKIconRef icon) {
  if (icon == NULL) return (KXErr)KX_FOURCC('!', 'P', 'i', 'c');
  suites.items->SetPicture(item, icon);
  if (suites.items->GetPicture(item) == icon) return 0;
  suites.icons->Destroy(icon);
  return (KXErr)KX_FOURCC('!', 'P', 'i', 'c');
}

static const char* LabelOf(ZEKItemRef item) {
  const int32_t id = suites.items->GetID(item);
  return id > 0 && id <= kLastItem ? kLabels[id] : "item";
}

/* Every picture item's notify procedure: what it heard with its value, then the default. */
static void NoteItem(ZEKItemRef item, ZEKNotifierRef notifier) {
  char type[64];
  suites.notifiers->GetNotifierType(notifier, type, sizeof type);
  printf("  %s told \"%s\", value %g\n", LabelOf(item), type,
         (double)suites.items->GetFloatValue(item));
  suites.items->DefaultNotify(item, notifier);
}

static void SetRange(ZEKItemRef item, float min, float max, float value) {
  suites.items->SetFloatMin(item, min);
  suites.items->SetFloatMax(item, max);
  suites.items->SetFloatValue(item, value);
}

static KXErr FillPicturesItem(ZEKItemRef item, int32_t id) {
  static const ZEKRGBColor kTints[] = {{0xD000, 0x1000, 0x1000},  /* red */
                                       {0x1000, 0xA000, 0x1000},  /* green */
                                       {0x1000, 0x3000, 0xD000}}; /* blue */
  static const ZEKRGBColor kFieldBlue = {0, 0, 0x8000};
  if (id == kOK || id == kCancel) return 0;
  suites.items->SetNotifyProc(item, NoteItem);
  switch (id) {
    case kRed:
    case kGreen:
    case kBlue:
      return SetPaintedPicture(item, PaintIcon(kDiscSize, PaintDisc, &kTints[id - kRed]));
    case kSun:
    case kSunStatic:
      suites.items->SetPictureID(item, kSunPictureID, NULL);
      return 0;
    case kPainted:
      return SetPaintedPicture(item, PaintIcon(kFieldSize, PaintField, &kFieldBlue));
    case kDial:
      SetRange(item, kDialMin, kDialMax, kDialStart);
      return 0;
    case kSlider:
      SetRange(item, kSliderMin, kSliderMax, kSliderStart);
      return 0;
    default:
      return 0;
  }
}

/* The four radio buttons join one group, whatever their places in the item order; the red one
   starts on. */
static KXErr GroupRadioButtons(ZEKDialogRef dialog) {
  int32_t id;
  KXErr error = suites.radios->Create(dialog, &group);
  for (id = kRed; error == 0 && id <= kNone; ++id)
    error = suites.radios->AddItem(group, suites.dialogs->GetItem(dialog, id));
  if (error == 0) suites.items->SetBooleanValue(suites.dialogs->GetItem(dialog, kRed), 1);
  return error;
}

static KXErr BuildPictures(ZEKDialogRef dialog) {
  KXErr error;
  suites.dialogs->SetText(dialog, "Pictures");
  suites.dialogs->Size(dialog, 304, 200);
  suites.dialogs->SetDefaultItemID(dialog, kOK);
  suites.dialogs->SetCancelItemID(dialog, kCancel);
  error =
      CreateClientItems(suites.dialogs, suites.items, dialog, kItems, kItemCount, FillPicturesItem);
  if (error == 0) error = GroupRadioButtons(dialog);
  printf("  init: %s\n", error == 0 ? "items made, radio buttons grouped" : "failed");
  return error;
}

/* Every value when the run ended, and whether each radio button is in the run's group. */
static void PrintOutcome(ZEKDialogRef dialog) {
  int32_t id;
  for (id = kRed; id <= kLastItem; ++id) {
    const ZEKItemRef item = suites.dialogs->GetItem(dialog, id);
    ZEKRadioGroupRef itemGroup = NULL;
    printf("  %s %g", LabelOf(item), (double)suites.items->GetFloatValue(item));
    if (suites.radios->GetItemRadioGroup(item, &itemGroup) == 0 && itemGroup != NULL)
      printf(itemGroup == group ? ", in the group" : ", in another group");
    printf("\n");
  }
}

static const ClientModalRun kRun = {"Pictures", BuildPictures, 0, PrintOutcome, kOK, kCancel};

/* The PNG icon stays in the store only while the dialog runs. */
static KXErr RunPictures(void) {
  KXErr error = suites.resources->StoreResourceData(kPNGIcons, kPNGIconsVersion, (uintptr_t)self,
                                                    (uint32_t)kSunPictureID, kPicturesIconPNG,
                                                    (uint32_t)kPicturesIconPNGSize);
  if (error != 0) return error;
  group = NULL;
  error = RunClientDialog(suites.dialogs, self, &kRun);
  suites.resources->RemoveResourceData(kPNGIcons, kPNGIconsVersion, (uintptr_t)self,
                                       (uint32_t)kSunPictureID);
  return error;
}

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  return HandleRunClientMessage(caller, selector, message, &self, kHeld, kHeldCount, "Run Pictures",
                                RunPictures);
}
