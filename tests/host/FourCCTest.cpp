// The four-character codes the host and the system exchange, against their byte values.
#include <gtest/gtest.h>

#include <kx/kx_abi.h>
#include <kxhost/HostErrors.h>

namespace {

struct FourCCCase {
  uint32_t code;
  uint32_t expected;
};

TEST(FourCC, FirstCharacterIsMostSignificant) {
  const FourCCCase cases[] = {
      {kx::FourCC("KXCk"), 0x4B58436Bu},
      {KX_MESSAGE_CHECK, 0x4B58436Bu},
      {kx::FourCC("~ZEK"), 0x7E5A454Bu},
      {kx::FourCC("Parm"), 0x5061726Du},
      {static_cast<uint32_t>(kxhost::kErrSuiteNotFound), 0x53214664u},
      {static_cast<uint32_t>(kxhost::kErrUnimplemented), 0x21494D50u},
      {static_cast<uint32_t>(kxhost::kErrArgument), KX_FOURCC('h', 'A', 'r', 'g')},
      {KX_FOURCC('h', 'A', 'r', 'g'), 0x68417267u},
      {kx::FourCC("\xFF\x80\x01\x00"), 0xFF800100u},  // high bytes do not sign-extend
  };
  for (const FourCCCase& c : cases)
    EXPECT_EQ(c.code, c.expected) << std::hex << c.expected;
}

}  // namespace
