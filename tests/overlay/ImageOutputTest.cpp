// Saving, copying and printing the screen under the overlay, with a screen, a
// clipboard, a printer and dialogs that stand in for the real ones.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "TestDesktop.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/FullDisk.h"
#include "platform/files/ImageWriters.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Printing.h"
#include "platform/ReadOnlyFolder.h"
#include "platform/RealMessageBox.h"
#include "platform/desktop/ScreenCapture.h"

namespace {

// What the screen stand-in saw at each capture.
struct CaptureLog {
  // These four vectors grow together, one entry per capture, so index i in each describes the same
  // capture.
  std::vector<QRect> rects;
  std::vector<QString> borderTypes;
  std::vector<QImage> masks;  // the overlay's mask as it was at the capture
  std::vector<std::size_t> redrawSteps;  // steps of redrawing traced before the capture
  // Borrowed from the fixture, which points it at its own trace in SetUp; while it is null, a
  // capture records 0 steps.
  const std::vector<QString>* trace = nullptr;
  bool empty = false;
};

// A picture in which every pixel differs from its neighbours, so that any shift,
// crop or scale shows.
QImage ScreenPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  // Red grows by 7 per column and green by 5 per row, so (1, 0) is (7, 0, 1) and (0, 1) is (0, 5,
  // 1). Both steps are odd, so neither channel repeats a value within 256 pixels along its axis.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF));
  return image;
}

// The desktop owns this object once it is installed, so the findings go to a log that the test
// keeps and can still read. The log is borrowed and must outlive every capture.
class FakeScreen : public ScreenGrabber {
 public:
  explicit FakeScreen(CaptureLog* log) : log_(log) {}
  PicturePtr Grab(int left, int top, int width, int height) override {
    log_->rects.emplace_back(left, top, width, height);
    log_->borderTypes.push_back(CM::Figure.BorderType);
    // QImage shares its pixels between copies, so a deep copy is taken: the redraw that brings the
    // frame back must not reach the mask recorded here. With no overlay pictures, a null image
    // keeps the vectors in step.
    log_->masks.push_back(CM::Pictures.o ? CM::Pictures.o->Mask()->Image().copy() : QImage());
    // The count doubles as an index: with 3 steps traced so far, the first step after this capture
    // will be at position 3. ExpectFrameBack starts its search there.
    log_->redrawSteps.push_back(log_->trace ? log_->trace->size() : 0);
    // The refusal comes after the logging, so a capture that yields nothing still has its entry
    // and the frame checks work for it too.
    if (log_->empty) return nullptr;
    PicturePtr picture = Picture::Create(width, height);
    picture->Image() = ScreenPicture(width, height);
    return picture;
  }

 private:
  CaptureLog* log_;
};

struct ClipboardLog {
  // Starts non-empty so that a test can tell an untouched clipboard from one that was cleared.
  QString text = QStringLiteral("held before");
  QImage picture;
  int writes = 0;
};

class FakeClipboard : public ClipboardBackend {
 public:
  explicit FakeClipboard(ClipboardLog* log) : log_(log) {}
  void SetText(const QString& text) override {
    ++log_->writes;
    log_->text = text;
    // Text and picture replace each other, so a write of one kind leaves nothing of the other
    // behind.
    log_->picture = QImage();
  }
  QString Text() const override { return log_->text; }
  void SetPicture(const QImage& picture) override {
    ++log_->writes;
    log_->text.clear();
    log_->picture = picture;
  }
  QImage Picture() const override { return log_->picture; }

 private:
  ClipboardLog* log_;
};

struct PrintLog {
  // The defaults let a print run through to the end; assigning a fresh PrintLog returns to them
  // and forgets what was recorded.
  bool acceptPageSetup = true;
  Printer::Outcome printAnswer = Printer::Outcome::Printed;
  // An empty optional means that the dialog in question never opened.
  std::optional<PrintSetup> pageSetup;
  std::optional<PrintSetup> printSetup;
  QImage printed;
  std::vector<QString> borderTypesInDialogs;
};

class FakePrinter : public Printer {
 public:
  explicit FakePrinter(PrintLog* log) : log_(log) {}
  bool PageSetupDialog(PrintSetup& setup) override {
    log_->pageSetup = setup;
    log_->borderTypesInDialogs.push_back(CM::Figure.BorderType);
    return log_->acceptPageSetup;
  }
  Outcome PrintDialogAndDraw(const PrintSetup& setup, const QImage& picture) override {
    log_->printSetup = setup;
    log_->borderTypesInDialogs.push_back(CM::Figure.BorderType);
    // The picture is kept only for a Printed answer, so after a cancelled or failed print the log
    // still holds a null image.
    if (log_->printAnswer == Outcome::Printed) log_->printed = picture;
    return log_->printAnswer;
  }

 private:
  PrintLog* log_;
};

// Filled by position in the save handler set up in SetUp, so the order of the fields matters. A
// capturesBefore of 1 means that the screen was taken before the dialog opened.
struct SaveRequest {
  QString name, filter, suffix;
  QString borderType;  // in force while the dialog is open
  std::size_t capturesBefore;
};

// The overlay at (500, 300), 348 x 224, with a 12-pixel light frame around its grid.
class ImageOutputTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    // The grid plus the frame on both sides gives the window's size: 324 + 2 * 12 = 348 and 200 +
    // 2 * 12 = 224.
    MakeGrid(324, 200, 12, 1);
    // Changing the word does not by itself repaint the mask, so each change is followed by a
    // redraw before the reference is copied. The light frame is put back last, because each test
    // starts from the framed overlay.
    CM::Figure.BorderType = LM::Text(LM::WordLineLight);
    O().RedrawGrid();
    framedMask_ = O().Mask()->Image().copy();
    CM::Figure.BorderType = LM::Text(LM::WordNoBorder);
    O().RedrawGrid();
    framelessMask_ = O().Mask()->Image().copy();
    CM::Figure.BorderType = LM::Text(LM::WordLineLight);
    O().RedrawGrid();
    // Were the two masks alike, the later comparisons with them could not tell a frame that is on
    // from one that is off.
    ASSERT_NE(framedMask_, framelessMask_);

    captures_.trace = &trace_;
    Desk().ScreensInPlace = std::make_unique<FakeScreen>(&captures_);
    Desk().ClipboardInPlace = std::make_unique<FakeClipboard>(&clipboard_);
    Desk().PrinterInPlace = std::make_unique<FakePrinter>(&printing_);
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages_.push_back(text); };
    // The handler notes the state at the moment the dialog opens, then answers with whatever path
    // the test put in answer_.
    Desk().OnSaveDialog = [this](const QString& name, const QString& filter, const QString& suffix) {
      saves_.push_back({name, filter, suffix, CM::Figure.BorderType, captures_.rects.size()});
      return answer_;
    };
    // Attached after the redraws above, so the trace holds none of SetUp's own steps.
    O().RedrawTrace = &trace_;
  }

  // The frame is back: the kept word, and the grid redrawn with it since the capture.
  void ExpectFrameBack() {
    // Word and mask are checked apart, since the word can be restored while the mask still shows
    // the frameless drawing.
    EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
    EXPECT_EQ(O().Mask()->Image(), framedMask_);
    // Guards the call to back() below, which is undefined on an empty vector. The last entry is
    // used, so in a test with several captures a redraw that followed an earlier one does not
    // count.
    ASSERT_FALSE(captures_.redrawSteps.empty());
    const auto since = trace_.begin() + static_cast<std::ptrdiff_t>(captures_.redrawSteps.back());
    EXPECT_NE(std::find(since, trace_.end(), QStringLiteral("RedrawGrid")), trace_.end());
  }

  // Each capture saw the overlay without its frame.
  void ExpectCapturedWithoutFrame() {
    // Exactly one capture is required, so this check fits tests that have made a single save, copy
    // or print.
    ASSERT_EQ(captures_.rects.size(), 1u);
    EXPECT_EQ(captures_.borderTypes[0], LM::Text(LM::WordNoBorder));
    EXPECT_EQ(captures_.masks[0], framelessMask_);
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
  QImage framedMask_, framelessMask_;
  CaptureLog captures_;
  ClipboardLog clipboard_;
  PrintLog printing_;
  std::vector<QString> messages_;
  std::vector<SaveRequest> saves_;
  // The path the save dialog returns; left empty, it stands for a cancelled dialog.
  QString answer_;
  std::vector<QString> trace_;
};

TEST_F(ImageOutputTest, ScrapeTakesThePlaceFromTheWindowAndTheSizeFromTheModule) {
  // After an aspect-locked edge drag the window may be taller than the module's record.
  CM::Grid.OverlayWidth = 348;
  // Six more than the window's 224, so the height of the captured rectangle tells which of the two
  // records was used.
  CM::Grid.OverlayHeight = 230;
  // A negative top must reach the capture as it is, not be moved to the screen's edge.
  O().Move(37, -5);
  O().ImageCopy();
  ASSERT_EQ(captures_.rects.size(), 1u);
  EXPECT_EQ(captures_.rects[0], QRect(37, -5, 348, 230));
  EXPECT_EQ(CM::Mouse.ImageX, 37);
  EXPECT_EQ(CM::Mouse.ImageY, -5);
  EXPECT_EQ(CM::Mouse.ImageW, 348);
  EXPECT_EQ(CM::Mouse.ImageH, 230);
}

TEST_F(ImageOutputTest, CopyPutsTheFramelessCaptureOnTheClipboard) {
  O().ImageCopy();
  ExpectCapturedWithoutFrame();
  // Equality covers size as well as pixels, so a scaled or cropped copy would fail.
  EXPECT_EQ(clipboard_.picture, ScreenPicture(CM::Grid.OverlayWidth, CM::Grid.OverlayHeight));
  EXPECT_TRUE(clipboard_.text.isEmpty());
  EXPECT_TRUE(messages_.empty());
  ExpectFrameBack();
}

TEST_F(ImageOutputTest, AnEmptyCaptureSaysSoAndLeavesClipboardAndFilesAlone) {
  captures_.empty = true;
  // A usable path is ready on purpose: if the save went on despite the empty capture, the file
  // would appear and the check below would catch it.
  answer_ = Path(QStringLiteral("shot.png"));

  O().ImageCopy();
  EXPECT_EQ(clipboard_.writes, 0);
  EXPECT_EQ(clipboard_.text, QStringLiteral("held before"));
  ASSERT_EQ(messages_.size(), 1u);
  ExpectFrameBack();

  O().ImageSave();
  EXPECT_TRUE(saves_.empty()) << "no dialog for a picture that is not there";
  EXPECT_FALSE(QFile::exists(answer_));
  // Messages are not cleared between the three commands, so the count rises by one with each.
  EXPECT_EQ(messages_.size(), 2u);
  ExpectFrameBack();

  O().ImagePrint();
  EXPECT_FALSE(printing_.pageSetup.has_value());
  EXPECT_EQ(messages_.size(), 3u);
  ExpectFrameBack();
}

TEST_F(ImageOutputTest, SaveCapturesFirstThenOffersTheDialogWithTheFrameStillOff) {
  // PNG loses nothing, which is what allows the exact comparison below. The loaded image is
  // converted first because images in different formats never compare equal.
  answer_ = Path(QStringLiteral("shot.png"));
  O().ImageSave();
  ExpectCapturedWithoutFrame();
  ASSERT_EQ(saves_.size(), 1u);
  EXPECT_EQ(saves_[0].name, QStringLiteral("untitled.pict"));
  EXPECT_EQ(saves_[0].filter,
            QStringLiteral("image/pict (*.pict);;image/png (*.png);;image/jpeg (*.jpg);;image/x-bmp (*.bmp)"));
  // A name typed without an ending is not given one.
  EXPECT_TRUE(saves_[0].suffix.isEmpty());
  EXPECT_EQ(saves_[0].capturesBefore, 1u);
  EXPECT_EQ(saves_[0].borderType, LM::Text(LM::WordNoBorder));
  // The file holds the capture, pixel for pixel.
  EXPECT_EQ(QImage(answer_).convertToFormat(QImage::Format_RGB32),
            ScreenPicture(CM::Grid.OverlayWidth, CM::Grid.OverlayHeight));
  EXPECT_TRUE(messages_.empty());
  ExpectFrameBack();
}

TEST_F(ImageOutputTest, TheNameChosenDecidesTheFileOrSaysNothingWasSaved) {
  struct Case {
    const char* name;
    std::optional<ImageWriters::Format> written;  // nothing: no file and a message
  };
  using F = ImageWriters::Format;
  // The last ending decides, so x.gif.png becomes a PNG, and a bare "gif" counts as an ending.
  // Case matters, and jpeg is not accepted in place of jpg. The missing folder has a good ending
  // but still must end in a message.
  const Case cases[] = {
      {"untitled.pict", F::Pict}, {"shot.gif", F::Gif}, {"shot.png", F::Png},
      {"shot.jpg", F::Jpeg},      {"shot.tif", F::Tiff}, {"shot.bmp", F::Bmp},
      {"x.gif.png", F::Png},      {"gif", F::Gif},       {"photo.jpeg", std::nullopt},
      {"notes.txt", std::nullopt}, {"untitled", std::nullopt}, {"SHOT.PNG", std::nullopt},
      {"no-such-folder/shot.png", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    answer_ = Path(QString::fromLatin1(c.name));
    O().ImageSave();
    if (c.written) {
      QFile file(answer_);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      // What the file holds is what the ending names, read independently of its name.
      const QImage back = (*c.written == F::Gif || *c.written == F::Pict)
                              ? ImageWriters::DecodeWithMagick(bytes, *c.written)
                              : QImage::fromData(bytes);
      // Only the size is compared, since JPEG is lossy and a GIF frame holds at most 256 colours.
      EXPECT_EQ(back.size(), QSize(CM::Grid.OverlayWidth, CM::Grid.OverlayHeight));
      EXPECT_TRUE(messages_.empty());
    } else {
      EXPECT_FALSE(QFileInfo::exists(answer_));
      EXPECT_EQ(messages_.size(), 1u);
    }
    ExpectFrameBack();
  }
  // Only the files named with a picture ending were made.
  QDir dir(dir_.path());
  // Eight of the thirteen cases name a format; the other five must leave no file.
  EXPECT_EQ(dir.entryList(QDir::Files).size(), 8);
}

// A small picture stays in the file's write buffer until the last flush, where a full
// disk refuses it: the earlier file stays whole and the user is told.
TEST_F(ImageOutputTest, ASaveOnAFullDiskKeepsTheEarlierFileAndSaysSo) {
  // The capture takes its size from these two fields, so setting them is enough to get a picture
  // of 24 x 16.
  CM::Grid.OverlayWidth = 24;
  CM::Grid.OverlayHeight = 16;
  answer_ = Path(QStringLiteral("pic.png"));
  O().ImageSave();
  ASSERT_TRUE(messages_.empty());
  QFile file(answer_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  ASSERT_GT(before.size(), 16);
  {
    // The inner block limits the full disk to this one save; the first save ran without it and the
    // reading below comes after it.
    const FullDisk full;
    ASSERT_TRUE(full.Active());
    O().ImageSave();
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QLatin1String("pic.png"))) << messages_[0].toStdString();
  // Hidden files are listed too, so a temporary file left under a dotted name would also show.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pic.png")});
}

// A save that fails says which file, in which folder, and why, in the system's words.
TEST_F(ImageOutputTest, AFailedSaveNamesTheFolderAndTheReason) {
  const QString locked = Path(QStringLiteral("locked"));
  const ReadOnlyFolder readOnly(locked);
  // If the folder did not really refuse writing, the EACCES case would save its file and prove
  // nothing about the message.
  ASSERT_TRUE(readOnly.Active());
  const struct {
    QString folder;
    int reason;
  } cases[] = {
      {Path(QStringLiteral("no-such-folder")), ENOENT},
      {locked, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    messages_.clear();
    answer_ = c.folder + QStringLiteral("/shot.png");
    O().ImageSave();
    EXPECT_FALSE(QFileInfo::exists(answer_));
    ASSERT_EQ(messages_.size(), 1u);
    // The reason is taken from strerror rather than spelled out, so the expected text follows the
    // system the test runs on.
    const QString expected = QStringLiteral("The picture could not be written to \"shot.png\" in the folder \"") +
                             c.folder + QStringLiteral("\": ") + QString::fromLocal8Bit(std::strerror(c.reason)) +
                             QLatin1Char('.');
    EXPECT_EQ(messages_[0].toStdString(), expected.toStdString());
  }
}

// A name that reads as markup shows in the real message box as it was typed.
TEST_F(ImageOutputTest, ANameInTheMessageShowsAsTyped) {
  // The .txt ending is refused, which is what brings up the message. The tags are left unclosed
  // because a slash would split the name into folders.
  const QString name = QStringLiteral("<b>bold<i><img src=x>.txt");
  answer_ = Path(name);
  const ShownBox box = AnswerTheRealBox([] { O().ImageSave(); });
  ASSERT_TRUE(box.shown);
  // With Qt's automatic format, a label may take such a name for rich text and hide the tags.
  EXPECT_EQ(box.labelFormat, Qt::PlainText);
  EXPECT_TRUE(box.labelText.contains(QLatin1Char('"') + name + QLatin1Char('"'))) << box.labelText.toStdString();
  EXPECT_FALSE(QFileInfo::exists(answer_));
}

TEST_F(ImageOutputTest, CancellingTheSaveDialogWritesNothingAndRestoresTheFrame) {
  // Cancelling is silent, unlike a refused name, which brings a message.
  answer_.clear();
  O().ImageSave();
  ASSERT_EQ(saves_.size(), 1u);
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(messages_.empty());
  ExpectFrameBack();
}

TEST_F(ImageOutputTest, PrintOrientationAndResolutionFollowTheOverlaysSize) {
  struct Case {
    int w, h;
    bool landscape;
    int resolution;
  };
  // r = int(max(100, min(300, width / 6.5))); landscape only when shorter than wide.
  const Case cases[] = {
      {348, 224, true, 100},    {1300, 1400, false, 200}, {2600, 100, true, 300}, {650, 650, false, 100},
      {651, 651, false, 100},   {975, 400, true, 150},    {1949, 100, true, 299}, {1950, 100, true, 300},
      {300, 301, false, 100},   {700, 699, true, 107},
  };
  // Worked through: 1949 / 6.5 is 299.8, cut to 299, while 1950 gives exactly 300; 348 gives 53.5,
  // raised to 100, and 2600 gives 400, lowered to 300. A square such as 650 x 650 stays upright.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    O().ApplySize(c.w, c.h);
    ASSERT_EQ(O().Width(), c.w);
    ASSERT_EQ(O().Height(), c.h);
    // Without a fresh log, the page setup of the case before could pass for this one's.
    printing_ = PrintLog{};
    O().ImagePrint();
    ASSERT_TRUE(printing_.pageSetup.has_value());
    EXPECT_EQ(printing_.pageSetup->Landscape, c.landscape);
    EXPECT_EQ(printing_.pageSetup->MaxHorizontalResolution, c.resolution);
    EXPECT_EQ(printing_.pageSetup->MaxVerticalResolution, c.resolution);
  }
}

TEST_F(ImageOutputTest, PrintDrawsTheFramelessCaptureAfterBothDialogs) {
  O().ImagePrint();
  ExpectCapturedWithoutFrame();
  ASSERT_TRUE(printing_.printSetup.has_value());
  EXPECT_EQ(printing_.printed, ScreenPicture(CM::Grid.OverlayWidth, CM::Grid.OverlayHeight));
  // Two entries, page setup first and print dialog second: the frame stays off through both.
  EXPECT_EQ(printing_.borderTypesInDialogs,
            (std::vector<QString>{LM::Text(LM::WordNoBorder), LM::Text(LM::WordNoBorder)}));
  EXPECT_TRUE(messages_.empty());
  ExpectFrameBack();
}

TEST_F(ImageOutputTest, ADeclinedOrCancelledPrintPrintsNothingAndRestoresTheFrame) {
  printing_.acceptPageSetup = false;
  O().ImagePrint();
  EXPECT_TRUE(printing_.pageSetup.has_value());
  EXPECT_FALSE(printing_.printSetup.has_value()) << "no print dialog after a declined page setup";
  ExpectFrameBack();

  printing_ = PrintLog{};
  printing_.printAnswer = Printer::Outcome::Cancelled;
  O().ImagePrint();
  EXPECT_TRUE(printing_.printSetup.has_value());
  EXPECT_TRUE(printing_.printed.isNull());
  // Messages are never cleared here, so this covers the declined page setup as well as the
  // cancelled print.
  EXPECT_TRUE(messages_.empty());
  ExpectFrameBack();

  printing_ = PrintLog{};
  printing_.printAnswer = Printer::Outcome::Failed;
  O().ImagePrint();
  // Only a failed print speaks up; the two refusals by the user before it added nothing to the
  // count.
  EXPECT_EQ(messages_.size(), 1u);
  ExpectFrameBack();
}

}  // namespace
