/*
 * Shows one picture, either the stored file of a record or any image file, inside a scroll area,
 * at a scale picked by a size mode and then changed by zooming. ShowFile decodes the file into
 * image_, and SetMode works out the scale with FitScale. Apply stores the displayed size in shown_
 * and resizes a ScaledPicture that paints only its exposed part from image_. ZoomAt goes through
 * Zoomed and then scrolls to the zoom point. ShowElement also starts a single-shot timer that
 * marks the record read once it has stayed on screen for the configured time.
 */
#include "viewing/ui/image_view.h"

#include <QActionGroup>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "store/element.h"

namespace quillop::viewing {

using application::Application;
using store::ChangeMode;

using store::TableId;
using store::TElement;

// For example, a 2000x1000 picture in an 800x600 area gives fit=min(0.4, 0.6)=0.4 in both fitting
// modes. A 200x100 picture gives fit=4, which kRealIfRoom caps to 1.0 and kMaximum keeps (with an
// upper limit of 100). An empty picture or kReal always gives 1.0.
double FitScale(QSize picture, QSize area, SizeMode mode) {
    if (picture.height() <= 0 || picture.width() <= 0 || mode == SizeMode::kReal) return 1.0;
    const double fit = std::min(static_cast<double>(area.width()) / picture.width(),
                                static_cast<double>(area.height()) / picture.height());
    return mode == SizeMode::kRealIfRoom ? std::min(1.0, fit) : std::min(100.0, fit);
}

// The picture at the size of the widget. Only the part a paint event
// exposes is scaled, so memory stays that of the picture at any zoom.
class ScaledPicture : public QWidget {
public:
    using QWidget::QWidget;
    void SetImage(const QImage* image) {
        image_ = image;
        update();
    }

protected:
    // Maps the exposed rectangle back into image pixels by the image-to-widget ratio. For example,
    // a 1000-pixel-wide image shown 500 wide gives sx=2, so the exposed columns 100..200 draw
    // source columns 200..400.
    void paintEvent(QPaintEvent* event) override {
        if (image_ == nullptr || image_->isNull() || width() <= 0 || height() <= 0) return;
        const QRect target = event->rect();
        const double sx = static_cast<double>(image_->width()) / width();
        const double sy = static_cast<double>(image_->height()) / height();
        const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
        QPainter painter(this);
        // Smooth when the picture is shrunk; its pixels, when enlarged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, sx > 1.0 || sy > 1.0);
        painter.drawImage(QRectF(target), *image_, source);
    }

private:
    const QImage* image_ = nullptr;
};

// Sides are truncated toward zero: 3x3 by 0.5 gives 1x1, and 1x1 by 0.5 gives 0, so an empty QSize
// comes back and ZoomAt leaves the picture as it is.
QSize Zoomed(QSize current, double factor) {
    const int w = static_cast<int>(current.width() * factor);
    const int h = static_cast<int>(current.height() * factor);
    if (w == 0 || h == 0 || std::abs(w) > 32750 || std::abs(h) > 32750) return {};
    return {w, h};
}

ImageView::ImageView(Application& app, QWidget* parent)
    : QWidget(parent),
      app_(app),
      area_(new QScrollArea(this)),
      picture_(new ScaledPicture),
      dimensions_(new QLabel(this)),
      zoom_(new QLabel(this)) {
    setObjectName(QStringLiteral("ImageView"));
    setWindowTitle(tr("Image view"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    auto* modes = new QActionGroup(this);
    const std::pair<SizeMode, QString> kModes[] = {
        {SizeMode::kRealIfRoom, tr("Real size if enough room available")},
        {SizeMode::kReal, tr("Real size")},
        {SizeMode::kMaximum, tr("Maximum size")}};
    for (const auto& [mode, caption] : kModes) {
        QAction* a = bar->addAction(caption);
        a->setCheckable(true);
        // The initial check marks the action of mode_'s default, kRealIfRoom.
        a->setChecked(mode == mode_);
        modes->addAction(a);
        connect(a, &QAction::triggered, this, [this, m = mode] { SetMode(m); });
    }
    bar->addSeparator();
    // Toolbar zooms act around the centre of the picture as shown, in picture coordinates.
    bar->addAction(QIcon::fromTheme("zoom-in"), tr("Zoom in"), this,
                   [this] { ZoomAt(2.0, QPoint(shown_.width() / 2, shown_.height() / 2)); });
    bar->addAction(QIcon::fromTheme("zoom-out"), tr("Zoom out"), this,
                   [this] { ZoomAt(0.5, QPoint(shown_.width() / 2, shown_.height() / 2)); });
    bar->addWidget(dimensions_);
    bar->addSeparator();
    bar->addWidget(zoom_);
    layout->addWidget(bar);
    picture_->setCursor(Qt::CrossCursor);
    // The picture's filter catches clicks. The viewport's filter (installed below) catches wheel
    // turns, so the scroll area does not scroll on them.
    picture_->installEventFilter(this);
    area_->setWidget(picture_);
    area_->setAlignment(Qt::AlignCenter);
    area_->viewport()->installEventFilter(this);
    layout->addWidget(area_, 1);
    mark_read_.setSingleShot(true);
    // Restarted by each ShowElement, so only the element still shown when the delay ends is
    // marked. It does nothing when no element is set, the record is gone or it is already read.
    // The hub is told with this view as the source.
    connect(&mark_read_, &QTimer::timeout, this, [this] {
        TElement e(app_.store(), TableId::kMain);
        if (recno_ == 0 || !e.SetRecNo(recno_) || e.IsRead()) return;
        e.SetRead(true);
        app_.store().main().Commit();
        app_.hub().Notify(TableId::kMain, recno_, ChangeMode::kChanged, this);
    });
}

bool ImageView::ShowElement(uint32_t recno) {
    TElement e(app_.store(), TableId::kMain);
    if (!e.SetRecNo(recno)) return false;
    if (!ShowFile(QString::fromStdString(e.LocalFileName()))) return false;
    recno_ = recno;
    setWindowTitle(QString::fromStdString(e.GetName()).trimmed());
    // recno_, the title and the timer change only after the file was read. A negative ReadTime is
    // clamped to 0, which fires on the next event loop pass.
    mark_read_.start(static_cast<int>(std::max<int64_t>(0, app_.store().options().ReadTime)) * 1000);
    return true;
}

bool ImageView::ShowFile(const QString& path) {
    QImageReader reader(path);
    // Applies the orientation stored in the image's metadata, so the sides of image_ are those
    // after rotation.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return false;  // the previous picture stays
    image_ = std::move(image);
    dimensions_->setText(QStringLiteral(" %1 x %2 ").arg(image_.width()).arg(image_.height()));
    // A new picture is fitted again under the current mode, which drops any zoom of the previous
    // one.
    SetMode(mode_);
    return true;
}

void ImageView::SetMode(SizeMode mode) {
    mode_ = mode;
    // The mode is kept even without a picture, so the next ShowFile uses it.
    if (image_.isNull()) return;
    const double s = FitScale(image_.size(), area_->viewport()->size(), mode_);
    Apply(QSize(static_cast<int>(image_.width() * s), static_cast<int>(image_.height() * s)));
}

void ImageView::Apply(QSize size) {
    shown_ = size;
    // ScaledPicture keeps a pointer to the image_ member, so a later assignment to image_ is
    // painted through the same pointer.
    picture_->SetImage(&image_);
    picture_->resize(size);
    zoom_->setText(zoom_text());
}

QString ImageView::zoom_text() const {
    if (image_.isNull()) return {};
    // For example, 400 pixels shown of a 1000-pixel-wide picture gives "40%".
    return QString::number(std::lround(100.0 * shown_.width() / image_.width())) + '%';
}

void ImageView::ZoomAt(double factor, QPoint at) {
    if (image_.isNull()) return;
    const QSize next = Zoomed(shown_, factor);
    if (!next.isValid()) return;
    // The point under `at` stays under it.
    const double kx = static_cast<double>(next.width()) / shown_.width();
    const double ky = static_cast<double>(next.height()) / shown_.height();
    Apply(next);
    area_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(at.x() * kx)) - area_->viewport()->width() / 2);
    area_->verticalScrollBar()->setValue(static_cast<int>(std::lround(at.y() * ky)) - area_->viewport()->height() / 2);
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Any resize fits the picture again, which discards a zoom.
    SetMode(mode_);
}

bool ImageView::eventFilter(QObject* watched, QEvent* event) {
    // The left button zooms in by 2 and any other button zooms out by 2. The press is consumed.
    if (watched == picture_ && event->type() == QEvent::MouseButtonPress) {
        auto* click = static_cast<QMouseEvent*>(event);
        ZoomAt(click->button() == Qt::LeftButton ? 2.0 : 0.5, click->position().toPoint());
        return true;
    }
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = picture_->mapFrom(area_->viewport(), wheel->position().toPoint());
        ZoomAt(wheel->angleDelta().y() > 0 ? 2.0 : 0.5, at);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quillop::viewing
