// The colours of a transfer (by the time it has run and by its expected
// size) and the transfer strip: one slot per running transfer, each filled
// with its time colour and a bar of its progress in its size colour.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <cstdint>

#include "application/application.h"

namespace quillop::ui {

QColor TransferTimeColour(double seconds);
QColor TransferSizeColour(int64_t size);
// Seconds since `started` (a date); 0 for a start more than a day away.
double SecondsSince(double started);

class TransferStrip : public QWidget {
    Q_OBJECT
public:
    explicit TransferStrip(application::Application& app, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {120, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    application::Application& app_;
    QTimer timer_;
};

}  // namespace quillop::ui
