// The demo host: loads the dialog manager into the replacement host, plays the host's lifecycle
// messages and prints what each answered and what the host gave and recorded; then runs the
// system in-process in a second host to print the global context as the plug-in holds it (the
// theme image names and unit names live only there), to draw a gallery of dialogs into out/ and to
// play a window of the system's own toolkit; last, loads each C client module beside the dialog
// manager and plays its preferences dialog and its toolkit window from scripted input, and the
// toolkit preferences dialog that the reader client's dialog resource fills, and the tree
// client's tree dialog, and the palettes client's palettes grouped and restored. Each part ends
// with its balance report.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <kxhost/Host.h>
#include <sim/sim.h>

#include "DialogGallery.h"
#include "FindSession.h"
#include "FruitSession.h"
#include "PalettesSession.h"
#include "PicturesSession.h"
#include "PopupsSession.h"
#include "PrefsSession.h"
#include "RYXPrefsSession.h"
#include "ServicesSession.h"
#include "ToolkitSuitesSession.h"
#include "ToolkitWindowSession.h"
#include "TreeSession.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"
#include "suites/PluginEntry.h"

namespace {

const kxhost::PluginConfig kDialogManager{"ZEK Dialog Manager", "ZEKDialogs.bundle"};
constexpr const char* kHostString = "Brisela 2 demo host";
constexpr uint32_t kOptions = 0x0000000B;

// A code as the host's developers read it: four printable characters, else the number.
std::string FormatCode(uint64_t value) {
  if (value == 0) return "0";
  if (value <= 0xFFFFFFFFu) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
      const auto c = static_cast<unsigned char>(value >> shift);
      if (!std::isprint(c)) {
        text.clear();
        break;
      }
      text += static_cast<char>(c);
    }
    if (!text.empty()) return "'" + text + "'";
  }
  char number[32];
  std::snprintf(number, sizeof number, "0x%llX", static_cast<unsigned long long>(value));
  return number;
}

std::string FormatResult(KXErr result) {
  return result < 0 ? std::to_string(result) : FormatCode(static_cast<uint32_t>(result));
}

// What the demo host gives through "ZEK Host Init Suite".
void ConfigureHost(kxhost::Host& host) {
  host.HostInit().options = kOptions;
  host.HostInit().hostString = kHostString;
}

bool PrintBalance(const char* title, const kxhost::Host& host) {
  std::printf("\n%s\n", title);
  std::printf("  live host blocks: %zu\n", host.Allocations().size());
  std::printf("  unbalanced host counts: %zu\n", host.Balance().size());
  for (const kxhost::Imbalance& row : host.Balance()) {
    std::printf("    %s %s %d: %d\n", row.what.c_str(), row.name.c_str(), row.version, row.count);
  }
  std::printf("  violations: %zu\n", host.Violations().size());
  for (const kxhost::Violation& violation : host.Violations()) {
    std::printf("    %s: %s\n", kxhost::ToString(violation.kind), violation.detail.c_str());
  }
  return host.Violations().empty() && host.Balance().empty() && host.Allocations().empty();
}

// Each distinct request once, in first-seen order, with how often it was made: a suite acquired
// on every call would otherwise fill the report.
void PrintSuiteRequests(const kxhost::Host& host, KXPluginRef plugin) {
  struct Group {
    const kxhost::SuiteRequest* first;
    std::size_t count;
  };
  std::vector<Group> groups;
  for (const kxhost::SuiteRequest& request : host.SuiteRequests()) {
    if (request.plugin != plugin) continue;
    const auto same = std::find_if(groups.begin(), groups.end(), [&request](const Group& group) {
      return group.first->name == request.name && group.first->version == request.version &&
             group.first->result == request.result;
    });
    if (same != groups.end()) {
      ++same->count;
    } else {
      groups.push_back({&request, 1});
    }
  }
  std::printf("  suites asked for:\n");
  for (const Group& group : groups) {
    std::printf("    %-38s %4d x%-3zu -> %s\n", group.first->name.c_str(), group.first->version,
                group.count, FormatResult(group.first->result).c_str());
  }
}

// The built module, as a host sees it: answers, the globals word, what it asked of the host.
bool RunModule(const char* pluginPath) {
  sim::Reset();
  kxhost::Host host;
  ConfigureHost(host);
  const KXPluginRef zek = host.LoadPlugin(pluginPath, kDialogManager);
  std::printf("loaded %s\n\n", pluginPath);

  struct Step {
    const char* caller;
    const char* selector;
    KXErr (kxhost::Host::*send)(KXPluginRef);
  };
  const Step steps[] = {
      {"KX Interface", "Startup", &kxhost::Host::Startup},
      {"ZEK Host", "ZEK Started", &kxhost::Host::ZEKStarted},
      {"KX Interface", "About", &kxhost::Host::About},
      {"ZEK Host", "ZEK Ending", &kxhost::Host::ZEKEnding},
      {"KX Access", "Unload", &kxhost::Host::Unload},
      {"KX Access", "Reload", &kxhost::Host::Reload},
      {"KX Interface", "Shutdown", &kxhost::Host::Shutdown},
  };
  std::printf("%-14s %-12s %-8s %s\n", "caller", "selector", "result", "globals");
  for (const Step& step : steps) {
    const KXErr result = (host.*step.send)(zek);
    std::printf("%-14s %-12s %-8s %s\n", step.caller, step.selector, FormatResult(result).c_str(),
                FormatCode(host.Globals(zek)).c_str());
  }

  std::printf("\nwhat the host gave and saw\n");
  std::printf("  options given: 0x%X, host string given: \"%s\"\n", kOptions, kHostString);
  for (const kxhost::HostCall call :
       {kxhost::HostCall::kGetHostPortProcs, kxhost::HostCall::kGetHostString,
        kxhost::HostCall::kGetHostRecord, kxhost::HostCall::kGetOptions,
        kxhost::HostCall::kGetScreenRectProc, kxhost::HostCall::kGetWindowLayerProc,
        kxhost::HostCall::kGetHostEventProc, kxhost::HostCall::kGetIndexString,
        kxhost::HostCall::kGetIndexStringUnicode}) {
    std::printf("  %-22s called %llu times\n", kxhost::ToString(call),
                static_cast<unsigned long long>(host.Calls(call)));
  }
  PrintSuiteRequests(host, zek);
  std::printf("  published suite versions: %zu\n", host.Registrations().size());
  const bool balanced = PrintBalance("module balance after shutdown", host);
  host.UnloadLibrary(zek);
  return balanced;
}

std::vector<std::string> ThemeNames(const ZEKContext& context) {
  std::vector<std::string> names;
  for (int32_t index = 0; index < ZEKThemeImages::kCount; ++index) {
    const ZEKPictureName& image = *context.GetThemeImages().Get(index);
    names.push_back(image.GetID() != 0 ? "resource " + std::to_string(image.GetID())
                                       : image.GetName());
  }
  return names;
}

// The system linked into the demo, so the context it makes can be read directly.
bool RunInProcess() {
  sim::Reset();
  kxhost::Host host;
  ConfigureHost(host);
  const KXPluginRef zek = host.AddPlugin(kDialogManager, &ZEKPluginMain);
  const KXErr started = host.Startup(zek);
  ZEKContext* context = ZEKContext::Get();
  std::printf("\n\nin-process start-up: %s\n", FormatResult(started).c_str());
  if (context == nullptr) return false;

  ZEKString hostString, languageCode;
  context->GetHostString(hostString);
  context->GetLanguageCode(languageCode);
  std::printf("context as the plug-in holds it\n");
  std::printf("  options: 0x%X\n", context->GetOptions());
  std::printf("  host string: \"%s\"\n", hostString.NarrowData());
  std::printf("  system version: 0x%X, language code: %s, decimal separator: '%c'\n",
              context->GetSystemVersion(), languageCode.NarrowData(),
              context->GetDecimalSeparator());
  std::printf("  appearance flag: %d\n", context->GetAppearanceFlag() ? 1 : 0);

  const std::vector<std::string> blue = ThemeNames(*context);
  sim::SetAppearance(sim::Appearance::Graphite);
  const OSErr themeEvent = sim::SendAppleEvent(kx::FourCC("appr"), kx::FourCC("thme"));
  const std::vector<std::string> graphite = ThemeNames(*context);
  std::printf("\ntheme images (graphite after the theme-change Apple event, answer %d)\n",
              themeEvent);
  std::printf("  %-5s %-32s %s\n", "index", "blue", "graphite");
  for (size_t index = 0; index < blue.size(); ++index) {
    std::printf("  %-5zu %-32s %s\n", index, blue[index].c_str(),
                graphite[index] == blue[index] ? "(same)" : graphite[index].c_str());
  }

  std::printf("\nunit names (longest first where names begin alike)\n");
  if (const ZEKUnitName* names = context->GetUnitNameTable()) {
    for (const ZEKUnitName* entry = names; entry->name != nullptr; ++entry) {
      std::string shown;
      for (const char* c = entry->name; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        shown += std::isprint(byte) ? std::string(1, *c) : std::string(hex);
      }
      std::printf("  %-14s units %d\n", shown.c_str(), entry->unit);
    }
  }

  const bool gallery = RunDialogGallery(host, zek);
  // Before the shutdown: the context's termination disables toolkit dispatch for good.
  std::printf("\n");
  const bool toolkit = RunToolkitWindowSession();

  const KXErr shutdown = host.Shutdown(zek);
  std::printf("\nin-process shutdown: %s\n", FormatResult(shutdown).c_str());
  return PrintBalance("in-process balance after shutdown", host) && gallery && toolkit;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 10) {
    std::fprintf(
        stderr,
        "usage: %s <plug-in module> <preferences client> <toolkit client> <reader "
        "client> <find client> <tree client> <pictures client> <popups client> <palettes client>\n",
        argv[0]);
    return 2;
  }
  try {
    const bool module = RunModule(argv[1]);
    const bool inProcess = RunInProcess();
    std::printf("\n\n");
    const bool prefs = RunPrefsSessions(argv[1], argv[2]);
    std::printf("\n\n");
    const bool suites = RunToolkitSuitesSession(argv[1], argv[3]);
    std::printf("\n\n");
    const bool ryxPrefs = RunRYXPrefsSessions(argv[1], argv[2], argv[4]);
    std::printf("\n\n");
    const bool find = RunFindSessions(argv[1], argv[5]);
    std::printf("\n\n");
    const bool services = RunServicesSession(argv[1], argv[2]);
    std::printf("\n\n");
    const bool fruit = RunFruitSessions(argv[1], argv[2]);
    std::printf("\n\n");
    const bool tree = RunTreeSessions(argv[1], argv[2], argv[6]);
    std::printf("\n\n");
    const bool pictures = RunPicturesSessions(argv[1], argv[7]);
    std::printf("\n\n");
    const bool popups = RunPopupsSessions(argv[1], argv[8]);
    std::printf("\n\n");
    const bool palettes = RunPalettesSessions(argv[1], argv[9]);
    return module && inProcess && prefs && suites && ryxPrefs && find && services && fruit &&
                   tree && pictures && popups && palettes
               ? 0
               : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "demo failed: %s\n", e.what());
    return 1;
  }
}
