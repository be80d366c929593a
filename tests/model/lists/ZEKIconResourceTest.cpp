// Icons a plug-in's own "ZEK Icon Resource" owner makes: the image it hands over is the icon's
// only when it answers 0, and only the first one it hands over counts.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "IconResourceOwner.h"
#include "InProcessHostFixture.h"
#include "frame/ErrorCodes.h"
#include "handles/LiveHandles.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"
#include "model/lists/ZEKImage.h"

namespace {

// Loads icons through a resource owner whose reader each test replaces, and checks who owns the
// images afterwards. Load leads to reader_ being called with the icon's handle and the callbacks;
// what the reader hands over and what it answers together decide the icon's content. reader_ must
// be set before resource 7 is loaded, because it is called without a check.
constexpr KXErr kRefused = kx::FourCCErr("nope");

class IconResourceTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    // The lambda looks reader_ up at each call, so a test can set or swap it long after the owner
    // was made.
    owner_.emplace(host(), [this](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
      return reader_(icon, procs);
    });
    // The one resource stored, which is why loading 8 never reaches the reader.
    ASSERT_EQ(owner_->Store(7), 0);
    clients.push_back(owner_->Plugin());
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
  }

  std::unique_ptr<ZEKIcon> Load(int32_t id) {
    return CreateMacIconFromPicture(owner_->Plugin(), id, "");
  }
  // Looks the address up among the live handles, so it can be asked about an image after its icon
  // has gone.
  static bool IsLive(ZEKImage* image) {
    return ZEKSpace::LiveHandles::Contains(static_cast<Tessel::Verifiable*>(image));
  }

  std::optional<IconResourceOwner> owner_;
  IconResourceOwner::Reader reader_;
};

TEST_F(IconResourceTest, AnImageHandedOverBecomesTheIconsOwn) {
  ZEKImage* image = ZEKImage::CreateDefault(9, 6);
  reader_ = [&](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
    // Disposing an icon that holds nothing yet must not spoil the createIcon that follows.
    procs.disposeIcon(icon);
    return procs.createIcon(icon, image->GetRef());
  };
  auto icon = Load(7);
  EXPECT_EQ(owner_->Reads(), 1);
  EXPECT_EQ(icon->GetKind(), ZEKIcon::kImage);
  EXPECT_EQ(icon->GetData(), image);
  EXPECT_EQ(icon->GetWidth(), 9);
  EXPECT_EQ(icon->GetHeight(), 6);
  EXPECT_TRUE(icon->IsOwned() && icon->IsFromResource());
  // The icon owns the image, so deleting the icon deletes it too.
  icon.reset();
  EXPECT_FALSE(IsLive(image));
}

TEST_F(IconResourceTest, AReplyOfZeroWithoutAnImageGivesAnEmptyImageIcon) {
  reader_ = [](ZEKIconRef, const ZEKIconResourceProcs&) { return KXErr{0}; };
  const auto icon = Load(7);
  // The kind alone does not prove there is an image; HasIcon tells.
  EXPECT_EQ(icon->GetKind(), ZEKIcon::kImage);
  EXPECT_FALSE(icon->HasIcon());
  EXPECT_EQ(icon->GetWidth(), 0);
  EXPECT_TRUE(icon->IsOwned());
}

TEST_F(IconResourceTest, ARefusalOrASecondImageLeavesTheImagesToThePlugin) {
  ZEKImage* first = ZEKImage::CreateDefault(2, 2);
  ZEKImage* second = ZEKImage::CreateDefault(3, 3);
  std::vector<KXErr> answers;
  reader_ = [&](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
    answers.push_back(procs.createIcon(icon, first->GetRef()));
    answers.push_back(procs.createIcon(icon, second->GetRef()));
    return kRefused;
  };
  EXPECT_FALSE(Load(7)->HasIcon());
  // The first image is accepted at once, but only for the time being: the reader's refusal
  // afterwards still leaves the icon empty. The second is turned down whatever the reader answers.
  EXPECT_EQ(answers, (std::vector<KXErr>{0, kErrParameter}));
  // The refusal drops the image without deleting it, so the next read can hand the same one over
  // again.
  EXPECT_TRUE(IsLive(first));

  answers.clear();
  reader_ = [&](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
    answers.push_back(procs.createIcon(icon, first->GetRef()));
    answers.push_back(procs.createIcon(icon, second->GetRef()));
    return KXErr{0};
  };
  auto icon = Load(7);
  EXPECT_EQ(icon->GetData(), first);
  icon.reset();
  EXPECT_FALSE(IsLive(first));
  EXPECT_TRUE(IsLive(second));
  // The first image went with its icon; the second was never taken, so the test must delete it.
  delete second;
}

TEST_F(IconResourceTest, CallbacksRefuseStaleHandlesAndCallsOutsideARead) {
  ZEKImage* image = ZEKImage::CreateDefault(2, 2);
  const auto outside = Load(8);  // no such resource: no read
  EXPECT_EQ(owner_->Reads(), 0);
  std::vector<KXErr> answers;
  reader_ = [&](ZEKIconRef icon, const ZEKIconResourceProcs& procs) {
    answers.push_back(procs.createIcon(nullptr, image->GetRef()));
    answers.push_back(procs.createIcon(icon, nullptr));
    // A live icon, but not the one being read, so its handle is refused like a null one.
    answers.push_back(procs.createIcon(outside->GetRef(), image->GetRef()));
    procs.disposeIcon(nullptr);
    return kRefused;
  };
  EXPECT_FALSE(Load(7)->HasIcon());
  EXPECT_EQ(answers, (std::vector<KXErr>(3, kErrParameter)));
  // All three calls were refused, so the image still belongs to the test.
  delete image;
}

}  // namespace
