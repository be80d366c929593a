// The golden slot layouts of the published suites (tests/suites/data/*_layout.txt: one
// "version index name" line per slot, # comments), and the names of entry addresses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "handles/SuiteSlot.h"

// version -> slot names, from the golden file of that name.
inline std::map<int32_t, std::vector<std::string>> ReadSuiteLayout(const char* fileName) {
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "data" / fileName);
  EXPECT_TRUE(file.is_open()) << fileName;
  std::map<int32_t, std::vector<std::string>> layout;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int32_t version = 0;
    std::size_t index = 0;
    std::string name;
    fields >> version >> index >> name;
    EXPECT_EQ(index, layout[version].size()) << line;
    layout[version].push_back(name);
  }
  return layout;
}

// The name under which a suite's slot table lists the address; "(unknown)" for none.
template <typename Address>
std::string EntryNameOf(std::span<const ZEKSpace::SuiteSlot> slots, Address address) {
  for (const ZEKSpace::SuiteSlot& slot : slots) {
    if (reinterpret_cast<const void*>(slot.address) == reinterpret_cast<const void*>(address)) {
      return std::string(slot.name);
    }
  }
  return "(unknown)";
}
