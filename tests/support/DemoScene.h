#pragma once

// The canvas demo: every control, a scrolling list, a looping tween sequence and a tile dragged
// onto a spot between two colliders, in a scene called "Demo". A test fixture, not a game screen.
//
// Canvas units (1080 x 1920, y up, origin at the centre) of the places tests look at:
//   Background #F4F6FB everywhere nothing else is; Title text at y 880;
//   PlayButton #3D7BFD 600 x 132 at (0, 700); Status text at (0, 560);
//   Covered button under a Blocker at (380, 560); Locked/Button (group not interactable) at (-380, 560);
//   Slider at (0, 440), 0..100, value 50; Toggle at (-380, 300); NameField at (100, 300); Coin at (420, 300);
//   List (900 x 500) at (0, -50) with 20 rows "Row#i"; Pulse at (-400, -420);
//   Tile #3D7BFD at (-300, -760) and Spot #E3ECFF at (300, -760).
namespace demo {

inline constexpr const char* SceneName = "Demo";

// Registers the demo and loads it alone, now.
void LoadDemoScene();

}  // namespace demo
