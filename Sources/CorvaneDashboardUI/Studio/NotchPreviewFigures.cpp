#include "NotchPreviewFigures.h"

#include "CorvaneDashboardUI/Shared/StatePropertyWatch.h"

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Localization/CountText.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <utility>

using namespace Qt::StringLiterals;

NotchPreviewFigures::NotchPreviewFigures(QObject *parent)
    : QObject(parent)
{
}

void NotchPreviewFigures::setState(StudioGeometryState *state)
{
    if (m_state == state)
        return;
    m_state = state;
    StatePropertyWatch::followSignals(m_connections, this, state,
                                      &StudioGeometryState::expandedWidthChanged,
                                      &StudioGeometryState::cornerRadiusChanged,
                                      &StudioGeometryState::moduleOrderChanged,
                                      &StudioGeometryState::enabledModulesChanged,
                                      &StudioGeometryState::mediaChanged,
                                      &StudioGeometryState::shortcutsChanged);
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

double NotchPreviewFigures::width() const
{
    return m_state ? m_state->expandedWidth() * scale : 0;
}

double NotchPreviewFigures::bottomRadius() const
{
    return m_state ? m_state->cornerRadius() * scale : 0;
}

QString NotchPreviewFigures::title() const
{
    if (m_state && m_state->media().isAvailable())
        return m_state->media().title;
    return u"Corvane"_s;
}

bool NotchPreviewFigures::playing() const
{
    return m_state && m_state->media().isPlaying;
}

QString NotchPreviewFigures::playSymbol() const
{
    return playing() ? u"pause.fill"_s : u"play.fill"_s;
}

QString NotchPreviewFigures::countText() const
{
    return localizedCount(CORVANE_TR_NOOP("%n active extension(s)"), visibleModules().size());
}

QString NotchPreviewFigures::accessibleName() const
{
    return localizedCount(CORVANE_TR_NOOP("Live expanded notch preview with %n active extension(s)"),
                          visibleModules().size());
}

QList<ModuleID> NotchPreviewFigures::visibleModules() const
{
    QList<ModuleID> visible;
    if (!m_state)
        return visible;
    const QSet<ModuleID> &enabled = m_state->enabledModules();
    for (ModuleID module : m_state->moduleOrder()) {
        // A stored order may name a module twice: it counts once, at its first place.
        if (enabled.contains(module) && !visible.contains(module))
            visible.append(module);
    }
    return visible;
}

QVariantList NotchPreviewFigures::bands() const
{
    QVariantList bands;
    for (ModuleID module : visibleModules()) {
        if (!ModuleCatalog::isBand(module))
            continue;
        QString detail;
        if (module == ModuleID::shortcuts) {
            const qsizetype links = m_state->shortcuts().size();
            detail = links > 0 ? localized(CORVANE_TR_NOOP("%1 saved links")).arg(links)
                               : localized(CORVANE_TR_NOOP("No saved links"));
        } else if (module != ModuleID::lyrics) {
            detail = ModuleCatalog::description(module);
        }
        bands.append(QVariantMap{
            {u"module"_s, ModuleCatalog::id(module)},
            {u"title"_s, ModuleCatalog::title(module).toUpper()},
            {u"symbol"_s, ModuleCatalog::symbol(module)},
            {u"detail"_s, detail},
            {u"lyrics"_s, module == ModuleID::lyrics},
        });
    }
    return bands;
}

QVariantList NotchPreviewFigures::cards() const
{
    QVariantList cards;
    for (ModuleID module : visibleModules()) {
        if (ModuleCatalog::isBand(module))
            continue;
        cards.append(QVariantMap{
            {u"module"_s, ModuleCatalog::id(module)},
            {u"title"_s, ModuleCatalog::title(module)},
            {u"symbol"_s, ModuleCatalog::symbol(module)},
        });
    }
    return cards;
}

bool NotchPreviewFigures::showsLyrics() const
{
    return visibleModules().contains(ModuleID::lyrics);
}

int NotchPreviewFigures::lyricInterval(bool playing)
{
    return playing ? 500 : 2000;
}
