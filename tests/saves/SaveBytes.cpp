/*
 * Builds encoded saves for the tests and takes them apart again, with libbson for the document and
 * libbz2 for the stream around it. Container puts a 12-byte header before the compressed document;
 * DocumentOf undoes that, and BlockOf or KeysOf can then look into the bytes it returns. A stream
 * or document that cannot be opened raises std::runtime_error.
 */
#include "saves/SaveBytes.h"

#include <bzlib.h>

#include <cstring>
#include <stdexcept>

std::vector<unsigned char> TestDocument::Bytes() const
{
    const uint8_t* data = bson_get_data(&document);
    return std::vector<unsigned char>(data, data + document.len);
}

std::vector<char> Compress(const std::vector<unsigned char>& bytes)
{
    // At worst libbz2 needs the input size plus one percent and 600 bytes, so this is enough room.
    // The length goes in as the capacity and comes back as the size used.
    std::vector<char> out(bytes.size() * 2 + 600);
    unsigned length = static_cast<unsigned>(out.size());
    std::vector<char> source(bytes.begin(), bytes.end());
    if (BZ2_bzBuffToBuffCompress(out.data(), &length, source.data(), static_cast<unsigned>(source.size()), 9, 0, 0) !=
        BZ_OK)
        throw std::runtime_error("compression failed");
    out.resize(length);
    return out;
}

std::vector<char> Container(const std::vector<unsigned char>& document, const ContainerHeader& header)
{
    const unsigned long long claimed = header.claimedLength < 0 ? document.size() : header.claimedLength;
    std::vector<char> out = {'K',
                             'V',
                             'X',
                             '1',
                             static_cast<char>(header.version),
                             static_cast<char>(header.cell),
                             static_cast<char>(header.cellWidth),
                             static_cast<char>(header.cellHeight)};
    // Lowest byte first: a claim of 5000, or 0x1388, is stored as 0x88 0x13 0x00 0x00.
    for (int b = 0; b < 4; b++)
        out.push_back(static_cast<char>((claimed >> (8 * b)) & 0xFF));
    const std::vector<char> compressed = Compress(document);
    out.insert(out.end(), compressed.begin(), compressed.end());
    return out;
}

std::vector<unsigned char> DocumentOf(const std::vector<char>& save)
{
    // The casts keep a byte above 0x7F from being sign-extended over the higher ones.
    unsigned length = static_cast<unsigned char>(save.at(8)) | (static_cast<unsigned char>(save.at(9)) << 8) |
                      (static_cast<unsigned char>(save.at(10)) << 16) | (static_cast<unsigned char>(save.at(11)) << 24);
    std::vector<char> out(length);
    std::vector<char> source(save.begin() + 12, save.end());
    // A claim larger than the document is fine, as length comes back as the real size; a smaller
    // one fails.
    if (BZ2_bzBuffToBuffDecompress(out.data(), &length, source.data(), static_cast<unsigned>(source.size()), 0, 0) !=
        BZ_OK)
        throw std::runtime_error("decompression failed");
    return std::vector<unsigned char>(out.begin(), out.begin() + length);
}

std::vector<std::string> KeysOf(const std::vector<unsigned char>& document)
{
    std::vector<std::string> keys;
    bson_iter_t iterator;
    if (!bson_iter_init_from_data(&iterator, document.data(), document.size()))
        throw std::runtime_error("not a document");
    while (bson_iter_next(&iterator))
        keys.emplace_back(bson_iter_key(&iterator));
    return keys;
}

std::vector<unsigned char> BlockOf(const std::vector<unsigned char>& document, const char* key)
{
    bson_iter_t iterator;
    if (!bson_iter_init_from_data(&iterator, document.data(), document.size()))
        throw std::runtime_error("not a document");
    while (bson_iter_next(&iterator)) {
        // An element of the same name but another type is passed over.
        if (std::strcmp(bson_iter_key(&iterator), key) != 0 || bson_iter_type(&iterator) != BSON_TYPE_BINARY)
            continue;
        bson_subtype_t subtype;
        uint32_t length = 0;
        const uint8_t* data = nullptr;
        bson_iter_binary(&iterator, &subtype, &length, &data);
        return std::vector<unsigned char>(data, data + length);
    }
    return {};
}

void AppendBlock(bson_t* document, const char* key, const std::vector<unsigned char>& bytes)
{
    // 0x80 is the subtype the reader accepts for its data blocks; -1 lets libbson measure the key.
    bson_append_binary(document, key, -1, static_cast<bson_subtype_t>(0x80), bytes.data(),
                       static_cast<uint32_t>(bytes.size()));
}
