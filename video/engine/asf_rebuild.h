#pragma once
// ASF/WMV rebuild: the header objects come from the first megabyte of a healthy sample
// (or of the damaged file itself), a new header is written around them and every data
// packet still found in the damaged file is appended.
#include <QByteArray>
#include <QString>
#include <cstdint>

class ByteReader;
class QVideoRepairThread;

// What the header scan keeps for the rebuild. The copies are whole objects as found
// (GUID and size included); an empty copy means the object was not found.
struct AsfHeaderSet {
    QByteArray fileProperties;
    uint32_t maxPacketSize = 0;            // length of every data packet
    QByteArray dataObjectTail;             // File ID, Total Data Packets, Reserved: 26 bytes
    QByteArray videoStreamProperties;
    QByteArray audioStreamProperties;
    // The Stream Properties Objects of every further stream the header declares (a second
    // picture stream, a script stream), one after the other: their packets stay in the file.
    QByteArray otherStreamProperties;
    uint32_t otherStreamCount = 0;
    QByteArray codecList;
    QByteArray extendedContentDescription;
    QByteArray contentDescription;
    bool dataObjectFound = false;
    bool fromSample = false;               // the objects are a sample's, not the damaged file's

    bool complete() const {
        return !fileProperties.isEmpty() && dataObjectFound && !videoStreamProperties.isEmpty() &&
               !codecList.isEmpty();
    }
    void clear() { *this = AsfHeaderSet(); }
};

// Scans the first megabyte of stream (the sample, or the damaged file when no sample
// is set) into thread.asfHeaders; sets asfHeaderComplete when the set is complete.
void ScanAsfHeader(QVideoRepairThread& thread, ByteReader& stream);

// Writes workFolder/fileName from thread.asfHeaders and the packets of damagedFile.
// True when the file was written with at least one packet.
bool RebuildAsf(QVideoRepairThread& thread, const QString& workFolder);
