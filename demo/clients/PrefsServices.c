/*
 * Runs small, separate steps against the basic and window suites and prints what came back.
 * RunServicesStep looks the selector up in kSteps and calls the function found there, which takes
 * no arguments and reaches the suites through the shared struct. The steps stand alone but for the
 * window pair: ShowServicesWindow stores the window that DisposeServicesWindow later disposes of,
 * so showing has to come first.
 */
#include "PrefsServices.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <zek/ZEKBasicSuite.h>
#include <zek/ZEKWindowSuite.h>

#include "ClientPlugin.h"

/* A document window with a close box, resizable. */
enum { kDocumentKind = 100 };
/* GetFrontWindow's selector for the front window that does not float. */
enum { kFrontNonFloating = 100 };
static const uintptr_t kWindowRefCon = (uintptr_t)0x5E41CE5u;

struct Suites {
  const ZEKBasicSuite8* basic;
  const ZEKWindowSuite1* windows;
};
static struct Suites suites;
static struct OpaqueWindowPtr* window;

static const ClientSuite kHeld[] = {
    {ZEK_BASIC_SUITE, 8, (const void**)&suites.basic},
    {ZEK_WINDOW_SUITE, 1, (const void**)&suites.windows},
};
enum { kHeldCount = sizeof kHeld / sizeof kHeld[0] };

static const char* TrueOrFalse(ZEKBool answer) {
  return answer ? "true" : "false";
}

static KXErr WarnOfRounding(void) {
  static const char kMessage[] = "The grid spacing was rounded to whole millimetres.";
  printf("  client: WarningAlert(\"%s\")\n", kMessage);
  suites.basic->WarningAlert(kMessage);
  return 0;
}

/* The first text names the second button, the third the first; the next alert alone has them. */
static KXErr AskToSave(void) {
  static const char kQuestion[] = "Save the grid settings as the defaults?";
  ZEKBool yes;
  printf("  client: SetAlertButtonText(\"Don't Save\", NULL, \"Save\")\n");
  /* No other alert may come between this call and YesNoAlert, or it would take the button texts. */
  suites.basic->SetAlertButtonText("Don't Save", NULL, "Save");
  yes = suites.basic->YesNoAlert(kQuestion);
  printf("  client: YesNoAlert(\"%s\") answered %s\n", kQuestion, TrueOrFalse(yes));
  return 0;
}

static KXErr OpenGridFile(void) {
  static const uint32_t kTypes[] = {KX_FOURCC('T', 'E', 'X', 'T')};
  static const char kExtensions[] = ".jpg,.gz";
  /* The filter keeps its extensions in itself, after the type count. */
  union {
    /* The nine bytes of kExtensions, terminator included, need room that the filter type alone may
       not have. The union with a larger byte array gives that room and keeps the filter's
       alignment. */
    ZEKFileFilter filter;
    char bytes[sizeof(ZEKFileFilter) + sizeof kExtensions];
  } storage;
  ZEKFileSpec file;
  ZEKBool chosen;
  memset(&storage, 0, sizeof storage);
  memset(&file, 0, sizeof file);
  storage.filter.types = kTypes;
  storage.filter.count = 1;
  memcpy(storage.filter.extensions, kExtensions, sizeof kExtensions);
  chosen = suites.basic->GetFileDialog("Open a grid file", &storage.filter, NULL, NULL, &file);
  printf("  client: GetFileDialog with the types ['TEXT'] and the extensions \"%s\" answered %s",
         kExtensions, TrueOrFalse(chosen));
  if (chosen) {
    /* The name starts with a length byte and its text follows at name + 1. The length is capped at
       the array size less one: in a 64-byte array, a length byte of 200 would print at most 63
       characters. */
    const int length = file.name[0] < sizeof file.name ? file.name[0] : (int)sizeof file.name - 1;
    printf(", file \"%.*s\"", length, (const char*)file.name + 1);
  }
  printf("\n");
  return 0;
}

static void PrintColor(const ZEKRGBColor* color) {
  printf("{0x%04X, 0x%04X, 0x%04X}", color->red, color->green, color->blue);
}

static KXErr PickSwatchColor(void) {
  static const ZEKPoint kWhere = {120, 160};
  static const ZEKRGBColor kGiven = {0x2000, 0x4000, 0x6000};
  /* Starts as black so that the line printed below has defined values even if the call writes no
     colour. */
  ZEKRGBColor chosen = {0, 0, 0};
  const ZEKBool accepted = suites.basic->ChooseColor(kWhere, &kGiven, &chosen);
  printf("  client: ChooseColor at (%d, %d) from ", kWhere.v, kWhere.h);
  PrintColor(&kGiven);
  printf(" answered %s, colour ", TrueOrFalse(accepted));
  PrintColor(&chosen);
  printf("\n");
  return 0;
}

/* "\c" centres the text, "\n" ends a line. */
static KXErr ShowAbout(void) {
  static const char kTitle[] = "About Prefs";
  /* The doubled backslashes keep \c and \n as two characters each, so the suite gets seven
     characters and does the layout itself; printf shows them unexpanded too. */
  static const char kBody[] = "A\\cB\\nC";
  suites.basic->ShowAboutText(kTitle, kBody);
  printf("  client: ShowAboutText(\"%s\", \"%s\") returned\n", kTitle, kBody);
  return 0;
}

static KXErr ShowServicesWindow(void) {
  static const ZEKRect kBounds = {80, 120, 240, 420};
  /* The title carries its length in front, 8 for the letters of Services, which has to change
     along with the text. Splitting the literal ends the hex escape, which would otherwise take in
     a following letter from A to F. */
  static const uint8_t kTitle[] =
      "\x08"
      "Services";
  window = suites.windows->CreateWindow(kDocumentKind, NULL, &kBounds, kTitle, 0, 1, kWindowRefCon);
  if (window == NULL) {
    printf("  client: no window of kind %d\n", kDocumentKind);
    return (KXErr)KX_FOURCC('!', 'W', 'i', 'n');
  }
  suites.windows->ShowWindow(window);
  printf("  client: made a window of kind %d and showed it; the front window is %s\n",
         kDocumentKind,
         suites.windows->GetFrontWindow(kFrontNonFloating) == window ? "it" : "another");
  return 0;
}

static KXErr DisposeServicesWindow(void) {
  struct OpaqueWindowPtr* front;
  suites.windows->DisposeWindow(window);
  window = NULL;
  front = suites.windows->GetFrontWindow(kFrontNonFloating);
  printf("  client: disposed of the window; the front window is %s\n",
         front == NULL ? "none" : "another");
  return 0;
}

struct Step {
  const char* selector;
  KXErr (*run)(void);
};
/* A new step needs its function and a row here: IsServicesStep and RunServicesStep both search
   this table. Selectors match by exact spelling and case. */
static const struct Step kSteps[] = {
    {"Warning Alert", WarnOfRounding},
    {"Yes No Alert", AskToSave},
    {"Open File", OpenGridFile},
    {"Choose Colour", PickSwatchColor},
    {"About Text", ShowAbout},
    {"Show Window", ShowServicesWindow},
    {"Dispose Window", DisposeServicesWindow},
};
enum { kStepCount = sizeof kSteps / sizeof kSteps[0] };

static const struct Step* FindStep(const char* selector) {
  size_t i;
  for (i = 0; i < kStepCount; ++i) {
    if (strcmp(kSteps[i].selector, selector) == 0) return &kSteps[i];
  }
  return NULL;
}

KXErr AcquireServicesSuites(const KXBasicSuite* basic) {
  return AcquireClientSuites(basic, kHeld, kHeldCount);
}

void ReleaseServicesSuites(const KXBasicSuite* basic) {
  ReleaseClientSuites(basic, kHeld, kHeldCount);
}

int IsServicesStep(const char* selector) {
  return FindStep(selector) != NULL;
}

KXErr RunServicesStep(const char* selector) {
  const struct Step* step = FindStep(selector);
  /* Tested before the lookup result, so without the suites an unknown selector gives '!Sui' as
     well, not 'Parm'. */
  if (suites.basic == NULL) return (KXErr)KX_FOURCC('!', 'S', 'u', 'i');
  return step != NULL ? step->run() : (KXErr)KX_FOURCC('P', 'a', 'r', 'm');
}
