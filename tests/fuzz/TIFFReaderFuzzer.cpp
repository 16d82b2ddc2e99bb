// Walks arbitrary bytes as EXIF data: the header search, directories, texts, numbers, the maker
// note and the EXIF offset text. Every read must stay inside the data.
#include "BrimstowKit/Shots/CreativeLook.h"
#include "BrimstowKit/Shots/TIFFReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)kit::CreativeLook::parse(bytes);
    (void)kit::TIFFReader::offsetTimeOriginal(bytes);
    if (const auto reader = kit::TIFFReader::locate(bytes)) {
        // Every entry of the first directory and of the EXIF directory, read every way.
        for (const auto& directory : {reader->firstDirectory(), reader->exifDirectory()}) {
            if (!directory)
                continue;
            for (const auto& [tag, entry] : *directory) {
                (void)reader->text(entry);
                (void)reader->number(entry);
                if (const auto offset = reader->uint32(entry.field))
                    (void)reader->directory(*offset);
            }
        }
    }
    return 0;
}
