#pragma once

// The desktop's own style with a focus frame a keyboard user finds at a glance: a 2-pixel
// ring in the highlight colour around the focused button, drop-down or text field, where
// Fusion only tints a 1-pixel outline.

#include <QProxyStyle>

class FocusFrameStyle final : public QProxyStyle {
public:
    FocusFrameStyle(); // over the desktop's style

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
