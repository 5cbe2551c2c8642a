// Pictures for the views' tests.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace quillop::testing {

// A PNG file of `width` x `height` pixels of one colour.
inline QByteArray Png(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    return png;
}

}  // namespace quillop::testing
