// Every layout value of the farm scenes: the field's geometry, the camera's limits, the pictures of the
// territories and their overlays, sizes, drawing layers and orders, and delays (the heads-up display's are in
// game/Layouts/UI/HudLayout.h). World units on the field (one cell is 1.875).
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace Orvelle::Layouts::Farm
{

struct FarmLayout
{
    // The grid: cell (0, 0) is centred at the origin, columns go right and rows go down.
    static constexpr float CellSize = 1.875f;
    static constexpr float TopOffset = CellSize / 2.0f; // world y of the top edge of row 0
    static constexpr int Columns = 3;
    static constexpr int Rows = 10;
    static constexpr float FieldLeft = -CellSize / 2.0f;
    static constexpr float FieldRight = FieldLeft + CellSize * Columns;
    static constexpr float FieldBottom = TopOffset - CellSize * Rows;

    // The camera: half the visible height at the design resolution, and the heights the view may reach
    // (room above the top row for the bars and the task board, which end 345 of the 1280 reference pixels,
    // about 3 world units, below the top of the screen; room below the bottom row for the buttons).
    static constexpr float CameraSize = 5.6f;
    static constexpr float CameraX = CellSize; // the middle column
    static constexpr float ViewTop = TopOffset + 3.05f;
    static constexpr float ViewBottom = FieldBottom - 1.8f;

    // Drawing layers, back to front, and orders inside the field's layer.
    static constexpr const char* BackgroundLayer = "Background";
    static constexpr const char* FieldLayer = "Field";
    static constexpr const char* FrontLayer = "Front";
    static constexpr int GroundOrder = 0;
    static constexpr int PictureOrder = 1;
    static constexpr int FenceOrder = 3;
    static constexpr int LabelOrder = 6;
    static constexpr int OverlayOrder = 20;

    // Fences.
    static constexpr float FenceThickness = 0.22f;

    // Overlays over a cell.
    static constexpr float ArrowHeight = 1.1f;
    static constexpr float ArrowWidth = 0.55f;
    static constexpr float ArrowRise = 0.95f;    // above the cell's centre
    static constexpr float ArrowCooldown = 4.0f; // seconds the guide arrow stays
    static constexpr float ArrowBob = 0.15f;     // how far it bobs
    static constexpr float BadgeY = -0.5f;
    static constexpr float BadgeWidth = 1.6f; // the plate keeps its picture's 2:1 shape
    static constexpr float BadgeHeight = 0.8f;
    static constexpr float BadgeTextSize = 0.26f;     // largest size of the chapter label
    static constexpr float BadgeTextX = 0.28f;        // the label's centre, right of the lock
    static constexpr float BadgeTextRoom = 0.8f;      // the plate's width right of the lock
    static constexpr float TextMeasureScale = 128.0f; // pixels per world unit when a label is measured
    static constexpr float CountdownY = -0.55f;
    static constexpr float CountdownWidth = 1.35f;
    static constexpr float CountdownHeight = 0.56f;
    static constexpr float CountdownTextSize = 0.27f; // largest size of the timer
    static constexpr float CountdownTextX = 0.2f;     // the timer's centre, right of the clock
    static constexpr float CountdownTextRoom = 0.78f; // the plate's width right of the clock
    static constexpr float SkipSize = 0.5f;
    static constexpr float LevelPlateSize = 0.46f;
    static constexpr float LevelTextSize = 0.26f;
    static constexpr float LevelX = 0.62f; // the level plate sits at the cell's upper right
    static constexpr float LevelY = 0.62f;
    static constexpr int LevelBands = 3; // pictures for levels 1-4, 5-9 and 10 on

    // The pen: waiting animals stand at the markers, the merged one appears at the spawn point.
    static constexpr float PenMarkerOffset = 0.52f;
    static constexpr float PenMarkerSize = 0.45f;

    // The cave's frame rate and overlay.
    static constexpr float CaveFrameRate = 3.0f;
    static constexpr float CaveAdIconSize = 0.36f;

    // Produce lying on a cell: scatter half-width, flight into a repository.
    static constexpr float ResourceScatter = 0.6f;
    static constexpr float ResourceFlight = 0.2f;
    static constexpr float ResourceRadius = 0.22f;

    // The change effect when a cell changes its kind.
    static constexpr float EffectSeconds = 0.6f;
    static constexpr float EffectGrowth = 1.35f;

    // The hint bubble.
    static constexpr float HintY = 190.0f;
    static constexpr float HintDelay = 3.0f;
    static constexpr float HintFade = 0.6f;

    // Picture names.
    static std::string Forest(int index) { return "field/forest" + std::to_string(index); }
    static std::string Stage(const std::string& kind, int band, int stage)
    {
        return "field/" + kind + "_b" + std::to_string(band) + "_s" + std::to_string(stage);
    }
    static std::string Ground(int band) { return "field/ground_b" + std::to_string(band); }
};

} // namespace Orvelle::Layouts::Farm
