/*
 * Registers a named resource format with the suite this system itself offers, reached through the
 * host, and withdraws it again. The constructor only stores copies of the texts and numbers, so
 * there is no format reference until Register succeeds.
 */
#include "frame/ZEKResourceFormat.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"
#include "frame/SuiteAccessorCore.h"

namespace {

// This system's own suite as the host gives it back; released at the end of the current message.
Tessel::Suite<ZEKCustomResourceSuite2> gOwnSuite(ZEK_CUSTOM_RESOURCE_SUITE, 2);

}  // namespace

ZEKResourceFormat::ZEKResourceFormat(const char* name, const char* description, uint32_t version,
                                     uint32_t type, const char* extension, uint32_t flags)
    : name_(name != nullptr ? name : ""),
      description_(description != nullptr ? description : ""),
      version_(version),
      type_(type),
      extension_(extension != nullptr ? extension : ""),
      flags_(flags) {}

void ZEKResourceFormat::Register() {
  const ZEKResourceFormatRecord record{description_.c_str(), version_, type_, extension_.c_str(),
                                       flags_};
  // Cleared first, so a refused repeat registration does not leave the earlier reference in place.
  formatRef_ = nullptr;
  Tessel::ThrowIfError(
      gOwnSuite->RegisterFormat(OwnPluginRef(), name_.c_str(), &record, &formatRef_));
  if (formatRef_ == nullptr) throw Tessel::KXErrException(kErrParameter);
}

void ZEKResourceFormat::Unregister() {
  formatRef_ = nullptr;
  // The format is identified by name, description and version, not by the reference just cleared.
  gOwnSuite->UnregisterFormat(name_.c_str(), description_.c_str(), version_);
}
