/*
 * Checks who owns what in CF arrays and dictionaries by reading retain counts after each step. A
 * string starts with the one reference its creator holds, a container made with the kCFType
 * callbacks adds one for each slot it fills, and removal or the container's release gives it back.
 * Containers made with null callbacks store bare pointers and leave counts alone. Wrong calls are
 * announced beforehand with a scoped ExpectMisuse, and the container is then checked to be
 * unchanged. Each test releases its own references.
 */
#include <string>

#include <mac/CoreFoundation.h>
#include <sim_gtest.h>

namespace {

class CFContainersTest : public sim::SimTest {
 protected:
  // The caller owns the single reference returned and must release it, so every count expected
  // below begins at 1.
  static CFStringRef NewString(const char* text) {
    return CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
  }
};

TEST_F(CFContainersTest, ArraysRetainWhatGoesInAndReleaseWhatComesOut) {
  CFStringRef string = NewString("held");
  CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  CFArrayAppendValue(array, string);
  CFArrayAppendValue(array, string);
  // One reference from creation plus one for each of the two slots: the same object stored twice
  // is retained twice.
  EXPECT_EQ(CFGetRetainCount(string), 3);
  EXPECT_EQ(CFArrayGetCount(array), 2);
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 1), string);
  EXPECT_EQ(CFGetRetainCount(string), 3);  // reading does not retain

  CFArrayRemoveValueAtIndex(array, 0);
  EXPECT_EQ(CFGetRetainCount(string), 2);
  EXPECT_EQ(CFArrayGetCount(array), 1);

  // An array inside another goes with it, and takes its values along.
  const void* values[] = {array, string};
  CFArrayRef outer = CFArrayCreate(nullptr, values, 2, &kCFTypeArrayCallBacks);
  CFRelease(array);
  // The outer array keeps the inner one alive after our release, so the string has three owners:
  // this test, the inner array and the outer array.
  EXPECT_EQ(CFGetRetainCount(string), 3);
  CFRelease(outer);
  EXPECT_EQ(CFGetRetainCount(string), 1);
  // Releasing the outer array dropped the last reference to the inner one, so both are gone.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFArray), 0u);
  CFRelease(string);
}

TEST_F(CFContainersTest, ArraysWithoutCallbacksKeepPlainPointers) {
  int plain = 0;
  CFStringRef string = NewString("not held");
  const void* values[] = {&plain, string};
  // Null callbacks are what let the address of a plain int be stored: nothing tries to retain or
  // release it.
  CFArrayRef array = CFArrayCreate(nullptr, values, 2, nullptr);
  EXPECT_EQ(CFArrayGetValueAtIndex(array, 0), &plain);
  EXPECT_EQ(CFGetRetainCount(string), 1);
  CFRelease(array);
  EXPECT_EQ(CFGetRetainCount(string), 1);
  CFRelease(string);
}

TEST_F(CFContainersTest, BadIndexesAndChangesToImmutableArraysAreMisuse) {
  CFStringRef string = NewString("x");
  CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 4, &kCFTypeArrayCallBacks);
  CFArrayAppendValue(array, string);
  // With one value stored, index 1 is the first one past the end. The capacity of 4 given at
  // creation does not make it valid.
  for (const CFIndex index : {CFIndex{-1}, CFIndex{1}, CFIndex{100}}) {
    {
      // The inner braces end this expectation before the one for the removal call begins.
      sim::ExpectMisuse expect("CFArrayGetValueAtIndex", "bad argument");
      EXPECT_EQ(CFArrayGetValueAtIndex(array, index), nullptr);
    }
    sim::ExpectMisuse expect("CFArrayRemoveValueAtIndex", "bad argument");
    CFArrayRemoveValueAtIndex(array, index);
  }
  EXPECT_EQ(CFArrayGetCount(array), 1);

  const void* values[] = {string};
  CFArrayRef fixed = CFArrayCreate(nullptr, values, 1, &kCFTypeArrayCallBacks);
  {
    sim::ExpectMisuse expect("CFArrayAppendValue", "bad argument");
    // The cast only gets past the compiler. The array itself still knows it is immutable and
    // refuses the append.
    CFArrayAppendValue(const_cast<CFMutableArrayRef>(fixed), string);
  }
  EXPECT_EQ(CFArrayGetCount(fixed), 1);
  // Creator, array and fixed hold one reference each; the refused append added none.
  EXPECT_EQ(CFGetRetainCount(string), 3);
  CFRelease(fixed);
  CFRelease(array);
  CFRelease(string);
}

TEST_F(CFContainersTest, DictionariesOwnKeysAndValuesAndMatchStringKeysByText) {
  CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(
      nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
  CFStringRef key = NewString("name");
  CFStringRef sameText = NewString("name");
  CFStringRef first = NewString("first");
  CFStringRef second = NewString("second");
  CFDictionarySetValue(dictionary, key, first);
  EXPECT_EQ(CFGetRetainCount(key), 2);
  EXPECT_EQ(CFGetRetainCount(first), 2);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, sameText), first);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("name")), first);
  EXPECT_EQ(CFGetRetainCount(first), 2);  // reading does not retain

  // An equal key replaces the value and keeps the key first stored.
  CFDictionarySetValue(dictionary, sameText, second);
  EXPECT_EQ(CFDictionaryGetCount(dictionary), 1);
  EXPECT_EQ(CFGetRetainCount(first), 1);
  EXPECT_EQ(CFGetRetainCount(second), 2);
  // The second key was used only for matching, so it was never retained and its count stays at 1.
  EXPECT_EQ(CFGetRetainCount(sameText), 1);

  // Other keys match only themselves.
  CFMutableArrayRef arrayKey = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  CFMutableArrayRef otherArray = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  CFDictionarySetValue(dictionary, arrayKey, first);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, arrayKey), first);
  // Both arrays are empty and so have equal contents, yet the look-up fails, because array keys
  // match by identity.
  EXPECT_EQ(CFDictionaryGetValue(dictionary, otherArray), nullptr);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("missing")), nullptr);
  EXPECT_EQ(CFDictionaryGetCount(dictionary), 2);

  CFRelease(dictionary);
  // The dictionary held the only extra references, so each object it stored, keys as well as
  // values, is back to its creator's one.
  for (CFTypeRef object :
       {CFTypeRef(key), CFTypeRef(first), CFTypeRef(second), CFTypeRef(arrayKey)}) {
    EXPECT_EQ(CFGetRetainCount(object), 1);
    CFRelease(object);
  }
  CFRelease(sameText);
  CFRelease(otherArray);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFDictionary), 0u);
}

TEST_F(CFContainersTest, DictionariesWithoutCallbacksCompareKeysByIdentity) {
  CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(nullptr, 0, nullptr, nullptr);
  CFStringRef key = NewString("k");
  CFStringRef sameText = NewString("k");
  int value = 0;
  CFDictionarySetValue(dictionary, key, &value);
  EXPECT_EQ(CFGetRetainCount(key), 1);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, key), &value);
  // Without key callbacks the pointers themselves are compared, so a second string with the same
  // text finds nothing.
  EXPECT_EQ(CFDictionaryGetValue(dictionary, sameText), nullptr);
  CFRelease(dictionary);
  CFRelease(key);
  CFRelease(sameText);
}

TEST_F(CFContainersTest, EachKindHasItsOwnTypeID) {
  CFStringRef string = NewString("s");
  CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(
      nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
  EXPECT_EQ(CFGetTypeID(string), CFStringGetTypeID());
  EXPECT_EQ(CFGetTypeID(CFSTR("constant")), CFStringGetTypeID());
  EXPECT_EQ(CFGetTypeID(array), CFArrayGetTypeID());
  EXPECT_EQ(CFGetTypeID(dictionary), CFDictionaryGetTypeID());
  EXPECT_EQ(CFGetTypeID(kCFBooleanTrue), CFBooleanGetTypeID());
  EXPECT_NE(CFStringGetTypeID(), CFArrayGetTypeID());
  EXPECT_NE(CFArrayGetTypeID(), CFDictionaryGetTypeID());
  EXPECT_NE(CFDictionaryGetTypeID(), CFBooleanGetTypeID());
  EXPECT_TRUE(CFBooleanGetValue(kCFBooleanTrue));
  EXPECT_FALSE(CFBooleanGetValue(kCFBooleanFalse));
  {
    // The address of a local int was never handed out by a create call, so it is reported and gets
    // type ID 0.
    int foreign = 0;
    sim::ExpectMisuse expect("CFGetTypeID", "unknown reference");
    EXPECT_EQ(CFGetTypeID(&foreign), 0u);
  }
  CFRelease(string);
  CFRelease(array);
  CFRelease(dictionary);
}

}  // namespace
