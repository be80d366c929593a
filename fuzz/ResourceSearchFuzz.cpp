// The custom resource search fed hostile requests: resource names, ids, language codes, format
// extensions, and the names of the files the host lists beside the plug-ins and of the client's
// fork resources. Whatever the input, the search answers found or not found, a found file is one
// of the host's, a stream opened on it is closed again, and the host stays in balance.
//
// Header: switches (bit 0 localised file names, bit 1 delivered on request, bit 2 a resource
// name is given, bit 3 the fork holds the resource), the id (4 bytes), then length-prefixed
// extension, language code and resource name, a file count and that many length-prefixed file
// names.
#include <cstdint>
#include <string>
#include <vector>

#include <kxhost/FileArea.h>
#include <sim/Resources.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "FuzzWorld.h"
#include "frame/ZEKString.h"

namespace {

constexpr const char* kFormat = ZEK_DIALOG_RESOURCE_FORMAT;
constexpr const char* kDescription = "Fuzzed dialogs";
constexpr uint32_t kType = kx::FourCC("ZDlg");

struct SearchWorld : FuzzWorld {
  SearchWorld() {
    const void* suite = nullptr;
    Require(host().Basic(Client())->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3, &suite) == 0);
    suite_ = static_cast<const ZEKCustomResourceSuite3*>(suite);
  }
  ~SearchWorld() { host().Basic(Client())->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3); }

  const ZEKCustomResourceSuite3* suite_ = nullptr;
};

std::string FileName(const ZEKResourceLocation& location) {
  return std::string(reinterpret_cast<const char*>(location.file.name + 1), location.file.name[0]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  return SkipLeakSearchPerInput(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RenewedWorld<SearchWorld> worlds;
  SearchWorld& world = worlds.Next();
  kxhost::Host& host = world.host();
  const KXPluginRef client = world.Client();
  FuzzBytes in(data, size);
  const uint8_t switches = in.Byte();
  const auto id = static_cast<int32_t>(in.U32());
  const std::string extension = in.Take(in.Byte() % 9);
  const std::string language = in.Take(in.Byte() % 48);
  const std::string name = in.Take(in.Byte());
  std::vector<std::string> files;
  for (int count = in.Byte() % 4; count > 0; --count) {
    std::string file = in.Take(in.Byte() % 72);
    // The plug-ins' own files and names already added stay as they are.
    if (!kxhost::FileArea::IsValidName(file) || host.Files().Spec("", file).has_value()) continue;
    host.Files().Add("", file, "data");
    files.push_back(std::move(file));
  }
  const auto forkId = static_cast<SInt16>(id);
  if ((switches & 8) != 0) host.ResourceFile(client).Add(kType, forkId, {1, 2, 3}, name);

  world.Context().SetLanguageCode(ZEKString(language.c_str()));
  const uint32_t flags = ((switches & 1) != 0 ? ZEK_RESOURCE_FORMAT_LOCALIZED : 0) |
                         ((switches & 2) != 0 ? ZEK_RESOURCE_FORMAT_DELIVERED : 0);
  const ZEKResourceFormatRecord record{kDescription, 1, kType, extension.c_str(), flags};
  ZEKResourceFormatRef format = nullptr;
  const KXErr registered = world.suite_->RegisterFormat(client, kFormat, &record, &format);
  Require(registered == 0 || registered == kx::FourCCErr("PARM"));
  const char* resourceName = (switches & 4) != 0 ? name.c_str() : nullptr;

  ZEKResourceLocation location{};
  const KXErr found = world.suite_->FindResource(client, kFormat, id, resourceName, &location);
  Require(found == 0 || found == kx::FourCCErr("r!fd"));
  if (found == 0 && location.plugin == nullptr && location.data == nullptr)
    Require(host.Files().Spec("", FileName(location)).has_value());
  ZEKResourceStream stream = nullptr;
  if (world.suite_->OpenResourceStream(format, client, id, resourceName, &stream) == 0) {
    Require(world.suite_->CloseResourceStream(stream) == 0);
    Require(host.Streams().back().closed);
  }

  if (registered == 0) world.suite_->UnregisterFormat(kFormat, kDescription, 1);
  if ((switches & 8) != 0) host.ResourceFile(client).Remove(kType, forkId);
  for (const std::string& file : files)
    host.Files().Remove("", file);
  world.CheckHost();
  return 0;
}
