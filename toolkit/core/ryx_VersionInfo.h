#pragma once

#include <cstdint>
#include <memory>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_WideString.h"

namespace RYX {

// A version record: major, minor and patch numbers, a development stage with its number, two
// build numbers and free texts, and its two display styles. The toolkit keeps one for itself;
// plug-ins make their own. Every record is in a process-wide live set while it exists.
class VersionInfo : public Tessel::NoCopy {
 public:
  // Every number 0, every text empty.
  VersionInfo();
  // The other texts empty, build and build2 0.
  VersionInfo(uint32_t major, uint32_t minor, uint32_t patch, const WideString& stageText,
              uint32_t stage);
  // major is one BCD byte written as a decimal number, minorAndPatch another (its tens digit the
  // minor number, its units the patch); stage, build and build2 are read whole.
  VersionInfo(const WideString& major, const WideString& minorAndPatch, const WideString& stageText,
              const WideString& stage, const WideString& qualifier, const WideString& owner,
              const WideString& build, const WideString& build2, const WideString& note);
  ~VersionInfo();

  // After one optional "0x", then one "\", then one ".": ASCII white space, a sign and ASCII
  // digits, as a decimal number saturated to the 32-bit range; no digits give 0. Independent of
  // the locale.
  static int32_t ParseNumber(const WideString& text) noexcept;
  // Each nibble counts with its value, even above 9.
  static uint32_t DecodeBCD(uint8_t byte) noexcept;

  // (major << 16) | (minor << 8) | (patch << 4) | stage, unmasked.
  uint32_t GetPacked() const noexcept;
  // Style 1 is the short text, style 2 the long one with both build numbers; any other style
  // gives the empty text.
  WideString Format(uint32_t style) const;

  uint32_t GetMajor() const noexcept { return major_; }
  uint32_t GetMinor() const noexcept { return minor_; }
  uint32_t GetPatch() const noexcept { return patch_; }
  const WideString& GetStageText() const noexcept { return stageText_; }
  uint32_t GetStage() const noexcept { return stage_; }
  const WideString& GetQualifier() const noexcept { return qualifier_; }
  const WideString& GetOwnerText() const noexcept { return owner_; }
  uint32_t GetBuild() const noexcept { return build_; }
  uint32_t GetBuild2() const noexcept { return build2_; }
  const WideString& GetNote() const noexcept { return note_; }

  void SetMajor(uint32_t major) noexcept { major_ = major; }
  void SetMinor(uint32_t minor) noexcept { minor_ = minor; }
  void SetPatch(uint32_t patch) noexcept { patch_ = patch; }
  void SetStageText(const WideString& text) { stageText_ = text; }
  void SetStage(uint32_t stage) noexcept { stage_ = stage; }
  void SetQualifier(const WideString& text) { qualifier_ = text; }
  void SetOwnerText(const WideString& text) { owner_ = text; }
  void SetBuild(uint32_t build) noexcept { build_ = build; }
  void SetBuild2(uint32_t build2) noexcept { build2_ = build2; }
  void SetNote(const WideString& text) { note_ = text; }

  // The toolkit's own record, built on the first request; every caller gets the same one, and
  // changes to it show in the next request.
  static VersionInfo& GetToolkitVersion();
  // Keeps a record made for a plug-in as long as the module is loaded: such records are never
  // freed before, and freed when it unloads. Throws std::invalid_argument for no record.
  static VersionInfo& Keep(std::unique_ptr<VersionInfo> record);
  // Whether a version record lives at address; reads nothing there.
  static bool IsLive(const void* address) noexcept;

 private:
  uint32_t major_ = 0;
  uint32_t minor_ = 0;
  uint32_t patch_ = 0;
  WideString stageText_;
  uint32_t stage_ = 0;
  WideString qualifier_;
  WideString owner_;
  uint32_t build_ = 0;
  uint32_t build2_ = 0;
  WideString note_;
};

}  // namespace RYX
