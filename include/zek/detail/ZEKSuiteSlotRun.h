/* Ordered runs from a master list that gives every entry its slot in each version, for suites
   whose versions reorder their tables. Such a list is a macro LIST(P, c) that calls
   P(c, Name, Result, (parameters), neutral, slot, slot, ...) once per entry, with one slot column
   per version: the entry's index in that version's table, or _ where the table lacks it.

   ZEK_SUITE_SLOT_RUN(LIST, COLUMN, X) calls X(Name, Result, (parameters), neutral) for the
   entries that column COLUMN (ZEK_SUITE_COLUMN_<n>, counted from 1) places, in slot order, so a
   version's run reads like the ordered runs of the other suites' lists.
   ZEK_SUITE_SLOT_CHECKS(LIST, COLUMN, Table) checks at compile time that every such entry sits at
   its slot of Table; with the table's size check this proves that no two entries share a slot and
   none is missing.

   The run tries slots 0 to 59 against every entry: a slot is found by matching its number with
   the entry's, so a slot above 54 needs another ZEK_SUITE_SAME line. */
#pragma once

#include <stddef.h>

#include <kx/kx_abi.h>

#define ZEK_SUITE_COLUMN_1(a, ...) a
#define ZEK_SUITE_COLUMN_2(a, b, ...) b
#define ZEK_SUITE_COLUMN_3(a, b, c, ...) c
#define ZEK_SUITE_COLUMN_4(a, b, c, d, ...) d
#define ZEK_SUITE_COLUMN_5(a, b, c, d, e, ...) e
#define ZEK_SUITE_COLUMN_6(a, b, c, d, e, f, ...) f
#define ZEK_SUITE_COLUMN_7(a, b, c, d, e, f, g, ...) g

/* Each calls m with a parenthesised argument list whose macros have been expanded; one per level,
   since a macro is not expanded again inside its own expansion. */
#define ZEK_SUITE_CALL_SLOT(m, args) m args
#define ZEK_SUITE_CALL_ENTRY(m, args) m args
#define ZEK_SUITE_CALL_IS(m, args) m args
#define ZEK_SUITE_UNWRAP(...) __VA_ARGS__

/* 1 when probe expands to "~, 1", else 0. */
#define ZEK_SUITE_IS(probe) ZEK_SUITE_CALL_IS(ZEK_SUITE_SECOND, (probe, 0, ~))
#define ZEK_SUITE_SECOND(a, b, ...) b

#define ZEK_SUITE_WHEN(flag, X, args) ZEK_SUITE_WHEN_(flag, X, args)
#define ZEK_SUITE_WHEN_(flag, X, args) ZEK_SUITE_WHEN_##flag(X, args)
#define ZEK_SUITE_WHEN_0(X, args)
#define ZEK_SUITE_WHEN_1(X, args) X args

/* 1 when slot a is slot b; the column's _ matches nothing. */
#define ZEK_SUITE_SAME(a, b) ZEK_SUITE_SAME_(a, b)
#define ZEK_SUITE_SAME_(a, b) ZEK_SUITE_IS(ZEK_SUITE_SAME_##a##_##b)
#define ZEK_SUITE_SAME_0_0 ~, 1
#define ZEK_SUITE_SAME_1_1 ~, 1
#define ZEK_SUITE_SAME_2_2 ~, 1
#define ZEK_SUITE_SAME_3_3 ~, 1
#define ZEK_SUITE_SAME_4_4 ~, 1
#define ZEK_SUITE_SAME_5_5 ~, 1
#define ZEK_SUITE_SAME_6_6 ~, 1
#define ZEK_SUITE_SAME_7_7 ~, 1
#define ZEK_SUITE_SAME_8_8 ~, 1
#define ZEK_SUITE_SAME_9_9 ~, 1
#define ZEK_SUITE_SAME_10_10 ~, 1
#define ZEK_SUITE_SAME_11_11 ~, 1
#define ZEK_SUITE_SAME_12_12 ~, 1
#define ZEK_SUITE_SAME_13_13 ~, 1
#define ZEK_SUITE_SAME_14_14 ~, 1
#define ZEK_SUITE_SAME_15_15 ~, 1
#define ZEK_SUITE_SAME_16_16 ~, 1
#define ZEK_SUITE_SAME_17_17 ~, 1
#define ZEK_SUITE_SAME_18_18 ~, 1
#define ZEK_SUITE_SAME_19_19 ~, 1
#define ZEK_SUITE_SAME_20_20 ~, 1
#define ZEK_SUITE_SAME_21_21 ~, 1
#define ZEK_SUITE_SAME_22_22 ~, 1
#define ZEK_SUITE_SAME_23_23 ~, 1
#define ZEK_SUITE_SAME_24_24 ~, 1
#define ZEK_SUITE_SAME_25_25 ~, 1
#define ZEK_SUITE_SAME_26_26 ~, 1
#define ZEK_SUITE_SAME_27_27 ~, 1
#define ZEK_SUITE_SAME_28_28 ~, 1
#define ZEK_SUITE_SAME_29_29 ~, 1
#define ZEK_SUITE_SAME_30_30 ~, 1
#define ZEK_SUITE_SAME_31_31 ~, 1
#define ZEK_SUITE_SAME_32_32 ~, 1
#define ZEK_SUITE_SAME_33_33 ~, 1
#define ZEK_SUITE_SAME_34_34 ~, 1
#define ZEK_SUITE_SAME_35_35 ~, 1
#define ZEK_SUITE_SAME_36_36 ~, 1
#define ZEK_SUITE_SAME_37_37 ~, 1
#define ZEK_SUITE_SAME_38_38 ~, 1
#define ZEK_SUITE_SAME_39_39 ~, 1
#define ZEK_SUITE_SAME_40_40 ~, 1
#define ZEK_SUITE_SAME_41_41 ~, 1
#define ZEK_SUITE_SAME_42_42 ~, 1
#define ZEK_SUITE_SAME_43_43 ~, 1
#define ZEK_SUITE_SAME_44_44 ~, 1
#define ZEK_SUITE_SAME_45_45 ~, 1
#define ZEK_SUITE_SAME_46_46 ~, 1
#define ZEK_SUITE_SAME_47_47 ~, 1
#define ZEK_SUITE_SAME_48_48 ~, 1
#define ZEK_SUITE_SAME_49_49 ~, 1
#define ZEK_SUITE_SAME_50_50 ~, 1
#define ZEK_SUITE_SAME_51_51 ~, 1
#define ZEK_SUITE_SAME_52_52 ~, 1
#define ZEK_SUITE_SAME_53_53 ~, 1
#define ZEK_SUITE_SAME_54_54 ~, 1

/* 1 when the column places the entry at all. */
#define ZEK_SUITE_PRESENT(slot) ZEK_SUITE_PRESENT_(slot)
#define ZEK_SUITE_PRESENT_(slot) ZEK_SUITE_NOT(ZEK_SUITE_IS(ZEK_SUITE_ABSENT_##slot))
#define ZEK_SUITE_ABSENT__ ~, 1
#define ZEK_SUITE_NOT(flag) ZEK_SUITE_NOT_(flag)
#define ZEK_SUITE_NOT_(flag) ZEK_SUITE_NOT_##flag
#define ZEK_SUITE_NOT_0 1
#define ZEK_SUITE_NOT_1 0

/* M(c, slot) for slots 0 to 59. (The formatter cannot settle on the pasted digits.) */
/* clang-format off */
#define ZEK_SUITE_TEN_SLOTS(M, c, tens) \
  M(c, tens##0) M(c, tens##1) M(c, tens##2) M(c, tens##3) M(c, tens##4) \
  M(c, tens##5) M(c, tens##6) M(c, tens##7) M(c, tens##8) M(c, tens##9)
#define ZEK_SUITE_EVERY_SLOT(M, c) \
  ZEK_SUITE_TEN_SLOTS(M, c, ) ZEK_SUITE_TEN_SLOTS(M, c, 1) ZEK_SUITE_TEN_SLOTS(M, c, 2) \
  ZEK_SUITE_TEN_SLOTS(M, c, 3) ZEK_SUITE_TEN_SLOTS(M, c, 4) ZEK_SUITE_TEN_SLOTS(M, c, 5)
/* clang-format on */

#define ZEK_SUITE_SLOT_RUN(LIST, COLUMN, X) \
  ZEK_SUITE_EVERY_SLOT(ZEK_SUITE_RUN_SLOT, (LIST, COLUMN, X))
#define ZEK_SUITE_RUN_SLOT(c, slot) \
  ZEK_SUITE_CALL_SLOT(ZEK_SUITE_RUN_SLOT_, (slot, ZEK_SUITE_UNWRAP c))
#define ZEK_SUITE_RUN_SLOT_(slot, LIST, COLUMN, X) LIST(ZEK_SUITE_RUN_ENTRY, (slot, COLUMN, X))
#define ZEK_SUITE_RUN_ENTRY(c, Name, Result, Params, neutral, ...) \
  ZEK_SUITE_CALL_ENTRY(ZEK_SUITE_RUN_ENTRY_,                       \
                       (ZEK_SUITE_UNWRAP c, (Name, Result, Params, neutral), __VA_ARGS__))
#define ZEK_SUITE_RUN_ENTRY_(slot, COLUMN, X, entry, ...) \
  ZEK_SUITE_WHEN(ZEK_SUITE_SAME(COLUMN(__VA_ARGS__), slot), X, entry)

#define ZEK_SUITE_SLOT_CHECKS(LIST, COLUMN, Table) LIST(ZEK_SUITE_CHECK_ENTRY, (COLUMN, Table))
#define ZEK_SUITE_CHECK_ENTRY(c, Name, Result, Params, neutral, ...) \
  ZEK_SUITE_CALL_ENTRY(ZEK_SUITE_CHECK_ENTRY_, (ZEK_SUITE_UNWRAP c, Name, __VA_ARGS__))
#define ZEK_SUITE_CHECK_ENTRY_(COLUMN, Table, Name, ...) \
  ZEK_SUITE_CHECK_AT(ZEK_SUITE_PRESENT(COLUMN(__VA_ARGS__)), Table, Name, COLUMN(__VA_ARGS__))
#define ZEK_SUITE_CHECK_AT(flag, Table, Name, slot) \
  ZEK_SUITE_WHEN(flag, KX_SLOT, (Table, Name, slot);)

/* For LIST(ZEK_SUITE_DROP_SLOTS, X): X(Name, Result, (parameters), neutral) for every entry. */
#define ZEK_SUITE_DROP_SLOTS(X, Name, Result, Params, neutral, ...) X(Name, Result, Params, neutral)
