// A plug-in's localisation dictionary as any bytes, in the file beside it or in its resource
// fork, and a key to translate through it. Whatever the bytes, the dictionary is read whole and
// zero-ended (the host parses it up to the zero), the key is translated, and no stream,
// localisable string or dictionary format is left behind.
//
// Header: switches (bit 0 the dictionary lies in the fork instead of a file, bit 1 strict short
// reads), a length-prefixed key; the rest is the dictionary.
#include <cstdint>
#include <string>

#include <kxhost/Host.h>
#include <sim/Resources.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "FuzzWorld.h"
#include "frame/GlosaStrings.h"
#include "frame/ZEKPlugin.h"
#include "frame/ZEKString.h"

namespace {

constexpr uint32_t kDictionaryType = kx::FourCC("GDCT");
constexpr ZEKResourceFormatKey kDictionaryKey{"OVGlosa Dictionary Resource", 1};

bool DictionaryFormatListed(kxhost::Host& host, KXPluginRef client) {
  const void* suite = nullptr;
  Require(host.Basic(client)->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, 2, &suite) == 0);
  ZEKResourceFormatRef format = nullptr;
  const KXErr found = static_cast<const ZEKCustomResourceSuite2*>(suite)->LookupFormat(
      "OVGlosa Dictionary", &kDictionaryKey, &format);
  host.Basic(client)->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 2);
  return found == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<FuzzWorld> worlds;
  FuzzWorld& world = worlds.Next();
  kxhost::Host& host = world.host();
  const KXPluginRef client = world.Client();
  FuzzBytes in(data, size);
  const uint8_t switches = in.Byte();
  const std::string key = "$$$/" + in.Take(in.Byte());
  const std::string dictionary = in.Rest();

  ZEKString code;
  world.Context().GetLanguageCode(code);
  const std::string file = std::string("Client.plugin") + code.NarrowData();
  if ((switches & 1) != 0) {
    host.ResourceFile(client).Add(kDictionaryType, 0, {dictionary.begin(), dictionary.end()});
  } else {
    host.Files().Add("", file, dictionary);
  }
  host.SetStrictShortReads((switches & 2) != 0);

  ZEKString text;
  {
    ZEKPlugin message;
    ZEKSpace::LocalizeString(text, ZEKString(key.c_str()), client);
    ZEKSpace::ResetGlosaState();
  }
  Require(host.Glosa().LiveStrings() == 0);
  for (const kxhost::StreamRecord& stream : host.Streams())
    Require(stream.closed);
  Require(!DictionaryFormatListed(host, client));

  if ((switches & 1) != 0) {
    host.ResourceFile(client).Remove(kDictionaryType, 0);
  } else {
    host.Files().Remove("", file);
  }
  world.CheckHost();
  return 0;
}
