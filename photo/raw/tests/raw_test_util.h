#pragma once
// Runs one preview extractor over a file the way the batch job does (a fresh engine object,
// the run's list and work folder in gState) and checks outputs as a user would.
#include "photo/engine/jpg_repair.h"
#include "tests/support/builders.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace rawtest {

using Extractor = void (jpg_repair::*)(QString);

inline const QString& scratch() {
    static const QString dir = testsupport::scratchDir();
    return dir;
}

// A real RAW fixture; fails the test at once with its name when it is missing.
inline QString rawFixture(const QString& name) {
    const QString path = testsupport::fixture(QStringLiteral("raw/") + name);
    if (!QFileInfo::exists(path))
        ADD_FAILURE() << "missing fixture raw/" << name.toStdString();
    return path;
}

// A real JPEG from a recipe, as bytes; fails the test when it cannot be made.
inline QByteArray jpeg(const QString& recipe) {
    const QByteArray b = testsupport::readAll(testsupport::media(recipe));
    if (b.isEmpty())
        ADD_FAILURE() << "no media " << recipe.toStdString();
    return b;
}

// A new, empty run: fresh work folder, empty list, stop flag clear.
inline void newRun() {
    static int n = 0;
    gState.workFolderPath = scratch() + QStringLiteral("/work%1").arg(++n);
    gState.repairedFiles.clear();
    gState.stopRequested = 0;
}

inline QString writeInput(const QByteArray& bytes, const QString& fileName) {
    const QString dir = scratch() + QStringLiteral("/in");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + fileName;
    testsupport::writeAll(path, bytes);
    return path;
}

// Runs the extractor on the path within the current run; returns what it listed.
inline QStringList runOn(Extractor fn, const QString& path) {
    const int before = gState.repairedFiles.size();
    jpg_repair engine;
    (engine.*fn)(path);
    return gState.repairedFiles.mid(before);
}

// A fresh run over the bytes saved under the file name.
inline QStringList extract(Extractor fn, const QByteArray& bytes, const QString& fileName) {
    newRun();
    return runOn(fn, writeInput(bytes, fileName));
}

inline QString outPath(const QString& name) { return gState.workFolderPath + QLatin1Char('/') + name; }
inline QByteArray output(const QString& name) { return testsupport::readAll(outPath(name)); }

// djpeg's exit code for the file: 0 clean, 2 decoded with warnings.
inline int djpegExit(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// exiftool's binary extraction of one tag ("PreviewImage").
inline QByteArray exiftoolImage(const QString& path, const QString& tag) {
    QProcess p;
    p.start(QStringLiteral("exiftool"), {QStringLiteral("-b"), QLatin1Char('-') + tag, path});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput();
}

// The same JPEG with its Huffman tables moved right after the start (FF D8 FF C4).
inline QByteArray dhtFirst(const QByteArray& j) {
    QByteArray dht, rest;
    int p = 2;
    while (p + 4 <= j.size() && uint8_t(j[p]) == 0xFF) {
        const uint8_t m = uint8_t(j[p + 1]);
        if (m == 0xDA) {
            rest.append(j.mid(p));
            break;
        }
        const int len = (uint8_t(j[p + 2]) << 8 | uint8_t(j[p + 3])) + 2;
        (m == 0xC4 ? dht : rest).append(j.mid(p, len));
        p += len;
    }
    return j.left(2) + dht + rest;
}

// Output name -> its expected bytes.
using Expected = std::map<QString, QByteArray>;

// Expectations are written by the slot each search fills ("x_2.jpg" for a thumbnail); the
// outputs are numbered by picture size, the largest first, equal sizes in slot order.
inline Expected bySize(const Expected& bySlot) {
    static const QRegularExpression slotName(QStringLiteral("^(.*)_(\\d)(\\(\\d+\\))?(\\.[a-z]+)$"));
    struct Entry {
        int slot;
        int64_t area;
        QByteArray bytes;
    };
    std::map<QString, std::vector<Entry>> groups;  // by stem, "(k)" and extension
    Expected out;
    for (const auto& e : bySlot) {
        const QRegularExpressionMatch m = slotName.match(e.first);
        if (!m.hasMatch()) {
            out.insert(e);
            continue;
        }
        const QSize size = QImage::fromData(e.second).size();
        groups[m.captured(1) + QLatin1Char('|') + m.captured(3) + QLatin1Char('|') + m.captured(4)].push_back(
            {m.captured(2).toInt(), int64_t(size.width()) * size.height(), e.second});
    }
    for (auto& g : groups) {
        std::stable_sort(g.second.begin(), g.second.end(), [](const Entry& a, const Entry& b) {
            return a.area != b.area ? a.area > b.area : a.slot < b.slot;
        });
        const QStringList parts = g.first.split(QLatin1Char('|'));
        for (size_t i = 0; i < g.second.size(); ++i)
            out[parts[0] + QStringLiteral("_%1").arg(i + 1) + parts[1] + parts[2]] = g.second[i].bytes;
    }
    return out;
}

inline void expectOutputs(const QStringList& listed, const Expected& bySlot) {
    const Expected expected = bySize(bySlot);
    QStringList names;
    for (const auto& e : expected)
        names << e.first;
    QStringList sorted = listed;
    sorted.sort();
    EXPECT_EQ(sorted, names);
    for (const auto& e : expected) {
        const QByteArray got = output(e.first);
        EXPECT_TRUE(got == e.second) << e.first.toStdString() << ": " << got.size() << " bytes, expected "
                                     << e.second.size();
        EXPECT_EQ(djpegExit(outPath(e.first)), 0) << e.first.toStdString();
    }
    // Nothing unlisted was left in the work folder.
    EXPECT_EQ(QDir(gState.workFolderPath).entryList(QDir::Files).size(), listed.size());
}

// Preview A (FF D8 FF DB) and thumbnail B (FF D8 FF C4), the pair most layouts carry.
inline QByteArray previewA() { return jpeg(QStringLiteral("raw_bare.jpg")); }
inline QByteArray thumbB() { return dhtFirst(jpeg(QStringLiteral("raw_bare_small.jpg"))); }

}  // namespace rawtest
