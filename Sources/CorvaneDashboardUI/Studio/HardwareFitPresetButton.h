/*
 * Carries the title, symbol and spoken name of a preset button to QML as a value compared member
 * by member, with its list type registered as a sequence.
 */
#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One hardware-fit preset button of the Studio's layout sub-page.
struct HardwareFitPresetButton {
    Q_GADGET
    QML_VALUE_TYPE(hardwareFitPresetButton)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT FINAL)

public:
    // The same untranslated text by which NotchGeometryFigures::applyPreset() finds its preset.
    QString title;
    QString symbol;
    QString accessibleName;

    friend bool operator==(const HardwareFitPresetButton &, const HardwareFitPresetButton &) = default;
};

struct HardwareFitPresetButtonSequence {
    Q_GADGET
    QML_FOREIGN(QList<HardwareFitPresetButton>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(HardwareFitPresetButton)
};
