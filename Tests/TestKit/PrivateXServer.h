#pragma once

#include <QtCore/QByteArrayView>

#include <sys/types.h>

/// Starts a private Xvfb with one screen of `screenSize` ("1920x1080x24") and points Qt at it
/// (DISPLAY, xcb), for a test whose windows need a real windowing system. Called from
/// initMain(), before the application is made. The server ends with the test, however the test
/// ends. Returns its process id, or 0 where Xvfb is missing or did not start.
pid_t startPrivateXServer(QByteArrayView screenSize);
