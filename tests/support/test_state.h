#pragma once
// What the test main puts back after each test, beyond settings and the work base.
#include <QTranslator>

#include <functional>
#include <vector>

namespace testsupport {

// A program's translators that live as long as it does (its languages' catalogues, which
// choosing a language installs): after each test the ones installed are removed, so a
// language one test chose translates no later test. Returns true, so a test file can
// register its program's translators from a static initialiser.
bool removeAfterEachTest(std::function<std::vector<QTranslator*>()> translators);

// A program-wide value that a test may leave set (a stop a thread's end asked for) is put
// back after each test by reset, registered the same way.
bool resetAfterEachTest(std::function<void()> reset);

}  // namespace testsupport
