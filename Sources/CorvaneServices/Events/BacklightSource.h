#pragma once

#include <QtCore/QObject>

#include <optional>

/// The display backlight and the keyboard backlight.
class BacklightSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    /// The display brightness from 0 to 1; none when it cannot be read.
    [[nodiscard]] virtual std::optional<float> displayBrightness() const = 0;

Q_SIGNALS:
    void displayBrightnessChanged();
    /// The keyboard backlight now stands at `level` (0 to 1).
    void keyboardBrightnessChanged(double level);
    /// A keyboard-illumination key was pressed where the level itself cannot be read.
    void keyboardKeyPressed(bool up);
};
