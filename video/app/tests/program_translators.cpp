// Quorrin's catalogues stay installed once a test chose a language; the test main takes
// them out after each test.
#include "tests/support/test_state.h"
#include "video/app/start_up.h"

namespace {

[[maybe_unused]] const bool kRegistered = testsupport::removeAfterEachTest([] {
    std::vector<QTranslator*> all;
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        all.push_back(&videoapp::qtTranslator(ui::langFromType(t)));
        all.push_back(&videoapp::programTranslator(ui::langFromType(t)));
    }
    return all;
});

}  // namespace
