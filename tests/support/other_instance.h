#pragma once
// A second running instance of a program, as a process of its own: it takes its own work
// folder under a base (clearing on the way what instances that are gone left there, as a
// program's start does) and holds that folder's lock until it ends.
#include <QProcess>
#include <QString>

namespace testsupport {

class OtherInstance {
public:
    // Starts it on base and waits (10 s at most) for its folder; folder() is empty on failure.
    explicit OtherInstance(const QString& base);
    // Ends it the ordinary way: its lock is released, its folder stays for the next start.
    ~OtherInstance();
    QString folder() const { return folder_; }
    // Ends it as a crash does (SIGKILL), its lock file left behind.
    void crash();

private:
    QProcess process_;
    QString folder_;
};

}  // namespace testsupport
