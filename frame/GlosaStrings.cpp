/*
 * Turns localisation keys into the host's translated text, or leaves the key as it is when the
 * host lacks the needed suites. A request first checks availability, then loads the dictionaries
 * of the host's owner and of the plug-in, then makes and resolves a host string and copies its
 * text out. What was learnt from the host is cached in one static state until ResetGlosaState
 * clears it.
 */
#include "frame/GlosaStrings.h"

#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>

#include "frame/ErrorBoundary.h"
#include "frame/GlosaDictionaryResourceFormat.h"
#include "frame/KXErrException.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKString.h"

using Tessel::ThrowIfError;

namespace ZEKSpace {
namespace {

// What this system learnt from the host since it was last started or reloaded.
struct GlosaState {
  std::unordered_set<KXPluginRef> attempted;
  // Empty means the host has not been asked; a held null means it was asked and named no owner, so
  // it is not asked again.
  std::optional<KXPluginRef> owner;
  std::optional<bool> available;
};

GlosaState& State() {
  static GlosaState state;
  return state;
}

// Both are acquired at their first use in a message and given back at its end.
Tessel::Suite<OVGlosaSuite1>& Glosa() {
  static Tessel::Suite<OVGlosaSuite1> suite(OV_GLOSA_SUITE, 1);
  return suite;
}

Tessel::Suite<OVGlosaDictionarySuite1>& Dictionaries() {
  static Tessel::Suite<OVGlosaDictionarySuite1> suite(OV_GLOSA_DICTIONARY_SUITE, 1);
  return suite;
}

// The plug-in whose dictionary holds the host's own texts; null when the host names none.
KXPluginRef DictionaryOwner() {
  GlosaState& state = State();
  if (!state.owner) {
    Tessel::Suite<GlosaHostInitSuite1> init(GLOSA_HOST_INIT_SUITE, 1);
    state.owner = init.IsAvailable() ? init->GetDictionaryOwner() : nullptr;
  }
  return *state.owner;
}

// The host's text of a localisable string, at the length the host gives.
template <typename Char, typename HostChar>
std::basic_string<Char> HostText(OVGlosaString string, uint32_t (*length)(OVGlosaString),
                                 KXErr (*text)(OVGlosaString, HostChar*, uint32_t, uint8_t)) {
  static_assert(sizeof(Char) == sizeof(HostChar));
  // Sized to the text alone: the string object keeps its own terminator, so the host is told to
  // write none.
  std::basic_string<Char> buffer(length(string), Char{});
  constexpr uint8_t kWithoutTerminator = 1;
  ThrowIfError(text(string, reinterpret_cast<HostChar*>(buffer.data()),
                    static_cast<uint32_t>(buffer.size()), kWithoutTerminator));
  return buffer;
}

}  // namespace

GlosaString::~GlosaString() {
  if (string_ != nullptr) (void)Tessel::ReturnErrorCode([this] { ReleaseGlosaString(string_); });
}

bool IsGlosaAvailable() {
  GlosaState& state = State();
  // A negative answer is cached too, so suites that appear later go unnoticed until the state is
  // reset.
  if (!state.available) state.available = Glosa().IsAvailable() && Dictionaries().IsAvailable();
  return *state.available;
}

void LocalizeString(ZEKString& out, const ZEKString& key, KXPluginRef plugin) {
  if (!IsGlosaAvailable()) {
    out = key;
    return;
  }
  EnsureGlosaDictionaries(plugin);
  GlosaString string;
  MakeGlosaString(string, key.NarrowData(), plugin);
  // The key has had its last use here, which is what lets out be the same object.
  GlosaStringToZEKString(string.Get(), out);
}

// With a null buffer only the length is reported. Because *length is the capacity on entry and the
// text length on return, a caller must set it again before each call that copies.
bool GetLocalizedCString(const ZEKString& key, KXPluginRef plugin, char* buffer, uint32_t* length) {
  if (length == nullptr || !IsGlosaAvailable()) return false;
  EnsureGlosaDictionaries(plugin);
  GlosaString string;
  MakeGlosaString(string, key.NarrowData(), plugin);
  constexpr uint8_t kWithTerminator = 0;
  if (buffer != nullptr)
    ThrowIfError(Glosa()->Text8(string.Get(), buffer, *length, kWithTerminator));
  *length = Glosa()->Length8(string.Get());
  return true;
}

void GlosaStringToZEKString(OVGlosaString string, ZEKString& out) {
  if (ZEKString::HasUnicodeSuite()) {
    out.SetUnicode(HostText<char16_t>(string, Glosa()->Length16, Glosa()->Text16).c_str());
  } else {
    out.SetText(HostText<char>(string, Glosa()->Length8, Glosa()->Text8).c_str(),
                ZEKString::DefaultScript());
  }
}

void MakeGlosaString(GlosaString& out, const char* key, KXPluginRef plugin) {
  OVGlosaString made = nullptr;
  ThrowIfError(Dictionaries()->MakeString(plugin, key, &made));
  // Handed to the holder before Resolve, so that a throw there still releases the string. A string
  // already in the holder would be overwritten without release.
  out.string_ = made;
  ThrowIfError(Glosa()->Resolve(made));
}

void ReleaseGlosaString(OVGlosaString string) {
  ThrowIfError(Glosa()->Release(string));
}

void EnsureGlosaDictionaries(KXPluginRef plugin) {
  const KXPluginRef owner = DictionaryOwner();
  // A null owner needs no check here, since LoadGlosaDictionary ignores it.
  if (owner != plugin) LoadGlosaDictionary(owner);
  LoadGlosaDictionary(plugin);
}

void LoadGlosaDictionary(KXPluginRef plugin) {
  GlosaState& state = State();
  if (plugin == nullptr || state.attempted.contains(plugin)) return;
  // Must come before the insertion below, or a request made too early would count as the plug-in's
  // one attempt.
  if (!GlosaDictionaryResourceFormat::CanRead()) return;
  (void)Tessel::ReturnErrorCode([&] {
    // The object lives only inside this block, so the stream is closed and the data freed once the
    // host has been given the dictionary.
    GlosaDictionaryResourceFormat dictionary(plugin, 0, nullptr);
    ThrowIfError(Dictionaries()->GiveDictionary(plugin, dictionary.Data()));
  });
  // Reached after a failure as well, so a plug-in without a dictionary does not cost a resource
  // lookup at every translation.
  state.attempted.insert(plugin);
}

void ResetGlosaState() {
  State() = GlosaState{};
}

bool StartsWithLocalizationPrefix(const char* text) {
  // The comparison stops at a terminator, so a shorter text such as "$$" is simply no match.
  return text != nullptr && std::strncmp(text, "$$$", 3) == 0;
}

}  // namespace ZEKSpace
