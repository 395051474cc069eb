// Selecting a print shop's CMYK JPEG: a 24 megapixel photograph in CMYK
// (Adobe's inverted samples, ghostscript's press profile embedded), read
// through the program's picture reader into sRGB, against a bare read of
// the same file: libjpeg's raw CMYK decode, then Little CMS's own 8-bit
// transform into sRGB over bands of rows on as many threads as the reader
// has. Both sides alternate in one run. Target: the reader at most 1.15x
// the bare read, so converting costs no more than the engine itself.
#include "support/benchsupport.h"

#include "core/picture/picturereader.h"

#include <QFile>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <lcms2.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double target = 1.15;
constexpr int width = 6000;
constexpr int height = 4000;

QString photoPath;
QByteArray pressProfile;
std::vector<double> readerMs, bareMs;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Photograph-like inks with grain, so the decoder does a real photograph's work.
bool writePhoto(const QString &path)
{
    std::FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET *>(pressProfile.constData()),
                           unsigned(pressProfile.size()));
    std::vector<JSAMPLE> row(size_t(width) * 4);
    QRandomGenerator random(7);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.generate() & 15) - 8;
            // Inverted, as Adobe writes them: 255 is no ink.
            row[size_t(x) * 4 + 0] = JSAMPLE(255 - std::clamp(40 + x * 120 / width + grain, 0, 255));
            row[size_t(x) * 4 + 1] = JSAMPLE(255 - std::clamp(90 + y * 100 / height + grain, 0, 255));
            row[size_t(x) * 4 + 2] = JSAMPLE(255 - std::clamp(150 - (x + y) * 100 / (width + height) + grain, 0, 255));
            row[size_t(x) * 4 + 3] = JSAMPLE(255 - std::clamp(20 + grain, 0, 255));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
    return true;
}

// The bare read: file, raw CMYK decode, Little CMS over bands.
QImage bareRead(const QString &path)
{
    const QByteArray bytes = readAll(path);
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    JOCTET *icc = nullptr;
    unsigned iccSize = 0;
    jpeg_read_icc_profile(&info, &icc, &iccSize);
    info.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&info);
    const int w = int(info.output_width);
    const int h = int(info.output_height);
    std::vector<JSAMPLE> cmyk(size_t(w) * size_t(h) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {cmyk.data() + size_t(info.output_scanline) * size_t(w) * 4};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    const bool inverted = info.saw_Adobe_marker;
    jpeg_destroy_decompress(&info);

    cmsHPROFILE press = cmsOpenProfileFromMem(icc, iccSize);
    std::free(icc);
    cmsHPROFILE sRgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(press, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, sRgb, TYPE_BGRA_8,
                                                 INTENT_RELATIVE_COLORIMETRIC, 0);
    QImage rgb(w, h, QImage::Format_RGB32);
    rgb.fill(0xFFFFFFFF);
    static QThreadPool pool;
    const int bands = std::max(1, pool.maxThreadCount() + 1);
    const int rowsPerBand = (h + bands - 1) / bands;
    QSemaphore done;
    uchar *bits = rgb.bits();
    const qsizetype stride = rgb.bytesPerLine();
    auto band = [&](int first) {
        const int count = std::min(rowsPerBand, h - first);
        if (count > 0)
            cmsDoTransformLineStride(transform, cmyk.data() + size_t(first) * size_t(w) * 4, bits + first * stride,
                                     cmsUInt32Number(w), cmsUInt32Number(count), cmsUInt32Number(w * 4),
                                     cmsUInt32Number(stride), 0, 0);
    };
    for (int b = 1; b < bands; ++b)
        pool.start([&, b] {
            band(b * rowsPerBand);
            done.release();
        });
    band(0);
    done.acquire(bands - 1);
    cmsDeleteTransform(transform);
    cmsCloseProfile(press);
    cmsCloseProfile(sRgb);
    return rgb;
}

void BM_CmykPhoto(benchmark::State &state)
{
    bool readerFirst = true;
    for (auto _ : state) {
        // Each side first in turn, so neither always finds the caches warm.
        PictureRead read;
        QImage bare;
        double reader = 0;
        double baseline = 0;
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer clock;
            clock.start();
            if ((side == 0) == readerFirst) {
                read = PictureReader::read(photoPath);
                reader = clock.nsecsElapsed() / 1e6;
            } else {
                bare = bareRead(photoPath);
                baseline = clock.nsecsElapsed() / 1e6;
            }
        }
        readerFirst = !readerFirst;
        if (read.image.size() != QSize(width, height) || bare.size() != QSize(width, height) || read.profileIgnored) {
            lf::bench::skip(state, "a side did not read the photograph");
            return;
        }
        readerMs.push_back(reader);
        bareMs.push_back(baseline);
        state.SetIterationTime(reader / 1000);
    }
}
BENCHMARK(BM_CmykPhoto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    QGuiApplication application(argc, argv);
    pressProfile = readAll(QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc"));
    photoPath = home.filePath(QStringLiteral("press.jpg"));
    if (pressProfile.isEmpty() || !writePhoto(photoPath)) {
        lf::bench::fail("no CMYK photograph to read");
        lf::bench::noMeasurement("cmyk_24mp_photo_vs_bare_read", "<= 1.15x");
        return lf::bench::exitStatus();
    }
    // One of each first, so neither side pays for a cold cache.
    PictureReader::read(photoPath);
    bareRead(photoPath);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (readerMs.empty()) {
        lf::bench::noMeasurement("cmyk_24mp_photo_vs_bare_read", "<= 1.15x");
        return lf::bench::exitStatus();
    }
    const double ratio = lf::bench::median(readerMs) / lf::bench::median(bareMs);
    std::printf("REFERENCE cmyk_24mp_bare_read_ms: %.1f\n", lf::bench::median(bareMs));
    lf::bench::figure("cmyk_24mp_photo_vs_bare_read", ratio <= target, "%.2fx (target: <= 1.15x)", ratio);
    return lf::bench::exitStatus();
}
