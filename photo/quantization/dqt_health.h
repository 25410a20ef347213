#pragma once
// Whether a quantization table is damaged. Only a damaged table may be replaced by a
// template: a camera whose intact tables are in no list would otherwise get whichever
// template shares its first values, and a healthy picture would come back with the
// wrong brightness and colour.
#include <cstdint>

namespace dqt {

// Values from this stored position on are the high frequencies, whose shape is checked
// against the values before it.
constexpr int kShapeHead = 25;

// The 64 values of one table, in stored (zig-zag) order: true when its nonzero values
// break the shape every real table has. Zeros are passed over.
bool ShapeBroken(const uint8_t* values);

// The 64 values of one table, in stored (zig-zag) order.
bool TableLooksDamaged(const uint8_t* values);

// A DQT segment from its marker on (size bytes): true when a table in it is damaged or
// cut short. A table equal to a built-in template table in all 64 values counts as sound.
bool SegmentNeedsTemplate(const uint8_t* segment, int size);

}  // namespace dqt
