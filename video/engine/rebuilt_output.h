#pragma once
// The repaired file of the file in work, written by a container rebuilder: the work
// folder, "/" and the damaged file's name, listed in repairedVideoPaths once created.
// A rebuild that fails removes it again; a stopped one keeps what it wrote.
#include "common/byte_reader.h"
#include "common/output_file.h"

#include <QString>

class QVideoRepairThread;

class RebuiltOutput {
public:
    explicit RebuiltOutput(const QVideoRepairThread& t);
    ~RebuiltOutput() { file.close(); }
    RebuiltOutput(const RebuiltOutput&) = delete;
    RebuiltOutput& operator=(const RebuiltOutput&) = delete;

    bool isOpen() const { return file.isOpen(); }
    // Closes the file; true when every write reached it.
    bool finish();
    // Closes and, unless a stop was requested, removes the file and its list entry. Returns false.
    bool abandon();

    OutputFile file;

private:
    QString path_;
    bool created_ = false;
};

// Whether the file at outputPath holds byte for byte what source holds: a rebuild that
// wrote that mended nothing, and its output is no repair.
bool OutputSameAsInput(ByteReader& source, const QString& outputPath);

// Appends length bytes of source, read from start, to target. Stops early on a stop
// request; never reads past the end of the source. True when all length bytes went out.
bool CopyFileRange(ByteReader& source, OutputFile& target, uint64_t length, int64_t start);
