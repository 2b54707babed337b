#pragma once

#include "game/brushes/DrawingBrush.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// A brush drawn by the player in a file: a headerless square of side x side bytes, row by row from the top, where
// 128 and above mark a covered cell. At the bitmap's own size the mask is the bitmap; at any other size it is
// resampled.
class BitmapBrush : public DrawingBrush
{
public:
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    // 0 or a value from 128 to 255 per cell. An even side gains an empty last row and column, so that the brush
    // has a centre cell.
    std::vector<unsigned char> bitmap;

    // bytes holds side x side cells.
    BitmapBrush(std::span<const unsigned char> bytes, int side);
    ~BitmapBrush() override = default;

    void BuildMask() override;
};

// The extension of brush files in the brush folder.
inline constexpr const char* BrushFileExtension = ".kvr";
inline constexpr const char* BrushFolder = "Brushes";

// The brush in the file, or null (after saying why on standard output) when it is empty, unreadable or not square.
std::unique_ptr<BitmapBrush> LoadBitmapBrush(const std::string& path);

// The brushes the player chooses from, in order: ellipse, rectangle and triangle of radius 4, then one per readable
// brush file of the list.
std::vector<std::unique_ptr<DrawingBrush>> MakeBrushList(const std::vector<std::string>& brushFiles);

// The paths of the brush files in the brush folder, in the order the directory listing gives.
std::vector<std::string> ListBrushFiles();
