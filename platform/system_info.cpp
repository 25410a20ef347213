/*
 * Asks a replaceable source first and falls back to QSysInfo while that source is empty, reading
 * the values afresh on each call.
 */
#include "platform/system_info.h"

#include <QSysInfo>

namespace platform {
namespace {
std::function<SystemInfo()>& source() {
    static std::function<SystemInfo()> f;
    return f;
}
}  // namespace

SystemInfo systemInfo() {
    if (source())
        return source()();
    return {QSysInfo::machineHostName(), QSysInfo::prettyProductName(), QSysInfo::kernelVersion()};
}

void setSystemInfoSource(std::function<SystemInfo()> f) {
    source() = std::move(f);
}

}  // namespace platform
