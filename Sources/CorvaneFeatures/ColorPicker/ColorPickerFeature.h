#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/ColorPicker/ColorPickerState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Desktop/ColorPickerPortal.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class QColor;

/// The colour picker: a pick through the desktop's picker, and the short list of recent colour
/// codes kept under "pickedColors". The one writer of its state; the colour picker card and its
/// editor section read the state and call these operations.
class ColorPickerFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with the desktop's picker.")
    Q_PROPERTY(ColorPickerState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("colorPicker"); }
    /// Made from its services and the features it needs (ColorPickerFeature+Registration.cpp).
    [[nodiscard]] static ColorPickerFeature *make(FeatureBuild<ColorPickerFeature> &build);

    /// Asks the desktop for one colour on screen.
    using Pick = std::function<QCoro::Task<ColorPickerPortal::Pick>()>;

    static constexpr qsizetype pickedColorLimit = 8;

    ColorPickerFeature(FeatureContext context, Pick pick, QObject *parent = nullptr);
    ~ColorPickerFeature() override;

    [[nodiscard]] ColorPickerState *state() const { return m_state; }

    /// Asks the desktop's picker for a colour; a picked one goes through applyPickedColor().
    /// Without a picker a banner and the workspace say so; a cancelled pick changes nothing.
    Q_INVOKABLE void pickColor();
    /// Puts `code` first among the recent colours (once, at most eight kept), stores the list,
    /// copies the code and tells colorPicked().
    void applyPickedColor(const QString &code);
    /// Reads "pickedColors" while the list is empty.
    Q_INVOKABLE void loadPickedColorsIfNeeded();
    Q_INVOKABLE void copyColor(const QString &code);
    /// Forgets the recent colours, in memory and in the settings.
    Q_INVOKABLE void clearPickedColors();

    /// `color` as "#RRGGBB" in sRGB, components above one counting as one; none when invalid.
    [[nodiscard]] static std::optional<QString> hex(const QColor &color);

Q_SIGNALS:
    void colorPicked(const QString &code);

private:
    void loadStoredColors();
    QCoro::Task<void> pickAndApply(LivenessToken alive);

    FeatureContext m_context;
    Pick m_pick;
    ColorPickerState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
