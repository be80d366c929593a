/*
 * Finds where one line of wrapped text ends and the next begins. Both public breakers describe
 * their character type in a Rules set and pass it to the shared NextLine, which adds units, asks
 * fits about the line so far and backs off when it is too wide. No state is kept between calls:
 * the caller passes each returned next as the following begin and must stop at the end of the
 * text, where next no longer advances.
 */
#include "model/drawing/TextLineBreaker.h"

namespace TextLineBreaker {

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr char16_t kFF = u'\f';
constexpr char16_t kSpace = u' ';

// What the two breakers differ in: units, the characters that end a line and what follows it.
template <typename Char>
struct Rules {
  std::function<std::size_t(std::size_t)> unitEnd;
  std::function<bool(Char)> endsLine;
  // Steps over the break or the spaces after a line.
  std::function<std::size_t(std::size_t)> skipAfter;
  bool cutsLongUnit;
};

template <typename Char>
Line NextLine(std::basic_string_view<Char> text, std::size_t begin, const Rules<Char>& rules,
              const Fits& fits) {
  // With "ab cd" and room for two characters, "ab" fits, the space takes end to 3 and stops the
  // loop, end falls back to 2, and skipAfter makes next 3.
  std::size_t end = begin;
  std::size_t previous = begin;
  int units = 0;
  // The first unit enters untested. A line starting at a break takes no unit and stays empty, and
  // skipAfter then moves past the break.
  while (end < text.size() && !rules.endsLine(text[end]) && (units == 0 || fits(end))) {
    previous = end;
    end = rules.unitEnd(end);
    ++units;
  }
  if (units > 0 && !fits(end)) {
    if (units > 1) {
      end = previous;
    } else if (rules.cutsLongUnit) {
      // Stopping at begin + 1 keeps one character, so the wrapping advances even when nothing
      // fits.
      while (end > begin + 1 && !fits(end))
        --end;
    }
  }
  return {end, rules.skipAfter(end)};
}

template <typename Char>
std::size_t SkipSpaces(std::basic_string_view<Char> text, std::size_t at) {
  while (at < text.size() && text[at] == kSpace)
    ++at;
  return at;
}

// Steps over first, and over second (when not 0) right after it.
template <typename Char>
bool SkipPair(std::basic_string_view<Char> text, std::size_t& at, char16_t first, char16_t second) {
  if (at >= text.size() || text[at] != first) return false;
  ++at;
  if (second != 0 && at < text.size() && text[at] == second) ++at;
  return true;
}

}  // namespace

Line NextNarrowLine(std::string_view text, std::size_t begin, const LeadByteTable& leads,
                    const Fits& fits) {
  auto single = [](char c) { return c == kCR || c == kLF || c == kSpace; };
  Rules<char> rules{[&](std::size_t at) {
                      const auto byte = static_cast<uint8_t>(text[at]);
                      if (single(text[at])) return at + 1;
                      // A first byte at the very end of the text has no partner and counts as one
                      // byte.
                      if (leads.IsLead(byte)) return at + 1 < text.size() ? at + 2 : at + 1;
                      while (at < text.size() && !single(text[at]) &&
                             !leads.IsLead(static_cast<uint8_t>(text[at])))
                        ++at;
                      return at;
                    },
                    [](char c) { return c == kCR || c == kLF; },
                    [&](std::size_t at) {
                      // Spaces are skipped only when no break was stepped over, so indentation
                      // after a CR or LF survives.
                      if (SkipPair(text, at, kCR, kLF)) return at;
                      if (SkipPair(text, at, kLF, 0)) return at;
                      return SkipSpaces(text, at);
                    },
                    false};
  return NextLine(text, begin, rules, fits);
}

Line NextUnicodeLine(std::u16string_view text, std::size_t begin, const Fits& fits) {
  auto alone = [](char16_t c) {
    return c >= 0x1100 || c == kCR || c == kLF || c == kFF || c == kSpace;
  };
  Rules<char16_t> rules{[&](std::size_t at) {
                          if (alone(text[at])) return at + 1;
                          while (at < text.size() && !alone(text[at]))
                            ++at;
                          return at;
                        },
                        [](char16_t c) { return c == kCR || c == kLF || c == kFF; },
                        [&](std::size_t at) {
                          if (SkipPair(text, at, kFF, 0)) return at;
                          // LF FF is one break, but CR LF FF is two: the CR branch takes only the
                          // LF, and the FF then ends an empty line.
                          if (SkipPair(text, at, kLF, kFF)) return at;
                          if (SkipPair(text, at, kCR, kLF)) return at;
                          return SkipSpaces(text, at);
                        },
                        true};
  return NextLine(text, begin, rules, fits);
}

}  // namespace TextLineBreaker
