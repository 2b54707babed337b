#pragma once

#include <memory>
#include <string>

class GameSave;
class ThumbImage;

// A local save or stamp file: its path, the name shown for it, and once read its simulation and thumbnail, or the
// reason it could not be read. Copies own copies of the content and the preview.
class SaveFile
{
public:
    // The title starts as the whole path.
    explicit SaveFile(std::string path);
    SaveFile(const SaveFile& other);
    SaveFile& operator=(const SaveFile& other);
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&& other) noexcept;
    virtual ~SaveFile();

    std::string GetFilePath() const { return filePath; }
    void SetFilePath(std::string path) { filePath = std::move(path); }
    std::string GetTitle() const { return title; }
    void SetTitle(std::string text) { title = std::move(text); }
    // Empty when the file was read.
    std::string GetLoadError() const { return loadError; }
    void SetLoadError(std::string text) { loadError = std::move(text); }

    // The file keeps ownership of its content and preview.
    GameSave* GetContent() const { return content.get(); }
    void SetContent(std::unique_ptr<GameSave> save);
    ThumbImage* GetPreview() const { return preview.get(); }
    void SetPreview(std::unique_ptr<ThumbImage> image);

private:
    std::unique_ptr<ThumbImage> preview;
    std::unique_ptr<GameSave> content;
    std::string filePath;
    std::string title;
    std::string loadError;
};
