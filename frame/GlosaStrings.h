#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <kx/ov_suites.h>

#include "frame/NoCopy.h"

class ZEKString;

namespace ZEKSpace {

// A localisable string of the host's, released when the holder ends.
class GlosaString : public Tessel::NoCopy {
 public:
  GlosaString() = default;
  // A failing release is dropped: a destructor must not throw.
  ~GlosaString();

  OVGlosaString Get() const { return string_; }

 private:
  friend void MakeGlosaString(GlosaString& out, const char* key, KXPluginRef plugin);
  OVGlosaString string_ = nullptr;
};

// True when the host offers both "OV Glosa Suite" 1 and "OV Glosa Dictionary Suite" 1; asked once
// per load of this system.
bool IsGlosaAvailable();
// The key's translation for the plug-in, its dictionaries loaded first; without the host's
// localisation suites, a copy of the key. Host failures are thrown. out may be key itself.
void LocalizeString(ZEKString& out, const ZEKString& key, KXPluginRef plugin);
// The translation as 8-bit text: copied into buffer when there is one (at most *length bytes with
// the terminator), and its length stored through length. False, with nothing changed, without
// the localisation suites or without a length.
bool GetLocalizedCString(const ZEKString& key, KXPluginRef plugin, char* buffer, uint32_t* length);
// UTF-16 text when the host converts Unicode, else 8-bit text in the default script.
void GlosaStringToZEKString(OVGlosaString string, ZEKString& out);
// The key's localisable string for the plug-in, resolved by the host, into an empty holder.
void MakeGlosaString(GlosaString& out, const char* key, KXPluginRef plugin);
void ReleaseGlosaString(OVGlosaString string);
// Loads the host's own dictionary, then the plug-in's.
void EnsureGlosaDictionaries(KXPluginRef plugin);
// Reads the plug-in's dictionary and gives it to the host, once per load of this system whether
// or not that succeeds. Nothing is recorded while this system's own resource suite cannot be had
// yet, so that a translation during start-up does not use up the plug-in's one try.
void LoadGlosaDictionary(KXPluginRef plugin);
// Forgets the dictionaries tried and the host's answers, at unload and shutdown.
void ResetGlosaState();

bool StartsWithLocalizationPrefix(const char* text);

}  // namespace ZEKSpace
