// Thumbnails per second from 24-megapixel JPEGs: from the embedded preview and by full decode,
// side by side with vipsthumbnail making the same thumbnails of the same files in one run.
#include "BrimstowKit/Shots/Thumbnails.h"
#include "PhotoContent.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <exiv2/exiv2.hpp>

using namespace kit;

namespace {

constexpr int fileCount = 4;

struct Fixture {
    QTemporaryDir folder;
    QStringList files;

    Fixture()
    {
        for (int i = 0; i < fileCount; ++i) {
            const QString path = folder.filePath(QStringLiteral("DSC%1.JPG").arg(i));
            const QImage image = benchphoto::photo(i);
            image.save(path, "JPEG", 90);
            // A 160×107 EXIF thumbnail, as cameras embed.
            QByteArray thumb;
            QBuffer buffer(&thumb);
            buffer.open(QIODevice::WriteOnly);
            image.scaled(160, 107).save(&buffer, "JPEG", 85);
            auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
            file->readMetadata();
            Exiv2::ExifThumb(file->exifData())
                .setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumb.constData()), long(thumb.size()));
            file->writeMetadata();
            files << path;
        }
    }
};

Fixture& fixture()
{
    static Fixture built;
    return built;
}

void previewThumbnails(benchmark::State& state)
{
    const auto& files = fixture().files;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(previewThumbnail(files[i++ % files.size()], 160));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(previewThumbnails)->Unit(benchmark::kMillisecond);

void fullDecodeThumbnails(benchmark::State& state)
{
    const auto& files = fixture().files;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(imageThumbnail(files[i++ % files.size()], int(state.range(0))));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(fullDecodeThumbnails)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// vipsthumbnail, one process per file as a user would run it, writing a JPEG (our figures stop
// at the bitmap, so vips carries its process start and the encode on top).
void vipsThumbnails(benchmark::State& state)
{
    const auto& files = fixture().files;
    const QString out = fixture().folder.filePath("vips-out.jpg");
    int i = 0;
    for (auto _ : state) {
        QProcess vips;
        vips.start("vipsthumbnail", {files[i++ % files.size()], "-s", QString::number(state.range(0)), "-o", out});
        if (!vips.waitForFinished(60000) || vips.exitCode() != 0) {
            state.SkipWithError("vipsthumbnail failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(vipsThumbnails)->Arg(160)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
