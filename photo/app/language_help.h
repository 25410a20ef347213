#pragma once
// What the language, More Tools, help and about slots reach outside the window for:
// the sibling programs' executables, the help site, and ending the program after a
// sibling started (tests replace that one, since a quit request outlives the test).
#include "platform/lang.h"

#include <QString>
#include <functional>

namespace brimlow {

// The Linux executable of a sibling named by its Windows file name: "Quorrin.exe" -> "quorrin".
QString siblingExecutable(const QString& windowsName);
// Called once a sibling program started; QCoreApplication::quit unless replaced.
std::function<void()>& quitAfterLaunch();

// The help site's base address from the "HelpBaseUrl" setting; empty when it is unset or
// not an https address.
QString helpBaseUrl();
// The help site's page code of a language: "jp", "nl", "pt" ...; Chinese has no pages
// and reads the English ones.
QString helpPageCode(ui::Lang lang);
// The language menu's entry of a language (0, English, for none).
int languageMenuIndex(ui::Lang lang);

}  // namespace brimlow
