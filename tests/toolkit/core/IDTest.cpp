// Interned identifiers, the system's keys, and the exception of keyed operations.
#include <string>

#include <gtest/gtest.h>

#include "tests/toolkit/core/OtherUnitIDs.h"
#include "toolkit/core/ryx_ID.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_Keys.h"

namespace {

TEST(IDTest, EqualTextsAreOneIdentifierWhereverTheyAreMade) {
  const RYX::ID here("Style_ModalWindow");
  EXPECT_EQ(here, RYX::Keys::StyleModalWindow());
  EXPECT_EQ(here, OtherUnitModalWindowKey());
  // The text is assembled at run time in a buffer of its own, so equality cannot come from two
  // literals sharing one address.
  EXPECT_EQ(RYX::ID(std::string("Style_").append("ModalWindow").c_str()), here);
  EXPECT_FALSE(here == RYX::Keys::StyleFloatingWindow());
  EXPECT_STREQ(here.GetText(), "Style_ModalWindow");
  EXPECT_EQ(OtherUnitTitleKey(), RYX::ID("Text_VisualObjectTitle"));
}

// Ordered by first interning: a text first interned later orders after, whatever its letters.
TEST(IDTest, OrderFollowsFirstInterning) {
  const RYX::ID first("IDTest/zzz");
  const RYX::ID second("IDTest/aaa");
  EXPECT_TRUE(first < second);
  EXPECT_FALSE(second < first);
  // Interning "IDTest/zzz" again returns the first identifier and gives it no new place in the
  // order.
  EXPECT_FALSE(first < RYX::ID("IDTest/zzz"));
}

TEST(IDTest, OddTexts) {
  EXPECT_THROW(RYX::ID(nullptr), std::invalid_argument);
  const RYX::ID empty("");
  EXPECT_STREQ(empty.GetText(), "");
  EXPECT_EQ(empty, RYX::ID(""));
  // A long text of bytes above 127 would show a length limit or a mistake with signed characters.
  const std::string high(64 * 1024, '\xE9');
  const RYX::ID large(high.c_str());
  EXPECT_EQ(large.GetText(), high);
  EXPECT_EQ(large, RYX::ID(std::string(high).c_str()));
}

TEST(IDTest, InvalidIDNamesTheKeyInItsOwnText) {
  const RYX::InvalidID cut(RYX::Keys::EditCut());
  // Two exceptions alive together show that each keeps its own message instead of sharing one
  // buffer.
  const RYX::InvalidID copy(RYX::Keys::EditCopy());
  EXPECT_STREQ(cut.what(), "Invalid ID: Edit_Cut");
  EXPECT_STREQ(copy.what(), "Invalid ID: Edit_Copy");
  // The qualified call passes by the override and returns the base class's text, which has no key
  // in it.
  EXPECT_STREQ(cut.std::invalid_argument::what(), "Invalid ID");
  EXPECT_EQ(cut.GetID(), RYX::Keys::EditCut());
  const RYX::InvalidID copied = cut;
  EXPECT_STREQ(copied.what(), "Invalid ID: Edit_Cut");
}

}  // namespace
