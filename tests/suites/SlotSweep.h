// What the sweeps of every slot with bad handles share: the arguments drawn per parameter type
// (two handles of the suite's own kinds, one handle for every other kind and one guard area for
// every other pointer, which no entry may write through) and the check of the neutral result.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <zek/zek_types.h>

template <typename First, typename Second>
struct SlotSweepArguments {
  First first;
  Second second;
  void* other;
  unsigned char* guard;
};

template <typename T, typename First, typename Second>
T SweepArgumentFor(const SlotSweepArguments<First, Second>& a) {
  if constexpr (std::is_same_v<T, First>) {
    return a.first;
  } else if constexpr (std::is_same_v<T, Second>) {
    return a.second;
  } else if constexpr (std::is_same_v<T, ZEKDrawerRef> || std::is_same_v<T, ZEKTrackerRef> ||
                       std::is_same_v<T, ZEKNotifierRef> || std::is_same_v<T, ZEKIconRef>) {
    return static_cast<T>(a.other);
  } else if constexpr (std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>) {
    return reinterpret_cast<T>(a.guard);
  } else {
    return T{};
  }
}

// Calls the entry; a result must be null, or what neutral(name) says.
template <typename R, typename... A, typename Arguments, typename Neutral>
void ExpectSweepNeutral(R (*entry)(A...), const Arguments& a, const std::string& name,
                        Neutral neutral) {
  if constexpr (std::is_void_v<R>) {
    entry(SweepArgumentFor<A>(a)...);
  } else if constexpr (std::is_pointer_v<R>) {
    EXPECT_EQ(entry(SweepArgumentFor<A>(a)...), nullptr) << name;
  } else {
    EXPECT_EQ(static_cast<int64_t>(entry(SweepArgumentFor<A>(a)...)), neutral(name)) << name;
  }
}

// The body of a sweep over tables of a suite: for Suite the table type Table<version>, every
// slot of LIST_V<version> is called with arguments a, and checked against the sweeping file's
// ExpectedNeutral(name).
#define ZEK_NEUTRAL_SWEEP_SLOT(Name, Result, Params, neutral) \
  ExpectSweepNeutral(suite->Name, a, #Name, ExpectedNeutral);
#define ZEK_NEUTRAL_SWEEP_VERSION(LIST, Table, version)  \
  if constexpr (std::is_same_v<Suite, Table##version>) { \
    LIST##_V##version(ZEK_NEUTRAL_SWEEP_SLOT)            \
  }
