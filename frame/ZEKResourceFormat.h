#pragma once

#include <cstdint>
#include <string>

#include <zek/ZEKCustomResourceSuite.h>

#include "frame/NoCopy.h"
#include "frame/SuiteAccessorCore.h"

// A resource format that this system registers for itself, through its own "ZEK Custom Resource
// Suite" version 2 acquired back from the host like any other host suite.
class ZEKResourceFormat : public Tessel::NoCopy {
 public:
  ZEKResourceFormat(const char* name, const char* description, uint32_t version, uint32_t type,
                    const char* extension, uint32_t flags);
  virtual ~ZEKResourceFormat() = default;

  virtual ZEKResourceFormatRef GetFormatRef() const { return formatRef_; }
  // Registers under this plug-in's own reference: a refusal throws its code, and a null reference
  // afterwards throws 'Parm'.
  virtual void Register();
  // Unregisters; the result is ignored.
  virtual void Unregister();

  const char* Name() const { return name_.c_str(); }
  const char* Description() const { return description_.c_str(); }
  uint32_t Version() const { return version_; }

 protected:
  // This system's own suite as the host gives it back: held from its first use to the end of the
  // current message.
  static Tessel::Suite<ZEKCustomResourceSuite2>& OwnSuite();

 private:
  std::string name_;
  std::string description_;
  uint32_t version_;
  uint32_t type_;
  std::string extension_;
  uint32_t flags_;
  ZEKResourceFormatRef formatRef_ = nullptr;
};
