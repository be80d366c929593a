#include "core/Presence.h"

#include "mac/Appearance.h"
#include "mac/Controls.h"
#include "mac/Drag.h"

// Every presence switch, named after its call (and its sim::Api).
#define CORE_PRESENCE_SWITCHES(SWITCH) \
  SWITCH(ChangeDragBehaviors)          \
  SWITCH(DrawThemeTextBox)             \
  SWITCH(GetControlRegion)             \
  SWITCH(GetThemeDrawingState)         \
  SWITCH(GetThemeTextDimensions)       \
  SWITCH(NormalizeThemeDrawingState)   \
  SWITCH(SetThemeDrawingState)         \
  SWITCH(TruncateThemeText)

namespace core {

namespace {

struct Switch {
  sim::Api api;
  void (*set)(bool available);
};

// The call's own pointer is kept at the first use, before anything could have nulled it.
#define CORE_PRESENCE_SWITCH_ENTRY(name)        \
  Switch{sim::Api::name, [](bool available) {   \
           static const auto call = ::name;     \
           ::name = available ? call : nullptr; \
         }},

const Switch kSwitches[] = {CORE_PRESENCE_SWITCHES(CORE_PRESENCE_SWITCH_ENTRY)};

#undef CORE_PRESENCE_SWITCH_ENTRY

}  // namespace

bool SetPresence(sim::Api api, bool available) {
  for (const Switch& entry : kSwitches) {
    if (entry.api != api) continue;
    entry.set(available);
    return true;
  }
  return false;
}

void RestorePresence() {
  for (const Switch& entry : kSwitches)
    entry.set(true);
}

}  // namespace core
