/*
 * Turns what a scanner found into lines of the scan log and reads them back as frames.
 * parseFrameLine finds its numbers by counting the spaces that frameLineText puts in, so the
 * wording of the two must change together. readLogFrames keeps only the lines the parser accepts.
 */
#include "video/mp4/scan_log.h"

#include <QStringList>

QString frameLineText(LogLineKind kind, uint64_t offset, uint64_t size) {
    const char* prefix = kind == LogLineKind::Video   ? "AVC(Vide) at = "
                         : kind == LogLineKind::Audio ? "AAC(soun) at = "
                                                      : "Zero(Zero) at = ";
    return QLatin1String(prefix) + QString::number(offset) + QLatin1String(" Size = ") + QString::number(size);
}

bool writeFrameLine(ScanLogFile& log, LogLineKind kind, uint64_t offset, uint64_t size) {
    return log.isOpen() && log.writeLine(frameLineText(kind, offset, size));
}

bool writeFrameSizeLines(ScanLogFile& log, uint32_t width, uint32_t height) {
    return log.isOpen() && log.writePlainLine(QStringLiteral("FrameWidth = %1").arg(width)) &&
           log.writePlainLine(QStringLiteral("FrameHeight = %1").arg(height));
}

bool parseFrameLine(const QString& plain, LogFrame* frame) {
    const QStringList fields = plain.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // "AVC(Vide) at = 100 Size = 20" splits into seven fields, with the offset at index 3 and the
    // size at 6.
    if (fields.size() < 7)
        return false;
    if (fields[0] == QLatin1String("AVC(Vide)"))
        frame->video = true;
    else if (fields[0] == QLatin1String("AAC(soun)"))
        frame->video = false;
    else
        return false;
    bool ok = false;
    frame->offset = fields[3].toULongLong(&ok);
    // A number that cannot be read becomes 0, and the line still counts as a frame.
    if (!ok)
        frame->offset = 0;
    frame->size = fields[6].toInt(&ok);
    if (!ok)
        frame->size = 0;
    return true;
}

QVector<LogFrame> readLogFrames(const QString& logPath) {
    QVector<LogFrame> frames;
    for (const QString& line : readScanLogLines(logPath)) {
        LogFrame f;
        if (parseFrameLine(line, &f))
            frames.append(f);
    }
    return frames;
}
