#pragma once
// Mends the damaged values of a DQT segment and keeps every intact one. A built-in
// template is taken only when it agrees with all the intact values (a template that
// merely begins like the file's tables gives the wrong brightness); otherwise only the
// damaged values are replaced, from the standard table scaled to fit the intact ones.
#include <bitset>
#include <cstdint>

namespace dqt {

// Values of one table (64, stored order) that look intact: not zero, and not part of a
// high-frequency tail (values 26 to 64) that breaks the shape every real table has.
std::bitset<64> IntactValues(const uint8_t* values);

enum class Mended { Nothing, Template, Estimated };

// seg: a whole DQT segment from its marker (size bytes, tables of 65 bytes from offset 4),
// mended in place: its marker, length and table ids stay the file's where they are sound.
// proposal: the first table's id byte of the template the prefix matcher chose (tables
// 65 bytes apart, as many as the segment holds), or nullptr.
Mended MendSegment(uint8_t* seg, int size, const uint8_t* proposal);

}  // namespace dqt
