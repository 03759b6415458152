#pragma once

// One of the application's named images (a vector resource), drawn stretched to a fixed
// size with a white margin around it.

#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

class NamedImage final : public QWidget {
public:
    // `name` is the resource's name ("LogoNorq"); the widget is `size` plus `padding` on
    // every edge. A missing or unreadable image is reported on stderr and leaves the area white.
    NamedImage(const QString& name, QSize size, int padding, QWidget* parent = nullptr);

    bool loaded() const { return renderer.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer;
    int padding;
};
