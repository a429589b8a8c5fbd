#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/SystemBanners/SystemBannersFeature.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QVariantMap>

/// The banners feature the views are handed in their tests, on settings in memory and the
/// manual clock (a banner stays until the clock passes its lifetime), with no adhan playing.
/// `show` puts up the banner of `fields`: the texts "eyebrow", "title", "detail" and "symbol",
/// "progress" (0…1), "action" and "levelKind" (raw values), "muted" and "id" (a UUID text; none
/// keeps a new one). `called` tells each operation by name.
class SystemBannersFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(SystemBannersFeature *feature READ feature CONSTANT)
    Q_PROPERTY(SystemBannersState *state READ state CONSTANT)

public:
    SystemBannersFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_feature(context(), [] { return false; }, [] { return false; })
    {
        if (!fields.isEmpty())
            show(fields);
    }

    ~SystemBannersFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] SystemBannersFeature *feature() { return &m_feature; }
    [[nodiscard]] SystemBannersState *state() { return m_feature.state(); }

    Q_INVOKABLE void show(const QVariantMap &fields) { m_feature.showSystemEvent(event(fields)); }
    /// Takes the banner down, as its timer would.
    Q_INVOKABLE void clear() { m_feature.state()->setSystemEvent(std::nullopt); }

    /// The banner of `fields`; a field of the wrong kind is left out.
    [[nodiscard]] static SystemEvent event(const QVariantMap &fields)
    {
        const auto text = [&](const char *key) -> std::optional<QString> {
            const QVariant field = fields.value(QLatin1StringView(key));
            return field.metaType() == QMetaType::fromType<QString>() ? std::optional(field.toString()) : std::nullopt;
        };
        SystemEvent made;
        made.eyebrow = text("eyebrow");
        made.title = text("title").value_or(QString());
        made.detail = text("detail").value_or(QString());
        made.symbol = text("symbol").value_or(QString());
        const QVariant progress = fields.value(QStringLiteral("progress"));
        if (progress.isValid() && progress.canConvert<double>())
            made.progress = progress.toDouble();
        if (const std::optional<QString> action = text("action"))
            made.action = fromRaw<SystemEventAction>(*action);
        if (const std::optional<QString> kind = text("levelKind"))
            made.levelKind = fromRaw<SystemLevelKind>(*kind);
        if (const std::optional<QString> id = text("id"))
            made.id = QUuid::fromString(*id);
        made.muted = fields.value(QStringLiteral("muted")).toBool();
        return made;
    }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    SystemBannersFeature m_feature;
};

/// Makes the fixtures, as the singleton SystemBannersFixtures of Corvane.FeatureFixtures; each
/// lives as long as the engine.
class SystemBannersFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE SystemBannersFeatureFixture *make(const QVariantMap &fields)
    {
        return new SystemBannersFeatureFixture(fields, this);
    }
};
