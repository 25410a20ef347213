// draw_picture_words OUTDIR < LIST
//
// Sets the words of the worded pictures with Qt's own text layout, in the fonts the windows
// use, and checks every picture the generator wrote. LIST has one picture a line, tab
// separated: its path under OUTDIR, its width and height, and for a worded picture the
// language code and the words. A worded picture already holds its face; the words go over it,
// centred, wrapped at word boundaries (anywhere in a word too long for a line) and set smaller
// while they are too tall. A picture that cannot be read, has the wrong size, is blank, or
// whose words no font can show is named on standard output with the reason, and the exit
// code is 1.
#include "ui/style.h"

#include <QColorSpace>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr QRgb kInk = 0xff3a4350;

// Python's round(), which the generator's sizes have always used: halves go to the even side.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// The windows' family list, with the language's own CJK family first so that Han characters
// take that language's forms.
QStringList familiesFor(const QString& language) {
    QStringList families = ui::kUiFontFamilies;
    const QString own = language == "CN" ? "Noto Sans CJK SC" : language == "KO" ? "Noto Sans CJK KR" : QString();
    if (families.removeOne(own))
        families.insert(1, own);
    return families;
}

struct Words {
    QTextLayout layout;
    double height = 0;
};

// Lays the words out at a point size (at 96 dots per inch) in a column `width` wide.
void layOut(Words& words, const QString& text, const QString& language, double pointSize, int width,
            QPaintDevice* device) {
    const QStringList families = familiesFor(language);
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    words.layout.setText(text);
    words.layout.setFont(QFont(font, device));
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    words.layout.setTextOption(option);
    words.layout.beginLayout();
    double y = 0;
    for (QTextLine line = words.layout.createLine(); line.isValid(); line = words.layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    words.layout.endLayout();
    words.height = y;
}

// Why the words cannot be drawn, or an empty string.
QString missingGlyphs(const QTextLayout& layout) {
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 index : run.glyphIndexes()) {
            if (index == 0)
                return QStringLiteral("no installed font has glyphs for the words \"%1\"").arg(layout.text());
            ++glyphs;
        }
    return glyphs ? QString() : QStringLiteral("the words are empty");
}

QString drawWords(QImage& image, const QString& text, const QString& language) {
    const int w = image.width(), h = image.height();
    const int width = roundEven(w * 0.9);
    // A longer translation wraps; one that is still too tall is set smaller.
    Words words;
    int pt = std::max(6, roundEven(h * 0.11));
    for (;; --pt) {
        layOut(words, text, language, pt, width, &image);
        if (pt <= 6 || std::lround(words.height) <= h * 0.85)
            break;
    }
    const QString missing = missingGlyphs(words.layout);
    if (!missing.isEmpty())
        return missing;
    // Centred as a block the words' own height tall and `width` wide.
    const int x = w / 2 - width / 2, y = h / 2 - int(std::lround(words.height)) / 2;
    QPainter painter(&image);
    painter.setPen(QColor::fromRgba(kInk));
    words.layout.draw(&painter, QPointF(x, y));
    return QString();
}

// QImage::convertToFormat, one band of rows at a time. Qt converts a picture of more than
// 128 KiB in bands on its global thread pool and waits on a semaphore in its own stack frame;
// a worker that is slow to finish its release of that semaphore still writes to it after the
// wait has returned, into whatever the stack holds by then ("stack smashing detected", an
// abort now and then on a busy machine). Bands of 64 KiB are converted where they are asked.
QImage convertedHere(const QImage& image, QImage::Format format) {
    if (image.format() == format)
        return image;
    QImage out(image.size(), format);
    if (out.isNull())
        return out;
    const int band = std::max(1, (64 << 10) / std::max(1, std::max(image.bytesPerLine(), out.bytesPerLine())));
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        const QImage part = image.copy(0, y, image.width(), rows).convertToFormat(format);
        for (int r = 0; r < rows; ++r)
            std::memcpy(out.scanLine(y + r), part.constScanLine(r), size_t(std::min(out.bytesPerLine(), part.bytesPerLine())));
    }
    // What convertToFormat carries over: the resolution, the offset, the text, the colours.
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    out.setOffset(image.offset());
    for (const QString& key : image.textKeys())
        out.setText(key, image.text(key));
    out.setColorSpace(image.colorSpace());
    return out;
}

// Nothing drawn: every pixel still the background the picture was started on.
bool blank(const QImage& image, bool opaqueBackground) {
    const QImage argb = convertedHere(image, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (opaqueBackground ? row[x] != 0xffffffff : qAlpha(row[x]) != 0)
                return false;
    }
    return true;
}

QString finish(const QString& path, const QStringList& fields) {
    if (fields.size() != 3 && fields.size() != 5)
        return "the list's line has " + QString::number(fields.size()) + " fields";
    QImage image(path);
    if (image.isNull())
        return QStringLiteral("was not written or cannot be read");
    const QSize size(fields[1].toInt(), fields[2].toInt());
    if (image.size() != size)
        return QString("is %1x%2, not %3x%4").arg(image.width()).arg(image.height()).arg(size.width()).arg(size.height());
    const bool bmp = path.endsWith(".bmp", Qt::CaseInsensitive);
    if (blank(image, bmp))
        return QStringLiteral("is blank");
    if (fields.size() == 5) {
        image = convertedHere(image, QImage::Format_ARGB32_Premultiplied);
        // Point sizes are set at 96 dots per inch, whatever the file or the screen says.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        const QString why = drawWords(image, fields[4], fields[3]);
        if (!why.isEmpty())
            return why;
        if (!convertedHere(image, QImage::Format_ARGB32).save(path, "PNG"))
            return QStringLiteral("cannot be written");
    }
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    // A build step: no display, and the fonts come from fontconfig as the windows' do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_picture_words OUTDIR < LIST\n");
        return 2;
    }
    // Each picture's failure goes out as its line ends, so a run that dies later still named it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString outdir = QFile::decodeName(argv[1]) + '/';
    QFile list;
    list.open(stdin, QIODevice::ReadOnly);
    QTextStream in(&list);
    in.setCodec("UTF-8");
    int failed = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split('\t');
        const QString why = finish(outdir + fields[0], fields);
        if (!why.isEmpty()) {
            std::printf("%s: %s\n", qUtf8Printable(fields[0]), qUtf8Printable(why));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
