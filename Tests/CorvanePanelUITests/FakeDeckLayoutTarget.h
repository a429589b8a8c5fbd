/*
 * Keeps a card layout in memory behind the DeckLayoutTarget interface, so that edits can be
 * counted and read back. An edit passed to updateLayout is normalized, compared with the stored
 * layout and counted when it differs, while load, setSize and changeBehindTheEditor replace the
 * stored layout and announce it without counting. Readers get the layout whole, or through
 * effectiveLayout with the hidden modules filtered out. The stored and hidden fields are public,
 * and assigning to them emits nothing, so code that does so has to emit layoutChanged itself if
 * bindings are to follow.
 */
#pragma once

#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"

#include <QtCore/QSet>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// The model as the deck's editor sees it: a stored layout, the modules it hides, the edit
/// flag, and counts of the writes and ticks the editor caused.
class FakeDeckLayoutTarget : public DeckLayoutTarget
{
    Q_OBJECT
    Q_PROPERTY(int writes READ writes NOTIFY layoutChanged)
    Q_PROPERTY(int ticks READ ticks NOTIFY ticked)
    Q_PROPERTY(bool editing READ layoutEditing WRITE setLayoutEditing NOTIFY layoutEditingChanged)
    /// The raw values of the modules the deck switched off, in order.
    Q_PROPERTY(QStringList removed MEMBER m_removed NOTIFY removedChanged)

public:
    using DeckLayoutTarget::DeckLayoutTarget;

    NotchLayout stored;
    QSet<ModuleID> hidden;

    [[nodiscard]] NotchLayout effectiveLayout() const override
    {
        // filtered() takes the modules to keep, so the hidden set is turned round over the modules
        // in the layout. A hidden module that the layout does not hold changes nothing.
        QSet<ModuleID> visible;
        for (ModuleID module : stored.orderedModules()) {
            if (!hidden.contains(module))
                visible.insert(module);
        }
        return stored.filtered(visible);
    }
    [[nodiscard]] NotchLayout notchLayout() const override { return stored; }
    void updateLayout(const Transform &transform) override
    {
        // Normalizing comes before the comparison, so an edit that normalization undoes counts as
        // no write and emits no signal.
        const NotchLayout next = transform(stored).normalized();
        if (next == stored)
            return;
        stored = next;
        // Raised before the signal: layoutChanged is also what notifies `writes`, and a handler
        // reading it must see the new count.
        ++m_writes;
        emit layoutChanged();
    }
    [[nodiscard]] bool layoutEditing() const override { return m_editing; }
    void setLayoutEditing(bool editing) override
    {
        // Setting the same value stops here, which keeps a binding that writes the flag back from
        // running in a circle.
        if (editing == m_editing)
            return;
        m_editing = editing;
        emit layoutEditingChanged();
    }
    void hapticTick() override
    {
        ++m_ticks;
        emit ticked();
    }
    [[nodiscard]] QString positionDescription(ModuleID module) const override
    {
        // The row is looked up in the filtered layout, not the stored one. Its index counts from 0
        // and the text from 1, so index 0 reads "Row 1"; no row gives an empty string.
        const std::optional<qsizetype> row = effectiveLayout().rowIndex(module);
        return row ? QStringLiteral("Row %1").arg(*row + 1) : QString();
    }

    void removeModule(Module::ID module) override
    {
        // The request is only recorded and the stored layout stays as it is. An id that is not a
        // known module adds an empty string, so the list still grows by one entry a call.
        const std::optional<ModuleID> known = Module::known(module);
        m_removed.append(known ? ModuleCatalog::id(*known) : QString());
        emit removedChanged();
    }

    [[nodiscard]] int writes() const { return m_writes; }
    [[nodiscard]] int ticks() const { return m_ticks; }

    /// A change made by someone else (the Dashboard, a module switched off): not the editor's.
    void changeBehindTheEditor(const Transform &transform)
    {
        // Leaves the write count alone, and emits even when the transform changed nothing.
        stored = transform(stored).normalized();
        emit layoutChanged();
    }

    /// Rows as lists of module raw values, or {"band": m}, or {"cards": [...], "carousel": true}.
    Q_INVOKABLE void load(const QVariantList &rows)
    {
        NotchLayout layout;
        for (const QVariant &entry : rows) {
            // A plain list converts to an empty map, which is how the code below tells it from the
            // two map forms.
            const QVariantMap map = entry.toMap();
            if (map.contains(QStringLiteral("band"))) {
                LayoutRow row;
                row.kind = LayoutRow::Band{*fromRaw<ModuleID>(map.value(QStringLiteral("band")).toString())};
                layout.rows.append(row);
                continue;
            }
            // For a plain list the names are the entry itself, and the "carousel" lookup in the
            // empty map gives false. Each name has to be a raw value that fromRaw knows.
            const QStringList names = map.isEmpty() ? entry.toStringList() : map.value(QStringLiteral("cards")).toStringList();
            QList<ModuleID> modules;
            for (const QString &name : names)
                modules.append(*fromRaw<ModuleID>(name));
            layout.rows.append(LayoutRow::cards(modules, map.value(QStringLiteral("carousel")).toBool()));
        }
        // Stored as given, without normalizing, so a test sees its own rows until an edit is made.
        stored = layout;
        emit layoutChanged();
    }
    Q_INVOKABLE void setSize(const QString &module, int width, int height)
    {
        stored = stored.resizing(*fromRaw<ModuleID>(module), CardSize(width, height));
        emit layoutChanged();
    }
    /// The stored rows as lists of raw values.
    Q_INVOKABLE [[nodiscard]] QVariantList rowModules() const
    {
        // Reads the stored layout, so hidden modules are listed too.
        QVariantList rows;
        for (const LayoutRow &row : stored.rows) {
            QStringList names;
            for (ModuleID module : row.modules())
                names.append(ModuleCatalog::id(module));
            rows.append(names);
        }
        return rows;
    }
    Q_INVOKABLE [[nodiscard]] QString sizeLabel(const QString &module) const
    {
        return stored.size(*fromRaw<ModuleID>(module)).label();
    }

signals:
    void ticked();
    void removedChanged();

private:
    bool m_editing = false;
    int m_writes = 0;
    int m_ticks = 0;
    QStringList m_removed;
};
