#pragma once
// The suffixes Quorrin repairs and the rebuild each goes to: the one table the file
// choosers' filters, the file list, the engine's routes and the tests read.
#include <QString>
#include <QStringList>

namespace videosuffixes {

enum class RepairPath { Avi, Flv, Asf, Mts, Mkv, Mpeg, Iso };

struct VideoSuffix {
    const char* lower;
    RepairPath path;
};

constexpr VideoSuffix kVideoSuffixes[] = {
    {"mov", RepairPath::Iso},  {"mp4", RepairPath::Iso},   {"m4v", RepairPath::Iso},  {"3gp", RepairPath::Iso},
    {"3g2", RepairPath::Iso},  {"f4v", RepairPath::Iso},   {"mts", RepairPath::Mts},  {"asf", RepairPath::Asf},
    {"wmv", RepairPath::Asf},  {"avi", RepairPath::Avi},   {"divx", RepairPath::Avi}, {"flv", RepairPath::Flv},
    {"mpg", RepairPath::Mpeg}, {"mpeg", RepairPath::Mpeg}, {"mkv", RepairPath::Mkv},  {"webm", RepairPath::Mkv},
};

// A spelling cameras write besides the lower and the upper case one.
constexpr const char* kCameraSpellings[] = {"Mp4"};

// Every spelling a file may have: each suffix in upper and in lower case, then the cameras'.
inline QStringList suffixSpellings() {
    QStringList spellings;
    for (const VideoSuffix& s : kVideoSuffixes)
        spellings << QString::fromLatin1(s.lower).toUpper() << QString::fromLatin1(s.lower);
    for (const char* s : kCameraSpellings)
        spellings << QString::fromLatin1(s);
    return spellings;
}

// Whether the file list takes a file of this suffix, spelled as it is: file choosers on
// Linux match their patterns case-sensitively, so the list takes what they offer.
inline bool isListedSpelling(const QString& suffix) { return suffixSpellings().contains(suffix); }

// "*.MOV *.mov …": the patterns of a file chooser's filter, every spelling exactly.
inline QString suffixPatterns() {
    QStringList patterns;
    for (const QString& s : suffixSpellings())
        patterns << QStringLiteral("*.") + s;
    return patterns.join(QLatin1Char(' '));
}

// The rebuild for a suffix in lower or in upper case; any other spelling, and any other
// suffix, is ISO media.
inline RepairPath repairPathFor(const QString& suffix) {
    for (const VideoSuffix& s : kVideoSuffixes) {
        const QLatin1String lower(s.lower);
        if (suffix == lower || suffix == QString(lower).toUpper())
            return s.path;
    }
    return RepairPath::Iso;
}

// A 3GP or 3G2 file, in any letter case.
inline bool is3gpSuffix(const QString& suffix) {
    return suffix.compare(QLatin1String("3gp"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("3g2"), Qt::CaseInsensitive) == 0;
}

}  // namespace videosuffixes
