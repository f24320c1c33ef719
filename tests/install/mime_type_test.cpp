/*
 * Checks that the shared-mime-info package file named by KORVEL_MIME_XML makes QMimeDatabase
 * report application/x-tessar-memory-image for memory images. A file matches either by the header
 * signature that SerializeMemFileHeader writes or by the .mem suffix. The fixture copies the
 * package into a temporary XDG data folder and points the XDG variables at it before any lookup,
 * so the type comes from that package. Each case then writes a file there and asks for its type.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include "files/memory_image.h"

namespace {

// The file type as the desktop reads it, from the package file alone.
class MimeTypeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("data/mime/packages"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_MIME_XML), folder.filePath(QStringLiteral("data/mime/packages/korvel.xml"))));
        // XDG_DATA_HOME points at a home folder that is never created.
        qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", folder.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    QString Write(const QString& name, const std::string& bytes)
    {
        // The QFile closes when Write returns, so the bytes are on disk before the type is looked
        // up; the full path is returned.
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    QTemporaryDir folder;
};

TEST_F(MimeTypeTest, MemoryImagesAreKnownBySignatureAndBySuffix)
{
    using korvel::MemFileKind;
    const std::string program = korvel::SerializeMemFileHeader(korvel::MakeMemFileHeader(MemFileKind::Program, 10, 8)) + std::string(10, '\0');
    const std::string data = korvel::SerializeMemFileHeader(korvel::MakeMemFileHeader(MemFileKind::Data, 4, 4)) + "\x01\x02\x03\x04";
    // Changing one signature byte must lose the match, since a .bin suffix alone is not claimed.
    std::string cyrillicEr = program;
    cyrillicEr[5] = '\xE0';  // the Cyrillic letter where the signature has a Latin p

    struct Case {
        const char* name;
        std::string bytes;
        bool tessar;
    };
    // image has no suffix, so only its signature can match; plain.mem holds no signature and
    // matches by its suffix alone.
    const Case cases[] = {
        {"program.bin", program, true},
        {"image", data, true},
        {"plain.mem", std::string(64, 'x'), true},
        {"other.bin", cyrillicEr, false},
        {"notes.txt", "Содеpжимое ЗУ", false},
    };
    const QMimeDatabase types;
    for (const Case& c : cases) {
        const QString type = types.mimeTypeForFile(Write(QString::fromLatin1(c.name), c.bytes)).name();
        EXPECT_EQ(type == QStringLiteral("application/x-tessar-memory-image"), c.tessar) << c.name << " " << type.toStdString();
    }
}

}  // namespace
