/*
 * Loads the vector resource once at construction, then at each repaint fills the widget white and
 * renders the image inside the margin.
 */
#include "ui/NamedImage.h"

#include <QPainter>

#include <cstdio>

NamedImage::NamedImage(const QString& name, QSize size, int padding, QWidget* parent)
    : QWidget(parent), renderer(QStringLiteral(":/images/%1.svg").arg(name)), padding(padding) {
    // A 100×40 image with padding 8 makes a 116×56 widget; paintEvent takes the same margins off
    // again.
    setFixedSize(size.grownBy(QMargins(padding, padding, padding, padding)));
    // No aspect-ratio preservation: the image fills exactly the size it is given.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    if (!renderer.isValid())
        std::fprintf(stderr, "WARNING: image %s could not be loaded\n", qPrintable(name));
}

void NamedImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (renderer.isValid())
        renderer.render(
            &painter, QRectF(rect().marginsRemoved(QMargins(padding, padding, padding, padding))));
}
