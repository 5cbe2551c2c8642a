/*
 * Tests the image viewer at two levels: the pure FitScale and Zoomed helpers against fixed
 * numbers, then a live ImageView inside a started Application. One live test fetches a PNG through
 * a local HTTP server into the store, shows it by record number, zooms it and waits for the record
 * to be marked read. The other saves a large four-colour picture to a temporary file and zooms
 * into one quarter until the size limit stops it. In both live tests the view lives in an inner
 * scope, so it is destroyed before app.Close().
 */
#include "viewing/ui/image_view.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTest>

#include "application/downloads.h"
#include "capture/http_server.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"
#include "viewing/ui/test_images.h"

namespace quillop::viewing {

using application::Application;
using application::ScriptedUserInterface;
namespace {

// The expected scales match the smaller of the width and height ratios where fitting applies:
// 400x200 into 200x200 gives min(0.5, 1.0) = 0.5, and 100x50 grown into 400x400 gives min(4, 8) =
// 4.0.
TEST(ImageView, ScalesAndZoomsAsItsModesSay) {
    const struct {
        QSize picture, area;
        SizeMode mode;
        double scale;
    } cases[] = {
        {{400, 200}, {200, 200}, SizeMode::kRealIfRoom, 0.5},  // too big: fitted
        {{100, 50}, {400, 400}, SizeMode::kRealIfRoom, 1.0},   // room enough: real size
        {{100, 50}, {400, 400}, SizeMode::kMaximum, 4.0},      // grown to fill
        {{400, 200}, {200, 200}, SizeMode::kReal, 1.0},
        {{0, 0}, {200, 200}, SizeMode::kMaximum, 1.0},         // nothing to scale
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FitScale(c.picture, c.area, c.mode), c.scale);
    EXPECT_EQ(Zoomed({100, 50}, 2.0), QSize(200, 100));
    // 20000 doubled is 40000 pixels wide, so the result is an invalid QSize rather than a clamped
    // one.
    EXPECT_FALSE(Zoomed({20000, 10}, 2.0).isValid());  // past 32750 pixels
    EXPECT_FALSE(Zoomed({1, 1}, 0.5).isValid());       // would vanish
}

TEST(ImageView, ShowsAStoredImageAndMarksItRead) {
    quillop::testing::TempDir dir;
    const QByteArray png = quillop::testing::Png(300, 100, Qt::blue);
    // Every request gets the same PNG, whatever its path.
    quillop::testing::HttpServer server([&](const quillop::testing::HttpRequest&) {
        quillop::testing::HttpReply reply;
        reply.headers = {"Content-Type: image/png"};
        reply.body = png.toStdString();
        return reply;
    });
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    app.FirstIdlePass();
    ASSERT_TRUE(app.store().agents().CreateAgentRecord("Pages and sites", {}).ok());
    store::NewAddress a;
    a.url = server.base() + "/picture.png";
    const uint32_t recno = *store::AddAddress(app.store(), a);
    // The session starts only after the address is stored, and the loop below re-reads the record
    // each poll until the capture reports status 200, for up to 20 seconds.
    app.downloads().control().StartSession();
    store::TElement e(app.store(), store::TableId::kMain);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(recno) && e.GetStatusNumber() == 200; }, 20000));
    {
        ImageView view(app);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(view.ShowElement(recno));
        EXPECT_EQ(view.picture_size(), QSize(300, 100));
        // A 300x100 picture already fits the 400x300 area, so real size means exactly 100%.
        view.SetMode(SizeMode::kReal);
        EXPECT_EQ(view.zoom_text(), "100%");
        // Doubling about the picture's centre takes 300x100 to 600x200.
        view.ZoomAt(2.0, QPoint(150, 50));
        EXPECT_EQ(view.shown_size(), QSize(600, 200));
        EXPECT_EQ(view.zoom_text(), "200%");
        // Marking the record read may come after ShowElement returns, so the test polls rather
        // than checking once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return e.SetRecNo(recno) && e.IsRead(); }, 5000));
    }
    app.Close();
}

TEST(ImageView, AtTheLargestZoomThePartShownIsThePictureThere) {
    quillop::testing::TempDir dir;
    ScriptedUserInterface ui;
    Application app(ui);
    ASSERT_TRUE(app.Start(dir.path()).ok());
    // Four quarters of four colours.
    QImage image(2000, 1500, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 1500; ++y) {
        for (int x = 0; x < 2000; ++x) {
            // Right half is green on top and blue below; left half stays red on top and turns
            // yellow below.
            if (x >= 1000) image.setPixel(x, y, y >= 750 ? qRgb(0, 0, 255) : qRgb(0, 255, 0));
            else if (y >= 750) image.setPixel(x, y, qRgb(255, 255, 0));
        }
    }
    const std::string path = dir / "quarters.png";
    ASSERT_TRUE(image.save(QString::fromStdString(path)));
    {
        ImageView view(app);
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(view.ShowFile(QString::fromStdString(path)));
        view.SetMode(SizeMode::kReal);
        // Six clicks in the blue quarter: 64 times, past any screen.
        for (int i = 0; i < 6; ++i) {
            const QSize s = view.shown_size();
            // Three quarters of the shown size is always the centre of the blue quarter, whatever
            // the current zoom.
            view.ZoomAt(2.0, QPoint(s.width() * 3 / 4, s.height() * 3 / 4));
        }
        // 2000 pixels wide grows 4000, 8000, 16000, 32000; the fifth step would reach 64000, so
        // the last two clicks are refused and the zoom stays at 16x.
        EXPECT_EQ(view.zoom_text(), "1600%");  // the last steps would pass 32750 pixels
        // Lets pending layout and scrolling finish before the widget is grabbed.
        QCoreApplication::processEvents();
        const QImage shown = view.grab().toImage();
        // A pixel just below the centre of the grab must be blue, showing that each zoom kept the
        // clicked point in view.
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2 + 10), QColor(0, 0, 255));
    }
    app.Close();
}

}  // namespace
}  // namespace quillop::viewing
