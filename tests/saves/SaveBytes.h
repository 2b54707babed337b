#pragma once

#include <bson/bson.h>

#include <string>
#include <vector>

// Helpers for tests that build save bytes by hand or look inside the bytes the writer made.

// A document under construction, destroyed with its scope.
class TestDocument
{
public:
    TestDocument() { bson_init(&document); }
    ~TestDocument() { bson_destroy(&document); }
    TestDocument(const TestDocument&) = delete;
    TestDocument& operator=(const TestDocument&) = delete;
    bson_t* get() { return &document; }
    std::vector<unsigned char> Bytes() const;

private:
    bson_t document;
};

struct ContainerHeader
{
    int version = 91;
    int cell = 4;
    int cellWidth = 1;
    int cellHeight = 1;
    long long claimedLength = -1; // the document's real length when negative
};

std::vector<char> Compress(const std::vector<unsigned char>& bytes);
// A current-format container: the header, then the compressed bytes.
std::vector<char> Container(const std::vector<unsigned char>& document, const ContainerHeader& header = {});
// The document inside an encoded save.
std::vector<unsigned char> DocumentOf(const std::vector<char>& save);
// The names of the document's top-level elements, in stored order.
std::vector<std::string> KeysOf(const std::vector<unsigned char>& document);
// The bytes of a top-level binary element; empty when it is absent.
std::vector<unsigned char> BlockOf(const std::vector<unsigned char>& document, const char* key);
void AppendBlock(bson_t* document, const char* key, const std::vector<unsigned char>& bytes);
