#pragma once

#include "../FakeDeckLayoutTarget.h"

#include <QtCore/QVariantList>

/// The deck's fake layout target with what the card tests also read: each row's height as the
/// layout computes it, which is what sizes the panel.
class CardsDeckTarget : public FakeDeckLayoutTarget
{
    Q_OBJECT

public:
    using FakeDeckLayoutTarget::FakeDeckLayoutTarget;

    /// The height of every row of the shown layout; `expanded` names the enlarged card, if any.
    Q_INVOKABLE [[nodiscard]] QVariantList rowHeights(const QString &expanded, bool editing) const
    {
        const NotchLayout shown = effectiveLayout();
        std::optional<ModuleID> enlarged = fromRaw<ModuleID>(expanded);
        QVariantList heights;
        for (const LayoutRow &row : shown.rows)
            heights.append(shown.height(row, enlarged, editing));
        return heights;
    }
};
