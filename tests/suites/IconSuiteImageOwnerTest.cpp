// Images icons load for themselves, PNG data and a "ZEK Icon Resource" owner's, as a client
// plug-in sees them: they are the icon's, so the image suite cannot destroy them and no other icon
// can take them.
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "IconResourceOwner.h"
#include "PNGTestEncoder.h"
#include "PictureSuiteFixture.h"

namespace {

constexpr int32_t kOwnerIconID = 7;
constexpr int32_t kPNGIconID = 301;

class IconSuiteImageOwnerTest : public PictureSuiteFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    PictureSuiteFixture::AddClients(clients);
    // The owner hands over an image of its own making from the image suite.
    owner_.emplace(host(), [this](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
      return procs.createIcon(icon, images->Create(5, 2, 0));
    });
    ASSERT_EQ(owner_->Store(kOwnerIconID), 0);
    clients.push_back(owner_->Plugin());
  }

  std::optional<IconResourceOwner> owner_;
};

TEST_F(IconSuiteImageOwnerTest, LoadedImagesStayWithTheirIcon) {
  const PNGTest::Picture picture = PNGTest::MakePicture(4, 3, 6, 8);
  host().ResourceFile(client_).Add(kx::FourCC("PNGI"), kPNGIconID, PNGTest::Encode(picture), "png");
  struct Case {
    KXPluginRef plugin;
    int32_t id;
    int32_t width;
  };
  for (const Case& c : {Case{client_, kPNGIconID, 4}, Case{owner_->Plugin(), kOwnerIconID, 5}}) {
    SCOPED_TRACE(c.id);
    const ZEKIconRef icon = icons1->LoadFromResourceById(c.plugin, c.id, 0);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icons->GetKind(icon), kZEKIconImage);
    const auto image = static_cast<ZEKImageRef>(icons->GetData(icon));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(images->GetWidth(image), c.width);

    images->Destroy(image);
    EXPECT_EQ(images->GetWidth(image), c.width) << "Destroy left the icon's image";
    EXPECT_EQ(icons->WrapImage(image), nullptr);
    EXPECT_EQ(icons->CreateFromData(kZEKIconImage, 1, 1, image), nullptr);
    icons->Destroy(icon);
    EXPECT_EQ(images->GetWidth(image), 0) << "the image went with its icon";
  }
}

}  // namespace
