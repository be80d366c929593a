// Numeric text cases that hold for every item: the formatter's and the parser's tables, run on
// a model item directly and on a real text edit through the item suite.
#pragma once

#include <cstdint>
#include <limits>

namespace NumberTextRows {

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

// Units 102 must stand for millimetres: SetDefaultUnits(102, 3) first.
struct FormatRow {
  int32_t units;
  int32_t precision;
  bool showUnits;
  float value;
  const char* shown;
};
inline constexpr FormatRow kFormats[] = {
    {1, 2, false, 72.0f, "72"},
    {1, 2, true, 72.0f, "72pt"},
    {3, 2, false, 72.0f, "25.4"},
    {3, 2, true, 72.0f, "25.4mm"},
    {102, 2, true, 72.0f, "25.4mm"},
    {2, 3, true, 36.0f, "0.5in"},
    {4, 2, true, 72.0f, "2.54cm"},
    {8, 1, true, 72.0f, "101.6q"},
    {10, 2, true, 3.0f, "3px"},
    {6, 2, true, 12.5f, "12.5%"},
    {0, 2, false, 12.50f, "12.5"},
    {0, 2, false, 12.00f, "12"},
    {0, 0, false, 100.0f, "100"},
    {0, 2, false, 0.004f, "0"},
    {0, 2, false, -0.004f, "0"},
    {0, 2, false, 2.345f, "2.35"},
    {0, -3, false, 2.5f, "3"},
    {-1, 2, true, 1.5f, "1.5"},
    {9, 2, false, 31.0f, "1F"},
    {9, 2, false, 5.0f, "05"},
    {9, 0, false, 4096.0f, "1000"},
    {11, 2, false, 1800.0f, "+00:01:00:00"},
    {11, 0, false, -95.0f, "-00:00:03:05"},
    {5, 2, false, 15.0f, "1p3"},
    {5, 2, false, -15.0f, "-1p3"},
    {5, 2, false, -6.0f, "-0p6"},
    {5, 2, false, 23.999f, "2p0"},
    {5, 2, false, -23.999f, "-2p0"},
    {5, 2, false, -11.999f, "-1p0"},
    {5, 1, true, 24.5f, "2p0.5"},
};

// Parsed at precision 2 without shown units.
struct ParseRow {
  int32_t units;
  bool allowMath;
  const char* text;
  float value;  // NaN: the text does not parse
};
inline constexpr ParseRow kParses[] = {
    {1, true, "1 inch", 72.0f},
    {1, false, "1in", 72.0f},
    {1, true, "  1 INCH  ", 72.0f},
    {3, true, "10", 28.346457f},
    {3, true, "1cm", 28.346457f},
    {1, true, "2 picas", 24.0f},
    {1, true, "3q", 3.0f * 0.70866144f},
    {1, true, "1 inches", 72.0f},
    {1, true, "1 inchx", kNaN},
    {1, false, "1 in 2", kNaN},
    {0, true, "1 inch", kNaN},
    {1, false, "abc", kNaN},
    {1, true, "-2.5e1", -25.0f},
    {1, true, ".5", 0.5f},
    {1, true, "--5", kNaN},
    {1, true, "inf", kNaN},
    {1, true, "1e999", kInf},
    {1, true, "1e-999", 0.0f},
    {7, true, "45 degrees", 45.0f},
    {7, true, "45 pt", kNaN},
    {6, true, "50", 50.0f},
    {6, true, "50 percent", 50.0f},
    {6, true, "50 pt", kNaN},
};

// Parsed with math allowed, the item's value 10 and the parse flag cleared first; the flag
// says whether a percentage of the value was taken.
struct ExpressionRow {
  int32_t units;
  const char* text;
  float value;  // NaN: fails
  bool flag;
};
inline constexpr float kExpressionItemValue = 10.0f;
inline constexpr ExpressionRow kExpressions[] = {
    {1, "10+50 percent", 15.0f, true},
    {1, "10-50 percent", 5.0f, true},
    {1, "50 percent+10", 15.0f, true},
    {1, "10pt*2", 20.0f, true},
    {1, "10pt/2", 5.0f, true},
    {1, "2*3", 6.0f, false},
    {1, "1in+1pt", 73.0f, false},
    {3, "1+1", 2.0f * 2.8346457f, false},
    {3, "2*3", 6.0f * 2.8346457f, false},
    {1, "10pt*10pt", kNaN, false},
    {1, "10pt/2pt", kNaN, false},
    {1, "50 percent/2", kNaN, false},
    {1, "10+", kNaN, false},
    {1, "1+2+3", kNaN, false},
    {1, "1,5", kNaN, false},
    {1, "1 % 2", kNaN, false},
    {6, "10*2", 20.0f, false},
    {6, "10 percent+5 percent", 15.0f, true},
};

}  // namespace NumberTextRows
