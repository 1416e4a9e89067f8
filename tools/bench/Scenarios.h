#pragma once

#include "Common.h"
#include "engine/storage/FileIo.h"

/// What the game is put through. Each runs in a process of its own, and prints what only it can see.
namespace zelvor {

/// The largest window that the art is made for, which is the one that costs most.
inline constexpr float kLargeZoom = 2;

void printFigure(const char* name, double value);

/// Launches as the desktop host does, and prints a line once the menu has been shown. Then it prints
/// play_animation_wait_ms.
void showFirstFrame(const Path& saves);
/// Prints frame_ratio and logic_share.
void timeFrames(const Path& saves);
/// Prints cpu_frame_ratio: the same, where drawing costs nothing but the processor's work, and each frame
/// counts only the processor time of the thread that makes it.
void timeFramesOnTheProcessor(const Path& saves);
/// Prints select_build_frames.
void timeLevelScreens(const Path& saves);
/// Goes round every screen a thousand times over, and prints memory_growth_mb.
void tourScenes(const Path& saves);

}  // namespace zelvor
