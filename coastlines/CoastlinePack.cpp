// Packs the coastlines of a GSHHG binned file (netCDF, as the gmt-gshhg packages carry it) into
// the compact file the map draws its offline base from. The binned layout cuts the world into
// square bins; each bin lists its segments, each segment its points as 16-bit offsets from the
// bin's south-west corner. Segments of the shore between land and sea are kept (level 1); of
// Antarctica only its ice front. The output, little-endian: the eight bytes "BRCOAST1", the
// number of lines (uint32), then each line as its number of points (uint32) and the points as
// (longitude, latitude) float32 pairs in degrees.
//   coastline-pack BINNED.nc OUT
#include <netcdf.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little, "the file is written as the machine holds it");

class File {
public:
    explicit File(const char* path)
    {
        check(nc_open(path, NC_NOWRITE, &m_id), path);
    }
    ~File() { nc_close(m_id); }

    template<typename Value>
    std::vector<Value> read(const char* name) const
    {
        int variable = 0;
        check(nc_inq_varid(m_id, name, &variable), name);
        int dimensions = 0;
        int ids[NC_MAX_VAR_DIMS];
        check(nc_inq_var(m_id, variable, nullptr, nullptr, &dimensions, ids, nullptr), name);
        size_t length = 1;
        for (int d = 0; d < dimensions; ++d) {
            size_t size = 0;
            check(nc_inq_dimlen(m_id, ids[d], &size), name);
            length *= size;
        }
        std::vector<Value> values(length);
        if constexpr (sizeof(Value) == 1)
            check(nc_get_var_schar(m_id, variable, reinterpret_cast<signed char*>(values.data())), name);
        else if constexpr (sizeof(Value) == 2)
            check(nc_get_var_short(m_id, variable, values.data()), name);
        else
            check(nc_get_var_int(m_id, variable, values.data()), name);
        return values;
    }

private:
    static void check(int status, const char* what)
    {
        if (status != NC_NOERR)
            throw std::runtime_error(std::string(what) + ": " + nc_strerror(status));
    }

    int m_id = 0;
};

template<typename Value>
void put(std::ofstream& out, Value value)
{
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BINNED.nc OUT\n", argv[0]);
        return 2;
    }
    try {
        const File file(argv[1]);
        const int binMinutes = file.read<int32_t>("Bin_size_in_minutes").at(0);
        const int columns = file.read<int32_t>("N_bins_in_360_longitude_range").at(0);
        const auto firstSegment = file.read<int32_t>("Id_of_first_segment_in_a_bin");
        const auto segmentsInBin = file.read<int16_t>("N_segments_in_a_bin");
        const auto segmentInfo = file.read<int32_t>("Embedded_npts_levels_exit_entry_for_a_segment");
        const auto firstPoint = file.read<int32_t>("Id_of_first_point_in_a_segment");
        const auto antarctic = file.read<int8_t>("Embedded_ANT_flag");
        const auto dx = file.read<int16_t>("Relative_longitude_from_SW_corner_of_bin");
        const auto dy = file.read<int16_t>("Relative_latitude_from_SW_corner_of_bin");
        const double binDegrees = binMinutes / 60.0;
        const double scale = binDegrees / 65535.0;

        std::vector<std::vector<float>> lines;
        for (size_t bin = 0; bin < firstSegment.size(); ++bin) {
            const double west = double(bin % size_t(columns)) * binDegrees;
            const double south = 90 - double(bin / size_t(columns) + 1) * binDegrees;
            for (int s = 0; s < uint16_t(segmentsInBin.at(bin)); ++s) {
                const size_t segment = size_t(firstSegment.at(bin)) + size_t(s);
                const uint32_t info = uint32_t(segmentInfo.at(segment));
                const uint32_t points = info >> 9;
                const uint32_t level = (info >> 6) & 7;
                if (level != 1 || antarctic.at(segment) == 2 || points < 2)
                    continue;
                std::vector<float> line;
                line.reserve(points * 2);
                for (uint32_t p = 0; p < points; ++p) {
                    const size_t at = size_t(firstPoint.at(segment)) + p;
                    double longitude = west + uint16_t(dx.at(at)) * scale;
                    if (longitude > 180)
                        longitude -= 360;
                    line.push_back(float(longitude));
                    line.push_back(float(south + uint16_t(dy.at(at)) * scale));
                }
                lines.push_back(std::move(line));
            }
        }
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write("BRCOAST1", 8);
        put(out, uint32_t(lines.size()));
        for (const std::vector<float>& line : lines) {
            put(out, uint32_t(line.size() / 2));
            out.write(reinterpret_cast<const char*>(line.data()), std::streamsize(line.size() * sizeof(float)));
        }
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "coastline-pack: %s\n", error.what());
        return 1;
    }
    return 0;
}
