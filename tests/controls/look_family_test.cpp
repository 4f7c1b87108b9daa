// The Song font of the look: with another CJK family installed beside
// AR PL UMing, the controls are still drawn with AR PL UMing, the face the
// fixed layout is measured for.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include "calculation_test.h"
#include "controls/look.h"

namespace tessaril {

class LookFamilyTest : public tessaril::testing::CalculationTest {
    Q_OBJECT

public:
    // Before the application starts, fontconfig is given a configuration of
    // this test's own: the system's fonts, with AR PL UKai HK renamed as it is
    // scanned to "Noto Serif CJK SC", and a cache of its own, as the system's
    // cache of the same folders holds the faces unrenamed. The AR PL folder is
    // also named on its own: under qemu-user -L SYSROOT, /usr/share/fonts is the
    // sysroot's, and this machine's AR PL fonts are reached only by a folder
    // the sysroot lacks.
    static void initMain() {
        CalculationTest::initMain();
        static const QTemporaryDir folder;
        QFile configuration(folder.filePath("fonts.conf"));
        if (!configuration.open(QIODevice::WriteOnly))
            qFatal("Cannot write the font configuration");
        configuration.write(QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <cachedir>%1</cachedir>
  <match target="scan">
    <test name="family"><string>AR PL UKai HK</string></test>
    <edit name="family" mode="assign_replace"><string>Noto Serif CJK SC</string></edit>
  </match>
</fontconfig>
)")
                                .arg(folder.filePath("cache"))
                                .toUtf8());
        qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration.fileName()));
    }

private slots:
    void songFontIsUMingBesideAnotherCjkFamily_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("GUI font") << guiFont();
        QTest::newRow("number boxes' font") << songFont(20, true);
    }
    void songFontIsUMingBesideAnotherCjkFamily() {
        QFETCH(QFont, font);
        const QStringList installed = QFontDatabase::families();
        QVERIFY(installed.contains("AR PL UMing CN"));
        QVERIFY(installed.contains("Noto Serif CJK SC"));
        QCOMPARE(QFontInfo(font).family(), "AR PL UMing CN");
    }
};

}  // namespace tessaril

QTEST_MAIN(tessaril::LookFamilyTest)
#include "look_family_test.moc"
