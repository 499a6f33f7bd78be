/*
 * Checks how property bags store QVariant values under text keys and hand them back in the type of
 * the default given to read(). The settings tests mostly write through one QSettings, sync it and
 * read from a fresh one over a copy of the INI file, so values really pass through text; others
 * start from hand-written text or from typed values. The default steers both ways: writing a value
 * equal to it removes the key, and reading a missing or unfit value returns it. The memory bag
 * instead keeps what is written, defaults included, in the order of first writing.
 */
#include <QuorvelPlots/property_bag.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>

using namespace quorvel;

// Values and images in failure messages; found by gtest through the classes' namespace.
static void PrintTo(const QVariant &v, std::ostream *os)
{
    *os << v.metaType().name() << ": " << v.toString().toStdString();
}

static void PrintTo(const QImage &image, std::ostream *os)
{
    *os << image.width() << "x" << image.height() << " format " << image.format();
    // A null image has no pixel (0, 0) to read. std::hex stays in force on a stream, so std::dec
    // puts it back for whatever gtest prints next.
    if (!image.isNull())
        *os << " top left 0x" << std::hex << image.pixel(0, 0) << std::dec;
}

namespace {

// ---- Fixtures --------------------------------------------------------------------------------

template <typename T> QVariant of(T value)
{
    // Keeps the exact C++ type. A std::int16_t passed straight to a QVariant constructor would be
    // stored as int, and the type comparisons in these tests would then fail.
    return QVariant::fromValue(value);
}

/*! \brief A 4x3 picture whose pixels all differ, some of them translucent. */
QImage testImage()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    // Alpha falls by column, 255, 195, 135, 75, and does not reach 0, where a premultiplied format
    // would lose the color. The last pixel, x = 3 and y = 2, is (120, 160, 15) with alpha 75.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 80 * y, 10 + x + y, 255 - 60 * x));
    return image;
}

// Brings both sides of a comparison to one format: QImage equality also looks at the format, and a
// decoded picture or one taken from a pixmap may have another than testImage().
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

/*!
 * \brief An INI file in a temporary directory, written through one QSettings and read through
 *        fresh ones.
 *
 * QSettings objects on one path in one process share the values cached when they were
 * written, so a fresh reader on the same path would see the written QVariants and never parse
 * the file. Each reader therefore opens a copy of the file as last synced.
 */
class IniFile {
public:
    IniFile()
        : m_writer(std::make_unique<QSettings>(path(), QSettings::IniFormat))
    {
    }

    QString path() const { return m_dir.filePath(QStringLiteral("plots.ini")); }

    /*! \brief The settings values are written through. */
    QSettings &writer() { return *m_writer; }

    /*! \brief Syncs the writer and opens a fresh QSettings over a copy of the file. */
    std::unique_ptr<QSettings> reopened()
    {
        // QSettings may hold changes back in memory; the copy below takes what is on disk, so they
        // have to be written out first.
        m_writer->sync();
        EXPECT_EQ(m_writer->status(), QSettings::NoError);
        // Counted names, copy1.ini, copy2.ini and so on, give each reader a path not used before.
        // QFile::copy() also refuses to overwrite a file that exists.
        const QString copy = m_dir.filePath(QStringLiteral("copy%1.ini").arg(++m_copies));
        // With no key left there may be no file either: the copy is then missing as well.
        if (QFile::exists(path())) {
            EXPECT_TRUE(QFile::copy(path(), copy));
        }
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }

    /*! \brief The file's text after syncing the writer. */
    QByteArray text()
    {
        m_writer->sync();
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

private:
    // Has to stand before m_writer: the constructor builds the writer from path(), which needs the
    // directory. Being destroyed after the writer, it is also still there when the writer saves
    // for the last time.
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_writer;
    int m_copies = 0;
};

/*! \brief A fresh QSettings over an INI file of \a text, as another program could write it. */
std::unique_ptr<QSettings> handWritten(const QTemporaryDir &dir, const QByteArray &text)
{
    // The name is fixed, so each directory serves for one call; a second one would meet the values
    // QSettings has cached for that path. The directory must outlive the settings returned.
    const QString path = dir.filePath(QStringLiteral("hand.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text to disk before QSettings reads it.
    file.close();
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// ---- SettingsPropertyBag: round trips --------------------------------------------------------

struct RoundTrip {
    const char *key;
    QVariant value;
    // Differs from value in each row of the table, as an equal one would make write() remove the
    // key. Its type is the type that read() has to give back.
    QVariant defaultValue;
};

// Values at the edges of their types and captions full of characters that mean something in an INI
// file. 0x8000000F has its top bit set and must not come back negative. The lowest 32-bit integer
// is built by a subtraction because 2147483648 does not fit an int.
const RoundTrip roundTrips[] = {
    {"Float", of(194.5f), of(0.0f)},
    {"FloatFraction", of(0.1f), of(0.0f)},
    {"FloatLargest", of(std::numeric_limits<float>::max()), of(0.0f)},
    {"Double", of(0.1), of(1.0)},
    {"Int16", of(std::int16_t{-1}), of(std::int16_t{0})},
    {"Int16Lowest", of(std::int16_t{-32768}), of(std::int16_t{0})},
    {"Int32", of(std::int32_t{-2147483647 - 1}), of(std::int32_t{1})},
    {"ColorHighBit", of(std::uint32_t{0x8000000F}), of(std::uint32_t{0})},
    {"ColorGreen", of(std::uint32_t{0x00FF00}), of(std::uint32_t{0xFFFFFF})},
    {"ColorWhite", of(std::uint32_t{0xFFFFFFFF}), of(std::uint32_t{0})},
    {"Caption", of(QStringLiteral("Wafer")), of(QString())},
    {"CaptionSpacedEquals", of(QStringLiteral("Lot 7 = A, B;  #1")), of(QString())},
    {"CaptionLeadingBlanks", of(QStringLiteral("  indented ")), of(QString())},
    {"CaptionQuotes", of(QStringLiteral("say \"die\" \\ [x]")), of(QString())},
    {"FlagOn", of(true), of(false)},
    {"FlagOff", of(false), of(true)},
};

TEST(PropertyBagSettingsTest, ValuesReadBackFromTheFileWithTheirDefaultsType)
{
    IniFile ini;
    {
        SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
        for (const RoundTrip &c : roundTrips)
            bag.write(QLatin1String(c.key), c.value, c.defaultValue);
    }
    const auto settings = ini.reopened();
    const SettingsPropertyBag bag(*settings, QStringLiteral("Plot1"));
    for (const RoundTrip &c : roundTrips) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(settings->contains(QStringLiteral("Plot1/") + QLatin1String(c.key)));
        const QVariant read = bag.read(QLatin1String(c.key), c.defaultValue);
        // The type is compared on its own because QVariant equality converts between number types:
        // an int 12 equals a float 12, so the next check would let a wrong type pass.
        EXPECT_EQ(read.metaType(), c.value.metaType());
        EXPECT_EQ(read, c.value);
    }
}

TEST(PropertyBagSettingsTest, NumbersAreStoredAsPlainText)
{
    IniFile ini;
    SettingsPropertyBag bag(ini.writer());
    bag.write(QStringLiteral("Float"), of(194.5f), of(0.0f));
    // Widened to double first, this float would be written as 0.10000000149011612.
    bag.write(QStringLiteral("Fraction"), of(0.1f), of(0.0f)); // the float's shortest text
    bag.write(QStringLiteral("Int16"), of(std::int16_t{-1}), of(std::int16_t{0}));
    // 0x8000000F is 2147483663 unsigned; stored through a signed integer it would become
    // -2147483633.
    bag.write(QStringLiteral("Color"), of(std::uint32_t{0x8000000F}), of(std::uint32_t{0}));
    const QByteArray text = ini.text();
    for (const char *line : {"Float=194.5\n", "Fraction=0.1\n", "Int16=-1\n", "Color=2147483663\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.toStdString();
}

TEST(PropertyBagSettingsTest, PicturesRoundTripAsPngBytes)
{
    const QImage image = testImage();
    const QPixmap written = QPixmap::fromImage(image);
    IniFile ini;
    {
        SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
        bag.write(QStringLiteral("Pixmap"), written, QPixmap());
        bag.write(QStringLiteral("Image"), image, QImage());
    }
    // Read from the QSettings itself, past the bag, to see the stored form: encoded bytes, not a
    // QPixmap variant.
    const QVariant stored = ini.writer().value(QStringLiteral("Plot1/Pixmap"));
    EXPECT_EQ(stored.metaType(), QMetaType::fromType<QByteArray>());
    EXPECT_TRUE(stored.toByteArray().startsWith("\x89PNG"));

    const auto settings = ini.reopened();
    const SettingsPropertyBag bag(*settings, QStringLiteral("Plot1"));
    const QVariant pixmap = bag.read(QStringLiteral("Pixmap"), QPixmap());
    // Fatal, since value<QPixmap>() on another type could give an empty pixmap and a misleading
    // failure below.
    ASSERT_EQ(pixmap.metaType(), QMetaType::fromType<QPixmap>());
    // A pixmap may keep its colors premultiplied by alpha: compared with what it held.
    EXPECT_EQ(argb(pixmap.value<QPixmap>().toImage()), argb(written.toImage()));
    const QVariant read = bag.read(QStringLiteral("Image"), QImage());
    ASSERT_EQ(read.metaType(), QMetaType::fromType<QImage>());
    // PNG is lossless and keeps alpha apart from the colors, so the image has to match pixel by
    // pixel, translucent columns included.
    EXPECT_EQ(argb(read.value<QImage>()), image);
}

TEST(PropertyBagSettingsTest, MissingKeysReadAsTheDefault)
{
    IniFile ini;
    const SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
    for (const RoundTrip &c : roundTrips) {
        SCOPED_TRACE(c.key);
        const QVariant read = bag.read(QLatin1String(c.key), c.defaultValue);
        EXPECT_EQ(read.metaType(), c.defaultValue.metaType());
        EXPECT_EQ(read, c.defaultValue);
    }
    // An invalid default has no type to convert to, and comes back invalid.
    EXPECT_FALSE(bag.read(QStringLiteral("Nothing"), QVariant()).isValid());
}

TEST(PropertyBagSettingsTest, ValuesEqualToTheirDefaultRemoveTheKey)
{
    struct Case {
        const char *key;
        QVariant value;
        QVariant defaultValue;
    };
    // In DoubleAsFloat the double 0.1 is narrowed to float and then equals 0.1f; compared as
    // doubles the two would differ, 0.1 against 0.10000000149, and the key would stay. Text "194"
    // likewise equals 194.0f.
    const Case cases[] = {
        {"Float", of(194.5f), of(194.5f)},
        {"Int16", of(std::int16_t{-1}), of(std::int16_t{-1})},
        {"Color", of(std::uint32_t{0x8000000F}), of(std::uint32_t{0x8000000F})},
        {"Caption", of(QString()), of(QString())},
        {"Flag", of(false), of(false)},
        // Compared once converted to the default's type.
        {"DoubleAsFloat", of(0.1), of(0.1f)},
        {"TextAsFloat", of(QStringLiteral("194")), of(194.0f)},
        {"IntAsColor", of(255), of(std::uint32_t{255})},
        // Nothing to store: a reader gets the default anyway.
        {"Invalid", QVariant(), of(5.0f)},
        {"NullPixmap", of(QPixmap()), of(QPixmap())},
        {"NullPixmapNoDefault", of(QPixmap()), QVariant()},
        {"NullImage", of(QImage()), of(QImage())},
    };
    const QVariant before = of(QStringLiteral("something else"));
    IniFile ini;
    SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
    for (const Case &c : cases) {
        // A value that differs first, so that the key is removed and not merely left out.
        bag.write(QLatin1String(c.key), before, c.defaultValue);
        // Fatal, because a key that was never stored would make the checks for its removal pass
        // without proving it.
        ASSERT_TRUE(ini.writer().contains(QStringLiteral("Plot1/") + QLatin1String(c.key)))
            << c.key;
        bag.write(QLatin1String(c.key), c.value, c.defaultValue);
    }
    const auto settings = ini.reopened();
    const SettingsPropertyBag reader(*settings, QStringLiteral("Plot1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Looked up twice: in the writer's own values and in the file read afresh, so a removal
        // that does not reach the disk is noticed as well.
        EXPECT_FALSE(ini.writer().contains(QStringLiteral("Plot1/") + QLatin1String(c.key)));
        EXPECT_FALSE(settings->contains(QStringLiteral("Plot1/") + QLatin1String(c.key)));
        const QVariant read = reader.read(QLatin1String(c.key), c.defaultValue);
        // The default's type must survive too, even for NullPixmapNoDefault, where an invalid
        // variant goes in and comes out.
        EXPECT_EQ(read.metaType(), c.defaultValue.metaType());
        if (c.defaultValue.metaType() == QMetaType::fromType<QPixmap>())
            EXPECT_TRUE(read.value<QPixmap>().isNull()); // pixmaps have no equality
        else if (c.defaultValue.metaType() == QMetaType::fromType<QImage>())
            EXPECT_TRUE(read.value<QImage>().isNull());
        else
            EXPECT_EQ(read, c.defaultValue);
    }
}

TEST(PropertyBagSettingsTest, ValuesCloseToTheDefaultAreKept)
{
    struct Case {
        const char *key;
        QVariant value;
        QVariant defaultValue;
    };
    // The counterpart of the removals. NullOverPicture has to be stored although it holds no
    // picture: with the key left out, a reader would get the default picture back. With an invalid
    // default, as for Flag, there is nothing the value could equal.
    const Case cases[] = {
        {"Float", of(194.5f), of(194.0f)},
        {"Text", of(QStringLiteral("abc")), of(0.0f)}, // no float: stored as given
        {"Pixmap", of(QPixmap::fromImage(testImage())), of(QPixmap())},
        {"NullOverPicture", of(QPixmap()), of(QPixmap::fromImage(testImage()))},
        {"Flag", of(true), QVariant()},
    };
    IniFile ini;
    SettingsPropertyBag bag(ini.writer());
    for (const Case &c : cases) {
        bag.write(QLatin1String(c.key), c.value, c.defaultValue);
        EXPECT_TRUE(ini.writer().contains(QLatin1String(c.key))) << c.key;
    }
    // A null picture written over a default picture reads back as no picture.
    const auto settings = ini.reopened();
    // The default passed here is a real picture, so a null result can come just from the stored
    // entry.
    const QVariant read = SettingsPropertyBag(*settings).read(QStringLiteral("NullOverPicture"),
                                                              QPixmap::fromImage(testImage()));
    ASSERT_EQ(read.metaType(), QMetaType::fromType<QPixmap>());
    EXPECT_TRUE(read.value<QPixmap>().isNull());
}

// ---- SettingsPropertyBag: text of other writers ----------------------------------------------

TEST(PropertyBagSettingsTest, TextOfAnotherWriterConvertsToTheDefaultsType)
{
    const QTemporaryDir dir;
    const auto settings = handWritten(dir, "[Plot1]\n"
                                           "Float=194\n"
                                           "FloatExponent=-1.5e3\n"
                                           "Int16=-1\n"
                                           "Int16Blanks=  12  \n"
                                           "Color=2147483663\n"
                                           "ColorMax=4294967295\n"
                                           "FlagTrue=True\n"
                                           "FlagFalse=false\n"
                                           "FlagMinusOne=-1\n"
                                           "FlagZero=0\n"
                                           "Caption=Hello, world\n"
                                           "CaptionNumber=12\n"
                                           "Empty=\n");
    struct Case {
        const char *key;
        QVariant defaultValue;
        QVariant expected;
    };
    // QSettings splits an unquoted value at its commas, so Caption arrives as a list and has to be
    // joined to "Hello, world" again. 2147483663 and 4294967295 exceed a signed 32-bit integer but
    // fit the unsigned default. Empty text is a value for a string and no picture for a pixmap, so
    // in neither case does the default come back.
    const Case cases[] = {
        {"Float", of(0.0f), of(194.0f)},
        {"FloatExponent", of(0.0f), of(-1500.0f)},
        {"Int16", of(std::int16_t{0}), of(std::int16_t{-1})},
        {"Int16Blanks", of(std::int16_t{0}), of(std::int16_t{12})},
        {"Color", of(std::uint32_t{0}), of(std::uint32_t{0x8000000F})},
        {"ColorMax", of(std::uint32_t{0}), of(std::uint32_t{0xFFFFFFFF})},
        {"FlagTrue", of(false), of(true)},
        {"FlagFalse", of(true), of(false)},
        {"FlagMinusOne", of(false), of(true)},
        {"FlagZero", of(true), of(false)},
        {"Caption", of(QString()), of(QStringLiteral("Hello, world"))},
        {"CaptionNumber", of(QString()), of(QStringLiteral("12"))},
        {"Empty", of(QStringLiteral("default")), of(QString())},
        {"Empty", of(QPixmap::fromImage(testImage())), of(QPixmap())}, // no picture
    };
    const SettingsPropertyBag bag(*settings, QStringLiteral("Plot1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant read = bag.read(QLatin1String(c.key), c.defaultValue);
        ASSERT_EQ(read.metaType(), c.expected.metaType());
        if (c.expected.metaType() == QMetaType::fromType<QPixmap>())
            EXPECT_TRUE(read.value<QPixmap>().isNull());
        else
            EXPECT_EQ(read, c.expected);
    }
}

TEST(PropertyBagSettingsTest, TextThatIsNoValueOfTheDefaultsTypeReadsAsTheDefault)
{
    const QTemporaryDir dir;
    // 1e40 is beyond the largest float, about 3.4e38; 40000 is beyond the 32767 of a 16-bit
    // integer; 4294967296 is one more than 32 unsigned bits hold.
    const auto settings = handWritten(dir, "[Plot1]\n"
                                           "Float=abc\n"
                                           "FloatTooLarge=1e40\n"
                                           "FloatList=1, 2\n"
                                           "Int16TooLarge=40000\n"
                                           "Int16Fraction=194.5\n"
                                           "ColorNegative=-1\n"
                                           "ColorTooLarge=4294967296\n"
                                           "Flag=maybe\n"
                                           "Picture=not a picture\n"
                                           "Empty=\n");
    struct Case {
        const char *key;
        QVariant defaultValue;
    };
    // Nonzero defaults tell "returned the default" from "failed and gave 0". Flag is tried with
    // both defaults, as a conversion that always gave true, or always false, would pass with one
    // of them. Empty text, a valid string in the test above, is no number.
    const Case cases[] = {
        {"Float", of(7.5f)},
        {"FloatTooLarge", of(7.5f)},
        {"FloatList", of(7.5f)},
        {"Int16TooLarge", of(std::int16_t{3})},
        {"Int16Fraction", of(std::int16_t{3})},
        {"ColorNegative", of(std::uint32_t{0xFF})},
        {"ColorTooLarge", of(std::uint32_t{0xFF})},
        {"Flag", of(true)},
        {"Flag", of(false)},
        {"Empty", of(7.5f)},
        {"Empty", of(std::int16_t{3})},
    };
    const SettingsPropertyBag bag(*settings, QStringLiteral("Plot1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant read = bag.read(QLatin1String(c.key), c.defaultValue);
        EXPECT_EQ(read.metaType(), c.defaultValue.metaType());
        EXPECT_EQ(read, c.defaultValue);
    }
    const QPixmap picture = QPixmap::fromImage(testImage());
    const QVariant read = bag.read(QStringLiteral("Picture"), picture);
    ASSERT_EQ(read.metaType(), QMetaType::fromType<QPixmap>());
    // Pixmaps cannot be compared by content. An equal cache key shows that the result shares the
    // default's own data and was not encoded and decoded on the way.
    EXPECT_EQ(read.value<QPixmap>().cacheKey(), picture.cacheKey());
}

TEST(PropertyBagSettingsTest, NumbersStoredUnderAnotherTypeAreRangeChecked)
{
    // Values another part of the program put in the settings with their own types.
    QTemporaryDir dir;
    // Read through the same object it was written to, so the values keep their double and int
    // types and do not turn into text as they would in a file opened afresh.
    QSettings typed(dir.filePath(QStringLiteral("typed.ini")), QSettings::IniFormat);
    typed.setValue(QStringLiteral("Huge"), 1e300);
    typed.setValue(QStringLiteral("Wide"), 40000);
    typed.setValue(QStringLiteral("Whole"), 194.0);
    typed.setValue(QStringLiteral("Half"), 194.5);
    typed.setValue(QStringLiteral("Small"), 7);
    struct Case {
        const char *key;
        QVariant defaultValue;
        QVariant expected;
    };
    // A number has to fit the default's type exactly in range, and for integers have no fraction.
    // 40000 is refused as 16-bit but read as 32-bit unsigned; 194.0 becomes 194, while 194.5 is
    // neither rounded nor cut and gives the default 3.
    const Case cases[] = {
        {"Huge", of(std::int16_t{3}), of(std::int16_t{3})},
        {"Huge", of(std::int32_t{3}), of(std::int32_t{3})},
        {"Huge", of(7.5f), of(7.5f)}, // beyond the largest float
        {"Wide", of(std::int16_t{3}), of(std::int16_t{3})},
        {"Wide", of(std::uint32_t{3}), of(std::uint32_t{40000})},
        {"Whole", of(std::int16_t{3}), of(std::int16_t{194})},
        {"Half", of(std::int16_t{3}), of(std::int16_t{3})},
        {"Half", of(0.0f), of(194.5f)},
        {"Small", of(0.0f), of(7.0f)},
    };
    const SettingsPropertyBag bag(typed);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant read = bag.read(QLatin1String(c.key), c.defaultValue);
        EXPECT_EQ(read.metaType(), c.expected.metaType());
        EXPECT_EQ(read, c.expected);
    }
}

// ---- SettingsPropertyBag: groups -------------------------------------------------------------

TEST(PropertyBagSettingsTest, BagsUnderTwoGroupsDoNotSeeEachOther)
{
    IniFile ini;
    {
        SettingsPropertyBag first(ini.writer(), QStringLiteral("Plot1"));
        SettingsPropertyBag second(ini.writer(), QStringLiteral("Plot2"));
        first.write(QStringLiteral("Caption"), QStringLiteral("first"), QString());
        second.write(QStringLiteral("Caption"), QStringLiteral("second"), QString());
        first.write(QStringLiteral("Rows"), of(std::int16_t{12}), of(std::int16_t{0}));
        // Removing the second bag's key leaves the first's.
        second.write(QStringLiteral("Rows"), of(std::int16_t{0}), of(std::int16_t{0}));
    }
    const auto settings = ini.reopened();
    // The full list, which QSettings returns sorted, also shows that nothing was stored outside
    // the two groups and that Plot2/Rows is absent.
    EXPECT_EQ(settings->allKeys(),
              (QStringList{QStringLiteral("Plot1/Caption"), QStringLiteral("Plot1/Rows"),
                           QStringLiteral("Plot2/Caption")}));
    const SettingsPropertyBag first(*settings, QStringLiteral("Plot1"));
    const SettingsPropertyBag second(*settings, QStringLiteral("Plot2"));
    const SettingsPropertyBag top(*settings);
    EXPECT_EQ(first.read(QStringLiteral("Caption"), QString()), QStringLiteral("first"));
    EXPECT_EQ(second.read(QStringLiteral("Caption"), QString()), QStringLiteral("second"));
    EXPECT_EQ(first.read(QStringLiteral("Rows"), of(std::int16_t{0})), of(std::int16_t{12}));
    // A default of 5, unlike the 0 written or the 12 in the other group, shows that the value
    // comes from neither of them.
    EXPECT_EQ(second.read(QStringLiteral("Rows"), of(std::int16_t{5})), of(std::int16_t{5}));
    // A bag without a group does not search the groups, but reaches a value in one when the key
    // spells out the path.
    EXPECT_EQ(top.read(QStringLiteral("Caption"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(top.read(QStringLiteral("Plot1/Caption"), QString()), QStringLiteral("first"));
}

TEST(PropertyBagSettingsTest, KeysGoUnderTheSettingsCurrentGroupWhichStaysAsItWas)
{
    IniFile ini;
    ini.writer().beginGroup(QStringLiteral("Form"));
    SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
    bag.write(QStringLiteral("Caption"), QStringLiteral("Wafer"), QString());
    // If the bag left its own group open, the program's next setValue() would land under
    // Form/Plot1 instead of Form.
    EXPECT_EQ(ini.writer().group(), QStringLiteral("Form"));
    EXPECT_EQ(bag.read(QStringLiteral("Caption"), QString()), QStringLiteral("Wafer"));
    EXPECT_EQ(ini.writer().group(), QStringLiteral("Form"));
    // allKeys() lists keys relative to the current group, so the group is closed first to see the
    // whole path, Form/Plot1/Caption.
    ini.writer().endGroup();
    EXPECT_EQ(ini.writer().allKeys(), QStringList{QStringLiteral("Form/Plot1/Caption")});
}

TEST(PropertyBagSettingsTest, AnEmptyKeyIsIgnoredAndRemovesNothing)
{
    IniFile ini;
    SettingsPropertyBag bag(ini.writer(), QStringLiteral("Plot1"));
    bag.write(QStringLiteral("Caption"), QStringLiteral("Wafer"), QString());
    // QSettings::remove() with an empty key deletes the whole current group. Passed on from a bag
    // that has entered Plot1, this write would take Caption with it.
    bag.write(QString(), QString(), QString()); // equal to its default, yet removes no group
    bag.write(QString(), QStringLiteral("x"), QString());
    EXPECT_EQ(ini.writer().allKeys(), QStringList{QStringLiteral("Plot1/Caption")});
    EXPECT_EQ(bag.read(QString(), QStringLiteral("default")), QStringLiteral("default"));
}

// ---- MemoryPropertyBag -----------------------------------------------------------------------

TEST(PropertyBagMemoryTest, KeepsEveryValueInFirstWriteOrder)
{
    MemoryPropertyBag bag;
    // Rows is written twice, first 12 and at the end 0. The second write replaces the value in
    // place, so the key stays ahead of Caption and Flag.
    bag.write(QStringLiteral("Rows"), of(std::int16_t{12}), of(std::int16_t{0}));
    bag.write(QStringLiteral("Caption"), QStringLiteral("Wafer"), QString());
    bag.write(QStringLiteral("Flag"), of(false), of(false)); // kept although equal to default
    bag.write(QStringLiteral("Rows"), of(std::int16_t{0}), of(std::int16_t{0})); // keeps place

    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("Rows"), QStringLiteral("Caption"),
                                       QStringLiteral("Flag")}));
    EXPECT_TRUE(bag.contains(QStringLiteral("Flag")));
    // The defaults given here differ from the stored values, 7 against 0 and true against false,
    // so a bag that had dropped values equal to their default would be found out.
    EXPECT_EQ(bag.read(QStringLiteral("Rows"), of(std::int16_t{7})), of(std::int16_t{0}));
    EXPECT_EQ(bag.read(QStringLiteral("Caption"), QString()), QStringLiteral("Wafer"));
    EXPECT_EQ(bag.read(QStringLiteral("Flag"), of(true)), of(false));
}

TEST(PropertyBagMemoryTest, MissingKeysReadAsTheDefault)
{
    MemoryPropertyBag bag;
    bag.write(QStringLiteral("Rows"), of(std::int16_t{12}), of(std::int16_t{0}));
    EXPECT_FALSE(bag.contains(QStringLiteral("Cols")));
    EXPECT_EQ(bag.read(QStringLiteral("Cols"), of(std::int16_t{9})), of(std::int16_t{9}));
    EXPECT_EQ(bag.read(QStringLiteral("rows"), 1.5f), of(1.5f)); // keys are case-sensitive
    EXPECT_FALSE(bag.read(QStringLiteral("Cols"), QVariant()).isValid());
    // Reading missing keys, or one in another case, has not added them to the bag.
    EXPECT_EQ(bag.keys(), QStringList{QStringLiteral("Rows")});
}

} // namespace
