// The interpreter's view of the published suites: every version of every suite, each slot with
// its name, the roles of its parameters and the call that draws its arguments and makes it.
// SuiteVersions.h fills these in from the master lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ArgumentSource.h"

class SuiteSequence;

struct SequenceSlot {
  std::string_view name;
  std::vector<ParameterRole> roles;
  void (*call)(SuiteSequence& sequence, const void* table, const SequenceSlot& slot);
};

struct SequenceVersion {
  int32_t version;
  std::vector<SequenceSlot> slots;
};

struct SequenceSuite {
  const char* name;
  std::vector<SequenceVersion> versions;
};

// The roles read from a parameter list as the master list spells it: an integer named length,
// size or count right after a pointer is its length, "(char* buffer, int32_t length)"; one named
// capacity right before a pointer is the length of that, "(uint32_t capacity, char16_t* buffer)";
// one named id2 is the resource store's plug-in word, "(..., uintptr_t id2, ...)".
inline std::vector<ParameterRole> RolesOf(std::string_view parameters) {
  constexpr std::string_view kSpace = " \t\n";
  const auto trim = [kSpace](std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::string_view{};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  };
  parameters = trim(parameters);
  if (parameters.size() >= 2) parameters = trim(parameters.substr(1, parameters.size() - 2));
  std::vector<ParameterRole> roles;
  if (parameters.empty() || parameters == "void") return roles;
  struct Parameter {
    std::string_view name;
    bool pointer;
  };
  std::vector<Parameter> list;
  while (!parameters.empty()) {
    const std::size_t comma = parameters.find(',');
    const std::string_view parameter = trim(parameters.substr(0, comma));
    parameters =
        comma == std::string_view::npos ? std::string_view{} : parameters.substr(comma + 1);
    const std::size_t nameStart = parameter.find_last_of(" *") + 1;
    list.push_back({parameter.substr(nameStart),
                    parameter.substr(0, nameStart).find('*') != std::string_view::npos});
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string_view name = list[i].name;
    const bool afterPointer = i > 0 && list[i - 1].pointer;
    const bool beforePointer = i + 1 < list.size() && list[i + 1].pointer;
    if (afterPointer && (name == "length" || name == "size" || name == "count")) {
      roles.push_back(ParameterRole::kLength);
    } else if (name == "id2") {
      roles.push_back(ParameterRole::kReference);
    } else if (beforePointer && !list[i].pointer && name == "capacity") {
      roles.push_back(ParameterRole::kCapacity);
    } else {
      roles.push_back(ParameterRole::kValue);
    }
  }
  return roles;
}
