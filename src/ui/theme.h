// The look: every colour, font, size and spacing, for the QML (as the singleton Theme) and the painters
// alike.
#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>

// Theme::name in C++, Theme.name in QML.
#define THEME_VALUE(Type, name, ...)                \
    Q_PROPERTY(Type name READ name##Value CONSTANT) \
    static Type name##Value() {                     \
        return name;                                \
    }                                               \
    static inline const Type name {                 \
        __VA_ARGS__                                 \
    }

namespace tickmark {

class Theme : public QObject {
    Q_OBJECT

public:
    THEME_VALUE(QColor, desk, 0xF3, 0xF1, 0xEC);
    THEME_VALUE(QColor, paper, 0xFF, 0xFF, 0xFF);
    THEME_VALUE(QColor, ink, 0x1C, 0x24, 0x33);
    THEME_VALUE(QColor, muted, 0x58, 0x62, 0x73);
    THEME_VALUE(QColor, outline, 0x87, 0x90, 0x9F);
    THEME_VALUE(QColor, rule, 0xDC, 0xDF, 0xE5);
    THEME_VALUE(QColor, brand, 0x23, 0x3A, 0x66);
    THEME_VALUE(QColor, right, 0x15, 0x73, 0x3E);
    THEME_VALUE(QColor, wrong, 0xBE, 0x28, 0x2D);
    THEME_VALUE(QColor, caution, 0x96, 0x5A, 0x00);
    // Of the focus ring: unlike every accent, and 4.4:1 or more against the desk and the paper.
    THEME_VALUE(QColor, focus, 0x0F, 0x62, 0xFE);
    THEME_VALUE(QColor, figureBlue, 0x1D, 0x5F, 0xC9);
    THEME_VALUE(QColor, figureRed, 0xCE, 0x33, 0x2B);
    THEME_VALUE(QColor, figureYellow, 0xFA, 0xD2, 0x3C);
    // On the brand colour.
    THEME_VALUE(QColor, brandText, 0xC9, 0xD5, 0xEE);
    THEME_VALUE(QColor, brandTick, 0x6F, 0xDC, 0xA5);

    THEME_VALUE(QString, textFont, "Inter");
    THEME_VALUE(QString, mathsFont, "STIXGeneral");

    THEME_VALUE(int, smallText, 13);
    // Every label of a figure, the numbers along the axes of a graph or chart among them.
    THEME_VALUE(int, figureText, 14);
    THEME_VALUE(int, bodyText, 15);
    THEME_VALUE(int, leadText, 17);
    THEME_VALUE(int, headingText, 22);
    THEME_VALUE(int, displayText, 32);

    // Gaps are multiples of this.
    THEME_VALUE(int, space, 8);
    THEME_VALUE(int, controlRadius, 9);
    THEME_VALUE(int, cardRadius, 14);

    THEME_VALUE(QRectF, stage, 0, 0, 960, 640);
    // The white page of a unit's screens, between the title bar and the row of buttons.
    THEME_VALUE(QRectF, page, 16, 48, 928, 532);
    // Of the text in a notes panel.
    THEME_VALUE(int, notesWidth, 780);

    // One accent colour per unit; anything else gets the brand colour.
    Q_INVOKABLE static QColor accent(int unit) {
        switch (unit) {
            case 1: return {0x0B, 0x6E, 0x7F};
            case 2: return {0x55, 0x45, 0xB8};
            case 3: return {0xA8, 0x4A, 0x0C};
            default: return brand;
        }
    }

    // A colour thinned with paper, for backgrounds.
    Q_INVOKABLE static QColor tint(const QColor& colour, float strength = 0.1F) {
        const auto mix = [strength](float channel) { return 1 - (1 - channel) * strength; };
        return QColor::fromRgbF(mix(colour.redF()), mix(colour.greenF()), mix(colour.blueF()));
    }

    // A figure's grid lines, and the finer ones between them.
    static QColor grid() { return tint(outline, 0.5F); }
    static QColor fineGrid() { return tint(outline, 0.27F); }
};

}  // namespace tickmark
