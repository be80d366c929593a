/*
 * Times dialog work in Qt Widgets. Each call makes its own dialog and destroys it before
 * returning, so the one QApplication is what lasts between calls. Grid dialogs come from a shared
 * builder, while clicks go to a single button as mouse events sent straight to it. Pending events
 * are processed before a grid dialog is deleted, inside the timed span for a build and after it
 * for a draw.
 */
#include "QtSide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "GridLayout.h"

namespace peers {
namespace {

// Runs while the arguments of QApplication's constructor are evaluated, so the variable is set
// before Qt picks its platform; the 1 replaces a value already in the environment. The reference
// is passed through because QApplication keeps it.
int& Offscreen(int& argc) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return argc;
}

class QtSide : public PeerSide {
 public:
  QtSide() : application_(Offscreen(argc_), argv_) {}

  Nanos BuildAndDestroy(ItemKind kind, int count) override {
    const auto start = std::chrono::steady_clock::now();
    QDialog* dialog = BuildGrid(kind, count);
    QApplication::processEvents();
    delete dialog;
    return std::chrono::steady_clock::now() - start;
  }

  Nanos ShowDrawRead(ItemKind kind, int count) override {
    QDialog* dialog = BuildGrid(kind, count);
    const auto start = std::chrono::steady_clock::now();
    dialog->show();
    // Format_ARGB32 takes four bytes a pixel, so rows have no padding and width times height words
    // cover the image.
    QImage image(dialog->size(), QImage::Format_ARGB32);
    dialog->render(&image);
    ReadOut(reinterpret_cast<const uint32_t*>(image.constBits()),
            static_cast<std::size_t>(image.width()) * image.height());
    const auto time = std::chrono::steady_clock::now() - start;
    // Deleting children with posted events left takes the square of their number.
    QApplication::processEvents();
    delete dialog;
    return time;
  }

  // A modal run gets its clicks from inside exec(), which ends after the last.
  ClickRun Click(const ClickPlan& plan) override {
    QDialog dialog;
    QPushButton* button = ClickTarget(dialog);
    ClickRun run;
    QObject::connect(button, &QPushButton::clicked, [&run] { ++run.handled; });
    if (plan.modal) {
      // The shown dialog is exposed first, so that presses repaint the button as they do
      // modeless.
      QTimer::singleShot(0, &dialog, [&] {
        QApplication::processEvents();
        SendClicks(button, plan.clicks);
        dialog.accept();
      });
      // This time also covers showing and exposing the dialog, which the modeless branch does
      // before its clock starts.
      const auto start = std::chrono::steady_clock::now();
      dialog.exec();
      run.time = std::chrono::steady_clock::now() - start;
    } else {
      dialog.show();
      QApplication::processEvents();
      const auto start = std::chrono::steady_clock::now();
      SendClicks(button, plan.clicks);
      run.time = std::chrono::steady_clock::now() - start;
    }
    return run;
  }

 private:
  static QDialog* BuildGrid(ItemKind kind, int count) {
    const GridLayout grid(count);
    auto* dialog = new QDialog;
    dialog->setWindowTitle(QStringLiteral("Peers"));
    dialog->resize(grid.Width(), grid.Height());
    for (int i = 0; i < count; ++i) {
      const QString title = QString::fromStdString(GridLayout::Title(kind, i));
      QAbstractButton* item = kind == ItemKind::kPushButton
                                  ? static_cast<QAbstractButton*>(new QPushButton(title, dialog))
                                  : new QCheckBox(title, dialog);
      const CellRect cell = grid.Cell(i);
      item->setGeometry(cell.left, cell.top, cell.width, cell.height);
    }
    return dialog;
  }

  static QPushButton* ClickTarget(QDialog& dialog) {
    dialog.resize(kClickDialogWidth, kClickDialogHeight);
    auto* button = new QPushButton(QStringLiteral("Click"), &dialog);
    button->setGeometry(kClickButton.left, kClickButton.top, kClickButton.width,
                        kClickButton.height);
    return button;
  }

  // sendEvent delivers synchronously, so the events can live on the stack and the last one has
  // been delivered when this returns. The held buttons are left for a press and none for a
  // release.
  static void SendClicks(QPushButton* button, int clicks) {
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    for (int i = 0; i < clicks; ++i) {
      QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(button, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(button, &release);
    }
  }

  // QApplication refers to argc_ and argv_ for its whole life, so they stand before application_:
  // members are initialised in declaration order and destroyed in reverse.
  int argc_ = 1;
  char name_[16] = "zek_peer_bench";
  char* argv_[2] = {name_, nullptr};
  QApplication application_;
};

}  // namespace

std::unique_ptr<PeerSide> MakeQtSide() {
  return std::make_unique<QtSide>();
}

}  // namespace peers
