#pragma once

#include <QtCore/QString>

#include <mutex>

/// Makes one font file usable by this process and answers, once, whether a family is usable.
/// QuranFont wraps one for the application; tests make fresh ones.
class QuranFontLoader
{
public:
    QuranFontLoader(QString fontPath, QString family);

    QuranFontLoader(const QuranFontLoader &) = delete;
    QuranFontLoader &operator=(const QuranFontLoader &) = delete;

    /// Adds the font file to this process's fonts, on the first call only; quietly nothing when
    /// the file is missing or unreadable.
    void registerFont() const;
    /// Whether the font system knows the family: asked on the first call only, from any thread,
    /// and kept for this loader's life, even when registration comes later.
    [[nodiscard]] bool isAvailable() const;

    [[nodiscard]] const QString &family() const { return m_family; }

private:
    QString m_fontPath;
    QString m_family;
    mutable std::once_flag m_registered;
    mutable std::once_flag m_probed;
    mutable bool m_available = false;
};
