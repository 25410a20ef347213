#pragma once
// Window tests on the screens a user's Qt may report: Qt reads its DPI and scale factor once,
// when the application is made, so each screen is a copy of the test binary started with
// that screen's variables.
namespace testsupport {

struct QtScreen {
    const char* name;
    const char* fontDpi;      // QT_FONT_DPI, or empty
    const char* scaleFactor;  // QT_SCALE_FACTOR, or empty
};

// In a copy: the screen it was started for. Otherwise runs the test (its full gtest name)
// once per screen in a copy, each expected to pass, and returns nullptr.
const QtScreen* qtScreenOrRunCopies(const char* test);

}  // namespace testsupport
