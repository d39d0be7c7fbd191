#include "testmain.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QTest>
#include <utility>
#include <vector>

namespace testing {
namespace {
std::vector<std::pair<const char *, TestFactory>> &registry()
{
    static std::vector<std::pair<const char *, TestFactory>> tests;
    return tests;
}
} // namespace

int registerTest(const char *name, TestFactory factory)
{
    registry().emplace_back(name, std::move(factory));
    return int(registry().size());
}
} // namespace testing

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    loadGameFonts();
    int failures = 0;
    for (auto &[name, factory] : testing::registry()) {
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
