#include "GnomeDesktopWallpaper.h"

#include "GVariantText.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const auto backgroundSchema = "org.gnome.desktop.background"_L1;
const auto interfaceSchema = "org.gnome.desktop.interface"_L1;

enum Scaling : quint32 { proportionallyDown = 0, axesIndependently = 1, none = 2, proportionallyUpOrDown = 3 };

DesktopPictureOptions fitting(quint32 scaling, bool allowsClipping)
{
    DesktopPictureOptions options;
    options.scaling = scaling;
    options.allowsClipping = allowsClipping;
    return options;
}

WallpaperScreen wallpaperScreen(const QScreen *screen)
{
    WallpaperScreen entry;
    entry.key = screen->name().isEmpty() ? u"0"_s : screen->name();
    entry.frame = screen->geometry();
    entry.visibleFrame = screen->availableGeometry();
    return entry;
}

} // namespace

GnomeDesktopWallpaper::GnomeDesktopWallpaper(QString program)
    : m_program(std::move(program))
{
}

GnomeDesktopWallpaper::~GnomeDesktopWallpaper() = default;

QString GnomeDesktopWallpaper::defaultProgram()
{
    return QStandardPaths::findExecutable(u"gsettings"_s);
}

QList<WallpaperScreen> GnomeDesktopWallpaper::screens() const
{
    QList<WallpaperScreen> list;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        list.append(wallpaperScreen(primary));
    const QList<QScreen *> all = QGuiApplication::screens();
    for (const QScreen *screen : all) {
        if (screen != primary)
            list.append(wallpaperScreen(screen));
    }
    return list;
}

QUrl GnomeDesktopWallpaper::pictureUrl(const WallpaperScreen &) const
{
    std::optional<QString> text;
    if (stringValue(interfaceSchema, u"color-scheme"_s) == u"prefer-dark"_s)
        text = stringValue(backgroundSchema, u"picture-uri-dark"_s);
    if (!text || text->isEmpty())
        text = stringValue(backgroundSchema, u"picture-uri"_s);
    if (!text || text->isEmpty())
        return {};
    // Older settings may hold a plain path instead of a URI.
    if (text->startsWith(u'/'))
        return QUrl::fromLocalFile(*text);
    const QUrl url(*text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

DesktopPictureOptions GnomeDesktopWallpaper::pictureOptions(const WallpaperScreen &) const
{
    const std::optional<QString> option = stringValue(backgroundSchema, u"picture-options"_s);
    return option ? optionsFor(*option) : DesktopPictureOptions{};
}

std::optional<DesktopPictureError> GnomeDesktopWallpaper::setPicture(const WallpaperScreen &, const QUrl &picture,
                                                                     const DesktopPictureOptions &options)
{
    if (!picture.isValid() || picture.isEmpty())
        return DesktopPictureError{DesktopPictureError::Kind::refused, u"invalid picture address"_s};
    // GNOME takes any address without complaint and then shows no picture.
    if (picture.isLocalFile() && !QFileInfo(picture.toLocalFile()).isReadable())
        return DesktopPictureError{DesktopPictureError::Kind::fileSystem,
                                   u"picture file cannot be read: %1"_s.arg(picture.toLocalFile())};

    const QString address = picture.toString(QUrl::FullyEncoded);
    const QString value = GVariantText::quoted(address);
    const QString option = pictureOptionFor(options);
    const QList<QStringList> commands{
        {u"set"_s, backgroundSchema, u"picture-uri"_s, value},
        {u"set"_s, backgroundSchema, u"picture-uri-dark"_s, value},
        option.isEmpty() ? QStringList{u"reset"_s, backgroundSchema, u"picture-options"_s}
                         : QStringList{u"set"_s, backgroundSchema, u"picture-options"_s, GVariantText::quoted(option)},
    };
    for (const QStringList &command : commands) {
        const Run result = run(command);
        if (!result.ok)
            return DesktopPictureError{DesktopPictureError::Kind::refused, result.error};
    }
    // Without a settings service gsettings may report success and keep nothing.
    if (stringValue(backgroundSchema, u"picture-uri"_s) != address)
        return DesktopPictureError{DesktopPictureError::Kind::refused, u"the desktop settings did not keep the picture"_s};
    return std::nullopt;
}

bool GnomeDesktopWallpaper::hasPicturePerScreen() const
{
    return false;
}

DesktopPictureOptions GnomeDesktopWallpaper::optionsFor(const QString &pictureOption)
{
    if (pictureOption == "zoom"_L1 || pictureOption == "spanned"_L1)
        return fitting(proportionallyUpOrDown, true);
    if (pictureOption == "scaled"_L1)
        return fitting(proportionallyUpOrDown, false);
    if (pictureOption == "stretched"_L1)
        return fitting(axesIndependently, false);
    if (pictureOption == "centered"_L1 || pictureOption == "wallpaper"_L1)
        return fitting(none, false);
    return {};
}

QString GnomeDesktopWallpaper::pictureOptionFor(const DesktopPictureOptions &options)
{
    if (!options.scaling && !options.allowsClipping)
        return {};
    switch (options.scaling.value_or(proportionallyUpOrDown)) {
    case proportionallyDown:
        return u"scaled"_s;
    case axesIndependently:
        return u"stretched"_s;
    case none:
        return u"centered"_s;
    case proportionallyUpOrDown:
        return options.allowsClipping.value_or(true) ? u"zoom"_s : u"scaled"_s;
    default:
        return u"zoom"_s;
    }
}

GnomeDesktopWallpaper::Run GnomeDesktopWallpaper::run(const QStringList &arguments) const
{
    Run result;
    if (m_program.isEmpty()) {
        result.error = u"gsettings is not installed"_s;
        return result;
    }
    QProcess process;
    process.setProgram(m_program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        result.error = u"gsettings did not start: %1"_s.arg(process.errorString());
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(timeoutMs);
        result.error = u"gsettings did not answer in time"_s;
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        result.error = u"gsettings failed: %1"_s.arg(QString::fromUtf8(process.readAllStandardError()).trimmed());
        return result;
    }
    result.ok = true;
    result.output = process.readAllStandardOutput();
    return result;
}

std::optional<QString> GnomeDesktopWallpaper::stringValue(const QString &schema, const QString &key) const
{
    const Run result = run({u"get"_s, schema, key});
    if (!result.ok)
        return std::nullopt;
    return GVariantText::parseString(result.output);
}
