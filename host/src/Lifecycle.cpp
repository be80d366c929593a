/*
 * Moves plug-ins through their states by sending them lifecycle messages. Run picks the table row
 * for a message, delivers it through Messenger and sets the state that row gives for success or
 * failure. StartAll works in registration order and ShutdownAll in reverse, and both treat the
 * first registered plug-in as the dialog manager, which hears the ZEK messages and is shut down
 * last.
 */
#include "Lifecycle.h"

#include <optional>

#include "Messenger.h"

namespace kxhost {

namespace {

struct Step {
  const char* caller;
  const char* selector;
  // An empty state leaves the plug-in where it was, so a failed Unload does not change a started
  // plug-in.
  std::optional<PluginState> onSuccess;
  std::optional<PluginState> onFailure;
};

// Indexed by LifecycleMessage.
const Step kSteps[] = {
    {"KX Interface", "Startup", PluginState::kStarted, PluginState::kFailed},
    {"KX Interface", "Shutdown", PluginState::kShutDown, PluginState::kShutDown},
    {"KX Interface", "About", {}, {}},
    {"KX Access", "Unload", PluginState::kUnloaded, {}},
    {"KX Access", "Reload", PluginState::kStarted, PluginState::kFailed},
    {"ZEK Host", "ZEK Started", {}, {}},
    {"ZEK Host", "ZEK Ending", {}, {}},
};

// An unloaded plug-in still counts as running because it is owed a Shutdown, which it can get
// after a Reload.
bool Running(const KXPlugin& plugin) {
  return !plugin.cutOff &&
         (plugin.state == PluginState::kStarted || plugin.state == PluginState::kUnloaded);
}

}  // namespace

KXErr Lifecycle::Run(KXPlugin& plugin, LifecycleMessage message) {
  const Step& step = kSteps[static_cast<std::size_t>(message)];
  KXErr result = Messenger(core_).Send(plugin, step.caller, step.selector, nullptr);
  // A plug-in cut off before or during the message keeps its state, whatever the result.
  if (plugin.cutOff) return result;
  const std::optional<PluginState>& next = result == 0 ? step.onSuccess : step.onFailure;
  if (next) plugin.state = *next;
  return result;
}

KXErr Lifecycle::StartAll() {
  std::vector<KXPlugin*> plugins = core_.plugins.All();
  if (plugins.empty()) return 0;
  for (KXPlugin* plugin : plugins) {
    if (plugin->state == PluginState::kStarted || plugin->cutOff) continue;
    // The first failure ends the whole start: later plug-ins get no Startup and the ZEK Started
    // message is not sent.
    if (KXErr failed = Run(*plugin, LifecycleMessage::kStartup)) return failed;
  }
  return Run(*plugins.front(), LifecycleMessage::kZEKStarted);
}

KXErr Lifecycle::ShutdownAll() {
  std::vector<KXPlugin*> plugins = core_.plugins.All();
  if (plugins.empty()) return 0;
  KXErr first = 0;
  // Keeps the first error but lets the remaining shutdown steps run.
  auto note = [&first](KXErr result) {
    if (first == 0) first = result;
  };
  auto shutDown = [&](KXPlugin& plugin) {
    if (!Running(plugin)) return;
    // A good Reload sets kStarted, so the next line sends Shutdown; a failed one sets kFailed and
    // that line is skipped.
    if (plugin.state == PluginState::kUnloaded) note(Run(plugin, LifecycleMessage::kReload));
    if (plugin.state == PluginState::kStarted) note(Run(plugin, LifecycleMessage::kShutdown));
  };
  KXPlugin& dialogManager = *plugins.front();
  if (dialogManager.state == PluginState::kUnloaded && !dialogManager.cutOff)
    note(Run(dialogManager, LifecycleMessage::kReload));
  if (dialogManager.state == PluginState::kStarted && !dialogManager.cutOff)
    note(Run(dialogManager, LifecycleMessage::kZEKEnding));
  // Stops one short of the front: for plug-ins A, B, C it shuts down C, then B, and A follows
  // below.
  for (auto it = plugins.rbegin(); it + 1 != plugins.rend(); ++it)
    shutDown(**it);
  shutDown(dialogManager);
  return first;
}

bool Lifecycle::NeedsShutdown() const {
  for (KXPlugin* plugin : core_.plugins.All())
    if (Running(*plugin)) return true;
  return false;
}

const char* ToString(PluginState state) {
  switch (state) {
    case PluginState::kLoaded:
      return "loaded";
    case PluginState::kStarted:
      return "started";
    case PluginState::kUnloaded:
      return "unloaded";
    case PluginState::kShutDown:
      return "shut down";
    case PluginState::kFailed:
      return "failed";
  }
  return "?";
}

}  // namespace kxhost
