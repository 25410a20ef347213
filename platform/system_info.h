#pragma once
// What the about boxes show of the machine: its name and the operating system's name
// and version. Tests replace the source to see when it is read.
#include <QString>
#include <functional>

namespace platform {

struct SystemInfo {
    QString computerName;
    QString osName;
    QString osVersion;
};

SystemInfo systemInfo();
// Replaces the source of systemInfo(); an empty function restores the machine's own.
void setSystemInfoSource(std::function<SystemInfo()> source);

}  // namespace platform
