// The per-file driver with the handlers replaced by fakes: which handler gets which
// file, the signals a run emits, the bounds of the movie-box search, the work folder
// and the single, checked result per file.
#include "video/engine/video_repair_thread.h"
#include "video/engine/work_file_names.h"

#include "platform/work_base.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/other_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <memory>
#include <gtest/gtest.h>
#include <map>

using namespace testsupport;

namespace {

QString num(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// What the reader says of a fake output: read to its end, its ten pictures decoded, unless
// the fault says otherwise ("no picture", "times go back", "errors", "no time": the reading
// could not finish).
MediaReading readingWith(const char* fault) {
    MediaReading r;
    r.read = MediaReading::Read::Done;
    r.counts = {10, 0, 0.04, 0, 0, 0.4, 0, 0};
    r.end = 0.4;
    r.picturesRead = r.picturesDecoded = 10;
    r.cleanPlaces = 1;
    const QString f = QString::fromLatin1(fault);
    if (f == QLatin1String("no picture"))
        r.picturesDecoded = 0;
    else if (f == QLatin1String("times go back"))
        r.backwards = 9;
    else if (f == QLatin1String("errors"))
        r.errorLines = 40;
    else if (f == QLatin1String("no time")) {
        r = MediaReading{};
        r.read = MediaReading::Read::Unfinished;
        r.why = QStringLiteral("out of time");
    }
    return r;
}

// Codec flags as the movie-header reader of a test file sets them.
enum : unsigned { kMpeg4 = 1, kJpeg = 2, kProRes = 4, kHevc = 8, kTwos = 16, kSowt = 32 };

// One repair thread whose handlers are fakes that log their calls next to the signals.
// A container fake writes the output and returns true; the ISO fakes are configurable.
struct Harness {
    QStringList events;
    QStringList handlerCalls;
    unsigned probeFlags = 0;
    bool rebuildWrites = true;
    bool codecHandlerResult = true;
    bool streamFails = false;
    bool asfComplete = true;
    std::function<void()> onCodecHandler;  // runs inside the codec handler (a stop, say)
    std::function<void()> onProbe;
    int64_t probedAt = -1;
    bool hasAudioSeen = false;
    bool startCodeSeen = false;
    QString streamPathSeen;  // the path of the stream a container handler was given
    QString samplePathSeen;
    // Last, so that it is destroyed first: its run uses everything above.
    QVideoRepairThread thread;

    Harness() {
        attach();
        installFakes();
    }

    void log(const QString& e) { events << e; }
    void call(const QString& name) {
        handlerCalls << name;
        events << QStringLiteral("handler:") + name;
    }
    QString output() const { return thread.workFolder + QLatin1Char('/') + thread.fileName; }
    bool writeOutput() { return writeAll(output(), QByteArray("repaired video")); }

    void attach() {
        QVideoRepairThread* t = &thread;
        QObject::connect(t, &QVideoRepairThread::RepairFinish, [this] { log("RepairFinish"); });
        QObject::connect(t, &QVideoRepairThread::disableAddReferenceBtn, [this] { log("disableAddReferenceBtn"); });
        QObject::connect(t, &QVideoRepairThread::ProcessAborted, [this] { log("ProcessAborted"); });
        QObject::connect(t, &QVideoRepairThread::FileNamelabel, [this](QString n) { log("FileNamelabel(" + n + ")"); });
        QObject::connect(t, &QVideoRepairThread::WriteStatus, [this](bool a, bool b, QString n, bool d) {
            log(QStringLiteral("WriteStatus(%1,%2,%3,%4)").arg(num(a), num(b), n, num(d)));
        });
        QObject::connect(t, &QVideoRepairThread::WriteLeftOut,
                         [this](QString n, quint64 pictureBytes, quint64 soundBytes, quint64 pictures, quint64 frames) {
                             log(QStringLiteral("WriteLeftOut(%1,%2,%3,%4,%5)")
                                     .arg(n)
                                     .arg(pictureBytes)
                                     .arg(soundBytes)
                                     .arg(pictures)
                                     .arg(frames));
                         });
        QObject::connect(t, &QVideoRepairThread::ShowProgressBar, [this] { log("ShowProgressBar"); });
        QObject::connect(t, &QVideoRepairThread::SetProgressBarRange,
                         [this](unsigned long r) { log(QStringLiteral("SetProgressBarRange(%1)").arg(r)); });
        QObject::connect(t, &QVideoRepairThread::setProgressvalue,
                         [this](unsigned long v) { log(QStringLiteral("setProgressvalue(%1)").arg(v)); });
        QObject::connect(t, &QVideoRepairThread::ShowOverAllProgressBar, [this] { log("ShowOverAllProgressBar"); });
        QObject::connect(t, &QVideoRepairThread::OverAllProgressBarMax,
                         [this](unsigned int n) { log(QStringLiteral("OverAllProgressBarMax(%1)").arg(n)); });
        QObject::connect(t, &QVideoRepairThread::OverAllProgressValue, [this](unsigned int d, unsigned int p) {
            log(QStringLiteral("OverAllProgressValue(%1,%2)").arg(d).arg(p));
        });
        QObject::connect(t, &QVideoRepairThread::WriteProcessingStatus,
                         [this](QString n) { log("WriteProcessingStatus(" + n + ")"); });
        QObject::connect(t, &QVideoRepairThread::WriteAVIFileStatus, [this](bool a, QString n) {
            log(QStringLiteral("WriteAVIFileStatus(%1,%2)").arg(num(a), n));
        });
    }

    void installFakes() {
        VideoHandlers& h = thread.handlers;
        using T = QVideoRepairThread;
        // The fake outputs hold nothing a player counts, and the inputs no index to trust.
        h.checks.CountIndexed = {};
        h.checks.Read = {};
        h.containers.RepairAvi = [this](T&, bool audio) {
            call("RepairAvi");
            hasAudioSeen = audio;
            return writeOutput();
        };
        h.containers.RepairAviWithReference = [this](T&, bool audio) {
            call("RepairAviWithReference");
            hasAudioSeen = audio;
            return writeOutput();
        };
        h.containers.RebuildFlv = [this](T&, const QString&) { call("RebuildFlv"); return writeOutput(); };
        h.containers.ScanAsfHeader = [this](T&, ByteReader& in) {
            call("ScanAsfHeader");
            streamPathSeen = in.path();
            asfHeaderComplete = asfComplete;
        };
        h.containers.RebuildAsf = [this](T&, const QString&) { call("RebuildAsf"); return writeOutput(); };
        h.containers.RebuildMts = [this](T&) { call("RebuildMts"); mtsRebuilt = true; return writeOutput(); };
        h.containers.RepairMkv = [this](T&, int64_t, ByteReader& in) {
            call("RepairMkv");
            streamPathSeen = in.path();
            return writeOutput();
        };
        h.containers.RepairMpegPs = [this](T&, bool found, ByteReader& in, int64_t) {
            call("RepairMpegPs");
            startCodeSeen = found;
            streamPathSeen = in.path();
            return writeOutput();
        };
        auto readMovie = [this](T& t, const char* name) {
            call(name);
            probedAt = static_cast<int64_t>(t.scanPos);
            t.isMpeg4 = probeFlags & kMpeg4;
            t.isJpeg = probeFlags & kJpeg;
            t.isProRes = probeFlags & kProRes;
            t.isHevc = probeFlags & kHevc;
            t.isTwos = probeFlags & kTwos;
            t.isSowt = probeFlags & kSowt;
            t.scanPos = t.moovPos + t.moovSize;  // where a real reader's walk ends
            if (onProbe)
                onProbe();
        };
        h.iso.ProbeMovCodec = [readMovie](T& t) { readMovie(t, "ProbeMovCodec"); };
        h.iso.ReadReferenceParameters = [readMovie](T& t) {
            readMovie(t, "ReadReferenceParameters");
            t.referenceFile.close();
        };
        h.iso.RemuxImkhFile = [this](T&, const QString&) {
            call("RemuxImkhFile");
            outputWritten = true;
            return writeOutput();
        };
        auto codec = [this](const char* name) {
            call(name);
            if (onCodecHandler)
                onCodecHandler();
            return codecHandlerResult;
        };
        h.iso.ScanMpeg4Frames = [codec](T&) { return codec("ScanMpeg4Frames"); };
        h.iso.ScanMjpegFrames = [codec](T&) { return codec("ScanMjpegFrames"); };
        h.iso.ScanProResFrames = [codec](T&) { return codec("ScanProResFrames"); };
        auto stream = [this, codec](const char* name, const QString& path, const QString& sample) {
            streamPathSeen = path;
            samplePathSeen = sample;
            EXPECT_FALSE(thread.damagedFile.isOpen()) << "the stream handlers open the file themselves";
            if (streamFails)
                streamPathFailed = true;
            return codec(name);
        };
        h.iso.RepairHevcWithReference = [stream](T&, const QString& p, const QString& s) {
            return stream("RepairHevcWithReference", p, s);
        };
        h.iso.RepairH264WithReference = [stream](T&, const QString& p, const QString& s) {
            return stream("RepairH264WithReference", p, s);
        };
        h.iso.RepairTwosWithReference = [stream](T&, const QString& p, const QString& s) {
            return stream("RepairTwosWithReference", p, s);
        };
        h.iso.RepairSowtWithReference = [stream](T&, const QString& p, const QString& s) {
            return stream("RepairSowtWithReference", p, s);
        };
        h.iso.RebuildMoovFromLog = [this](T& t, const QString& log) {
            call("RebuildMoovFromLog");
            EXPECT_EQ(log, t.logFilePath);
            EXPECT_FALSE(t.logHandle.isOpen()) << "the log is closed before the rebuild";
            EXPECT_TRUE(t.damagedFile.isOpen()) << "the rebuild copies samples from the damaged file";
            return rebuildWrites && writeOutput();
        };
    }

    // Runs the list on the worker thread and waits for the run to end.
    void run(const QStringList& files, int mode = 0) {
        thread.StartProcess(files, mode);
        ASSERT_TRUE(thread.wait(120000));
    }

    QStringList eventsStartingWith(const QString& prefix) const {
        QStringList out;
        for (const QString& e : events)
            if (e.startsWith(prefix))
                out << e;
        return out;
    }
};

// The sample-file dialog stores the chosen sample through an instance of its own.
void setSample(const QString& path) {
    {
        QVideoRepairThread dialogsThread;
        dialogsThread.SetReferenceFile(path);
    }
    stopFlag = false;  // destroying a repair thread sets it; the window clears it before a run
}

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        stopFlag = false;
        advanceRepairMode = false;
        streamPathFailed = outputWritten = mtsRebuilt = asfHeaderComplete = false;
        QVideoRepairThread::SetDestinationPath(QString());
        setSample(QString());
        dir = scratchDir();
    }
    void TearDown() override {
        advanceRepairMode = false;
        QVideoRepairThread::SetDestinationPath(QString());
        setSample(QString());
    }

    // A copy of the real MP4 (ftyp, mdat, moov) under the given name.
    QString mp4Copy(const QString& name, const QString& folder = QString()) {
        const QString path = (folder.isEmpty() ? dir : folder) + QLatin1Char('/') + name;
        EXPECT_TRUE(copyFile(fixture("video/with-gps.mp4"), path));
        return path;
    }
    QString garbageFile(const QString& name, int size = 4096) {
        const QString path = dir + QLatin1Char('/') + name;
        EXPECT_TRUE(writeAll(path, garbage(size, 7)));
        return path;
    }
    // A sparse file of the given size with a "moov" box holding "mvhd" at moovAt
    // (size field at moovAt - 4), and nothing a box walk can follow at its start.
    QString sparseWithMoov(const QString& name, int64_t size, int64_t moovAt) {
        const QString path = dir + QLatin1Char('/') + name;
        QFile::remove(path);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(size));
        if (moovAt >= 0) {
            const QByteArray moov = make_box("moov", make_full_box("mvhd", 0, 0, QByteArray(96, '\0')));
            f.seek(moovAt - 4);
            f.write(moov);
        }
        return path;
    }

    QString dir;
};

TEST_F(Driver, ThreeFilesGiveTheSignalsInOrder) {
    Harness h;
    const QStringList files = {mp4Copy("a.mp4"), mp4Copy("b.mp4"), mp4Copy("c.mp4")};
    h.run(files);

    QStringList expected = {"OverAllProgressValue(0,0)", "ShowOverAllProgressBar", "OverAllProgressBarMax(3)"};
    const QStringList percent = {"1,33", "2,66", "3,100"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        expected << "WriteProcessingStatus(" + name + ")"
                 << "ShowProgressBar"
                 << "FileNamelabel(" + name + ")"
                 << "SetProgressBarRange(50000)"
                 << "handler:ProbeMovCodec"
                 << "setProgressvalue(50000)"
                 << "FileNamelabel(" + name + ")"
                 << "handler:RepairH264WithReference"
                 << "handler:RebuildMoovFromLog"
                 << "WriteStatus(true,false," + name + ",true)"
                 << "OverAllProgressValue(" + percent[i] + ")";
    }
    expected << "RepairFinish";
    EXPECT_EQ(h.events, expected);
    EXPECT_FALSE(busyFlag);
    EXPECT_FALSE(stopFlag);
    // Normal mode: the stream handler gets the file and no sample.
    EXPECT_EQ(h.streamPathSeen, files[2]);
    EXPECT_TRUE(h.samplePathSeen.isEmpty());
    // The box walk stands on the movie header's type field when the reader runs.
    const BoxSpan moov = findTopLevelBox(files[2], "moov");
    EXPECT_EQ(h.probedAt, moov.offset + 12);
}

TEST_F(Driver, SuffixChoosesThePathCaseSensitively) {
    struct Case {
        const char* name;
        const char* handler;
        bool aviStatus;
    };
    const Case cases[] = {
        {"a.AVI", "RepairAvi", true},       {"a.avi", "RepairAvi", true},
        {"a.DIVX", "RepairAvi", true},      {"a.divx", "RepairAvi", true},
        {"a.FLV", "RebuildFlv", false},     {"a.flv", "RebuildFlv", false},
        {"a.wmv", "RebuildAsf", false},     {"a.asf", "RebuildAsf", false},
        {"a.WMV", "RebuildAsf", false},     {"a.ASF", "RebuildAsf", false},
        {"a.MTS", "RebuildMts", false},     {"a.mts", "RebuildMts", false},
        {"a.MKV", "RepairMkv", true},       {"a.mkv", "RepairMkv", true},
        {"a.WEBM", "RepairMkv", true},      {"a.webm", "RepairMkv", true},
        {"a.MPEG", "RepairMpegPs", true},   {"a.MPG", "RepairMpegPs", true},
        {"a.mpeg", "RepairMpegPs", true},   {"a.mpg", "RepairMpegPs", true},
        // Mixed or other case, and anything unlisted, is ISO media.
        {"a.Avi", "RepairH264WithReference", false},  {"a.Mkv", "RepairH264WithReference", false},
        {"a.MP4", "RepairH264WithReference", false},  {"a.m2ts", "RepairH264WithReference", false},
        {"a.mov", "RepairH264WithReference", false},  {"noext", "RepairH264WithReference", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The stand-in rebuild writes bytes without a picture: an AVI, transport stream,
        // FLV, ASF, program stream or Matroska file read as a player reads it shows none
        // and does not count (the other paths' stand-ins are not read here).
        const QStringList checked{"RepairAvi", "RebuildMts", "RebuildFlv", "RebuildAsf", "RepairMpegPs", "RepairMkv"};
        if (checked.contains(QString(c.handler)))
            h.thread.handlers.checks.Read = VideoHandlers::defaults().checks.Read;
        const QString path = mp4Copy(c.name, scratchDir());
        h.run({path});
        EXPECT_TRUE(h.handlerCalls.contains(c.handler)) << h.handlerCalls.join(' ').toStdString();
        const QStringList avi = h.eventsStartingWith("WriteAVIFileStatus");
        const QStringList iso = h.eventsStartingWith("WriteStatus");
        EXPECT_EQ(avi.size() + iso.size(), 1);
        const char* shown = checked.contains(QString(c.handler)) ? "false" : "true";
        if (c.aviStatus) {
            EXPECT_EQ(avi, QStringList{QStringLiteral("WriteAVIFileStatus(%1,%2)").arg(shown, c.name)});
        } else {
            ASSERT_EQ(iso.size(), 1);
            EXPECT_TRUE(iso[0].startsWith(QStringLiteral("WriteStatus(%1,false,").arg(shown))) << iso[0].toStdString();
        }
        // A one-file list ends at (0, 0).
        EXPECT_EQ(h.eventsStartingWith("OverAllProgressValue").last(), "OverAllProgressValue(0,0)");
    }
}

TEST_F(Driver, StopBeforeTheRunTouchesNoFile) {
    Harness h;
    const QString file = mp4Copy("a.mp4");
    stopFlag = true;
    h.run({file});
    EXPECT_EQ(h.events, QStringList{"ProcessAborted"});
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired"));
    EXPECT_FALSE(stopFlag);
    EXPECT_FALSE(busyFlag);
}

TEST_F(Driver, StopDuringARunEndsItWithoutAResultForTheFileInWork) {
    Harness h;
    const QStringList files = {mp4Copy("a.mp4"), mp4Copy("b.mp4"), mp4Copy("c.mp4")};
    int calls = 0;
    h.onCodecHandler = [&calls] {
        if (++calls == 2)
            stopFlag = true;  // the user confirms the stop while b.mp4 is in work
    };
    h.run(files);
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(true,false,a.mp4,true)"});
    EXPECT_FALSE(h.events.contains("WriteProcessingStatus(c.mp4)"));
    EXPECT_EQ(h.events.last(), "ProcessAborted");
    EXPECT_FALSE(h.events.contains("RepairFinish"));
    EXPECT_EQ(h.handlerCalls.count("RebuildMoovFromLog"), 1);
    EXPECT_FALSE(stopFlag);
    EXPECT_FALSE(h.thread.logHandle.isOpen());
    EXPECT_FALSE(h.thread.damagedFile.isOpen());
}

TEST_F(Driver, DestroyingTheThreadStopsTheRunAndWaitsForIt) {
    auto h = std::make_unique<Harness>();
    std::atomic<bool> entered{false};
    std::atomic<bool> left{false};
    h->onCodecHandler = [&] {
        entered = true;
        while (!stopFlag)
            QThread::msleep(1);  // a long handler that polls the flag, as every scan does
        left = true;
    };
    const QStringList files = {mp4Copy("a.mp4"), mp4Copy("b.mp4")};
    ASSERT_TRUE(QFileInfo::exists(files.front())) << "the test file could not be made";
    h->thread.StartProcess(files, 0);
    // Bounded: a run that never reaches the handler fails here instead of spinning.
    QDeadlineTimer deadline(60000);
    while (!entered && !deadline.hasExpired())
        QThread::msleep(1);
    ASSERT_TRUE(entered) << "the codec handler was not entered within a minute";
    QStringList* events = &h->events;
    QStringList seen;
    QObject::connect(&h->thread, &QVideoRepairThread::ProcessAborted, [&seen, events] { seen = *events; });
    h.reset();
    EXPECT_TRUE(left);
    EXPECT_TRUE(seen.contains("handler:RepairH264WithReference")) << "the run ended with ProcessAborted";
    EXPECT_FALSE(seen.contains("WriteStatus(true,false,a.mp4,true)"));
    EXPECT_FALSE(seen.contains("WriteProcessingStatus(b.mp4)"));
    EXPECT_FALSE(busyFlag);
}

TEST_F(Driver, EmptyListEmitsOnlyTheStartSignals) {
    Harness h;
    h.run({});
    EXPECT_EQ(h.events, (QStringList{"OverAllProgressValue(0,0)", "ShowOverAllProgressBar", "OverAllProgressBarMax(0)",
                                     "RepairFinish"}));
}

// The movie box sits where only a byte scan can find it: the file starts with nothing
// a box walk can follow. Sizes straddle the 0x300000 and 0x400000 limits.
TEST_F(Driver, ByteScansFindTheMovieBoxWithinTheirBounds) {
    struct Case {
        const char* what;
        int64_t size;
        int64_t moovAt;         // position of the "moov" type; "mvhd" follows 8 bytes later
        bool probed;            // the movie header was found and read
        const char* result;     // the file's one result
        unsigned long range;    // the byte scans' stage range
    };
    const char* repaired = "WriteStatus(true,false,f.mp4,true)";
    const char* failed = "WriteStatus(false,false,f.mp4,false)";
    const Case cases[] = {
        {"small file, moov near its end", 0x2FF000, 0x2F0000, true, repaired, 5000},
        {"between the limits, scanned from 0", 0x380000, 0x1000, true, repaired, 50000},
        {"first position of the tail window", 0x800000, 0x800000 - 0x400000, true, repaired, 50000},
        {"moov just before the tail window: its mvhd alone does not count", 0x800000, 0x800000 - 0x400000 - 4, false,
         failed, 50000},
        {"before the tail window, past the head scan", 0x800000, 0x300000, false, failed, 50000},
        {"inside the head scan", 0x800000, 0xFF000, true, repaired, 50000},
        {"mvhd on the head scan's last position", 0x800000, 0x100000 - 8, true, repaired, 50000},
        // The moov is seen but its header lies past the scan: the moov alone still leads on.
        {"mvhd one past the head scan", 0x800000, 0x100000 - 7, false, repaired, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        const QString path = sparseWithMoov("f.mp4", c.size, c.moovAt);
        h.run({path});
        EXPECT_EQ(h.handlerCalls.contains("ProbeMovCodec"), c.probed);
        if (c.probed) {
            EXPECT_EQ(h.probedAt, c.moovAt + 8);
            EXPECT_EQ(h.thread.moovPos, uint64_t(c.moovAt));
        }
        EXPECT_EQ(h.eventsStartingWith("SetProgressBarRange"),
                  (QStringList{"SetProgressBarRange(50000)", QStringLiteral("SetProgressBarRange(%1)").arg(c.range)}));
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{c.result});
    }
}

TEST_F(Driver, BoxWalkFollowsA64BitMdatSize) {
    Harness h;
    // ftyp, then an mdat of 4 GiB + 16 bytes (sparse), then the moov.
    const QString path = dir + "/big.mp4";
    QByteArray head = make_box("ftyp", QByteArray("isom\0\0\0\0isom", 12));
    const uint64_t mdatSize = 0x100000010ULL;
    put_u32_be(head, 1);
    head.append("mdat", 4);
    put_u64_be(head, mdatSize);
    const int64_t moovStart = head.size() - 16 + int64_t(mdatSize);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(head);
        ASSERT_TRUE(f.seek(moovStart));
        f.write(make_box("moov", make_full_box("mvhd", 0, 0, QByteArray(96, '\0'))));
    }
    h.run({path});
    EXPECT_EQ(h.probedAt, moovStart + 12);
    // Found by the walk: no byte scan stage followed.
    EXPECT_EQ(h.eventsStartingWith("SetProgressBarRange"), QStringList{"SetProgressBarRange(50000)"});
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(true,false,big.mp4,true)"});
    EXPECT_EQ(h.thread.boxSize, mdatSize);
}

TEST_F(Driver, BoxSizesThatWouldWrapOrStallEndTheWalk) {
    // An mdat whose 64-bit size would wrap the position back into the file, and a moov
    // reader that leaves the position behind the moov: both must end, and the tail scan
    // still finds the movie header.
    const QByteArray moov = make_box("moov", make_full_box("mvhd", 0, 0, QByteArray(96, '\0')));
    QByteArray wrap = make_box("ftyp", QByteArray("isom\0\0\0\0", 8));
    put_u32_be(wrap, 1);
    wrap.append("mdat", 4);
    put_u64_be(wrap, 0xFFFFFFFFFFFFFFF0ULL);
    wrap.append(moov);
    const QString wrapPath = dir + "/wrap.mp4";
    ASSERT_TRUE(writeAll(wrapPath, wrap));
    {
        Harness h;
        h.run({wrapPath});
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(true,false,wrap.mp4,true)"});
    }
    {
        Harness h;
        h.onProbe = [&h] { h.thread.scanPos = 0; };
        const QString path = mp4Copy("back.mp4");
        h.run({path});
        EXPECT_EQ(h.handlerCalls.count("ProbeMovCodec"), 1);
        EXPECT_EQ(h.eventsStartingWith("WriteStatus").size(), 1);
    }
}

TEST_F(Driver, SampleSearchStartsFurtherBackInALargeSample) {
    // The sample's moov lies 0x580000 bytes before its end: a sample above 0x80000000 bytes
    // is scanned from its size - 0x600000, a smaller one only from its size - 0x300000.
    // Where the sample gives nothing, the damaged file's own index is repaired without it.
    struct Case {
        int64_t size;
        bool found;
    };
    for (const Case& c : {Case{0x80001000LL, true}, Case{0x7FF00000LL, false}}) {
        SCOPED_TRACE(c.size);
        Harness h;
        const QString sample = sparseWithMoov("sample.mp4", c.size, c.size - 0x580000);
        const QString damaged = mp4Copy("damaged.mp4");
        setSample(sample);
        advanceRepairMode = true;
        h.run({damaged}, 1);
        EXPECT_EQ(h.handlerCalls.contains("ReadReferenceParameters"), c.found);
        EXPECT_EQ(h.handlerCalls.contains("ProbeMovCodec"), !c.found) << "the codec comes from the sample";
        EXPECT_TRUE(h.events.contains("disableAddReferenceBtn"));
        EXPECT_TRUE(h.events.contains("FileNamelabel(sample.mp4)"));
        EXPECT_EQ(h.eventsStartingWith("WriteStatus").size(), 1);
        if (c.found) {
            EXPECT_EQ(h.samplePathSeen, sample);
            EXPECT_EQ(h.streamPathSeen, damaged);
            EXPECT_TRUE(h.events.contains("WriteStatus(true,false,damaged.mp4,true)"));
        } else {
            EXPECT_TRUE(h.events.contains("WriteStatus(true,false,damaged.mp4,true)"));
        }
    }
}

TEST_F(Driver, IsoResultNeedsAHandlerAndAnOutputWithData) {
    struct Case {
        const char* what;
        unsigned flags;
        const char* handler;  // nullptr: no handler runs
        bool handlerResult;
        bool rebuildWrites;
        bool streamFails;
        bool repaired;
        bool last;
        bool decodes = true;  // a picture of the output decodes
        const char* fault = "";  // what a player meets broken in the output
    };
    // A check that could not finish keeps the output: the row says it was not checked.
    const Case cases[] = {
        {"H.264", 0, "RepairH264WithReference", true, true, false, true, true},
        {"MPEG-4 alone", kMpeg4, "ScanMpeg4Frames", true, true, false, true, false},
        {"Motion JPEG alone", kJpeg, "ScanMjpegFrames", true, true, false, true, false},
        {"ProRes", kProRes, "ScanProResFrames", true, true, false, true, false},
        {"ProRes with twos sound", kProRes | kTwos, "ScanProResFrames", true, true, false, true, false},
        {"HEVC alone", kHevc, "RepairHevcWithReference", true, true, false, true, false},
        {"twos alone", kTwos, "RepairTwosWithReference", true, true, false, true, false},
        {"sowt alone", kSowt, "RepairSowtWithReference", true, true, false, true, false},
        {"Motion JPEG with twos sound", kJpeg | kTwos, "ScanMjpegFrames", true, true, false, true, false},
        {"no handler for jpeg with MPEG-4", kJpeg | kMpeg4, nullptr, true, true, false, false, false},
        {"HEVC with sowt sound", kHevc | kSowt, "RepairHevcWithReference", true, true, false, true, false},
        {"rebuild wrote nothing", 0, "RepairH264WithReference", true, false, false, false, true},
        {"handler gave up", 0, "RepairH264WithReference", true, true, true, false, true},
        {"scanner found nothing", kJpeg, "ScanMjpegFrames", false, true, false, false, false},
        {"twos, no picture decodes", kTwos, "RepairTwosWithReference", true, true, false, false, false, false},
        {"sowt, no picture decodes", kSowt, "RepairSowtWithReference", true, true, false, false, false, false},
        {"MPEG-4, no picture decodes", kMpeg4, "ScanMpeg4Frames", true, true, false, false, false, false},
        {"Motion JPEG, no picture decodes", kJpeg, "ScanMjpegFrames", true, true, false, false, false, false},
        {"ProRes, no picture decodes", kProRes, "ScanProResFrames", true, true, false, false, false, false},
        {"H.264, times go back", 0, "RepairH264WithReference", true, true, false, false, true, true, "times go back"},
        {"MPEG-4, mostly undecodable", kMpeg4, "ScanMpeg4Frames", true, true, false, false, false, true, "errors"},
        {"twos, out of time", kTwos, "RepairTwosWithReference", true, true, false, true, false, true, "no time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.thread.handlers.checks.Read = [&c](const QString&, const ReadPlaces& places) {
            // What the damaged file plays is not told here: these cases are about the output.
            return places.listOnly ? MediaReading{} : readingWith(c.decodes ? c.fault : "no picture");
        };
        h.probeFlags = c.flags;
        h.codecHandlerResult = c.handlerResult;
        h.rebuildWrites = c.rebuildWrites;
        h.streamFails = c.streamFails;
        const QString path = mp4Copy("a.mp4", scratchDir());
        h.run({path});
        const QStringList codecCalls = [&] {
            QStringList out = h.handlerCalls;
            out.removeAll("ProbeMovCodec");
            out.removeAll("RebuildMoovFromLog");
            return out;
        }();
        EXPECT_EQ(codecCalls, c.handler ? QStringList{c.handler} : QStringList{});
        EXPECT_EQ(h.handlerCalls.count("RebuildMoovFromLog"), 1);
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"),
                  QStringList{QStringLiteral("WriteStatus(%1,false,a.mp4,%2)").arg(num(c.repaired), num(c.last))});
        EXPECT_FALSE(streamPathFailed);
    }
}

// What the H.264/HEVC cut could not place reaches the window just before the file's
// result, only when the cut's streams became the repaired file: a scanner that took over,
// a failed repair or another codec's handler (after a cut of an earlier file) send
// nothing of the cut's counts. A rebuild from the scan log that counted sends its own.
TEST_F(Driver, OnlyARepairedStreamCutSaysWhatItLeftOut) {
    struct Case {
        const char* what;
        unsigned flags;
        bool cutFinished;
        bool rebuildWrites;
        bool sends;
        bool rebuildCounted = false;  // the rebuild from the scan log counted 300 and 9
    };
    const Case cases[] = {
        {"H.264 cut", 0, true, true, true},
        {"HEVC cut", kHevc, true, true, true},
        {"the scanner took over", 0, false, true, false},
        {"no repaired file", 0, true, false, false},
        {"MPEG-4 scanner", kMpeg4, true, true, false},
        {"the scanner took over and counted", 0, false, true, true, true},
        {"MPEG-4 scanner that counted", kMpeg4, true, true, true, true},
        {"no repaired file from the scanner", kMpeg4, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.probeFlags = c.flags;
        h.rebuildWrites = c.rebuildWrites;
        h.onCodecHandler = [&] {
            h.thread.stream.cutFinished = c.cutFinished;
            h.thread.stream.videoBytesDropped = 5000;
            h.thread.stream.audioBytesDropped = 70;
            h.thread.stream.videoPicturesDropped = 3;
            h.thread.stream.audioFramesDropped = 1;
            if (c.rebuildCounted)
                h.thread.containerLeftOut = {300, 9, true, 2, 1};
        };
        h.run({mp4Copy("a.mp4", scratchDir())});
        QStringList expected;
        if (c.sends)
            expected << (c.rebuildCounted ? "WriteLeftOut(a.mp4,300,9,2,1)" : "WriteLeftOut(a.mp4,5000,70,3,1)");
        expected << QStringLiteral("WriteStatus(%1,false,a.mp4,%2)").arg(num(c.rebuildWrites), num(c.flags == 0));
        QStringList results = h.eventsStartingWith("WriteLeftOut");
        results += h.eventsStartingWith("WriteStatus");
        EXPECT_EQ(results, expected);
        if (c.sends) {
            EXPECT_EQ(h.events.indexOf(expected[0]) + 1, h.events.indexOf(expected[1])) << "just before the result";
        }
    }
}

// The verdict reads the output as written (the tool's count of its packets), whatever the
// rebuild says it wrote, and sets it against the recording the damaged file's index names:
// 100 pictures and, where told, 40 sound frames. The rebuild's own figures stand only where
// the tool cannot read the output. An output without a picture is no repair, and a sound
// track the recording had that the output lacks is said.
TEST_F(Driver, TheVerdictCountsTheOutputAsWrittenAgainstTheRecording) {
    using LeftOut = QVideoRepairThread::LeftOut;
    struct Case {
        const char* what;
        MediaCounts indexed;
        MediaCounts read;     // what the tool reads in the output (-1: it cannot)
        MediaCounts written;  // what the rebuild says it wrote
        LeftOut counted;
        const char* mark;  // sound bytes, pictures, sound frames, their ms, sound lost; empty: none
        const char* status;
        NotRepairedWhy why;
    };
    const MediaCounts pictures{100, -1, 0, 0}, both{100, 40, 0, 0};
    const MediaCounts held{90, 50, 0.04, 0.02};
    const LeftOut oneFrame{0, 300, true, 0, 1};
    const char* const repaired = "WriteAVIFileStatus(true,a.avi)";
    const char* const notRepaired = "WriteAVIFileStatus(false,a.avi)";
    const NotRepairedWhy none = NotRepairedWhy::None;
    const Case cases[] = {
        {"the tool's reading, not the rebuild's", pictures, held, {95, 50, 0.04, 0.02}, oneFrame, "300 10 1 400 20 0",
         repaired, none},
        {"the rebuild's figures when the tool cannot read", pictures, {}, held, oneFrame, "300 10 1 400 20 0", repaired,
         none},
        {"no sound track written nor named", pictures, {90, 0, 0.04, 0}, {}, {0, 300, true, 0, 0}, "0 10 0 400 0 0",
         repaired, none},
        {"kept damaged pictures are no loss", pictures, {100, 50, 0.04, 0.02}, {}, {0, 0, true, 30, 0}, "0 0 0 0 0 0",
         repaired, none},
        {"sound the recording had is lost", both, {90, 0, 0.04, 0}, {}, {}, "0 10 40 400 0 1", repaired, none},
        {"no picture written", both, {0, 40, 0, 0.02}, {}, {}, "", notRepaired, NotRepairedWhy::NoPictures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        VideoHandlers& handlers = h.thread.handlers;
        handlers.checks.CountIndexed = [&c](const QString&, int64_t) { return c.indexed; };
        handlers.checks.Read = [&c](const QString&, const ReadPlaces& places) {
            MediaReading r;
            if (places.listOnly)
                return r;  // what the damaged file plays is not told here
            r.read = c.read.pictures >= 0 ? MediaReading::Read::Done : MediaReading::Read::NotRead;
            r.counts = c.read;
            r.end = double(std::max<int64_t>(c.read.pictures, 0)) * c.read.pictureSeconds;
            return r;
        };
        handlers.containers.RepairAvi = [&h, &c](QVideoRepairThread& t, bool) {
            t.containerLeftOut = c.counted;
            t.containerWritten = c.written;
            return h.writeOutput();
        };
        QStringList marks;
        QObject::connect(&h.thread, &QVideoRepairThread::WriteLeftOut,
                         [&marks](QString, quint64, quint64 soundBytes, quint64 pictures, quint64 frames,
                                  quint64 pictureMs, quint64 soundMs, bool soundLost) {
                             marks << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                          .arg(soundBytes)
                                          .arg(pictures)
                                          .arg(frames)
                                          .arg(pictureMs)
                                          .arg(soundMs)
                                          .arg(int(soundLost));
                         });
        NotRepairedWhy why = none;
        QObject::connect(&h.thread, &QVideoRepairThread::NotRepairedReason,
                         [&why](QString, int reason, QString) { why = NotRepairedWhy(reason); });
        h.run({mp4Copy("a.avi")});
        EXPECT_EQ(marks.join(QLatin1Char('|')).toStdString(), c.mark);
        EXPECT_EQ(h.eventsStartingWith("WriteAVIFileStatus"), QStringList{c.status});
        EXPECT_EQ(int(why), int(c.why));
        if (c.why != none) {
            EXPECT_FALSE(QFileInfo::exists(h.output())) << "an output that is no repair goes";
        }
    }
}

// Every combination of the six codec flags: the handled ones reach their handler (ProRes
// and Motion-JPEG with either PCM form go to their scanners, HEVC with it to the HEVC
// path, which counts the sound it cannot carry), every other one runs none
// and fails.
TEST_F(Driver, EveryCodecFlagCombinationReachesItsHandlerOrFails) {
    const std::map<unsigned, const char*> handled = {
        {0, "RepairH264WithReference"},
        {kMpeg4, "ScanMpeg4Frames"},
        {kJpeg, "ScanMjpegFrames"},
        {kJpeg | kTwos, "ScanMjpegFrames"},
        {kJpeg | kSowt, "ScanMjpegFrames"},
        {kJpeg | kTwos | kSowt, "ScanMjpegFrames"},
        {kHevc, "RepairHevcWithReference"},
        {kHevc | kTwos, "RepairHevcWithReference"},
        {kHevc | kSowt, "RepairHevcWithReference"},
        {kHevc | kTwos | kSowt, "RepairHevcWithReference"},
        {kTwos, "RepairTwosWithReference"},
        {kSowt, "RepairSowtWithReference"},
        {kProRes, "ScanProResFrames"},
        {kProRes | kTwos, "ScanProResFrames"},
        {kProRes | kSowt, "ScanProResFrames"},
        {kProRes | kTwos | kSowt, "ScanProResFrames"},
    };
    const QString path = mp4Copy("a.mp4");
    for (unsigned flags = 0; flags < 64; ++flags) {
        SCOPED_TRACE(flags);
        Harness h;
        h.probeFlags = flags;
        h.run({path});
        QStringList codecCalls = h.handlerCalls;
        codecCalls.removeAll("ProbeMovCodec");
        codecCalls.removeAll("RebuildMoovFromLog");
        const auto it = handled.find(flags);
        const bool ran = it != handled.end();
        EXPECT_EQ(codecCalls, ran ? QStringList{it->second} : QStringList{});
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"),
                  QStringList{QStringLiteral("WriteStatus(%1,false,a.mp4,%2)").arg(num(ran), num(flags == 0))});
    }
}

TEST_F(Driver, EveryFileGetsOneResultEvenWhenItCannotBeRead) {
    Harness h;
    const QString missing = dir + "/gone.mp4";
    const QString missingMts = dir + "/gone.mts";
    const QString missingAvi = dir + "/gone.avi";
    const QString folderNamedLikeAFile = dir + "/folder.mkv";
    QDir().mkdir(folderNamedLikeAFile);
    h.run({missing, missingMts, missingAvi, folderNamedLikeAFile});
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"),
              (QStringList{"WriteStatus(false,false,gone.mp4,false)", "WriteStatus(false,false,gone.mts,false)"}));
    EXPECT_EQ(h.eventsStartingWith("WriteAVIFileStatus"),
              (QStringList{"WriteAVIFileStatus(false,gone.avi)", "WriteAVIFileStatus(false,folder.mkv)"}));
    EXPECT_TRUE(h.handlerCalls.isEmpty());
}

TEST_F(Driver, AnImkhFileGoesToTheRemuxAndTheNextFileIsHandledNormally) {
    Harness h;
    QByteArray imkh("IMKH", 4);
    imkh.append(make_box("ftyp", QByteArray("isom\0\0\0\0", 8)).mid(4));  // the walk reads ftyp's type at 4
    imkh.append(garbage(2000, 3));
    const QString first = dir + "/cam.mp4";
    ASSERT_TRUE(writeAll(first, imkh));
    const QString second = mp4Copy("next.mp4");
    h.run({first, second});
    EXPECT_EQ(h.handlerCalls, (QStringList{"RemuxImkhFile", "RebuildMoovFromLog", "ProbeMovCodec",
                                           "RepairH264WithReference", "RebuildMoovFromLog"}));
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"),
              (QStringList{"WriteStatus(true,false,cam.mp4,false)", "WriteStatus(true,false,next.mp4,true)"}));
}

TEST_F(Driver, ContainerSearchesSeeTheirMarkersAndThrottleProgress) {
    struct Case {
        QString path;
        const char* handler;
        bool marker;
    };
    const QString zeros = dir + "/zeros.avi";
    {
        QFile f(zeros);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(8 * 1024 * 1024));  // 800k positions searched, one progress call each
    }
    const QString zerosMpg = dir + "/zeros.mpg";
    ASSERT_TRUE(copyFile(zeros, zerosMpg));
    const QString avi = dir + "/real.avi";
    ASSERT_TRUE(copyFile(fixture("video/mjpeg-pcm-100-0306.avi"), avi));
    const QString mpg = dir + "/real.mpg";
    ASSERT_TRUE(copyFile(fixture("video/sample-mpeg2-ps.mpg"), mpg));
    // Markers straddling the search's 64 KiB read blocks.
    const QString straddleAvi = dir + "/straddle.avi";
    ASSERT_TRUE(writeAll(straddleAvi, QByteArray(65534, '\0') + "01wb" + QByteArray(700000, '\0')));
    const QString straddleMpg = dir + "/straddle.mpg";
    ASSERT_TRUE(writeAll(straddleMpg, QByteArray(131070, '\x01') + QByteArray("\0\0\x01\xC0", 4)));
    for (const Case& c : {Case{zeros, "RepairAvi", false}, Case{avi, "RepairAvi", true},
                          Case{straddleAvi, "RepairAvi", true}, Case{zerosMpg, "RepairMpegPs", false},
                          Case{mpg, "RepairMpegPs", true}, Case{straddleMpg, "RepairMpegPs", true}}) {
        SCOPED_TRACE(c.path.toStdString());
        Harness h;
        h.run({c.path});
        EXPECT_EQ(h.handlerCalls, QStringList{c.handler});
        EXPECT_EQ(c.handler == QLatin1String("RepairAvi") ? h.hasAudioSeen : h.startCodeSeen, c.marker);
        EXPECT_LT(h.eventsStartingWith("setProgressvalue").size(), 200);
    }
}

TEST_F(Driver, SampleGoesToTheContainerPathsInsteadOfTheDamagedFile) {
    const QString sample = mp4Copy("sample.bin");
    setSample(sample);
    advanceRepairMode = true;
    struct Case {
        const char* name;
        const char* handler;
    };
    for (const Case& c : {Case{"a.mkv", "RepairMkv"}, Case{"a.mpg", "RepairMpegPs"}, Case{"a.asf", "ScanAsfHeader"},
                          Case{"a.avi", "RepairAviWithReference"}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        const QString damaged = garbageFile(c.name);
        h.run({damaged}, 1);
        EXPECT_TRUE(h.handlerCalls.contains(c.handler));
        if (QByteArray(c.handler) != "RepairAviWithReference") {
            EXPECT_EQ(h.streamPathSeen, sample);
        }
    }
    // Without Advance Repair mode the chosen sample is not used.
    advanceRepairMode = false;
    Harness h;
    h.run({garbageFile("b.mkv")});
    EXPECT_EQ(h.streamPathSeen, dir + "/b.mkv");
    EXPECT_EQ(testsupport::fileHash(sample), testsupport::fileHash(fixture("video/with-gps.mp4")));
}

// Each container's steps, from the file's start to its result, with and without a sample:
// where the sample opens and how it shows, the pre-scans' ranges and the handler called.
TEST_F(Driver, EachContainerGivesItsSignalsInOrder) {
    const QString sample = mp4Copy("sample.bin");
    struct Case {
        const char* name;
        QStringList withoutSample;
        QStringList withSample;
    };
    const QStringList bar = {"ShowProgressBar"};
    const auto label = [](const QString& name) { return QStringList{"FileNamelabel(" + name + ")"}; };
    const QStringList aviScan = {"SetProgressBarRange(500000)", "setProgressvalue(400000)"};
    const QStringList sampleRange = {"SetProgressBarRange(5000)"};
    const Case cases[] = {
        {"a.avi", bar + label("a.avi") + aviScan + QStringList{"handler:RepairAvi", "WriteAVIFileStatus(true,a.avi)"},
         QStringList{"setProgressvalue(5000)"} + bar + label("a.avi") + aviScan +
             QStringList{"handler:RepairAviWithReference", "WriteAVIFileStatus(true,a.avi)"}},
        {"a.flv", bar + label("a.flv") + QStringList{"handler:RebuildFlv", "WriteStatus(true,false,a.flv,false)"}, {}},
        {"a.wmv",
         bar + label("a.wmv") +
             QStringList{"handler:ScanAsfHeader", "handler:RebuildAsf", "WriteStatus(true,false,a.wmv,false)"},
         {}},
        {"a.mts", bar + label("a.mts") + QStringList{"handler:RebuildMts", "WriteStatus(true,false,a.mts,false)"}, {}},
        {"a.mkv", bar + label("a.mkv") + QStringList{"handler:RepairMkv", "WriteAVIFileStatus(true,a.mkv)"},
         bar + label("a.mkv") + bar + label("sample.bin") + sampleRange +
             QStringList{"handler:RepairMkv", "WriteAVIFileStatus(true,a.mkv)"}},
        {"a.mpg", bar + label("a.mpg") + QStringList{"handler:RepairMpegPs", "WriteAVIFileStatus(true,a.mpg)"},
         bar + label("a.mpg") + sampleRange + QStringList{"handler:RepairMpegPs", "WriteAVIFileStatus(true,a.mpg)"}},
    };
    for (const Case& c : cases) {
        for (const bool withSample : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, sample %2").arg(c.name, num(withSample)).toStdString());
            setSample(withSample ? sample : QString());
            advanceRepairMode = withSample;
            Harness h;
            h.run({garbageFile(c.name)}, withSample ? 1 : 0);
            const int from = h.events.indexOf("WriteProcessingStatus(" + QString::fromLatin1(c.name) + ")");
            const int to = h.events.lastIndexOf("OverAllProgressValue(0,0)");
            ASSERT_TRUE(from >= 0 && to > from) << h.events.join(' ').toStdString();
            const QStringList expected = withSample && !c.withSample.isEmpty() ? c.withSample : c.withoutSample;
            EXPECT_EQ(h.events.mid(from + 1, to - from - 1).join(' ').toStdString(), expected.join(' ').toStdString());
        }
    }
}

// A container's output that is no better than the damaged file (its very bytes, or fewer
// pictures or sound frames than the file already plays as it stands) is no repair: it is
// reported not repaired and nothing of it stays.
TEST_F(Driver, AnOutputNoBetterThanTheDamagedFileIsNotARepair) {
    struct Case {
        const char* name;
        bool sameBytes;
        MediaCounts written, inputPlays;
        bool repaired;
    };
    const Case cases[] = {
        {"byte for byte the damaged file", true, {}, {}, false},
        {"fewer pictures than the file plays", false, {40, 60, 0.04, 0.02}, {50, 60, 0, 0}, false},
        {"fewer sound frames than the file plays", false, {50, 59, 0.04, 0.02}, {50, 60, 0, 0}, false},
        // Nothing else told of a change a player sees: no better than the damaged file.
        {"as many as the file plays", false, {50, 60, 0.04, 0.02}, {50, 60, 0, 0}, false},
        {"more pictures than the file plays", false, {55, 60, 0.04, 0.02}, {50, 60, 0, 0}, true},
        {"nothing said of either", false, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = garbageFile("a.flv");
        Harness h;
        h.thread.handlers.containers.RebuildFlv = [&](QVideoRepairThread& t, const QString&) {
            t.containerWritten = c.written;
            t.containerInputPlays = c.inputPlays;
            return c.sameBytes ? copyFile(damaged, h.output()) : h.writeOutput();
        };
        // What changed goes just before the result, only with a kept output.
        QStringList told;
        QObject::connect(&h.thread, &QVideoRepairThread::WhatChanged,
                         [&told](QString name, int changes) { told << QStringLiteral("%1 %2").arg(name).arg(changes); });
        QObject::connect(&h.thread, &QVideoRepairThread::WriteStatus,
                         [&told](bool, bool, QString, bool) { told << QStringLiteral("status"); });
        h.run({damaged});
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"),
                  QStringList{QStringLiteral("WriteStatus(%1,false,a.flv,false)").arg(num(c.repaired))});
        EXPECT_EQ(c.repaired, QFileInfo::exists(h.output()));
        // The rebuild's own count keeps the output, but more is told only of what was read in
        // it: here nothing reads it.
        EXPECT_EQ(told, QStringList{"status"});
    }
}

// A file no repair came of says why where its pictures decode as it stands: it still plays,
// and the user is told to open it; one that does not play gets no such word.
TEST_F(Driver, NoOutputFromAFileThatPlaysSaysItPlaysAsItIs) {
    for (const bool plays : {true, false}) {
        SCOPED_TRACE(plays ? "plays" : "does not play");
        const QString damaged = garbageFile("a.flv");
        Harness h;
        h.thread.handlers.containers.RebuildFlv = [](QVideoRepairThread&, const QString&) { return false; };
        h.thread.handlers.checks.Read = [&](const QString&, const ReadPlaces&) {
            return readingWith(plays ? "" : "no picture");
        };
        QList<int> why;
        QObject::connect(&h.thread, &QVideoRepairThread::NotRepairedReason,
                         [&why](QString, int reason, QString) { why << reason; });
        h.run({damaged});
        EXPECT_FALSE(QFileInfo::exists(h.output()));
        EXPECT_EQ(why, plays ? QList<int>{int(NotRepairedWhy::PlaysAsItIs)} : QList<int>{});
    }
}

// A damaged file no player opens plays nothing, and an output that plays is more than it;
// one gone by the time its listing runs (a card taken out mid-repair) is not known to play
// nothing, and no change is claimed against it.
TEST_F(Driver, WhatChangedIsToldAgainstADamagedFileThatIsStillThere) {
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "there");
        const QString damaged = garbageFile("a.flv");
        Harness h;
        h.thread.handlers.containers.RebuildFlv = [&](QVideoRepairThread& t, const QString&) {
            t.containerWritten = {55, 60, 0.04, 0.02};
            return h.writeOutput();
        };
        h.thread.handlers.checks.Read = [&](const QString& path, const ReadPlaces& places) {
            if (!places.listOnly)
                return readingWith("");
            if (gone)
                QFile::remove(path);
            MediaReading r;
            r.read = MediaReading::Read::Unreadable;
            return r;
        };
        QList<int> told;
        QObject::connect(&h.thread, &QVideoRepairThread::WhatChanged,
                         [&told](QString, int changes) { told << changes; });
        h.run({damaged});
        EXPECT_TRUE(QFileInfo::exists(h.output()));
        EXPECT_EQ(told, gone ? QList<int>{} : QList<int>{int(outputchange::MorePlays)});
    }
}

// Whatever a container rebuild did, its output is judged as a player meets it, once, and
// goes only with a reason the row shows: broken timing or pictures that do not decode are
// no video, an output of units kept as they stood that decodes no better than the damaged
// file over the same places mended nothing. A check that cannot finish (of the output, or of the damaged file beside
// it) neither passes nor deletes: the output stays, and the row says it was not checked.
TEST_F(Driver, TheVerdictDropsAnOutputOnlyWithItsReasonAndKeepsOneItCouldNotCheck) {
    struct Case {
        const char* name;
        const char* fault;    // of the output
        const char* damaged;  // what the damaged file gives over the same places; nullptr: not read
        bool repaired;
        NotRepairedWhy why;
        bool notChecked;
        // What the damaged file's listing says: nullptr, not told; "", as many pictures as the
        // rebuild wrote; "no time", it could not end.
        const char* listed = nullptr;
    };
    const NotRepairedWhy none = NotRepairedWhy::None;
    const Case cases[] = {
        {"a.avi", "", nullptr, true, none, false},
        {"a.avi", "times go back", nullptr, false, NotRepairedWhy::DoesNotPlay, false},
        {"a.flv", "times go back", nullptr, false, NotRepairedWhy::DoesNotPlay, false},
        {"a.wmv", "no picture", nullptr, false, NotRepairedWhy::NoPictures, false},
        {"a.mts", "errors", nullptr, false, NotRepairedWhy::DoesNotPlay, false},
        {"a.mpg", "no time", nullptr, true, none, true},
        {"a.flv", "few errors", "as bad", false, NotRepairedWhy::NoBetterThanInput, false},
        {"a.mkv", "few errors", "worse", true, none, false},
        {"a.mkv", "few errors", "no time", true, none, true},
        // Where the damaged file plays as many pictures as the output holds, an output read
        // to its end shows no change; one whose reading could not end shows nothing either
        // way and stands, as does one whose damaged file could not be listed.
        {"a.mkv", "", nullptr, false, NotRepairedWhy::NoBetterThanInput, false, ""},
        {"a.mkv", "no time", nullptr, true, none, true, ""},
        {"a.flv", "no time", nullptr, true, none, true, ""},
        {"a.mkv", "", nullptr, true, none, true, "no time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 listed %4")
                         .arg(c.name, c.fault, c.damaged, c.listed ? c.listed : "not")
                         .toStdString());
        Harness h;
        int damagedReads = 0;
        h.thread.handlers.checks.Read = [&](const QString& path, const ReadPlaces& places) {
            if (places.listOnly)
                return c.listed ? readingWith(c.listed) : MediaReading{};
            if (path == h.output()) {
                MediaReading r = readingWith(c.fault);
                if (QString::fromLatin1(c.fault) == QLatin1String("few errors")) {
                    r.errorLines = 3;
                    r.spans = {{0, 0.4}};
                }
                return r;
            }
            ++damagedReads;
            EXPECT_TRUE(places.onlyNamed);
            EXPECT_EQ(places.spans.size(), size_t(1)) << "the places the output was read at";
            MediaReading r = readingWith(QString::fromLatin1(c.damaged) == QLatin1String("no time") ? "no time" : "");
            r.errorLines = QString::fromLatin1(c.damaged) == QLatin1String("worse") ? 9 : 3;
            return r;
        };
        // The rebuilds keep every unit as they found it.
        h.thread.handlers.containers.RebuildFlv = [&](QVideoRepairThread& t, const QString&) {
            t.containerLeftOut.counted = true;
            t.containerWritten = readingWith("").counts;
            return h.writeOutput();
        };
        h.thread.handlers.containers.RepairMkv = [&](QVideoRepairThread& t, int64_t, ByteReader&) {
            t.containerLeftOut.counted = true;
            t.containerWritten = readingWith("").counts;
            return h.writeOutput();
        };
        QList<int> whys;
        QObject::connect(&h.thread, &QVideoRepairThread::NotRepairedReason,
                         [&whys](QString, int why, QString) { whys << why; });
        int unchecked = 0;
        QObject::connect(&h.thread, &QVideoRepairThread::NotChecked, [&unchecked](QString) { ++unchecked; });
        h.run({garbageFile(c.name)});
        const QStringList statuses = h.eventsStartingWith("WriteStatus") + h.eventsStartingWith("WriteAVIFileStatus");
        ASSERT_EQ(statuses.size(), 1);
        EXPECT_EQ(statuses[0].section('(', 1).section(',', 0, 0), num(c.repaired)) << statuses[0].toStdString();
        EXPECT_EQ(c.repaired, QFileInfo::exists(h.output()));
        EXPECT_EQ(whys, c.why == none ? QList<int>{} : QList<int>{int(c.why)});
        EXPECT_EQ(unchecked, int(c.notChecked));
        EXPECT_EQ(damagedReads, int(c.damaged != nullptr));
    }
}

// The damaged file is listed only once a rebuild wrote an output to judge: a file whose
// rebuild wrote nothing costs no listing.
TEST_F(Driver, TheDamagedFileIsListedOnlyBesideAnOutput) {
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes);
        Harness h;
        std::atomic<int> listings{0};
        std::atomic<bool> outputThere{true};
        h.thread.handlers.checks.Read = [&](const QString&, const ReadPlaces& places) {
            if (!places.listOnly)
                return readingWith("");
            ++listings;
            outputThere = outputThere && QFileInfo::exists(h.output());
            return MediaReading{};
        };
        h.thread.handlers.containers.RepairMkv = [&](QVideoRepairThread&, int64_t, ByteReader&) {
            return writes && h.writeOutput();
        };
        h.run({garbageFile("a.mkv")});
        EXPECT_EQ(listings, int(writes));
        EXPECT_TRUE(outputThere) << "listed before the output was written";
    }
}

TEST_F(Driver, AsfWithoutACompleteHeaderIsNotRebuilt) {
    Harness h;
    h.asfComplete = false;
    h.run({garbageFile("a.wmv")});
    EXPECT_EQ(h.handlerCalls, QStringList{"ScanAsfHeader"});
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(false,false,a.wmv,false)"});
}

TEST_F(Driver, MtsReportsEvenAfterAStop) {
    Harness h;
    h.thread.handlers.containers.RebuildMts = [](QVideoRepairThread&) {
        stopFlag = true;
        return false;
    };
    h.run({garbageFile("a.mts"), garbageFile("b.mts")});
    EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(false,false,a.mts,false)"});
    EXPECT_EQ(h.events.last(), "ProcessAborted");
}

TEST_F(Driver, NotBuiltHandlersReportNotRepaired) {
    QVideoRepairThread thread;  // the build's own table
    QStringList results;
    QObject::connect(&thread, &QVideoRepairThread::WriteStatus,
                     [&](bool ok, bool, QString n, bool) { results << n + ":" + num(ok); });
    QObject::connect(&thread, &QVideoRepairThread::WriteAVIFileStatus,
                     [&](bool ok, QString n) { results << n + ":" + num(ok); });
    // The MP4 keeps its index, but its media data is lost: a remux of the index shows nothing.
    const QString mp4 = mp4Copy("a.mp4");
    const BoxSpan data = findTopLevelBox(mp4, "mdat");
    ASSERT_GT(data.size, 16);
    ASSERT_TRUE(zeroRange(mp4, data.offset + 8, data.size - 8));
    const QStringList files = {mp4, garbageFile("b.avi"), garbageFile("c.flv"), garbageFile("d.mts"),
                               garbageFile("e.mkv"), garbageFile("f.mpg"), garbageFile("g.wmv")};
    thread.StartProcess(files, 0);
    ASSERT_TRUE(thread.wait(60000));
    // A handler built later may repair these; none may claim success by default.
    for (const QString& r : results)
        EXPECT_TRUE(r.endsWith(":false")) << r.toStdString();
    EXPECT_EQ(results.size(), files.size());
}

// --- Work folders

TEST_F(Driver, WorkFolderBesideTheSourceIsMadeAndRecorded) {
    Harness h;
    const QString file = mp4Copy("a.mp4");
    const QByteArray before = fileHash(file);
    h.run({file});
    const QString work = dir + "/Repaired";
    EXPECT_TRUE(QFileInfo(work + "/a.mp4").size() > 0);
    EXPECT_FALSE(QFileInfo::exists(work + "/logFile.txt")) << "the scan log goes when the file is done";
    EXPECT_EQ(h.thread.workFolder, work);
    EXPECT_EQ(h.thread.logFilePath, work + "/logFile.txt");
    EXPECT_EQ(workRootPath, dir);
    EXPECT_EQ(QVideoRepairThread::CreatedWorkFolders().count(work), 1);
    EXPECT_EQ(fileHash(file), before) << "the source is never written";
    // A pass's output set aside beside ours, as a run cut short leaves it, is a work file:
    // the file's end removes it, and so does the clean-up.
    const QString setAside = work + "/a.mp4" + workfiles::kSetAsideSuffix;
    ASSERT_TRUE(writeAll(setAside, "set aside"));
    // A second run replaces our own earlier output; clean-up removes only what we made.
    h.run({file});
    EXPECT_TRUE(h.events.contains("WriteStatus(true,false,a.mp4,true)"));
    EXPECT_FALSE(QFileInfo::exists(setAside));
    EXPECT_EQ(QVideoRepairThread::CreatedWorkFolders().count(work), 1);
    ASSERT_TRUE(writeAll(setAside, "set aside"));
    QVideoRepairThread::RemoveCreatedWorkFolders();
    EXPECT_FALSE(QFileInfo::exists(work));
    EXPECT_EQ(fileHash(file), before);
}

TEST_F(Driver, KeptWorkFolderLeavesTheRecordAndSurvivesCleanUp) {
    Harness h;
    const QString file = mp4Copy("a.mp4");
    h.run({file});
    const QString work = dir + "/Repaired";
    ASSERT_TRUE(QVideoRepairThread::CreatedWorkFolders().contains(work));
    // Named another way (trailing separator, relative parts) it is still the same folder.
    QVideoRepairThread::KeepCreatedWorkFolder(dir + "/./Repaired/");
    EXPECT_FALSE(QVideoRepairThread::CreatedWorkFolders().contains(work));
    QVideoRepairThread::RemoveCreatedWorkFolders();
    EXPECT_TRUE(QFileInfo(work + "/a.mp4").size() > 0);
}

TEST_F(Driver, WorkFolderGoesIntoTheChosenDestination) {
    Harness h;
    const QString dest = scratchDir();
    QVideoRepairThread::SetDestinationPath(dest);
    const QString file = mp4Copy("a.mp4");
    h.run({file});
    EXPECT_TRUE(QFileInfo(dest + "/Repaired/a.mp4").size() > 0);
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired"));
    // A destination that no longer exists falls back to the source's folder.
    QVideoRepairThread::SetDestinationPath(dest + "/gone");
    h.run({file});
    EXPECT_TRUE(QFileInfo(dir + "/Repaired/a.mp4").size() > 0);
}

TEST_F(Driver, WhatTheUserAlreadyHadIsNeverReplaced) {
    // The user's own "Repaired" folder holding files of the output's name and the next:
    // the output takes the first free name, and the window hears it before the result.
    {
        Harness h;
        QDir(dir).mkdir("Repaired");
        const QString users = dir + "/Repaired/a.mp4", second = dir + "/Repaired/a (2).mp4";
        ASSERT_TRUE(writeAll(users, "the user's own video"));
        ASSERT_TRUE(writeAll(second, "an earlier result the user kept"));
        QStringList chosen;
        QObject::connect(&h.thread, &QVideoRepairThread::OutputPathChosen, [&](QString source, QString output) {
            chosen << QFileInfo(source).fileName() + " -> " + output;
        });
        h.run({mp4Copy("a.mp4")});
        EXPECT_EQ(readAll(users), QByteArray("the user's own video"));
        EXPECT_EQ(readAll(second), QByteArray("an earlier result the user kept"));
        EXPECT_EQ(chosen, QStringList{"a.mp4 -> " + dir + "/Repaired/a (3).mp4"});
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(true,false,a.mp4,true)"});
        EXPECT_GT(QFileInfo(dir + "/Repaired/a (3).mp4").size(), 0);
        EXPECT_FALSE(QVideoRepairThread::CreatedWorkFolders().contains(dir + "/Repaired"));
        QVideoRepairThread::RemoveCreatedWorkFolders();
        EXPECT_TRUE(QFileInfo::exists(users));
    }
    // Repairing an earlier output again, with the destination set, would make the file its
    // own output: refused even in a folder this program made.
    {
        Harness h;
        const QString dest = scratchDir();
        QVideoRepairThread::SetDestinationPath(dest);
        h.run({mp4Copy("b.mp4")});
        const QString earlier = dest + "/Repaired/b.mp4";
        ASSERT_TRUE(QVideoRepairThread::CreatedWorkFolders().contains(dest + "/Repaired"));
        const QByteArray before = fileHash(earlier);
        h.events.clear();
        h.run({earlier});
        EXPECT_EQ(fileHash(earlier), before);
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(false,false,b.mp4,false)"});
        QVideoRepairThread::SetDestinationPath(QString());
    }
    // A link in place of the work folder is not followed.
    {
        Harness h;
        const QString elsewhere = scratchDir();
        const QString folder = scratchDir();
        ASSERT_TRUE(QFile::link(elsewhere, folder + "/Repaired"));
        h.run({mp4Copy("c.mp4", folder)});
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        EXPECT_EQ(h.eventsStartingWith("WriteStatus"), QStringList{"WriteStatus(false,false,c.mp4,false)"});
    }
}

TEST_F(Driver, TemporaryWorkFolderIsEmptiedOnlyOutsideAdvanceRepair) {
    const QString temp = platform::workBase() + "/Repaired";
    // Another running instance's "Repaired" is never this run's to empty.
    OtherInstance other(platform::userBase());
    ASSERT_FALSE(other.folder().isEmpty());
    const QString theirs = other.folder() + "/Repaired/old.mp4";
    ASSERT_TRUE(QDir().mkpath(other.folder() + "/Repaired"));
    ASSERT_TRUE(writeAll(theirs, "theirs"));
    for (bool advance : {true, false}) {
        SCOPED_TRACE(advance);
        QDir().mkpath(temp);
        ASSERT_TRUE(writeAll(temp + "/old.mp4", "old"));
        advanceRepairMode = advance;
        Harness h;
        h.run({}, advance ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(temp), advance);
        EXPECT_EQ(readAll(theirs), "theirs");
    }
}

// --- Robustness: damaged headers must never crash, hang or run away.

TEST_F(Driver, RandomlyDamagedFilesNeverHangTheSearch) {
    const QByteArray original = readAll(fixture("video/with-gps.mp4"));
    ASSERT_FALSE(original.isEmpty());
    const BoxSpan moov = findTopLevelBox(fixture("video/with-gps.mp4"), "moov");
    Harness h;
    QRandomGenerator rng(20261214);
    // The fake reader sometimes leaves the position anywhere, as a confused reader might.
    h.onProbe = [&] {
        if (rng.bounded(4) == 0)
            h.thread.scanPos = rng.generate64() % uint64_t(original.size() + 64);
    };
    const QString path = dir + "/m.mp4";
    int results = 0;
    QObject::connect(&h.thread, &QVideoRepairThread::WriteStatus, [&results](bool, bool, QString, bool) { ++results; });
    const int kMutations = 1500;
    for (int i = 0; i < kMutations; ++i) {
        QByteArray m = original;
        const int edits = 1 + int(rng.bounded(6));
        for (int e = 0; e < edits; ++e) {
            // Mostly the box headers, where the walk reads.
            const int region = int(rng.bounded(3));
            int pos = region == 0 ? int(rng.bounded(64))
                    : region == 1 ? int(moov.offset + rng.bounded(128))
                                  : int(rng.bounded(uint32_t(m.size())));
            pos = qBound(0, pos, m.size() - 1);
            m[pos] = char(rng.bounded(256));
        }
        if (rng.bounded(8) == 0)
            m.truncate(int(rng.bounded(uint32_t(m.size()))));
        QFile::remove(path);  // a fresh file each time: rewriting in place makes ext4 flush
        ASSERT_TRUE(writeAll(path, m));
        h.thread.RepairFiles({path}, QString());
    }
    EXPECT_EQ(results, kMutations);
}

}  // namespace
