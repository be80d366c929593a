#include "StringPresets.h"

namespace kxhost {

namespace {

// Out-of-range templates take the minimum, then the maximum. Strings 4, 8 and 11 are the
// change-language keys, 9 the Select-All key; 1, 7 and 10 are not read.
constexpr std::string_view kDialogTexts[] = {
    "",
    "Please enter a value between %s and %s.",
    "Please enter a number.",
    "`",
    "The value was set to the nearest limit between %s and %s.",
    "Untitled",
    "",
    "/",
    "A",
    "",
    "=",
    "Yes",
    "No",
};

// Unit texts shown after values: inch, point, centimetre, millimetre, the pica separator,
// percent, Q, pixel.
constexpr std::string_view kUnitTexts[] = {"in", "pt", "cm", "mm", "p", "%", "q", "px"};

// The degree text: MacRoman, then Shift-JIS for a Japanese system.
constexpr std::string_view kDegreeTexts[] = {"\xA1", "\x81\x8B"};

constexpr std::string_view kAboutTexts[] = {
    "ZEK Dialog Manager ",
    "Dialogs, palettes and controls for every plug-in.",
    "Running in the replacement host.",
};

// Language codes; the system picks one by region (region 14 is string 5).
constexpr std::string_view kLanguageCodes[] = {
    "en_US", "fr_FR", "de_DE", "es_ES", "ja_JP", "zh_CN", "zh_TW", "ar",    "hi_IN",
    "bg_BG", "sl_SI", "hr_HR", "cs_CZ", "da_DK", "nl_NL", "en_IE", "en_GB", "ca_ES",
    "et_EE", "fi_FI", "nl_BE", "fr_CA", "fr_CH", "de_CH", "el_GR", "he_IL", "hu_HU",
    "is_IS", "it_IT", "ko_KR", "lv_LV", "lt_LT", "nb_NO", "pl_PL", "pt_BR", "pt_PT",
    "ro_RO", "ru_RU", "sk_SK", "sv_SE", "th_TH", "tr_TR", "uk_UA",
};

constexpr std::string_view kEditTexts[] = {"Cut", "Copy", "Paste", "Clear"};

constexpr PresetList kPresets[] = {
    {-4100, kDialogTexts}, {-4200, kUnitTexts},     {-4250, kDegreeTexts},
    {-4400, kAboutTexts},  {-4500, kLanguageCodes}, {-4600, kEditTexts},
};

constexpr std::string_view kNormalUnits[] = {
    "1 pt",      "1 point",       "1 points", "2 in",          "2 inch",    "2 inches",
    "3 mm",      "3 millimeters", "4 cm",     "4 centimeters", "5 pica",    "5 picas",
    "6 percent", "7 degrees",     "8 q",      "10 px",         "10 pixels", "11 frames",
};
constexpr std::string_view kMalformedUnits[] = {"1 pt", "12 dozen", "2 in", "inch", "3 mm"};
constexpr std::string_view kMinusOneEndedUnits[] = {"1 pt", "2 in", "-1 end", "2 inch"};
constexpr std::string_view kEmptyUnits[] = {""};

}  // namespace

std::span<const PresetList> PresetLists() {
  return kPresets;
}

std::span<const std::string_view> UnitNameLines(UnitNames variant) {
  switch (variant) {
    case UnitNames::kNormal:
      return kNormalUnits;
    case UnitNames::kMalformed:
      return kMalformedUnits;
    case UnitNames::kMinusOneEnded:
      return kMinusOneEndedUnits;
    case UnitNames::kEmpty:
      return kEmptyUnits;
  }
  return {};
}

}  // namespace kxhost
