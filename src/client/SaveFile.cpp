/*
 * Implements copying, moving and replacing the simulation and thumbnail that a local save file
 * owns.
 */
#include "client/SaveFile.h"

#include "graphics/ThumbImage.h"
#include "saves/GameSave.h"

// Members are initialised in declaration order, filePath before title. The title must copy
// filePath, as path has already been moved from.
SaveFile::SaveFile(std::string path) : filePath(std::move(path)), title(filePath) {}

SaveFile::SaveFile(const SaveFile& other)
    : preview(other.preview ? std::make_unique<ThumbImage>(*other.preview) : nullptr),
      content(other.content ? std::make_unique<GameSave>(*other.content) : nullptr), filePath(other.filePath),
      title(other.title), loadError(other.loadError)
{}

SaveFile& SaveFile::operator=(const SaveFile& other)
{
    if (this != &other) {
        preview = other.preview ? std::make_unique<ThumbImage>(*other.preview) : nullptr;
        content = other.content ? std::make_unique<GameSave>(*other.content) : nullptr;
        filePath = other.filePath;
        title = other.title;
        loadError = other.loadError;
    }
    return *this;
}

// Defaulted here because destroying the unique_ptr members needs the full GameSave and ThumbImage
// types, which the header only declares.
SaveFile::SaveFile(SaveFile&& other) noexcept = default;
SaveFile& SaveFile::operator=(SaveFile&& other) noexcept = default;
SaveFile::~SaveFile() = default;

void SaveFile::SetContent(std::unique_ptr<GameSave> save)
{
    // Frees the previous content, so pointers from an earlier GetContent become invalid.
    content = std::move(save);
}

void SaveFile::SetPreview(std::unique_ptr<ThumbImage> image)
{
    preview = std::move(image);
}
