/* A client plug-in written in C against the public headers alone. Told "ZEK Demo" "Build Window"
   by its host, it builds a document window of the system's toolkit through the window, pane,
   push-button and check-box suites, with a check box "Wrap" and a push button "Apply", and
   registers a procedure for each control's action events; each call prints its refcon and the
   check box's value read back through its suite. Told "Destroy Window", it destroys the window
   and shows that the destroyed check box's handle is refused. */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <kx/kx_abi.h>
#include <ryx/RYXCheckBoxSuite.h>
#include <ryx/RYXItemSuite.h>
#include <ryx/RYXPaneSuite.h>
#include <ryx/RYXPushButtonSuite.h>
#include <ryx/RYXVisualObjectSuite.h>
#include <ryx/RYXWindowSuite.h>

#include "ClientPlugin.h"

/* The toolkit's action event: a press, a click, a commit. */
enum { kActionKind = 5 };
static const uintptr_t kRefcon = (uintptr_t)0x123456789ABCDEF0u;
/* The window suite's keys, in the order its GetIDs hands them out. */
enum { kContentBounds, kFrameBounds, kModalStyle, kFloatingStyle, kDocumentStyle, kWindowKeys };

struct Suites {
  const RYXWindowSuite3* windows;
  const RYXVisualObjectSuite1* objects;
  const RYXItemSuite3* items;
  const RYXPaneSuite2* panes;
  const RYXPushButtonSuite2* buttons;
  const RYXCheckBoxSuite3* boxes;
};
static struct Suites suites;

struct Window {
  RYXWindowRef window;
  RYXCheckBoxRef wrap;
  RYXPushButtonRef apply;
};
static struct Window built;

/* A result as its four characters, or 0. */
static const char* Code(KXErr result, char text[8]) {
  const uint32_t code = (uint32_t)result;
  if (result == 0) return "0";
  snprintf(text, 8, "'%c%c%c%c'", (char)(code >> 24), (char)(code >> 16), (char)(code >> 8),
           (char)code);
  return text;
}

static void PrintCall(const char* control, uintptr_t refcon) {
  uint32_t value = 0;
  char code[8];
  const KXErr result = suites.boxes->GetValue(built.wrap, &value);
  printf("  client: \"%s\" action procedure, refcon 0x%" PRIXPTR ", \"Wrap\" value ", control,
         refcon);
  if (result == 0) {
    printf("%u\n", (unsigned)value);
  } else {
    printf("unread (%s)\n", Code(result, code));
  }
}

static int32_t OnWrap(RYXEventRef event, uintptr_t refcon) {
  (void)event;
  PrintCall("Wrap", refcon);
  return 0;
}

static int32_t OnApply(RYXEventRef event, uintptr_t refcon) {
  (void)event;
  PrintCall("Apply", refcon);
  return 0;
}

/* Stops at the first call that fails, naming it. */
#define TRY(call)                                                        \
  do {                                                                   \
    const KXErr tried = (call);                                          \
    if (tried != 0) {                                                    \
      char code[8];                                                      \
      printf("  client: %s failed with %s\n", #call, Code(tried, code)); \
      return tried;                                                      \
    }                                                                    \
  } while (0)

static KXErr Listen(RYXItemRef item, RYXEventProc proc) {
  return suites.items->AddEventHandler(item, kActionKind, proc, kRefcon, NULL);
}

static KXErr BuildWindow(void) {
  static const ZEKRect kContent = {60, 40, 180, 320};
  static const ZEKRect kPaneBounds = {10, 10, 110, 270};
  static const ZEKRect kWrapBounds = {16, 16, 34, 160};
  static const ZEKRect kApplyBounds = {64, 170, 84, 250};
  const RYXIdentifier* keys[kWindowKeys];
  RYXVisualObjectRef object;
  RYXItemRef content, paneItem, wrapItem, applyItem;
  RYXPaneRef pane;

  TRY(suites.windows->GetIDs(keys, RYX_ID_SET, sizeof keys));
  TRY(suites.windows->Create(&built.window, keys[kDocumentStyle], 1, 0));
  TRY(suites.windows->SetTitle(built.window, u"Toolkit suites"));
  TRY(suites.windows->ToVisualObject(built.window, &object));
  TRY(suites.objects->SetRect(object, keys[kContentBounds], &kContent));
  TRY(suites.windows->GetContentPane(built.window, &content));
  TRY(suites.panes->Create(content, &kPaneBounds, &pane));
  TRY(suites.panes->ToItem(pane, &paneItem));
  TRY(suites.boxes->Create(paneItem, &kWrapBounds, u"Wrap", &built.wrap));
  TRY(suites.buttons->Create(paneItem, &kApplyBounds, u"Apply", &built.apply));
  TRY(suites.boxes->ToItem(built.wrap, &wrapItem));
  TRY(suites.buttons->ToItem(built.apply, &applyItem));
  TRY(Listen(wrapItem, OnWrap));
  TRY(Listen(applyItem, OnApply));
  TRY(suites.objects->SetVisible(object, 1));
  printf(
      "  client: built a document window with a check box \"Wrap\" and a push button "
      "\"Apply\"\n");
  printf("  client: each has an action procedure with refcon 0x%" PRIXPTR "\n", kRefcon);
  return 0;
}

static KXErr DestroyWindow(void) {
  static const uint32_t kUnread = 0xA5A5A5A5u;
  uint32_t value = kUnread;
  char code[8];
  KXErr result;
  TRY(suites.windows->Destroy(built.window));
  result = suites.boxes->GetValue(built.wrap, &value);
  printf("  client: destroyed the window; the check box's old handle answers %s, %s\n",
         Code(result, code), value == kUnread ? "nothing read" : "a value read");
  memset(&built, 0, sizeof built);
  return 0;
}

static const ClientSuite kHeld[] = {
    {RYX_WINDOW_SUITE, 3, (const void**)&suites.windows},
    {RYX_VISUAL_OBJECT_SUITE, 1, (const void**)&suites.objects},
    {RYX_ITEM_SUITE, 3, (const void**)&suites.items},
    {RYX_PANE_SUITE, 2, (const void**)&suites.panes},
    {RYX_PUSH_BUTTON_SUITE, 2, (const void**)&suites.buttons},
    {RYX_CHECK_BOX_SUITE, 3, (const void**)&suites.boxes},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

__attribute__((visibility("default"))) KXErr PluginMainHandler(const char* caller,
                                                               const char* selector,
                                                               KXMessageData* message) {
  if (!IsReadableMessage(caller, selector, message)) return (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
  if (IsMessage(caller, selector, "KX Interface", "Startup")) {
    return AcquireClientSuites(message->basic, kHeld, kHeldCount);
  }
  if (IsMessage(caller, selector, "KX Interface", "Shutdown")) {
    ReleaseClientSuites(message->basic, kHeld, kHeldCount);
    return 0;
  }
  if (strcmp(caller, "ZEK Demo") == 0 && suites.windows == NULL) {
    return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
  }
  if (IsMessage(caller, selector, "ZEK Demo", "Build Window")) return BuildWindow();
  if (IsMessage(caller, selector, "ZEK Demo", "Destroy Window")) return DestroyWindow();
  return 0;
}
