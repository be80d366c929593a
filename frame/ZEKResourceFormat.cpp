#include "frame/ZEKResourceFormat.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"
#include "frame/SuiteAccessorCore.h"

ZEKResourceFormat::ZEKResourceFormat(const char* name, const char* description, uint32_t version,
                                     uint32_t type, const char* extension, uint32_t flags)
    : name_(name != nullptr ? name : ""),
      description_(description != nullptr ? description : ""),
      version_(version),
      type_(type),
      extension_(extension != nullptr ? extension : ""),
      flags_(flags) {}

Tessel::Suite<ZEKCustomResourceSuite2>& ZEKResourceFormat::OwnSuite() {
  static Tessel::Suite<ZEKCustomResourceSuite2> suite(ZEK_CUSTOM_RESOURCE_SUITE, 2);
  return suite;
}

void ZEKResourceFormat::Register() {
  const ZEKResourceFormatRecord record{description_.c_str(), version_, type_, extension_.c_str(),
                                       flags_};
  formatRef_ = nullptr;
  Tessel::ThrowIfError(
      OwnSuite()->RegisterFormat(OwnPluginRef(), name_.c_str(), &record, &formatRef_));
  if (formatRef_ == nullptr) throw Tessel::KXErrException(kErrParameter);
}

void ZEKResourceFormat::Unregister() {
  formatRef_ = nullptr;
  OwnSuite()->UnregisterFormat(name_.c_str(), description_.c_str(), version_);
}
