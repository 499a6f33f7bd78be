// Fuzzes the binary data-file reader and the load behind SetDataFile.
//
// Input: one byte of flags (bit 0: keep the plot limits, bit 1: start from the sample data
// set), the site count as a little-endian single, then the file's bytes.

#include <QuorvelPlots/data_exchange.h>
#include <QuorvelPlots/numeric.h>
#include <QuorvelPlots/sample_data.h>
#include <QuorvelPlots/wafer.h>
#include <QuorvelPlots/wafer_statistics.h>

#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t HeaderSize = 5;

// A file of this process for the data under test, removed when the run is over.
class ScratchFile {
public:
    ScratchFile(const std::uint8_t *data, std::size_t size)
        : m_path((std::filesystem::temp_directory_path() /
                  ("quorvel-fuzz-data-" + std::to_string(getpid()) + ".dat"))
                     .string())
    {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    ~ScratchFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

float littleEndianSingle(const std::uint8_t *bytes)
{
    std::uint32_t bits = 0;
    for (int b = 3; b >= 0; --b)
        bits = (bits << 8) | bytes[b];
    return std::bit_cast<float>(bits);
}

// The blocks as read directly, for any count the data set accepts.
void readBlocks(const std::string &path, float nops)
{
    try {
        const std::int32_t n = quorvel::wafer::siteCountFor(nops);
        const quorvel::DataFileBlocks blocks = quorvel::readDataFileBlocks(path, n);
        const auto count = static_cast<std::size_t>(n);
        if (blocks.x.size() != count || blocks.y.size() != count || blocks.z.size() != count)
            std::abort();
    } catch (const quorvel::QuorvelError &) {
    }
}

// A data set as a newly placed control has it: a 200 mm wafer, 194 mm tested.
quorvel::wafer placedDataSet()
{
    quorvel::wafer data;
    data.WafDiam = 200.0f;
    data.WaferOrigRad = 100.0f;
    data.test_diam = 194.0f;
    data.flat_ratio = 0.98f;
    return data;
}

// The load into a data set, then what a control computes from it.
void loadIntoDataSet(const std::string &path, float nops, std::uint8_t flags)
{
    quorvel::wafer data = placedDataSet();
    if ((flags & 2) != 0) {
        const quorvel::SiteArrays sample = quorvel::sampleWaferData();
        quorvel::FillWaferData(quorvel::FlagFalse, data, sample.x, sample.y, sample.z);
    }
    const float before = data.GetNop();
    const quorvel::Flag keep = (flags & 1) != 0 ? quorvel::FlagTrue : quorvel::FlagFalse;
    const std::int16_t result = quorvel::ReadWaferDataFile(keep, data, path, nops);
    if (result == quorvel::LoadFailed) {
        if (data.GetNop() != before) // a failed load keeps the data set
            std::abort();
        return;
    }
    if (result != quorvel::LoadOk)
        std::abort();
    try {
        quorvel::statisticsOf(data);
        data.Interpolation(0.0f, 0.0f);
        data.Interpolation(20.0f, -3.5f);
    } catch (const quorvel::QuorvelError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < HeaderSize)
        return 0;
    const std::uint8_t flags = data[0];
    const float nops = littleEndianSingle(data + 1);
    const ScratchFile file(data + HeaderSize, size - HeaderSize);
    readBlocks(file.path(), nops);
    loadIntoDataSet(file.path(), nops, flags);
    return 0;
}
