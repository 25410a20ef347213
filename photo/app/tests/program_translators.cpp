// Brimlow's catalogues stay installed once a test chose a language; the test main takes
// them out after each test.
#include "photo/app/startup.h"
#include "tests/support/test_state.h"

namespace {

[[maybe_unused]] const bool kRegistered = testsupport::removeAfterEachTest([] {
    std::vector<QTranslator*> all;
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        const brimlow::TranslatorPair pair = brimlow::translators(ui::langFromType(t));
        all.push_back(pair.qtTranslator);
        all.push_back(pair.programTranslator);
    }
    return all;
});

}  // namespace
