#pragma once
// FLV rebuild: the audio and video tags still intact in the damaged data are logged
// through the scan log, then copied behind a fresh header and onMetaData script tag
// that carries the stream description of the file's own surviving script tag. Times that
// run back or leap are written anew at the stream's pace.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

class ByteReader;

class QVideoRepairThread;

// The stream description a new script tag carries, by name, in this order.
constexpr std::array<const char*, 7> kFlvDescriptionNames = {
    "width", "height", "videodatarate", "framerate", "videocodecid", "audiodatarate", "audiocodecid"};

// What the damaged file's own script tags say of its streams: the numbers found under
// the description's names (each the 8 bytes of an AMF0 number as stored).
struct FlvDescription {
    std::array<QByteArray, kFlvDescriptionNames.size()> values;
    std::array<bool, kFlvDescriptionNames.size()> found{};
    uint64_t scriptTags = 0;   // consistent script tags met
    uint64_t scriptBytes = 0;  // what they take in the file, trailers included
    uint64_t valuesRead = 0;   // AMF values read in them: the work the search did
    double statedDuration = -1;  // seconds, as onMetaData states the recording's length; -1: none
    double statedFileSize = -1;  // bytes, as onMetaData states the whole file's size; -1: none
    double statedDataSize = -1;  // bytes, as onMetaData states its tags' data; -1: none
};

// The description from the script tags that start in the file's first bytes, each read
// value by value on a bounded budget; probe reads the tags' trailers, which exceed their
// tags by excess bytes in this file (see RebuildFlv).
FlvDescription ReadFlvDescription(ByteReader& in, ByteReader& probe, int64_t fileSize, int64_t excess = 0);

// Repairs thread.damagedFile into thread.workFolder/fileName. True when the file was
// written with at least one tag.
bool RebuildFlv(QVideoRepairThread& thread, const QString& fileName);
