// The about boxes: two texts, or a title and a body laid out by its own escapes.
#include "model/dialogs/AboutDialogs.h"
#include "suites/BasicSuite.h"
#include "suites/BasicSuiteEntry.h"

using namespace ZEKSpace;

namespace {

// Null texts are empty.
template <typename Unit>
void ShowAboutDialogOf(uintptr_t value, const Unit* textA, const Unit* textB) noexcept {
  EntryVoid([&] { ShowInternalAboutDialog(value, BasicText(textA), BasicText(textB)); });
}

template <typename Unit>
void ShowAboutTextOf(const Unit* title, const Unit* body) noexcept {
  EntryVoid([&] { ShowAboutTextDialog(BasicText(title), BasicText(body)); });
}

}  // namespace

extern "C" {

void ZEKBasicSuite_ShowAboutDialog(uintptr_t value, const char* textA, const char* textB) {
  ShowAboutDialogOf(value, textA, textB);
}

void ZEKBasicSuite_ShowAboutDialogW(uintptr_t value, const char16_t* textA, const char16_t* textB) {
  ShowAboutDialogOf(value, textA, textB);
}

void ZEKBasicSuite_ShowAboutText(const char* title, const char* body) {
  ShowAboutTextOf(title, body);
}

void ZEKBasicSuite_ShowAboutTextW(const char16_t* title, const char16_t* body) {
  ShowAboutTextOf(title, body);
}

}  // extern "C"
