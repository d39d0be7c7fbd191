#include "testmain.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QMetaMethod>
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

namespace {
// The test functions named on the command line ("name" or "name:dataTag"), if any.
QStringList namedFunctions(int argc, char **argv)
{
    QStringList names;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1Char('-'))) {
            // Options that take a value: skip the value too.
            static const QStringList withValue = {"-o",           "-eventdelay", "-keydelay",   "-mousedelay",
                                                  "-maxwarnings", "-platform",   "-maxduration"};
            if (withValue.contains(arg))
                ++i;
            continue;
        }
        names << arg.section(QLatin1Char(':'), 0, 0);
    }
    return names;
}

bool hasAnyFunction(const QObject *test, const QStringList &names)
{
    const QMetaObject *meta = test->metaObject();
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m)
        if (names.contains(QString::fromLatin1(meta->method(m).name())))
            return true;
    return false;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    loadGameFonts();
    // With test functions named on the command line, only the classes that have them run.
    const QStringList names = namedFunctions(argc, argv);
    int failures = 0;
    for (auto &[name, factory] : testing::registry()) {
        std::unique_ptr<QObject> test = factory();
        if (!names.isEmpty() && !hasAnyFunction(test.get(), names))
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
