// The demo host: loads the dialog manager into the replacement host, plays the host's lifecycle
// messages and prints what each answered, then the balance report.
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>

#include <kxhost/Host.h>

namespace {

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

int Run(const char* pluginPath) {
  kxhost::Host host;
  const KXPluginRef zek = host.LoadPlugin(pluginPath, {"ZEK Dialog Manager", "ZEKDialogs.bundle"});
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

  std::printf("\npublished suite versions: %zu\n", host.Registrations().size());
  std::printf("live host blocks: %zu\n", host.Allocations().size());
  std::printf("unbalanced host counts: %zu\n", host.Balance().size());
  for (const kxhost::Imbalance& row : host.Balance()) {
    std::printf("  %s %s %d: %d\n", row.what.c_str(), row.name.c_str(), row.version, row.count);
  }
  std::printf("violations: %zu\n", host.Violations().size());
  for (const kxhost::Violation& violation : host.Violations()) {
    std::printf("  %s: %s\n", kxhost::ToString(violation.kind), violation.detail.c_str());
  }
  host.UnloadLibrary(zek);
  return host.Violations().empty() && host.Balance().empty() && host.Allocations().empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <plug-in module>\n", argv[0]);
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "demo failed: %s\n", e.what());
    return 1;
  }
}
