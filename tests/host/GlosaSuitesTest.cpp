// The localisation suites: dictionaries given and preloaded, the order a key is resolved in, the
// text flag rules in both widths, and the live count of localisable strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <kx/ov_suites.h>

#include "HostTest.h"

using namespace std::string_literals;
using kxhost::HostCall;
using kxhost::kErrArgument;
using kxhost::kErrPlugin;
using kxhost::ViolationKind;

namespace {

// Runs the localisation suites for two quiet plug-ins: a client that makes the strings and an
// owner whose dictionary can serve as a fallback. SetUp acquires both suites for the client, and
// Resolved takes one string through the whole sequence of make, resolve, measure, copy and
// release. The tests load dictionaries directly into the host or give them through the suite, then
// compare texts, error codes and the host's count of live strings. The key-order test changes the
// dictionaries as it goes, so its later checks depend on the earlier steps.
class GlosaSuitesTest : public HostTest {
 protected:
  void SetUp() override {
    client = AddQuiet("Client");
    owner = AddQuiet("Owner");
    glosa = Acquire<OVGlosaSuite1>(client, OV_GLOSA_SUITE, 1);
    dictionaries = Acquire<OVGlosaDictionarySuite1>(client, OV_GLOSA_DICTIONARY_SUITE, 1);
  }

  // The key's text for the client after Resolve, read back in 8 bits, releasing the string.
  std::string Resolved(const char* key) {
    OVGlosaString string = nullptr;
    EXPECT_EQ(dictionaries->MakeString(client, key, &string), 0);
    EXPECT_EQ(glosa->Resolve(string), 0);
    // The length is taken after Resolve because until then the string still reads as its key. The
    // copy with flag 1 writes no terminator, so a buffer of exactly this length is enough.
    std::string text(glosa->Length8(string), '\0');
    EXPECT_EQ(glosa->Text8(string, text.data(), static_cast<uint32_t>(text.size()), 1), 0);
    EXPECT_EQ(glosa->Release(string), 0);
    return text;
  }

  KXPluginRef client = nullptr;
  KXPluginRef owner = nullptr;
  const OVGlosaSuite1* glosa = nullptr;
  const OVGlosaDictionarySuite1* dictionaries = nullptr;
};

TEST_F(GlosaSuitesTest, KeysResolveInThePluginsDictionaryThenTheOwnersThenTheDefault) {
  // The repeated $$$/D shows that the later line wins, and the mixed endings show that both \r\n
  // and \n end an entry.
  host.Glosa().Dictionary(client, "$$$/A=client A\r\n$$$/D=first\n$$$/D=later\n");
  host.Glosa().Dictionary(owner, "# the host's own texts\n$$$/A=owner A\n$$$/B=owner B\n");
  // The owner's texts are consulted only while the host names it as owner; clearing this field
  // further down takes them out of the lookup.
  host.Glosa().owner = owner;
  auto* hostInit = Acquire<GlosaHostInitSuite1>(client, GLOSA_HOST_INIT_SUITE, 1);
  EXPECT_EQ(hostInit->GetDictionaryOwner(), owner);

  struct Case {
    const char* key;
    const char* text;
  };
  // The default starts after the first '=', so "$$$/C=a=b" gives "a=b". A key without '=' that is
  // in neither dictionary answers itself, while "$$$/=" has an empty default and gives an empty
  // text.
  const Case cases[] = {
      {"$$$/A", "client A"},        {"$$$/A=default", "client A"},
      {"$$$/B=default", "owner B"}, {"$$$/C=a=b", "a=b"},
      {"$$$/C", "$$$/C"},           {"$$$/D", "later"},
      {"not a key", "not a key"},   {"$$$/=", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Resolved(c.key), c.text) << c.key;

  // A given dictionary is parsed during the call, up to its NUL, and replaces the preloaded one.
  std::string given = "# comment\n$$$/B=given B\nno key\n$$$/A\n\0$$$/E=after"s;
  ASSERT_EQ(dictionaries->GiveDictionary(client, given.data()), 0);
  // Overwriting the caller's buffer proves that the host keeps no pointer into it.
  given.assign(given.size(), 'x');
  EXPECT_EQ(host.Glosa().Givers(), std::vector<KXPluginRef>{client});
  EXPECT_EQ(Resolved("$$$/B"), "given B");
  // The given line "$$$/A" has no '=' and so defines nothing, and the preloaded "client A" is
  // gone, which lets the owner's text through.
  EXPECT_EQ(Resolved("$$$/A"), "owner A");
  EXPECT_EQ(Resolved("$$$/E"), "$$$/E");
  host.Glosa().owner = nullptr;
  EXPECT_EQ(Resolved("$$$/A=none"), "none");
  EXPECT_EQ(hostInit->GetDictionaryOwner(), nullptr);

  EXPECT_EQ(dictionaries->GiveDictionary(client, nullptr), kErrArgument);
  // The address of a local stands for a plug-in reference that is not null but was never handed
  // out by the host.
  EXPECT_EQ(dictionaries->GiveDictionary(reinterpret_cast<KXPluginRef>(&given), "x"), kErrPlugin);
  // The two refused calls leave the list of givers as it was.
  EXPECT_EQ(host.Glosa().Givers().size(), 1u);
}

// Every (capacity, flag) pair on "café" (4 units, 4 MacRoman bytes, 5 UTF-8 bytes), written
// over a buffer of 'x' in one width.
template <typename Unit, typename Text>
void ExpectFlagRules(OVGlosaString string, Text text) {
  struct Case {
    uint32_t len;
    uint8_t flag;
    std::size_t copied;  // units of the text
    bool terminated;
  };
  // With flag 0 one unit of len goes to the terminator, so len 3 copies 2 units and a zero. With
  // flag 1 nothing is terminated and len 3 copies 3 units. A len of 0 writes nothing under either
  // flag.
  const Case cases[] = {{0, 0, 0, false}, {1, 0, 0, true},  {3, 0, 2, true},  {5, 0, 4, true},
                        {9, 0, 4, true},  {0, 1, 0, false}, {3, 1, 3, false}, {9, 1, 4, false}};
  // Only the three ASCII units are compared here, since the last letter has a different value in
  // each width and is checked by the caller.
  const std::basic_string<Unit> expected = {Unit('c'), Unit('a'), Unit('f'), Unit(0)};
  for (const Case& c : cases) {
    // Ten units are more than the largest len of 9, so a write past the text still lands inside
    // the buffer and is seen.
    std::basic_string<Unit> buffer(10, Unit('x'));
    EXPECT_EQ(text(string, buffer.data(), c.len, c.flag), 0) << c.len << "/" << int{c.flag};
    for (std::size_t i = 0; i < 3 && i < c.copied; ++i)
      EXPECT_EQ(buffer[i], expected[i]) << c.len << "/" << int{c.flag};
    // Index of the first unit that must still be 'x': for len 5 with flag 0 that is 4 copied units
    // plus the terminator, so 5.
    std::size_t end = c.copied + (c.terminated ? 1 : 0);
    if (c.terminated) {
      EXPECT_EQ(buffer[c.copied], Unit(0)) << c.len << "/" << int{c.flag};
    }
    EXPECT_EQ(buffer.find_first_not_of(Unit('x'), end), std::basic_string<Unit>::npos)
        << "wrote past the end: " << c.len << "/" << int{c.flag};
  }
}

TEST_F(GlosaSuitesTest, TextsFollowTheFlagRulesInBothWidths) {
  host.Glosa().Dictionary(client, "$$$/Cafe=caf\xC3\xA9");
  OVGlosaString string = nullptr;
  ASSERT_EQ(dictionaries->MakeString(client, "$$$/Cafe", &string), 0);
  EXPECT_EQ(glosa->Length8(string), 8u);  // the key until resolved
  ASSERT_EQ(glosa->Resolve(string), 0);
  EXPECT_EQ(glosa->Length16(string), 4u);
  // The 8-bit length counts MacRoman bytes, where é takes one byte instead of the two it has in
  // the UTF-8 dictionary.
  EXPECT_EQ(glosa->Length8(string), 4u);
  ExpectFlagRules<char16_t>(string, [this](OVGlosaString s, char16_t* b, uint32_t n, uint8_t f) {
    return glosa->Text16(s, reinterpret_cast<uint16_t*>(b), n, f);
  });
  ExpectFlagRules<char>(string, glosa->Text8);
  std::u16string wide(4, u'x');
  ASSERT_EQ(glosa->Text16(string, reinterpret_cast<uint16_t*>(wide.data()), 4, 1), 0);
  EXPECT_EQ(wide[3], u'\u00E9');
  std::string narrow(4, 'x');
  ASSERT_EQ(glosa->Text8(string, narrow.data(), 4, 1), 0);
  EXPECT_EQ(narrow[3], '\x8E');  // é in MacRoman
  EXPECT_EQ(glosa->Text8(string, nullptr, 4, 0), kErrArgument);
  EXPECT_EQ(glosa->Release(string), 0);
}

TEST_F(GlosaSuitesTest, LiveStringsBalanceAndEachSuiteCanBeWithheld) {
  OVGlosaString first = nullptr;
  OVGlosaString second = nullptr;
  ASSERT_EQ(dictionaries->MakeString(client, "$$$/A", &first), 0);
  ASSERT_EQ(dictionaries->MakeString(owner, "$$$/B", &second), 0);
  EXPECT_EQ(host.Glosa().LiveStrings(), 2u);
  // The balance groups strings, so two live ones made for different plug-ins still give a single
  // row.
  EXPECT_EQ(BalanceOf("string").size(), 1u);  // both made outside any message
  EXPECT_EQ(glosa->Release(first), 0);
  EXPECT_EQ(glosa->Release(first), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kReleasedTwice));
  // A released string is still recognised as dead: Resolve refuses it and its length reads as 0.
  EXPECT_EQ(glosa->Resolve(first), kErrArgument);
  EXPECT_EQ(glosa->Length16(first), 0u);
  EXPECT_EQ(glosa->Release(second), 0);
  EXPECT_EQ(host.Glosa().LiveStrings(), 0u);
  EXPECT_TRUE(BalanceOf("string").empty());

  // Starts as a non-null value so that the null check below proves a failed MakeString clears its
  // output.
  OVGlosaString none = reinterpret_cast<OVGlosaString>(&first);
  EXPECT_EQ(dictionaries->MakeString(reinterpret_cast<KXPluginRef>(&first), "$$$/A", &none),
            kErrPlugin);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(dictionaries->MakeString(client, nullptr, &none), kErrArgument);
  // The count starts at the injection, not at the test's first call, so the very next MakeString
  // fails and leaves no live string behind.
  host.Inject({HostCall::kMakeString, kxhost::Trigger::Nth(1), kxhost::kErrInjected});
  EXPECT_EQ(dictionaries->MakeString(client, "$$$/A", &none), kxhost::kErrInjected);
  EXPECT_EQ(host.Glosa().LiveStrings(), 0u);

  for (const char* name : {OV_GLOSA_SUITE, OV_GLOSA_DICTIONARY_SUITE, GLOSA_HOST_INIT_SUITE}) {
    host.Withhold(name, 1);
    const void* table = nullptr;
    EXPECT_EQ(host.Basic(client)->AcquireSuite(name, 1, &table), kxhost::kErrSuiteNotFound) << name;
  }
}

}  // namespace
