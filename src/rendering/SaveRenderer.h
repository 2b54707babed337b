#pragma once

#include "base/Singleton.h"

#include <memory>
#include <mutex>

class Canvas;
class GameSave;
class ImageBuffer;
class Renderer;
class Simulation;

// Draws saves into pictures: thumbnails, previews of online saves, the paste preview. It keeps a simulation, canvas
// and renderer of its own, so a render never touches the game's. The game and the request broker's worker both call
// it; one render runs at a time.
class SaveRenderer : public Singleton<SaveRenderer>
{
public:
    ~SaveRenderer() override;

    // A picture of 4 x the save's cell size, or null when the simulation refuses the save. A packed save that does
    // not decode throws ParseException; the save is left as it was either way.
    std::unique_ptr<ImageBuffer> RenderSave(const GameSave* save, bool decorations, bool fire);
    // The same from container bytes; bytes that do not decode give a 64 x 64 picture of an "x".
    std::unique_ptr<ImageBuffer> RenderSaveData(const char* data, int length, bool decorations, bool fire);

private:
    friend class Singleton<SaveRenderer>;
    SaveRenderer();

    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Simulation> simulation;
    std::unique_ptr<Renderer> renderer;
    std::mutex renderLock;
};
