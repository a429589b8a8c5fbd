#pragma once

#include "CorvaneServices/Desktop/DesktopFiles.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

/// The desktop's file actions, recorded instead of carried out; every open is taken.
class FakeDesktopFiles final : public DesktopFiles
{
public:
    bool open(const QUrl &file) override
    {
        opened.append(file);
        return true;
    }
    void reveal(const QUrl &file) override { revealed.append(file); }

    QList<QUrl> opened;
    QList<QUrl> revealed;
};
