#pragma once
// Whether a player can seek in a video by the file's own index: an AVI's idx1, a Matroska
// file's Cues, an ASF index object, the keyframes an FLV's onMetaData lists, an ISO movie
// box. The verdict sets the damaged file's against its output's: an output that can be
// sought where the damaged file cannot is a change a player sees.
#include <QString>
#include <cstdint>

struct SeekIndex {
    // An MPEG program or transport stream: a player seeks it by bytes, with no index.
    bool byBytes = false;
    // A transport stream whose program tables come before its first picture's packet, so a
    // player starting at its head knows what it plays.
    bool tablesFirst = false;
    bool found = false;      // the file's own index is there, where its container keeps one
    int64_t pictures = -1;   // pictures it names, where it counts them (-1: not counted)
};

// Read-only; every length read is bounded by the file's size.
SeekIndex seekIndexOf(const QString& path);
