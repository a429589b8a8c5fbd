#pragma once

#include "SystemColor.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

class QPalette;

/// The colours of the deck for QML, as the singleton `Appearance`. The panel is always dark;
/// the Dashboard follows `dashboardDark`, read from the desktop palette's window colour. Every
/// lookup takes the scheme of the view that draws, so one colour looks right in both.
class Appearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// True when the desktop's palette has a dark window colour.
    Q_PROPERTY(bool dashboardDark READ dashboardDark NOTIFY dashboardDarkChanged)
    Q_PROPERTY(QColor deckAccentDark READ deckAccentDark CONSTANT)
    Q_PROPERTY(QColor deckAccentLight READ deckAccentLight CONSTANT)

public:
    explicit Appearance(QObject *parent = nullptr);

    /// Whether a window of this palette draws dark: its window colour is darker than mid-grey.
    [[nodiscard]] static bool isDark(const QPalette &palette);

    [[nodiscard]] bool dashboardDark() const { return m_dashboardDark; }
    [[nodiscard]] static QColor deckAccentDark();
    [[nodiscard]] static QColor deckAccentLight();

    Q_INVOKABLE [[nodiscard]] static QColor deckAccent(bool dark);
    /// A named colour ("blue", "mint", ...); transparent, with a warning, for an unknown name.
    Q_INVOKABLE [[nodiscard]] static QColor systemColor(const QString &name, bool dark);
    /// "idle", "focused" or "processing" for an animation's raw value ("idle" when unknown).
    Q_INVOKABLE [[nodiscard]] static QString animatedBorderMode(const QString &animation);
    Q_INVOKABLE [[nodiscard]] static double hoverBeamTrailScale(const QString &animation);
    Q_INVOKABLE [[nodiscard]] static double borderOpacity(const QString &mode);
    Q_INVOKABLE [[nodiscard]] static double borderGlowOpacity(const QString &mode);
    Q_INVOKABLE [[nodiscard]] static double borderTrailLength(const QString &mode);
    /// A stored lyric colour text as a colour; an invalid colour when it is none.
    Q_INVOKABLE [[nodiscard]] static QColor parseLyricColor(const QString &text);
    /// "#RRGGBB" for a colour; an empty text when it has none.
    Q_INVOKABLE [[nodiscard]] static QString formatLyricColor(const QColor &color);

signals:
    void dashboardDarkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readPalette();

    bool m_dashboardDark = false;
};
