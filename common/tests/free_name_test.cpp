// The next free name: each caller's spelling and cap, with anything at a name, a dangling
// link included, holding it.
#include "common/free_name.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(FreeName, SkipsEveryHeldNameInEachSpelling) {
    const QString dir = scratchDir();
    const auto at = [&](const QString& name) { return dir + QLatin1Char('/') + name; };
    ASSERT_TRUE(writeAll(at("a.jpg"), "x"));
    ASSERT_TRUE(writeAll(at("a(1).jpg"), "x"));
    // The target is never created, so a check that follows links would call this name free; the
    // link itself must count as holding it.
    ASSERT_TRUE(QFile::link(at("gone.jpg"), at("a (2).jpg")));  // dangling
    ASSERT_TRUE(writeAll(at("Copy(1)_a.jpg"), "x"));
    ASSERT_TRUE(QDir().mkpath(at("a_1.jpg")));
    const auto parens = [&](int n) { return at(QStringLiteral("a(%1).jpg").arg(n)); };
    const auto spaced = [&](int n) { return at(QStringLiteral("a (%1).jpg").arg(n)); };
    const auto slot = [&](int n) { return at(QStringLiteral("a_1(%1).jpg").arg(n)); };
    const auto copy = [&](int n) { return at(QString::asprintf("Copy(%d)_", n) + "a.jpg"); };
    struct Case {
        const char* what;
        QString wanted;
        std::function<QString(int)> spell;
        // Numbers run from first up to but not including limit: the last case has first 2 and
        // limit 3, so only "a (2).jpg" is tried, and "a (3).jpg", which the dangling-link case
        // shows to be free, is not reached.
        int first, limit;
        QString free;
        // 1 when the wanted name itself was free, otherwise the number in the name returned.
        int used;
    } cases[] = {
        {"free as asked", at("b.jpg"), spaced, 2, 10000, at("b.jpg"), 1},
        {"x(1) spelling", at("a.jpg"), parens, 1, 10000, at("a(2).jpg"), 2},
        {"x (2) past a dangling link", at("a.jpg"), spaced, 2, 10000, at("a (3).jpg"), 3},
        {"x_1(1) past a folder", at("a_1.jpg"), slot, 1, 10000, at("a_1(1).jpg"), 1},
        {"Copy(n)_ spelling", at("a.jpg"), copy, 1, 10000, at("Copy(2)_a.jpg"), 2},
        {"cap reached", at("a.jpg"), spaced, 2, 3, QString(), -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case numbers a name -7, so the capped case shows that a failed search leaves used as
        // it was.
        int used = -7;
        EXPECT_EQ(freename::FreeName(c.wanted, c.spell, c.first, c.limit, freename::PathTaken, &used), c.free);
        EXPECT_EQ(used, c.used);
    }
    EXPECT_TRUE(freename::PathTaken(at("a (2).jpg")));
    EXPECT_FALSE(freename::PathTaken(at("gone.jpg")));
    EXPECT_FALSE(freename::PathTaken(QString()));
}

}  // namespace
