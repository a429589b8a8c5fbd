#pragma once

#include "DeckLayoutTarget.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// What the application lends the panel's deck, as the singleton `DeckServices`: the central
/// model the cards read and call, and the model adapted for the deck's editor. The panel's
/// windows are made by the panel's own controller, so the application hands both over here
/// once, before the first panel shows; until then both are null and the deck stays empty.
class DeckServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *model READ model NOTIFY changed FINAL)
    Q_PROPERTY(DeckLayoutTarget *target READ target NOTIFY changed FINAL)

public:
    explicit DeckServices(QObject *parent = nullptr);
    ~DeckServices() override;

    /// Lends `model` and `target` to every deck, present and future; null withdraws them.
    static void provide(QObject *model, DeckLayoutTarget *target);

    [[nodiscard]] QObject *model() const;
    [[nodiscard]] DeckLayoutTarget *target() const;

signals:
    void changed();
};
