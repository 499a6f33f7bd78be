// Fuzzes the stored properties: a damaged settings file read by the controls.
//
// Input: an INI file. The first control class (in the factory's order) whose name is a group of
// the file ("[Plot2D]") reads its properties from that group, as a host restores a placed
// control; then writes them and reads them back into a second control, which must end up with
// the same properties.

#include "support/test_host.h"
#include <QuorvelPlots/control_factory.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/plot_control.h>
#include <QuorvelPlots/property_bag.h>

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A settings file of this process holding the input, removed when the run is over. Each run
// gets a name of its own: QSettings caches what it read per file name.
class ScratchSettings {
public:
    ScratchSettings(const std::uint8_t *data, std::size_t size, std::uint64_t run)
        : m_path(QString::fromStdString(
              (std::filesystem::temp_directory_path() /
               ("quorvel-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(run) + ".ini"))
                  .string()))
    {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    ~ScratchSettings() { QFile::remove(m_path); }
    ScratchSettings(const ScratchSettings &) = delete;
    ScratchSettings &operator=(const ScratchSettings &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

std::unique_ptr<quorvel::PlotControl> placedControl(const QString &className)
{
    std::unique_ptr<quorvel::PlotControl> control = quorvel::createControl(className);
    control->setHostServices(std::make_shared<quorvel::test::TestHost>());
    control->InitProperties();
    return control;
}

// Equal values; NaN equals NaN, and pictures, which QVariant cannot compare, compare by pixels.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == QMetaType::fromType<QPixmap>() && b.metaType() == a.metaType())
        return a.value<QPixmap>().toImage() == b.value<QPixmap>().toImage();
    if (a.metaType() == QMetaType::fromType<float>() && b.metaType() == a.metaType() &&
        std::isnan(a.toFloat()) && std::isnan(b.toFloat()))
        return true;
    return a == b;
}

// The first key whose value differs between the bags, printed; true when there is none.
bool sameBags(const quorvel::MemoryPropertyBag &a, const quorvel::MemoryPropertyBag &b)
{
    if (a.keys() != b.keys()) {
        std::fprintf(stderr, "the keys differ: %s / %s\n", qPrintable(a.keys().join(u' ')),
                     qPrintable(b.keys().join(u' ')));
        return false;
    }
    for (const QString &key : a.keys()) {
        const QVariant first = a.read(key, {});
        const QVariant second = b.read(key, {});
        if (!sameValue(first, second)) {
            QString firstText;
            QString secondText;
            QDebug(&firstText) << first;
            QDebug(&secondText) << second;
            std::fprintf(stderr, "%s reads back as %s, written as %s\n", qPrintable(key),
                         qPrintable(secondText), qPrintable(firstText));
            return false;
        }
    }
    return true;
}

// Reads the group of the file, then checks that what the control writes reads back the same.
void restore(QSettings &settings, const QString &className)
{
    const std::unique_ptr<quorvel::PlotControl> control = placedControl(className);
    quorvel::SettingsPropertyBag stored(settings, className);
    try {
        control->ReadProperties(stored);
    } catch (const quorvel::QuorvelError &) {
        return; // a value the control refuses is an expected result
    }
    quorvel::MemoryPropertyBag written;
    control->WriteProperties(written);
    control->WriteProperties(stored);

    const std::unique_ptr<quorvel::PlotControl> copy = placedControl(className);
    copy->ReadProperties(written);
    quorvel::MemoryPropertyBag rewritten;
    copy->WriteProperties(rewritten);
    if (!sameBags(written, rewritten))
        std::abort();
}

// The value of a hex digit, or -1.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// True when a character that could help spell "@Variant(": a letter, '@' or '('.
bool spellsMarker(unsigned c)
{
    return c == '@' || c == '(' || (c < 128 && std::isalpha(static_cast<int>(c)) != 0);
}

// True when the hex ("x41") or octal ("101") escape at text[at], just after the backslash,
// may stand for such a character. Every prefix of the digits counts, whatever number of
// digits the reader takes.
bool escapeMaySpellMarker(std::string_view text, std::size_t at)
{
    const bool hex = text[at] == 'x';
    const unsigned base = hex ? 16 : 8;
    unsigned value = 0;
    for (std::size_t i = hex ? at + 1 : at; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base || value >= 0x10000U)
            return false;
        value = value * base + static_cast<unsigned>(digit);
        if (spellsMarker(value))
            return true;
    }
    return false;
}

// True when Qt's INI reader could see a "@Variant(" or "@DateTime(" value in the text. Qt
// decodes those with QDataStream, which believes the sizes inside the blob and allocates what
// they claim before this library sees any value; the controls never write that form. Escapes
// that spell a letter, '@' or '(', quotes and line continuations, which could assemble the
// marker, count as well.
bool mayHoldStreamedVariant(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            continue;
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == '\n' || text[i + 1] == '\r')
                return true;
            if (escapeMaySpellMarker(text, i + 1))
                return true;
        }
        plain.push_back(text[i]);
    }
    return plain.find("Variant(") != std::string::npos ||
           plain.find("DateTime(") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Controls are widgets: one application for the whole run. It is never destroyed: its
    // destructor among the exit handlers, after Qt's own globals are gone, would crash.
    static int argc = 1;
    static char name[] = "fuzz_properties";
    static char *argv[] = {name, nullptr};
    static const QApplication *const app = new QApplication(argc, argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (mayHoldStreamedVariant({reinterpret_cast<const char *>(data), size}))
        return 0;
    static std::uint64_t runs = 0;
    const ScratchSettings file(data, size, ++runs);
    QSettings settings(file.path(), QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    // One control per input keeps the runs short: the first class the file has a group for.
    for (const QString &className : quorvel::controlClassNames()) {
        if (groups.contains(className)) {
            restore(settings, className);
            break;
        }
    }
    return 0;
}
