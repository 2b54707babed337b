#pragma once

#include "client/SaveFile.h"
#include "client/requests/RequestListener.h"
#include "ui/Activity.h"

#include <memory>
#include <string>

class FileSavedCallback;
class ImageBuffer;

namespace ui {
class Textbox;
}

// The window that names the current simulation and writes it as a save file into "Saves", asking before it
// replaces a file. It shows a rendered thumbnail of the save while the user types. Open it with new; it shows
// itself and deletes itself when done, having handed the written record to its callback.
class LocalSaveActivity : public WindowActivity, public RequestListener
{
public:
    static constexpr int WindowWidth = 220;
    static constexpr int WindowHeight = 200;
    static constexpr const char* SaveFolder = "Saves";

    // The record holds the save to write and, when the simulation came from a file, that file's title and path.
    LocalSaveActivity(SaveFile record, std::unique_ptr<FileSavedCallback> callback);
    ~LocalSaveActivity() override;

    void HandlePaint() override;
    // Writes under the name in the box, asking first when such a file exists.
    virtual void Save();
    void OnRequestDone(void* result, int identifier) override;
    void WriteSave(const std::string& path);

    ui::Textbox* FilenameBox() const { return filenameBox; }
    const ImageBuffer* Thumbnail() const { return thumbnail.get(); }
    const SaveFile& Record() const { return saveFile; }

private:
    class CancelAction;
    class SaveAction;

    SaveFile saveFile;
    std::unique_ptr<ImageBuffer> thumbnail;
    ui::Textbox* filenameBox = nullptr;
    std::unique_ptr<FileSavedCallback> callback;
};
