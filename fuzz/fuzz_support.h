#pragma once
// What every fuzz target shares: a Qt application on the offscreen platform, a private
// work base in a fresh temporary folder, and a way to hand one input to the engines as a
// file (they read files, not buffers).
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

// Once per process: application object, work base, scratch folder.
void init();
// The scratch folder of this process (inputs and the engines' "Repaired" go here).
const QString& scratch();
// Writes the input into scratch()/name, replacing the previous one; empty on failure.
QString writeInput(const QString& name, const uint8_t* data, size_t size);

}  // namespace fuzzsupport
