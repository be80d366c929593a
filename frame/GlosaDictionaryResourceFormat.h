#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ZEKResourceFormat.h"

// One plug-in's localisation dictionary, read whole while the object lives. The dictionary format
// is registered only while some dictionary is being read: the first live object registers it and
// the last one unregisters it. The data ends with a zero byte, since the host parses up to it.
class GlosaDictionaryResourceFormat : public ZEKResourceFormat {
 public:
  // Opens the plug-in's dictionary resource and reads it; a failure is thrown with the stream
  // closed, the block freed and the registration given back.
  GlosaDictionaryResourceFormat(KXPluginRef plugin, int32_t id, const char* name);
  ~GlosaDictionaryResourceFormat() override;

  // False while this system's own resource suite cannot be had, as during its start-up.
  static bool CanRead() { return OwnSuite().IsAvailable(); }

  // The reference kept by the first live object; null while none lives.
  ZEKResourceFormatRef GetFormatRef() const override { return sharedFormatRef_; }
  const void* Data() const { return data_; }
  uint32_t Size() const { return size_; }

 private:
  void Enlist();
  void Delist() noexcept;
  void Open();
  void ReadAll();
  // Frees the block and closes the stream; failures are dropped, as a destructor must.
  void Close() noexcept;

  static inline int32_t liveCount_ = 0;
  static inline ZEKResourceFormatRef sharedFormatRef_ = nullptr;

  KXPluginRef plugin_;
  int32_t id_;
  const char* resourceName_;
  ZEKResourceStream stream_ = nullptr;
  void* data_ = nullptr;
  uint32_t size_ = 0;
};
