// The image view: one stored image, scaled by a size mode and zoomed by
// clicks, the wheel or its buttons. The scale rules are plain functions.
#pragma once

#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "application/application.h"

class QLabel;
class QScrollArea;
class QAction;

namespace quillop::viewing {

class ScaledPicture;

enum class SizeMode {
    kRealIfRoom,  // "Real size if enough room available"
    kReal,        // "Real size"
    kMaximum,     // "Maximum size"
};

// The scale a picture of `picture` pixels is shown at in `area`.
double FitScale(QSize picture, QSize area, SizeMode mode);
// The size after zooming `current` by `factor`; invalid when a side would
// become 0 or pass 32750 pixels.
QSize Zoomed(QSize current, double factor);

class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(application::Application& app, QWidget* parent = nullptr);
    // Shows the stored file of an element (MAIN record) that is an image.
    bool ShowElement(uint32_t recno);
    // Shows a picture file as it is (the attached files' preview); false,
    // with the previous picture kept, when it cannot be read.
    bool ShowFile(const QString& path);
    void SetMode(SizeMode mode);
    // Zooms by `factor` around `at` (in the picture as shown).
    void ZoomAt(double factor, QPoint at);
    uint32_t element() const { return recno_; }
    QSize picture_size() const { return image_.size(); }
    QSize shown_size() const { return shown_; }
    QString zoom_text() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(QSize size);

    application::Application& app_;
    QScrollArea* area_;
    ScaledPicture* picture_;
    QLabel* dimensions_;
    QLabel* zoom_;
    QImage image_;
    QSize shown_;
    SizeMode mode_ = SizeMode::kRealIfRoom;
    uint32_t recno_ = 0;
    QTimer mark_read_;
};

}  // namespace quillop::viewing
