// corvane-heif-decoder: decodes one HEIF picture in a process of its own, so that a crafted
// file, whose stream can make libheif's decoder ask for gigabytes, fails here under the memory
// cap its parent set and not in Corvane.
//
//   corvane-heif-decoder <most megabytes of pixels>   < picture   > width, height, RGBA rows
//
// The answer is the width and height as native 32-bit integers, then width × height × 4 bytes
// of RGBA without padding; the exit status is 0 only with an answer.

#include "CorvaneServices/Tools/HeifEngine.h"

#include <QtCore/QFile>

#include <cstdio>
#include <cstdlib>

extern "C" void *corvaneEngine();

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const int maxMegabytes = std::atoi(argv[1]);
    QFile input;
    QFile output;
    if (maxMegabytes <= 0 || !input.open(stdin, QIODevice::ReadOnly) || !output.open(stdout, QIODevice::WriteOnly))
        return 2;
    const QByteArray bytes = input.readAll();
    const auto *engine = static_cast<const HeifEngine *>(corvaneEngine());
    const QImage image = engine->decode(bytes, maxMegabytes);
    if (image.isNull() || image.format() != QImage::Format_RGBA8888)
        return 1;
    const qint32 size[2] = {image.width(), image.height()};
    if (output.write(reinterpret_cast<const char *>(size), sizeof size) != qint64(sizeof size))
        return 1;
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        if (output.write(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes) != rowBytes)
            return 1;
    return output.flush() ? 0 : 1;
}
