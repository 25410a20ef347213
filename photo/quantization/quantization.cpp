#include "photo/quantization/quantization.h"

#include "photo/app/global_state.h"

// No templates are built in yet: every segment is answered with "no match", so the
// writer keeps the file's own tables.
const uint8_t* Quantization::MatchTables() {
    return gState.dqtReplacement.oneTable.data();
}
