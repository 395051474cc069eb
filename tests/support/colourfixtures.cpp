#include "support/colourfixtures.h"

#include <QProcess>

#include <lcms2.h>

#include <memory>

namespace lf::test {

namespace {

using Profile = std::unique_ptr<void, void (*)(cmsHPROFILE)>;

Profile own(cmsHPROFILE p)
{
    return Profile(p, [](cmsHPROFILE h) {
        if (h)
            cmsCloseProfile(h);
    });
}

Profile open(const QByteArray &icc)
{
    if (icc.isEmpty())
        return own(cmsCreate_sRGBProfile());
    return own(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
}

QByteArray saved(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    return bytes;
}

// The paper's device space as a matrix-shaper profile.
Profile paperMatrix()
{
    const cmsCIExyY white = {0.3457, 0.3585, 1.0}; // D50
    const cmsCIExyYTRIPLE primaries = {{0.54, 0.34, 1.0}, {0.33, 0.50, 1.0}, {0.20, 0.16, 1.0}};
    cmsToneCurve *gamma = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve *curves[3] = {gamma, gamma, gamma};
    Profile p = own(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(gamma);
    return p;
}

struct SamplerData
{
    cmsHTRANSFORM transform;
};

cmsInt32Number sample(const cmsUInt16Number in[], cmsUInt16Number out[], void *cargo)
{
    cmsDoTransform(static_cast<SamplerData *>(cargo)->transform, in, out, 1);
    return TRUE;
}

// A 3-in, 3-out pipeline of a 17-point CLUT sampling transform (16 bit)
// between identity curves, as ICC v4's lutAtoB and lutBtoA types want it.
cmsPipeline *sampledPipeline(cmsHTRANSFORM transform)
{
    cmsPipeline *pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsStage *clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
    SamplerData data{transform};
    cmsStageSampleCLut16bit(clut, sample, &data, 0);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsPipelineInsertStage(pipeline, cmsAT_END, clut);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    return pipeline;
}

} // namespace

QString defaultCmykProfilePath()
{
    return QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
}

QByteArray lutRgbOutputProfile(int version)
{
    const Profile device = paperMatrix();
    const Profile lab = own(cmsCreateLab4Profile(nullptr));
    cmsHTRANSFORM toLab = cmsCreateTransform(device.get(), TYPE_RGB_16, lab.get(), TYPE_Lab_16,
                                             INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHTRANSFORM fromLab = cmsCreateTransform(lab.get(), TYPE_Lab_16, device.get(), TYPE_RGB_16,
                                               INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    const Profile paper = own(cmsCreateProfilePlaceholder(nullptr));
    cmsSetProfileVersion(paper.get(), version == 2 ? 2.1 : 4.3);
    cmsSetDeviceClass(paper.get(), cmsSigOutputClass);
    cmsSetColorSpace(paper.get(), cmsSigRgbData);
    cmsSetPCS(paper.get(), cmsSigLabData);
    cmsMLU *description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", version == 2 ? "Test Lustre v2" : "Test Lustre");
    cmsWriteTag(paper.get(), cmsSigProfileDescriptionTag, description);
    cmsWriteTag(paper.get(), cmsSigCopyrightTag, description);
    cmsMLUfree(description);
    // A warm paper, darker than the PCS white: what a soft proof shows.
    const cmsCIEXYZ paperWhite = {0.90, 0.93, 0.72};
    cmsWriteTag(paper.get(), cmsSigMediaWhitePointTag, &paperWhite);
    cmsPipeline *a2b = sampledPipeline(toLab);
    cmsPipeline *b2a = sampledPipeline(fromLab);
    for (cmsTagSignature tag : {cmsSigAToB0Tag, cmsSigAToB1Tag})
        cmsWriteTag(paper.get(), tag, a2b);
    for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag})
        cmsWriteTag(paper.get(), tag, b2a);
    cmsPipelineFree(a2b);
    cmsPipelineFree(b2a);
    cmsDeleteTransform(toLab);
    cmsDeleteTransform(fromLab);
    return saved(paper.get());
}

QByteArray matrixRgbDisplayProfile()
{
    const Profile p = paperMatrix();
    return saved(p.get());
}

QByteArray greyProfile(double gamma, int version)
{
    cmsToneCurve *curve = cmsBuildGamma(nullptr, gamma);
    const Profile p = own(cmsCreateGrayProfile(cmsD50_xyY(), curve));
    cmsFreeToneCurve(curve);
    cmsSetProfileVersion(p.get(), version == 2 ? 2.1 : 4.3);
    return saved(p.get());
}

QByteArray withJpegProfile(const QByteArray &jpeg, const QByteArray &icc)
{
    constexpr int chunk = 65519 - 14;
    const int chunks = int((icc.size() + chunk - 1) / chunk);
    QByteArray segments;
    for (int i = 0; i < chunks; ++i) {
        const QByteArray part = icc.mid(qsizetype(i) * chunk, chunk);
        const int length = int(part.size()) + 2 + 14;
        segments.append("\xFF\xE2", 2).append(char(length >> 8)).append(char(length & 0xFF));
        segments.append("ICC_PROFILE\0", 12).append(char(i + 1)).append(char(chunks)).append(part);
    }
    QByteArray out = jpeg;
    out.insert(2, segments);
    return out;
}

QColor lcmsTransform(const QByteArray &from, const QByteArray &to, const QColor &colour, int intent,
                     bool blackPointCompensation)
{
    const Profile in = open(from);
    const Profile out = open(to);
    if (!in || !out)
        return QColor();
    const bool grey = cmsGetColorSpace(in.get()) == cmsSigGrayData;
    cmsHTRANSFORM t = cmsCreateTransform(in.get(), grey ? TYPE_GRAY_8 : TYPE_RGB_8, out.get(), TYPE_RGB_8,
                                         cmsUInt32Number(intent),
                                         blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    if (!t)
        return QColor();
    const quint8 src[3] = {quint8(colour.red()), quint8(colour.green()), quint8(colour.blue())};
    quint8 dst[3] = {};
    cmsDoTransform(t, src, dst, 1);
    cmsDeleteTransform(t);
    return QColor(dst[0], dst[1], dst[2]);
}

QColor lcmsProof(const QByteArray &paper, const QColor &colour, int intent, bool blackPointCompensation)
{
    const Profile sRgb = own(cmsCreate_sRGBProfile());
    const Profile device = open(paper);
    cmsHTRANSFORM there = cmsCreateTransform(sRgb.get(), TYPE_RGB_16, device.get(), TYPE_RGB_16,
                                             cmsUInt32Number(intent),
                                             blackPointCompensation ? cmsFLAGS_BLACKPOINTCOMPENSATION : 0);
    cmsHTRANSFORM back = cmsCreateTransform(device.get(), TYPE_RGB_16, sRgb.get(), TYPE_RGB_16,
                                            INTENT_ABSOLUTE_COLORIMETRIC, 0);
    const cmsUInt16Number src[3] = {cmsUInt16Number(colour.red() * 257), cmsUInt16Number(colour.green() * 257),
                                    cmsUInt16Number(colour.blue() * 257)};
    cmsUInt16Number mid[3] = {};
    cmsUInt16Number dst[3] = {};
    cmsDoTransform(there, src, mid, 1);
    cmsDoTransform(back, mid, dst, 1);
    cmsDeleteTransform(there);
    cmsDeleteTransform(back);
    return QColor::fromRgba64(dst[0], dst[1], dst[2]);
}

bool runColourTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    const bool ran = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!ran) // its banner and complaint, only when it failed
        qWarning("%s: %s", qPrintable(program), tool.readAll().constData());
    return ran;
}

} // namespace lf::test
