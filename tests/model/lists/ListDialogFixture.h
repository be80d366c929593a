// The started dialog manager on the virtual clock with the test dialog class installed, for the
// list fixtures; a fixture deletes its items before its TearDown comes here.
#pragma once

#include <TestModelDialog.h>

#include "../dialogs/ModelFixture.h"
#include "model/dialogs/ZEKDialogList.h"

class ListDialogFixture : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    TestModelDialog::Install();
  }

  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    ModelFixture::TearDown();
  }
};
