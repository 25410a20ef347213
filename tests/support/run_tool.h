#pragma once
// Checks a result as a user would: through Debian's ffmpeg and ffprobe.
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolResult runTool(const QString& program, const QStringList& args, int timeoutMs = 10 * 60 * 1000);
// True when "ffmpeg -v error -i path -f null -" exits 0 and prints nothing.
bool decodesCleanly(const QString& path, QString* errors = nullptr);
// What ffmpeg reports decoding the file (only the first stream of the kind "v" or "a" when
// one is given), one line each, plus the exit code when it is not 0. The null muxer's notes
// on the timestamps of reordered pictures are no decoding errors and are left out.
QString decodeErrors(const QString& path, const QString& kind = QString());
// One ffmpeg decode of the first stream of the kind ("v" or "a"), or of what a player plays
// when no kind is given, that gives both what decodeErrors reports and, for pictures, what
// countFrames counts: the large clips are decoded once instead of once per question.
struct Decoded {
    QString errors;
    int frames = -1;  // decoded pictures (kind "v" or none); -1 when ffmpeg did not say
};
Decoded decodeStream(const QString& path, const QString& kind);
// What ffprobe lists of a file without decoding it: the container's values, each stream's
// ("codec_type", "r_frame_rate", "side_data_list.side_data.0.rotation"), and every packet.
// One ffprobe run answers every such question about a file until it is written again.
struct MediaPacket {
    int stream = -1;
    qint64 pos = -1, size = 0;
    QString pts, ptsTime, durationTime, flags;  // as ffprobe prints them ("N/A" where unknown)
};
struct MediaListing {
    bool read = false;  // ffprobe opened the file
    QHash<QString, QString> format;
    std::vector<QHash<QString, QString>> streams;
    std::vector<MediaPacket> packets;
    // The index of the first stream of the kind ("v", "a", "s"; none: the first stream); -1 when none.
    int firstOfKind(const QString& kind) const;
};
MediaListing mediaListing(const QString& path);
// Number of decoded frames of the first stream of the kind ("v" or "a"); -1 on failure.
int countFrames(const QString& path, const QString& kind = QStringLiteral("v"));
// Number of packets of the first stream of the kind; -1 on failure.
int countPackets(const QString& path, const QString& kind = QStringLiteral("v"));
// Duration in seconds of the container (format=duration), or of the first stream of the kind.
double duration(const QString& path, const QString& kind = QString());
// One ffprobe value of the first stream of the kind ("width", "codec_name", "sample_rate").
QString streamValue(const QString& path, const QString& kind, const QString& key);
// The display rotation in degrees of the first video stream's side data; 0 when it has none.
int displayRotation(const QString& path);
// What a plain "ffmpeg -i damaged -c copy" keeps of a damaged file: the decoded frames of the
// first stream of the kind in its remux (written into scratch), 0 when it writes nothing usable.
int remuxFrameCount(const QString& damaged, const QString& kind = QStringLiteral("v"));

}  // namespace testsupport
