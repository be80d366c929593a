#pragma once

#include <cstddef>

#include <kx/kx_abi.h>

class ZEKContext;

// The language code of the system's region: a string of the plug-in's list -4500, at most 33
// bytes and a terminator.
inline constexpr std::size_t kLanguageCodeSize = 34;
void GetLanguageCodeForRegion(KXPluginRef plugin, char (&code)[kLanguageCodeSize]);
// Makes the region's language code the context's.
void InitLanguageCodeFromRegion(ZEKContext& context);
