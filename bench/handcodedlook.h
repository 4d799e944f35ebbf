// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QProxyStyle>

// The quiz's look, written again by hand so that the hand-coded program draws the same pixels
// without linking the layer: qtbase's "Windows" style with narrower tab margins, focus marks
// shown from the start and the focused button framed as the default one, and a fixed palette.
class HandCodedStyle : public QProxyStyle {
public:
    HandCodedStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

QPalette HandCodedPalette();
