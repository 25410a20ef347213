#pragma once
// How the window starts the maker's other programs and ends itself afterwards; tests
// point the folder elsewhere and record the end instead of ending the event loop.
#include <QString>
#include <functional>

namespace videoapp {

// Folder the sibling programs are looked for in (our own folder unless set).
QString siblingFolder();
void setSiblingFolder(const QString& folder);
// "Brimlow.exe" -> <sibling folder>/brimlow.
QString siblingProgramPath(const QString& windowsName);
// Starts the sibling detached, without arguments and without a shell; false when it
// did not start.
bool startSibling(const QString& windowsName);
// What a successful launch does last: QCoreApplication::quit unless replaced.
std::function<void()>& quitAfterLaunch();
// How a launch that did not start is told: a message box unless replaced.
std::function<void(const QString&)>& launchFailureMessage();

}  // namespace videoapp
