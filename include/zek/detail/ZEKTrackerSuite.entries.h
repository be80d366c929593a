/* Every entry of the tracker suite, in table order: X(Name, Result, (parameters), neutral
   result). No include guard: it is an X-macro list, expanded once per use. */

#define ZEK_TRACKER_V1(X)                                                  \
  X(GetPoint, void, (ZEKTrackerRef tracker, ZEKPoint * point), )           \
  X(GetAction, int32_t, (ZEKTrackerRef tracker), 0)                        \
  X(GetModifiers, uint32_t, (ZEKTrackerRef tracker), 0)                    \
  X(TestAction, ZEKBool, (ZEKTrackerRef tracker, int32_t action), 0)       \
  X(TestModifier, ZEKBool, (ZEKTrackerRef tracker, uint32_t modifiers), 0) \
  X(GetTime, uint32_t, (ZEKTrackerRef tracker), 0)                         \
  X(Abort, void, (ZEKTrackerRef tracker), )                                \
  X(GetMouseState, uint8_t, (ZEKTrackerRef tracker), 0)                    \
  X(UnusedEntry8, ZEKTrackerRef, (ZEKTrackerRef tracker), 0)               \
  X(GetVirtualKey, uint16_t, (ZEKTrackerRef tracker), 0)                   \
  X(GetCharacter, uint16_t, (ZEKTrackerRef tracker), 0)

#define ZEK_TRACKER_ALL_ENTRIES(X) ZEK_TRACKER_V1(X)

/* Every version with its entry count: X(version, count). */
#define ZEK_TRACKER_VERSIONS(X) X(1, 11)
