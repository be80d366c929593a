// Where both sides place their items: a square grid of cells of one button's size with numbered
// titles, and the one button of the click rows.
#pragma once

#include <cmath>
#include <string>

#include "PeerSide.h"

namespace peers {

struct CellRect {
  int left, top, width, height;
};

// The dialog of the click rows and its one push button.
inline constexpr int kClickDialogWidth = 200;
inline constexpr int kClickDialogHeight = 100;
inline constexpr CellRect kClickButton{60, 40, 80, 20};

class GridLayout {
 public:
  static constexpr int kCellWidth = 60;
  static constexpr int kCellHeight = 22;

  explicit GridLayout(int count)
      : columns_(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))))),
        rows_((count + columns_ - 1) / columns_) {}

  int Width() const { return columns_ * kCellWidth; }
  int Height() const { return rows_ * kCellHeight; }
  // The item's rectangle inside the dialog's content, with a margin to its neighbours.
  CellRect Cell(int index) const {
    return {(index % columns_) * kCellWidth + 2, (index / columns_) * kCellHeight + 1,
            kCellWidth - 4, kCellHeight - 2};
  }
  static std::string Title(ItemKind kind, int index) {
    return (kind == ItemKind::kPushButton ? "Push " : "Check ") + std::to_string(index + 1);
  }

 private:
  int columns_;
  int rows_;
};

}  // namespace peers
