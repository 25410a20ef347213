#pragma once
// Where the marker pairs that end entropy-coded data stand in the file the scanner walked
// first: a 0xFF whose next byte is no stuffed zero, restart or fill. The scanner's first
// walk passes every 0xFF of the file, so it notes them on the way; the steps after it
// (the main frame's search, the rebuild's look at what a scan holds) ask this list where
// a scan ends or a table stands, instead of walking the file again. Damaged data may hold
// a great many such pairs: past kMost the list stops, and positions from there on are
// looked for in the file again.
#include "common/byte_reader.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

struct DataEndIndex {
    static constexpr size_t kMost = size_t(1) << 18;

    // A code after 0xFF that may end entropy-coded data.
    static bool endsData(uint8_t code) { return code != 0x00 && code != 0xFF && (code < 0xD0 || code > 0xD7); }

    void clear() {
        path.clear();
        size = -1;
        coveredTo = 0;
        ends.clear();
    }
    // Starts the list for a walk of in from its start.
    void begin(const ByteReader& in) {
        clear();
        path = in.path();
        size = in.size();
        coveredTo = INT64_MAX;
    }
    // Notes the pair at pos; false when the list is full, and then it covers what came before.
    bool note(int64_t pos) {
        if (ends.size() >= kMost) {
            coveredTo = std::min(coveredTo, pos);
            return false;
        }
        ends.push_back(pos);
        return true;
    }
    // The walk passed every position below `to` (and no further).
    void walkedTo(int64_t to) { coveredTo = std::min(coveredTo, to); }

    // True when the list holds every pair that starts in [from, to) of the file in reads.
    bool covers(const ByteReader& in, int64_t from, int64_t to) const {
        return size >= 0 && from >= 0 && to <= coveredTo && in.size() == size && in.path() == path;
    }
    // The listed pairs in [from, to), in order.
    std::pair<const int64_t*, const int64_t*> between(int64_t from, int64_t to) const {
        const auto a = std::lower_bound(ends.begin(), ends.end(), from);
        const auto b = std::lower_bound(a, ends.end(), to);
        return {ends.data() + (a - ends.begin()), ends.data() + (b - ends.begin())};
    }

    QString path;
    int64_t size = -1;
    int64_t coveredTo = 0;
    std::vector<int64_t> ends;
};
