/*
 * Builds each base colour from fixed components in a static function and offers the same functions
 * to QML as constant properties. C++ code such as MushafTheme calls them without an instance, so
 * both sides draw on one definition. A changed value therefore also changes the themes built from
 * it.
 */
#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The eight base colours of the Quran views, as the singleton `MushafPalette`; the themes
/// (MushafTheme) are made of them and the reader's chrome reads some directly.
class MushafPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor cream READ cream CONSTANT FINAL)
    Q_PROPERTY(QColor creamShade READ creamShade CONSTANT FINAL)
    Q_PROPERTY(QColor gold READ gold CONSTANT FINAL)
    Q_PROPERTY(QColor deepGold READ deepGold CONSTANT FINAL)
    Q_PROPERTY(QColor green READ green CONSTANT FINAL)
    Q_PROPERTY(QColor burgundy READ burgundy CONSTANT FINAL)
    Q_PROPERTY(QColor ink READ ink CONSTANT FINAL)
    Q_PROPERTY(QColor ambient READ ambient CONSTANT FINAL)

public:
    using QObject::QObject;

    // No alpha is given here or below, so the colours are opaque; MushafTheme lowers the alpha on
    // its own copies.
    [[nodiscard]] static QColor cream() { return QColor::fromRgbF(0.965f, 0.925f, 0.845f); }
    // Each component is a little below cream()'s, which makes the parchment page darken slightly
    // from top to bottom.
    [[nodiscard]] static QColor creamShade() { return QColor::fromRgbF(0.93f, 0.885f, 0.79f); }
    [[nodiscard]] static QColor gold() { return QColor::fromRgbF(0.84f, 0.64f, 0.27f); }
    [[nodiscard]] static QColor deepGold() { return QColor::fromRgbF(0.6f, 0.42f, 0.13f); }
    [[nodiscard]] static QColor green() { return QColor::fromRgbF(0.13f, 0.4f, 0.28f); }
    [[nodiscard]] static QColor burgundy() { return QColor::fromRgbF(0.52f, 0.14f, 0.18f); }
    [[nodiscard]] static QColor ink() { return QColor::fromRgbF(0.1f, 0.08f, 0.07f); }
    [[nodiscard]] static QColor ambient() { return QColor::fromRgbF(0.067f, 0.058f, 0.048f); }
};
