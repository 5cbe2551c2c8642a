/*
 * Draws a small strip that shows at a glance every transfer running in the download manager. Every
 * 500 ms a timer repaints the widget. paintEvent gathers the in-progress nodes of the documents
 * queue and then the attached-files queue, and splits the width into equal slots. Each slot is
 * filled with a colour derived from the transfer's running time. A bar rises from the bottom to
 * its percentage of progress, in a colour derived from its expected size.
 */
#include "ui/transfer_strip.h"

#include <QPainter>
#include <cmath>

#include "application/downloads.h"
#include "base/clock.h"

namespace quillop::ui {

using application::Application;

// Starts yellow (255,255,0) at 0 s. Green falls 10 per second and is gone at 25.5 s; red falls 5
// per second and is gone at 51 s; blue grows with the logarithm of the seconds and saturates after
// about 354 s. Example: at 10 s the colour is (205,155,104).
QColor TransferTimeColour(double seconds) {
    return QColor(std::max(0, 255 - static_cast<int>(std::lround(5 * seconds))),
                  std::max(0, 255 - static_cast<int>(std::lround(10 * seconds))),
                  std::min(255, static_cast<int>(std::lround(100 * std::log10(std::round(seconds) + 1)))));
}

// Red grows and green shrinks with the logarithm of the size; blue is always 0. A negative size
// counts as 0, which gives pure green. Example: 1,000,000 gives red 40·log10(500001) ≈ 228 and
// green 255 − 30·log10(100001) ≈ 105.
QColor TransferSizeColour(int64_t size) {
    const double s = static_cast<double>(std::max<int64_t>(size, 0));
    return QColor(std::min(255, static_cast<int>(std::lround(40 * std::log10(std::floor(s / 2) + 1)))),
                  std::max(0, 255 - static_cast<int>(std::lround(30 * std::log10(std::floor(s / 10) + 1)))),
                  0);
}

// Now() and started are in days, hence × 86400. An unset start (≤ 0) or a start in the future also
// gives 0.
double SecondsSince(double started) {
    const double seconds = (Now() - started) * 86400.0;
    return started <= 0 || seconds < 0 || seconds > 86400 ? 0 : seconds;
}

TransferStrip::TransferStrip(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TransferStrip"));
    setMinimumWidth(60);
    // Repaints twice a second whether or not anything changed, since the time colours move on
    // their own.
    timer_.setInterval(500);
    connect(&timer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer_.start();
}

void TransferStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is painted before any early return, so the strip is blank when nothing runs
    // or the application is not started.
    painter.fillRect(rect(), palette().window());
    if (!app_.started()) return;
    const capture::DownloadManager& m = app_.downloads().manager();
    struct Slot {
        double started;
        int64_t expected;
        int progress;
    };
    std::vector<Slot> running;
    for (const capture::DownloadQueue* q : {&m.documents(), &m.attached()}) {
        for (const capture::QueueNode& n : *q) {
            if (n.in_progress()) running.push_back({n.started, n.expected, m.Progress(n.recno)});
        }
    }
    if (running.empty()) return;
    const int w = width(), h = height();
    for (size_t i = 0; i < running.size(); ++i) {
        // Integer bounds spread any remainder across the slots with no gaps. Example: width 100
        // with three transfers gives 0–33, 33–66 and 66–100.
        const int x0 = static_cast<int>(i * static_cast<size_t>(w) / running.size());
        const int x1 = static_cast<int>((i + 1) * static_cast<size_t>(w) / running.size());
        painter.fillRect(QRect(x0, 0, x1 - x0, h), TransferTimeColour(SecondsSince(running[i].started)));
        // Progress outside 0..100 is clamped. With h = 22 and p = 50, the bar is the bottom 11
        // pixels.
        const int p = std::clamp(running[i].progress, 0, 100);
        const int bar = h * p / 100;
        painter.fillRect(QRect(x0, h - bar, x1 - x0, bar), TransferSizeColour(running[i].expected));
    }
}

}  // namespace quillop::ui
