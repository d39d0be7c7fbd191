#pragma once
// Test programs hold several test classes; each registers itself with SKYVORN_TEST(Class) at the end of
// its file, and the program's main runs them all.
#include <QObject>
#include <functional>
#include <memory>

namespace testing {
using TestFactory = std::function<std::unique_ptr<QObject>()>;
int registerTest(const char *name, TestFactory factory);
} // namespace testing

#define SKYVORN_TEST(Class)                                                                                            \
    static const int skyvornTestRegistered_##Class =                                                                   \
        ::testing::registerTest(#Class, [] { return std::unique_ptr<QObject>(new Class); });
