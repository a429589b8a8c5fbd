#pragma once

#include "CorvaneModels/Clipboard/ClipboardClip.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace TestKit {

/// The texts of `clips`, in their order: what a clipboard history shows or stored.
[[nodiscard]] inline QStringList clipTexts(const QList<ClipboardClip> &clips)
{
    QStringList texts;
    for (const ClipboardClip &clip : clips)
        texts.append(clip.text);
    return texts;
}

} // namespace TestKit
