#pragma once
// H.264/HEVC repair with a healthy sample from the same camera. The head reduces the
// sample's video signatures, then starts the chain, each step calling the next at its end:
//   RepairH264WithReference / RepairHevcWithReference  (parameter sets, video signatures)
//      BuildVideoUniqueTable                           (distinct video signatures)
//   -> CollectAudioSignatures[Hevc]                     (audio parameters and signatures)
//   -> BuildAudioUniqueTable[Hevc]                      (distinct audio signatures)
//   -> ExtractH264Streams / ExtractHevcStreams          (raw streams cut from the damaged file)
//   -> handlers.tool.MuxH264WithAac / MuxH264Only / MuxHevcWithAac / MuxHevcOnly
// Without a sample the handlers check the damaged file's own chunk table and hand it to
// handlers.tool.FinalizeH264Output / FinalizeHevcOutput. Every step returns what the mux
// (or the final remux) returned: true when the repaired file was written.
#include <QByteArray>
#include <QString>

class QVideoRepairThread;
class OutputFile;

bool RepairH264WithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath);
bool RepairHevcWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath);

// Reduces a list of video signatures to its distinct records (first-seen order, at most
// 10000) in "VideoUNIQUEfile.txt" of the work folder, and returns that file's path. The
// stream paths go on with the table; the PCM paths with their own zero-run scanner.
QString BuildVideoUniqueTable(QVideoRepairThread& t, const QString& videoListPath);
bool BuildAudioUniqueTable(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioListPath,
                           const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                           const QString& damagedPath);
bool BuildAudioUniqueTableHevc(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioListPath,
                               const QString& videoTablePath, const QString& videoStreamPath,
                               const QString& aacPath, const QString& damagedPath);

bool CollectAudioSignatures(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
                            const QString& videoStreamPath, const QString& damagedPath);
bool CollectAudioSignaturesHevc(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
                                const QString& videoStreamPath, const QString& damagedPath);

// Cut the damaged file into the raw streams and mux them. audioTablePath is
// "AudioUNIQUEfile.txt" (or the empty "audio.txt" when the sample has no sound).
bool ExtractH264Streams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath);
bool ExtractHevcStreams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath);

// The video codec the file's surviving index (or, without one, the sample's) names when
// it is neither H.264 nor HEVC, which are all the stream paths cut ("SVQ3", "cvid");
// empty when it is one of them or no index says.
QByteArray VideoCodecNotCut(const QString& damagedPath, const QString& samplePath);

// A file of such a codec whose own movie box survives where the walk of its top-level boxes
// finds it, and reads whole: its samples are kept as that index names them, those the
// damage hit (and the pictures resting on them) left out and counted, through
// handlers.tool.FinalizeIndexedOutput. False, with nothing written, where it cannot be.
bool RemuxOwnIndex(QVideoRepairThread& t, const QString& damagedPath);

// Work folder of the stream paths, created if missing: the thread's workFolder, or
// workRootPath + "/Repaired" when the driver has not set one.
QString streamWorkFolder(QVideoRepairThread& t);
