// The game's JPEG pictures and the libjpeg decoder: every picture decodes whole, damaged data never does.
#include "support/testmain.h"
#include "toolkit/jpeg.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Offset of the first byte of entropy-coded data: just past the start-of-scan segment.
qsizetype scanDataStart(const QByteArray &jpeg)
{
    const qsizetype sos = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
    if (sos < 0 || sos + 4 > jpeg.size())
        return -1;
    const int length = (quint8(jpeg[sos + 2]) << 8) | quint8(jpeg[sos + 3]);
    return sos + 2 + length;
}

// Mean of the three channels over a rectangle.
QColor meanColour(const QImage &image, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel), ++n;
        }
    }
    return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

class TestJpeg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Tu-154") << ":/pictures/tu154.jpg" << QSize(300, 205);
        QTest::newRow("Tu-204") << ":/pictures/tu204.jpg" << QSize(300, 205);
        QTest::newRow("Il-86") << ":/pictures/il86.jpg" << QSize(300, 205);
        QTest::newRow("about") << ":/pictures/about.jpg" << QSize(406, 278);
        QTest::newRow("banner") << ":/pictures/banner.jpg" << QSize(180, 27);
    }
    // Every picture decodes to its exact size as RGB32, with the channels in their places (the top-left
    // corner is blue sky or the banner's blue ground) and every row filled down to the last one.
    void pictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image = loadJpegResource(path);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);

        const QColor corner = meanColour(image, QRect(0, 0, 8, 8));
        QVERIFY2(corner.blue() > corner.red() + 40 && corner.blue() > corner.green(),
                 qPrintable(QStringLiteral("top-left corner %1").arg(corner.name())));
        const QColor bottom = meanColour(image, QRect(0, size.height() - 1, size.width(), 1));
        QVERIFY2(bottom.red() + bottom.green() + bottom.blue() > 120,
                 qPrintable(QStringLiteral("last row %1").arg(bottom.name())));
    }

    void damagedData_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray photo = resourceBytes(QStringLiteral(":/pictures/tu154.jpg"));
        QVERIFY(photo.size() > 1000);
        const qsizetype body = scanDataStart(photo);
        QVERIFY(body > 0 && body < photo.size() - 100);

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("random bytes") << randomBytes(4096, 7);
        QTest::newRow("start-of-image marker only") << photo.left(2);
        QTest::newRow("headers without scan data") << photo.left(body);
        QTest::newRow("cut in the middle") << photo.left(photo.size() / 2);
        QTest::newRow("end marker missing") << photo.left(photo.size() - 2);
        QByteArray scrambled = photo;
        scrambled.replace(body, photo.size() - 2 - body, randomBytes(int(photo.size() - 2 - body), 11));
        QTest::newRow("valid headers, corrupt scan data") << scrambled;
        // These two decode to a whole picture with only a warning from libjpeg, which must count as failure.
        QTest::newRow("scan data cut short, end marker kept")
            << photo.left((body + photo.size()) / 2) + QByteArray("\xFF\xD9", 2);
        QTest::newRow("garbage before the end marker") << photo.left(photo.size() - 2) + "garbage" + "\xFF\xD9";
        QByteArray wrongSize = photo;
        const qsizetype sof = photo.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        wrongSize[sof + 7] = 0; // frame width 0
        wrongSize[sof + 8] = 0;
        QTest::newRow("zero frame width") << wrongSize;
    }
    // Damaged or foreign data never gives a picture, and never crashes.
    void damagedData()
    {
        QFETCH(QByteArray, data);
        QVERIFY(decodeJpeg(data).isNull());
    }

    void missingResource() { QVERIFY(loadJpegResource(QStringLiteral(":/pictures/no-such-picture.jpg")).isNull()); }
};

SKYVORN_TEST(TestJpeg)
#include "tst_jpeg.moc"
